/*
 * Turns effect requests for a source id into calls on that capture source, and gives up with
 * false, -1 or no action when the id finds none. The beauty face, face effect and avatar switches
 * go further: they store the setting in the source, let rebuildBeautyfaceIfNeeded bring the
 * element into line with it, and then push the parameters. That order matters, because the
 * parameters must reach the element that is there after the change. No effect state is kept here,
 * so a status call asks the source each time.
 */
#include "graph/parts/KivGstGraphFaceEffects.h"

#include "core/logging/KivGstLog.h"
#include "core/param/KivGstBeautyFaceParam.h"
#include "graph/parts/KivGstGraphElementChanges.h"
#include "source/VideoCaptureSource.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

// The host is moved in, but its changes member is a reference, so that object must outlive this
// part.
KivGstGraphFaceEffects::KivGstGraphFaceEffects(Host host) : mHost(std::move(host))
{
}

// Acts in two cases out of four. With no element, enable true puts one in, and enable false has
// nothing to do. With an element, needsBeautyface decides and enable is not looked at: switching
// beauty face off while a face effect still needs the element leaves it in place. Callers must
// store the new setting in the source first, so that the question is answered from the new state.
void KivGstGraphFaceEffects::rebuildBeautyfaceIfNeeded(VideoCaptureSource* source, bool enable)
{
    // A source outside the running pipeline has no element to exchange; its stored setting is all
    // that changes.
    if (!mHost.live(source->getId()))
        return;
    const bool hasElement = source->getBeautyfaceElement() != nullptr;
    if ((hasElement || !enable) && (!hasElement || mHost.needsBeautyface(source->getId())))
        return;
    mHost.reconnectBeautyface(source);
    // Waits for the change to finish, so that a caller which sends parameters next does not meet a
    // half-made change. The wait blocks the calling thread.
    mHost.changes.waitForIdle();
}

bool KivGstGraphFaceEffects::enableFaceDetection(int sourceId, bool enable)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    KIVLOG(LOG_LEVEL_INFO, "source id: %d enable: %s", sourceId, enable ? "true" : "false");
    VideoCaptureSource* source = mHost.captureSource(sourceId, __func__);
    if (!source)
        return false;
    // The source gives no answer here, so true tells the caller that the source was found and
    // asked.
    source->enableFaceDetetection(enable);
    return true;
}

bool KivGstGraphFaceEffects::enableBodyDetection(int sourceId, bool enable, int intervalMs,
                                                 const BodyDetectionFollow& follow)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = mHost.captureSource(sourceId, __func__);
    if (!source)
        return false;
    if (!source->enableBodyDetect(enable, intervalMs))
        return false;
    // The state is read back instead of being taken from the request, and follow runs when the two
    // agree. Since enabled starts as false, a status call that writes nothing counts as off: a
    // request to switch on is then not followed, while one to switch off is.
    bool enabled = false;
    int interval = 0;
    source->getBodyDetectStatus(enabled, interval);
    if (enabled == enable)
        follow(source, enable);
    return true;
}

bool KivGstGraphFaceEffects::bodyDetectionStatus(int sourceId, bool& enabled, int& intervalMs)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = mHost.captureSource(sourceId, __func__);
    // Without a source the && stops early, and enabled and intervalMs keep the values the caller
    // gave them.
    return source && source->getBodyDetectStatus(enabled, intervalMs);
}

bool KivGstGraphFaceEffects::isSupportNvidiaAr(int sourceId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = mHost.captureSource(sourceId, __func__);
    return source && source->isSupportNvidiaArFunction();
}

bool KivGstGraphFaceEffects::enableNvidiaAr(int sourceId, bool enable)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = mHost.captureSource(sourceId, __func__);
    return source && source->enableNvidiaArFunction(enable);
}

bool KivGstGraphFaceEffects::nvidiaArStatus(int sourceId, bool& enabled)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = mHost.captureSource(sourceId, __func__);
    return source && source->getNvidiaArFunctionStatus(enabled);
}

void KivGstGraphFaceEffects::setResourceFolder(int sourceId, const QString& folder)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    if (VideoCaptureSource* source = mHost.captureSource(sourceId, __func__))
        source->setResourceFolder(folder);
}

