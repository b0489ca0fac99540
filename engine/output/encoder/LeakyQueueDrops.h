#pragma once

#include "core/handles/KivGstHandle.h"

#include <gst/gst.h>

#include <atomic>
#include <deque>
#include <mutex>

// How many buffers a leaky queue has thrown away; the queue itself counts nothing. The times of
// the buffers that went in are kept in their order: a buffer coming out passes over the ones
// before it that never came out, and each of those is a drop. So the count only grows, is right
// whenever it is read (however busy the queue), and holds a drop once a later buffer has come out
// or the stream has ended. A flush empties the queue without a drop.
class LeakyQueueDrops {
public:
    explicit LeakyQueueDrops(GstElement* queue);
    ~LeakyQueueDrops();
    LeakyQueueDrops(const LeakyQueueDrops&) = delete;
    LeakyQueueDrops& operator=(const LeakyQueueDrops&) = delete;

    quint64 dropped() const { return mDropped.load(); }

private:
    struct Probe {
        KivGst::Handle<GstPad> pad;
        gulong id = 0;
    };

    static Probe watch(GstElement* queue, const char* padName, GstPadProbeType type, GstPadProbeCallback callback,
                       LeakyQueueDrops* self);
    static GstPadProbeReturn onEntering(GstPad* pad, GstPadProbeInfo* info, gpointer self);
    static GstPadProbeReturn onLeaving(GstPad* pad, GstPadProbeInfo* info, gpointer self);

    void entered(GstClockTime time);
    void left(GstClockTime time);
    void flushed();
    void ended();

    Probe mIn;
    Probe mOut;
    std::mutex mLock;
    std::deque<GstClockTime> mInside; // the times of what went in and has neither come out nor been counted
    std::atomic<quint64> mDropped{0};
};
