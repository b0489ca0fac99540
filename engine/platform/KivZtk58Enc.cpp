/*
 * Puts the engine's property names on x264enc and fixes it to low-latency encoding. Quality is
 * turned into a speed preset, and the key-frame interval goes straight to x264enc's own property.
 * The HDR switch acts later, on the streaming thread: a probe on the sink pad rewrites the caps
 * that arrive while it is on. classInit() stores the parent class, which constructed() needs in
 * order to chain up, so it must run as the class initialiser of a type derived from x264enc.
 */
#include "platform/KivZtk58Enc.h"

#include <gst/gst.h>

#include <algorithm>
#include <atomic>

namespace {

enum {
    PROP_0,
    PROP_TARGET,
    PROP_QUALITY,
    PROP_MAX_KEYFRAME_INTERVAL,
    PROP_HDR_SEI,
};

// Settings x264enc has no property for, kept on the instance.
struct Settings {
    int target = 4;
    int quality = 1;
    // Atomic because the probe reads it on the streaming thread while the application may be
    // setting it.
    std::atomic<bool> hdrSei{false};
};

// x264's speed presets from ultrafast (1) on; a higher quality takes a slower preset.
const int kFastestPreset = 1;
const int kSlowestPreset = 9;

GObjectClass* sParentClass = nullptr;

Settings* settingsOf(GObject* object)
{
    static const GQuark key = g_quark_from_static_string("kiv-ztk58enc-settings");
    auto* settings = static_cast<Settings*>(g_object_get_qdata(object, key));
    if (!settings) {
        settings = new Settings;
        g_object_set_qdata_full(object, key, settings,
                                [](gpointer data) { delete static_cast<Settings*>(data); });
    }
    return settings;
}

// Quality counts from 0 and presets from 1, so the two are one apart: quality 0 gives preset 1,
// the default 1 gives 2, and 8 gives 9. The clamp keeps other values within the presets 1 to 9.
void applyQuality(GObject* object, int quality)
{
    const int preset = std::clamp(kFastestPreset + quality, kFastestPreset, kSlowestPreset);
    g_object_set(object, "speed-preset", preset, nullptr);
}

void setProperty(GObject* object, guint id, const GValue* value, GParamSpec* pspec)
{
    Settings* settings = settingsOf(object);
    switch (id) {
    case PROP_TARGET:
        settings->target = g_value_get_int(value);
        break;
    case PROP_QUALITY:
        settings->quality = g_value_get_int(value);
        applyQuality(object, settings->quality);
        break;
    case PROP_MAX_KEYFRAME_INTERVAL:
        // x264enc's interval is unsigned, so the value is passed on without a cast.
        g_object_set(object, "key-int-max", g_value_get_uint(value), nullptr);
        break;
    case PROP_HDR_SEI:
        settings->hdrSei = g_value_get_boolean(value);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
    }
}

void getProperty(GObject* object, guint id, GValue* value, GParamSpec* pspec)
{
    const Settings* settings = settingsOf(object);
    switch (id) {
    case PROP_TARGET:
        g_value_set_int(value, settings->target);
        break;
    case PROP_QUALITY:
        g_value_set_int(value, settings->quality);
        break;
    case PROP_MAX_KEYFRAME_INTERVAL: {
        guint interval = 0;
        g_object_get(object, "key-int-max", &interval, nullptr);
        g_value_set_uint(value, interval);
        break;
    }
    case PROP_HDR_SEI:
        g_value_set_boolean(value, settings->hdrSei);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
    }
}

// With HDR signalling the encoder marks its stream as PQ in BT.2020, which x264 takes from the
// colorimetry of the frames it is given.
GstPadProbeReturn markHdr(GstPad*, GstPadProbeInfo* info, gpointer object)
{
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    // The switch is looked at only when caps pass, so turning it on in mid-stream has no effect
    // until the next caps event.
    if (GST_EVENT_TYPE(event) != GST_EVENT_CAPS || !settingsOf(G_OBJECT(object))->hdrSei)
        return GST_PAD_PROBE_OK;
    GstCaps* caps = nullptr;
    gst_event_parse_caps(event, &caps);
    // The parsed caps still belong to the event and may be shared, so the change is made on a
    // copy.
    g_autoptr(GstCaps) hdr = gst_caps_copy(caps);
    // Only the label changes; the samples are not converted and must already be PQ in BT.2020.
    gst_caps_set_simple(hdr, "colorimetry", G_TYPE_STRING, "bt2100-pq", nullptr);
    // The probe swaps the event it was handed for a new one. It then owns the old event and has to
    // unref it, and returning OK sends the replacement on.
    GST_PAD_PROBE_INFO_DATA(info) = gst_event_new_caps(hdr);
    gst_event_unref(event);
    return GST_PAD_PROBE_OK;
}

// A capture encoder works in real time: no frame reordering and no look-ahead.
void constructed(GObject* object)
{
    if (sParentClass->constructed)
        sParentClass->constructed(object);
    // This runs after the parent's constructed(), so these values replace whatever x264enc started
    // with.
    gst_util_set_object_arg(object, "tune", "zerolatency");
    // The property is unsigned and the arguments are variadic, hence the 0u.
    g_object_set(object, "bframes", 0u, nullptr);
    // Setting the preset here makes x264enc match the default quality even if the property is
    // never set.
    applyQuality(object, settingsOf(object)->quality);
    // The probe stays on the pad after this local reference is dropped. It gets the object without
    // a reference, since one held by the element's own pad would keep the element alive.
    g_autoptr(GstPad) sink = gst_element_get_static_pad(GST_ELEMENT(object), "sink");
    if (sink)
        gst_pad_add_probe(sink, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, markHdr, object, nullptr);
}

} // namespace

void KivZtk58Enc::classInit(gpointer klass, gpointer)
{
    auto* objectClass = G_OBJECT_CLASS(klass);
    sParentClass = G_OBJECT_CLASS(g_type_class_peek_parent(klass));
    objectClass->set_property = setProperty;
    objectClass->get_property = getProperty;
    objectClass->constructed = constructed;
    const auto flags = GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS);
    g_object_class_install_property(
        objectClass, PROP_TARGET,
        g_param_spec_int("target", "Target", "Rate-control target (4: bit rate)", 0, 10, 4, flags));
    g_object_class_install_property(
        objectClass, PROP_QUALITY,
        g_param_spec_int("quality", "Quality", "0 fastest; higher is slower and better", 0, 8, 1,
                         flags));
    g_object_class_install_property(
        objectClass, PROP_MAX_KEYFRAME_INTERVAL,
        g_param_spec_uint("max-keyframe-interval", "Max key-frame interval",
                          "Frames between key frames (0: automatic)", 0, G_MAXINT, 0, flags));
    g_object_class_install_property(
        objectClass, PROP_HDR_SEI,
        g_param_spec_boolean("hdr-sei", "HDR SEI", "Mark the stream as HDR", FALSE, flags));
}
