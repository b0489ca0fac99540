#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "graph/KivGstLiveElementChange.h"

#include <QMutexLocker>
#include <QReadLocker>
#include <QWriteLocker>

#define KIV_LOG_MODULE "BaseGraph"

LiveElementChange::~LiveElementChange()
{
    for (GstElement* element : {bin, upstream, leaving, entering, downstream}) {
        if (element)
            gst_object_unref(element);
    }
    for (GstPad* pad : {upstreamPad, downstreamPad, probedPad}) {
        if (pad)
            gst_object_unref(pad);
    }
    if (timer)
        g_source_unref(timer);
}

void LiveElementChange::unref(gpointer data)
{
    auto* change = static_cast<LiveElementChange*>(data);
    if (--change->refs == 0)
        delete change;
}

bool LiveElementChange::claim(Stage from, Stage to)
{
    QMutexLocker locker(&lock);
    if (stage != from)
        return false;
    stage = to;
    return true;
}

namespace {
GstElement* refOrNull(GstElement* element)
{
    return element ? GST_ELEMENT(gst_object_ref(element)) : nullptr;
}

GstPad* peerOf(GstElement* element, const char* padName)
{
    GstPad* pad = gst_element_get_static_pad(element, padName);
    if (!pad)
        return nullptr;
    GstPad* peer = gst_pad_get_peer(pad);
    gst_object_unref(pad);
    return peer;
}

// Links one element between two pads; on failure the two pads are joined again.
bool linkBetween(GstPad* upstreamPad, GstElement* element, GstPad* downstreamPad)
{
    GstPad* sink = gst_element_get_static_pad(element, "sink");
    GstPad* src = gst_element_get_static_pad(element, "src");
    bool linked = sink && src && GST_PAD_LINK_SUCCESSFUL(gst_pad_link(upstreamPad, sink));
    if (linked && downstreamPad && !GST_PAD_LINK_SUCCESSFUL(gst_pad_link(src, downstreamPad))) {
        gst_pad_unlink(upstreamPad, sink);
        linked = false;
    }
    if (!linked && downstreamPad)
        gst_pad_link(upstreamPad, downstreamPad);
    if (sink)
        gst_object_unref(sink);
    if (src)
        gst_object_unref(src);
    return linked;
}

// Hands a newly linked element the stream's sticky events (caps, segment) at once: left to the
// next push, the caps could miss it and its first buffer would fail as not negotiated.
void forwardStickyEvents(GstPad* upstreamPad, GstElement* element)
{
    g_autoptr(GstPad) sink = gst_element_get_static_pad(element, "sink");
    if (!sink)
        return;
    GList* events = nullptr;
    gst_pad_sticky_events_foreach(
        upstreamPad,
        [](GstPad*, GstEvent** event, gpointer list) -> gboolean {
            if (GST_EVENT_TYPE(*event) != GST_EVENT_EOS)
                *static_cast<GList**>(list) = g_list_append(*static_cast<GList**>(list), gst_event_ref(*event));
            return TRUE;
        },
        &events);
    for (GList* item = events; item; item = item->next)
        gst_pad_send_event(sink, GST_EVENT(item->data));
    g_list_free(events);
}

// Joins the neighbours of a removed element: by caps first, then pad to pad without checks.
bool joinNeighbours(GstPad* upstreamPad, GstPad* downstreamPad)
{
    if (!upstreamPad || !downstreamPad)
        return false;
    if (GST_PAD_LINK_SUCCESSFUL(gst_pad_link(upstreamPad, downstreamPad)))
        return true;
    return GST_PAD_LINK_SUCCESSFUL(
        gst_pad_link_full(upstreamPad, downstreamPad, GST_PAD_LINK_CHECK_NOTHING));
}
} // namespace

GstElement* KivGstBaseGraph::getNextElementBySrcPad(GstPad* pad)
{
    if (!pad)
        return nullptr;
    GstPad* peer = gst_pad_get_peer(pad);
    if (!peer)
        return nullptr;
    GstElement* next = gst_pad_get_parent_element(peer);
    gst_object_unref(peer);
    return next;
}

