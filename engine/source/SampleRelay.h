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
