/*
 * Puts an event probe on each sink pad a compositor gains; when a caps event brings a pixel format
 * other than the one on the src pad, that pad is marked so that its caps are negotiated again. The
 * events themselves pass on unchanged.
 */
#include "platform/KivMixedFormat.h"

#include <gst/video/video.h>

namespace {

// Only the format counts: I420 coming in under a mixed AYUV64 marks the pad, while I420 of another
// size under I420 does not.
GstVideoFormat formatOf(GstCaps* caps)
{
    GstVideoInfo info;
    return caps && gst_video_info_from_caps(&info, caps) ? GST_VIDEO_INFO_FORMAT(&info) : GST_VIDEO_FORMAT_UNKNOWN;
}

// On the input's streaming thread, as its format comes.
GstPadProbeReturn onInputEvent(GstPad* pad, GstPadProbeInfo* info, gpointer)
{
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    if (GST_EVENT_TYPE(event) != GST_EVENT_CAPS)
        return GST_PAD_PROBE_OK;
    GstCaps* caps = nullptr;
    gst_event_parse_caps(event, &caps);
    g_autoptr(GstElement) compositor = gst_pad_get_parent_element(pad);
    // A pad already taken off its element has no parent.
    if (!compositor)
        return GST_PAD_PROBE_OK;
    g_autoptr(GstPad) mixed = gst_element_get_static_pad(compositor, "src");
    g_autoptr(GstCaps) mixedCaps = mixed ? gst_pad_get_current_caps(mixed) : nullptr;
    // Before its first frame the compositor has not chosen yet; after it, it chooses again.
    if (mixedCaps && formatOf(mixedCaps) != formatOf(caps))
        gst_pad_mark_reconfigure(mixed);
    return GST_PAD_PROBE_OK;
}

void onPadAdded(GstElement*, GstPad* pad, gpointer)
{
    if (GST_PAD_DIRECTION(pad) == GST_PAD_SINK)
        gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, onInputEvent, nullptr, nullptr);
}

} // namespace

void KivMixedFormat::follow(GstElement* compositor)
{
    g_signal_connect(compositor, "pad-added", G_CALLBACK(onPadAdded), nullptr);
}