void KivGstBaseGraph::insertElement(GstElement* upstream, GstElement* element, GstElement* bin,
                                    ElementChangeCallback callback, void* data)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    auto* change = new LiveElementChange;
    change->guard = mGuard;
    change->bin = refOrNull(bin);
    change->upstream = refOrNull(upstream);
    change->entering = GST_ELEMENT(gst_object_ref_sink(element));
    change->callback = callback;
    change->callbackData = data;
    change->upstreamPad = gst_element_get_static_pad(upstream, "src");
    change->downstreamPad = change->upstreamPad ? gst_pad_get_peer(change->upstreamPad) : nullptr;
    change->downstream = getNextElementBySrcPad(change->upstreamPad);
    startElementChange(change, change->upstreamPad, insertElementProbeCb);
}

void KivGstBaseGraph::replaceElement(GstElement* element, GstElement* replacement, GstElement* bin,
                                     ElementChangeCallback callback, void* data)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    auto* change = new LiveElementChange;
    change->guard = mGuard;
    change->bin = refOrNull(bin);
    change->leaving = refOrNull(element);
    change->entering = replacement ? GST_ELEMENT(gst_object_ref_sink(replacement)) : nullptr;
    change->callback = callback;
    change->callbackData = data;
    change->upstreamPad = peerOf(element, "sink");
    change->upstream = change->upstreamPad ? gst_pad_get_parent_element(change->upstreamPad) : nullptr;
    change->downstreamPad = peerOf(element, "src");
    change->downstream = change->downstreamPad ? gst_pad_get_parent_element(change->downstreamPad)
                                               : nullptr;
    startElementChange(change, change->upstreamPad, removeElementProbeCb);
}

// The probe waits for the pad to be idle between two items; a pad that never becomes idle again
// ends the wait when the timer fires.
void KivGstBaseGraph::startElementChange(LiveElementChange* change, GstPad* pad,
                                         GstPadProbeCallback probe)
{
    if (!pad) {
        KIVLOG(LOG_LEVEL_ERROR, "no pad to change the branch at");
        change->stage = LiveElementChange::Finished;
        finishElementChange(change, false);
        LiveElementChange::unref(change);
        return;
    }
    change->probedPad = GST_PAD(gst_object_ref(pad));
    change->timer = g_timeout_source_new(guint(mElementChangeTimeoutMs));
    g_source_set_callback(change->timer, onElementChangeTimeout, change->ref(),
                          LiveElementChange::unref);
    g_source_attach(change->timer, nullptr);
    const gulong id = gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_IDLE, probe, change->ref(),
                                        LiveElementChange::unref);
    {
        QMutexLocker locker(&change->lock);
        if (change->stage == LiveElementChange::Waiting)
            change->probeId = id;
    }
    LiveElementChange::unref(change);
}

GstPadProbeReturn KivGstBaseGraph::insertElementProbeCb(GstPad*, GstPadProbeInfo*, gpointer data)
{
    auto* change = static_cast<LiveElementChange*>(data);
    if (!change->claim(LiveElementChange::Waiting, LiveElementChange::Finished))
        return GST_PAD_PROBE_REMOVE;
    QReadLocker alive(&change->guard->lock);
    KivGstBaseGraph* graph = change->guard->graph;
    if (!graph)
        return GST_PAD_PROBE_REMOVE;
    if (change->downstreamPad)
        gst_pad_unlink(change->upstreamPad, change->downstreamPad);
    gst_bin_add(GST_BIN(change->bin), change->entering);
    const bool linked = linkBetween(change->upstreamPad, change->entering, change->downstreamPad);
    if (linked) {
        gst_element_sync_state_with_parent(change->entering);
        forwardStickyEvents(change->upstreamPad, change->entering);
    } else {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link the inserted element");
        gst_element_set_state(change->entering, GST_STATE_NULL);
        gst_bin_remove(GST_BIN(change->bin), change->entering);
    }
    graph->finishElementChange(change, linked);
    return GST_PAD_PROBE_REMOVE;
}

