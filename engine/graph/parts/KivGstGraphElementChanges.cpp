#include "graph/parts/KivGstGraphElementChanges.h"

#include "core/logging/KivGstLog.h"
#include "graph/parts/sources/KivGstBranchHold.h"
#include "graph/parts/KivGstLiveElementChange.h"

#include <QMutexLocker>
#include <QReadLocker>
#include <QWriteLocker>

#include <utility>
#include <vector>

#define KIV_LOG_MODULE "BaseGraph"

using KivGst::Handle;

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
Handle<GstPad> peerOf(GstElement* element, const char* padName)
{
    Handle<GstPad> pad = KivGst::adopt(gst_element_get_static_pad(element, padName));
    return KivGst::adopt(pad ? gst_pad_get_peer(pad.get()) : nullptr);
}

Handle<GstElement> parentOf(GstPad* pad)
{
    return KivGst::adopt(pad ? gst_pad_get_parent_element(pad) : nullptr);
}

// Links one element between two pads; on failure the two pads are joined again.
bool linkBetween(GstPad* upstreamPad, GstElement* element, GstPad* downstreamPad)
{
    Handle<GstPad> sink = KivGst::adopt(gst_element_get_static_pad(element, "sink"));
    Handle<GstPad> src = KivGst::adopt(gst_element_get_static_pad(element, "src"));
    bool linked = sink && src && GST_PAD_LINK_SUCCESSFUL(gst_pad_link(upstreamPad, sink.get()));
    if (linked && downstreamPad && !GST_PAD_LINK_SUCCESSFUL(gst_pad_link(src.get(), downstreamPad))) {
        gst_pad_unlink(upstreamPad, sink.get());
        linked = false;
    }
    if (!linked && downstreamPad)
        gst_pad_link(upstreamPad, downstreamPad);
    return linked;
}

