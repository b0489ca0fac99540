#include "graph/parts/KivGstGraphAudioMixer.h"

#include "core/logging/KivGstLog.h"
#include "graph/parts/KivGstGraphElementChanges.h"
#include "graph/parts/sources/KivGstSourceTable.h"
#include "source/Source.h"
#include "source/audio/AudioCaptureSource.h"
#include "source/audio/AudioControl.h"
#include "source/audio/MacSystemAudioOutputMonitor.h"
#include "source/media/DecodedMediaSource.h"
#include "source/media/MediaSource.h"

#define KIV_LOG_MODULE "BaseGraph"

using ZuririVEV::Source2::MediaSource;

// ---- Pitch and echo belong to audio-capture and film sources only

AudioControl* KivGstGraphAudioMixer::effectControlOf(int sourceId)
{
    Source* source = mSourceOf(sourceId, SOURCE_TYPE_AUDIO_CAPTURE);
    if (!source)
        source = mSourceOf(sourceId, SOURCE_TYPE_FILM);
    auto* control = dynamic_cast<AudioControl*>(source);
    if (!control)
        KIVLOG(LOG_LEVEL_ERROR, "source id %d not found", sourceId);
    return control;
}

bool KivGstGraphAudioMixer::setPitch(int sourceId, float pitch)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, pitch: %f", sourceId, double(pitch));
    AudioControl* control = effectControlOf(sourceId);
    if (!control)
        return false;
    control->setPitch(pitch);
    return true;
}

bool KivGstGraphAudioMixer::getPitch(int sourceId, float& pitch)
{
    AudioControl* control = effectControlOf(sourceId);
    if (!control)
        return false;
    pitch = control->getPitch();
    return true;
}

bool KivGstGraphAudioMixer::setEcho(int sourceId, unsigned int delayMs, float intensity, float feedback)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, delay: %d ms, intensity: %f, feedback: %f", sourceId,
           int(delayMs), double(intensity), double(feedback));
    AudioControl* control = effectControlOf(sourceId);
    if (!control)
        return false;
    control->setEcho(delayMs, intensity, feedback);
    return true;
}

bool KivGstGraphAudioMixer::getEcho(int sourceId, unsigned int& delayMs, float& intensity, float& feedback)
{
    AudioControl* control = effectControlOf(sourceId);
    if (!control)
        return false;
    control->getEcho(delayMs, intensity, feedback);
    return true;
}

// Video capture, audio capture, film or WebRTC sources; one without audio counts as not found.
bool KivGstGraphAudioMixer::audioEffectState(int sourceId, bool& enabled)
{
    Source* source = nullptr;
    for (int kind : {SOURCE_TYPE_VIDEO_CAPTURE, SOURCE_TYPE_AUDIO_CAPTURE, SOURCE_TYPE_FILM, SOURCE_TYPE_WEBRTC}) {
        if (!source)
            source = mSourceOf(sourceId, kind);
    }
    auto* control = dynamic_cast<AudioControl*>(source);
    if (!control) {
        KIVLOG(LOG_LEVEL_ERROR, "source id %d not found", sourceId);
        return false;
    }
    enabled = control->isEnableAudioEffect();
    return true;
}

// ---- Audio monitors that follow a new default output

void KivGstGraphAudioMixer::followSystemOutput(QObject* context, const std::function<void()>& changed)
{
    mSystemOutput = std::make_unique<ZuririVEV::System::MacSystemAudioOutputMonitor>();
    QObject::connect(mSystemOutput.get(), &ZuririVEV::System::SystemAudioOutputMonitor::systemAudioChanged,
                     context, changed);
    mSystemOutput->start();
}

void KivGstGraphAudioMixer::stopFollowingSystemOutput()
{
    if (!mSystemOutput)
        return;
    mSystemOutput->stop();
    mSystemOutput.reset();
}

QList<int> KivGstGraphAudioMixer::systemOutputSources(const QList<Source*>& attached)
{
    QList<int> found;
    for (Source* source : attached) {
        const bool kind = source->getType() & (SOURCE_TYPE_AUDIO_CAPTURE | SOURCE_TYPE_FILM | SOURCE_TYPE_NETWORK);
        auto* control = dynamic_cast<AudioControl*>(source);
        MediaSource* media = mediaSourceOf(source);
        if ((kind && control && control->isSystemAudioOutput()) || (media && media->isSystemAudioOutput()))
            found << source->getId();
    }
    return found;
}

// Audio captures, films, network streams and server sources rebuild their monitors; every one
// answers with reconnectAudioMonitorCompleted(id). The source is looked up before the turn is
// taken (the source table's lock comes before the turn); false for any other kind. The answer
// gives the turn back at once on the source's thread: a caller on the graph's thread waiting for
// the turn would otherwise block the queued completion that used to give it back.
bool KivGstGraphAudioMixer::startMonitorRebuild(int sourceId, const MonitorHost& host)
{
    Source* source = mSourceOf(sourceId, KivGstSourceTable::kAllKinds);
    auto* capture = dynamic_cast<AudioCaptureSource*>(source);
    auto* decoded = dynamic_cast<DecodedMediaSource*>(source);
    MediaSource* media = mediaSourceOf(source);
    if (!capture && !decoded && !media) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown type %d", source ? int(source->getType()) : 0);
        return false;
    }
    // Handed over first: the source may answer before its start returns.
    handMonitorTurn(host.changes.takeTurn());
    const auto relinked = [this] { monitorRelinked(); };
    // Queued: the completion takes the queue's lock and starts the next rebuild.
    const auto done = [completed = host.completed](int id) { completed(id); };
    if (capture) {
        QObject::connect(capture, &AudioCaptureSource::reconnectAudioMonitorCompleted, host.context, relinked, Qt::DirectConnection);
        QObject::connect(capture, &AudioCaptureSource::reconnectAudioMonitorCompleted, host.context, done, Qt::QueuedConnection);
        capture->reconnectAudioMonitor();
    } else if (decoded) {
        QObject::connect(decoded, &DecodedMediaSource::reconnectAudioMonitorCompleted, host.context, relinked, Qt::DirectConnection);
        QObject::connect(decoded, &DecodedMediaSource::reconnectAudioMonitorCompleted, host.context, done, Qt::QueuedConnection);
        decoded->reconnectAudioMonitor();
    } else {
        QObject::connect(media, &MediaSource::reconnectAudioMonitorCompleted, host.context, relinked, Qt::DirectConnection);
        QObject::connect(media, &MediaSource::reconnectAudioMonitorCompleted, host.context, done, Qt::QueuedConnection);
        media->reconnectAudioMonitor();
    }
    return true;
}

void KivGstGraphAudioMixer::finishMonitorRebuild(int sourceId, const MonitorHost& host)
{
    Source* source = mSourceOf(sourceId, KivGstSourceTable::kAllKinds);
    if (auto* capture = dynamic_cast<AudioCaptureSource*>(source))
        QObject::disconnect(capture, &AudioCaptureSource::reconnectAudioMonitorCompleted, host.context, nullptr);
    else if (auto* decoded = dynamic_cast<DecodedMediaSource*>(source))
        QObject::disconnect(decoded, &DecodedMediaSource::reconnectAudioMonitorCompleted, host.context, nullptr);
    else if (MediaSource* media = mediaSourceOf(source))
        QObject::disconnect(media, &MediaSource::reconnectAudioMonitorCompleted, host.context, nullptr);
    monitorRebuilt([this, &host](int id) { return startMonitorRebuild(id, host); });
}
