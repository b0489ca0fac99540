/*
 * Measures how late each frame leaves an aggregator and reports lateness back to it as a
 * quality-of-service event. watch marks the aggregator and puts a probe on its source pad; onFrame
 * then compares every outgoing buffer with the pipeline clock. isSkip uses the same mark to
 * recognise the messages that a watched aggregator posts.
 */
#include "platform/KivCanvasLateFrames.h"

#include <gst/base/gstaggregator.h>

namespace {

GST_DEBUG_CATEGORY_STATIC(kiv_canvas_late_frames_debug);
#define GST_CAT_DEFAULT kiv_canvas_late_frames_debug

// The frame's running time on the pad, or GST_CLOCK_TIME_NONE.
GstClockTime runningTimeOf(GstPad* pad, GstBuffer* frame)
{
    // The parsed segment belongs to this event, so the reference must last until the running time
    // is computed.
    g_autoptr(GstEvent) event = gst_pad_get_sticky_event(pad, GST_EVENT_SEGMENT, 0);
    if (!event || !GST_BUFFER_PTS_IS_VALID(frame))
        return GST_CLOCK_TIME_NONE;
    const GstSegment* segment = nullptr;
    gst_event_parse_segment(event, &segment);
    return gst_segment_to_running_time(segment, GST_FORMAT_TIME, GST_BUFFER_PTS(frame));
}

// On the mixer's own thread, as each frame leaves it.
GstPadProbeReturn onFrame(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    auto* aggregator = static_cast<GstAggregator*>(data);
    GstBuffer* frame = GST_PAD_PROBE_INFO_BUFFER(info);
    // Not a valid time when the aggregator is not live.
    const GstClockTime latency = gst_aggregator_get_latency(aggregator);
    const GstClockTime time = runningTimeOf(pad, frame);
    const GstClockTime duration = GST_BUFFER_DURATION(frame);
    // Only a live mixer's frames are due at a time of the clock.
    if (!GST_CLOCK_TIME_IS_VALID(latency) || !GST_CLOCK_TIME_IS_VALID(time) || !GST_CLOCK_TIME_IS_VALID(duration))
        return GST_PAD_PROBE_OK;
    g_autoptr(GstClock) clock = gst_element_get_clock(GST_ELEMENT(aggregator));
    if (!clock)
        return GST_PAD_PROBE_OK;
    // Subtracting the base time puts the clock on the same running-time scale as the frame.
    const GstClockTime now = gst_clock_get_time(clock) - gst_element_get_base_time(GST_ELEMENT(aggregator));
    // A frame at 2.000 s with 100 ms latency is due at 2.100 s. Leaving at 2.150 s it is 50 ms
    // late, beyond a 33 ms duration, and is reported; at 2.120 s it is not. An early frame gives a
    // negative value, hence the signed comparison.
    const GstClockTimeDiff late = GST_CLOCK_DIFF(time + latency, now);
    if (late <= GstClockTimeDiff(duration))
        return GST_PAD_PROBE_OK;
    GST_DEBUG_OBJECT(aggregator, "frame at %" GST_TIME_FORMAT " left %" GST_STIME_FORMAT " late: the frames due before"
                     " the clock are skipped", GST_TIME_ARGS(time), GST_STIME_ARGS(late));
    // Sent to the source pad itself, so the aggregator receives it as if it came from downstream.
    // Time plus lateness is 2.050 s in that example: the clock's time less the latency.
    gst_pad_send_event(pad, gst_event_new_qos(GST_QOS_TYPE_UNDERFLOW, 1.0, late, time));
    return GST_PAD_PROBE_OK;
}

// Marks the aggregators that are watched, so that only their skips are told from other elements'.
GQuark watchedQuark()
{
    static const GQuark quark = g_quark_from_static_string("kiv-canvas-late-frames");
    return quark;
}

} // namespace

void KivCanvasLateFrames::watch(GstElement* aggregator)
{
    GST_DEBUG_CATEGORY_INIT(kiv_canvas_late_frames_debug, "kivcanvaslateframes", 0, "Late canvas frames");
    // onFrame casts its data to GstAggregator, so any other element is left without mark or probe.
    if (!GST_IS_AGGREGATOR(aggregator))
        return;
    g_object_set_qdata(G_OBJECT(aggregator), watchedQuark(), GINT_TO_POINTER(1));
    g_autoptr(GstPad) src = gst_element_get_static_pad(aggregator, "src");
    // The probe holds no reference to the aggregator, whose own pad carries it. Each call adds
    // another probe, so a second watch would report every late frame twice.
    gst_pad_add_probe(src, GST_PAD_PROBE_TYPE_BUFFER, onFrame, aggregator, nullptr);
}

bool KivCanvasLateFrames::isSkip(GstMessage* message)
{
    if (GST_MESSAGE_TYPE(message) != GST_MESSAGE_QOS || !GST_IS_ELEMENT(GST_MESSAGE_SRC(message)))
        return false;
    // The quark is the key for both setting and reading the mark, so messages from unmarked
    // elements stop here.
    if (!g_object_get_qdata(G_OBJECT(GST_MESSAGE_SRC(message)), watchedQuark()))
        return false;
    GstFormat format = GST_FORMAT_UNDEFINED;
    gst_message_parse_qos_stats(message, &format, nullptr, nullptr);
    // Statistics counted in other units, such as audio samples, do not describe skipped frames.
    return format == GST_FORMAT_BUFFERS;
}
