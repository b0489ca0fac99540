#pragma once

#include <QString>

#include <gst/gst.h>

// Devices for the engine's test device provider, identified by the engine as the maker's models.
namespace TestCaptureDevices {

// A camera of that USB vendor and product at /dev/videoN; uniqueId ties an audio half to it.
GstDevice* camera(const QString& name, int vendorId, int productId, int index, const QString& caps,
                  const QString& uniqueId = QString());
// A microphone; with a camera's vendor, product and unique id it is that camera's audio half.
GstDevice* microphone(const QString& name, int index, int vendorId, int productId, const QString& uniqueId,
                      bool builtIn = false);

} // namespace TestCaptureDevices
