#include "platform/KivPassThroughCompositor.h"

#include <gst/base/gstaggregator.h>
#include <gst/video/gstvideoaggregator.h>
#include <gst/video/video.h>

#include <atomic>
#include <cmath>
#include <vector>

namespace {

GST_DEBUG_CATEGORY_STATIC(kiv_pass_through_debug);
#define GST_CAT_DEFAULT kiv_pass_through_debug

// The compositor's own enums, "operator": source and over both leave an opaque cover as it is.
constexpr int kOperatorAdd = 2;

struct State {
    KivPassThroughCompositor::DrawnOver drawnOver;
    gpointer data;
    std::atomic<bool> handingOn; // read by any thread, written by the streaming thread
    GstClockTime madeUntil;      // the end of the last frame made, 0 before the first; object lock
};

gint gStateOffset = 0;
GstVideoAggregatorClass* gParentClass = nullptr;

State* stateOf(gpointer compositor)
{
    return static_cast<State*>(G_STRUCT_MEMBER_P(compositor, gStateOffset));
}

struct Input {
    GstVideoAggregatorPad* pad;
    GstBuffer* buffer; // the frame it gives to this output frame
    guint zorder;
};

// The inputs drawn into this output frame, each with a reference to its pad and its frame.
std::vector<Input> drawnInputs(GstVideoAggregator* aggregator)
{
    std::vector<Input> inputs;
    GST_OBJECT_LOCK(aggregator);
    for (GList* item = GST_ELEMENT(aggregator)->sinkpads; item; item = item->next) {
        auto* pad = GST_VIDEO_AGGREGATOR_PAD(item->data);
        if (GstBuffer* buffer = gst_video_aggregator_pad_get_current_buffer(pad))
            inputs.push_back({GST_VIDEO_AGGREGATOR_PAD(gst_object_ref(pad)), gst_buffer_ref(buffer), 0});
    }
    GST_OBJECT_UNLOCK(aggregator);
    return inputs;
}

// The frame's planes lie as the canvas's would: a consumer that reads no layout of its own reads it right.
bool laidOutAsTheCanvas(GstBuffer* buffer, const GstVideoInfo& canvas)
{
    if (gst_buffer_get_size(buffer) < GST_VIDEO_INFO_SIZE(&canvas))
        return false;
    const GstVideoMeta* meta = gst_buffer_get_video_meta(buffer);
    if (!meta)
        return true;
    for (guint plane = 0; plane < GST_VIDEO_INFO_N_PLANES(&canvas); ++plane) {
        if (meta->stride[plane] != GST_VIDEO_INFO_PLANE_STRIDE(&canvas, plane)
            || meta->offset[plane] != GST_VIDEO_INFO_PLANE_OFFSET(&canvas, plane))
            return false;
    }
    return true;
}

// The input's frames are the canvas's as they are: same description, opaque, no conversion.
bool describedAsTheCanvas(const GstVideoInfo& input, const GstVideoInfo& canvas)
{
    return GST_VIDEO_INFO_FORMAT(&input) == GST_VIDEO_INFO_FORMAT(&canvas) && !GST_VIDEO_INFO_HAS_ALPHA(&input)
           && GST_VIDEO_INFO_WIDTH(&input) == GST_VIDEO_INFO_WIDTH(&canvas)
           && GST_VIDEO_INFO_HEIGHT(&input) == GST_VIDEO_INFO_HEIGHT(&canvas)
           && GST_VIDEO_INFO_PAR_N(&input) * GST_VIDEO_INFO_PAR_D(&canvas)
                  == GST_VIDEO_INFO_PAR_N(&canvas) * GST_VIDEO_INFO_PAR_D(&input)
           && GST_VIDEO_INFO_INTERLACE_MODE(&input) == GST_VIDEO_INFO_INTERLACE_MODE(&canvas)
           && GST_VIDEO_INFO_CHROMA_SITE(&input) == GST_VIDEO_INFO_CHROMA_SITE(&canvas)
           && gst_video_colorimetry_is_equal(&GST_VIDEO_INFO_COLORIMETRY(&input), &GST_VIDEO_INFO_COLORIMETRY(&canvas));
}

// The input is drawn whole, unblended, at the canvas's place and size.
bool coversTheCanvas(const Input& input, const GstVideoInfo& canvas)
{
    int x = 0, y = 0, width = 0, height = 0, blending = 0;
    double alpha = 0;
    g_object_get(input.pad, "xpos", &x, "ypos", &y, "width", &width, "height", &height, "alpha", &alpha,
                 "operator", &blending, nullptr);
    return x == 0 && y == 0 && (width == 0 || width == GST_VIDEO_INFO_WIDTH(&canvas))
           && (height == 0 || height == GST_VIDEO_INFO_HEIGHT(&canvas)) && alpha >= 1.0 && blending != kOperatorAdd
           && describedAsTheCanvas(input.pad->info, canvas) && laidOutAsTheCanvas(input.buffer, canvas);
}

// The top visible input, when it alone makes the whole frame; among equal z-orders the later is on top.
const Input* coveringInput(std::vector<Input>& inputs, const GstVideoInfo& canvas)
{
    const Input* top = nullptr;
    for (Input& input : inputs) {
        double alpha = 0;
        g_object_get(input.pad, "alpha", &alpha, "zorder", &input.zorder, nullptr);
        if (alpha > 0 && (!top || input.zorder >= top->zorder))
            top = &input;
    }
    return top && coversTheCanvas(*top, canvas) ? top : nullptr;
}

// A new buffer sharing the covering input's memory, or null when the frame must be mixed.
GstBuffer* frameToHandOn(GstVideoAggregator* aggregator)
{
    State* state = stateOf(aggregator);
    if (state->drawnOver && state->drawnOver(state->data))
        return nullptr;
    std::vector<Input> inputs = drawnInputs(aggregator);
    const Input* cover = coveringInput(inputs, aggregator->info);
    const auto shared = GstBufferCopyFlags(GST_BUFFER_COPY_METADATA | GST_BUFFER_COPY_MEMORY);
    GstBuffer* frame = cover ? gst_buffer_copy_region(cover->buffer, shared, 0, gsize(-1)) : nullptr;
    for (const Input& input : inputs) {
        gst_buffer_unref(input.buffer);
        gst_object_unref(input.pad);
    }
    return frame;
}

GstFlowReturn createOutputBuffer(GstVideoAggregator* aggregator, GstBuffer** output)
{
    GstBuffer* frame = frameToHandOn(aggregator);
    State* state = stateOf(aggregator);
    if (state->handingOn.exchange(frame != nullptr) != (frame != nullptr))
        GST_INFO_OBJECT(aggregator, frame ? "one input covers the canvas: its frames go on as they are"
                                          : "the canvas's frames are mixed");
    if (!frame)
        return gParentClass->create_output_buffer(aggregator, output);
    *output = frame;
    return GST_FLOW_OK;
}

GstFlowReturn aggregateFrames(GstVideoAggregator* aggregator, GstBuffer* output)
{
    if (stateOf(aggregator)->handingOn)
        return GST_FLOW_OK;
    return gParentClass->aggregate_frames(aggregator, output);
}

// A live canvas makes its frames on the clock before any input brought one. The first input frame
// to come then takes the output's position back to the start of the timeline, and the next frame
// would begin at 0 again, over the places of the frames already made: the frame after them would
// never be made. The timeline goes on from the end of the last frame made instead.
GstFlowReturn aggregate(GstAggregator* aggregator, gboolean timeout)
{
    State* state = stateOf(aggregator);
    GstSegment& output = GST_AGGREGATOR_PAD(aggregator->srcpad)->segment;
    GST_OBJECT_LOCK(aggregator);
    if (state->madeUntil > 0 && GST_CLOCK_TIME_IS_VALID(output.position) && output.position < state->madeUntil) {
        GST_DEBUG_OBJECT(aggregator, "the canvas goes on at %" GST_TIME_FORMAT ", not back at %" GST_TIME_FORMAT,
                         GST_TIME_ARGS(state->madeUntil), GST_TIME_ARGS(output.position));
        output.position = state->madeUntil;
    }
    GST_OBJECT_UNLOCK(aggregator);
    const GstFlowReturn flow = GST_AGGREGATOR_CLASS(gParentClass)->aggregate(aggregator, timeout);
    GST_OBJECT_LOCK(aggregator);
    if (GST_CLOCK_TIME_IS_VALID(output.position))
        state->madeUntil = output.position;
    GST_OBJECT_UNLOCK(aggregator);
    return flow;
}

// A flush, a stop or a start begins the timeline anew.
void forgetMadeFrames(GstAggregator* aggregator)
{
    GST_OBJECT_LOCK(aggregator);
    stateOf(aggregator)->madeUntil = 0;
    GST_OBJECT_UNLOCK(aggregator);
}

GstFlowReturn flush(GstAggregator* aggregator)
{
    forgetMadeFrames(aggregator);
    const auto* parent = GST_AGGREGATOR_CLASS(gParentClass);
    return parent->flush ? parent->flush(aggregator) : GST_FLOW_OK;
}

gboolean start(GstAggregator* aggregator)
{
    forgetMadeFrames(aggregator);
    const auto* parent = GST_AGGREGATOR_CLASS(gParentClass);
    return parent->start ? parent->start(aggregator) : TRUE;
}

gboolean stop(GstAggregator* aggregator)
{
    forgetMadeFrames(aggregator);
    const auto* parent = GST_AGGREGATOR_CLASS(gParentClass);
    return parent->stop ? parent->stop(aggregator) : TRUE;
}

// The running time up to which the compositor has made its frames, or GST_CLOCK_TIME_NONE. Called
// with the compositor's object lock held.
GstClockTime madeUpTo(GstAggregator* aggregator)
{
    const GstSegment& output = GST_AGGREGATOR_PAD(aggregator->srcpad)->segment;
    return output.format == GST_FORMAT_TIME && GST_CLOCK_TIME_IS_VALID(output.position)
               ? gst_segment_to_running_time(&output, GST_FORMAT_TIME, output.position)
               : GST_CLOCK_TIME_NONE;
}

constexpr GstClockTime kInsideInstant = GST_USECOND;

// The length of one canvas frame, or 0 before the canvas has its rate.
GstClockTime canvasFrameLength(GstAggregator* aggregator)
{
    const GstVideoInfo& canvas = GST_VIDEO_AGGREGATOR(aggregator)->info;
    if (GST_VIDEO_INFO_FPS_N(&canvas) <= 0 || GST_VIDEO_INFO_FPS_D(&canvas) <= 0)
        return 0;
    return gst_util_uint64_scale_int(GST_SECOND, GST_VIDEO_INFO_FPS_D(&canvas), GST_VIDEO_INFO_FPS_N(&canvas));
}

// The compositor takes for each canvas frame the first waiting frame that overlaps it, so a frame
// came on from up to a frame before its time to a frame after it, by when it happened to arrive.
// Each frame is placed instead on the canvas instant nearest its time, and ends just before the
// next one: it is shown at most half a frame from its time, as its sound is heard at its time.
// A frame of an input faster than the canvas that falls on an instant already taken is passed by.
GstBuffer* onNearestCanvasInstant(GstAggregator* aggregator, const GstSegment& segment, GstBuffer* frame)
{
    GST_OBJECT_LOCK(aggregator);
    const GstClockTime made = madeUpTo(aggregator);
    const GstClockTime length = canvasFrameLength(aggregator);
    GST_OBJECT_UNLOCK(aggregator);
    const GstClockTime time = gst_segment_to_running_time(&segment, GST_FORMAT_TIME, GST_BUFFER_PTS(frame));
    if (!GST_CLOCK_TIME_IS_VALID(made) || !GST_CLOCK_TIME_IS_VALID(time) || length == 0)
        return frame;
    const gint64 steps = std::llround((double(time) - double(made)) / double(length));
    const gint64 instant = gint64(made) + steps * gint64(length);
    // A microsecond inside the instant's frame: the canvas rounds its instants to the nanosecond
    // its own way, and a frame a nanosecond before one would go on the frame before.
    const GstClockTime position =
        instant < 0 ? GST_CLOCK_TIME_NONE
                    : gst_segment_position_from_running_time(&segment, GST_FORMAT_TIME,
                                                             GstClockTime(instant) + kInsideInstant);
    if (!GST_CLOCK_TIME_IS_VALID(position))
        return frame;
    frame = gst_buffer_make_writable(frame);
    GST_BUFFER_PTS(frame) = position;
    GST_BUFFER_DTS(frame) = GST_CLOCK_TIME_NONE;
    // A frame of about one canvas frame or less ends inside the instant's frame too.
    if (GST_BUFFER_DURATION(frame) < length + length / 2)
        GST_BUFFER_DURATION(frame) = length - 2 * kInsideInstant;
    return frame;
}

// On the input's streaming thread, before the compositor queues the frame, once it is placed on
// its canvas instant. A frame that comes after the canvas has made its time (an input that lags the canvas, as a starved source does) is
// still the input's newest picture: the compositor would drop it as late and show an older one
// again, so it goes on the canvas's next frame instead, and the frames still waiting before it,
// all older, go. The object lock keeps the compositor from choosing among them meanwhile.
// While a canvas frame leaves, its inputs already chosen, the compositor's position is still that
// frame's start: the late frame lasts two canvas frames, so that the frame after it takes it too
// instead of passing it by as ended before it.
GstPadProbeReturn takeLateFrame(GstPad* pad, GstPadProbeInfo* info, gpointer)
{
    GstBuffer* frame = GST_PAD_PROBE_INFO_BUFFER(info);
    g_autoptr(GstEvent) event = gst_pad_get_sticky_event(pad, GST_EVENT_SEGMENT, 0);
    const GstSegment* segment = nullptr;
    if (event)
        gst_event_parse_segment(event, &segment);
    if (!segment || segment->format != GST_FORMAT_TIME || !GST_BUFFER_PTS_IS_VALID(frame)
        || !GST_BUFFER_DURATION_IS_VALID(frame))
        return GST_PAD_PROBE_OK;
    auto* aggregator = GST_AGGREGATOR(GST_PAD_PARENT(pad));
    frame = onNearestCanvasInstant(aggregator, *segment, frame);
    GST_PAD_PROBE_INFO_DATA(info) = frame;
    const GstClockTime start = gst_segment_to_running_time(segment, GST_FORMAT_TIME, GST_BUFFER_PTS(frame));
    GST_OBJECT_LOCK(aggregator);
    const GstClockTime made = madeUpTo(aggregator);
    const GstClockTime length = canvasFrameLength(aggregator);
    const GstClockTime next = GST_CLOCK_TIME_IS_VALID(made) ? gst_segment_position_from_running_time(
                                                                  segment, GST_FORMAT_TIME, made)
                                                            : GST_CLOCK_TIME_NONE;
    if (!GST_CLOCK_TIME_IS_VALID(start) || !GST_CLOCK_TIME_IS_VALID(next)
        || start + GST_BUFFER_DURATION(frame) > made) {
        GST_OBJECT_UNLOCK(aggregator);
        return GST_PAD_PROBE_OK;
    }
    while (gst_aggregator_pad_drop_buffer(GST_AGGREGATOR_PAD(pad))) {
    }
    GST_OBJECT_UNLOCK(aggregator);
    GST_LOG_OBJECT(pad, "frame at %" GST_TIME_FORMAT " came after the canvas made %" GST_TIME_FORMAT
                   ": it goes on the next frame", GST_TIME_ARGS(start), GST_TIME_ARGS(made));
    frame = gst_buffer_make_writable(frame);
    GST_BUFFER_PTS(frame) = next;
    GST_BUFFER_DTS(frame) = GST_CLOCK_TIME_NONE;
    if (length > 0)
        GST_BUFFER_DURATION(frame) = 2 * length - 2 * kInsideInstant;
    GST_PAD_PROBE_INFO_DATA(info) = frame;
    return GST_PAD_PROBE_OK;
}

// A canvas that skips the frames it would make late keeps that to itself: its inputs would drop
// every frame older than the clock's time less the canvas's latency, which is every frame of an
// input that lags (the compositor shows an input's newest frame however late it came).
GstPadProbeReturn keepQualityOfService(GstPad*, GstPadProbeInfo* info, gpointer)
{
    return GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) == GST_EVENT_QOS ? GST_PAD_PROBE_DROP : GST_PAD_PROBE_OK;
}

