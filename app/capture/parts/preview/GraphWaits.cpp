/*
 * Blocks a caller for a bounded time while Qt events are still delivered, so that slots running
 * inside the wait can change the very state it waits for. For that reason the graph is asked for
 * again through the accessor at each check, and the flags come in by reference. The deadlines are
 * milliseconds counted from the call.
 */
#include "capture/parts/preview/GraphWaits.h"

#include "media/KivMediaGraph.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

constexpr int kGraphWaitRoundMs = 100;
// Between rounds the report wait sleeps in an event loop of its own, so that it does not spin.
constexpr int kReportWaitNapMs = 10;

void reportWaitRound()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, kGraphWaitRoundMs);
    QEventLoop nap;
    QTimer::singleShot(kReportWaitNapMs, &nap, &QEventLoop::quit);
    nap.exec();
}

} // namespace

GraphWaits::GraphWaits(std::function<KivMediaGraph*()> graph, std::function<bool()> runPending)
    : m_graph(std::move(graph))
    , m_runPending(std::move(runPending))
{
}

bool GraphWaits::waitForRun(int deadlineMs) const
{
    QElapsedTimer waited;
    waited.start();
    // The order of the tests matters: a null graph ends the loop before it is dereferenced. A
    // running graph is not enough while m_runPending still answers true.
    while (m_graph() && !(m_graph()->isGraphRunning() && !m_runPending()) && waited.elapsed() < deadlineMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kGraphWaitRoundMs);
    if (!m_graph()) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return false;
    }
    if (!m_graph()->isGraphRunning() || m_runPending()) {
        qCritical() << Q_FUNC_INFO << "timeout, run graph failed!!";
        return false;
    }
    return true;
}

bool GraphWaits::waitForClear(const bool& flag, int deadlineMs) const
{
    qDebug() << Q_FUNC_INFO << "Waiting for deleting sources finished";
    QElapsedTimer waited;
    waited.start();
    while (flag && m_graph() && waited.elapsed() < deadlineMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kGraphWaitRoundMs);
    // The flag alone decides, so an output that cleared just as the graph went or the time ran out
    // still counts as cleared.
    return !flag;
}

bool GraphWaits::waitForReport(const bool& waiting, bool checkGraph, int deadlineMs) const
{
    QElapsedTimer clock;
    clock.start();
    while (waiting && clock.elapsed() < deadlineMs) {
        if (checkGraph && !m_graph())
            break;
        reportWaitRound();
    }
    if (checkGraph && !m_graph()) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return false;
    }
    // This only says that the graph was not found gone; whether the report came in time is read
    // from the caller's own flag.
    return true;
}
