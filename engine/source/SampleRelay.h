#pragma once

#include <gst/gst.h>

// Pulls the capture's next sample from appsink and, when push is set and appsrc is there, hands
// its buffer to the graph's appsrc without times, so that the graph stamps it on arrival.
inline GstFlowReturn relayUnstampedSample(GstElement* appsink, GstElement* appsrc, bool push)
{
    GstSample* sample = nullptr;
    g_signal_emit_by_name(appsink, "pull-sample", &sample);
    if (!sample)
        return GST_FLOW_OK;
    if (push && appsrc) {
        GstBuffer* buffer = gst_buffer_make_writable(gst_buffer_ref(gst_sample_get_buffer(sample)));
        GST_BUFFER_PTS(buffer) = GST_CLOCK_TIME_NONE;
        GST_BUFFER_DTS(buffer) = GST_CLOCK_TIME_NONE;
        GstFlowReturn flow = GST_FLOW_OK;
        g_signal_emit_by_name(appsrc, "push-buffer", buffer, &flow);
        gst_buffer_unref(buffer);
    }
    gst_sample_unref(sample);
    return GST_FLOW_OK;
}
