#include "graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"
#include "core/param/KivGstBeautyFaceParam.h"
#include "source/VideoCaptureSource.h"

#define KIV_LOG_MODULE "BaseGraph"

VideoCaptureSource* KivGstBaseGraph::findCaptureSourceOrLog(int sourceId, const char* function)
{
    auto* source = dynamic_cast<VideoCaptureSource*>(findVideoSource(sourceId, false));
    if (!source)
        KivGstLog::writeLogf(KIV_LOG_MODULE, LOG_LEVEL_ERROR, function, __LINE__,
                             "source id %d not found", sourceId);
    return source;
}

// The element comes when an effect needs it and goes when none does; returns after the change.
void KivGstBaseGraph::rebuildBeautyfaceIfNeeded(VideoCaptureSource* source, bool enable)
{
    if (!isAttachedAndRunning(source->getId()))
        return;
    const bool hasElement = source->getBeautyfaceElement() != nullptr;
    if ((hasElement || !enable) && (!hasElement || needBeautyface(source->getId())))
        return;
    reconnectBeautyface(source);
    waitForElementChange();
}

bool KivGstBaseGraph::enableFaceDetection(int sourceId, bool enable)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    KIVLOG(LOG_LEVEL_INFO, "source id: %d enable: %s", sourceId, enable ? "true" : "false");
    VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__);
    if (!source)
        return false;
    source->enableFaceDetetection(enable);
    return true;
}

// The face detection settings are the effects part's; the graph finds the capture source.
bool KivGstBaseGraph::getFaceDetectionStatus(int sourceId, bool& enabled) { return KivGstGraphEffects::faceDetectionStatus(findCaptureSourceOrLog(sourceId, __func__), enabled); }
bool KivGstBaseGraph::setFaceDetectionPerformance(int sourceId, int performance) { return KivGstGraphEffects::setFaceDetectionPerformance(findCaptureSourceOrLog(sourceId, __func__), performance); }
bool KivGstBaseGraph::getFaceDetectionPerformance(int sourceId, int& performance) { return KivGstGraphEffects::faceDetectionPerformance(findCaptureSourceOrLog(sourceId, __func__), performance); }
bool KivGstBaseGraph::setFaceDetectionInterval(int sourceId, int intervalMs) { return KivGstGraphEffects::setFaceDetectionInterval(findCaptureSourceOrLog(sourceId, __func__), intervalMs); }
bool KivGstBaseGraph::getFaceDetectionInterval(int sourceId, int& intervalMs) { return KivGstGraphEffects::faceDetectionInterval(findCaptureSourceOrLog(sourceId, __func__), intervalMs); }

// The graph passes the results on while detection stays on, and forgets the source's once off.
bool KivGstBaseGraph::enableBodyDetection(int sourceId, bool enable, int intervalMs)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__);
    if (!source)
        return false;
    if (!source->enableBodyDetect(enable, intervalMs))
        return false;
    bool enabled = false;
    int interval = 0;
    source->getBodyDetectStatus(enabled, interval);
    if (enabled && enable) {
        connect(source, &VideoCaptureSource::takeBodyDetection, this,
                &KivGstBaseGraph::onBodyDetectionReceive, Qt::UniqueConnection);
    } else if (!enabled && !enable) {
        disconnect(source, &VideoCaptureSource::takeBodyDetection, nullptr, nullptr);
    }
    return true;
}

bool KivGstBaseGraph::getBodyDetectionStatus(int sourceId, bool& enabled, int& intervalMs)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__);
    return source && source->getBodyDetectStatus(enabled, intervalMs);
}

bool KivGstBaseGraph::isSupportNvidiaArFunction(int sourceId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__);
    return source && source->isSupportNvidiaArFunction();
}

bool KivGstBaseGraph::enableNvidiaArFunction(int sourceId, bool enable)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__);
    return source && source->enableNvidiaArFunction(enable);
}

