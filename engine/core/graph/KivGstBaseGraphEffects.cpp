/*
 * Switches background removal, auto framing and the audio effect per source, and reads their state
 * back. Each enable call records the request in the source first and touches the pipeline only
 * when that source is attached and running. Removal and framing can share one VaDedIra element, so
 * each checks the other's state and type before asking for a reconnect. A reconnect is followed by
 * waitForElementChange, and parameters are pushed after that.
 */
#include "core/graph/KivGstBaseGraph.h"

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

// A source that exists but is not a video capture source counts as missing too. missingFormat is
// used as a printf format with the id as its one argument, so it must hold exactly one %d.
VideoCaptureSource* KivGstBaseGraph::effectSource(int sourceId, const char* missingFormat)
{
    auto* source = dynamic_cast<VideoCaptureSource*>(findVideoSource(sourceId, false));
    if (!source)
        KIVLOG(LOG_LEVEL_ERROR, missingFormat, sourceId);
    return source;
}

// ---- Background removal

bool KivGstBaseGraph::enableRemoveBackground(int sourceId, const KivGstBgRemovalBaseParam* param)
{
    KIVLOG(LOG_LEVEL_INFO, "Enable background removal of source ID %d with the following paramters. %s",
           sourceId, ClassDescriptionHelper::toString(param).toUtf8().constData());
    if (!param) {
        KIVLOG(LOG_LEVEL_ERROR, "Input parameter is null.");
        return false;
    }
    if (!param->isValid()) {
        KIVLOG(LOG_LEVEL_ERROR, "Input parameters are invalid.");
        return false;
    }
    VideoCaptureSource* source = effectSource(sourceId, "Source ID %d is not found.");
    if (!source)
        return false;
    source->setVaDedIraCacheFolder(KivGstIntelVaDedIraFeature::getCacheFolder());
    source->enableRemoveBackground(param);
    // With no running pipeline to change, having the request recorded in the source counts as
    // success.
    if (!isAttachedAndRunning(sourceId))
        return true;
    // An element from an earlier call is kept: enabling again with other parameters skips this
    // block and goes straight to updateRemoveBgParam.
    if (!source->getRemoveBgElement()) {
        // The framing element of that kind removes backgrounds too: no new element is needed.
        if (source->isEnableAutoFraming() && source->getAutoFramingType() == AUTO_FRAMING_TYPE_VADEDIRA) {
            source->createRemoveBg(mVideoOutput);
        } else {
            // The reconnect is waited for, so that the parameter update below comes after the
            // element change and not in the middle of it.
            reconnectRemoveBackground(source);
            waitForElementChange();
        }
    }
    source->updateRemoveBgParam();
    return true;
}

// Works in three steps: mark the effect off in the source, take its element out if there is one,
// then drop the stored parameters. An unknown source is the only failure; disabling an effect that
// was never on still returns true.
bool KivGstBaseGraph::disableRemoveBackground(int sourceId)
{
    KIVLOG(LOG_LEVEL_INFO, "Disable background removal of source ID %d.", sourceId);
    VideoCaptureSource* source = effectSource(sourceId, "Source ID %d is not found.");
    if (!source)
        return false;
    // Comes before the reconnect, which is handed nothing but the source and so depends on the
    // state recorded there.
    source->disableRemoveBackground();
    if (isAttachedAndRunning(sourceId) && source->getRemoveBgElement()) {
        if (source->isEnableAutoFraming() && source->getAutoFramingType() == AUTO_FRAMING_TYPE_VADEDIRA) {
            // Auto framing still needs the shared element, so only the source's removal side is
            // given up and the pipeline is not reconnected.
            source->destroyRemoveBg();
        } else {
            reconnectRemoveBackground(source);
            waitForElementChange();
        }
        source->updateRemoveBgParam();
    }
    // Runs for an idle source as well, and last, after the final updateRemoveBgParam.
    source->removeRemoveBgParam();
    return true;
}

