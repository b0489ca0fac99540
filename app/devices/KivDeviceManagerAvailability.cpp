/*
 * Answers whether a device is free now and, on request, keeps watching a busy one. The first check
 * that has to wait creates the availability monitor, and later waits share it. That monitor is
 * given the free callback, which leads back into isDeviceAvailable with keepChecking off; its
 * signal ends in onDeviceAvailable. Either monitor pointer may be null, so isDeviceAvailable and
 * stopCheckingDeviceAvailable test them first.
 */
#include "devices/KivDeviceManager.h"

#include "devices/DeviceAvailableMonitor.h"

#include <QDebug>

namespace {
constexpr int kAvailabilityIntervalMs = 1000;
}

bool DeviceAvailableCallbackFunc(void* context, KIV_CHECKED_DEVICE_TYPE type, QString id)
{
    // The context must have been a QObject pointer when it became void*, because the inner cast
    // only restores that type. A null context or an object of another class gives false. Passing
    // false for keepChecking stops a poll from registering the device again.
    auto* manager = dynamic_cast<KivDeviceManager*>(static_cast<QObject*>(context));
    return manager && manager->isDeviceAvailable(type, id, false);
}

// Anything but the two audio types becomes a video source, here and in the reverse conversion.
KIV_CHECKED_DEVICE_TYPE KivDeviceManager::convertDeviceType(KivGstDevice::TYPE type)
{
    switch (type) {
    case KivGstDevice::TYPE_AUDIO_SOURCE:
        return KIV_CHECKED_DEVICE_TYPE_AUDIO_SOURCE;
    case KivGstDevice::TYPE_AUDIO_SINK:
        return KIV_CHECKED_DEVICE_TYPE_AUDIO_SINK;
    default:
        return KIV_CHECKED_DEVICE_TYPE_VIDEO_SOURCE;
    }
}

KivGstDevice::TYPE KivDeviceManager::convertDeviceType(KIV_CHECKED_DEVICE_TYPE type)
{
    switch (type) {
    case KIV_CHECKED_DEVICE_TYPE_AUDIO_SOURCE:
        return KivGstDevice::TYPE_AUDIO_SOURCE;
    case KIV_CHECKED_DEVICE_TYPE_AUDIO_SINK:
        return KivGstDevice::TYPE_AUDIO_SINK;
    default:
        return KivGstDevice::TYPE_VIDEO_SOURCE;
    }
}

void KivDeviceManager::onDeviceAvailable(CheckedDeviceInfo device)
{
    qDebug() << Q_FUNC_INFO << "device available, type:" << int(device.type) << "device id" << device.deviceId;
}

bool KivDeviceManager::isDeviceAvailable(KIV_CHECKED_DEVICE_TYPE type, QString id, bool keepChecking)
{
    qDebug() << Q_FUNC_INFO << "entry, type:" << int(type) << "device id" << id << "is keep checking"
             << (keepChecking ? "true" : "false");
    if (!deviceMonitor) {
        qCritical() << Q_FUNC_INFO << "device monitor is null";
        return false;
    }
    const bool available = probeDeviceAvailable(type, id);
    if (!available && keepChecking) {
        const CheckedDeviceInfo device{type, id};
        if (!availableMonitor) {
            availableMonitor = new DeviceAvailableMonitor(&DeviceAvailableCallbackFunc, kAvailabilityIntervalMs,
                                                          {device}, this);
            // Queued, so the slot runs from this object's event loop and not inside the monitor's
            // emit. The slot is virtual, so a subclass's override is the one that runs.
            connect(availableMonitor, &DeviceAvailableMonitor::deviceAvailable, this,
                    &KivDeviceManager::onDeviceAvailable, Qt::QueuedConnection);
        } else if (availableMonitor->isDeviceInfoExist(device)) {
            qDebug() << Q_FUNC_INFO << "detele unusing device info";
        } else {
            qDebug() << Q_FUNC_INFO << "add device info";
            availableMonitor->addDeviceInfo(device);
        }
        if (!availableMonitor->isMonitoring())
            availableMonitor->startMonitoring();
    }
    qDebug() << Q_FUNC_INFO << "leave, ret" << (available ? "true" : "false");
    return available;
}

bool KivDeviceManager::probeDeviceAvailable(KIV_CHECKED_DEVICE_TYPE type, const QString& id)
{
    // Starts as false, so an answer the engine leaves unwritten counts as busy. The monitor
    // pointer is used unchecked here: the caller tests it first.
    bool available = false;
    deviceMonitor->isDeviceAvailable(convertDeviceType(type), id, available);
    return available;
}

// True also when a monitor is null and there is nothing to stop; false means the availability
// monitor exists but does not list this device.
bool KivDeviceManager::stopCheckingDeviceAvailable(KIV_CHECKED_DEVICE_TYPE type, QString id)
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (!deviceMonitor) {
        qWarning() << Q_FUNC_INFO << "device monitor is null!";
        return true;
    }
    if (!availableMonitor) {
        qWarning() << Q_FUNC_INFO << "device available monitor is null!";
        return true;
    }
    const CheckedDeviceInfo device{type, id};
    const bool found = availableMonitor->isDeviceInfoExist(device);
    if (found) {
        qDebug() << Q_FUNC_INFO << "remove device info";
        availableMonitor->removeDeviceInfo(device);
    }
    qDebug() << Q_FUNC_INFO << "leave, ret" << (found ? "true" : "false");
    return found;
}
