/*
 * Builds a queue and fakesink as a drain in a pipeline and takes them out again, either at once or
 * from inside a blocking pad probe. One mutex-guarded state holds the current elements and the
 * waiting detach, and callers meet the probe callback on the streaming thread there. The branch
 * has to be added and linked before a detach can find the pad for its probe. Whichever takes the
 * mutex first, a cancel or the callback, decides whether a waiting detach happens.
 */
#include "source/FakeSinkBranch.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"

#include <mutex>

#define KIV_LOG_MODULE "Source"

struct FakeSinkBranch::State {
    std::mutex mutex;
    // Borrowed, like the sink: no reference is taken or dropped through these two, and they are
    // set and cleared together.
    GstElement* queue = nullptr;
    GstElement* sink = nullptr;
    // Not owned either: the probe's destroy notify frees it, so it must be cleared before the
    // probe goes.
    Detach* pending = nullptr;
};

// One waiting detach: it owns references to what it removes, so that it never reads the
// branch handles, which may already name a newer branch.
struct FakeSinkBranch::Detach {
    std::shared_ptr<State> state;
    KivGst::Handle<GstElement> pipeline;
    KivGst::Handle<GstElement> queue;
    KivGst::Handle<GstElement> sink;
    KivGst::Handle<GstPad> teePad;
    gulong probeId = 0;
    bool cancelled = false; // guarded by state->mutex
};

FakeSinkBranch::FakeSinkBranch() : mState(std::make_shared<State>()) {}

FakeSinkBranch::~FakeSinkBranch()
{
    // Only the waiting probe is called off; elements still in the pipeline stay there unless
    // discard ran before.
    cancelDetach();
}

GstElement* FakeSinkBranch::queue() const
{
    std::lock_guard lock(mState->mutex);
    return mState->queue;
}

GstElement* FakeSinkBranch::sink() const
{
    std::lock_guard lock(mState->mutex);
    return mState->sink;
}

bool FakeSinkBranch::add(GstElement* pipeline)
{
    GstElement* queue = GraphHelper::addElementToPipeline(pipeline, "queue", nullptr);
    if (!queue) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create fake queue");
        return false;
    }
    GstElement* sink = GraphHelper::addElementToPipeline(pipeline, "fakesink", nullptr);
    if (!sink) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create fakesink");
        GraphHelper::removeElement(pipeline, &queue);
        return false;
    }
    // A drain joins a running pipeline: it must not make the pipeline wait for it to preroll.
    g_object_set(sink, "async", FALSE, nullptr);
    std::lock_guard lock(mState->mutex);
    mState->queue = queue;
    mState->sink = sink;
    return true;
}

bool FakeSinkBranch::link(GstElement* upstream)
{
    std::lock_guard lock(mState->mutex);
    if (!mState->queue || !mState->sink)
        return false;
    return gst_element_link_many(upstream, mState->queue, mState->sink, nullptr);
}

bool FakeSinkBranch::syncStateWithParent()
{
    std::lock_guard lock(mState->mutex);
    // A missing element counts as success, so with no branch at all the result is true.
    if (mState->queue && !gst_element_sync_state_with_parent(mState->queue))
        return false;
    return !mState->sink || gst_element_sync_state_with_parent(mState->sink);
}

void FakeSinkBranch::discard(GstElement* pipeline)
{
    // Runs before the lock below because it takes the same non-recursive mutex.
    cancelDetach();
    GstElement* queue = nullptr;
    GstElement* sink = nullptr;
    {
        std::lock_guard lock(mState->mutex);
        // Emptied under the lock but removed after it: stopping elements can wait for streaming
        // threads, and the callback needs this mutex.
        std::swap(queue, mState->queue);
        std::swap(sink, mState->sink);
    }
    GraphHelper::removeElement(pipeline, &queue);
    GraphHelper::removeElement(pipeline, &sink);
}