GQuark keptQuark()
{
    static const GQuark quark = g_quark_from_static_string("kiv-canvas-keeps-qos");
    return quark;
}

// The compositor hands upstream events straight to each input's peer, so the peer holds the stop.
void onInputLinked(GstPad*, GstPad* peer, gpointer)
{
    if (g_object_get_qdata(G_OBJECT(peer), keptQuark()))
        return;
    g_object_set_qdata(G_OBJECT(peer), keptQuark(), GINT_TO_POINTER(1));
    gst_pad_add_probe(peer, GST_PAD_PROBE_TYPE_EVENT_UPSTREAM, keepQualityOfService, nullptr, nullptr);
}

GstPad* requestInput(GstElement* element, GstPadTemplate* templ, const gchar* name, const GstCaps* caps)
{
    GstPad* pad = GST_ELEMENT_CLASS(gParentClass)->request_new_pad(element, templ, name, caps);
    if (!pad)
        return nullptr;
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, takeLateFrame, nullptr, nullptr);
    g_signal_connect(pad, "linked", G_CALLBACK(onInputLinked), nullptr);
    return pad;
}

// The factory is kept as the compositor's own, so that the element still reads as a compositor.
void classInit(gpointer klass, gpointer factory)
{
    g_type_class_adjust_private_offset(klass, &gStateOffset);
    GST_ELEMENT_CLASS(klass)->elementfactory = GST_ELEMENT_FACTORY(factory);
    gParentClass = GST_VIDEO_AGGREGATOR_CLASS(g_type_class_peek_parent(klass));
    GST_ELEMENT_CLASS(klass)->request_new_pad = requestInput;
    auto* aggregatorClass = GST_VIDEO_AGGREGATOR_CLASS(klass);
    aggregatorClass->create_output_buffer = createOutputBuffer;
    aggregatorClass->aggregate_frames = aggregateFrames;
    auto* baseClass = GST_AGGREGATOR_CLASS(klass);
    baseClass->aggregate = aggregate;
    baseClass->flush = flush;
    baseClass->start = start;
    baseClass->stop = stop;
}

