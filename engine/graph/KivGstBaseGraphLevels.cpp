#include "graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"
#include "core/KivGstSourceInfo.h"
#include "source/Source.h"
#include "source/VideoCaptureSource.h"
#include "source/audio/AudioCaptureSource.h"
#include "source/audio/AudioControl.h"
#include "source/media/DecodedMediaSource.h"
#include "source/media/MediaSource.h"
#include "source/media/DecodedMediaSource.h"

#include <QStringList>

#define KIV_LOG_MODULE "BaseGraph"

using ZuririVEV::Source2::MediaSource;

namespace {

// The id parts of a level element's name: "level_<source>" or "level_<source>_<track>".
struct LevelName {
    int sourceId = 0;
    int track = 0;
};

LevelName parseLevelName(const QString& name)
{
    const QStringList parts = name.split(QLatin1Char('_'));
    LevelName level;
    bool ok = false;
    level.sourceId = parts.value(1).toInt(&ok, 10);
    if (!ok)
        level.sourceId = 0;
    level.track = parts.value(2).toInt(&ok, 10);
    if (!ok)
        level.track = 0;
    return level;
}

} // namespace

// The audio controls of a source that has one level element and one set of audio settings.
AudioControl* KivGstBaseGraph::audioControlOf(int sourceId, const char* missing)
{
    Source* source = getAudioSource(sourceId);
    auto* control = dynamic_cast<AudioControl*>(source);
    if (!control)
        KIVLOG(LOG_LEVEL_ERROR, missing, sourceId);
    return control;
}

// The audio part of a source: a track-organised media source, or the AudioControl of the others.
bool KivGstBaseGraph::audioPartsOf(int sourceId, const char* missing, AudioControl*& control,
                                   MediaSource*& media)
{
    Source* source = getAudioSource(sourceId);
    media = mediaSourceOf(source);
    control = media ? nullptr : dynamic_cast<AudioControl*>(source);
    if (!media && !control)
        KIVLOG(LOG_LEVEL_ERROR, missing, sourceId);
    return media || control;
}

void KivGstBaseGraph::updateAudioLevels(GstMessage* message, const GstStructure* structure)
{
    gchar* elementName = gst_object_get_name(GST_MESSAGE_SRC(message));
    if (!elementName)
        return;
    const LevelName name = parseLevelName(QString::fromUtf8(elementName));
    g_free(elementName);
    Source* source = getAudioSource(name.sourceId);
    const GValue* rms = source ? gst_structure_get_value(structure, "rms") : nullptr;
    // The level element still reports its channels as a GValueArray.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    if (!rms || !G_VALUE_HOLDS(rms, g_value_array_get_type()))
        return;
    auto* levels = static_cast<GValueArray*>(g_value_get_boxed(rms));
    G_GNUC_END_IGNORE_DEPRECATIONS
    if (MediaSource* media = mediaSourceOf(source))
        media->setAudioLevels(name.track, levels);
    else if (auto* control = dynamic_cast<AudioControl*>(source))
        control->setAudioLevels(levels);
}

bool KivGstBaseGraph::enableCalculatingAudioLevels(const int& sourceId, int index, const bool& enable)
{
    KIVLOG(LOG_LEVEL_INFO, "%s calculating the audio levels of the source ID %d index %d",
           enable ? "enable" : "disable", sourceId, index);
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "invalid source id %d", control, media))
        return false;
    if (media) {
        if (!media->setCalculateAudioLevels(index, enable)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to set calcuate audio level");
            return false;
        }
        return true;
    }
    if (!control->enableCalculatingAudioLevels(enable)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to %s calculating audio levels", enable ? "enable" : "disable");
        return false;
    }
    return true;
}

bool KivGstBaseGraph::isCalculatingAudioLevels(int sourceId, int index, bool& enabled)
{
    KIVLOG(LOG_LEVEL_INFO, "the input source id is %d", sourceId);
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "invalid source id %d", control, media))
        return false;
    if (media && !media->getCalculateAudioLevels(index, enabled)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get calculate audio levels");
        return false;
    }
    if (control)
        enabled = control->isCalculatingAudioLevels();
    return true;
}

bool KivGstBaseGraph::setAudioLevelsUpdatingInterval(int sourceId, int index, int intervalMs)
{
    KIVLOG(LOG_LEVEL_INFO, "make the source id %d updating frequency to %dms", sourceId, intervalMs);
    Q_UNUSED(index);
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "invalid source id %d", control, media))
        return false;
    if (media) {
        KIVLOG(LOG_LEVEL_ERROR, "not implement yet");
        return false;
    }
    if (!control->setAudioUpdatingInterval(intervalMs)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set the audio level updating interval %d", intervalMs);
        return false;
    }
    return true;
}

bool KivGstBaseGraph::getAudioLevelsUpdatingInterval(int sourceId, int index, int& intervalMs)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, index is %d", sourceId, index);
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "invalid source id %d", control, media))
        return false;
    if (media && !media->getCalculateAudioLevelsInterval(index, intervalMs)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get calculat audio level interval");
        return false;
    }
    if (control)
        intervalMs = control->getAudioUpdatingInterval();
    return true;
}

bool KivGstBaseGraph::getAudioLevels(int sourceId, int index, QList<double>& levels)
{
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "invalid source id %d", control, media))
        return false;
    if (media)
        media->getAudioLevels(index, levels);
    else
        levels = control->getAudioLevels();
    return true;
}

// ---- Audio settings by source id; the track index matters to track-organised sources only

bool KivGstBaseGraph::setVolume(int sourceId, int index, double volume)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, index: %d, volume: %f", sourceId, index, volume);
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "source id %d not found", control, media))
        return false;
    if (media ? !media->setVolume(index, volume) : !control->setVolume(volume)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set volume");
        return false;
    }
    return true;
}

