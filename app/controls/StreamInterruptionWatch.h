#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Watches a running stream's sink status: a failure (5 or 6) that lasts kInterruptionMs calls
// interrupted once, and the watch stops. It never reconnects; its owner ends the stream. A second
// forgives a passing report, and the user hears of a lost stream within two seconds of the loss.
class StreamInterruptionWatch : public QObject {
public:
    using StatusReader = std::function<int()>;
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    static constexpr qint64 kInterruptionMs = 1000;
    static constexpr int kPollMs = 250;

    // Without a clock the watch keeps its own monotonic one.
    StreamInterruptionWatch(StatusReader read, std::function<void()> interrupted, Clock clock = {});

    // Polls the status every kPollMs until stop() or the interruption.
    void start();
    void stop();
    bool isWatching() const { return m_watching; }

    // One report of the sink's status, at the clock's present time.
    void report(int status);

    static bool isFailure(int status);

private:
    StatusReader m_read;
    std::function<void()> m_interrupted;
    Clock m_clock;
    QTimer m_poll;
    bool m_watching = false;
    // When the present run of failure reports began; negative while the sink reports none.
    qint64 m_failedSince = -1;
};
