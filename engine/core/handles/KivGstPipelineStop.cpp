#include "core/handles/KivGstPipelineStop.h"

#include "core/handles/KivGstHandle.h"

#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr std::chrono::seconds kPauseBound{3};

// The objects an iterator yields, each with a reference of its own.
template <typename T>
std::vector<KivGst::Handle<T>> collect(GstIterator* iterator)
{
    std::vector<KivGst::Handle<T>> items;
    GValue item = G_VALUE_INIT;
    for (bool more = true; more;) {
        switch (gst_iterator_next(iterator, &item)) {
        case GST_ITERATOR_OK:
            items.push_back(KivGst::adopt(static_cast<T*>(g_value_dup_object(&item))));
            g_value_reset(&item);
            break;
        case GST_ITERATOR_RESYNC:
            items.clear();
            gst_iterator_resync(iterator);
            break;
        default:
            more = false;
            break;
        }
    }
    g_value_unset(&item);
    gst_iterator_free(iterator);
    return items;
}

// A flush start is not serialized: it needs no stream lock. Pushed out of a pad it wakes whatever
// waits downstream and fails the element's next push; sent into a source's pad it also ends the
// source's wait for its next frame or packet.
void flushOutOf(GstElement* element)
{
    const bool source = GST_OBJECT_FLAG_IS_SET(element, GST_ELEMENT_FLAG_SOURCE) && !GST_IS_BIN(element);
    for (const auto& pad : collect<GstPad>(gst_element_iterate_src_pads(element))) {
        if (source)
            gst_pad_send_event(pad.get(), gst_event_new_flush_start());
        if (gst_pad_is_linked(pad.get()))
            gst_pad_push_event(pad.get(), gst_event_new_flush_start());
    }
}

// Pausing a pad's task waits until its thread has left the loop, allocation and caps queries
// included. A thread stuck beyond the bound is left to the state change, which ends it too.
void pauseTasks(std::vector<KivGst::Handle<GstPad>> pads)
{
    auto paused = std::make_shared<std::promise<void>>();
    std::future<void> done = paused->get_future();
    std::thread([pads = std::move(pads), paused] {
        for (const auto& pad : pads)
            gst_pad_pause_task(pad.get());
        paused->set_value();
    }).detach();
    done.wait_for(kPauseBound);
}

} // namespace

namespace KivGst {

void stopPipeline(GstElement* pipeline)
{
    if (!pipeline)
        return;
    const auto elements = collect<GstElement>(gst_bin_iterate_recurse(GST_BIN(pipeline)));
    std::vector<Handle<GstPad>> pads;
    for (const auto& element : elements) {
        flushOutOf(element.get());
        for (auto& pad : collect<GstPad>(gst_element_iterate_pads(element.get())))
            pads.push_back(std::move(pad));
    }
    pauseTasks(std::move(pads));
    gst_element_set_state(pipeline, GST_STATE_NULL);
}

} // namespace KivGst
