#pragma once

#include "core/handles/KivGstHandle.h"

#include <gst/base/gstaggregator.h>
#include <gst/gst.h>

#include <atomic>
#include <vector>

// Holds the thread that brings an element of one factory to one state, right after it got there,
// as a loaded machine may hold it, while that element's own streaming thread goes on: a branch
// that starts its pushing element before the elements behind it has its data refused as flushing.
// Every element of that factory that reaches the state in the pipeline is held once.
class KivTestHeldStart {
public:
    KivTestHeldStart(GstElement* pipeline, const char* factory, GstState state, int holdMs = 300)
        : mBus(KivGst::adopt(gst_element_get_bus(pipeline))), mFactory(factory), mState(state), mHoldMs(holdMs)
    {
        gst_bus_enable_sync_message_emission(mBus.get());
        mHandler = g_signal_connect(mBus.get(), "sync-message::state-changed", G_CALLBACK(hold), this);
    }
    ~KivTestHeldStart()
    {
        g_signal_handler_disconnect(mBus.get(), mHandler);
        gst_bus_disable_sync_message_emission(mBus.get());
    }
    KivTestHeldStart(const KivTestHeldStart&) = delete;
    KivTestHeldStart& operator=(const KivTestHeldStart&) = delete;

    // How many times a thread was held: none means the row did not reach what it tests.
    int held() const { return mHeld.load(); }

private:
    static void hold(GstBus*, GstMessage* message, gpointer data)
    {
        auto* self = static_cast<KivTestHeldStart*>(data);
        GstObject* from = GST_MESSAGE_SRC(message);
        GstElementFactory* factory = GST_IS_ELEMENT(from) ? gst_element_get_factory(GST_ELEMENT(from)) : nullptr;
        if (!factory || g_strcmp0(GST_OBJECT_NAME(factory), self->mFactory) != 0)
            return;
        GstState state = GST_STATE_VOID_PENDING;
        gst_message_parse_state_changed(message, nullptr, &state, nullptr);
        if (state != self->mState)
            return;
        ++self->mHeld;
        g_usleep(gulong(self->mHoldMs) * G_TIME_SPAN_MILLISECOND);
    }

    KivGst::Handle<GstBus> mBus;
    const char* mFactory;
    GstState mState;
    int mHoldMs;
    gulong mHandler = 0;
    std::atomic<int> mHeld{0};
};

// The elements of the pipeline, in bins too, that a factory made.
inline std::vector<KivGst::Handle<GstElement>> kivTestElementsOf(GstElement* pipeline, const char* factory)
{
    std::vector<KivGst::Handle<GstElement>> found;
    GstIterator* elements = gst_bin_iterate_recurse(GST_BIN(pipeline));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(elements, &item) == GST_ITERATOR_OK) {
        auto* element = GST_ELEMENT(g_value_get_object(&item));
        GstElementFactory* made = gst_element_get_factory(element);
        if (made && g_strcmp0(GST_OBJECT_NAME(made), factory) == 0)
            found.push_back(KivGst::share(element));
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(elements);
    return found;
}

// The sink pad of the first mixer (an aggregator, or a bin asked for an input pad) that element
// feeds, across bins; none when it feeds no mixer. An element inside a bin is followed from the bin that the pipeline holds.
inline KivGst::Handle<GstPad> kivTestMixerPadFedBy(GstElement* element, int depth = 0)
{
    if (!element || depth > 64)
        return {};
    GstObject* parent = GST_OBJECT_PARENT(element);
    if (depth == 0 && parent && GST_IS_BIN(parent) && GST_OBJECT_PARENT(parent))
        return kivTestMixerPadFedBy(GST_ELEMENT(parent));
    KivGst::Handle<GstPad> found;
    GstIterator* pads = gst_element_iterate_src_pads(element);
    GValue item = G_VALUE_INIT;
    while (!found && gst_iterator_next(pads, &item) == GST_ITERATOR_OK) {
        KivGst::Handle<GstPad> peer = KivGst::adopt(gst_pad_get_peer(GST_PAD(g_value_get_object(&item))));
        g_value_reset(&item);
        KivGst::Handle<GstElement> next = KivGst::adopt(peer ? gst_pad_get_parent_element(peer.get()) : nullptr);
        if (!next)
            continue;
        GstPadTemplate* made = GST_PAD_PAD_TEMPLATE(peer.get());
        const bool requested = made && GST_PAD_TEMPLATE_PRESENCE(made) == GST_PAD_REQUEST;
        if (GST_IS_AGGREGATOR(next.get()) || requested)
            found = std::move(peer);
        else
            found = kivTestMixerPadFedBy(next.get(), depth + 1);
    }
    g_value_unset(&item);
    gst_iterator_free(pads);
    return found;
}
