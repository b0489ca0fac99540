/*
 * Adds one integer property to a GL flip class and turns each value set into the flip's own
 * "video-direction". GObject sends a property to the class that installed it, so inherited
 * properties still reach the flip's own functions and only "method" is handled here.
 */
#include "platform/KivTransformation.h"

#include "platform/KivVulkanTransformation.h"

#include <gst/gst.h>

namespace {

// An id above every property of the GL flip element.
const guint kMethodId = 1000;
const GQuark kMethodQuark = g_quark_from_static_string("kiv-transformation-method");

void setProperty(GObject* object, guint id, const GValue* value, GParamSpec* pspec)
{
    if (id != kMethodId) {
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
        return;
    }
    const int method = g_value_get_int(value);
    // The value is kept as given because the direction cannot be turned back into it: 2 and 2001
    // both give direction 2.
    g_object_set_qdata(object, kMethodQuark, GINT_TO_POINTER(method));
    g_object_set(object, "video-direction", kiv_vulkan_transformation_flip_method(method), nullptr);
}

void getProperty(GObject* object, guint id, GValue* value, GParamSpec* pspec)
{
    if (id != kMethodId) {
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
        return;
    }
    // Without a stored value this reads a null pointer, thus 0, the declared default.
    g_value_set_int(value, GPOINTER_TO_INT(g_object_get_qdata(object, kMethodQuark)));
}

} // namespace

void KivTransformation::classInit(gpointer klass, gpointer)
{
    auto* objectClass = G_OBJECT_CLASS(klass);
    objectClass->set_property = setProperty;
    objectClass->get_property = getProperty;
    g_object_class_install_property(
        objectClass, kMethodId,
        g_param_spec_int("method", "Method", "Rotation and flip (0-5, 2000-2012)", 0, G_MAXINT, 0,
                         GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS)));
}
