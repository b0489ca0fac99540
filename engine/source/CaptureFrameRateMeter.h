#pragma once

#include <QElapsedTimer>

#include <atomic>

// Measures a capture's frame rate once a second from the frames it counts on the streaming
// thread. A reader sees 0 once no measurement was made for more than two seconds.
class CaptureFrameRateMeter {
public:
    // Zeroes the counters and starts the clock.
    void reset();
    void countFrame();
    double read();

    // The same with the clock readings given: ms on the meter's clock, ms since the epoch.
    void countFrameAt(qint64 elapsedMs, qint64 wallMs);
    double readAt(qint64 wallMs);

private:
    QElapsedTimer mTimer;
    std::atomic<double> mMeasured{0.0};
    std::atomic<qint64> mLastMeasurement{0};
    std::atomic<qint64> mLastMeasurementWall{0};
    std::atomic<qint64> mLastRead{0};
    std::atomic<quint32> mFrameCount{0};
    std::atomic<quint32> mFrameCountAtMeasurement{0};
};
