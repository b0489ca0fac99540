#include "graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"
#include "source/VideoCaptureSource.h"

#define KIV_LOG_MODULE "BaseGraph"

// Avatars are drawn by the source's beauty-face element, which comes and goes with them.
bool KivGstBaseGraph::enableAvatarEffect(int sourceId, bool enable)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__);
    if (!source)
        return false;
    source->enableAvatarEffect(enable);
    rebuildBeautyfaceIfNeeded(source, enable);
    source->updateFaceEffectParam();
    return true;
}

int KivGstBaseGraph::createAvatarEffect(int sourceId, const KivGstAvatarParam& param)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__);
    return source ? source->createAvatarEffect(param) : -1;
}

bool KivGstBaseGraph::deleteAvatarEffect(int sourceId, int effectId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__);
    return source && source->deleteAvatarEffect(effectId);
}

bool KivGstBaseGraph::updateAvatarEffectParam(int sourceId, int effectId, KivGstAvatarParam& param)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__);
    return source && source->updateAvatarEffectParam(effectId, param);
}

bool KivGstBaseGraph::setAvatarEffect(int sourceId, int effectId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__);
    return source && source->setAvatarEffect(effectId);
}

bool KivGstBaseGraph::getAvatarEffectParam(int sourceId, int effectId, KivGstAvatarParam& param)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__);
    return source && source->getAvatarEffectParam(effectId, param);
}

bool KivGstBaseGraph::clearAvatarEffect(int sourceId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__);
    return source && source->clearAvatarEffect();
}

bool KivGstBaseGraph::getAvatarEffectStatus(int sourceId, bool& enabled, int& effectId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    VideoCaptureSource* source = findCaptureSourceOrLog(sourceId, __func__);
    return source && source->getAvatarEffectStatus(enabled, effectId);
}
