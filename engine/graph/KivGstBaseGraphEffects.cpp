#include "graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"
#include "effects/KivGstAutoFramingParam.h"
#include "effects/KivGstBgRemovalBaseParam.h"
#include "effects/StickerEffectCfgParser.h"
#include "effects/StickerEffectParam.h"
#include "source/VideoCaptureSource.h"
#include "source/audio/AudioControl.h"

#include <QFile>

#define KIV_LOG_MODULE "BaseGraph"

using ZuririVEV::AUTO_FRAMING_TYPE;
using ZuririVEV::BG_REMOVAL_TYPE;
using ZuririVEV::KivGstAutoFramingBaseParam;
using ZuririVEV::KivGstBgRemovalBaseParam;
using ZuririVEV::VADEDIRA_GPU_TYPE;

VideoCaptureSource* KivGstBaseGraph::effectSource(int sourceId, const char* missingFormat)
{
    auto* source = dynamic_cast<VideoCaptureSource*>(findVideoSource(sourceId, false));
    if (!source)
        KIVLOG(LOG_LEVEL_ERROR, missingFormat, sourceId);
    return source;
}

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
    KIVLOG(LOG_LEVEL_DEBUG, "RTX model path: %s", path.toUtf8().constData());
    VideoCaptureSource* source = effectSource(sourceId, "source id %d not found");
    if (!source)
        return false;
    source->setRtxBackgroundRemovalModelFolder(path);
    return true;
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
    KIVLOG(LOG_LEVEL_INFO, "Source ID: %d, Target VaDedIRA GPU type %d", sourceId, static_cast<int>(type));
    VideoCaptureSource* source = effectSource(sourceId, "Source ID %d is not found.");
    if (!source || !getVaDedIraSupportedGpuType().contains(type))
        return false;
    source->setVaDedIraGpuType(type);
    return true;
}

bool KivGstBaseGraph::getVaDedIraGpuType(int sourceId, VADEDIRA_GPU_TYPE& type)
{
    KIVLOG(LOG_LEVEL_INFO, "Souce ID: %d", sourceId);
    VideoCaptureSource* source = effectSource(sourceId, "Source ID %d is not found.");
    if (!source)
        return false;
    type = source->getVaDedIraGpuType();
    return true;
}

// ---- Audio effect of an audio capture or film source

bool KivGstBaseGraph::enableAudioEffect(int sourceId, bool on)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, audio effect: %d", sourceId, on);
    AudioControl* control = effectControlOf(sourceId);
    if (!control)
        return false;
    control->enableAudioEffect(on);
    if (!isAttachedAndRunning(sourceId))
        return true;
    GstElement* bin = control->getEffectBin();
    if ((on && !bin) || (!on && bin && !control->isEnableAudioEffect())) {
        reconnectAudioEffect(dynamic_cast<Source*>(control));
        waitForElementChange();
    }
    return true;
}
