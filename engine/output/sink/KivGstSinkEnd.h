#pragma once

#include "core/handles/KivGstHandle.h"

#include <gst/gst.h>

#include <QReadWriteLock>

#include <atomic>
#include <functional>
#include <memory>

// Where an output ends: a stop ends its picture and its sound together, and with every frame its
// video encoder was given before the stop. At the stop a mark follows the last frame given to the
// video encoder, and the picture goes on until that mark has come out of it; the two reach the
// output at different times (a sound server hands its sound over in pieces, an encoder lags on a
// busy machine), so each branch then goes on until its media reaches the time the other has
// reached, for a few seconds at most.
class KivGstSinkEnd {
public:
    KivGstSinkEnd();
    KivGstSinkEnd(const KivGstSinkEnd&) = delete;
    KivGstSinkEnd& operator=(const KivGstSinkEnd&) = delete;
    ~KivGstSinkEnd();

    // Follows how far the media of the tee pads has come; either may be null.
    void watch(GstPad* videoPad, GstPad* audioPad);
    // The stop: the end is where the frames given to the video encoder before it come out, or
    // where the branch furthest on has come. When a waiting branch has put out no media for a
    // while, and once the wait is over (every branch at its end, or its bound passed), whenOver
    // runs on the main loop: a branch that gets no more media (its source paused) ends by it.
    void begin(std::function<void()> whenOver);
    // For a stopping branch's blocked item: whether it still goes out. An idle branch that has
    // come short of the end waits for its media, one that never carried any does not.
    bool goesOn(GstPad* pad, GstPadProbeInfo* info) const;

private:
    struct Reach {
        KivGstSinkEnd* owner = nullptr;
        KivGst::Handle<GstPad> pad;
        // Where the encoder behind the pad takes its media; null when the pad has none.
        KivGst::Handle<GstPad> encoderInput;
        gulong probe = 0;
        std::atomic<gint64> end{-1};       // running time the pad's media has come to, -1 before any
        std::atomic<gint64> lastMedia{0};  // monotonic time of its last media
        std::atomic<bool> awaited{false};  // the stop's mark is on its way behind the encoder's frames
        std::atomic<bool> marked{false};   // and has come out
        // The longest wait between two of its media in the present and the previous window of a
        // few seconds: an encoder that has fallen behind puts out its frames in bursts.
        std::atomic<gint64> longestGap{0};
        std::atomic<gint64> earlierGap{0};
        std::atomic<gint64> windowFrom{0};

        bool waitsForMark() const { return awaited && !marked; }
        void notePace(gint64 now);
        // How long it may put out nothing before it counts as stalled.
        gint64 stalledAfter() const;
    };
    struct Guard {
        QReadWriteLock lock;
        KivGstSinkEnd* end = nullptr;
    };

    static GstPadProbeReturn onMedia(GstPad* pad, GstPadProbeInfo* info, gpointer reach);
    static gboolean onWaitCheck(gpointer guard);
    bool markEncoderInput(Reach& reach);
    bool waiting() const;
    const Reach* reachOf(GstPad* pad) const;
    void unwatch();

    Reach mVideo;
    Reach mAudio;
    std::atomic<gint64> mEndAt{-1};
    std::atomic<gint64> mStopAt{-1}; // the running time the stop came at
    std::atomic<guint64> mMark{0}; // the number of this stop's mark
    std::atomic<bool> mWaitOver{false};
    gint64 mBegunAt = 0;
    std::function<void()> mWhenOver;
    std::shared_ptr<Guard> mGuard;
};
