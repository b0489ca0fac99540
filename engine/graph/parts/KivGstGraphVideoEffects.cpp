/*
 * Switches background removal and auto framing on and off for a capture source, and reports their
 * state and parameters. Both effects share one attach routine and one disable routine, which reach
 * the source through a table of member pointers, so that just the table differs between them. The
 * source's own setting changes first; its elements are touched only if the stage says the source
 * is live. An element then comes or goes by a direct create or destroy, when the other effect's
 * element does the work, or by a reconnection whose element changes are waited for.
 */
#include "graph/parts/KivGstGraphEffects.h"

#include "core/logging/KivGstLog.h"
#include "effects/ClassDescriptionHelper.h"
#include "effects/KivGstAutoFramingParam.h"
#include "effects/KivGstBgRemovalBaseParam.h"
#include "effects/KivGstIntelVaDedIraFeature.h"
#include "graph/parts/KivGstGraphElementChanges.h"
#include "source/VideoCaptureSource.h"

#define KIV_LOG_MODULE "BaseGraph"

using ZuririVEV::AUTO_FRAMING_TYPE;
using ZuririVEV::AUTO_FRAMING_TYPE_VADEDIRA;
using ZuririVEV::BG_REMOVAL_TYPE;
using ZuririVEV::BG_REMOVAL_TYPE_VADEDIRA;
using ZuririVEV::ClassDescriptionHelper;
using ZuririVEV::KivGstAutoFramingBaseParam;
using ZuririVEV::KivGstBgRemovalBaseParam;
using ZuririVEV::KivGstIntelVaDedIraFeature;

// ---- Background removal and auto framing

struct KivGstGraphEffects::VideoEffectSteps {
    // The tables below are filled by position. Four of these pointers share one signature
    // (disable, destroy, updateParam and removeParam), so swapping two of them in a table still
    // compiles and calls the wrong step.
    void (VideoCaptureSource::*disable)();
    // Null from this call means that the source has no element for the effect yet; attaching and
    // disabling both branch on it.
    GstElement* (VideoCaptureSource::*element)() const;
    bool (VideoCaptureSource::*create)(VIDEO_OUTPUT);
    void (VideoCaptureSource::*destroy)();
    void (VideoCaptureSource::*updateParam)();
    void (VideoCaptureSource::*removeParam)();
    // The other effect's VaDedIra element does this one too: no element of its own is needed.
    bool (*hostedBySibling)(const VideoCaptureSource&);

    static const VideoEffectSteps removeBackground;
    static const VideoEffectSteps autoFraming;
};

const KivGstGraphEffects::VideoEffectSteps KivGstGraphEffects::VideoEffectSteps::removeBackground = {
    &VideoCaptureSource::disableRemoveBackground, &VideoCaptureSource::getRemoveBgElement,
    &VideoCaptureSource::createRemoveBg,          &VideoCaptureSource::destroyRemoveBg,
    &VideoCaptureSource::updateRemoveBgParam,     &VideoCaptureSource::removeRemoveBgParam,
    [](const VideoCaptureSource& source) {
        // Asks about the other effect alone. With auto framing on and of the VaDedIra type,
        // background removal is created directly; with auto framing off or of another type, the
        // source is reconnected instead.
        return source.isEnableAutoFraming() && source.getAutoFramingType() == AUTO_FRAMING_TYPE_VADEDIRA;
    },
};

const KivGstGraphEffects::VideoEffectSteps KivGstGraphEffects::VideoEffectSteps::autoFraming = {
    &VideoCaptureSource::disableAutoFraming,  &VideoCaptureSource::getAutoFramingElement,
    &VideoCaptureSource::createAutoFraming,   &VideoCaptureSource::destroyAutoFraming,
    &VideoCaptureSource::updateAutoFramingParam, &VideoCaptureSource::removeAutoFramingParam,
    [](const VideoCaptureSource& source) {
        // The mirror case: auto framing goes without a reconnection while background removal is on
        // and of the VaDedIra type.
        return source.isEnableRemoveBackground()
               && source.getRemoveBackgroundType() == BG_REMOVAL_TYPE_VADEDIRA;
    },
};

