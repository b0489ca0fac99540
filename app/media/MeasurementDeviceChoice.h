#pragma once

#include "media/MediaDeviceHost.h"

#include "core/types/KivGstTypes.h"

#include <QString>

class DeviceDefaultParameters;
class KivDeviceManager;
class KivGstVideoDevice;

// The device that the performance test records with: the first model of its priority list that
// delivers the requested mode, else the first one present with its own default mode.
class MeasurementDeviceChoice {
public:
    MeasurementDeviceChoice(KivDeviceManager& devices, MediaDeviceHost& host, DeviceDefaultParameters& defaults);

    // The chosen device's id with the mode it records in written back; empty when none is present.
    QString deviceFor(VIDEO_FORMAT& format, int& width, int& height, int& fpsN, int& fpsD);
    bool isSupportDeviceSetting(const QString& deviceId, VIDEO_FORMAT& format, int& width, int& height, int& fpsN,
                                int& fpsD);
    bool isSupportRT61DeviceSetting(KivGstVideoDevice* device, VIDEO_FORMAT& format, int& width, int& height,
                                    int& fpsN, int& fpsD);

private:
    KivDeviceManager& m_devices;
    MediaDeviceHost& m_host;
    DeviceDefaultParameters& m_defaults;
};
