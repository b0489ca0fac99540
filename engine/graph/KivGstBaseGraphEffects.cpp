#include "graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"
#include "effects/ClassDescriptionHelper.h"
#include "effects/KivGstAutoFramingParam.h"
#include "effects/KivGstBgRemovalBaseParam.h"
#include "effects/KivGstIntelVaDedIraFeature.h"
#include "effects/StickerEffectCfgParser.h"
#include "effects/StickerEffectParam.h"
#include "source/VideoCaptureSource.h"
#include "source/audio/AudioControl.h"

#include <QFile>

#define KIV_LOG_MODULE "BaseGraph"

using ZuririVEV::AUTO_FRAMING_TYPE;
using ZuririVEV::AUTO_FRAMING_TYPE_VADEDIRA;
using ZuririVEV::BG_REMOVAL_TYPE;
using ZuririVEV::BG_REMOVAL_TYPE_VADEDIRA;
using ZuririVEV::ClassDescriptionHelper;
using ZuririVEV::KivGstAutoFramingBaseParam;
using ZuririVEV::KivGstBgRemovalBaseParam;
using ZuririVEV::KivGstIntelVaDedIraFeature;
using ZuririVEV::VADEDIRA_GPU_TYPE;

VideoCaptureSource* KivGstBaseGraph::effectSource(int sourceId, const char* missingFormat)
{
    auto* source = dynamic_cast<VideoCaptureSource*>(findVideoSource(sourceId, false));
    if (!source)
        KIVLOG(LOG_LEVEL_ERROR, missingFormat, sourceId);
    return source;
}

// ---- Background removal and auto framing

struct KivGstBaseGraph::VideoEffectSteps {
    void (VideoCaptureSource::*disable)();
    GstElement* (VideoCaptureSource::*element)() const;
    bool (VideoCaptureSource::*create)(VIDEO_OUTPUT);
    void (VideoCaptureSource::*destroy)();
    void (VideoCaptureSource::*updateParam)();
    void (VideoCaptureSource::*removeParam)();
    void (KivGstBaseGraph::*reconnect)(Source*);
    // The other effect's VaDedIra element does this one too: no element of its own is needed.
    bool (*hostedBySibling)(const VideoCaptureSource&);

    static const VideoEffectSteps removeBackground;
    static const VideoEffectSteps autoFraming;
};

const KivGstBaseGraph::VideoEffectSteps KivGstBaseGraph::VideoEffectSteps::removeBackground = {
    &VideoCaptureSource::disableRemoveBackground, &VideoCaptureSource::getRemoveBgElement,
    &VideoCaptureSource::createRemoveBg,          &VideoCaptureSource::destroyRemoveBg,
    &VideoCaptureSource::updateRemoveBgParam,     &VideoCaptureSource::removeRemoveBgParam,
    &KivGstBaseGraph::reconnectRemoveBackground,
    [](const VideoCaptureSource& source) {
        return source.isEnableAutoFraming() && source.getAutoFramingType() == AUTO_FRAMING_TYPE_VADEDIRA;
    },
};

const KivGstBaseGraph::VideoEffectSteps KivGstBaseGraph::VideoEffectSteps::autoFraming = {
    &VideoCaptureSource::disableAutoFraming,  &VideoCaptureSource::getAutoFramingElement,
    &VideoCaptureSource::createAutoFraming,   &VideoCaptureSource::destroyAutoFraming,
    &VideoCaptureSource::updateAutoFramingParam, &VideoCaptureSource::removeAutoFramingParam,
    &KivGstBaseGraph::reconnectAutoFraming,
    [](const VideoCaptureSource& source) {
        return source.isEnableRemoveBackground()
               && source.getRemoveBackgroundType() == BG_REMOVAL_TYPE_VADEDIRA;
    },
};

template <typename Param>
VideoCaptureSource* KivGstBaseGraph::sourceForEffectParam(int sourceId, const Param* param)
{
    if (!param) {
        KIVLOG(LOG_LEVEL_ERROR, "Input parameter is null.");
        return nullptr;
    }
    if (!param->isValid()) {
        KIVLOG(LOG_LEVEL_ERROR, "Input parameters are invalid.");
        return nullptr;
    }
    VideoCaptureSource* source = effectSource(sourceId, "Source ID %d is not found.");
    if (source)
        source->setVaDedIraCacheFolder(KivGstIntelVaDedIraFeature::getCacheFolder());
    return source;
}

// Gives a running source the element of a newly enabled effect, then its parameters.
void KivGstBaseGraph::attachVideoEffect(int sourceId, VideoCaptureSource* source, const VideoEffectSteps& steps)
{
    if (!isAttachedAndRunning(sourceId))
        return;
    if (!(source->*steps.element)()) {
        if (steps.hostedBySibling(*source)) {
            (source->*steps.create)(mVideoOutput);
        } else {
            (this->*steps.reconnect)(source);
            waitForElementChange();
        }
    }
    (source->*steps.updateParam)();
}

