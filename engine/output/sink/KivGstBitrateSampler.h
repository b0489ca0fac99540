#pragma once

#include <QtGlobal>

// The upload bit rate between two reads of a byte counter, in kilobits (1024 bits) per second.
class KivGstBitrateSampler {
public:
    // 0 for the first sample; a second read within the same millisecond repeats the last rate
    // instead of dividing by a zero span.
    double sample(quint64 bytes, qint64 nowMs);

private:
    bool mHasSample = false;
    quint64 mLastBytes = 0;
    qint64 mLastMs = 0;
    double mLastKbps = 0.0;
};
