#pragma once

#include "core/handles/KivGstHandle.h"
#include "source/audio/LiveAudioStamp.h"
#include "source/audio/LiveCaptureReopen.h"

#include <gst/gst.h>

#include <functional>
#include <mutex>

// Watches the output of a live audio capture element in a running graph. Its buffers get
// continuous times (LiveAudioStamp), a handover plays from its arrival, its latency leaves a
// handover room to come a little late,
// and sound too late for the mixer is left out; when the
// element fails because its sound server went away, its end of stream (if any) is kept from the
// mixer, so the rest of the graph goes on, and the loss is reported once; the element is opened
// again when the server answers again, its times go on from there, and the return is reported.
class LiveCaptureWatch {
public:
    struct Handlers {
        // Called on the thread that saw the failure.
        std::function<void()> lost;
        // Called on the reopening's worker, once the element plays again after a loss.
        std::function<void()> back;
    };

    LiveCaptureWatch(GstElement* capture, Handlers handlers);
    ~LiveCaptureWatch();
    LiveCaptureWatch(const LiveCaptureWatch&) = delete;
    LiveCaptureWatch& operator=(const LiveCaptureWatch&) = delete;

    // The element after the capture on the same server (its monitor), opened again before it.
    void setCompanion(GstElement* element);

private:
    struct Link;

    static GstPadProbeReturn onData(GstPad* pad, GstPadProbeInfo* info, gpointer data);
    static void onError(GstBus* bus, GstMessage* message, gpointer data);
    // False for a buffer that is left out.
    bool restamp(GstPadProbeInfo* info);
    void noteCaps(GstEvent* event);
    // Answers the room a handover has in place of the latency the capture answers.
    void giveRoom(GstQuery* query);
    // Under mLock: where the read of that length begins on the clock.
    GstClockTime arrivalOf(GstBuffer* buffer, GstClockTime duration) const;
    // Under mLock, as the buffer after a stretch of late sound is kept.
    void logLeftOut(const LiveAudioStamp::Stamp& kept);
    void noteEnded();
    void noteBack();

    KivGst::Handle<GstElement> mCapture;
    KivGst::Handle<GstPad> mPad;
    gulong mProbe = 0;
    KivGst::Handle<GstBus> mBus;
    gulong mErrorHandler = 0;
    // Owned by the bus handler.
    Link* mLink = nullptr;
    Handlers mHandlers;

    // Guards the stamp and the format; taken by the streaming thread for each buffer.
    mutable std::mutex mLock;
    LiveAudioStamp mStamp;
    int mRate = 0;
    int mFrameBytes = 0;
    // Late sound was left out: the next buffer kept starts a discontinuity, and the log tells how
    // much was left out.
    GstClockTime mLeftOut = 0;
    // What the latency answered last added for a handover, so that a change is logged once.
    GstClockTime mRoom = 0;
    bool mLost = false;
    std::unique_ptr<LiveCaptureReopen> mReopen;
};