// Registered over the compositor of the installed plug-in, whose type is known only once it is loaded.
GType passThroughType()
{
    static GType type = 0;
    if (type)
        return type;
    GST_DEBUG_CATEGORY_INIT(kiv_pass_through_debug, "kivpassthrough", 0, "canvas pass-through");
    g_autoptr(GstElementFactory) factory = gst_element_factory_find("compositor");
    GstPluginFeature* loaded = factory ? gst_plugin_feature_load(GST_PLUGIN_FEATURE(factory)) : nullptr;
    const GType parent = loaded ? gst_element_factory_get_element_type(GST_ELEMENT_FACTORY(loaded)) : 0;
    if (!parent || !g_type_is_a(parent, GST_TYPE_VIDEO_AGGREGATOR)) {
        GST_ERROR("no compositor to mix the canvas");
        if (loaded)
            gst_object_unref(loaded);
        return 0;
    }
    // Held for the class's life, as a factory holds its element's class.
    GST_OBJECT_FLAG_SET(loaded, GST_OBJECT_FLAG_MAY_BE_LEAKED);
    GTypeQuery query;
    g_type_query(parent, &query);
    GTypeInfo info{};
    info.class_size = guint16(query.class_size);
    info.class_init = classInit;
    info.class_data = loaded;
    info.instance_size = guint16(query.instance_size);
    type = g_type_register_static(parent, "KivPassThroughCompositor", &info, GTypeFlags(0));
    gStateOffset = g_type_add_instance_private(type, sizeof(State));
    return type;
}

} // namespace

GstElement* KivPassThroughCompositor::make(DrawnOver drawnOver, gpointer data)
{
    static const GType type = passThroughType();
    if (!type)
        return nullptr;
    auto* compositor = GST_ELEMENT(g_object_new(type, nullptr));
    State* state = stateOf(compositor);
    state->drawnOver = drawnOver;
    state->data = data;
    return compositor;
}

bool KivPassThroughCompositor::handsOn(GstElement* compositor)
{
    static const GType type = passThroughType();
    return type && G_TYPE_CHECK_INSTANCE_TYPE(compositor, type) && stateOf(compositor)->handingOn;
}
