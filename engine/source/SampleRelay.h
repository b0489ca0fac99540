#pragma once

#include <gst/gst.h>

// Hands a copy of the buffer to the graph's appsrc without times, so that the graph stamps it
// on arrival; the caller keeps its buffer.
inline GstFlowReturn pushUnstamped(GstElement* appsrc, GstBuffer* buffer)
{
    GstBuffer* copy = gst_buffer_copy(buffer);
    GST_BUFFER_PTS(copy) = GST_CLOCK_TIME_NONE;
    GST_BUFFER_DTS(copy) = GST_CLOCK_TIME_NONE;
    GstFlowReturn flow = GST_FLOW_OK;
    g_signal_emit_by_name(appsrc, "push-buffer", copy, &flow);
    gst_buffer_unref(copy);
    return flow;
}

// Hands a copy of the buffer to the graph's appsrc stamped with the graph's running time less how
// late it comes: the time it was due, whatever the threads between made of it. Before the graph
// has a clock the appsrc stamps it on arrival.
inline GstFlowReturn pushStampedAsDue(GstElement* appsrc, GstBuffer* buffer, GstClockTime lateness)
{
    GstClock* clock = gst_element_get_clock(appsrc);
    if (!clock)
        return pushUnstamped(appsrc, buffer);
    const GstClockTime now = gst_clock_get_time(clock);
    gst_object_unref(clock);
    const GstClockTime base = gst_element_get_base_time(appsrc);
    if (now < base + lateness)
        return pushUnstamped(appsrc, buffer);
    GstBuffer* copy = gst_buffer_copy(buffer);
    GST_BUFFER_PTS(copy) = now - base - lateness;
    GST_BUFFER_DTS(copy) = GST_BUFFER_PTS(copy);
    GstFlowReturn flow = GST_FLOW_OK;
    g_signal_emit_by_name(appsrc, "push-buffer", copy, &flow);
    gst_buffer_unref(copy);
    return flow;
}

// Pulls the next sample from appsink and, when push is set and appsrc is there, hands its
// buffer on unstamped; a sample without a buffer is dropped.
inline GstFlowReturn relayUnstampedSample(GstElement* appsink, GstElement* appsrc, bool push)
{
    GstSample* sample = nullptr;
    g_signal_emit_by_name(appsink, "pull-sample", &sample);
    if (!sample)
        return GST_FLOW_OK;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    if (push && appsrc && buffer)
        pushUnstamped(appsrc, buffer);
    gst_sample_unref(sample);
    return GST_FLOW_OK;
}
