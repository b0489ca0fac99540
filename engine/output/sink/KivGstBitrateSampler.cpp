#include "output/sink/KivGstBitrateSampler.h"

double KivGstBitrateSampler::sample(quint64 bytes, qint64 nowMs)
{
    if (mHasSample && nowMs == mLastMs)
        return mLastKbps;
    double kbps = 0.0;
    // A counter that went back (a restarted element) starts a new series.
    if (mHasSample && bytes >= mLastBytes && nowMs > mLastMs)
        kbps = double(bytes - mLastBytes) * 8.0 / 1024.0 / (double(nowMs - mLastMs) / 1000.0);
    mHasSample = true;
    mLastBytes = bytes;
    mLastMs = nowMs;
    mLastKbps = kbps;
    return kbps;
}