// Hands a newly linked element the stream's sticky events (caps, segment) at once: left to the
// next push, the caps could miss it and its first buffer would fail as not negotiated.
void forwardStickyEvents(GstPad* upstreamPad, GstElement* element)
{
    Handle<GstPad> sink = KivGst::adopt(gst_element_get_static_pad(element, "sink"));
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
        gst_pad_send_event(sink.get(), GST_EVENT(item->data));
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

// Takes the floating reference of a new element, or adds one to an element already held.
Handle<GstElement> sinkRef(GstElement* element)
{
    return KivGst::adopt(element ? GST_ELEMENT(gst_object_ref_sink(element)) : nullptr);
}

// Holds every input stream of the element that feeds a change, when none is busy: an idle pad only
// says that nothing is pushed through it, while the element may still be handling an item and
// negotiating against the pad, which would find no peer halfway through the change and fail the
// branch for good. The streaming thread itself may take its own locks again.
class FeederHold {
public:
    // Tries for at most waitMs, so that a feeding element busy for a moment (an event passing
    // through it as the branch starts) does not put off a change that could be made at once.
    explicit FeederHold(GstElement* feeder, int waitMs = 0)
    {
        if (!feeder)
            return;
        const gint64 end = g_get_monotonic_time() + gint64(waitMs) * 1000;
        while (!holdAll(feeder) && g_get_monotonic_time() < end)
            g_usleep(1000);
    }
    ~FeederHold() { releaseAll(); }
    FeederHold(const FeederHold&) = delete;
    FeederHold& operator=(const FeederHold&) = delete;

    bool held() const { return mHeld; }

private:
    bool holdAll(GstElement* feeder)
    {
        mHeld = true;
        GstIterator* pads = gst_element_iterate_sink_pads(feeder);
        GValue item = G_VALUE_INIT;
        bool done = false;
        while (!done && mHeld) {
            switch (gst_iterator_next(pads, &item)) {
            case GST_ITERATOR_OK:
                hold(GST_PAD(g_value_get_object(&item)));
                g_value_reset(&item);
                break;
            case GST_ITERATOR_RESYNC:
                releaseAll();
                gst_iterator_resync(pads);
                break;
            default:
                done = true;
                break;
            }
        }
        g_value_unset(&item);
        gst_iterator_free(pads);
        if (!mHeld)
            releaseAll();
        return mHeld;
    }
    void hold(GstPad* pad)
    {
        if (!GST_PAD_STREAM_TRYLOCK(pad)) {
            mHeld = false;
            return;
        }
        mPads.push_back(KivGst::share(pad));
    }
    void releaseAll()
    {
        for (auto it = mPads.rbegin(); it != mPads.rend(); ++it)
            GST_PAD_STREAM_UNLOCK(it->get());
        mPads.clear();
    }

    std::vector<Handle<GstPad>> mPads;
    bool mHeld = true;
};

constexpr guint kIdleRetryMs = 10;
constexpr int kFeederWaitMs = 50;
// A change made at once waits this long at most for the item in flight below its pad.
constexpr int kDirectRestMs = 1000;

// Another idle attempt for a change still waiting behind a busy feeding element: on a branch that
// has stopped, the item that held the element may have passed before the blocking probe was in
// place, and no further item would come to it.
void attemptIdleAgain(LiveElementChange* change)
{
    Handle<GstPad> pad;
    gulong blocking = 0;
    {
        QMutexLocker locker(&change->lock);
        if (change->stage != LiveElementChange::Waiting)
            return;
        pad = KivGst::share(change->probedPad.get());
        blocking = std::exchange(change->probeId, 0);
    }
    if (blocking)
        gst_pad_remove_probe(pad.get(), blocking);
    const gulong id = gst_pad_add_probe(pad.get(), GST_PAD_PROBE_TYPE_IDLE, change->probe, change->ref(),
                                        LiveElementChange::unref);
    QMutexLocker locker(&change->lock);
    if (change->stage == LiveElementChange::Waiting && id != 0 && change->probeId == 0)
        change->probeId = id;
}

gboolean retryIdle(gpointer data)
{
    attemptIdleAgain(static_cast<LiveElementChange*>(data));
    return G_SOURCE_REMOVE;
}

// The idle probe ran at once on the requester's thread but found the feeding element busy: the
// branch may have stopped with an item passing through, so wait a moment for the element and try
// again at once rather than put off a change that can be made now.
void retryAtOnce(LiveElementChange* change)
{
    {
        QMutexLocker locker(&change->lock);
        if (change->stage != LiveElementChange::Waiting || !change->probe)
            return;
    }
    const FeederHold feeder(change->upstream.get(), kFeederWaitMs);
    if (feeder.held())
        attemptIdleAgain(change);
}

// Called from the idle probe, possibly on the requester's thread: whether the change can be made
// now. If the feeding element is busy, the change waits at the pad for the item it is handling,
// to be made on the streaming thread where nothing else can negotiate against the pad, and tries
// the idle way again shortly in case no item comes.
bool readyToChange(LiveElementChange* change, GstPad* pad, GstPadProbeInfo* info,
                   GstPadProbeCallback probe, const FeederHold& hold)
{
    if (!(GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_IDLE) || hold.held())
        return true;
    QMutexLocker locker(&change->lock);
    if (change->stage != LiveElementChange::Waiting)
        return false;
    change->probe = probe;
    change->probeId = gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BLOCK_DOWNSTREAM, probe, change->ref(),
                                        LiveElementChange::unref);
    KivGst::Handle<GSource> retry = KivGst::adopt(g_timeout_source_new(kIdleRetryMs));
    g_source_set_callback(retry.get(), retryIdle, change->ref(), LiveElementChange::unref);
    g_source_attach(retry.get(), nullptr);
    return false;
}

// The feeding element of an idle-probe call; none is needed on the streaming thread at a push.
GstElement* feederToHold(LiveElementChange* change, GstPadProbeInfo* info)
{
    return GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_IDLE ? change->upstream.get() : nullptr;
}
} // namespace