bool FakeSinkBranch::detachWhenFlowing(GstElement* pipeline)
{
    std::lock_guard lock(mState->mutex);
    if (!mState->queue)
        return false;
    // A second request joins the waiting detach; another probe would try to remove the same
    // elements twice.
    if (mState->pending)
        return true;
    KivGst::Handle<GstPad> sinkPad = KivGst::adopt(gst_element_get_static_pad(mState->queue, "sink"));
    if (!sinkPad) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get sink pad of fakesink bin");
        return false;
    }
    // The tee's pad is known only as the peer of the queue's sink pad, so an unlinked branch fails
    // here.
    KivGst::Handle<GstPad> teePad = KivGst::adopt(gst_pad_get_peer(sinkPad.get()));
    if (!teePad) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get peer pad");
        return false;
    }
    auto* detach = new Detach{mState, KivGst::share(pipeline), KivGst::share(mState->queue),
                              KivGst::share(mState->sink), std::move(teePad)};
    mState->pending = detach;
    // The mutex is still held, so a callback that fires at once waits until probeId and pending
    // are both stored.
    detach->probeId = gst_pad_add_probe(detach->teePad.get(), GST_PAD_PROBE_TYPE_BLOCK_DOWNSTREAM,
                                        onTeePadBlocked, detach, freeDetach);
    return true;
}

bool FakeSinkBranch::keep()
{
    std::lock_guard lock(mState->mutex);
    Detach* detach = mState->pending;
    // With nothing waiting, a detach that already ran has cleared the queue, so false tells the
    // caller that no branch is left.
    if (!detach)
        return mState->queue != nullptr;
    // The detach has not run: the branch stays where it is.
    detach->cancelled = true;
    mState->pending = nullptr;
    gst_pad_remove_probe(detach->teePad.get(), detach->probeId);
    return true;
}

void FakeSinkBranch::cancelDetach()
{
    std::lock_guard lock(mState->mutex);
    Detach* detach = mState->pending;
    if (!detach)
        return;
    detach->cancelled = true;
    mState->pending = nullptr;
    // May free the detach right here, under the lock, so it is not touched afterwards. If the
    // callback is already waiting for the mutex, GStreamer frees it only after that call returns,
    // having seen the cancelled flag.
    gst_pad_remove_probe(detach->teePad.get(), detach->probeId);
}

GstPadProbeReturn FakeSinkBranch::onTeePadBlocked(GstPad* pad, GstPadProbeInfo*, gpointer data)
{
    auto* detach = static_cast<Detach*>(data);
    {
        std::lock_guard lock(detach->state->mutex);
        if (detach->cancelled)
            return GST_PAD_PROBE_REMOVE;
        detach->cancelled = true; // runs once
        detach->state->pending = nullptr;
        // If a newer branch was added meanwhile, the handles name that one and must survive.
        if (detach->state->queue == detach->queue.get()) {
            detach->state->queue = nullptr;
            detach->state->sink = nullptr;
        }
    }
    if (KivGst::Handle<GstPad> queuePad = KivGst::adopt(gst_element_get_static_pad(detach->queue.get(), "sink")))
        gst_pad_unlink(pad, queuePad.get());
    if (KivGst::Handle<GstElement> tee = KivGst::adopt(gst_pad_get_parent_element(pad)))
        gst_element_release_request_pad(tee.get(), pad);
    for (GstElement* element : {detach->queue.get(), detach->sink.get()}) {
        // Locked first, so that a state change of the pipeline cannot start the element again
        // between its stop and its removal.
        gst_element_set_locked_state(element, TRUE);
        gst_element_set_state(element, GST_STATE_NULL);
        gst_bin_remove(GST_BIN(detach->pipeline.get()), element);
    }
    return GST_PAD_PROBE_REMOVE;
}

void FakeSinkBranch::freeDetach(gpointer data)
{
    // Called once the probe is removed, by either route; it must not lock the state's mutex, which
    // a cancelling caller still holds.
    delete static_cast<Detach*>(data);
}
