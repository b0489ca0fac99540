#include "graph/parts/KivGstGraphEffects.h"

#include "core/logging/KivGstLog.h"
#include "graph/parts/KivGstGraphElementChanges.h"
#include "source/VideoCaptureSource.h"
#include "source/audio/AudioControl.h"

#define KIV_LOG_MODULE "BaseGraph"

using ZuririVEV::VADEDIRA_GPU_TYPE;

// ---- GPU and model settings; this platform has neither RTX nor VaDedIra elements

bool KivGstGraphEffects::setRtxModelFolder(int sourceId, Source* videoSource, const QString& path)
{
    KIVLOG(LOG_LEVEL_DEBUG, "RTX model path: %s", path.toUtf8().constData());
    VideoCaptureSource* source = captureSource(videoSource, sourceId, "source id %d not found");
    if (!source)
        return false;
    source->setRtxBackgroundRemovalModelFolder(path);
    return true;
}

bool KivGstGraphEffects::setVaDedIraGpuType(int sourceId, Source* videoSource, VADEDIRA_GPU_TYPE type,
                                            const QList<VADEDIRA_GPU_TYPE>& supported)
{
    KIVLOG(LOG_LEVEL_INFO, "Source ID: %d, Target VaDedIRA GPU type %d", sourceId, static_cast<int>(type));
    VideoCaptureSource* source = captureSource(videoSource, sourceId, "Source ID %d is not found.");
    if (!source || !supported.contains(type))
        return false;
    source->setVaDedIraGpuType(type);
    return true;
}

bool KivGstGraphEffects::vaDedIraGpuType(int sourceId, Source* videoSource, VADEDIRA_GPU_TYPE& type)
{
    KIVLOG(LOG_LEVEL_INFO, "Souce ID: %d", sourceId);
    VideoCaptureSource* source = captureSource(videoSource, sourceId, "Source ID %d is not found.");
    if (!source)
        return false;
    type = source->getVaDedIraGpuType();
    return true;
}

// ---- The audio effect of an audio capture or film source

bool KivGstGraphEffects::enableAudioEffect(int sourceId, bool on, AudioControl* control,
                                           const VideoEffectStage& stage)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, audio effect: %d", sourceId, on);
    if (!control)
        return false;
    control->enableAudioEffect(on);
    if (!stage.live(sourceId))
        return true;
    GstElement* bin = control->getEffectBin();
    if ((on && !bin) || (!on && bin && !control->isEnableAudioEffect())) {
        stage.reconnect(dynamic_cast<Source*>(control));
        stage.changes.waitForIdle();
    }
    return true;
}
