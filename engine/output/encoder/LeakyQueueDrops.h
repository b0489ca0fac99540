#pragma once

#include "core/KivGstHandle.h"

#include <gst/gst.h>

#include <atomic>

// How many buffers a leaky queue has thrown away: what went in, less what came out and what it
// still holds. The queue itself counts nothing.
class LeakyQueueDrops {
public:
    explicit LeakyQueueDrops(GstElement* queue);
    ~LeakyQueueDrops();
    LeakyQueueDrops(const LeakyQueueDrops&) = delete;
    LeakyQueueDrops& operator=(const LeakyQueueDrops&) = delete;

    quint64 dropped() const;

private:
    struct Side {
        KivGst::Handle<GstPad> pad;
        gulong probe = 0;
        std::atomic<quint64> buffers{0};
    };

    static void watch(GstElement* queue, const char* padName, Side& side);
    static GstPadProbeReturn countOne(GstPad* pad, GstPadProbeInfo* info, gpointer side);

    KivGst::Handle<GstElement> mQueue;
    Side mIn;
    Side mOut;
};
