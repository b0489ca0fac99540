/*
 * Puts the engine's property names on x265enc by overriding its GObject class functions. The
 * real-time and reordering settings live in a record attached to the instance, and a change to
 * either rewrites x265enc's preset, tune and option string from both. The key-frame interval is
 * not stored: reads and writes go to x265enc's own property. classInit() has to run as the class
 * initialiser of a type derived from x265enc, because the other functions rely on the parent class
 * it looks up.
 */
#include "platform/KivX265Enc.h"

#include <gst/gst.h>

#include <atomic>

namespace {

enum {
    PROP_0,
    PROP_REALTIME,
    PROP_ALLOW_FRAME_REORDERING,
    PROP_MAX_KEYFRAME_INTERVAL,
};

// Settings x265enc has no property for, kept on the instance; both are read when encoding starts.
struct Settings {
    std::atomic<bool> realtime{false};
    std::atomic<bool> reordering{true};
};

// x265enc's "speed-preset" and "tune" values: its defaults and the real-time ones.
const int kUltrafast = 1;
const int kMedium = 6;
const int kSsim = 2;
const int kZeroLatency = 4;

GObjectClass* sParentClass = nullptr;

// Creates the record on first use and hands it to the object, which deletes it when finalised.
// None of the added properties is a construct property, so constructed() makes the first call,
// before any of them is set.
Settings* settingsOf(GObject* object)
{
    static const GQuark key = g_quark_from_static_string("kiv-x265enc-settings");
    auto* settings = static_cast<Settings*>(g_object_get_qdata(object, key));
    if (!settings) {
        settings = new Settings;
        g_object_set_qdata_full(object, key, settings,
                                [](gpointer data) { delete static_cast<Settings*>(data); });
    }
    return settings;
}

// A real-time encoder keeps up with the capture: the fastest preset, tuned for no latency, which
// also turns frame reordering off; reordering alone is turned off through x265's own options.
void applySettings(GObject* object)
{
    const Settings* settings = settingsOf(object);
    // Both values are written each time, so leaving real-time mode goes from 1 and 4 back to 6 and
    // 2.
    g_object_set(object, "speed-preset", settings->realtime ? kUltrafast : kMedium, "tune",
                 settings->realtime ? kZeroLatency : kSsim, nullptr);
    // Replaces the whole option string: options put there by other code are lost at the next
    // change of either setting.
    g_object_set(object, "option-string", settings->reordering ? "" : "bframes=0", nullptr);
}

void setProperty(GObject* object, guint id, const GValue* value, GParamSpec* pspec)
{
    Settings* settings = settingsOf(object);
    switch (id) {
    case PROP_REALTIME:
        settings->realtime = g_value_get_boolean(value);
        applySettings(object);
        break;
    case PROP_ALLOW_FRAME_REORDERING:
        settings->reordering = g_value_get_boolean(value);
        applySettings(object);
        break;
    case PROP_MAX_KEYFRAME_INTERVAL:
        // The property's upper bound is G_MAXINT, so the cast to the signed value x265enc takes
        // cannot wrap.
        g_object_set(object, "key-int-max", gint(g_value_get_uint(value)), nullptr);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
    }
}

void getProperty(GObject* object, guint id, GValue* value, GParamSpec* pspec)
{
    const Settings* settings = settingsOf(object);
    switch (id) {
    case PROP_REALTIME:
        g_value_set_boolean(value, settings->realtime);
        break;
    case PROP_ALLOW_FRAME_REORDERING:
        g_value_set_boolean(value, settings->reordering);
        break;
    case PROP_MAX_KEYFRAME_INTERVAL: {
        gint interval = 0;
        g_object_get(object, "key-int-max", &interval, nullptr);
        // A negative interval would turn into a huge unsigned number, so it is reported as 0.
        g_value_set_uint(value, guint(MAX(interval, 0)));
        break;
    }
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
    }
}

void constructed(GObject* object)
{
    if (sParentClass->constructed)
        sParentClass->constructed(object);
    applySettings(object);
}

} // namespace

void KivX265Enc::classInit(gpointer klass, gpointer)
{
    auto* objectClass = G_OBJECT_CLASS(klass);
    sParentClass = G_OBJECT_CLASS(g_type_class_peek_parent(klass));
    // GObject calls the handler of the class that installed a property, so x265enc's own
    // properties still reach x265enc, even when set from inside setProperty().
    objectClass->set_property = setProperty;
    objectClass->get_property = getProperty;
    objectClass->constructed = constructed;
    const auto flags = GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS);
    g_object_class_install_property(
        objectClass, PROP_REALTIME,
        g_param_spec_boolean("realtime", "Real time", "Encode as fast as the capture comes", FALSE,
                             flags));
    g_object_class_install_property(
        objectClass, PROP_ALLOW_FRAME_REORDERING,
        g_param_spec_boolean("allow-frame-reordering", "Allow frame reordering",
                             "Allow B-frames", TRUE, flags));
    g_object_class_install_property(
        objectClass, PROP_MAX_KEYFRAME_INTERVAL,
        g_param_spec_uint("max-keyframe-interval", "Max key-frame interval",
                          "Frames between key frames (0: automatic)", 0, G_MAXINT, 0, flags));
}
