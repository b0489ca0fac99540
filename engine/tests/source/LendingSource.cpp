/*
 * A small GStreamer element keeps one untyped pointer behind a property that can be read and
 * written, and DeviceSource installs that element as its mSourceElement. lend() writes the pointer
 * through the property, so whoever reads the property from the element gets the same pointer back.
 * DeviceSource holds one reference to the element from its constructor until releaseElement(),
 * which the destructor also runs.
 */
#include "LendingSource.h"

#include <gst/gst.h>

// A capture element that lends a libuvc handle the way kivuvcsrc does while it holds its device.
struct KivTestLendingSrc {
    // Has to stay the first member: GObject treats a pointer to the instance as a pointer to its
    // parent.
    GstElement parent;
    gpointer handle;
};
struct KivTestLendingSrcClass {
    GstElementClass parentClass;
};
G_DEFINE_TYPE(KivTestLendingSrc, kiv_test_lending_src, GST_TYPE_ELEMENT)

namespace {
enum { PROP_HANDLE = 1 };

void lendingSetProperty(GObject* object, guint id, const GValue* value, GParamSpec* pspec)
{
    if (id == PROP_HANDLE)
        reinterpret_cast<KivTestLendingSrc*>(object)->handle = g_value_get_pointer(value);
    else
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
}

void lendingGetProperty(GObject* object, guint id, GValue* value, GParamSpec* pspec)
{
    if (id == PROP_HANDLE)
        g_value_set_pointer(value, reinterpret_cast<KivTestLendingSrc*>(object)->handle);
    else
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
}
} // namespace

static void kiv_test_lending_src_class_init(KivTestLendingSrcClass* klass)
{
    GObjectClass* object = G_OBJECT_CLASS(klass);
    object->set_property = lendingSetProperty;
    object->get_property = lendingGetProperty;
    g_object_class_install_property(object, PROP_HANDLE,
                                    g_param_spec_pointer("uvc-device-handle", "handle", "handle", G_PARAM_READWRITE));
}

static void kiv_test_lending_src_init(KivTestLendingSrc* self)
{
    self->handle = nullptr;
}

DeviceSource::DeviceSource(const char* path, VIDEO_FORMAT format) : VideoCaptureSource(7, false, true, false)
{
    setDevicePath(QString::fromUtf8(path));
    setProperty(QSize(1920, 1080), format, KivGstFrameRate(60, 1));
    // g_object_new returns a floating reference; sinking it makes it the one that releaseElement()
    // drops.
    mSourceElement = GST_ELEMENT(gst_object_ref_sink(g_object_new(kiv_test_lending_src_get_type(), nullptr)));
}

DeviceSource::~DeviceSource()
{
    // The controller goes before the element that lends its handle.
    releaseElement();
}

void DeviceSource::lend(void* handle)
{
    // The property stores the bare pointer, so the handle stays the caller's to keep alive. Needs
    // the element, hence comes before releaseElement().
    g_object_set(mSourceElement, "uvc-device-handle", handle, nullptr);
}

void DeviceSource::releaseElement()
{
    removeGraph(nullptr);
    if (mSourceElement)
        gst_object_unref(mSourceElement);
    // Makes the destructor's call skip the unref after an explicit release.
    mSourceElement = nullptr;
}
