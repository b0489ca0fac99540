#pragma once

#include <QMutex>
#include <QReadWriteLock>

#include <gst/gst.h>

#include <atomic>
#include <memory>

class KivGstBaseGraph;

// Lets probe and timer callbacks that outlive their graph find out that it is gone. Work on the
// graph is done under the read lock; the graph's destructor takes the write lock and clears it.
struct KivGstGraphGuard {
    QReadWriteLock lock;
    KivGstBaseGraph* graph = nullptr;
};

// One live insertion, replacement or removal, from its request to its completion. It is shared
// by the probe that carries out the change and the timer that bounds the wait for the branch;
// whichever claims it first finishes it.
struct LiveElementChange {
    enum Stage { Waiting, Draining, Finished };

    std::shared_ptr<KivGstGraphGuard> guard;
    void* reserved = nullptr;
    GstElement* bin = nullptr;
    GstElement* upstream = nullptr;
    GstElement* leaving = nullptr;
    GstElement* entering = nullptr;
    GstElement* downstream = nullptr;
    void (*callback)(bool, void*) = nullptr;
    void* callbackData = nullptr;

    // The pad that feeds the changed place and the pad that the changed place feeds.
    GstPad* upstreamPad = nullptr;
    GstPad* downstreamPad = nullptr;

    QMutex lock;
    Stage stage = Waiting;
    GstPad* probedPad = nullptr;
    gulong probeId = 0;
    // Bounds the wait for the branch; destroyed when the change finishes first.
    GSource* timer = nullptr;
    std::atomic<int> refs{1};

    LiveElementChange() = default;
    LiveElementChange(const LiveElementChange&) = delete;
    LiveElementChange& operator=(const LiveElementChange&) = delete;
    ~LiveElementChange();

    LiveElementChange* ref()
    {
        ++refs;
        return this;
    }
    static void unref(gpointer change);
    // Moves from one stage to the next; false when another callback got there first.
    bool claim(Stage from, Stage to);
};
