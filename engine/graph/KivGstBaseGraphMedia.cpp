/*
 * Deals with sources that carry sound or play a film. It wires a film's signals to the graph, puts
 * an audio effect bin into a source's chain or takes it out, and decides which sources count as
 * audio sources and how their tracks are indexed. The index checks for volume, mute, delay, levels
 * and monitors rest on that last decision, made in tracksOf.
 */
#include "graph/KivGstBaseGraph.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/handles/KivPermit.h"
#include "graph/parts/KivGstGraphFrontChecks.h"
#include "source/Source.h"
#include "source/VideoCaptureSource.h"
#include "source/audio/AudioControl.h"
#include "source/media/FilmSource.h"

#define KIV_LOG_MODULE "BaseGraph"

// A film reports its readiness and its end through its signals.
void KivGstBaseGraph::connectFilmSignals(Source* film)
{
    // A source of another kind, or null, fails the cast and is passed over, so callers need not
    // test the type first.
    auto* object = dynamic_cast<FilmSource*>(film);
    if (!object)
        return;
    connect(object, &FilmSource::filmReady, this, &KivGstBaseGraph::onFilmStart);
    connect(object, &FilmSource::filmEnd, this, &KivGstBaseGraph::filmEnd);
}

// Inserts the source's audio effect bin after its level element, or takes it out again.
void KivGstBaseGraph::reconnectAudioEffect(Source* source)
{
    // The turn is taken before the bin is looked at, so the choice between inserting and removing
    // is not made in the middle of another element change. It is then moved into the change that
    // follows.
    KivElementChangeTurn turn = mElementChanges.takeTurn();
    auto* audio = dynamic_cast<AudioControl*>(source);
    if (!audio)
        return;
    // The bin's presence is the switch: with a bin set the call removes it, without one it inserts
    // a new one.
    if (GstElement* bin = audio->getEffectBin()) {
        // The pointers are cleared before the bin is handed over for removal, so the source no
        // longer refers to elements on their way out.
        audio->setEffectBin(nullptr);
        audio->setPitchElement(nullptr);
        audio->setEchoElement(nullptr);
        replaceElement(std::move(turn), bin, nullptr, mPipeline);
        return;
    }
    GstElement* bin = nullptr;
    GstElement* pitch = nullptr;
    GstElement* echo = nullptr;
    // The level element is tested first, so no bin is created when there is nothing to insert it
    // after.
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
    // The types are bit flags, so one mask tests five kinds. A source that was not found has type
    // 0, matches none of them and ends in the error below.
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

bool KivGstBaseGraph::removeAudioMonitor(int sourceId, int index) { return KivGstFrontChecks::track(__func__, index, tracksOf(sourceId)) && mAudioMixer.removeMonitor(sourceId, index); }
KivGstFrontChecks::Tracks KivGstBaseGraph::tracksOf(int sourceId)
{
    using Tracks = KivGstFrontChecks::Tracks;
    Source* source = findCreatedSource(sourceId);
    // This test comes before the type is read, so whatever mediaSourceOf accepts is Numbered
    // whatever its type.
    if (mediaSourceOf(source))
        return Tracks::Numbered;
    return source && source->getType() == SOURCE_TYPE_FILM ? Tracks::AnyIndex : Tracks::One;
}
bool KivGstBaseGraph::getAudioMonitorState(int sourceId, int index, bool& monitoring) { return mAudioMixer.monitorState(sourceId, index, monitoring); }