bool KivGstBaseGraph::getNvidiaArFunctionStatus(int sourceId, bool& enabled)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__);
    return source && source->getNvidiaArFunctionStatus(enabled);
}

void KivGstBaseGraph::setResourceFolder(int sourceId, const QString& folder)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    if (VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__))
        source->setResourceFolder(folder);
}

bool KivGstBaseGraph::enableBeautyFace(int sourceId, bool enable, KivGstBeautyFaceParam* param)
{
    if (param)
        KIVLOG(LOG_LEVEL_DEBUG, "source id: %d, beauty face %d %s", sourceId, enable,
               qPrintable(param->toString()));
    else
        KIVLOG(LOG_LEVEL_DEBUG, "source id: %d, beauty face: %d, param: nullptr", sourceId, enable);
    VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__);
    if (!source)
        return false;
    source->enableBeautyFace(enable, param);
    if (mRunning && getSourceFromGraph(sourceId)) {
        rebuildBeautyfaceIfNeeded(source, enable);
        source->setBeautyFaceParam(param);
    }
    return true;
}

bool KivGstBaseGraph::enableFaceEffect(int sourceId, bool enable)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__);
    if (!source)
        return false;
    if (source->isEnableFaceEffect() == enable)
        return true;
    source->enableFaceEffect(enable);
    if (mRunning && getSourceFromGraph(sourceId)) {
        rebuildBeautyfaceIfNeeded(source, enable);
        source->updateFaceEffectParam();
    }
    return true;
}

int KivGstBaseGraph::createFaceEffect(int sourceId, const QString& file)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__);
    return source ? source->createFaceEffect(file) : -1;
}

bool KivGstBaseGraph::addFaceEffect(int sourceId, int effectId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__);
    return source && source->addFaceEffect(effectId);
}

bool KivGstBaseGraph::removeFaceEffect(int sourceId, int effectId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__);
    return source && source->removeFaceEffect(effectId);
}

bool KivGstBaseGraph::deleteFaceEffect(int sourceId, int effectId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__);
    return source && source->deleteFaceEffect(effectId);
}

bool KivGstBaseGraph::getFaceEffectStatus(int sourceId, bool& enabled)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__);
    if (!source)
        return false;
    enabled = source->isEnableFaceEffect();
    return true;
}

void KivGstBaseGraph::onFaceLandmarkDetectionGet(int sourceId, QList<KivGstFaceLandmark> faces)
{
    QMutexLocker locker(&mFaceLandmarkLock);
    Q_EMIT faceDetected(sourceId, faces);
}

void KivGstBaseGraph::onBodyDetectionReceive(int sourceId, QList<QRect> bodies)
{
    Q_EMIT bodyDetected(sourceId, bodies);
}

// Background removal and auto framing of a source decide the chain the variants build.
bool KivGstBaseGraph::needRtxBackgroundRemoval(int sourceId)
{
    auto* source = dynamic_cast<VideoCaptureSource*>(findVideoSource(sourceId, false));
    return source && source->isEnableRemoveBackground()
           && source->getRemoveBackgroundType() == ZuririVEV::BG_REMOVAL_TYPE_RTX;
}

bool KivGstBaseGraph::needVaDedIraBackgroundRemoval(int sourceId)
{
    auto* source = dynamic_cast<VideoCaptureSource*>(findVideoSource(sourceId, false));
    return source && source->isEnableRemoveBackground()
           && source->getRemoveBackgroundType() == ZuririVEV::BG_REMOVAL_TYPE_VADEDIRA;
}

bool KivGstBaseGraph::needVaDedIraAutoFraming(int sourceId)
{
    auto* source = dynamic_cast<VideoCaptureSource*>(findVideoSource(sourceId, false));
    return source && source->isEnableAutoFraming()
           && source->getAutoFramingType() == ZuririVEV::AUTO_FRAMING_TYPE_VADEDIRA;
}
