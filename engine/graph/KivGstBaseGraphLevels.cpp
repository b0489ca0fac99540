#include "graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"
#include "core/KivGstSourceInfo.h"
#include "source/Source.h"
#include "source/VideoCaptureSource.h"
#include "source/audio/AudioCaptureSource.h"
#include "source/audio/AudioControl.h"
#include "source/media/DecodedMediaSource.h"
#include "source/media/MediaSource.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

using ZuririVEV::Source2::MediaSource;

// ---- Levels and audio settings: the mixer part keeps them

void KivGstBaseGraph::updateAudioLevels(GstMessage* message, const GstStructure* structure)
{
    mAudioMixer.updateLevels(message, structure);
}

bool KivGstBaseGraph::enableCalculatingAudioLevels(const int& sourceId, int index, const bool& enable)
{
    return mAudioMixer.enableLevels(sourceId, index, enable);
}

bool KivGstBaseGraph::isCalculatingAudioLevels(int sourceId, int index, bool& enabled)
{
    return mAudioMixer.isCalculatingLevels(sourceId, index, enabled);
}

bool KivGstBaseGraph::setAudioLevelsUpdatingInterval(int sourceId, int index, int intervalMs)
{
    return mAudioMixer.setLevelsInterval(sourceId, index, intervalMs);
}

bool KivGstBaseGraph::getAudioLevelsUpdatingInterval(int sourceId, int index, int& intervalMs)
{
    return mAudioMixer.getLevelsInterval(sourceId, index, intervalMs);
}

bool KivGstBaseGraph::getAudioLevels(int sourceId, int index, QList<double>& levels)
{
    return mAudioMixer.getLevels(sourceId, index, levels);
}

bool KivGstBaseGraph::setVolume(int sourceId, int index, double volume)
{
    return mAudioMixer.setVolume(sourceId, index, volume);
}

bool KivGstBaseGraph::getVolume(int sourceId, int index, double& volume)
{
    return mAudioMixer.getVolume(sourceId, index, volume);
}

bool KivGstBaseGraph::setMute(int sourceId, int index, bool mute)
{
    return mAudioMixer.setMute(sourceId, index, mute);
}

bool KivGstBaseGraph::getMute(int sourceId, int index, bool& mute)
{
    return mAudioMixer.getMute(sourceId, index, mute);
}

bool KivGstBaseGraph::setAudioDelay(int sourceId, int index, int delayMs)
{
    return mAudioMixer.setDelay(sourceId, index, delayMs);
}

bool KivGstBaseGraph::getAudioDelay(int sourceId, int index, int& delayMs)
{
    return mAudioMixer.getDelay(sourceId, index, delayMs);
}

bool KivGstBaseGraph::addAudioMonitor(int sourceId, int index)
{
    return mAudioMixer.addMonitor(sourceId, index, mRunning);
}

// Pitch and echo belong to audio-capture and film sources only.
AudioControl* KivGstBaseGraph::effectControlOf(int sourceId)
{
    Source* source = findAudioSource(sourceId, false);
    if (!source)
        source = findFilmSource(sourceId, false);
    auto* control = dynamic_cast<AudioControl*>(source);
    if (!control)
        KIVLOG(LOG_LEVEL_ERROR, "source id %d not found", sourceId);
    return control;
}

bool KivGstBaseGraph::setPitch(int sourceId, float pitch)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, pitch: %f", sourceId, double(pitch));
    AudioControl* control = effectControlOf(sourceId);
    if (!control)
        return false;
    control->setPitch(pitch);
    return true;
}

bool KivGstBaseGraph::getPitch(int sourceId, float& pitch)
{
    AudioControl* control = effectControlOf(sourceId);
    if (!control)
        return false;
    pitch = control->getPitch();
    return true;
}

bool KivGstBaseGraph::setEcho(int sourceId, unsigned int delayMs, float intensity, float feedback)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, delay: %d ms, intensity: %f, feedback: %f", sourceId,
           int(delayMs), double(intensity), double(feedback));
    AudioControl* control = effectControlOf(sourceId);
    if (!control)
        return false;
    control->setEcho(delayMs, intensity, feedback);
    return true;
}

bool KivGstBaseGraph::getEcho(int sourceId, unsigned int& delayMs, float& intensity, float& feedback)
{
    AudioControl* control = effectControlOf(sourceId);
    if (!control)
        return false;
    control->getEcho(delayMs, intensity, feedback);
    return true;
}

// Video capture, audio capture, film or WebRTC sources; one without audio counts as not found.
bool KivGstBaseGraph::getAudioEffectState(int sourceId, bool& enabled)
{
    Source* source = findVideoSource(sourceId, false);
    for (auto find : {&KivGstBaseGraph::findAudioSource, &KivGstBaseGraph::findFilmSource,
                      &KivGstBaseGraph::findWebrtcSource}) {
        if (!source)
            source = (this->*find)(sourceId, false);
    }
    auto* control = dynamic_cast<AudioControl*>(source);
    if (!control) {
        KIVLOG(LOG_LEVEL_ERROR, "source id %d not found", sourceId);
        return false;
    }
    enabled = control->isEnableAudioEffect();
    return true;
}

