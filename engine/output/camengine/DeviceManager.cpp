#include "output/camengine/DeviceManager.h"

#include "core/logging/KivGstLog.h"
#include "output/camengine/MacDeviceManager.h"

#include <QMutex>

#define KIV_LOG_MODULE "CamEngine::DeviceManager"

namespace ZuririVEV::CamEngine {

namespace {
QMutex lock;
bool isStart = false;
DeviceManager* pDeviceManager = nullptr;
QMutex deviceListLock;
QHash<QString, VideoDevice*> deviceList;
} // namespace

DeviceManager* DeviceManager::getInstance()
{
    QMutexLocker guard(&lock);
    if (!pDeviceManager)
        pDeviceManager = new MacDeviceManager();
    return pDeviceManager;
}

void DeviceManager::destroyInstance()
{
    DeviceManager* manager = nullptr;
    {
        QMutexLocker guard(&lock);
        manager = pDeviceManager;
    }
    delete manager;
}

DeviceManager::~DeviceManager()
{
    // The platform manager stopped its service in its own destructor; only the list is left.
    clearDevices();
    QMutexLocker guard(&lock);
    isStart = false;
    if (pDeviceManager == this)
        pDeviceManager = nullptr;
}

bool DeviceManager::startService()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    QMutexLocker guard(&lock);
    if (!isStart)
        isStart = initialize();
    return isStart;
}

void DeviceManager::stopService()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    QMutexLocker guard(&lock);
    if (!isStart)
        return;
    deinitialize();
    isStart = false;
}

bool DeviceManager::isServiceStarted() const
{
    QMutexLocker guard(&lock);
    return isStart;
}

bool DeviceManager::createDevice(const QString& uniqueId, const QString& name,
                                 const VideoProperty& property, QString& deviceId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    QMutexLocker guard(&lock);
    if (!isStart) {
        KIVLOG(LOG_LEVEL_ERROR, "The virtual video device service does not start yet.");
        return false;
    }
    if (getDeviceDetails(getFormatedId(uniqueId))) {
        KIVLOG(LOG_LEVEL_ERROR, "The input unique %s existed.", qUtf8Printable(uniqueId));
        return false;
    }
    if (!createVirtualDevice(uniqueId, name, property, deviceId)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create the virtual video device with the input unique %s.",
               qUtf8Printable(uniqueId));
        return false;
    }
    return true;
}

bool DeviceManager::destroyDevice(const QString& deviceId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    QMutexLocker guard(&lock);
    if (!isStart) {
        KIVLOG(LOG_LEVEL_ERROR, "The virtual video device service does not start yet.");
        return false;
    }
    if (!destroyVirtualDevice(deviceId)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to destroy the virtual video device ID \"%s\".",
               qUtf8Printable(deviceId));
        return false;
    }
    return true;
}

QList<VideoDevice*> DeviceManager::getDevicesDetails()
{
    QMutexLocker guard(&deviceListLock);
    return deviceList.values();
}

QList<VideoDevice> DeviceManager::getDevices()
{
    QMutexLocker guard(&deviceListLock);
    QList<VideoDevice> copies;
    for (const VideoDevice* device : std::as_const(deviceList))
        copies.append(*device);
    return copies;
}

VideoDevice* DeviceManager::getDeviceDetails(const QString& deviceId)
{
    QMutexLocker guard(&deviceListLock);
    return deviceList.value(deviceId, nullptr);
}

bool DeviceManager::getDevice(const QString& deviceId, VideoDevice& device)
{
    QMutexLocker guard(&deviceListLock);
    const VideoDevice* found = deviceList.value(deviceId, nullptr);
    if (!found)
        return false;
    device = VideoDevice(found->getId());
    device.setName(found->getName());
    device.addProperty(found->getProperty());
    return true;
}

void DeviceManager::addDevice(VideoDevice* device)
{
    QMutexLocker guard(&deviceListLock);
    delete deviceList.take(device->getId());
    deviceList.insert(device->getId(), device);
}

void DeviceManager::removeDevice(const QString& deviceId)
{
    QMutexLocker guard(&deviceListLock);
    delete deviceList.take(deviceId);
}

void DeviceManager::clearDevices()
{
    QMutexLocker guard(&deviceListLock);
    qDeleteAll(deviceList);
    deviceList.clear();
}

} // namespace ZuririVEV::CamEngine