// The format must hold exactly one %d, which takes the source id. A null source and a source of
// another kind both fail the cast, so they give the same message and a null result.
VideoCaptureSource* KivGstGraphEffects::captureSource(Source* videoSource, int sourceId,
                                                      const char* missingFormat)
{
    auto* source = dynamic_cast<VideoCaptureSource*>(videoSource);
    if (!source)
        KIVLOG(LOG_LEVEL_ERROR, missingFormat, sourceId);
    return source;
}

// Checks the parameter before it looks at the source, so a null or invalid one leaves the source
// unchanged. The look-up comes in as a function pointer because this is a free function serving
// both parameter types.
template <typename Param>
static VideoCaptureSource* captureSourceForParam(Source* videoSource, int sourceId, const Param* param,
                                                 VideoCaptureSource* (*find)(Source*, int, const char*))
{
    if (!param) {
        KIVLOG(LOG_LEVEL_ERROR, "Input parameter is null.");
        return nullptr;
    }
    if (!param->isValid()) {
        KIVLOG(LOG_LEVEL_ERROR, "Input parameters are invalid.");
        return nullptr;
    }
    VideoCaptureSource* source = find(videoSource, sourceId, "Source ID %d is not found.");
    // The folder is set here so that the source has it before the caller enables the effect and an
    // element may be created.
    if (source)
        source->setVaDedIraCacheFolder(KivGstIntelVaDedIraFeature::getCacheFolder());
    return source;
}

// Gives a running source the element of a newly enabled effect, then its parameters.
void KivGstGraphEffects::attachVideoEffect(int sourceId, VideoCaptureSource* source,
                                           const VideoEffectSteps& steps, const VideoEffectStage& stage)
{
    // A source that is not live keeps its new setting without any element work, and the enabling
    // call still returns true.
    if (!stage.live(sourceId))
        return;
    // An element that already exists is kept, so enabling an effect twice just refreshes its
    // parameters.
    if (!(source->*steps.element)()) {
        if (steps.hostedBySibling(*source)) {
            (source->*steps.create)(stage.videoOutput);
        } else {
            // The wait keeps the parameter update below from running while the reconnection's
            // element changes are still under way.
            stage.reconnect(source);
            stage.changes.waitForIdle();
        }
    }
    (source->*steps.updateParam)();
}

// The effect is switched off first, so that a reconnection already finds it disabled. Its
// parameters are removed last, after the final updateParam call, and also for a source that is not
// live.
bool KivGstGraphEffects::disableVideoEffect(int sourceId, Source* videoSource, const VideoEffectSteps& steps,
                                            const VideoEffectStage& stage)
{
    VideoCaptureSource* source = captureSource(videoSource, sourceId, "Source ID %d is not found.");
    if (!source)
        return false;
    (source->*steps.disable)();
    // An effect without an element has nothing to take out, so neither a reconnection nor a wait
    // is spent on it.
    if (stage.live(sourceId) && (source->*steps.element)()) {
        if (steps.hostedBySibling(*source)) {
            (source->*steps.destroy)();
        } else {
            stage.reconnect(source);
            stage.changes.waitForIdle();
        }
        (source->*steps.updateParam)();
    }
    (source->*steps.removeParam)();
    // Disabling an effect that was not on succeeds too; false means that there is no such capture
    // source.
    return true;
}

bool KivGstGraphEffects::enableRemoveBackground(int sourceId, Source* videoSource,
                                                const KivGstBgRemovalBaseParam* param,
                                                const VideoEffectStage& stage)
{
    KIVLOG(LOG_LEVEL_INFO, "Enable background removal of source ID %d with the following paramters. %s",
           sourceId, ClassDescriptionHelper::toString(param).toUtf8().constData());
    VideoCaptureSource* source = captureSourceForParam(videoSource, sourceId, param, &captureSource);
    if (!source)
        return false;
    // Stored before attaching: the attach steps are not given the parameter, so the source must
    // already hold it when they run.
    source->enableRemoveBackground(param);
    attachVideoEffect(sourceId, source, VideoEffectSteps::removeBackground, stage);
    return true;
}

bool KivGstGraphEffects::disableRemoveBackground(int sourceId, Source* videoSource,
                                                 const VideoEffectStage& stage)
{
    KIVLOG(LOG_LEVEL_INFO, "Disable background removal of source ID %d.", sourceId);
    return disableVideoEffect(sourceId, videoSource, VideoEffectSteps::removeBackground, stage);
}

