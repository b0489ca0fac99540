#pragma once

#include "media/MediaDeviceHost.h"
#include "models/AVSource.h"

#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstTypes.h"

#include <QSize>
#include <QString>

class KivDeviceManager;
class KivGstVideoDevice;

// The capture parameters of a device without saved settings: by the card's input signal where it
// has one, else the device's preferred format, size and rate.
class DeviceDefaultParameters {
public:
    DeviceDefaultParameters(KivDeviceManager& devices, MediaDeviceHost& host);

    AVSource defaultsOf(const QString& deviceId);
    // The device's rate for a signal rate in hundredths (2997 -> 30000/1001); 0/0 when none.
    KivGstFrameRate convertFrameRate(const QString& deviceId, VIDEO_FORMAT format, QSize size, int hundredths);

private:
    bool defaultSignalOf(const KivGstVideoDevice& device, CaptureInputSignal& signal);
    VIDEO_FORMAT defaultFormatOf(const QString& deviceId);
    QSize defaultResolutionOf(const KivGstVideoDevice& device, VIDEO_FORMAT format);
    KivGstFrameRate defaultRateOf(const KivGstVideoDevice& device, VIDEO_FORMAT format, QSize size);
    KivGstFrameRate signalRateOf(const QString& deviceId, VIDEO_FORMAT format, QSize size, int hundredths);

    KivDeviceManager& m_devices;
    MediaDeviceHost& m_host;
};
