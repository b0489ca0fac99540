#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "core/KivPermit.h"
#include "core/KivThread.h"
#include "source/Source.h"
#include "source/VideoCaptureSource.h"
#include "source/audio/AudioControl.h"
#include "source/media/FilmSource.h"
#include "source/media/MediaSource.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

// A film reports its readiness and its end through its signals.
void KivGstBaseGraph::connectFilmSignals(Source* film)
{
    auto* object = dynamic_cast<FilmSource*>(film);
    if (!object)
        return;
    connect(object, &FilmSource::filmReady, this, &KivGstBaseGraph::onFilmStart);
    connect(object, &FilmSource::filmEnd, this, &KivGstBaseGraph::filmEnd);
}

void KivGstBaseGraph::onFilmStart(int id, ADD_FILM_SOURCE_STATUS status)
{
    Source* film = findFilmSource(id, false);
    if (!film) {
        KIVLOG(LOG_LEVEL_ERROR, "source id [%d] not found", id);
        return;
    }
    startNextPendingMediaSource();
    if (!getSourceFromGraph(id)) {
        attachSource(film);
        Q_EMIT addSourceStatus(status == ADD_FILM_SOURCE_STATUS_SUCCESS ? ADD_SOURCE_STATUS_SUCCESS
                                                                        : ADD_SOURCE_STATUS_FAILURE,
                               id);
    }
    if (status != ADD_FILM_SOURCE_STATUS_SUCCESS)
        return;
    if (!mSources.isMediaStartDeferred()) {
        Q_EMIT mediaReady(id);
        return;
    }
    delete mFilmStartThread;
    mFilmStartThread = new KivThread();
    mFilmStartThread->startThread(0, onDeferredFilmStart, this);
}

// The single film of a simple graph has brought its video: the pipeline can start.
int KivGstBaseGraph::onDeferredFilmStart(void* data)
{
    auto* graph = static_cast<KivGstBaseGraph*>(data);
    if (!graph->startDeferredPipeline())
        return 0;
    Source* first = nullptr;
    {
        QMutexLocker locker(&graph->mSources.lock());
        first = graph->mSources.attachedSources().value(0);
    }
    if (first)
        Q_EMIT graph->mediaReady(first->getId());
    return 0;
}

void KivGstBaseGraph::onStopFilmSource(int id, STOP_FILM_SOURCE_STATUS status)
{
    Q_EMIT stopFilmSourceStatus(status, id);
}

// Inserts the source's audio effect bin after its level element, or takes it out again.
void KivGstBaseGraph::reconnectAudioEffect(Source* source)
{
    KivElementChangeTurn turn = mElementChanges.takeTurn();
    auto* audio = dynamic_cast<AudioControl*>(source);
    if (!audio)
        return;
    if (GstElement* bin = audio->getEffectBin()) {
        audio->setEffectBin(nullptr);
        audio->setPitchElement(nullptr);
        audio->setEchoElement(nullptr);
        replaceElement(std::move(turn), bin, nullptr, mPipeline);
        return;
    }
    GstElement* bin = nullptr;
    GstElement* pitch = nullptr;
    GstElement* echo = nullptr;
    if (!audio->getLevelElement() || !GraphHelper::createAudioEffectBin(&bin, &pitch, &echo))
        return;
    audio->setEffectBin(bin);
    audio->setPitchElement(pitch);
    audio->setEchoElement(echo);
    insertElement(std::move(turn), audio->getLevelElement(), bin, mPipeline);
}

// Sources that carry audio: combined video-and-audio captures, audio captures, media files,
// network streams, WebRTC and server sources.
Source* KivGstBaseGraph::getAudioSource(const int& id)
{
    Source* source = findCreatedSource(id);
    const int type = source ? source->getType() : 0;
    bool carriesAudio = type & (SOURCE_TYPE_AUDIO_CAPTURE | SOURCE_TYPE_FILM | SOURCE_TYPE_NETWORK
                                | SOURCE_TYPE_WEBRTC | SOURCE_TYPE_SERVER);
    if (type == SOURCE_TYPE_VIDEO_CAPTURE) {
        auto* capture = dynamic_cast<VideoCaptureSource*>(source);
        carriesAudio = capture && GraphHelper::isVideoAudioCapture(capture->getVideoMediaFormat());
    }
    if (!carriesAudio) {
        KIVLOG(LOG_LEVEL_ERROR, "the source id %d is not audio source", id);
        return nullptr;
    }
    return source;
}

bool KivGstBaseGraph::removeAudioMonitor(int sourceId, int index)
{
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d index: %d", sourceId, index);
    Source* source = getAudioSource(sourceId);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "source id %d not found", sourceId);
        return false;
    }
    if (ZuririVEV::Source2::MediaSource* media = mediaSourceOf(source))
        media->setMonitorAudio(index, false);
    else if (auto* audio = dynamic_cast<AudioControl*>(source))
        audio->removeAudioMonitor();
    return true;
}

bool KivGstBaseGraph::getAudioMonitorState(int sourceId, int index, bool& monitoring)
{
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d index: %d", sourceId, index);
    Source* source = getAudioSource(sourceId);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "source id %d not found", sourceId);
        return false;
    }
    if (ZuririVEV::Source2::MediaSource* media = mediaSourceOf(source))
        media->getMonitorAudio(index, monitoring);
    else if (auto* audio = dynamic_cast<AudioControl*>(source))
        monitoring = audio->isAudioMonitoring();
    return true;
}
