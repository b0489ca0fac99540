/*
 * Makes the screen capture element for one monitor and corrects what it announces downstream.
 * create() picks the monitor, sets the interval and hangs a probe on the element's source pad,
 * with a CapsRule as the state that the probe reads for each event and buffer. peerFrameRate()
 * stands apart from this and yields a rate fit to hand to create().
 */
#include "platform/KivScreenReader.h"

#include "core/types/ScreenCaptureRecords.h"

#include <atomic>

GST_DEBUG_CATEGORY_STATIC(kiv_screen_reader_debug);
#define GST_CAT_DEFAULT kiv_screen_reader_debug

namespace {

// What the reader's caps must say, and whether frames flow yet.
struct CapsRule {
    int width;
    int height;
    int rateN;
    int rateD;
    // Set by the first buffer and not cleared again, so a later change of size passes as a real
    // change of resolution.
    std::atomic<bool> flowing{false};
};

// The capture element's caps carry no frame rate: the reader adds the one it captures at.
// Before the first frame only caps of the monitor's listed size pass, so that a size fixated
// while nothing was captured yet does not look like a change of resolution.
GstPadProbeReturn applyCapsRule(GstPad*, GstPadProbeInfo* info, gpointer data)
{
    auto* rule = static_cast<CapsRule*>(data);
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_BUFFER) {
        rule->flowing = true;
        return GST_PAD_PROBE_OK;
    }
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    if (GST_EVENT_TYPE(event) != GST_EVENT_CAPS)
        return GST_PAD_PROBE_OK;
    GstCaps* caps = nullptr;
    gst_event_parse_caps(event, &caps);
    const GstStructure* structure = gst_caps_get_structure(caps, 0);
    int width = 0;
    int height = 0;
    gst_structure_get_int(structure, "width", &width);
    gst_structure_get_int(structure, "height", &height);
    if (!rule->flowing && (width != rule->width || height != rule->height)) {
        GST_DEBUG("caps of %dx%d before the first frame of a %dx%d monitor dropped", width, height,
                  rule->width, rule->height);
        // For a 1920x1080 monitor, caps of 640x480 are dropped here before the first buffer, but
        // pass after it.
        return GST_PAD_PROBE_DROP;
    }
    if (gst_structure_has_field(structure, "framerate"))
        return GST_PAD_PROBE_OK;
    GstCaps* rated = gst_caps_copy(caps);
    gst_caps_set_simple(rated, "framerate", GST_TYPE_FRACTION, rule->rateN, rule->rateD, nullptr);
    // The caps parsed above belong to the event, so they are copied before it is released. The
    // probe must leave exactly one event in its info: the old one is unreferenced and the new one
    // takes its place.
    gst_event_unref(event);
    GST_PAD_PROBE_INFO_DATA(info) = gst_event_new_caps(rated);
    gst_caps_unref(rated);
    return GST_PAD_PROBE_OK;
}

void freeRule(gpointer rule)
{
    delete static_cast<CapsRule*>(rule);
}

} // namespace

GstElement* KivScreenReader::create(int position, int rateN, int rateD)
{
    // Has to run before the first message below, which logs to this category.
    GST_DEBUG_CATEGORY_INIT(kiv_screen_reader_debug, "kivscreenreader", 0, "Screen reader");
    GstElement* reader = gst_element_factory_make(ScreenCaptureRecords::kElement, nullptr);
    if (!reader) {
        GST_ERROR("[avfvideosrc] screen capture is not available");
        return nullptr;
    }
    const QList<ScreenCaptureRecords::Monitor> monitors = ScreenCaptureRecords::readMonitors(reader);
    if (position < 0 || position >= monitors.size()) {
        GST_ERROR("[avfvideosrc] no screen at position %d of %d", position, int(monitors.size()));
        // A new element has a floating reference; sinking it first makes it ours, and the unref
        // then frees the element.
        gst_object_unref(gst_object_ref_sink(reader));
        return nullptr;
    }
    const ScreenCaptureRecords::Monitor& monitor = monitors[position];
    // The interval is one frame's length in whole milliseconds, at least 1: 30000/1001 gives 33,
    // and 2000/1 gives 1 instead of 0. The caps still carry the exact fraction.
    g_object_set(reader, "monitor-id", monitor.id, "capture-interval",
                 guint(qMax(1, 1000 * rateD / qMax(1, rateN))), nullptr);
    GstPad* pad = gst_element_get_static_pad(reader, "src");
    // The probe owns the rule and calls freeRule when it goes away.
    gst_pad_add_probe(pad, GstPadProbeType(GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM | GST_PAD_PROBE_TYPE_BUFFER),
                      applyCapsRule, new CapsRule{monitor.width, monitor.height, rateN, rateD},
                      freeRule);
    gst_object_unref(pad);
    return reader;
}

void KivScreenReader::peerFrameRate(GstPad* pad, int& rateN, int& rateD)
{
    // Stays the answer when the peer gives no caps, empty or unrestricted ones, or a first
    // structure without a frame rate.
    rateN = 25;
    rateD = 1;
    GstCaps* caps = gst_pad_peer_query_caps(pad, nullptr);
    if (!caps)
        return;
    if (!gst_caps_is_empty(caps) && !gst_caps_is_any(caps)) {
        caps = gst_caps_make_writable(caps);
        GstStructure* structure = gst_caps_get_structure(caps, 0);
        if (gst_structure_has_field(structure, "framerate")) {
            // A range from 30/1 to 60/1 becomes 30/1, and one from 0/1 to 60/1 becomes 25/1.
            gst_structure_fixate_field_nearest_fraction(structure, "framerate", 25, 1);
            gst_structure_get_fraction(structure, "framerate", &rateN, &rateD);
        }
    }
    gst_caps_unref(caps);
    // A fixed rate of 0/1, which stands for a variable rate, would give no usable interval.
    if (rateN <= 0 || rateD <= 0) {
        rateN = 25;
        rateD = 1;
    }
}
