#pragma once

#include "core/handles/KivGstHandle.h"
#include "core/handles/KivPermit.h"

#include <QMutex>
#include <QReadWriteLock>

#include <gst/gst.h>

#include <atomic>
#include <memory>

class KivGstBaseGraph;
class KivGstGraphElementChanges;

// Lets probe and timer callbacks that outlive their graph find out that it is gone. Work on the
// graph is done under the read lock; the graph's destructor takes the write lock and clears it.
struct KivGstGraphGuard {
    QReadWriteLock lock;
    KivGstBaseGraph* graph = nullptr;
};

// Lets a change's callbacks find out whether its element-change part still exists, the same way.
struct KivGstElementChangesGuard {
    QReadWriteLock lock;
    KivGstGraphElementChanges* changes = nullptr;
};

// One live insertion, replacement or removal, from its request to its completion. It is shared
// by the probe that carries out the change and the timer that bounds the wait for the branch;
// whichever claims it first finishes it.
struct LiveElementChange {
    enum Stage { Waiting, Draining, Finished };

    std::shared_ptr<KivGstElementChangesGuard> guard;
    KivGst::Handle<GstElement> bin;
    KivGst::Handle<GstElement> upstream;
    KivGst::Handle<GstElement> leaving;
    KivGst::Handle<GstElement> entering;
    KivGst::Handle<GstElement> downstream;
    void (*callback)(bool, void*) = nullptr;
    void* callbackData = nullptr;
    // A requester without a callback hands its turn to the change; finishing gives it back.
    KivElementChangeTurn turn;

    // The pad that feeds the changed place and the pad that the changed place feeds.
    KivGst::Handle<GstPad> upstreamPad;
    KivGst::Handle<GstPad> downstreamPad;

    QMutex lock;
    Stage stage = Waiting;
    KivGst::Handle<GstPad> probedPad;
    gulong probeId = 0;
    // The probe that makes the change, for another idle attempt after a busy feeding element.
    GstPadProbeCallback probe = nullptr;
    // Bounds the wait for the branch; destroyed when the change finishes first.
    KivGst::Handle<GSource> timer;
    std::atomic<int> refs{1};

    LiveElementChange() = default;
    LiveElementChange(const LiveElementChange&) = delete;
    LiveElementChange& operator=(const LiveElementChange&) = delete;
    ~LiveElementChange() = default;

    LiveElementChange* ref()
    {
        ++refs;
        return this;
    }
    static void unref(gpointer change);
    // Moves from one stage to the next; false when another callback got there first.
    bool claim(Stage from, Stage to);
    // The part is gone: its lock with it, so the turn is not given back.
    void abandon() { turn.detach(); }
};