bool KivGstGraphFaceEffects::enableBeautyFace(int sourceId, bool enable, KivGstBeautyFaceParam* param)
{
    // A null param is allowed, and is tested here because toString needs an object to work on.
    if (param)
        KIVLOG(LOG_LEVEL_DEBUG, "source id: %d, beauty face %d %s", sourceId, enable,
               qPrintable(param->toString()));
    else
        KIVLOG(LOG_LEVEL_DEBUG, "source id: %d, beauty face: %d, param: nullptr", sourceId, enable);
    VideoCaptureSource* source = mHost.captureSource(sourceId, __func__);
    if (!source)
        return false;
    // Stored whether or not the source is live, and before the rebuild, which asks what the source
    // needs now.
    source->enableBeautyFace(enable, param);
    if (mHost.live(sourceId)) {
        rebuildBeautyfaceIfNeeded(source, enable);
        // Sent after the rebuild has waited, so a newly inserted element gets the parameters too.
        // A null param is handed on as it is.
        source->setBeautyFaceParam(param);
    }
    return true;
}

bool KivGstGraphFaceEffects::enableFaceEffect(int sourceId, bool enable)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = mHost.captureSource(sourceId, __func__);
    if (!source)
        return false;
    // Asking for the state the source already has is a success with no work: no element change, no
    // wait and no parameter update.
    if (source->isEnableFaceEffect() == enable)
        return true;
    source->enableFaceEffect(enable);
    if (mHost.live(sourceId)) {
        rebuildBeautyfaceIfNeeded(source, enable);
        source->updateFaceEffectParam();
    }
    return true;
}

int KivGstGraphFaceEffects::createFaceEffect(int sourceId, const QString& file)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = mHost.captureSource(sourceId, __func__);
    // -1 stands for a missing source, as an int result has no false to give; otherwise the answer
    // is the source's own.
    return source ? source->createFaceEffect(file) : -1;
}

bool KivGstGraphFaceEffects::addFaceEffect(int sourceId, int effectId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = mHost.captureSource(sourceId, __func__);
    return source && source->addFaceEffect(effectId);
}

bool KivGstGraphFaceEffects::removeFaceEffect(int sourceId, int effectId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = mHost.captureSource(sourceId, __func__);
    return source && source->removeFaceEffect(effectId);
}

bool KivGstGraphFaceEffects::deleteFaceEffect(int sourceId, int effectId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = mHost.captureSource(sourceId, __func__);
    return source && source->deleteFaceEffect(effectId);
}

bool KivGstGraphFaceEffects::faceEffectStatus(int sourceId, bool& enabled)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = mHost.captureSource(sourceId, __func__);
    if (!source)
        return false;
    // Written only once the source is found, so the caller must check the result before reading
    // enabled.
    enabled = source->isEnableFaceEffect();
    return true;
}

bool KivGstGraphFaceEffects::enableAvatarEffect(int sourceId, bool enable)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = mHost.captureSource(sourceId, __func__);
    if (!source)
        return false;
    source->enableAvatarEffect(enable);
    // Called without a live check of its own, since the rebuild makes one. The update after it
    // therefore runs for a source that is not live as well, unlike in enableFaceEffect.
    rebuildBeautyfaceIfNeeded(source, enable);
    source->updateFaceEffectParam();
    return true;
}

int KivGstGraphFaceEffects::createAvatarEffect(int sourceId, const KivGstAvatarParam& param)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = mHost.captureSource(sourceId, __func__);
    return source ? source->createAvatarEffect(param) : -1;
}

bool KivGstGraphFaceEffects::deleteAvatarEffect(int sourceId, int effectId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = mHost.captureSource(sourceId, __func__);
    return source && source->deleteAvatarEffect(effectId);
}

bool KivGstGraphFaceEffects::updateAvatarEffectParam(int sourceId, int effectId, KivGstAvatarParam& param)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = mHost.captureSource(sourceId, __func__);
    return source && source->updateAvatarEffectParam(effectId, param);
}

bool KivGstGraphFaceEffects::setAvatarEffect(int sourceId, int effectId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = mHost.captureSource(sourceId, __func__);
    return source && source->setAvatarEffect(effectId);
}

bool KivGstGraphFaceEffects::avatarEffectParam(int sourceId, int effectId, KivGstAvatarParam& param)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = mHost.captureSource(sourceId, __func__);
    return source && source->getAvatarEffectParam(effectId, param);
}

bool KivGstGraphFaceEffects::clearAvatarEffect(int sourceId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = mHost.captureSource(sourceId, __func__);
    return source && source->clearAvatarEffect();
}

bool KivGstGraphFaceEffects::avatarEffectStatus(int sourceId, bool& enabled, int& effectId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = mHost.captureSource(sourceId, __func__);
    return source && source->getAvatarEffectStatus(enabled, effectId);
}

void KivGstGraphFaceEffects::passFaceLandmarks(const std::function<void()>& pass)
{
    // The lock is held for the whole of pass, so a second thread waits until the first list is
    // through. QMutex is not recursive by default: a pass that calls passFaceLandmarks again on
    // the same thread would deadlock.
    QMutexLocker locker(&mFaceLandmarkLock);
    pass();
}
