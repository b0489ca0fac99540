/*
 * Brings a newly linked branch up to the state of a pipeline that is already running, and waits
 * for data to arrive at a pad. The first job walks the links downstream from one element, collects
 * what it finds and raises the states from the far end back. The second puts a probe on the pad
 * and sleeps in short slices until a buffer, the deadline or a cancellation ends the wait.
 */
#include "graph/parts/sources/KivGstBranchJoin.h"

#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <vector>

#define KIV_LOG_MODULE "BaseGraph"

namespace {

// The elements fed by element's source pads, across ghost pads into and out of bins.
void addFedElements(GstElement* element, GstElement* last, std::vector<KivGst::Handle<GstElement>>& branch)
{
    GstIterator* pads = gst_element_iterate_src_pads(element);
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(pads, &item) == GST_ITERATOR_OK) {
        KivGst::Handle<GstPad> peer = KivGst::adopt(gst_pad_get_peer(GST_PAD(g_value_get_object(&item))));
        g_value_reset(&item);
        KivGst::Handle<GstElement> next =
            KivGst::adopt(peer ? gst_pad_get_parent_element(peer.get()) : nullptr);
        // An unlinked pad leads nowhere, and last already belongs to the running graph, so neither
        // is collected.
        if (!next || next.get() == last)
            continue;
        // Paths that split and meet again reach an element twice; it is collected and followed
        // once.
        const bool known = std::any_of(branch.begin(), branch.end(),
                                       [&](const auto& member) { return member.get() == next.get(); });
        if (!known) {
            branch.push_back(KivGst::share(next.get()));
            addFedElements(next.get(), last, branch);
        }
    }
    g_value_unset(&item);
    gst_iterator_free(pads);
}

// How soon a wait notices that the graph stops.
constexpr std::chrono::milliseconds kCancelPoll{50};

// Shared by the waiter and the streaming thread. A promise takes its value once and throws on a
// second try, so the flag lets the first buffer alone set it.
struct BufferSeen {
    std::promise<void> seen;
    std::once_flag once;
};

GstPadProbeReturn onBuffer(GstPad*, GstPadProbeInfo*, gpointer data)
{
    auto* wait = static_cast<std::shared_ptr<BufferSeen>*>(data)->get();
    std::call_once(wait->once, [wait] { wait->seen.set_value(); });
    // Removed by the waiter alone, so that it never removes a probe that is gone.
    return GST_PAD_PROBE_OK;
}

void freeWait(gpointer data)
{
    delete static_cast<std::shared_ptr<BufferSeen>*>(data);
}

} // namespace

namespace KivGstBranchJoin {

bool playLikePipeline(GstElement* pipeline, GstElement* first, GstPad* until)
{
    if (!pipeline || !first)
        return false;
    KivGst::Handle<GstElement> last = KivGst::adopt(until ? gst_pad_get_parent_element(until) : nullptr);
    std::vector<KivGst::Handle<GstElement>> branch;
    branch.push_back(KivGst::share(first));
    addFedElements(first, last.get(), branch);
    GstState current = GST_STATE_VOID_PENDING;
    GstState pending = GST_STATE_VOID_PENDING;
    // A timeout of 0 reads both states without waiting. States are ordered, so PLAYING with PAUSED
    // pending gives PLAYING, and PAUSED with nothing pending gives PAUSED.
    gst_element_get_state(pipeline, &current, &pending, 0);
    // The state the pipeline is in or rising to, never the pause of a lost preroll.
    const GstState target = std::max(current, pending);
    // Backwards, so that first, which feeds all the others, is raised last.
    for (auto element = branch.rbegin(); element != branch.rend(); ++element) {
        if (gst_element_is_locked_state(element->get()) || GST_STATE(element->get()) >= target)
            continue;
        if (gst_element_set_state(element->get(), target) == GST_STATE_CHANGE_FAILURE) {
            g_autofree gchar* name = gst_element_get_name(element->get());
            KIVLOG(LOG_LEVEL_ERROR, "%s refused to start", name);
            return false;
        }
    }
    return true;
}

bool waitForBuffer(GstPad* mixerPad, int timeoutMs, const std::atomic<bool>& cancelled)
{
    // Held while waiting: the graph may let the pad go meanwhile.
    KivGst::Handle<GstPad> pad = KivGst::share(mixerPad);
    if (!pad)
        return false;
    auto wait = std::make_shared<BufferSeen>();
    std::future<void> seen = wait->seen.get_future();
    const gulong probe = gst_pad_add_probe(pad.get(), GST_PAD_PROBE_TYPE_BUFFER, onBuffer,
                                           new std::shared_ptr<BufferSeen>(wait), freeWait);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool passed = false;
    // The deadline is checked between slices, so a wait may overrun it by about one slice: 120 ms
    // ends after some 150 ms. With a timeout of 0 the loop is not entered and the answer is false.
    while (!passed && !cancelled && std::chrono::steady_clock::now() < deadline)
        passed = seen.wait_for(kCancelPoll) == std::future_status::ready;
    gst_pad_remove_probe(pad.get(), probe);
    return passed;
}

} // namespace KivGstBranchJoin
