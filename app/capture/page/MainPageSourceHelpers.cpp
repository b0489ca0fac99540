// What the source operations share: the bounded wait for an engine report.
#include "capture/page/MainPage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

constexpr int kHelperSourceWaitMs = 10000;
constexpr int kWaitRoundMs = 100;
// Between rounds the wait sleeps in an event loop of its own, so that it does not spin.
constexpr int kWaitNapMs = 10;

void waitRound()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, kWaitRoundMs);
    QEventLoop nap;
    QTimer::singleShot(kWaitNapMs, &nap, &QEventLoop::quit);
    nap.exec();
}

} // namespace

bool MainPage::waitForSourceStatus(bool checkGraph)
{
    QElapsedTimer clock;
    clock.start();
    while (m_waitingForSource && clock.elapsed() < kHelperSourceWaitMs) {
        if (checkGraph && !m_graph)
            break;
        waitRound();
    }
    if (checkGraph && !m_graph) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return false;
    }
    return true;
}
