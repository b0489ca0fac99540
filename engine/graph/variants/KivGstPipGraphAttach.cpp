/*
 * Attaches sources to the canvas and detaches them while the pipeline runs. An attach picks a
 * recipe by source type, builds the source's elements and links them to a mixer; a synchronous
 * attach of a common source also waits for its first frame. A detach of a linked source blocks the
 * pad that feeds the mixer and unlinks it there, and the slower teardown is left to a worker. The
 * result then reaches the requester through a callback or a signal. Mixer pads of server sources
 * are kept in two maps, one reference per entry, and those maps decide whether such a source
 * counts as connected.
 */
#include "graph/variants/KivGstPipGraph.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/handles/KivThread.h"
#include "graph/parts/sources/KivGstDetachRequest.h"
#include "device/KivGstDeviceMonitor.h"
#include "source/ScreenCaptureSource.h"
#include "source/Source.h"
#include "source/VideoCaptureSource.h"
#include "source/WindowCaptureSource.h"
#include "source/audio/AudioCaptureSource.h"
#include "source/media/DecodedMediaSource.h"
#include "source/media/MediaSource.h"
#include "source/media/MultipleOutputSource.h"
#include "source/media/ServerSource.h"
#include "source/webrtc/KivGstWebrtcSource.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <memory>

#define KIV_LOG_MODULE "PipGraph"

namespace ZuririVEV::Graph {

namespace {
// The one-shot wait for a branch's first frame: released by the buffer probe or the timer,
// whichever comes first; the later one finds it released already.
struct FirstBufferWait {
    QSemaphore gate{0};
    std::atomic<bool> released{false};
    std::atomic<bool> timedOut{false};