KivGstGraphElementChanges::KivGstGraphElementChanges()
    : mGuard(std::make_shared<KivGstElementChangesGuard>())
{
    mGuard->changes = this;
}

KivGstGraphElementChanges::~KivGstGraphElementChanges()
{
    cancelPending();
}

void KivGstGraphElementChanges::cancelPending()
{
    QWriteLocker locker(&mGuard->lock);
    mGuard->changes = nullptr;
}

GstElement* KivGstGraphElementChanges::nextElementBySrcPad(GstPad* pad)
{
    if (!pad)
        return nullptr;
    Handle<GstPad> peer = KivGst::adopt(gst_pad_get_peer(pad));
    return parentOf(peer.get()).release();
}

LiveElementChange* KivGstGraphElementChanges::newChange(KivElementChangeTurn turn, GstElement* bin,
                                                        Callback callback, void* data)
{
    auto* change = new LiveElementChange;
    change->guard = mGuard;
    change->bin = KivGst::share(bin);
    change->callback = callback;
    change->callbackData = data;
    change->turn = std::move(turn);
    return change;
}

void KivGstGraphElementChanges::insert(KivElementChangeTurn turn, GstElement* upstream,
                                       GstElement* element, GstElement* bin, Callback callback,
                                       void* data)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    LiveElementChange* change = newChange(std::move(turn), bin, callback, data);
    change->upstream = KivGst::share(upstream);
    change->entering = sinkRef(element);
    change->upstreamPad = KivGst::adopt(gst_element_get_static_pad(upstream, "src"));
    GstPad* upstreamPad = change->upstreamPad.get();
    change->downstreamPad = KivGst::adopt(upstreamPad ? gst_pad_get_peer(upstreamPad) : nullptr);
    change->downstream = KivGst::adopt(nextElementBySrcPad(upstreamPad));
    start(change, upstreamPad, insertProbe);
}

void KivGstGraphElementChanges::replace(KivElementChangeTurn turn, GstElement* element,
                                        GstElement* replacement, GstElement* bin,
                                        Callback callback, void* data)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    LiveElementChange* change = newChange(std::move(turn), bin, callback, data);
    change->leaving = KivGst::share(element);
    change->entering = sinkRef(replacement);
    change->upstreamPad = peerOf(element, "sink");
    change->upstream = parentOf(change->upstreamPad.get());
    change->downstreamPad = peerOf(element, "src");
    change->downstream = parentOf(change->downstreamPad.get());
    start(change, change->upstreamPad.get(), removeProbe);
}

// The probe waits for the pad to be idle between two items; a pad that never becomes idle again
// ends the wait when the timer fires.
void KivGstGraphElementChanges::start(LiveElementChange* change, GstPad* pad,
                                      GstPadProbeCallback probe)
{
    if (!pad) {
        KIVLOG(LOG_LEVEL_ERROR, "no pad to change the branch at");
        change->stage = LiveElementChange::Finished;
        finish(change, false);
        LiveElementChange::unref(change);
        return;
    }
    change->probedPad = KivGst::share(pad);
    change->timer = KivGst::adopt(g_timeout_source_new(guint(mTimeoutMs)));
    g_source_set_callback(change->timer.get(), onTimeout, change->ref(), LiveElementChange::unref);
    g_source_attach(change->timer.get(), nullptr);
    const gulong id = gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_IDLE, probe, change->ref(),
                                        LiveElementChange::unref);
    if (id == 0)
        retryAtOnce(change);
    {
        // The idle probe may have run already and put a blocking probe in its place: keep that id.
        QMutexLocker locker(&change->lock);
        if (change->stage == LiveElementChange::Waiting && id != 0 && change->probeId == 0)
            change->probeId = id;
    }
    LiveElementChange::unref(change);
}

