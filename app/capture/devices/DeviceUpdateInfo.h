#pragma once

#include "core/types/KivGstDevice.h"
#include "device/KivGstDeviceMonitor.h"

#include <QString>

// One device change waiting to be settled: a plain value, copied into and out of the queue.
struct DeviceUpdateInfo {
    DeviceUpdateInfo() = default;
    DeviceUpdateInfo(DEVICE_EVENT event, KivGstDevice::TYPE type, QString masterDeviceId, QString deviceId)
        : event(event)
        , type(type)
        , masterDeviceId(std::move(masterDeviceId))
        , deviceId(std::move(deviceId))
    {
    }

    DEVICE_EVENT event = DEVICE_EVENT_ADDED;
    KivGstDevice::TYPE type = KivGstDevice::TYPE_VIDEO_SOURCE;
    QString masterDeviceId;
    QString deviceId;
};
