/*
 * Registers two effect elements for the graph tests, each described by a name, "identity" and a
 * class-init function. registerElements() passes both to registerOnce(); the class-init functions
 * run later, when GObject first creates each class. They add what the graphs look for: a boolean
 * property on the landmark element, GL pads and a signal on the beauty-face element.
 */
#include "KivTestEffectElements.h"

#include "platform/KivPlatformElements.h"

#include <gst/gst.h>

#include <utility>

namespace {
constexpr guint kDetectionProperty = 1000;
GObjectClass* sLandmarkParent = nullptr;

GQuark detectionKey()
{
    // The quark keeps this pointer without copying the text, so it must be a string literal.
    return g_quark_from_static_string("kiv-test-landmark-detection");
}

void setLandmarkProperty(GObject* object, guint id, const GValue* value, GParamSpec* spec)
{
    if (id == kDetectionProperty)
        g_object_set_qdata(object, detectionKey(), GINT_TO_POINTER(g_value_get_boolean(value)));
    else
        sLandmarkParent->set_property(object, id, value, spec);
}

void getLandmarkProperty(GObject* object, guint id, GValue* value, GParamSpec* spec)
{
    // If the property was never set there is no qdata: NULL converts to 0 and reads as FALSE, the
    // declared default.
    if (id == kDetectionProperty)
        g_value_set_boolean(value, GPOINTER_TO_INT(g_object_get_qdata(object, detectionKey())));
    else
        sLandmarkParent->get_property(object, id, value, spec);
}

void landmarkClassInit(gpointer klass, gpointer)
{
    auto* objectClass = G_OBJECT_CLASS(klass);
    sLandmarkParent = G_OBJECT_CLASS(g_type_class_peek_parent(klass));
    objectClass->set_property = setLandmarkProperty;
    objectClass->get_property = getLandmarkProperty;
    g_object_class_install_property(
        objectClass, kDetectionProperty,
        g_param_spec_boolean("enable-face-landmark-detection", "Detection", "Look for faces", FALSE,
                             GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS)));
}

// The OpenGL filter draws on RGBA textures.
void beautyFaceClassInit(gpointer klass, gpointer)
{
    for (const auto& [name, direction] : {std::pair{"sink", GST_PAD_SINK}, std::pair{"src", GST_PAD_SRC}}) {
        GstCaps* caps = gst_caps_from_string("video/x-raw(memory:GLMemory), format=RGBA");
        // A template added under an existing name replaces the inherited one, so "sink" and "src"
        // now accept only these caps.
        gst_element_class_add_pad_template(GST_ELEMENT_CLASS(klass),
                                           gst_pad_template_new(name, direction, GST_PAD_ALWAYS, caps));
        // The template holds its own reference to the caps.
        gst_caps_unref(caps);
    }
    g_signal_new("complete-effect", G_TYPE_FROM_CLASS(klass), G_SIGNAL_RUN_LAST, 0, nullptr,
                 nullptr, nullptr, G_TYPE_NONE, 1, G_TYPE_INT);
}

void registerOnce(const KivPlatformElements::StandIn& standIn)
{
    // An installed plug-in or an earlier call wins; the lookup returns a reference that must be
    // released.
    if (GstElementFactory* existing = gst_element_factory_find(standIn.name)) {
        gst_object_unref(existing);
        return;
    }
    gst_element_register(nullptr, standIn.name, GST_RANK_NONE,
                         KivPlatformElements::standInType(standIn));
}
} // namespace

void KivTestEffectElements::registerElements()
{
    registerOnce({"kivfacelandmark", "identity", landmarkClassInit});
    registerOnce({"kivbeautyface", "identity", beautyFaceClassInit});
}
