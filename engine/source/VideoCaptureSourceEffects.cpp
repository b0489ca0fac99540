#include "source/VideoCaptureSource.h"

#include "core/KivGstLog.h"

#define KIV_LOG_MODULE "VideoCaptureSource"

// The dynamic range is read from the capture card's controller, which only these models have.
bool VideoCaptureSource::isHdrSource()
{
    if (mCaptureFormat != VIDEO_FORMAT_P010_10LE)
        return false;
    if (mProduct != KivGstDevice::PRODUCT_RT62 && mProduct != KivGstDevice::PRODUCT_RT61
        && mProduct != KivGstDevice::PRODUCT_LB27)
        return false;
    KIVLOG(LOG_LEVEL_ERROR, "Device controller instance does not exist.");
    return false;
}
