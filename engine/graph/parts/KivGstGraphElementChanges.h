#pragma once

#include "core/handles/KivPermit.h"

#include <QSemaphore>

#include <gst/gst.h>

#include <memory>

struct KivGstElementChangesGuard;
struct LiveElementChange;

// The graph's live element changes: inserting, replacing and removing one element of a playing
// branch when the branch is idle, bounded by a timeout. Changes that touch the same branches take
// turns through this part's lock, the element-change lock; a request hands its turn to the change
// by move (or in its callback's data), and the change gives it back when it completes.
class KivGstGraphElementChanges {
public:
    // Whether the change was made, and the caller's data.
    using Callback = void (*)(bool, void*);

    KivGstGraphElementChanges();
    ~KivGstGraphElementChanges();
    KivGstGraphElementChanges(const KivGstGraphElementChanges&) = delete;
    KivGstGraphElementChanges& operator=(const KivGstGraphElementChanges&) = delete;

    // The change holds the turn until it has completed and its callback, if any, has run.
    void insert(KivElementChangeTurn turn, GstElement* upstream, GstElement* element, GstElement* bin,
                Callback callback = nullptr, void* data = nullptr);
    // With no replacement the element is removed and its neighbours joined.
    void replace(KivElementChangeTurn turn, GstElement* element, GstElement* replacement,
                 GstElement* bin, Callback callback = nullptr, void* data = nullptr);
    // Made at once on the caller's thread, while the branch waits at the upstream pad.
    static void insertDirectly(GstElement* upstream, GstElement* element, GstElement* bin,
                               Callback callback, void* data);
    static void removeDirectly(GstElement* element, GstElement* bin, Callback callback, void* data);
    // The element that the pad feeds, with a reference of its own, or null.
    static GstElement* nextElementBySrcPad(GstPad* pad);

    // Tests hold or count the turn by hand; nothing else reaches the semaphore itself.
    friend struct KivElementChangeTestAccess;
    KivElementChangeTurn takeTurn() { return KivElementChangeTurn::take(mLock); }
    // Returns once the change under way, if any, has completed.
    void waitForIdle() { takeTurn(); }

    void setTimeout(int ms) { mTimeoutMs = ms; }
    int timeout() const { return mTimeoutMs; }
    // Pending changes no longer reach this part or their callbacks; waits for one under way.
    void cancelPending();

    // The steps of a change, reached from its probe and timer callbacks.
    void start(LiveElementChange* change, GstPad* pad, GstPadProbeCallback probe);
    void finish(LiveElementChange* change, bool done);
    void completeReplacement(LiveElementChange* change);
    static GstPadProbeReturn insertProbe(GstPad* pad, GstPadProbeInfo* info, gpointer data);
    static GstPadProbeReturn removeProbe(GstPad* pad, GstPadProbeInfo* info, gpointer data);
    static GstPadProbeReturn removeEventProbe(GstPad* pad, GstPadProbeInfo* info, gpointer data);
    static gboolean onTimeout(gpointer data);

private:
    LiveElementChange* newChange(KivElementChangeTurn turn, GstElement* bin, Callback callback,
                                 void* data);

    QSemaphore mLock{1};
    int mTimeoutMs = 3000;
    std::shared_ptr<KivGstElementChangesGuard> mGuard;
};
