#pragma once

#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstTypes.h"

#include <gst/gst.h>

#include <atomic>

// The timestamp work of one encoder's buffer probes: regularising video presentation times to
// the profile's frame rate, and dropping buffers while paused with the paused time taken out
// afterwards. Video and audio each keep their own pause fields, so each branch's streaming
// thread touches only its own.
class KivGstEncoderTimestamps {
public:
    static constexpr GstClockTime kUnset = GST_CLOCK_TIME_NONE;

    // Starts a fresh regular sequence at the profile's rate. A rate without frames (a zero
    // numerator or denominator) keeps the incoming times instead.
    void startRegularisation(bool regularise, const KivGstFrameRate& frameRate);
    bool isRegularising() const { return mRegularise; }

    // The timestamp probe's work on one writable video buffer.
    void modifyPts(GstBuffer* buffer);
    // The pause handling of one writable buffer of that branch; false drops the buffer.
    bool passBuffer(KIV_MEDIA_TYPE type, GstBuffer* buffer);

    void setPaused(bool paused) { mPaused = paused; }
    bool isPaused() const { return mPaused; }
    // Back to no pause at all; only when neither branch runs any more.
    void clearPause();

private:
    struct PauseState {
        bool pending = false;
        GstClockTime pauseStart = 0;
        GstClockTime pausedOffset = 0;
    };

    void regularise(GstBuffer* buffer);

    bool mRegularise = false;
    guint64 mRateN = 0;
    guint64 mRateD = 0;
    GstClockTime mBasePts = kUnset;
    guint64 mFrameCount = 0;
    GstClockTime mLastOutputPts = kUnset;

    std::atomic<bool> mPaused{false};
    PauseState mVideoPause;
    PauseState mAudioPause;
};