// ---- Video-capture source queries

bool KivGstBaseGraph::enableYuvFullToLimited(int sourceId, bool enable)
{
    auto* capture = dynamic_cast<VideoCaptureSource*>(findVideoSource(sourceId, false));
    return capture && capture->doYuvFullToLimited(enable);
}

bool KivGstBaseGraph::isYuvFullToLimitedEnabled(int sourceId, bool& enabled)
{
    auto* capture = dynamic_cast<VideoCaptureSource*>(findVideoSource(sourceId, false));
    if (!capture)
        return false;
    enabled = capture->isYuvFullToLimitedEnabled();
    return true;
}

double KivGstBaseGraph::getSourceFps(int sourceId)
{
    auto* capture = dynamic_cast<VideoCaptureSource*>(findVideoSource(sourceId, false));
    if (!capture) {
        KIVLOG(LOG_LEVEL_ERROR, "source id %d not found", sourceId);
        return 0.0;
    }
    return capture->getSourceFps();
}

bool KivGstBaseGraph::getSourceInfo(int sourceId, KivGstSourceInfo& info)
{
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d", sourceId);
    Source* source = findCreatedSource(sourceId);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "source id %d not found", sourceId);
        return false;
    }
    info = source->getSourceInfo();
    return true;
}

// ---- Audio monitors follow a change of the system's default output, one source at a time

void KivGstBaseGraph::onSystemAudioChanged()
{
    // The ids are read under the source table's lock and the queue is changed after it: the
    // queue's lock comes first (its rebuilds look sources up).
    const QList<int> ids = mSources.whileHeld([&] {
        QList<int> found;
        for (Source* source : mSources.attachedSources()) {
            const bool kind = source->getType() & (SOURCE_TYPE_AUDIO_CAPTURE | SOURCE_TYPE_FILM | SOURCE_TYPE_NETWORK);
            auto* control = dynamic_cast<AudioControl*>(source);
            MediaSource* media = mediaSourceOf(source);
            if ((kind && control && control->isSystemAudioOutput()) || (media && media->isSystemAudioOutput()))
                found << source->getId();
        }
        return found;
    });
    mAudioMixer.rebuildMonitors(ids, [this](int id) { return startAudioMonitorRebuild(id); });
}

// Audio captures, films, network streams and server sources rebuild their monitors; every one
// answers with reconnectAudioMonitorCompleted(id). The source is looked up before the turn is
// taken (the source table's lock comes before the turn); false for any other kind. The answer
// gives the turn back at once on the source's thread: a caller on the graph's thread waiting for
// the turn would otherwise block the queued completion that used to give it back.
bool KivGstBaseGraph::startAudioMonitorRebuild(int sourceId)
{
    Source* source = findCreatedSource(sourceId);
    auto* capture = dynamic_cast<AudioCaptureSource*>(source);
    auto* decoded = dynamic_cast<DecodedMediaSource*>(source);
    MediaSource* media = mediaSourceOf(source);
    if (!capture && !decoded && !media) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown type %d", source ? int(source->getType()) : 0);
        return false;
    }
    // Handed over first: the source may answer before its start returns.
    mAudioMixer.handMonitorTurn(mElementChanges.takeTurn());
    const auto relinked = [this] { mAudioMixer.monitorRelinked(); };
    // Queued: the completion takes the queue's lock and starts the next rebuild.
    const auto done = &KivGstBaseGraph::onReconnectAudioMonitorCompleted;
    if (capture) {
        connect(capture, &AudioCaptureSource::reconnectAudioMonitorCompleted, this, relinked, Qt::DirectConnection);
        connect(capture, &AudioCaptureSource::reconnectAudioMonitorCompleted, this, done, Qt::QueuedConnection);
        capture->reconnectAudioMonitor();
    } else if (decoded) {
        connect(decoded, &DecodedMediaSource::reconnectAudioMonitorCompleted, this, relinked, Qt::DirectConnection);
        connect(decoded, &DecodedMediaSource::reconnectAudioMonitorCompleted, this, done, Qt::QueuedConnection);
        decoded->reconnectAudioMonitor();
    } else {
        connect(media, &MediaSource::reconnectAudioMonitorCompleted, this, relinked, Qt::DirectConnection);
        connect(media, &MediaSource::reconnectAudioMonitorCompleted, this, done, Qt::QueuedConnection);
        media->reconnectAudioMonitor();
    }
    return true;
}

void KivGstBaseGraph::onReconnectAudioMonitorCompleted(int sourceId)
{
    Source* source = findCreatedSource(sourceId);
    if (auto* capture = dynamic_cast<AudioCaptureSource*>(source))
        disconnect(capture, &AudioCaptureSource::reconnectAudioMonitorCompleted, this, nullptr);
    else if (auto* decoded = dynamic_cast<DecodedMediaSource*>(source))
        disconnect(decoded, &DecodedMediaSource::reconnectAudioMonitorCompleted, this, nullptr);
    else if (MediaSource* media = mediaSourceOf(source))
        disconnect(media, &MediaSource::reconnectAudioMonitorCompleted, this, nullptr);
    mAudioMixer.monitorRebuilt([this](int id) { return startAudioMonitorRebuild(id); });
}
