/*
 * Runs a reader and a demuxer in a private pipeline and turns the codecs of the demuxer's pads
 * into one callback. Codecs are noted on the streaming thread; the end of the pad list travels as
 * a bus message to the GLib loop, where that message, an error or the timeout settles the result.
 * The finished flag, set under the mutex, lets the first of them win. The shared state is
 * reference-counted, so a loop source that outlives the probe still finds it.
 */
#include "source/TransportStreamProbe.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"

#include <atomic>
#include <mutex>

#define KIV_LOG_MODULE "VideoAudioCaptureSource"

namespace {
constexpr const char* kPadsDone = "kiv-probe-no-more-pads";
}

struct TransportStreamProbe::State {
    std::mutex mutex;
    Done done;
    KivGst::Handle<GstElement> pipeline;
    // Both ids are zeroed when their source goes, so that g_source_remove is not called with an id
    // that is no longer attached.
    guint watchId = 0;
    guint timeoutId = 0;
    bool finished = false; // guarded by mutex
    // Atomic rather than under the mutex: the streaming thread writes them, and stopping the
    // pipeline waits for that thread with the mutex held, so locking there would deadlock.
    std::atomic<MEDIA_CODEC> video{MEDIA_CODEC_UNKNOWN};
    std::atomic<MEDIA_CODEC> audio{MEDIA_CODEC_UNKNOWN};
};

namespace {
// The loop's sources hold the state alive until they are gone.
using StateRef = std::shared_ptr<TransportStreamProbe::State>;
void freeStateRef(gpointer data)
{
    delete static_cast<StateRef*>(data);
}

void stopProbePipeline(KivGst::Handle<GstElement>& pipeline)
{
    // GStreamer wants an element in NULL before its last reference goes; the change also ends
    // streaming, so no pad callback uses the raw State pointer afterwards.
    if (pipeline)
        gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    pipeline.reset();
}
} // namespace

TransportStreamProbe::TransportStreamProbe(Done done) : mState(std::make_shared<State>())
{
    mState->done = std::move(done);
}

TransportStreamProbe::~TransportStreamProbe()
{
    // Removing the sources frees their state references, but mState still holds one, so the mutex
    // outlives this lock.
    std::lock_guard lock(mState->mutex);
    mState->finished = true;
    if (mState->watchId)
        g_source_remove(mState->watchId);
    if (mState->timeoutId)
        g_source_remove(mState->timeoutId);
    mState->watchId = 0;
    mState->timeoutId = 0;
    stopProbePipeline(mState->pipeline);
}

bool TransportStreamProbe::start(GstElement* reader, int timeoutMs)
{
    // Held to the end, so a callback on the loop cannot act before its id is stored.
    std::lock_guard lock(mState->mutex);
    KivGst::Handle<GstElement> owned = KivGst::adopt(gst_pipeline_new(nullptr));
    GstElement* pipeline = owned.get();
    gst_bin_add(GST_BIN(pipeline), reader);
    GstElement* demux = GraphHelper::addElementToPipeline(pipeline, "tsdemux", nullptr);
    if (!demux) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create demux element");
        return false;
    }
    if (!gst_element_link(reader, demux)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to demux element");
        return false;
    }
    g_signal_connect(demux, "pad-added", G_CALLBACK(onPadAdded), mState.get());
    g_signal_connect(demux, "no-more-pads", G_CALLBACK(onNoMorePads), mState.get());
    // An early return above leaves the state without a pipeline or loop sources.
    mState->pipeline = std::move(owned);
    KivGst::Handle<GstBus> bus = KivGst::adopt(gst_element_get_bus(pipeline));
    mState->watchId = gst_bus_add_watch_full(bus.get(), G_PRIORITY_DEFAULT, onBusMessage,
                                             new StateRef(mState), freeStateRef);
    mState->timeoutId = g_timeout_add_full(G_PRIORITY_DEFAULT, static_cast<guint>(timeoutMs),
                                           onTimeout, new StateRef(mState), freeStateRef);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    return true;
}

void TransportStreamProbe::onPadAdded(GstElement*, GstPad* pad, gpointer data)
{
    auto* state = static_cast<State*>(data);
    const MEDIA_CODEC codec = GraphHelper::getPadCodec(pad);
    if (GraphHelper::isVideo(codec))
        state->video = codec;
    else if (GraphHelper::isAudio(codec))
        state->audio = codec;
    else
        KIVLOG(LOG_LEVEL_ERROR, "the codec of demux output is unknown type");
}

void TransportStreamProbe::onNoMorePads(GstElement* demux, gpointer)
{
    // Streaming thread: the answer is given from the loop, which may stop the pipeline.
    GstStructure* structure = gst_structure_new_empty(kPadsDone);
    gst_element_post_message(demux, gst_message_new_application(GST_OBJECT(demux), structure));
}

gboolean TransportStreamProbe::onBusMessage(GstBus*, GstMessage* message, gpointer data)
{
    State& state = **static_cast<StateRef*>(data);
    std::lock_guard lock(state.mutex);
    if (state.finished) {
        state.watchId = 0;
        return G_SOURCE_REMOVE;
    }
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
        KIVLOG(LOG_LEVEL_ERROR, "the codec probe failed to read the device");
        finish(state, SOURCE_STATUS_FAILURE);
    } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_APPLICATION
               && gst_message_has_name(message, kPadsDone)) {
        // With H.264 video and no audio pad, both is false: the answer is a failure, yet it still
        // carries the H.264 codec.
        const bool both = state.video != MEDIA_CODEC_UNKNOWN && state.audio != MEDIA_CODEC_UNKNOWN;
        if (!both)
            KIVLOG(LOG_LEVEL_ERROR, "the stream lacks a video or an audio codec");
        finish(state, both ? SOURCE_STATUS_SUCCESS : SOURCE_STATUS_FAILURE);
    }
    if (!state.finished)
        return G_SOURCE_CONTINUE;
    state.watchId = 0;
    return G_SOURCE_REMOVE;
}

gboolean TransportStreamProbe::onTimeout(gpointer data)
{
    State& state = **static_cast<StateRef*>(data);
    std::lock_guard lock(state.mutex);
    // Cleared first so that finish does not remove the source being dispatched; the return value
    // ends it.
    state.timeoutId = 0;
    if (!state.finished) {
        KIVLOG(LOG_LEVEL_ERROR, "the codec probe got no answer in time");
        finish(state, SOURCE_STATUS_FAILURE);
    }
    return G_SOURCE_REMOVE;
}

// Called with the state's lock held, on the loop thread.
void TransportStreamProbe::finish(State& state, SOURCE_STATUS status)
{
    state.finished = true;
    if (state.timeoutId) {
        g_source_remove(state.timeoutId);
        state.timeoutId = 0;
    }
    // Stopped before the codecs are read, so no late pad can change them. done then runs with the
    // lock held and must not destroy the probe, whose destructor takes the same lock.
    stopProbePipeline(state.pipeline);
    state.done(status, state.video, state.audio);
}
