/*
 * Turns repeated status readings into one interruption call. Each timer tick passes the reader's
 * status to report, which measures the unbroken run of failures from m_failedSince; start, stop
 * and a good reading all clear that mark.
 */
#include "controls/StreamInterruptionWatch.h"

#include "core/types/KivGstTypes.h"

#include <QDebug>
#include <QElapsedTimer>

#include <memory>

namespace {

StreamInterruptionWatch::Clock steadyClock()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed(); };
}

} // namespace

StreamInterruptionWatch::StreamInterruptionWatch(StatusReader read, std::function<void()> interrupted, Clock clock)
    : m_read(std::move(read))
    , m_interrupted(std::move(interrupted))
    , m_clock(clock ? std::move(clock) : steadyClock())
{
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, [this] { report(m_read()); });
}

void StreamInterruptionWatch::start()
{
    m_watching = true;
    m_failedSince = -1;
    m_poll.start();
}

void StreamInterruptionWatch::stop()
{
    m_watching = false;
    m_failedSince = -1;
    m_poll.stop();
}

bool StreamInterruptionWatch::isFailure(int status)
{
    return status == STREAM_STATUS_FAILED || status == STREAM_STATUS_DISCONNECTED;
}

void StreamInterruptionWatch::report(int status)
{
    if (!m_watching)
        return;
    if (!isFailure(status)) {
        m_failedSince = -1;
        return;
    }
    const qint64 now = m_clock();
    if (m_failedSince < 0)
        m_failedSince = now;
    // Failures at 0, 250, 500 and 750 ms return here, and the one at 1000 ms goes on; a good
    // reading in between restarts the count.
    if (now - m_failedSince < kInterruptionMs)
        return;
    qWarning() << "the stream's sink has reported status" << status << "for" << (now - m_failedSince)
               << "ms: the stream is interrupted";
    // Stopping comes first, so a callback that calls start() keeps its new watch.
    stop();
    m_interrupted();
}
