#pragma once

#include <QString>

#include <gst/gst.h>

// A device provider that reports fake devices with chosen properties and caps, the only provider
// that GStreamer's device monitors see in the test process.
namespace KivTestDeviceProvider {

// Registers the provider and retires every other one; call first in the test process.
void prepare();
// Starts the engine, whose first scan finds the devices added so far.
void start();

// A fake device whose element is made by factoryName (with "device" = deviceName when given).
// The properties are a structure text ("props, device.serial=(string)A1"); empty for none.
GstDevice* makeDevice(const QString& name, const QString& deviceClass, const QString& caps,
                      const QString& properties, const QString& factoryName = QString(),
                      const QString& deviceName = QString());

// Adds a device; once the engine runs, as hot-plug. The device's key is its name.
void add(GstDevice* device);
void remove(const QString& name);
// Replaces the device of that name by another without reporting either change.
void replaceSilently(const QString& name, GstDevice* device);
void clear();

} // namespace KivTestDeviceProvider
