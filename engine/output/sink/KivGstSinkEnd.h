#pragma once

#include "core/KivGstHandle.h"

#include <gst/gst.h>

#include <QReadWriteLock>

#include <atomic>
#include <functional>
#include <memory>

// Where an output ends: a stop ends its picture and its sound together. The two reach the output
// at different times (a sound server hands its sound over in pieces, an encoder lags on a busy
// machine), so at the stop each branch goes on until its media reaches the time the other has
// reached, for a few seconds at most.
class KivGstSinkEnd {
public:
    KivGstSinkEnd();
    KivGstSinkEnd(const KivGstSinkEnd&) = delete;
    KivGstSinkEnd& operator=(const KivGstSinkEnd&) = delete;
    ~KivGstSinkEnd();

    // Follows how far the media of the tee pads has come; either may be null.
    void watch(GstPad* videoPad, GstPad* audioPad);
    // The stop: the end is where the branch furthest on has come. Once the wait's bound has
    // passed, whenOver runs once on the main loop (a branch with no more media ends by it).
    void begin(std::function<void()> whenOver);
    // For a stopping branch's blocked item: whether it still goes out. An idle branch that has
    // come short of the end waits for its media, one that never carried any does not.
    bool goesOn(GstPad* pad, GstPadProbeInfo* info) const;

private:
    struct Reach {
        KivGst::Handle<GstPad> pad;
        gulong probe = 0;
        std::atomic<gint64> end{-1}; // running time the pad's media has come to, -1 before any
    };
    struct Guard {
        QReadWriteLock lock;
        KivGstSinkEnd* end = nullptr;
    };

    static GstPadProbeReturn onMedia(GstPad* pad, GstPadProbeInfo* info, gpointer reach);
    static gboolean onWaitOver(gpointer guard);
    const Reach* reachOf(GstPad* pad) const;
    void unwatch();

    Reach mVideo;
    Reach mAudio;
    std::atomic<gint64> mEndAt{-1};
    std::atomic<bool> mWaitOver{false};
    std::function<void()> mWhenOver;
    std::shared_ptr<Guard> mGuard;
};
