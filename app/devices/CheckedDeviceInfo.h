#pragma once

#include <QMetaType>
#include <QString>

// The kind of a device under availability check, with the values of KivGstDevice::TYPE.
enum KIV_CHECKED_DEVICE_TYPE {
    KIV_CHECKED_DEVICE_TYPE_VIDEO_SOURCE = 0,
    KIV_CHECKED_DEVICE_TYPE_AUDIO_SOURCE = 1,
    KIV_CHECKED_DEVICE_TYPE_AUDIO_SINK = 2,
};

// One device under availability check; a plain value, so that a queued notification carries its
// own copy and never a record that the monitor may have deleted meanwhile.
struct CheckedDeviceInfo {
    KIV_CHECKED_DEVICE_TYPE type = KIV_CHECKED_DEVICE_TYPE_VIDEO_SOURCE;
    QString deviceId;

    // The same device: both fields equal, the id compared exactly.
    bool isSameDevice(const CheckedDeviceInfo& other) const { return type == other.type && deviceId == other.deviceId; }
};

Q_DECLARE_METATYPE(CheckedDeviceInfo)
