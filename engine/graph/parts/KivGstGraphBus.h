#pragma once

#include "core/handles/KivGstHandle.h"
#include "graph/parts/KivGstGraphStartWait.h"

#include <QRecursiveMutex>
#include <QString>

#include <gst/gst.h>

#include <atomic>
#include <functional>

// The bus of the graph's pipeline: its watch on the main loop, and the base graph's own handling
// of the messages (the start's async-done, levels, failed and ended sinks), and the start wait. A message is handled
// under this part's callback lock, taken alone, so that teardown never runs beside it; once
// detached, no message reaches the graph.
class KivGstGraphBus {
public:
    struct Handlers {
        // The variant's handling of one message; it calls handle() for the base graph's part.
        std::function<void(GstMessage*)> message;
        // A "level" element's message.
        std::function<void(GstMessage*, const GstStructure*)> levels;
        // A sink posted its failure.
        std::function<void(int sinkId)> sinkFailed;
        // A sink bin forwarded its end of stream.
        std::function<void(int sinkId)> sinkEnded;
    };

    explicit KivGstGraphBus(Handlers handlers);
    ~KivGstGraphBus();
    KivGstGraphBus(const KivGstGraphBus&) = delete;
    KivGstGraphBus& operator=(const KivGstGraphBus&) = delete;

    // Watches the pipeline's bus on the main loop.
    void watch(GstElement* pipeline);
    // Once this returns, no bus callback runs and none will start.
    void detach();
    // The graph is going away: callbacks still queued return at once.
    void stopDelivering() { mStopped = true; }
    GstBus* bus() const { return mBus.get(); }
    // The pipeline's start, which waits for this bus's async-done.
    KivGstGraphStartWait& startWait() { return mStartWait; }

    // The base graph's handling of one message.
    void handle(GstMessage* message);
    // "kivsink__7" and "kivsink__7__more" both name sink 7; a part that is no number names sink 0.
    static int sinkIdFromBinName(const QString& name);

private:
    static gboolean onMessage(GstBus* bus, GstMessage* message, gpointer part);
    void onElement(GstMessage* message);
    void onForwarded(GstMessage* forwarded);

    KivGstGraphStartWait mStartWait;
    Handlers mHandlers;
    KivGst::Handle<GstBus> mBus;
    guint mWatchId = 0;
    // Held while a bus message is handled, so that teardown never runs beside it.
    QRecursiveMutex mCallbackLock;
    bool mDetached = false;
    std::atomic<bool> mStopped{false};
};
