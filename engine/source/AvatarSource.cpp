/*
 * Stands in the graph as an avatar source without drawing an avatar. Graph building works: an
 * appsrc with fixed caps becomes the source element, decoding passes it through, and a
 * transformation bin can follow. The avatar, motion and receiver controls only log an error and
 * report failure where they have a result. The source's size is shared state and is used here
 * under mOverlayLock, held just long enough to copy it. The camera helpers pick a size and rate
 * from the device monitor and remember the name of a virtual device.
 */
#include "source/AvatarSource.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "device/KivGstDeviceMonitor.h"
#include "source/TransformationBin.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "AvatarSource"

// Every avatar function of this build: logged under the caller's name, and refused.
#define KIV_AVATAR_UNSUPPORTED()                    \
    do {                                            \
        KIVLOG(LOG_LEVEL_ERROR, "Unsupported");     \
        return false;                               \
    } while (0)

namespace {
// A zero denominator counts as rate 0, which avoids the division and ranks such a rate lowest;
// 30000/1001 gives about 29.97.
double avatarRateOf(const KivGstFrameRate& rate)
{
    return rate.getFrameRateD() ? double(rate.getFrameRateN()) / rate.getFrameRateD() : 0.0;
}
} // namespace

AvatarSource::AvatarSource(int id, const ZuririVEV::KivGstArAvatarParam& param, const QSize& size,
                           unsigned int frameRate, const VIDEO_OUTPUT& output)
    : Source(id, SOURCE_TYPE_AVATAR, false, false), mParam(param), mVideoOutput(output)
{
    QMutexLocker locker(&mOverlayLock);
    mSourceInfo.setSize(size);
    // The rate arrives as whole frames per second, so the denominator is 1: 30 becomes 30/1.
    mSourceInfo.setFrameRate(int(frameRate), 1);
}

AvatarSource::~AvatarSource()
{
    // Switching the avatar off, which this build cannot do.
    KIVLOG(LOG_LEVEL_ERROR, "Unsupported");
}

// Succeeds even though the avatar cannot be switched on, so the rest of the graph can be built
// around the appsrc. On failure the caller's pointer is left unset.
bool AvatarSource::onCreateGraph(GstElement** out)
{
    QSize size;
    {
        // Only the copy is made under the lock, which is free again before any element is created.
        QMutexLocker locker(&mOverlayLock);
        size = mSourceInfo.getSize();
    }
    const QString format = GraphHelper::getVideoFormatName(GraphHelper::getMixerFormat(mVideoOutput));
    // In GStreamer caps a frame rate of 0/1 means a variable rate. The constructor's frame rate is
    // therefore not promised downstream.
    g_autoptr(GstCaps) caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, qPrintable(format),
                                                  "width", G_TYPE_INT, size.width(), "height", G_TYPE_INT,
                                                  size.height(), "framerate", GST_TYPE_FRACTION, 0, 1, nullptr);
    GstElement* appsrc = GraphHelper::addElementToPipeline(mPipeline, "appsrc", nullptr);
    if (!appsrc) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create appsrc");
        return false;
    }
    g_object_set(appsrc, "format", GST_FORMAT_TIME, "is-live", TRUE, "do-timestamp", TRUE, "caps", caps, nullptr);
    mSourceElement = appsrc;
    // The avatar itself cannot be switched on.
    KIVLOG(LOG_LEVEL_ERROR, "Unsupported");
    *out = appsrc;
    return true;
}

// The appsrc already delivers raw video, so there is nothing to decode and the input serves as the
// output too.
bool AvatarSource::onDecodeSource(GstElement* input)
{
    mDecodeOutputElement = input;
    return true;
}

bool AvatarSource::syncSourceWithGraph()
{
    // The transformation bin is synced before the base class's elements, and if that fails the
    // base class is not called.
    return syncInOrder({mTransformationBin}) && Source::syncSourceWithGraph();
}

bool AvatarSource::removeGraph(GstElement* pipeline)
{
    KIVLOG(LOG_LEVEL_ERROR, "Unsupported");
    const bool removed = Source::removeGraph(pipeline);
    if (!removed) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to remove elements from the graph");
        return false;
    }
    // Reached only once the base class has removed its part; after a failure the bin and both
    // pointers stay as they were. The element was handed out together with the bin, so its pointer
    // is cleared along with it.
    GraphHelper::removeElement(pipeline, &mTransformationBin);
    mTransformationElement = nullptr;
    return true;
}