// ---- Auto framing

bool KivGstBaseGraph::enableAutoFraming(int sourceId, const KivGstAutoFramingBaseParam* param)
{
    KIVLOG(LOG_LEVEL_INFO, "Enable auto-framing of source ID %d with the following paramters. %s",
           sourceId, ClassDescriptionHelper::toString(param).toUtf8().constData());
    if (!param) {
        KIVLOG(LOG_LEVEL_ERROR, "Input parameter is null.");
        return false;
    }
    if (!param->isValid()) {
        KIVLOG(LOG_LEVEL_ERROR, "Input parameters are invalid.");
        return false;
    }
    VideoCaptureSource* source = effectSource(sourceId, "Source ID %d is not found.");
    if (!source)
        return false;
    source->setVaDedIraCacheFolder(KivGstIntelVaDedIraFeature::getCacheFolder());
    source->enableAutoFraming(param);
    if (!isAttachedAndRunning(sourceId))
        return true;
    if (!source->getAutoFramingElement()) {
        // A VaDedIra removal element frames too: no new element is needed.
        if (source->isEnableRemoveBackground() && source->getRemoveBackgroundType() == BG_REMOVAL_TYPE_VADEDIRA) {
            source->createAutoFraming(mVideoOutput);
        } else {
            reconnectAutoFraming(source);
            waitForElementChange();
        }
    }
    source->updateAutoFramingParam();
    return true;
}

// Follows the same order as disableRemoveBackground. When VaDedIra removal is still on, the shared
// element stays for it and only the framing side is destroyed.
bool KivGstBaseGraph::disableAutoFraming(int sourceId)
{
    KIVLOG(LOG_LEVEL_INFO, "Disable auto-framing of source ID %d.", sourceId);
    VideoCaptureSource* source = effectSource(sourceId, "Source ID %d is not found.");
    if (!source)
        return false;
    source->disableAutoFraming();
    if (isAttachedAndRunning(sourceId) && source->getAutoFramingElement()) {
        if (source->isEnableRemoveBackground() && source->getRemoveBackgroundType() == BG_REMOVAL_TYPE_VADEDIRA) {
            source->destroyAutoFraming();
        } else {
            reconnectAutoFraming(source);
            waitForElementChange();
        }
        source->updateAutoFramingParam();
    }
    source->removeAutoFramingParam();
    return true;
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

// On success the caller receives a copy of the stored parameters and owns it, since release()
// gives up the smart pointer's claim. Later changes in the source do not reach that copy. On
// failure *param is left unwritten, so only the return value tells whether there is something to
// delete.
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

// Ownership is as in getBackgroundRemovalSettings. Missing framing settings are logged at debug
// level only, though the call still returns false.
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

// The folder is only stored in the source; no element is rebuilt or updated by this call.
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

// Forwards to the other getter, so both names give the same list.
QList<VADEDIRA_GPU_TYPE> KivGstBaseGraph::getSupportedVaDedIraGpuType()
{
    return getVaDedIraSupportedGpuType();
}

bool KivGstBaseGraph::setVaDedIraGpuType(int sourceId, VADEDIRA_GPU_TYPE type)
{
    KIVLOG(LOG_LEVEL_INFO, "Source ID: %d, Target VaDedIRA GPU type %d", sourceId, static_cast<int>(type));
    VideoCaptureSource* source = effectSource(sourceId, "Source ID %d is not found.");
    // As long as the supported list is empty, contains() fails for each type and the source keeps
    // the one it had.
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
    // On the way off, the control is asked again: if it still reports the effect as enabled after
    // the call above, the bin stays.
    if ((on && !bin) || (!on && bin && !control->isEnableAudioEffect())) {
        // AudioControl and Source are reached as two sides of the same object, so the cast has to
        // be made at run time.
        reconnectAudioEffect(dynamic_cast<Source*>(control));
        waitForElementChange();
    }
    return true;
}
