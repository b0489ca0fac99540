#include "device/KivGstVideoDevice.h"

#include "core/KivGstLog.h"

#define KIV_LOG_MODULE "VideoDevice"

bool KivGstVideoDevice::checkDeviceAvailablibity(bool& available)
{
    const bool result = isDeviceAvailable(available);
    if (!result) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to check device availability");
        return false;
    }
    KIVLOG(LOG_LEVEL_INFO, "%s is %s", qUtf8Printable(id), available ? "idle" : "busy");
    return true;
}

bool KivGstVideoDevice::isDeviceAvailable(bool& /*available*/)
{
    KIVLOG(LOG_LEVEL_ERROR, "failed to get device path");
    return false;
}

bool KivGstVideoDevice::isDeviceAvailableUvc(int, int, unsigned int, bool&)
{
    return false;
}

bool KivGstVideoDevice::isDeviceAvailableCmio(bool&)
{
    return false;
}