bool KivGstBaseGraph::disableVideoEffect(int sourceId, const VideoEffectSteps& steps)
{
    VideoCaptureSource* source = effectSource(sourceId, "Source ID %d is not found.");
    if (!source)
        return false;
    (source->*steps.disable)();
    if (isAttachedAndRunning(sourceId) && (source->*steps.element)()) {
        if (steps.hostedBySibling(*source)) {
            (source->*steps.destroy)();
        } else {
            (this->*steps.reconnect)(source);
            waitForElementChange();
        }
        (source->*steps.updateParam)();
    }
    (source->*steps.removeParam)();
    return true;
}

bool KivGstBaseGraph::enableRemoveBackground(int sourceId, const KivGstBgRemovalBaseParam* param)
{
    KIVLOG(LOG_LEVEL_INFO, "Enable background removal of source ID %d with the following paramters. %s",
           sourceId, ClassDescriptionHelper::toString(param).toUtf8().constData());
    VideoCaptureSource* source = sourceForEffectParam(sourceId, param);
    if (!source)
        return false;
    source->enableRemoveBackground(param);
    attachVideoEffect(sourceId, source, VideoEffectSteps::removeBackground);
    return true;
}

bool KivGstBaseGraph::disableRemoveBackground(int sourceId)
{
    KIVLOG(LOG_LEVEL_INFO, "Disable background removal of source ID %d.", sourceId);
    return disableVideoEffect(sourceId, VideoEffectSteps::removeBackground);
}

bool KivGstBaseGraph::enableAutoFraming(int sourceId, const KivGstAutoFramingBaseParam* param)
{
    KIVLOG(LOG_LEVEL_INFO, "Enable auto-framing of source ID %d with the following paramters. %s",
           sourceId, ClassDescriptionHelper::toString(param).toUtf8().constData());
    VideoCaptureSource* source = sourceForEffectParam(sourceId, param);
    if (!source)
        return false;
    source->enableAutoFraming(param);
    attachVideoEffect(sourceId, source, VideoEffectSteps::autoFraming);
    return true;
}

bool KivGstBaseGraph::disableAutoFraming(int sourceId)
{
    KIVLOG(LOG_LEVEL_INFO, "Disable auto-framing of source ID %d.", sourceId);
    return disableVideoEffect(sourceId, VideoEffectSteps::autoFraming);
}

// ---- Status and settings

bool KivGstBaseGraph::getBackgroundRemovalStatus(int sourceId, bool& enabled, BG_REMOVAL_TYPE& type)
{
    KIVLOG(LOG_LEVEL_INFO, "Get status of background removal of source ID %d.", sourceId);
    VideoCaptureSource* source = effectSource(sourceId, "source id %d not found");
    if (!source)
        return false;
    enabled = source->isEnableRemoveBackground();
    type = static_cast<BG_REMOVAL_TYPE>(source->getRemoveBackgroundType());
    return true;
}

bool KivGstBaseGraph::getAutoFramingStatus(int sourceId, bool& enabled, AUTO_FRAMING_TYPE& type)
{
    KIVLOG(LOG_LEVEL_INFO, "Get status of auto-framing of source ID %d.", sourceId);
    VideoCaptureSource* source = effectSource(sourceId, "source id %d not found");
    if (!source)
        return false;
    enabled = source->isEnableAutoFraming();
    type = static_cast<AUTO_FRAMING_TYPE>(source->getAutoFramingType());
    return true;
}

bool KivGstBaseGraph::getBackgroundRemovalSettings(int sourceId, KivGstBgRemovalBaseParam** param)
{
    KIVLOG(LOG_LEVEL_INFO, "Get settings of background removal of source ID %d.", sourceId);
    VideoCaptureSource* source = effectSource(sourceId, "Source ID %d is not found.");
    if (!source || !param)
        return false;
    const KivGstBgRemovalBaseParam* stored = source->getRemoveBgParam();
    if (!stored) {
        KIVLOG(LOG_LEVEL_ERROR, "No background removal settings");
        return false;
    }
    *param = stored->clone().release();
    return true;
}

bool KivGstBaseGraph::getAutoFramingSettings(int sourceId, KivGstAutoFramingBaseParam** param)
{
    KIVLOG(LOG_LEVEL_INFO, "Get settings of auto-framing of source ID %d.", sourceId);
    VideoCaptureSource* source = effectSource(sourceId, "Source ID %d is not found.");
    if (!source || !param)
        return false;
    const KivGstAutoFramingBaseParam* stored = source->getAutoFramingParam();
    if (!stored) {
        KIVLOG(LOG_LEVEL_DEBUG, "No auto-framing settings");
        return false;
    }
    *param = stored->clone().release();
    return true;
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