    void release()
    {
        // The exchange lets one caller through, so the gate never holds more than one permit.
        if (!released.exchange(true))
            gate.release();
    }
};

GstPadProbeReturn waitDataCb(GstPad*, GstPadProbeInfo*, gpointer data)
{
    (*static_cast<std::shared_ptr<FirstBufferWait>*>(data))->release();
    // One buffer is enough. Removing the probe also runs releaseWait, which frees the probe's
    // share of the wait.
    return GST_PAD_PROBE_REMOVE;
}

gboolean waitTimeoutCb(gpointer data)
{
    FirstBufferWait* wait = static_cast<std::shared_ptr<FirstBufferWait>*>(data)->get();
    // Set before the release, so that the thread woken by it sees the timeout.
    wait->timedOut = true;
    wait->release();
    return G_SOURCE_REMOVE;
}

// The probe and the timer each own a heap-allocated shared pointer. The wait object therefore
// outlives waitForFirstBuffer when one of them still holds its share.
void releaseWait(gpointer data)
{
    auto* shared = static_cast<std::shared_ptr<FirstBufferWait>*>(data);
    delete shared;
}

// One track of a server source leaving its mixer.
struct TrackRemoval {
    KivGstPipGraph* graph;
    KIV_MEDIA_TYPE type;
    ZuririVEV::Source2::MediaSource* source;
    int trackIndex;
    // Holds the reference that removeTrack took out of the pad maps; removeTrackCb drops it.
    GstPad* mixerPad;
};
} // namespace

bool KivGstPipGraph::addDynamicSource(int id, bool async)
{
    Source* source = findCreatedSource(id);
    if (!source)
        return false;
    // Set before the source builds its graph, which the recipes below make it do.
    source->setCreateGraphMode(async);
    if (auto* capture = dynamic_cast<VideoCaptureSource*>(source))
        capture->setReferenceClock(blackSource);
    switch (KivGstSourceTable::rowOf(source->getType()).recipe) {
    case KivGstAttachRecipe::Common:
        return addCommonSource(source, async);
    case KivGstAttachRecipe::Audio:
        return sources().attachAudioCapture(source, async);
    case KivGstAttachRecipe::Decoded:
        return addDecodedSource(source);
    case KivGstAttachRecipe::Server:
        return connectServerSourceToMixer(source);
    case KivGstAttachRecipe::Window:
        // A window or screen whose capture cannot start yet still counts as attached.
        connectSizeSignals(source);
        // The size signals stay connected even when this fails, so a later size change still
        // reaches the graph.
        if (connectSourceToMixer(source))
            source->syncSourceWithGraph();
        return true;
    }
    return true;
}

bool KivGstPipGraph::connectServerSourceToMixer(Source* source)
{
    if (!dynamic_cast<ZuririVEV::Source2::ServerSource*>(source)) {
        KIVLOG(LOG_LEVEL_ERROR, "source type error");
        return false;
    }
    // The outputs are asked for after the graph exists. Either may still be null, which is no
    // failure: a track that comes later joins through onAddTrack.
    if (!source->createGraph(mPipeline)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create graph");
        return false;
    }
    GstElement* video = source->getDecodeOutputElement();
    if (video && !connectSourceToVideoMixer(source, video)) {
        KIVLOG(LOG_LEVEL_ERROR, "srt video failed to connect to videomixer");
        return false;
    }
    GstElement* audio = source->getAudioSourceLastElement();
    if (audio && !connectSourceToAudioMixer(source, audio, nullptr)) {
        KIVLOG(LOG_LEVEL_ERROR, "srt audio failed to connect to videomixer");
        // Failed audio fails the attach when there is no video. With video already on the canvas
        // the source stays attached without this sound.
        return video != nullptr;
    }
    return true;
}

// Each stream the source finds comes back through the media callback and joins its mixer.
bool KivGstPipGraph::addDecodedSource(Source* source)
{
    // The callback is set before createGraph, so that a stream found early is not missed.
    if (auto* media = dynamic_cast<DecodedMediaSource*>(source))
        media->setMediaCallback(mediaFoundCb, this);
    else if (auto* webrtc = dynamic_cast<KivGstWebrtcSource*>(source))
        webrtc->setMediaCallback(mediaFoundCb, this);
    if (!source->createGraph(mPipeline)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create graph");
        return false;
    }
    source->syncSourceWithGraph();
    return true;
}

bool KivGstPipGraph::addCommonSource(Source* source, bool async)
{
    if (!connectSourceToMixer(source))
        return false;
    // Elements added to a running pipeline do not follow its state by themselves; they have to be
    // brought to it once they are linked.
    source->syncSourceWithGraph();
    // An asynchronous attach succeeds as soon as the branch is linked, whether or not a frame has
    // arrived.
    if (async)
        return true;
    if (waitForFirstBuffer(source))
        return true;
    // A source reported as failed must not keep mixing into the canvas.
    unlinkFailedBranch(source);
    return false;
}

bool KivGstPipGraph::waitForFirstBuffer(Source* source)
{
    // The first frame is watched at the mixer's own input pad, so it has passed the whole branch
    // when the wait ends.
    GstPad* pad = source->getMixerSinkPad();
    if (!pad)
        return false;
    auto wait = std::make_shared<FirstBufferWait>();
    const gulong probe = gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, waitDataCb,
                                           new std::shared_ptr<FirstBufferWait>(wait), releaseWait);
    const guint timer = g_timeout_add_full(G_PRIORITY_DEFAULT, guint(firstBufferTimeoutMs), waitTimeoutCb,
                                           new std::shared_ptr<FirstBufferWait>(wait), releaseWait);
    // The GLib timer needs a running loop; the bound holds on this thread as well.
    const bool woken = wait->gate.tryAcquire(1, firstBufferTimeoutMs + 1000);
    // With 5000 ms the timer ends the wait after 5 seconds and the semaphore's bound after 6. The
    // bound therefore decides when no main loop ran the timer.
    if (wait->timedOut || !woken) {
        gst_pad_remove_probe(pad, probe);
        // A timer that fired has already removed its source, so it is removed here just when
        // nothing woke the wait.
        if (!woken)
            g_source_remove(timer);
        KIVLOG(LOG_LEVEL_ERROR, "no data from source %d in %d ms", source->getId(), firstBufferTimeoutMs);
        return false;
    }
    // The frame came first: the probe removed itself through its return value, and the timer still
    // pending is cancelled here, which frees its share.
    g_source_remove(timer);
    return true;
}

