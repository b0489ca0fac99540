#include "device/KivGstDeviceMonitor.h"

#include "core/KivGstLog.h"

#define KIV_LOG_MODULE "DeviceMonitor"

KivGstDeviceMonitor* KivGstDeviceMonitor::sInstance = nullptr;

KivGstDeviceMonitor* KivGstDeviceMonitor::instance()
{
    if (!sInstance)
        sInstance = new KivGstDeviceMonitor();
    return sInstance;
}

void KivGstDeviceMonitor::destroyInstance()
{
    delete sInstance;
    sInstance = nullptr;
}

void KivGstDeviceMonitor::scan()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
}
