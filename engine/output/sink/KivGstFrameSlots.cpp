/*
 * Watches a pad's encoded frames and puts empty buffers where their times leave a gap. A pad probe
 * hands events to one path, which learns the frame length from the caps and forgets the last time
 * at a new segment or flush, and buffers to another, which measures the gap since the last time. A
 * frame without a gap passes untouched; otherwise the probe pushes the fillers and the frame
 * itself. Both paths share one Slots, owned by the probe.
 */
#include "output/sink/KivGstFrameSlots.h"

#include "core/logging/KivGstLog.h"

#include <gst/video/video.h>

#define KIV_LOG_MODULE "RecordSink"

namespace {

// A hole longer than this is not a few lost frames but a pause or a new start: it is left alone.
constexpr guint64 kMostSlotsFilled = 300;

struct Slots {
    GstClockTime frame = GST_CLOCK_TIME_NONE;
    GstClockTime last = GST_CLOCK_TIME_NONE;
    guint64 filled = 0;
};

// Decode times grow by a frame in every order of frames; presentation times only in display order.
GstClockTime timeOf(GstBuffer* buffer)
{
    return GST_BUFFER_DTS_IS_VALID(buffer) ? GST_BUFFER_DTS(buffer) : GST_BUFFER_PTS(buffer);
}

void takeFrameLength(Slots& slots, GstEvent* event)
{
    GstCaps* caps = nullptr;
    gst_event_parse_caps(event, &caps);
    const GstStructure* format = caps ? gst_caps_get_structure(caps, 0) : nullptr;
    int n = 0;
    int d = 0;
    // A rate of 0/1 would divide by zero, so the length stays as it was; while none is known,
    // nothing is filled.
    if (format && gst_structure_get_fraction(format, "framerate", &n, &d) && n > 0 && d > 0)
        slots.frame = gst_util_uint64_scale_int(GST_SECOND, d, n);
}

GstBuffer* emptyFrame(GstClockTime at, GstClockTime length)
{
    GstBuffer* empty = gst_buffer_new();
    GST_BUFFER_DTS(empty) = at;
    GST_BUFFER_PTS(empty) = at;
    GST_BUFFER_DURATION(empty) = length;
    // Marks the filler as no keyframe, so it is not taken for a point where decoding can start.
    GST_BUFFER_FLAG_SET(empty, GST_BUFFER_FLAG_DELTA_UNIT);
    return empty;
}

// The frames missing before one due at `time`, or 0.
guint64 missingBefore(const Slots& slots, GstClockTime time)
{
    // Refusing times at or before the last one also keeps the unsigned subtraction below from
    // wrapping.
    if (!GST_CLOCK_TIME_IS_VALID(slots.frame) || !GST_CLOCK_TIME_IS_VALID(slots.last)
        || !GST_CLOCK_TIME_IS_VALID(time) || time <= slots.last)
        return 0;
    // Half a frame is added to round to the nearest step. At 30 fps, with the last frame at 0 and
    // this one at 100 ms, that gives 3 steps, so 2 are missing.
    const guint64 steps = (time - slots.last + slots.frame / 2) / slots.frame;
    return steps > 1 && steps - 1 <= kMostSlotsFilled ? steps - 1 : 0;
}

GstPadProbeReturn onEvent(Slots& slots, GstEvent* event)
{
    if (GST_EVENT_TYPE(event) == GST_EVENT_CAPS)
        takeFrameLength(slots, event);
    else if (GST_EVENT_TYPE(event) == GST_EVENT_SEGMENT || GST_EVENT_TYPE(event) == GST_EVENT_FLUSH_STOP)
        slots.last = GST_CLOCK_TIME_NONE;
    else if (GST_EVENT_TYPE(event) == GST_EVENT_EOS && slots.filled)
        KIVLOG(LOG_LEVEL_INFO, "%llu lost frames kept their places as empty frames",
               static_cast<unsigned long long>(slots.filled));
    return GST_PAD_PROBE_OK;
}

// The empty frames go ahead of the frame, in one list: the probe sees buffers only, not lists.
GstPadProbeReturn fillBefore(Slots& slots, GstPad* pad, GstPadProbeInfo* info, GstClockTime after,
                             guint64 missing)
{
    GstBufferList* list = gst_buffer_list_new_sized(guint(missing + 1));
    for (guint64 i = 1; i <= missing; ++i)
        gst_buffer_list_add(list, emptyFrame(after + i * slots.frame, slots.frame));
    gst_buffer_list_add(list, GST_PAD_PROBE_INFO_BUFFER(info));
    // The list now owns the buffer's reference, so the probe info must not keep pointing at it.
    GST_PAD_PROBE_INFO_DATA(info) = nullptr;
    slots.filled += missing;
    // The push happens here, so its result must go back upstream as the flow return of the
    // original buffer.
    GST_PAD_PROBE_INFO_FLOW_RETURN(info) = gst_pad_push_list(pad, list);
    return GST_PAD_PROBE_HANDLED;
}

GstPadProbeReturn onData(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    auto& slots = *static_cast<Slots*>(data);
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM)
        return onEvent(slots, GST_PAD_PROBE_INFO_EVENT(info));
    const GstClockTime time = timeOf(GST_PAD_PROBE_INFO_BUFFER(info));
    const guint64 missing = missingBefore(slots, time);
    // Saved before the update below, since the fillers are timed from the previous frame.
    const GstClockTime after = slots.last;
    if (GST_CLOCK_TIME_IS_VALID(time) && (!GST_CLOCK_TIME_IS_VALID(slots.last) || time > slots.last))
        slots.last = time;
    return missing ? fillBefore(slots, pad, info, after, missing) : GST_PAD_PROBE_OK;
}

} // namespace

namespace KivGstFrameSlots {

void keep(GstPad* videoSource)
{
    if (!videoSource)
        return;
    gst_pad_add_probe(videoSource,
                      GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM), onData,
                      new Slots, [](gpointer data) { delete static_cast<Slots*>(data); });
}

} // namespace KivGstFrameSlots
