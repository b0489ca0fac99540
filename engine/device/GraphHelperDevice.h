#pragma once

#include "core/types/KivGstTypes.h"
#include "core/types/KivGstDevice.h"

#include <QString>

class KivGstDeviceMonitor;

// Device descriptor paths and the choice of capture element.
namespace GraphHelper {
// A descriptor path is "&&"-separated decimal fields: PRODUCT, device index, vendor id, product
// id, location id for video; PRODUCT and device number for audio. A non-number field reads as 0.

// Exactly five fields; the outputs are untouched otherwise.
bool getVideoDevicePath(const QString& path, KivGstDevice::PRODUCT& product, int& index,
                        int& vendorId, int& productId, unsigned int& locationId);
// At least five fields; the index is skipped.
bool getDeviceInfoFromDevicePath(const QString& path, KivGstDevice::PRODUCT& product,
                                 int& vendorId, int& productId, unsigned int& locationId);
bool getAvfVideoSrcDeviceIndexFromDevicePath(const QString& path, int& index);
// Exactly two fields.
bool getAudioDevicePath(const QString& path, KivGstDevice::PRODUCT& product, int& device);
KivGstDevice::PRODUCT getProductFromDevicePath(const QString& path);
// Replace a device's path by its descriptor path; false, text unchanged, when none matches.
bool getVideoDevicePath(KivGstDeviceMonitor* monitor, QString& path);
bool getAudioDevicePath(KivGstDeviceMonitor* monitor, QString& path);
bool isVideoDeviceBuiltIn(KivGstDeviceMonitor* monitor, const QString& path);
bool isFaceTime(KivGstDeviceMonitor* monitor, const QString& path);
// Finds the same video device again after a rescan, whatever its new index.
bool updateDevicePath(QString& path);
// Whether a camera is read through the engine's own UVC source element.
bool isKivUvcSrcSource(const int& vendorId, const int& productId, const VIDEO_FORMAT& format);
bool isKivUvcSrcSource(const int& vendorId, const int& productId);
} // namespace GraphHelper