// Takes the branch off the mixer and the source's graph out of the pipeline at once.
void KivGstPipGraph::unlinkFailedBranch(Source* source)
{
    GstPad* mixerPad = source->getMixerSinkPad();
    if (mixerPad) {
        // Releasing the request pad drops the mixer's reference; this one keeps the pad valid
        // until the method is done with it.
        gst_object_ref(mixerPad);
        if (GstPad* peer = gst_pad_get_peer(mixerPad)) {
            // Unlinked first, so that the branch no longer pushes into a pad that is being
            // released.
            gst_pad_unlink(peer, mixerPad);
            gst_object_unref(peer);
        }
        gst_element_release_request_pad(videoMixer, mixerPad);
        gst_object_unref(mixerPad);
    }
    // Runs even when the source never got a mixer pad, since its elements may be in the pipeline
    // all the same.
    if (!source->removeGraph(mPipeline))
        KIVLOG(LOG_LEVEL_ERROR, "failed to remove the graph of source %d", source->getId());
}

void KivGstPipGraph::connectSizeSignals(Source* source)
{
    if (auto* window = dynamic_cast<WindowCaptureSource*>(source)) {
        connect(window, &WindowCaptureSource::windowChanged, this, &KivGstPipGraph::onWindowOrScreenSizeChanged);
        connect(window, &WindowCaptureSource::windowSizeChanged, this, &KivGstBaseGraph::sourceSizeChanged);
    } else if (auto* screen = dynamic_cast<ScreenCaptureSource*>(source)) {
        connect(screen, &ScreenCaptureSource::resolutionChanged, this,
                &KivGstPipGraph::onWindowOrScreenSizeChanged);
    }
}

void KivGstPipGraph::disconnectSizeSignals(Source* source)
{
    // The null signal and slot drop both connections made in connectSizeSignals; a screen has one,
    // which is named.
    if (auto* window = dynamic_cast<WindowCaptureSource*>(source))
        disconnect(window, nullptr, this, nullptr);
    else if (auto* screen = dynamic_cast<ScreenCaptureSource*>(source))
        disconnect(screen, &ScreenCaptureSource::resolutionChanged, this, nullptr);
}

bool KivGstPipGraph::removeDynamicSource(int id, RemoveSourceCallback callback, void* data)
{
    Source* source = getSourceFromGraph(id);
    if (!source)
        return false;
    // Done first, so that a size change cannot reach the graph on behalf of a source that is
    // leaving.
    disconnectSizeSignals(source);
    disconnectSourceToMixer(mPipeline, source, callback, data);
    // True means the detach was begun; how it ended is told to the callback.
    return true;
}

void KivGstPipGraph::disconnectSourceToMixer(GstElement*, Source* source,
                                             RemoveSourceCallback callback, void* data)
{
    // The split follows what a source feeds: audio capture has the audio mixer, server and media
    // sources can feed both mixers, and the rest have one video branch.
    switch (source->getType()) {
    case SOURCE_TYPE_AUDIO_CAPTURE:
        sources().disconnectSourceToAudioMixer(source, callback, data);
        return;
    case SOURCE_TYPE_SERVER:
        disconnectServerSource(source, callback, data);
        return;
    case SOURCE_TYPE_FILM:
    case SOURCE_TYPE_NETWORK:
    case SOURCE_TYPE_WEBRTC:
        disconnectMediaSource(source, callback, data);
        return;
    default:
        disconnectVisualSource(source, callback, data);
        return;
    }
}

// The feeds still to unlink, and the mixer pads already unlinked (video first, then audio).
struct KivGstPipGraph::MediaDetach {
    KivGstPipGraph* graph = nullptr;
    DetachRequest* request = nullptr;
    // Guards the two members below, because each feed may be blocked on a streaming thread of its
    // own.
    QMutex lock;
    int pending = 0;
    // Each pad carries the reference that gst_pad_get_peer returned.
    QList<GstPad*> mixerPads;
};

namespace {
// An unlinked feed swallows what its source still sends until the source's elements are gone, so
// that no element of it stops on a "not linked" flow.
GstPadProbeReturn swallowCb(GstPad*, GstPadProbeInfo*, gpointer)
{
    return GST_PAD_PROBE_DROP;
}

// The src pads of a media source that feed a mixer, one reference each.
QList<GstPad*> mixerFeedsOf(Source* source)
{
    QList<GstPad*> feeds;
    // The source hands out the mixer's pad, so the feed is its peer. gst_pad_get_peer already
    // returns a new reference, whereas the audio pad below needs one taken explicitly.
    if (GstPad* videoPad = source->getMixerSinkPad()) {
        if (GstPad* feed = gst_pad_get_peer(videoPad))
            feeds << feed;
    }
    auto* media = dynamic_cast<MultipleOutputSource*>(source);
    GstPad* audio = media ? media->getAudioSourceLastSrcPad() : nullptr;
    // An audio pad that is not linked is left out; it has nothing to unlink and must not be
    // counted as pending.
    if (audio && gst_pad_is_linked(audio))
        feeds << GST_PAD(gst_object_ref(audio));
    return feeds;
}
} // namespace