// Both members are set only when the bin exists, so a failure returns null and leaves the earlier
// values alone.
GstElement* AvatarSource::createTransformation()
{
    QSize size;
    {
        QMutexLocker locker(&mOverlayLock);
        size = mSourceInfo.getSize();
    }
    GstElement* element = nullptr;
    GstElement* bin = createTransformationBin(mVideoOutput, size, mPipeline, &element);
    if (!bin)
        return nullptr;
    // The avatar's picture has no size of its own before it is drawn: the Vulkan element is told.
    if (mVideoOutput == VIDEO_OUTPUT_VULKAN)
        g_object_set(element, "width", size.width(), "height", size.height(), nullptr);
    mTransformationBin = bin;
    mTransformationElement = element;
    return bin;
}

// Both arguments carry the request in and the choice out. If no device has the camera's path, they
// come back unchanged.
void AvatarSource::getSuitableCameraSettings(QSize& size, KivGstFrameRate& rate)
{
    const QSize cameraSize(mCamera.width, mCamera.height);
    // The requested size is the target only if it exceeds the camera's in both directions. With a
    // 1280x720 camera, a request for 1920x1080 is tried as it is, while 1920x720 falls back to
    // 1280x720 because the height is not larger.
    const QSize targetSize =
        (mCamera.width < size.width() && mCamera.height < size.height()) ? size : cameraSize;
    // The target is the faster of the two rates, and a tie keeps the caller's: 30 requested
    // against a camera at 25 gives 30.
    const KivGstFrameRate targetRate = avatarRateOf(rate) >= avatarRateOf(mCamera.frameRate) ? rate : mCamera.frameRate;
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    for (int i = 0; i < monitor->videoDeviceSize(); ++i) {
        const KivGstVideoDevice device = monitor->videoDevice(i);
        if (device.getPath() != mCamera.path)
            continue;
        // Settled before the rates are looked at, because the device is asked for the rates it
        // offers at this size. A target the device does not list for the camera's format gives way
        // to the camera's own size.
        size = device.getSupportedResolution(mCamera.format).contains(targetSize) ? targetSize : cameraSize;
        for (const KivGstFrameRate& offered : device.getSupportedFrameRate(size, mCamera.format)) {
            const double value = avatarRateOf(offered);
            if (value >= avatarRateOf(targetRate) && value < 240 && (rate == targetRate || value < avatarRateOf(rate)))
                rate = offered;
        }
        return;
    }
}

// The stored name doubles as the on/off state, so a second call is refused until
// disableCameraVirtualDevice() has cleared it. No device is opened here.
bool AvatarSource::enableCameraVirtualDevice(QString name)
{
    if (!mVirtualDeviceName.isEmpty()) {
        KIVLOG(LOG_LEVEL_ERROR, "virtual device is already enabled");
        return false;
    }
    mVirtualDeviceName = name;
    return true;
}

bool AvatarSource::disableCameraVirtualDevice()
{
    if (mVirtualDeviceName.isEmpty()) {
        KIVLOG(LOG_LEVEL_ERROR, "virtual device is not enabled");
        return false;
    }
    mVirtualDeviceName.clear();
    return true;
}

// No camera is run by this class, so the renderer is ignored and the call fails every time.
bool AvatarSource::createCameraPreview(KivGstRenderer*)
{
    KIVLOG(LOG_LEVEL_ERROR, "Camera is not running");
    return false;
}

