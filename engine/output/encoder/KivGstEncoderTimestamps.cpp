#include "output/encoder/KivGstEncoderTimestamps.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "Encoder"

namespace {
// A buffer further than this from its place in the regular sequence ends the regularisation.
const GstClockTime kResetDistance = 499999999;
}

void KivGstEncoderTimestamps::startRegularisation(bool regularise,
                                                  const KivGstFrameRate& frameRate)
{
    mRateN = guint64(qMax(0, frameRate.getFrameRateN()));
    mRateD = guint64(qMax(0, frameRate.getFrameRateD()));
    // A rate without frames must never reach the frame-duration division.
    mRegularise = regularise && mRateN != 0 && mRateD != 0;
    mBasePts = kUnset;
    mFrameCount = 0;
}

void KivGstEncoderTimestamps::modifyPts(GstBuffer* buffer)
{
    if (!GST_BUFFER_PTS_IS_VALID(buffer))
        return;
    if (mRegularise) {
        regularise(buffer);
        return;
    }
    // Without regularisation the probe only keeps presentation times apart.
    if (GST_BUFFER_PTS(buffer) == mLastOutputPts && mLastOutputPts != kUnset)
        GST_BUFFER_PTS(buffer) = mLastOutputPts + 1;
    mLastOutputPts = GST_BUFFER_PTS(buffer);
}

void KivGstEncoderTimestamps::regularise(GstBuffer* buffer)
{
    const GstClockTime pts = GST_BUFFER_PTS(buffer);
    if (mBasePts == kUnset) {
        mBasePts = pts;
        mFrameCount = 1;
    } else {
        GstClockTime expected = mBasePts + mRateD * GST_SECOND * mFrameCount / mRateN;
        const GstClockTime distance = expected > pts ? expected - pts : pts - expected;
        if (distance > kResetDistance) {
            KIVLOG(LOG_LEVEL_ERROR, "PTS reset!, new pts = %llu, origin pts = %llu, frame count %llu",
                   (unsigned long long)expected, (unsigned long long)pts,
                   (unsigned long long)mFrameCount);
            mRegularise = false;
        } else {
            // Frames dropped before the encoder leave their places empty: the ones after them keep
            // their own, so that the picture never runs ahead of its sound.
            if (pts > expected + mRateD * GST_SECOND / mRateN / 2) {
                mFrameCount = gst_util_uint64_scale_round(pts - mBasePts, mRateN, mRateD * GST_SECOND);
                expected = mBasePts + mRateD * GST_SECOND * mFrameCount / mRateN;
            }
            ++mFrameCount;
            GST_BUFFER_PTS(buffer) = expected;
        }
    }
    mLastOutputPts = GST_BUFFER_PTS(buffer);
    // The first frame has no decoding time before zero: it keeps none rather than a wrapped one.
    const GstClockTime duration = mRateD * GST_SECOND / mRateN;
    const GstClockTime outputPts = GST_BUFFER_PTS(buffer);
    GST_BUFFER_DTS(buffer) = outputPts >= duration ? outputPts - duration : GST_CLOCK_TIME_NONE;
}

bool KivGstEncoderTimestamps::passBuffer(KIV_MEDIA_TYPE type, GstBuffer* buffer)
{
    PauseState& state = type == KIV_MEDIA_TYPE_VIDEO ? mVideoPause : mAudioPause;
    const GstClockTime pts = GST_BUFFER_PTS(buffer);
    if (!GST_CLOCK_TIME_IS_VALID(pts))
        return !mPaused;
    if (mPaused) {
        if (!state.pending) {
            state.pauseStart = pts >= state.pausedOffset ? pts - state.pausedOffset : 0;
            state.pending = true;
        }
        return false;
    }
    if (state.pending) {
        // Times that ran backwards across the pause leave the offset as it was.
        if (pts >= state.pauseStart)
            state.pausedOffset = pts - state.pauseStart;
        state.pending = false;
    }
    if (state.pausedOffset != 0) {
        GST_BUFFER_PTS(buffer) = pts >= state.pausedOffset ? pts - state.pausedOffset : 0;
        // Decoding times move with presentation times, so none lies after its frame.
        const GstClockTime dts = GST_BUFFER_DTS(buffer);
        if (GST_CLOCK_TIME_IS_VALID(dts))
            GST_BUFFER_DTS(buffer) = dts >= state.pausedOffset ? dts - state.pausedOffset : 0;
    }
    return true;
}

void KivGstEncoderTimestamps::clearPause()
{
    mPaused = false;
    mVideoPause = PauseState();
    mAudioPause = PauseState();
}
