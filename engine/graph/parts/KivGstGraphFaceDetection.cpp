#include "graph/parts/KivGstGraphEffects.h"

#include "core/logging/KivGstLog.h"
#include "source/VideoCaptureSource.h"

#define KIV_LOG_MODULE "BaseGraph"

bool KivGstGraphEffects::faceDetectionStatus(VideoCaptureSource* source, bool& enabled)
{
    if (!source)
        return false;
    enabled = source->isEnableFaceDetection();
    return true;
}

bool KivGstGraphEffects::setFaceDetectionPerformance(VideoCaptureSource* source, int performance)
{
    if (!source)
        return false;
    KIVLOG(LOG_LEVEL_INFO, "source id: %d performance: %d", source->getId(), performance);
    if (performance < kFaceDetectionPerformance.minimum || performance > kFaceDetectionPerformance.maximum) {
        KIVLOG(LOG_LEVEL_ERROR, "Invalid performance value %d", performance);
        return false;
    }
    source->setFaceDetectionPerformance(performance);
    return true;
}

bool KivGstGraphEffects::faceDetectionPerformance(VideoCaptureSource* source, int& performance)
{
    if (!source)
        return false;
    performance = source->getFaceDetectionPerformance();
    return true;
}

bool KivGstGraphEffects::setFaceDetectionInterval(VideoCaptureSource* source, int intervalMs)
{
    if (!source)
        return false;
    KIVLOG(LOG_LEVEL_INFO, "source id: %d interval: %d", source->getId(), intervalMs);
    if (intervalMs < 0) {
        KIVLOG(LOG_LEVEL_ERROR, "Invalid face detection interval %d", intervalMs);
        return false;
    }
    source->setFaceDetectionInterval(intervalMs);
    return true;
}

bool KivGstGraphEffects::faceDetectionInterval(VideoCaptureSource* source, int& intervalMs)
{
    if (!source)
        return false;
    intervalMs = source->getFaceDetectionInterval();
    return true;
}
