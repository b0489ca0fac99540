/*
 * Measures, per input of an audio mixer, how much sound arrives behind the mixer's output
 * position, and logs the total once the input is on time again. watch() hangs a buffer probe on
 * each sink pad, present or added later, and each probe owns its own running total. The probe
 * compares both sides in running time, as an input and the mixer's output may have different
 * segments. It lets every buffer through; the leaving out is the mixer's doing.
 */
#include "graph/parts/KivGstAudioMixerLateSound.h"

#include "core/logging/KivGstLog.h"

#include <gst/base/gstaggregator.h>

#include <algorithm>

#define KIV_LOG_MODULE "BaseGraph"

namespace {

// The sound of one input left out so far in the stretch under way; touched by its streaming
// thread only.
struct LateInput {
    GstClockTime leftOut = 0;
};

// The running time of a time on the pad's segment, or GST_CLOCK_TIME_NONE.
GstClockTime runningTime(GstPad* pad, GstClockTime time)
{
    // The parsed segment belongs to this event, so the event has to stay referenced until the
    // conversion is done.
    g_autoptr(GstEvent) event = gst_pad_get_sticky_event(pad, GST_EVENT_SEGMENT, 0);
    if (!event || !GST_CLOCK_TIME_IS_VALID(time))
        return GST_CLOCK_TIME_NONE;
    const GstSegment* segment = nullptr;
    gst_event_parse_segment(event, &segment);
    return segment->format == GST_FORMAT_TIME ? gst_segment_to_running_time(segment, GST_FORMAT_TIME, time)
                                              : GST_CLOCK_TIME_NONE;
}

// The running time up to which the mixer has put its sound out, or GST_CLOCK_TIME_NONE.
GstClockTime mixedUpTo(GstAggregator* mixer)
{
    GstAggregatorPad* out = GST_AGGREGATOR_PAD(mixer->srcpad);
    GST_OBJECT_LOCK(mixer);
    const GstClockTime position = out->segment.position;
    const GstClockTime mixed = out->segment.format == GST_FORMAT_TIME && GST_CLOCK_TIME_IS_VALID(position)
                                   ? gst_segment_to_running_time(&out->segment, GST_FORMAT_TIME, position)
                                   : GST_CLOCK_TIME_NONE;
    GST_OBJECT_UNLOCK(mixer);
    return mixed;
}

void logLeftOut(GstPad* pad, LateInput& input)
{
    // The peer's element names the source of the sound better than the mixer's own pad, which is
    // the fallback for an unlinked pad.
    g_autoptr(GstPad) peer = gst_pad_get_peer(pad);
    g_autoptr(GstElement) from = peer ? gst_pad_get_parent_element(peer) : nullptr;
    KIVLOG(LOG_LEVEL_WARNING, "%lld ms of the sound of %s came after the mixer's wait and are left out",
           static_cast<long long>(input.leftOut / GST_MSECOND), from ? GST_OBJECT_NAME(from) : GST_OBJECT_NAME(pad));
    input.leftOut = 0;
}

// On the input's streaming thread, before the mixer takes the buffer.
GstPadProbeReturn onInput(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    auto* input = static_cast<LateInput*>(data);
    GstBuffer* sound = GST_PAD_PROBE_INFO_BUFFER(info);
    g_autoptr(GstObject) parent = gst_pad_get_parent(pad);
    const GstClockTime start = runningTime(pad, GST_BUFFER_PTS(sound));
    const GstClockTime mixed = parent ? mixedUpTo(GST_AGGREGATOR(parent)) : GST_CLOCK_TIME_NONE;
    if (!GST_CLOCK_TIME_IS_VALID(start) || !GST_CLOCK_TIME_IS_VALID(mixed))
        return GST_PAD_PROBE_OK;
    if (start < mixed) {
        const GstClockTime duration = GST_BUFFER_DURATION_IS_VALID(sound) ? GST_BUFFER_DURATION(sound) : 0;
        // Only the part before the mixer's position counts: with the mixer at 500 ms, a 20 ms
        // buffer starting at 490 ms adds 10 ms and one starting at 400 ms adds 20 ms. A buffer
        // without a duration adds nothing.
        input->leftOut += std::min(mixed - start, duration);
        return GST_PAD_PROBE_OK;
    }
    // The first buffer on time ends the stretch; logging here and not above keeps a long delay
    // from filling the log.
    if (input->leftOut)
        logLeftOut(pad, *input);
    return GST_PAD_PROBE_OK;
}

void followInput(GstElement*, GstPad* pad, gpointer)
{
    // The signal reports pads of either direction.
    if (GST_PAD_DIRECTION(pad) != GST_PAD_SINK)
        return;
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, onInput, new LateInput,
                      [](gpointer input) { delete static_cast<LateInput*>(input); });
}

} // namespace

void KivGstAudioMixerLateSound::watch(GstElement* mixer)
{
    if (!GST_IS_AGGREGATOR(mixer))
        return;
    g_signal_connect(mixer, "pad-added", G_CALLBACK(followInput), nullptr);
    GstIterator* inputs = gst_element_iterate_sink_pads(mixer);
    GValue input = G_VALUE_INIT;
    while (gst_iterator_next(inputs, &input) == GST_ITERATOR_OK) {
        followInput(mixer, GST_PAD(g_value_get_object(&input)), nullptr);
        g_value_reset(&input);
    }
    g_value_unset(&input);
    gst_iterator_free(inputs);
}