bool AvatarSource::enableAvatar() { KIV_AVATAR_UNSUPPORTED(); }
bool AvatarSource::disableAvatar() { KIV_AVATAR_UNSUPPORTED(); }
// Returns nothing, so it cannot use the macro, which returns false; the caller learns of the
// refusal only from the log.
void AvatarSource::updateAvatarParam(ZuririVEV::KivGstArAvatarParam) { KIVLOG(LOG_LEVEL_ERROR, "Unsupported"); }
bool AvatarSource::setAvatarViewPoint(Kiv3DPoint, Kiv3DPoint) { KIV_AVATAR_UNSUPPORTED(); }
// Returns before either point is written, so the caller must check the result before using them.
// The other getters below treat their reference arguments the same way.
bool AvatarSource::getAvatarViewPoint(Kiv3DPoint&, Kiv3DPoint&) { KIV_AVATAR_UNSUPPORTED(); }
bool AvatarSource::calibrate(bool) { KIV_AVATAR_UNSUPPORTED(); }
bool AvatarSource::setAvatarMotion(QString, bool) { KIV_AVATAR_UNSUPPORTED(); }
bool AvatarSource::getSupportedFacialExpressionList(QList<QString>&) { KIV_AVATAR_UNSUPPORTED(); }
bool AvatarSource::setFacialExpression(QString, int) { KIV_AVATAR_UNSUPPORTED(); }
bool AvatarSource::getFacialExpressionLevel(QString, int&) { KIV_AVATAR_UNSUPPORTED(); }
bool AvatarSource::dragAvatar(DRAG_AVATAR_EFFECT, int, int, bool) { KIV_AVATAR_UNSUPPORTED(); }
bool AvatarSource::zoomAvatar(AVATAR_ZOOM_DIRECTION, float) { KIV_AVATAR_UNSUPPORTED(); }
bool AvatarSource::moveAvatarPosition(Kiv3DPoint) { KIV_AVATAR_UNSUPPORTED(); }
// Switching a receiver on or off is one change of its parameter.
bool AvatarSource::enableVmcReceiver(unsigned int index, ZuririVEV::KivGstVmcReceiverParam param)
{
    // Picks the overload with the on/off flag, whose refusal becomes the result here.
    return updateVmcReceiverParam(index, true, param);
}
bool AvatarSource::disableVmcReceiver(unsigned int index)
{
    // Switching off needs no settings, so a default-constructed parameter fills the place.
    return updateVmcReceiverParam(index, false, ZuririVEV::KivGstVmcReceiverParam());
}
bool AvatarSource::updateVmcReceiverParam(unsigned int, bool, ZuririVEV::KivGstVmcReceiverParam)
{
    KIV_AVATAR_UNSUPPORTED();
}
bool AvatarSource::updateVmcReceiverParam(unsigned int, ZuririVEV::KivGstVmcReceiverParam) { KIV_AVATAR_UNSUPPORTED(); }
bool AvatarSource::getVmcReceiverParam(unsigned int, ZuririVEV::KivGstVmcReceiverParam&) { KIV_AVATAR_UNSUPPORTED(); }
bool AvatarSource::getVmcReceiverState(unsigned int, bool&) { KIV_AVATAR_UNSUPPORTED(); }
bool AvatarSource::startMotionRecord(ZuririVEV::KivGstAvatarMotionRecordParam) { KIV_AVATAR_UNSUPPORTED(); }
bool AvatarSource::stopMotionRecord() { KIV_AVATAR_UNSUPPORTED(); }
bool AvatarSource::updateArModel(ZuririVEV::AR_METHOD) { KIV_AVATAR_UNSUPPORTED(); }
bool AvatarSource::updateBlinkingMode(ZuririVEV::KivGstEyeBlinkingParam) { KIV_AVATAR_UNSUPPORTED(); }
bool AvatarSource::updateMotionRange(ZuririVEV::KivGstMotionRangeParam, bool) { KIV_AVATAR_UNSUPPORTED(); }
bool AvatarSource::updateFaceLossAction(ZuririVEV::KivGstFaceLostActionParam) { KIV_AVATAR_UNSUPPORTED(); }
bool AvatarSource::updateEyeLook(ZuririVEV::KivGstEyeLookParam) { KIV_AVATAR_UNSUPPORTED(); }
bool AvatarSource::updateEyeBrows(ZuririVEV::KivGstEyeBrowsParam) { KIV_AVATAR_UNSUPPORTED(); }

// Takes the lock and lets it go, so the call returns only after another thread holding
// mMotionRecordLock has released it; no member is changed.
void AvatarSource::onStopMotionRecord()
{
    QMutexLocker locker(&mMotionRecordLock);
}

void AvatarSource::onStopMotionRecord(MOTION_RECORD_STATUS)
{
    QMutexLocker locker(&mMotionRecordLock);
}
