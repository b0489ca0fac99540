#include "source/audio/LiveAudioStamp.h"

#include <algorithm>

LiveAudioStamp::Stamp LiveAudioStamp::next(GstClockTime arrival, guint64 samples, int rate)
{
    Stamp stamp;
    if (rate <= 0 || !GST_CLOCK_TIME_IS_VALID(arrival))
        return stamp;
    bool restart = !GST_CLOCK_TIME_IS_VALID(mBase) || rate != mRate;
    if (!restart) {
        // Counted from one base, so that rounding never adds up to a gap or an overlap.
        const GstClockTime continued = mBase + gst_util_uint64_scale_int(mSamples, GST_SECOND, rate);
        restart = continued + mLimits.late < arrival || continued > arrival + mLimits.early
                  || staysAhead(continued, arrival);
    }
    if (restart) {
        mBase = arrival;
        mSamples = 0;
        mRate = rate;
        mWindowStart = arrival;
        mLeastLead = G_MAXINT64;
    }
    stamp.time = mBase + gst_util_uint64_scale_int(mSamples, GST_SECOND, rate);
    mSamples += samples;
    stamp.duration = mBase + gst_util_uint64_scale_int(mSamples, GST_SECOND, rate) - stamp.time;
    stamp.restarted = restart;
    return stamp;
}

// The least lead over a settling time: a burst source comes down to its arrival once a burst.
bool LiveAudioStamp::staysAhead(GstClockTime continued, GstClockTime arrival)
{
    mLeastLead = std::min(mLeastLead, GST_CLOCK_DIFF(arrival, continued));
    if (arrival < mWindowStart + mLimits.settling)
        return false;
    const bool ahead = mLeastLead > GstClockTimeDiff(mLimits.ahead);
    mWindowStart = arrival;
    mLeastLead = G_MAXINT64;
    return ahead;
}

void LiveAudioStamp::restart()
{
    mBase = GST_CLOCK_TIME_NONE;
    mSamples = 0;
}