GstPadProbeReturn KivGstBaseGraph::removeElementProbeCb(GstPad*, GstPadProbeInfo*, gpointer data)
{
    auto* change = static_cast<LiveElementChange*>(data);
    GstPad* leavingSink = gst_element_get_static_pad(change->leaving, "sink");
    GstPad* leavingSrc = gst_element_get_static_pad(change->leaving, "src");
    {
        // Unlinked and probed in one step, so that a timeout sees either stage whole.
        QMutexLocker locker(&change->lock);
        if (change->stage != LiveElementChange::Waiting) {
            gst_object_unref(leavingSink);
            gst_object_unref(leavingSrc);
            return GST_PAD_PROBE_REMOVE;
        }
        change->stage = LiveElementChange::Draining;
        gst_pad_unlink(change->upstreamPad, leavingSink);
        gst_object_unref(change->probedPad);
        change->probedPad = GST_PAD(gst_object_ref(leavingSrc));
        change->probeId = gst_pad_add_probe(
            leavingSrc, GstPadProbeType(GST_PAD_PROBE_TYPE_BLOCK | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
            removeElementEventProbeCb, change->ref(), LiveElementChange::unref);
    }
    // The leaving element drains; its end of stream ends at the probe above.
    gst_pad_send_event(leavingSink, gst_event_new_eos());
    gst_object_unref(leavingSink);
    gst_object_unref(leavingSrc);
    return GST_PAD_PROBE_REMOVE;
}

GstPadProbeReturn KivGstBaseGraph::removeElementEventProbeCb(GstPad* pad, GstPadProbeInfo* info,
                                                             gpointer data)
{
    auto* change = static_cast<LiveElementChange*>(data);
    if (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) != GST_EVENT_EOS)
        return GST_PAD_PROBE_PASS;
    gst_pad_remove_probe(pad, GST_PAD_PROBE_INFO_ID(info));
    if (!change->claim(LiveElementChange::Draining, LiveElementChange::Finished))
        return GST_PAD_PROBE_DROP;
    QReadLocker alive(&change->guard->lock);
    if (KivGstBaseGraph* graph = change->guard->graph)
        graph->completeReplacement(change);
    return GST_PAD_PROBE_DROP;
}

// The leaving element has drained (or its drain timed out): take it out, close the gap.
void KivGstBaseGraph::completeReplacement(LiveElementChange* change)
{
    gst_element_set_state(change->leaving, GST_STATE_NULL);
    gst_bin_remove(GST_BIN(change->bin), change->leaving);
    bool linked = false;
    if (change->entering) {
        gst_bin_add(GST_BIN(change->bin), change->entering);
        linked = linkBetween(change->upstreamPad, change->entering, change->downstreamPad);
        if (linked) {
            gst_element_sync_state_with_parent(change->entering);
            forwardStickyEvents(change->upstreamPad, change->entering);
        }
    } else {
        linked = joinNeighbours(change->upstreamPad, change->downstreamPad);
    }
    if (!linked)
        KIVLOG(LOG_LEVEL_ERROR, "failed to link after removing an element");
    finishElementChange(change, linked);
}

gboolean KivGstBaseGraph::onElementChangeTimeout(gpointer data)
{
    auto* change = static_cast<LiveElementChange*>(data);
    GstPad* pad = nullptr;
    gulong probeId = 0;
    LiveElementChange::Stage stage = LiveElementChange::Finished;
    {
        QMutexLocker locker(&change->lock);
        stage = change->stage;
        if (stage == LiveElementChange::Finished)
            return G_SOURCE_REMOVE;
        change->stage = LiveElementChange::Finished;
        pad = change->probedPad ? GST_PAD(gst_object_ref(change->probedPad)) : nullptr;
        probeId = change->probeId;
    }
    if (pad && probeId)
        gst_pad_remove_probe(pad, probeId);
    if (pad)
        gst_object_unref(pad);
    QReadLocker alive(&change->guard->lock);
    KivGstBaseGraph* graph = change->guard->graph;
    if (!graph)
        return G_SOURCE_REMOVE;
    if (stage == LiveElementChange::Draining) {
        // The element never drained: finish the change without waiting for it.
        KIVLOG(LOG_LEVEL_WARNING, "element did not drain in %d ms", graph->mElementChangeTimeoutMs);
        graph->completeReplacement(change);
        return G_SOURCE_REMOVE;
    }
    KIVLOG(LOG_LEVEL_ERROR, "the branch did not become idle in %d ms", graph->mElementChangeTimeoutMs);
    graph->finishElementChange(change, false);
    return G_SOURCE_REMOVE;
}

// A requester without a callback waits on the element-change lock; it is freed here.
void KivGstBaseGraph::finishElementChange(LiveElementChange* change, bool done)
{
    if (change->timer)
        g_source_destroy(change->timer);
    if (change->callback)
        change->callback(done, change->callbackData);
    else
        mElementChangeLock.release();
}