GstPadProbeReturn KivGstGraphElementChanges::insertProbe(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    auto* change = static_cast<LiveElementChange*>(data);
    const FeederHold hold(feederToHold(change, info));
    if (!readyToChange(change, pad, info, insertProbe, hold))
        return GST_PAD_PROBE_REMOVE;
    if (!change->claim(LiveElementChange::Waiting, LiveElementChange::Finished))
        return GST_PAD_PROBE_REMOVE;
    QReadLocker alive(&change->guard->lock);
    KivGstGraphElementChanges* changes = change->guard->changes;
    if (!changes) {
        change->abandon();
        return GST_PAD_PROBE_REMOVE;
    }
    GstPad* upstreamPad = change->upstreamPad.get();
    GstPad* downstreamPad = change->downstreamPad.get();
    GstElement* entering = change->entering.get();
    if (downstreamPad)
        gst_pad_unlink(upstreamPad, downstreamPad);
    gst_bin_add(GST_BIN(change->bin.get()), entering);
    const bool linked = linkBetween(upstreamPad, entering, downstreamPad);
    if (linked) {
        gst_element_sync_state_with_parent(entering);
        forwardStickyEvents(upstreamPad, entering);
    } else {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link the inserted element");
        gst_element_set_state(entering, GST_STATE_NULL);
        gst_bin_remove(GST_BIN(change->bin.get()), entering);
    }
    changes->finish(change, linked);
    return GST_PAD_PROBE_REMOVE;
}

GstPadProbeReturn KivGstGraphElementChanges::removeProbe(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    auto* change = static_cast<LiveElementChange*>(data);
    const FeederHold hold(feederToHold(change, info));
    if (!readyToChange(change, pad, info, removeProbe, hold))
        return GST_PAD_PROBE_REMOVE;
    Handle<GstPad> leavingSink = KivGst::adopt(gst_element_get_static_pad(change->leaving.get(), "sink"));
    Handle<GstPad> leavingSrc = KivGst::adopt(gst_element_get_static_pad(change->leaving.get(), "src"));
    {
        // Unlinked and probed in one step, so that a timeout sees either stage whole.
        QMutexLocker locker(&change->lock);
        if (change->stage != LiveElementChange::Waiting)
            return GST_PAD_PROBE_REMOVE;
        change->stage = LiveElementChange::Draining;
        gst_pad_unlink(change->upstreamPad.get(), leavingSink.get());
        change->probedPad = KivGst::share(leavingSrc.get());
        change->probeId = gst_pad_add_probe(
            leavingSrc.get(), GstPadProbeType(GST_PAD_PROBE_TYPE_BLOCK | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
            removeEventProbe, change->ref(), LiveElementChange::unref);
    }
    // The leaving element drains; its end of stream ends at the probe above.
    gst_pad_send_event(leavingSink.get(), gst_event_new_eos());
    return GST_PAD_PROBE_REMOVE;
}

GstPadProbeReturn KivGstGraphElementChanges::removeEventProbe(GstPad* pad, GstPadProbeInfo* info,
                                                              gpointer data)
{
    auto* change = static_cast<LiveElementChange*>(data);
    if (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) != GST_EVENT_EOS)
        return GST_PAD_PROBE_PASS;
    gst_pad_remove_probe(pad, GST_PAD_PROBE_INFO_ID(info));
    if (!change->claim(LiveElementChange::Draining, LiveElementChange::Finished))
        return GST_PAD_PROBE_DROP;
    QReadLocker alive(&change->guard->lock);
    if (KivGstGraphElementChanges* changes = change->guard->changes)
        changes->completeReplacement(change);
    else
        change->abandon();
    return GST_PAD_PROBE_DROP;
}

