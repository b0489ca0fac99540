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
        const GstClockTime duration = gst_util_uint64_scale_int(samples, GST_SECOND, rate);
        if (continued + mLimits.late + roomFor(duration) < arrival) {
            if (duration <= mLimits.late && catchesUp(continued, arrival, duration)) {
                mSamples += samples;
                stamp.time = continued;
                stamp.duration = duration;
                stamp.late = true;
                return stamp;
            }
            restart = true;
        } else {
            mFirstBehind = GST_CLOCK_TIME_NONE;
            restart = continued > arrival + mLimits.early || staysAhead(continued, arrival);
        }
    }
    if (restart) {
        mBase = arrival;
        mSamples = 0;
        mRate = rate;
        mWindowStart = arrival;
        mLeastLead = G_MAXINT64;
        mFirstBehind = GST_CLOCK_TIME_NONE;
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

// The first late read may open a catch-up; from then on the late sound has to come back at least
// twice as fast as it plays, within half a read, as a held backlog does even on a busy machine.
// Reads at their usual pace do not catch up.
bool LiveAudioStamp::catchesUp(GstClockTime continued, GstClockTime arrival, GstClockTime duration)
{
    const GstClockTime behind = arrival - continued;
    const bool catching =
        !GST_CLOCK_TIME_IS_VALID(mFirstBehind) || behind + mLateSound / 2 <= mFirstBehind + duration / 2;
    if (!GST_CLOCK_TIME_IS_VALID(mFirstBehind)) {
        mFirstBehind = behind;
        mLateSound = 0;
    }
    mLateSound += duration;
    if (!catching)
        mFirstBehind = GST_CLOCK_TIME_NONE;
    return catching;
}

void LiveAudioStamp::restart()
{
    mBase = GST_CLOCK_TIME_NONE;
    mSamples = 0;
    mFirstBehind = GST_CLOCK_TIME_NONE;
}