void KivGstBaseGraph::insertElementDirectly(GstElement* upstream, GstElement* element,
                                            GstElement* bin, ElementChangeCallback callback,
                                            void* data)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    GstPad* upstreamPad = gst_element_get_static_pad(upstream, "src");
    GstPad* downstreamPad = upstreamPad ? gst_pad_get_peer(upstreamPad) : nullptr;
    gst_bin_add(GST_BIN(bin), element);
    gst_element_sync_state_with_parent(element);
    if (downstreamPad)
        gst_pad_unlink(upstreamPad, downstreamPad);
    const bool linked = upstreamPad && linkBetween(upstreamPad, element, downstreamPad);
    if (!linked) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link the inserted element");
        gst_element_set_state(element, GST_STATE_NULL);
        gst_bin_remove(GST_BIN(bin), element);
    }
    if (upstreamPad)
        gst_object_unref(upstreamPad);
    if (downstreamPad)
        gst_object_unref(downstreamPad);
    if (callback)
        callback(linked, data);
}

void KivGstBaseGraph::removeElementDirectly(GstElement* element, GstElement* bin,
                                            ElementChangeCallback callback, void* data)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    GstPad* upstreamPad = peerOf(element, "sink");
    GstPad* downstreamPad = peerOf(element, "src");
    gst_element_set_state(element, GST_STATE_NULL);
    gst_bin_remove(GST_BIN(bin), element);
    const bool linked = joinNeighbours(upstreamPad, downstreamPad);
    if (!linked)
        KIVLOG(LOG_LEVEL_ERROR, "failed to link after removing an element");
    if (upstreamPad)
        gst_object_unref(upstreamPad);
    if (downstreamPad)
        gst_object_unref(downstreamPad);
    if (callback)
        callback(linked, data);
}

// Unblocks every change still waiting; callbacks must not reach a graph that is going away.
void KivGstBaseGraph::cancelPendingElementChanges()
{
    QWriteLocker locker(&mGuard->lock);
    mGuard->graph = nullptr;
}

GstPadProbeReturn KivGstBaseGraph::removeFakeSinkCb(GstPad* pad, GstPadProbeInfo*, gpointer data)
{
    auto* graph = static_cast<KivGstBaseGraph*>(data);
    GstPad* peer = gst_pad_get_peer(pad);
    if (!peer)
        return GST_PAD_PROBE_REMOVE;
    gst_pad_unlink(pad, peer);
    gst_object_unref(peer);
    GraphHelper::releaseTeePad(pad);
    GraphHelper::removeElement(graph->mPipeline, &graph->mAudioFakeQueue);
    GraphHelper::removeElement(graph->mPipeline, &graph->mAudioFakeSink);
    return GST_PAD_PROBE_REMOVE;
}

namespace {
struct VideoTeeRemoval {
    KivGstBaseGraph* graph;
    int sinkId;
};
} // namespace

void KivGstBaseGraph::removeVideoTee(int sinkId)
{
    GstPad* queueSink = mEncoderQueue ? gst_element_get_static_pad(mEncoderQueue, "sink") : nullptr;
    GstPad* teePad = queueSink ? gst_pad_get_peer(queueSink) : nullptr;
    if (queueSink)
        gst_object_unref(queueSink);
    if (!teePad) {
        onRemoveVideoTee(sinkId);
        return;
    }
    gst_pad_add_probe(teePad, GST_PAD_PROBE_TYPE_BLOCKING, removeVideoTeeProbeCallback,
                      new VideoTeeRemoval{this, sinkId}, nullptr);
    gst_object_unref(teePad);
}

GstPadProbeReturn KivGstBaseGraph::removeVideoTeeProbeCallback(GstPad* pad, GstPadProbeInfo*,
                                                               gpointer data)
{
    auto* removal = static_cast<VideoTeeRemoval*>(data);
    KivGstBaseGraph* graph = removal->graph;
    const int sinkId = removal->sinkId;
    delete removal;
    GstPad* peer = gst_pad_get_peer(pad);
    if (peer) {
        gst_pad_unlink(pad, peer);
        gst_object_unref(peer);
    }
    GraphHelper::releaseTeePad(pad);
    graph->onRemoveVideoTee(sinkId);
    return GST_PAD_PROBE_REMOVE;
}

void KivGstBaseGraph::onRemoveVideoTee(int sinkId)
{
    {
        QMutexLocker locker(&mGraphChangeLock);
        GraphHelper::removeElement(mPipeline, &mEncoderQueue);
        GraphHelper::removeElement(mPipeline, &mEncoderConvert);
        GraphHelper::removeElement(mPipeline, &mVideoTee);
    }
    reportSinkDeleted(sinkId);
}
