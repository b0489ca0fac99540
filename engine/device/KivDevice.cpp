/*
 * Defines a GstDevice subclass that remembers an element factory and a device name, so that
 * GStreamer can later create the matching element from it. kiv_device_new copies both strings into
 * the instance, createElement reads them, and finalize frees them together with the key. The key
 * is set separately and plays no part in creating elements.
 */
#include "device/KivDevice.h"

struct _KivDevice {
    // The parent must stay the first member, since GObject casts treat both structs as one
    // address.
    GstDevice parent;
    gchar* factoryName;
    gchar* deviceName;
    gchar* key;
};

G_DEFINE_TYPE(KivDevice, kiv_device, GST_TYPE_DEVICE)

namespace {

GstElement* createElement(GstDevice* device, const gchar* name)
{
    KivDevice* self = KIV_DEVICE(device);
    GstElement* element = gst_element_factory_make(self->factoryName, name);
    if (!element)
        return nullptr;
    // With no name, or an element lacking this property, the element keeps its own default device.
    if (self->deviceName && *self->deviceName
        && g_object_class_find_property(G_OBJECT_GET_CLASS(element), "device"))
        g_object_set(element, "device", self->deviceName, nullptr);
    return element;
}

void finalize(GObject* object)
{
    KivDevice* self = KIV_DEVICE(object);
    g_free(self->factoryName);
    g_free(self->deviceName);
    g_free(self->key);
    // The parent's finalize goes last, as it releases the instance's remaining state.
    G_OBJECT_CLASS(kiv_device_parent_class)->finalize(object);
}

} // namespace

static void kiv_device_class_init(KivDeviceClass* klass)
{
    G_OBJECT_CLASS(klass)->finalize = finalize;
    GST_DEVICE_CLASS(klass)->create_element = createElement;
}

static void kiv_device_init(KivDevice*)
{
}

GstDevice* kiv_device_new(const char* displayName, const char* deviceClass, GstCaps* caps,
                          GstStructure* properties, const char* factoryName, const char* deviceName)
{
    // Both are taken over from the caller; the device keeps copies of its own.
    g_autoptr(GstCaps) owned = caps;
    g_autoptr(GstStructure) ownedProperties = properties;
    // Device monitors pass on only devices whose caps meet their filter: none would meet any.
    if (!owned || gst_caps_is_empty(owned))
        gst_caps_take(&owned, gst_caps_new_any());
    auto* device = static_cast<KivDevice*>(g_object_new(KIV_TYPE_DEVICE, "display-name", displayName,
                                                        "device-class", deviceClass, "caps", owned,
                                                        "properties", ownedProperties, nullptr));
    device->factoryName = g_strdup(factoryName);
    device->deviceName = g_strdup(deviceName);
    return GST_DEVICE(device);
}

const char* kiv_device_get_key(KivDevice* device)
{
    // The text is borrowed: null until a key is set, and valid only until the next set or the
    // device's end.
    return device->key;
}

void kiv_device_set_key(KivDevice* device, const char* key)
{
    // The old text is freed before the copy, so key must not be the pointer that
    // kiv_device_get_key returned.
    g_free(device->key);
    device->key = g_strdup(key);
}
