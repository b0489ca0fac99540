#pragma once

#include <gst/gst.h>

G_BEGIN_DECLS

// A device reported by the engine's providers: its element is made by factory name, with the
// "device" property naming the device when the element has one.
#define KIV_TYPE_DEVICE (kiv_device_get_type())
G_DECLARE_FINAL_TYPE(KivDevice, kiv_device, KIV, DEVICE, GstDevice)

// Takes ownership of caps and properties; empty caps become ANY. An empty or null deviceName sets no "device" property.
GstDevice* kiv_device_new(const char* displayName, const char* deviceClass, GstCaps* caps,
                          GstStructure* properties, const char* factoryName, const char* deviceName);

// The key by which the provider tells its devices apart.
const char* kiv_device_get_key(KivDevice* device);
void kiv_device_set_key(KivDevice* device, const char* key);

G_END_DECLS
