#pragma once

#include "core/handles/KivGstHandle.h"

#include <QString>

#include <gst/gst.h>

#include <atomic>

// Devices for the engine's test device provider, identified by the engine as the maker's models.
namespace TestCaptureDevices {

// A camera of that USB vendor and product at /dev/videoN; uniqueId ties an audio half to it.
// Its element is made by factoryName (fakesrc when empty).
GstDevice* camera(const QString& name, int vendorId, int productId, int index, const QString& caps,
                  const QString& uniqueId = QString(), const QString& factoryName = QString());
// A maker's card at a USB location of its own on /dev/video0, its unique id its name, offering
// 640x480 YUY2: what the settings page lists.
GstDevice* card(const QString& name, int vendorId, int productId, unsigned int location);
// A microphone; with a camera's vendor, product and unique id it is that camera's audio half.
GstDevice* microphone(const QString& name, int index, int vendorId, int productId, const QString& uniqueId,
                      bool builtIn = false);

// The engine reads a capture device through its index (/dev/videoN). While this lives, that index
// is read through the given test device's own element instead, live as a device is.
class DeviceReader {
public:
    DeviceReader(int index, GstDevice* device);
    ~DeviceReader();
    DeviceReader(const DeviceReader&) = delete;
    DeviceReader& operator=(const DeviceReader&) = delete;

    // How many times the engine opened the device.
    int openings() const { return mOpenings; }

private:
    static GstElement* makeReader(int index, void* reader);

    int mIndex;
    KivGst::Handle<GstObject> mDevice;
    std::atomic<int> mOpenings{0};
};

} // namespace TestCaptureDevices
