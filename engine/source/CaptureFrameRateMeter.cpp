#include "source/CaptureFrameRateMeter.h"

#include <QDateTime>

namespace {
constexpr qint64 kMeasureIntervalMs = 1000;
constexpr qint64 kStallMs = 2000;
} // namespace

void CaptureFrameRateMeter::reset()
{
    mLastMeasurement = 0;
    mLastRead = 0;
    mFrameCount = 0;
    mFrameCountAtMeasurement = 0;
    mTimer.start();
}

void CaptureFrameRateMeter::countFrame()
{
    countFrameAt(mTimer.isValid() ? mTimer.elapsed() : 0, QDateTime::currentMSecsSinceEpoch());
}

double CaptureFrameRateMeter::read()
{
    return readAt(QDateTime::currentMSecsSinceEpoch());
}

void CaptureFrameRateMeter::countFrameAt(qint64 elapsedMs, qint64 wallMs)
{
    const quint32 count = ++mFrameCount;
    const qint64 last = mLastMeasurement;
    if (elapsedMs - last < kMeasureIntervalMs)
        return;
    mMeasured = (count - mFrameCountAtMeasurement) * 1000.0 / static_cast<double>(elapsedMs - last);
    mLastMeasurement = elapsedMs;
    mFrameCountAtMeasurement = count;
    mLastMeasurementWall = wallMs;
}

double CaptureFrameRateMeter::readAt(qint64 wallMs)
{
    const qint64 last = mLastMeasurement;
    const bool stalled = last == mLastRead && wallMs - mLastMeasurementWall > kStallMs;
    mLastRead = last;
    return stalled ? 0.0 : mMeasured.load();
}
