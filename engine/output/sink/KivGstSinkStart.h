#pragma once

#include "core/handles/KivGstHandle.h"

#include <gst/gst.h>

#include <condition_variable>
#include <deque>
#include <mutex>

// Where an output begins: its tee pads shift their media so that the output starts at running
// time 0 at its first video frame, and its sound starts at that same moment. The sound leaves its
// encoder before the picture of the same moment, so the sound that comes before the first frame
// is held rather than dropped, and its part from that frame on goes out first: both streams then
// begin together, in a container that can state a late start as in one that cannot. On a loaded
// machine the sound may come later than the first key frame: the frame waits for it, a while.
class KivGstSinkStart {
public:
    KivGstSinkStart() = default;
    KivGstSinkStart(const KivGstSinkStart&) = delete;
    KivGstSinkStart& operator=(const KivGstSinkStart&) = delete;
    ~KivGstSinkStart();

    // Watches the pads until the start is known; either may be null. The output begins at a key
    // frame.
    void begin(GstPad* videoPad, GstPad* audioPad);
    // Asks the encoder behind the video pad for a key frame; outside any lock of the graph.
    static void askForKeyFrame(GstPad* videoPad);
    // Ends the watch of an output that goes before its start was known.
    void end();

private:
    struct Held {
        gint64 runningTime;
        GstClockTime duration;
        KivGst::Handle<GstBuffer> buffer;
    };

    // The encoder's first frame at or after that running time is to be a key frame.
    static void askForKeyFrameAt(GstPad* videoPad, GstClockTime runningTime);
    static GstPadProbeReturn onLeading(GstPad* pad, GstPadProbeInfo* info, gpointer start);
    static GstPadProbeReturn onSound(GstPad* pad, GstPadProbeInfo* info, gpointer start);
    static gint64 runningTimeOf(GstPad* pad, GstBuffer* buffer);
    gint64 chooseStart(gint64 firstFrame) const;
    // Whether the sound held so far begins after that frame.
    bool soundBeginsAfter(gint64 frame) const;
    void holdSound(gint64 runningTime, GstBuffer* buffer);
    static void releaseHeld(GstPad* pad, gint64 start, std::deque<Held>& held);
    static GstBuffer* placeAtStart(GstBuffer* buffer, gint64 runningTime, gint64 start);

    struct Watch {
        KivGst::Handle<GstPad> pad;
        gulong probe = 0;
    };
    // The watch of that pad is over: its probe goes with its callback's answer.
    void watchEnded(GstPad* pad);

    std::mutex mLock;
    std::condition_variable mSoundHeld; // the first sound came, the watch ended, or a wait is over
    int mWaiting = 0;                   // frames waiting for the first sound now
    Watch mVideo;
    Watch mAudio;
    gint64 mStart = -1;
    bool mSoundLeads = false;
    bool mReleased = false;  // the held sound went out
    bool mReleasing = false; // and is going out now, on the sound's thread
    int mFramesBeforeKey = 0; // frames left out before the first key frame
    int mKeyFramesAsked = 0;  // key frames asked for again since the start
    gint64 mKeyFrameAt = -1;  // the running time the key frame is asked for at, -1: at once
    std::deque<Held> mHeld;
};