void KivGstPipGraph::disconnectMediaSource(Source* source, RemoveSourceCallback callback, void* data)
{
    const QList<GstPad*> feeds = mixerFeedsOf(source);
    if (feeds.isEmpty()) {
        // Nothing reached a mixer: the source leaves at once, and its removal is reported once.
        const bool removed = sources().removeUnlinkedSourceGraph(source);
        if (callback)
            callback(removed ? REMOVE_SOURCE_STATUS_SUCCESS : REMOVE_SOURCE_STATUS_FAILURE, source->getId(), data);
        return;
    }
    auto* detach = new MediaDetach;
    detach->graph = this;
    detach->request = new DetachRequest{&sources(), videoMixer, source, callback, data, false};
    // The count must be final before the first probe is added, because an idle feed runs the
    // callback inside gst_pad_add_probe. Counted up in the loop, the first of two feeds would
    // reach zero and hand the source over too early.
    detach->pending = int(feeds.size());
    for (GstPad* feed : feeds) {
        gst_pad_add_probe(feed, GST_PAD_PROBE_TYPE_BLOCKING, mediaFeedBlockedCb, detach, nullptr);
        // The loop reads nothing from the record after adding a probe, since the last callback may
        // already have deleted it.
        gst_object_unref(feed);
    }
}

// Runs once per feed, on its streaming thread or at once when the feed is idle; the last one
// hands the mixer pads and the source to the removal worker.
GstPadProbeReturn KivGstPipGraph::mediaFeedBlockedCb(GstPad* pad, GstPadProbeInfo*, gpointer data)
{
    auto* detach = static_cast<MediaDetach*>(data);
    // Placed before the unlink, so that no buffer meets the pad while it is unlinked and
    // unprotected.
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_DATA_DOWNSTREAM, swallowCb, nullptr, nullptr);
    // Null when the feed has been unlinked meanwhile; it still counts below, or the last feed
    // would never be reached.
    GstPad* mixerPad = gst_pad_get_peer(pad);
    if (mixerPad)
        gst_pad_unlink(pad, mixerPad);
    bool last = false;
    {
        QMutexLocker locker(&detach->lock);
        if (mixerPad)
            detach->mixerPads << mixerPad;
        // With two feeds the count goes from 2 to 1 and then to 0, so exactly one callback goes
        // on. The lock's scope ends before that callback deletes the record, because a mutex must
        // not be destroyed while held.
        last = --detach->pending == 0;
    }
    if (!last)
        return GST_PAD_PROBE_REMOVE;
    // Frees the record after the hand-over. The request is a separate allocation and goes on to
    // the worker.
    std::unique_ptr<MediaDetach> done(detach);
    done->request->sources->handToRemovalWorker(done->mixerPads, done->request);
    // Removing the blocking probe lets the streaming thread run on, into the swallowing probe
    // added above.
    return GST_PAD_PROBE_REMOVE;
}

