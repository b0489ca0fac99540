/*
 * Stores canvas settings as copied GValues in the object's own data, each under the quark of its
 * property name. A class calls install() once with its first free id and passes the same id to
 * set() and get(), which answer false for ids outside the range so that the caller can handle or
 * report them.
 */
#include "platform/KivTransformationProperties.h"

#include <gst/gst.h>

namespace KivTransformationProperties {

namespace {

// The order must match kNames, which these offsets index, and the number of entries must match
// kCount.
enum Offset {
    BACKGROUND,
    BACKGROUND_IMAGE,
    CUSTOM_COLORS,
    KEYSTONE_HORIZONTAL,
    KEYSTONE_VERTICAL,
    DRAW_GRID,
};

const char* const kNames[kCount] = {"background",
                                    "background-image",
                                    "custom-colors",
                                    "keystone-correction-horizontal",
                                    "keystone-correction-vertical",
                                    "draw-grid"};

GQuark quarkOf(guint offset)
{
    return g_quark_from_static_string(kNames[offset]);
}

// The unset releases the string or structure held inside before the memory of the GValue itself
// goes.
void freeValue(gpointer value)
{
    g_value_unset(static_cast<GValue*>(value));
    g_free(value);
}

} // namespace

// With a first id of 11, "background" gets 11 and "draw-grid" gets 16; the class must leave these
// ids free.
void install(GObjectClass* klass, guint firstId)
{
    const auto flags = GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS);
    g_object_class_install_property(
        klass, firstId + BACKGROUND,
        g_param_spec_int("background", "Background", "Background kind of the canvas", 0, G_MAXINT,
                         1, flags));
    g_object_class_install_property(
        klass, firstId + BACKGROUND_IMAGE,
        g_param_spec_string("background-image", "Background image", "Picture behind the source",
                            nullptr, flags));
    g_object_class_install_property(
        klass, firstId + CUSTOM_COLORS,
        g_param_spec_boxed("custom-colors", "Custom colours", "Background colour (red, green, "
                           "blue, alpha)", GST_TYPE_STRUCTURE, flags));
    g_object_class_install_property(
        klass, firstId + KEYSTONE_HORIZONTAL,
        g_param_spec_float("keystone-correction-horizontal", "Horizontal keystone",
                           "Horizontal keystone correction", -G_MAXFLOAT, G_MAXFLOAT, 0, flags));
    g_object_class_install_property(
        klass, firstId + KEYSTONE_VERTICAL,
        g_param_spec_float("keystone-correction-vertical", "Vertical keystone",
                           "Vertical keystone correction", -G_MAXFLOAT, G_MAXFLOAT, 0, flags));
    g_object_class_install_property(
        klass, firstId + DRAW_GRID,
        g_param_spec_boxed("draw-grid", "Grid", "Grid uniforms", GST_TYPE_STRUCTURE, flags));
}

bool set(GObject* object, guint id, guint firstId, const GValue* value)
{
    if (id < firstId || id >= firstId + kCount)
        return false;
    // g_value_init needs zeroed memory. The copy is needed because the caller's value need not
    // outlive the call.
    auto* copy = g_new0(GValue, 1);
    g_value_init(copy, G_VALUE_TYPE(value));
    g_value_copy(value, copy);
    // Setting a property again frees the earlier copy through freeValue, as does the end of the
    // object.
    g_object_set_qdata_full(object, quarkOf(id - firstId), copy, freeValue);
    return true;
}

bool get(GObject* object, guint id, guint firstId, GValue* value)
{
    if (id < firstId || id >= firstId + kCount)
        return false;
    // For a setting never set, the value stays as GObject prepared it: 0 or null, which are the
    // declared defaults. Only the background's default of 1 has to be written.
    const auto* stored = static_cast<GValue*>(g_object_get_qdata(object, quarkOf(id - firstId)));
    if (stored)
        g_value_copy(stored, value);
    else if (id - firstId == BACKGROUND)
        g_value_set_int(value, 1);
    return true;
}

} // namespace KivTransformationProperties
