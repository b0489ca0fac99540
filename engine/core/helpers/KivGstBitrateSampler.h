#pragma once

#include <QtGlobal>

// The upload bit rate of a byte counter, in kilobits (1024 bits) per second, over windows of at
// least kMinSpanMs. Several readers share one sampler (the status bar, the bandwidth test): a read
// soon after another repeats the last measured rate, where a window of a few milliseconds would
// read a burst or, more often, nothing at all.
class KivGstBitrateSampler {
public:
    static constexpr qint64 kMinSpanMs = 500;

    // 0 until the first window has passed (not measured yet), and after the counter started again.
    double sample(quint64 bytes, qint64 nowMs);

private:
    bool mHasSample = false;
    quint64 mLastBytes = 0;
    qint64 mLastMs = 0;
    double mLastKbps = 0.0;
};