// One unlink at the element ahead of the mixer; a capture device in use drains first.
void KivGstPipGraph::disconnectVisualSource(Source* source, RemoveSourceCallback callback, void* data)
{
    auto* request = new DetachRequest{&sources(), videoMixer, source, callback, data, false};
    auto* capture = dynamic_cast<VideoCaptureSource*>(source);
    // A capture source that has already ended needs no draining, so the device lookup is skipped.
    if (capture && mDeviceMonitor && !capture->isEos()) {
        const QString path = capture->getDevicePathInDeviceMonitor();
        for (int i = 0; i < mDeviceMonitor->videoDeviceSize(); ++i) {
            const KivGstVideoDevice device = mDeviceMonitor->videoDevice(i);
            bool available = true;
            // devicePresent is set when a listed device has the same path, its state could be read
            // and it is not available. In the other cases it keeps its initial false.
            if (device.getPath() == path
                && mDeviceMonitor->isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, device.id, available))
                request->devicePresent = !available;
        }
    }
    GstElement* before = source->getElementBeforeVideoMixer();
    if (!before) {
        if (source->getType() != SOURCE_TYPE_SCREEN)
            KIVLOG(LOG_LEVEL_ERROR, "failed to get element before video mixer");
        // Nothing is linked: the source leaves at once and the requester hears of it.
        const bool removed = source->removeGraph(mPipeline);
        if (callback)
            callback(removed ? REMOVE_SOURCE_STATUS_SUCCESS : REMOVE_SOURCE_STATUS_FAILURE, source->getId(), data);
        // No probe took the request over, so it is freed here; otherwise it goes to
        // placeDetachProbe.
        delete request;
        return;
    }
    GstPad* pad = gst_element_get_static_pad(before, "src");
    gst_object_unref(before);
    sources().placeDetachProbe(pad, request);
    gst_object_unref(pad);
}

void KivGstPipGraph::disconnectServerSource(Source* source, RemoveSourceCallback callback, void* data)
{
    auto* media = dynamic_cast<ZuririVEV::Source2::MediaSource*>(source);
    if (media)
        media->stopMedia();
    // Without an entry in the pad maps there is no link to block, so the source is removed
    // directly.
    if (!isMixerConnected(source->getId())) {
        const bool removed = sources().removeUnlinkedSourceGraph(source);
        if (callback)
            callback(removed ? REMOVE_SOURCE_STATUS_SUCCESS : REMOVE_SOURCE_STATUS_FAILURE, source->getId(), data);
        return;
    }
    QList<GstPad*> mixerPads;
    // Read without taking it out: the entry and its reference stay in the map, and
    // onDisconnectMixer is where they are released.
    if (GstPad* video = serverSourcePads.value(source->getId(), nullptr))
        mixerPads << video;
    for (const auto& track : std::as_const(audioTrackPads[source->getId()]))
        mixerPads << track.second;
    for (GstPad* mixerPad : std::as_const(mixerPads)) {
        GstPad* peer = gst_pad_get_peer(mixerPad);
        if (!peer) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to get peer pad");
            // The detach ends here; the requester hears of it instead of waiting for ever.
            if (callback)
                callback(REMOVE_SOURCE_STATUS_FAILURE, source->getId(), data);
            return;
        }
        GstElement* mixer = GST_ELEMENT(gst_pad_get_parent(mixerPad));
        // Each mixer pad gets a request of its own. One video and two audio tracks make three, all
        // naming the same source and callback.
        gst_pad_add_probe(peer, GST_PAD_PROBE_TYPE_BLOCKING, KivGstGraphSources::mixerSrcPadProbeCallback,
                          new DetachRequest{&sources(), mixer, source, callback, data, false}, nullptr);
        if (mixer)
            gst_object_unref(mixer);
        gst_object_unref(peer);
    }
}

bool KivGstPipGraph::onAddTrack(KIV_MEDIA_TYPE type, GstElement* element,
                                ZuririVEV::Source2::MediaSource* source, int trackIndex)
{
    if (type == KIV_MEDIA_TYPE_VIDEO) {
        if (!connectSourceToVideoMixer(source, element)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to connect to videomixer");
            return false;
        }
        return true;
    }
    // A track that is neither video nor audio is ignored and reported as success.
    if (type != KIV_MEDIA_TYPE_AUDIO)
        return true;
    if (!connectSourceToAudioMixer(source, element, nullptr)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audiomixer");
        return false;
    }
    // The audio connection is made without asking for its pad, so the mixer pad is found as the
    // peer of the element's output.
    GstPad* src = gst_element_get_static_pad(element, "src");
    if (!src) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to src pad");
        return false;
    }
    GstPad* peer = gst_pad_get_peer(src);
    gst_object_unref(src);
    if (!peer) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to mixer pad");
        return false;
    }
    // The reference from gst_pad_get_peer moves into the list. The track index is stored with it
    // so that removeTrack can find the pad again.
    audioTrackPads[source->getId()].append({trackIndex, peer});
    return true;
}