bool KivGstBaseGraph::getVolume(int sourceId, int index, double& volume)
{
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d, index: %d", sourceId, index);
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "source id %d not found", control, media))
        return false;
    if (media && !media->getVolume(index, volume)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get volume [index: %d]", index);
        return false;
    }
    if (control)
        volume = control->getVolume();
    return true;
}

bool KivGstBaseGraph::setMute(int sourceId, int index, bool mute)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, index: %d, mute: %d", sourceId, index, int(mute));
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "source id %d not found", control, media))
        return false;
    if (media ? !media->setMute(index, mute) : !control->setMute(mute)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set mute");
        return false;
    }
    return true;
}

bool KivGstBaseGraph::getMute(int sourceId, int index, bool& mute)
{
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d, index: %d", sourceId, index);
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "source id %d not found", control, media))
        return false;
    if (media && !media->getMute(index, mute)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get mute");
        return false;
    }
    if (control)
        mute = control->getMute();
    return true;
}

bool KivGstBaseGraph::setAudioDelay(int sourceId, int index, int delayMs)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, index: %d, delay: %d", sourceId, index, delayMs);
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "source id %d not found", control, media))
        return false;
    if (media ? !media->setAudioDelay(index, delayMs) : !control->setAudioDelay(delayMs)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set audio delay");
        return false;
    }
    return true;
}

bool KivGstBaseGraph::getAudioDelay(int sourceId, int index, int& delayMs)
{
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d, index: %d", sourceId, index);
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "source id %d not found", control, media))
        return false;
    if (media && !media->getAudioDelay(index, delayMs)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get audio delay");
        return false;
    }
    if (control)
        delayMs = control->getAudioDelay();
    return true;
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

bool KivGstBaseGraph::addAudioMonitor(int sourceId, int index)
{
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d index: %d", sourceId, index);
    if (!mRunning) {
        KIVLOG(LOG_LEVEL_WARNING, "graph is not running");
        return false;
    }
    Source* source = getAudioSource(sourceId);
    if (!source) {
        KIVLOG(LOG_LEVEL_WARNING, "souce id %d not found", sourceId);
        return false;
    }
    if (MediaSource* media = mediaSourceOf(source)) {
        media->setMonitorAudio(index, true);
        return true;
    }
    auto* control = dynamic_cast<AudioControl*>(source);
    if (!control)
        return true;
    if (control->isAudioMonitoring())
        KIVLOG(LOG_LEVEL_INFO, "audio monitor has already added");
    else
        control->addAudioMonitor();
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
    QMutexLocker sources(&mSourceLock);
    QMutexLocker locker(&mAudioMonitorLock);
    mAudioMonitorReconnectIds.clear();
    for (Source* source : mSources.attachedSources()) {
        const bool kind = source->getType() & (SOURCE_TYPE_AUDIO_CAPTURE | SOURCE_TYPE_FILM | SOURCE_TYPE_NETWORK);
        auto* control = dynamic_cast<AudioControl*>(source);
        MediaSource* media = mediaSourceOf(source);
        if ((kind && control && control->isSystemAudioOutput()) || (media && media->isSystemAudioOutput()))
            mAudioMonitorReconnectIds << source->getId();
    }
    // A reconnection under way finishes first; its completion goes on with the new queue.
    if (!mAudioMonitorReconnecting)
        reconnectNextAudioMonitor();
}

// Starts the next queued source's rebuild; the element-change lock is held until it completes.
void KivGstBaseGraph::reconnectNextAudioMonitor()
{
    while (!mAudioMonitorReconnectIds.isEmpty()) {
        const int id = mAudioMonitorReconnectIds.takeFirst();
        Source* source = findCreatedSource(id);
        mAudioMonitorReconnecting = true;
        mElementChangeLock.acquire();
        if (startAudioMonitorRebuild(source))
            return;
        KIVLOG(LOG_LEVEL_ERROR, "unknown type %d", source ? int(source->getType()) : 0);
        mAudioMonitorReconnecting = false;
        mElementChangeLock.release();
    }
}

// Audio captures, films, network streams and server sources rebuild their monitors; every one
// answers with reconnectAudioMonitorCompleted(id). False for any other kind.
bool KivGstBaseGraph::startAudioMonitorRebuild(Source* source)
{
    auto* object = dynamic_cast<QObject*>(source);
    auto* capture = dynamic_cast<AudioCaptureSource*>(source);
    auto* decoded = dynamic_cast<DecodedMediaSource*>(source);
    MediaSource* media = mediaSourceOf(source);
    if (!object || (!capture && !decoded && !media))
        return false;
    // Queued: the source may report at once, and the completion takes the queue's lock.
    connect(object, SIGNAL(reconnectAudioMonitorCompleted(int)), this,
            SLOT(onReconnectAudioMonitorCompleted(int)), Qt::QueuedConnection);
    if (capture)
        capture->reconnectAudioMonitor();
    else if (decoded)
        decoded->reconnectAudioMonitor();
    else
        media->reconnectAudioMonitor();
    return true;
}

void KivGstBaseGraph::onReconnectAudioMonitorCompleted(int sourceId)
{
    if (auto* object = dynamic_cast<QObject*>(findCreatedSource(sourceId)))
        disconnect(object, SIGNAL(reconnectAudioMonitorCompleted(int)), this, nullptr);
    QMutexLocker locker(&mAudioMonitorLock);
    if (!mAudioMonitorReconnecting)
        return;
    mAudioMonitorReconnecting = false;
    mElementChangeLock.release();
    reconnectNextAudioMonitor();
}
