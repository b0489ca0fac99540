#include "device/controllers/states/KivGstDeviceStates.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "DeviceStates"

KivGstDeviceStates::KivGstDeviceStates(KivGstDevice::PRODUCT product) : mProduct(product)
{
    KIVLOG(LOG_LEVEL_INFO, "device product: %d", product);
}

KivGstDeviceStates::~KivGstDeviceStates() = default;

void KivGstDeviceStates::setVideoInput(bool locked, int width, int height, bool progressive, int framerate)
{
    mLocked = locked;
    mWidth = width;
    mHeight = height;
    mProgressive = progressive;
    mFramerate = framerate;
}
