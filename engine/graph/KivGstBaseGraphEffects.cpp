#include "graph/KivGstBaseGraph.h"

#include "core/logging/KivGstLog.h"
#include "effects/KivGstAutoFramingParam.h"
#include "effects/KivGstBgRemovalBaseParam.h"

#define KIV_LOG_MODULE "BaseGraph"

using ZuririVEV::AUTO_FRAMING_TYPE;
using ZuririVEV::BG_REMOVAL_TYPE;
using ZuririVEV::KivGstAutoFramingBaseParam;
using ZuririVEV::KivGstBgRemovalBaseParam;
using ZuririVEV::VADEDIRA_GPU_TYPE;

// ---- Background removal and auto framing

KivGstGraphEffects::VideoEffectStage KivGstBaseGraph::videoEffectStage(void (KivGstBaseGraph::*reconnect)(Source*))
{
    return {[this](int sourceId) { return isAttachedAndRunning(sourceId); },
            [this, reconnect](Source* source) { (this->*reconnect)(source); }, mElementChanges, mVideoOutput};
}

bool KivGstBaseGraph::enableRemoveBackground(int sourceId, const KivGstBgRemovalBaseParam* param)
{
    return KivGstGraphEffects::enableRemoveBackground(sourceId, findVideoSource(sourceId, false), param,
                                                      videoEffectStage(&KivGstBaseGraph::reconnectRemoveBackground));
}

bool KivGstBaseGraph::disableRemoveBackground(int sourceId)
{
    return KivGstGraphEffects::disableRemoveBackground(sourceId, findVideoSource(sourceId, false),
                                                       videoEffectStage(&KivGstBaseGraph::reconnectRemoveBackground));
}

bool KivGstBaseGraph::enableAutoFraming(int sourceId, const KivGstAutoFramingBaseParam* param)
{
    return KivGstGraphEffects::enableAutoFraming(sourceId, findVideoSource(sourceId, false), param,
                                                 videoEffectStage(&KivGstBaseGraph::reconnectAutoFraming));
}

bool KivGstBaseGraph::disableAutoFraming(int sourceId)
{
    return KivGstGraphEffects::disableAutoFraming(sourceId, findVideoSource(sourceId, false),
                                                  videoEffectStage(&KivGstBaseGraph::reconnectAutoFraming));
}

// ---- Status and settings

bool KivGstBaseGraph::getBackgroundRemovalStatus(int sourceId, bool& enabled, BG_REMOVAL_TYPE& type)
{
    return KivGstGraphEffects::backgroundRemovalStatus(sourceId, findVideoSource(sourceId, false), enabled, type);
}

bool KivGstBaseGraph::getAutoFramingStatus(int sourceId, bool& enabled, AUTO_FRAMING_TYPE& type)
{
    return KivGstGraphEffects::autoFramingStatus(sourceId, findVideoSource(sourceId, false), enabled, type);
}

bool KivGstBaseGraph::getBackgroundRemovalSettings(int sourceId, KivGstBgRemovalBaseParam** param)
{
    return KivGstGraphEffects::backgroundRemovalSettings(sourceId, findVideoSource(sourceId, false), param);
}

bool KivGstBaseGraph::getAutoFramingSettings(int sourceId, KivGstAutoFramingBaseParam** param)
{
    return KivGstGraphEffects::autoFramingSettings(sourceId, findVideoSource(sourceId, false), param);
}

// ---- GPU and model settings; this platform has neither RTX nor VaDedIra elements

bool KivGstBaseGraph::isSupportNvidiaRtxBackgroundRemovalFunction(const QString& path)
{
    KIVLOG(LOG_LEVEL_DEBUG, "RTX model path: %s", path.toUtf8().constData());
    return false;
}

bool KivGstBaseGraph::setRtxBackgroundRemovalModelFolder(int sourceId, const QString& path)
{
    return KivGstGraphEffects::setRtxModelFolder(sourceId, findVideoSource(sourceId, false), path);
}

QList<VADEDIRA_GPU_TYPE> KivGstBaseGraph::getVaDedIraSupportedGpuType()
{
    return {};
}

QList<VADEDIRA_GPU_TYPE> KivGstBaseGraph::getSupportedVaDedIraGpuType()
{
    return getVaDedIraSupportedGpuType();
}

bool KivGstBaseGraph::setVaDedIraGpuType(int sourceId, VADEDIRA_GPU_TYPE type)
{
    return KivGstGraphEffects::setVaDedIraGpuType(sourceId, findVideoSource(sourceId, false), type, getVaDedIraSupportedGpuType());
}

bool KivGstBaseGraph::getVaDedIraGpuType(int sourceId, VADEDIRA_GPU_TYPE& type)
{
    return KivGstGraphEffects::vaDedIraGpuType(sourceId, findVideoSource(sourceId, false), type);
}

// The audio effect of an audio capture or film source is the effects part's.
bool KivGstBaseGraph::enableAudioEffect(int sourceId, bool on)
{
    return KivGstGraphEffects::enableAudioEffect(sourceId, on, mAudioMixer.effectControlOf(sourceId),
                                                 videoEffectStage(&KivGstBaseGraph::reconnectAudioEffect));
}
