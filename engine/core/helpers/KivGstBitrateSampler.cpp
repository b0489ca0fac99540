#include "core/helpers/KivGstBitrateSampler.h"

double KivGstBitrateSampler::sample(quint64 bytes, qint64 nowMs)
{
    // A counter that went back (a restarted element) starts a new series.
    const bool restarted = mHasSample && bytes < mLastBytes;
    if (mHasSample && !restarted && nowMs - mLastMs < kMinSpanMs)
        return mLastKbps;
    double kbps = 0.0;
    if (mHasSample && !restarted)
        kbps = double(bytes - mLastBytes) * 8.0 / 1024.0 / (double(nowMs - mLastMs) / 1000.0);
    mHasSample = true;
    mLastBytes = bytes;
    mLastMs = nowMs;
    mLastKbps = kbps;
    return kbps;
}
