#include "source/VideoCaptureSource.h"

#include "core/KivGstLog.h"

#define KIV_LOG_MODULE "VideoCaptureSource"

void VideoCaptureSource::enableFaceEffect(bool enable)
{
    mFaceEffectOn = enable;
    updateFaceLandmarkDetection();
}

void VideoCaptureSource::enableFaceDetetection(bool enable)
{
    mFaceDetectionOn = enable;
    updateFaceLandmarkDetection();
}

bool VideoCaptureSource::needBeautyface() const
{
    if (!mBeautyFaceFeature)
        return false;
    return mBeautyFaceOn || mFaceEffectOn || mFaceDetectionOn || mAvatarEffectOn;
}

// Landmarks are looked for only while somebody uses them.
void VideoCaptureSource::updateFaceLandmarkDetection()
{
    if (!mFaceLandmarkElement)
        return;
    const gboolean detect = mFaceDetectionOn || mFaceEffectOn;
    g_object_set(mFaceLandmarkElement, "enable-face-landmark-detection", detect, nullptr);
}

bool VideoCaptureSource::connectFaceDetectionSignal(bool)
{
    return mFaceLandmarkElement != nullptr;
}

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
