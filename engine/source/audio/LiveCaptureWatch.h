#pragma once

#include "core/KivGstHandle.h"
#include "source/audio/LiveAudioStamp.h"

#include <gst/gst.h>

#include <functional>
#include <memory>
#include <mutex>

// Watches the output of a live audio capture element in a running graph. Its buffers get
// continuous times (LiveAudioStamp); when the element fails because its sound server went away,
// its end of stream (if any) is kept from the mixer, the loss is reported, and the element is
// opened again every half second until the server answers, when the sound goes on by itself.
class LiveCaptureWatch {
public:
    struct Handlers {
        // Called on the engine's main loop thread.
        std::function<void()> lost;
        // The server answers again; the element is open and about to play.
        std::function<void()> back;
    };

    LiveCaptureWatch(GstElement* capture, Handlers handlers);
    ~LiveCaptureWatch();
    LiveCaptureWatch(const LiveCaptureWatch&) = delete;
    LiveCaptureWatch& operator=(const LiveCaptureWatch&) = delete;

    bool isLost() const;

private:
    struct Shared;

    static GstPadProbeReturn onData(GstPad* pad, GstPadProbeInfo* info, gpointer data);
    static gboolean onRetry(gpointer data);
    static void onError(GstBus* bus, GstMessage* message, gpointer data);
    void restamp(GstPadProbeInfo* info);
    void noteCaps(GstEvent* event);
    void noteEnded();
    // On the main loop thread; false once the element plays again.
    bool reopen();
    void reportLoss();

    KivGst::Handle<GstElement> mCapture;
    KivGst::Handle<GstPad> mPad;
    gulong mProbe = 0;
    KivGst::Handle<GstBus> mBus;
    gulong mErrorHandler = 0;
    Handlers mHandlers;
    std::shared_ptr<Shared> mShared;

    // Guards the stamp and the format; taken by the streaming thread for each buffer.
    mutable std::mutex mLock;
    LiveAudioStamp mStamp;
    int mRate = 0;
    int mFrameBytes = 0;
    bool mLost = false;
    bool mReported = false;
};