bool KivGstPipGraph::removeTrack(KIV_MEDIA_TYPE type, ZuririVEV::Source2::MediaSource* source, int index)
{
    GstPad* mixerPad = nullptr;
    if (type == KIV_MEDIA_TYPE_VIDEO) {
        // Taking the pad out of the map moves its reference to this method; from here each exit
        // drops it or passes it to the removal record.
        mixerPad = serverSourcePads.take(source->getId());
        if (!mixerPad) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to find mixer pad");
            return false;
        }
    } else {
        QList<QPair<int, GstPad*>>& tracks = audioTrackPads[source->getId()];
        for (qsizetype i = 0; i < tracks.size(); ++i) {
            // Found by track index, not by position, since earlier removals shift the list. An
            // unknown index leaves mixerPad null and ends in the failure below.
            if (tracks.at(i).first == index) {
                mixerPad = tracks.takeAt(i).second;
                break;
            }
        }
    }
    if (!source->stopTrack(type, index)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to stop video track stream");
        if (mixerPad)
            gst_object_unref(mixerPad);
        return false;
    }
    // One test covers both a pad that was not found and a pad that is no longer linked.
    GstPad* peer = mixerPad ? gst_pad_get_peer(mixerPad) : nullptr;
    if (!peer) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get peer pad");
        if (mixerPad)
            gst_object_unref(mixerPad);
        return false;
    }
    // The record takes over the reference to mixerPad, while the reference to peer is dropped
    // after the probe is placed.
    gst_pad_add_probe(peer, GST_PAD_PROBE_TYPE_BLOCKING, removeTrackCb,
                      new TrackRemoval{this, type, source, index, mixerPad}, nullptr);
    gst_object_unref(peer);
    return true;
}

GstPadProbeReturn KivGstPipGraph::removeTrackCb(GstPad* pad, GstPadProbeInfo*, gpointer data)
{
    auto* record = static_cast<TrackRemoval*>(data);
    // The blocked pad carries no data now, so it can be unlinked; the mixer pad is released after
    // that, and its reference goes last.
    gst_pad_unlink(pad, record->mixerPad);
    GraphHelper::releaseTeePad(record->mixerPad);
    gst_object_unref(record->mixerPad);
    KivGstPipGraph* graph = record->graph;
    // One thread object is kept at a time: that of the previous removal is deleted before the next
    // one starts.
    delete graph->trackRemovalThread;
    graph->trackRemovalThread = new KivThread();
    // The rest runs on a worker because this probe may be on the track's own streaming thread, and
    // stopping elements from there would wait for that same thread.
    graph->trackRemovalThread->startThread(0, [](void* job) {
        auto* removal = static_cast<TrackRemoval*>(job);
        const bool removed = removal->source->removeTrack(removal->type, removal->trackIndex);
        Q_EMIT removal->graph->removeTrackStatus(removed ? REMOVE_SOURCE_STATUS_SUCCESS : REMOVE_SOURCE_STATUS_FAILURE,
                                                 removal->type, removal->source->getId(), removal->trackIndex);
        // The job owns the record and frees it after the signal, whose arguments are read from it.
        delete removal;
        return 0;
    }, record);
    return GST_PAD_PROBE_REMOVE;
}

void KivGstPipGraph::onDisconnectMixer(int id, KIV_MEDIA_TYPE type, GstPad* pad)
{
    if (type == KIV_MEDIA_TYPE_AUDIO) {
        QList<QPair<int, GstPad*>>& tracks = audioTrackPads[id];
        for (qsizetype i = 0; i < tracks.size(); ++i) {
            // Matched by the pad itself, because the caller passes no track index.
            if (tracks.at(i).second == pad) {
                gst_object_unref(tracks.takeAt(i).second);
                break;
            }
        }
        // An empty list must not stay behind: isMixerConnected looks just for the key and would go
        // on reporting the source as connected.
        if (tracks.isEmpty())
            audioTrackPads.remove(id);
    } else if (type == KIV_MEDIA_TYPE_VIDEO) {
        // The pad argument is not compared, since the map holds a single video pad per source.
        if (GstPad* video = serverSourcePads.take(id))
            gst_object_unref(video);
    }
}

bool KivGstPipGraph::isMixerConnected(int id)
{
    return serverSourcePads.contains(id) || audioTrackPads.contains(id);
}

} // namespace ZuririVEV::Graph
