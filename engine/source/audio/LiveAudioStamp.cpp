#include "source/audio/LiveAudioStamp.h"

LiveAudioStamp::Stamp LiveAudioStamp::next(GstClockTime arrival, guint64 samples, int rate)
{
    Stamp stamp;
    if (rate <= 0 || !GST_CLOCK_TIME_IS_VALID(arrival))
        return stamp;
    bool restart = !GST_CLOCK_TIME_IS_VALID(mBase) || rate != mRate;
    if (!restart) {
        // Counted from one base, so that rounding never adds up to a gap or an overlap.
        const GstClockTime continued = mBase + gst_util_uint64_scale_int(mSamples, GST_SECOND, rate);
        restart = continued + mLimits.late < arrival || continued > arrival + mLimits.early;
    }
    if (restart) {
        mBase = arrival;
        mSamples = 0;
        mRate = rate;
    }
    stamp.time = mBase + gst_util_uint64_scale_int(mSamples, GST_SECOND, rate);
    mSamples += samples;
    stamp.duration = mBase + gst_util_uint64_scale_int(mSamples, GST_SECOND, rate) - stamp.time;
    stamp.restarted = restart;
    return stamp;
}

void LiveAudioStamp::restart()
{
    mBase = GST_CLOCK_TIME_NONE;
    mSamples = 0;
}