// The leaving element has drained (or its drain timed out): take it out, close the gap.
void KivGstGraphElementChanges::completeReplacement(LiveElementChange* change)
{
    GstBin* bin = GST_BIN(change->bin.get());
    gst_element_set_state(change->leaving.get(), GST_STATE_NULL);
    gst_bin_remove(bin, change->leaving.get());
    bool linked = false;
    if (GstElement* entering = change->entering.get()) {
        gst_bin_add(bin, entering);
        linked = linkBetween(change->upstreamPad.get(), entering, change->downstreamPad.get());
        if (linked) {
            gst_element_sync_state_with_parent(entering);
            forwardStickyEvents(change->upstreamPad.get(), entering);
        }
    } else {
        linked = joinNeighbours(change->upstreamPad.get(), change->downstreamPad.get());
    }
    if (!linked)
        KIVLOG(LOG_LEVEL_ERROR, "failed to link after removing an element");
    finish(change, linked);
}

gboolean KivGstGraphElementChanges::onTimeout(gpointer data)
{
    auto* change = static_cast<LiveElementChange*>(data);
    Handle<GstPad> pad;
    gulong probeId = 0;
    LiveElementChange::Stage stage = LiveElementChange::Finished;
    {
        QMutexLocker locker(&change->lock);
        stage = change->stage;
        if (stage == LiveElementChange::Finished)
            return G_SOURCE_REMOVE;
        change->stage = LiveElementChange::Finished;
        pad = KivGst::share(change->probedPad.get());
        probeId = change->probeId;
    }
    if (pad && probeId)
        gst_pad_remove_probe(pad.get(), probeId);
    QReadLocker alive(&change->guard->lock);
    KivGstGraphElementChanges* changes = change->guard->changes;
    if (!changes) {
        change->abandon();
        return G_SOURCE_REMOVE;
    }
    if (stage == LiveElementChange::Draining) {
        // The element never drained: finish the change without waiting for it.
        KIVLOG(LOG_LEVEL_WARNING, "element did not drain in %d ms", changes->mTimeoutMs);
        changes->completeReplacement(change);
        return G_SOURCE_REMOVE;
    }
    KIVLOG(LOG_LEVEL_ERROR, "the branch did not become idle in %d ms", changes->mTimeoutMs);
    changes->finish(change, false);
    return G_SOURCE_REMOVE;
}

void KivGstGraphElementChanges::finish(LiveElementChange* change, bool done)
{
    if (change->timer)
        g_source_destroy(change->timer.get());
    if (change->callback)
        change->callback(done, change->callbackData);
    change->turn.release();
}

void KivGstGraphElementChanges::insertDirectly(GstElement* upstream, GstElement* element,
                                               GstElement* bin, Callback callback, void* data)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    Handle<GstPad> upstreamPad = KivGst::adopt(gst_element_get_static_pad(upstream, "src"));
    bool linked = false;
    {
        const KivGstBranchHold hold(upstreamPad.get(), kDirectRestMs);
        Handle<GstPad> downstreamPad = KivGst::adopt(upstreamPad ? gst_pad_get_peer(upstreamPad.get()) : nullptr);
        gst_bin_add(GST_BIN(bin), element);
        gst_element_sync_state_with_parent(element);
        if (downstreamPad)
            gst_pad_unlink(upstreamPad.get(), downstreamPad.get());
        linked = upstreamPad && linkBetween(upstreamPad.get(), element, downstreamPad.get());
        if (!linked) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to link the inserted element");
            gst_element_set_state(element, GST_STATE_NULL);
            gst_bin_remove(GST_BIN(bin), element);
        }
    }
    if (callback)
        callback(linked, data);
}

void KivGstGraphElementChanges::removeDirectly(GstElement* element, GstElement* bin,
                                               Callback callback, void* data)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    Handle<GstPad> upstreamPad = peerOf(element, "sink");
    Handle<GstPad> downstreamPad = peerOf(element, "src");
    bool linked = false;
    {
        const KivGstBranchHold hold(upstreamPad.get(), kDirectRestMs);
        gst_element_set_state(element, GST_STATE_NULL);
        gst_bin_remove(GST_BIN(bin), element);
        linked = joinNeighbours(upstreamPad.get(), downstreamPad.get());
    }
    if (!linked)
        KIVLOG(LOG_LEVEL_ERROR, "failed to link after removing an element");
    if (callback)
        callback(linked, data);
}
