#include "platform/KivTransformation.h"

#include <gst/gst.h>
#include <gst/video/video.h>

namespace {

const guint kPropMethod = 1000;
const GQuark& methodQuark()
{
    static const GQuark quark = g_quark_from_static_string("kiv-transformation-method");
    return quark;
}

struct MethodDirection {
    int method;
    GstVideoOrientationMethod direction;
};

// A quarter turn followed by a horizontal mirror is the main-diagonal transpose, and so on.
const MethodDirection kMethods[] = {
    {1, GST_VIDEO_ORIENTATION_90R},     {2, GST_VIDEO_ORIENTATION_180},
    {3, GST_VIDEO_ORIENTATION_90L},     {4, GST_VIDEO_ORIENTATION_HORIZ},
    {5, GST_VIDEO_ORIENTATION_VERT},    {2000, GST_VIDEO_ORIENTATION_180},
    {2002, GST_VIDEO_ORIENTATION_UL_LR}, {2003, GST_VIDEO_ORIENTATION_UR_LL},
    {2004, GST_VIDEO_ORIENTATION_90L},  {2006, GST_VIDEO_ORIENTATION_VERT},
    {2007, GST_VIDEO_ORIENTATION_HORIZ}, {2008, GST_VIDEO_ORIENTATION_IDENTITY},
    {2010, GST_VIDEO_ORIENTATION_UR_LL}, {2011, GST_VIDEO_ORIENTATION_UL_LR},
    {2012, GST_VIDEO_ORIENTATION_90R},
};

GObjectClass* parentClass(GObject* object)
{
    return G_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(object)));
}

// Sets glvideoflip's own "method", which this class's property of the same name hides.
void setDirection(GObject* object, int direction)
{
    GObjectClass* parent = parentClass(object);
    GParamSpec* hidden = g_object_class_find_property(parent, "method");
    if (!hidden)
        return;
    GValue value = G_VALUE_INIT;
    g_value_init(&value, hidden->value_type);
    g_value_set_enum(&value, direction);
    G_OBJECT_CLASS(g_type_class_peek(hidden->owner_type))->set_property(object, hidden->param_id, &value, hidden);
    g_value_unset(&value);
}

void setProperty(GObject* object, guint id, const GValue* value, GParamSpec* pspec)
{
    if (id != kPropMethod) {
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
        return;
    }
    const int method = g_value_get_int(value);
    g_object_set_qdata(object, methodQuark(), GINT_TO_POINTER(method));
    const int direction = KivTransformation::videoDirection(method);
    setDirection(object, direction < 0 ? GST_VIDEO_ORIENTATION_IDENTITY : direction);
}

void getProperty(GObject* object, guint id, GValue* value, GParamSpec* pspec)
{
    if (id != kPropMethod) {
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
        return;
    }
    g_value_set_int(value, GPOINTER_TO_INT(g_object_get_qdata(object, methodQuark())));
}

} // namespace

int KivTransformation::videoDirection(int method)
{
    for (const auto& row : kMethods) {
        if (row.method == method)
            return row.direction;
    }
    return -1;
}

void KivTransformation::classInit(gpointer klass, gpointer)
{
    auto* objectClass = G_OBJECT_CLASS(klass);
    objectClass->set_property = setProperty;
    objectClass->get_property = getProperty;
    g_object_class_install_property(
        objectClass, kPropMethod,
        g_param_spec_int("method", "Method", "Orientation code (1-5, 2000-2012)", 0, G_MAXINT, 0,
                         GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS)));
}