bool KivGstGraphEffects::enableAutoFraming(int sourceId, Source* videoSource,
                                           const KivGstAutoFramingBaseParam* param,
                                           const VideoEffectStage& stage)
{
    KIVLOG(LOG_LEVEL_INFO, "Enable auto-framing of source ID %d with the following paramters. %s",
           sourceId, ClassDescriptionHelper::toString(param).toUtf8().constData());
    VideoCaptureSource* source = captureSourceForParam(videoSource, sourceId, param, &captureSource);
    if (!source)
        return false;
    // The same order as for background removal: the source takes the parameter before its element
    // is attached or updated.
    source->enableAutoFraming(param);
    attachVideoEffect(sourceId, source, VideoEffectSteps::autoFraming, stage);
    return true;
}

bool KivGstGraphEffects::disableAutoFraming(int sourceId, Source* videoSource, const VideoEffectStage& stage)
{
    KIVLOG(LOG_LEVEL_INFO, "Disable auto-framing of source ID %d.", sourceId);
    return disableVideoEffect(sourceId, videoSource, VideoEffectSteps::autoFraming, stage);
}

// ---- Status and settings

bool KivGstGraphEffects::backgroundRemovalStatus(int sourceId, Source* videoSource, bool& enabled,
                                                 BG_REMOVAL_TYPE& type)
{
    KIVLOG(LOG_LEVEL_INFO, "Get status of background removal of source ID %d.", sourceId);
    VideoCaptureSource* source = captureSource(videoSource, sourceId, "source id %d not found");
    if (!source)
        return false;
    // Both results are written together, and the type is reported even when the effect is off. On
    // failure the caller's variables keep their old values.
    enabled = source->isEnableRemoveBackground();
    type = static_cast<BG_REMOVAL_TYPE>(source->getRemoveBackgroundType());
    return true;
}

bool KivGstGraphEffects::autoFramingStatus(int sourceId, Source* videoSource, bool& enabled,
                                           AUTO_FRAMING_TYPE& type)
{
    KIVLOG(LOG_LEVEL_INFO, "Get status of auto-framing of source ID %d.", sourceId);
    VideoCaptureSource* source = captureSource(videoSource, sourceId, "source id %d not found");
    if (!source)
        return false;
    enabled = source->isEnableAutoFraming();
    type = static_cast<AUTO_FRAMING_TYPE>(source->getAutoFramingType());
    return true;
}

bool KivGstGraphEffects::backgroundRemovalSettings(int sourceId, Source* videoSource,
                                                   KivGstBgRemovalBaseParam** param)
{
    KIVLOG(LOG_LEVEL_INFO, "Get settings of background removal of source ID %d.", sourceId);
    VideoCaptureSource* source = captureSource(videoSource, sourceId, "Source ID %d is not found.");
    // A missing source has been logged by now, whereas a null result pointer fails without a
    // message.
    if (!source || !param)
        return false;
    // The caller gets a clone that it owns and must delete, so changing it does not alter the
    // source's settings. The result pointer is written on success only.
    const KivGstBgRemovalBaseParam* stored = source->getRemoveBgParam();
    if (!stored) {
        KIVLOG(LOG_LEVEL_ERROR, "No background removal settings");
        return false;
    }
    *param = stored->clone().release();
    return true;
}

bool KivGstGraphEffects::autoFramingSettings(int sourceId, Source* videoSource,
                                             KivGstAutoFramingBaseParam** param)
{
    KIVLOG(LOG_LEVEL_INFO, "Get settings of auto-framing of source ID %d.", sourceId);
    VideoCaptureSource* source = captureSource(videoSource, sourceId, "Source ID %d is not found.");
    if (!source || !param)
        return false;
    const KivGstAutoFramingBaseParam* stored = source->getAutoFramingParam();
    // Missing settings are logged at debug level here, while the background removal counterpart
    // logs them as an error; both return false.
    if (!stored) {
        KIVLOG(LOG_LEVEL_DEBUG, "No auto-framing settings");
        return false;
    }
    *param = stored->clone().release();
    return true;
}
