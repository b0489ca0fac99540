#include "graph/KivGstBaseGraph.h"

#include "core/logging/KivGstLog.h"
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

bool KivGstBaseGraph::enableFaceDetection(int sourceId, bool enable)
{
    return mFaces.enableFaceDetection(sourceId, enable);
}

// The face detection settings are the effects part's; the graph finds the capture source.
bool KivGstBaseGraph::getFaceDetectionStatus(int sourceId, bool& enabled) { return KivGstGraphEffects::faceDetectionStatus(findCaptureSourceOrLog(sourceId, __func__), enabled); }
bool KivGstBaseGraph::setFaceDetectionPerformance(int sourceId, int performance) { return KivGstGraphEffects::setFaceDetectionPerformance(findCaptureSourceOrLog(sourceId, __func__), performance); }
bool KivGstBaseGraph::getFaceDetectionPerformance(int sourceId, int& performance) { return KivGstGraphEffects::faceDetectionPerformance(findCaptureSourceOrLog(sourceId, __func__), performance); }
bool KivGstBaseGraph::setFaceDetectionInterval(int sourceId, int intervalMs) { return KivGstGraphEffects::setFaceDetectionInterval(findCaptureSourceOrLog(sourceId, __func__), intervalMs); }
bool KivGstBaseGraph::getFaceDetectionInterval(int sourceId, int& intervalMs) { return KivGstGraphEffects::faceDetectionInterval(findCaptureSourceOrLog(sourceId, __func__), intervalMs); }

// The graph passes a source's body detections on while its detection stays on.
bool KivGstBaseGraph::enableBodyDetection(int sourceId, bool enable, int intervalMs)
{
    return mFaces.enableBodyDetection(sourceId, enable, intervalMs, [this](VideoCaptureSource* source, bool on) {
        if (on)
            connect(source, &VideoCaptureSource::takeBodyDetection, this, &KivGstBaseGraph::onBodyDetectionReceive, Qt::UniqueConnection);
        else
            disconnect(source, &VideoCaptureSource::takeBodyDetection, nullptr, nullptr);
    });
}

bool KivGstBaseGraph::getBodyDetectionStatus(int sourceId, bool& enabled, int& intervalMs)
{
    return mFaces.bodyDetectionStatus(sourceId, enabled, intervalMs);
}

bool KivGstBaseGraph::isSupportNvidiaArFunction(int sourceId)
{
    return mFaces.isSupportNvidiaAr(sourceId);
}

bool KivGstBaseGraph::enableNvidiaArFunction(int sourceId, bool enable)
{
    return mFaces.enableNvidiaAr(sourceId, enable);
}

bool KivGstBaseGraph::getNvidiaArFunctionStatus(int sourceId, bool& enabled)
{
    return mFaces.nvidiaArStatus(sourceId, enabled);
}

void KivGstBaseGraph::setResourceFolder(int sourceId, const QString& folder)
{
    mFaces.setResourceFolder(sourceId, folder);
}

bool KivGstBaseGraph::enableBeautyFace(int sourceId, bool enable, KivGstBeautyFaceParam* param)
{
    return mFaces.enableBeautyFace(sourceId, enable, param);
}

bool KivGstBaseGraph::enableFaceEffect(int sourceId, bool enable)
{
    return mFaces.enableFaceEffect(sourceId, enable);
}

int KivGstBaseGraph::createFaceEffect(int sourceId, const QString& file)
{
    return mFaces.createFaceEffect(sourceId, file);
}

bool KivGstBaseGraph::addFaceEffect(int sourceId, int effectId)
{
    return mFaces.addFaceEffect(sourceId, effectId);
}

bool KivGstBaseGraph::removeFaceEffect(int sourceId, int effectId)
{
    return mFaces.removeFaceEffect(sourceId, effectId);
}

bool KivGstBaseGraph::deleteFaceEffect(int sourceId, int effectId)
{
    return mFaces.deleteFaceEffect(sourceId, effectId);
}

bool KivGstBaseGraph::getFaceEffectStatus(int sourceId, bool& enabled)
{
    return mFaces.faceEffectStatus(sourceId, enabled);
}

void KivGstBaseGraph::onFaceLandmarkDetectionGet(int sourceId, QList<KivGstFaceLandmark> faces)
{
    mFaces.passFaceLandmarks([&] { Q_EMIT faceDetected(sourceId, faces); });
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
