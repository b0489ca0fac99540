/*
 * Helps tests that receive WebRTC media: one part restricts ICE to loopback, the other ends each
 * output in a fakesink and counts its buffers.
 */
#pragma once

#include "core/helpers/GraphHelper.h"
#include "source/media/MultipleOutputSource.h"

#include <gst/gst.h>

#include <atomic>

// ICE stays on loopback: each WebRTC element of a pipeline gathers on 127.0.0.1 only.
inline void keepIceOnLoopback(GstElement* pipeline)
{
    // The signal also covers elements inside nested bins, but only those added after this call, so
    // it must come before the WebRTC element is created.
    g_signal_connect(pipeline, "deep-element-added",
                     G_CALLBACK(+[](GstBin*, GstBin*, GstElement* element, gpointer) {
                         GstElementFactory* factory = gst_element_get_factory(element);
                         if (!factory || g_strcmp0(GST_OBJECT_NAME(factory), "webrtcbin") != 0)
                             return;
                         GObject* ice = nullptr;
                         g_object_get(element, "ice-agent", &ice, nullptr);
                         gboolean added = FALSE;
                         g_signal_emit_by_name(ice, "add-local-ip-address", "127.0.0.1", &added);
                         g_object_unref(ice);
                     }),
                     nullptr);
}

// What a receive source's media callback gets: each output goes to a counting fake sink.
struct WebrtcReceivedMedia {
    GstElement* pipeline = nullptr;
    std::atomic<int> video{0};
    std::atomic<int> audio{0};

    // Runs in streaming threads, hence the atomic counters; returning OK lets the buffer go on to
    // the sink.
    static GstPadProbeReturn count(GstPad*, GstPadProbeInfo*, gpointer counter)
    {
        ++*static_cast<std::atomic<int>*>(counter);
        return GST_PAD_PROBE_OK;
    }

    static bool onMedia(KIV_MEDIA_TYPE type, GstPad* pad, void* data, GstPad**, MultipleOutputSource*)
    {
        auto* self = static_cast<WebrtcReceivedMedia*>(data);
        GstElement* sink = GraphHelper::addElementToPipeline(self->pipeline, "fakesink", nullptr);
        // Without sync, buffers are taken as they come; without async, the new sink does not hold
        // up a state change waiting for its first buffer.
        g_object_set(sink, "sync", FALSE, "async", FALSE, nullptr);
        if (!GraphHelper::connect(pad, sink))
            return false;
        // The probe keeps a bare pointer to the counter, so this object must outlive the pad.
        gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, count,
                          type == KIV_MEDIA_TYPE_VIDEO ? &self->video : &self->audio, nullptr);
        gst_element_sync_state_with_parent(sink);
        return true;
    }
};
