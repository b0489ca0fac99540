/*
 * Drives the input-signal detection with FakeCapturePage in the capture page's place. Two tests go
 * through InputSignalDetection, which ticks the page on a thread of its own while the test polls
 * the recorded ticks; the third calls the worker directly on the test's thread. The timing checks
 * wait in real time, so a run takes several seconds.
 */
#include "DeviceTestObjects.h"

#include "devices/DetectInputSignalStates.h"
#include "devices/InputSignalDetection.h"

#include "KivTestEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
const QList<InputSignalDetection::ResultConnection> kResults = {
    InputSignalDetection::result<&FakeCapturePage::inputStatesChanged, &FakeCapturePage::onInputStatesChanged>(),
};
} // namespace

TEST(InputSignalDetectionTest, TheFirstStepComesAfterAnIntervalOnTheDetectionThread)
{
    FakeCapturePage page;
    InputSignalDetection detection;
    page.clock.restart();
    detection.start(&page, &page, kResults);
    ASSERT_TRUE(detection.isRunning());
    EXPECT_EQ(detection.thread()->objectName(), QStringLiteral("detect input signal thread"));
    ASSERT_TRUE(KivTestEngine::waitFor([&page] { return page.ticks().size() >= 2; }, 8000));
    const QList<qint64> ticks = page.ticks();
    // Lower bounds only, so a slow machine does not fail the test: ticks at 1500 and 3000 ms pass,
    // a tick right at the start does not.
    EXPECT_GE(ticks.at(0), 1400);
    EXPECT_GE(ticks.at(1) - ticks.at(0), 1000);
    EXPECT_EQ(page.threads().first(), detection.thread());

    QElapsedTimer clock;
    clock.start();
    detection.stop();
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_FALSE(detection.isRunning());
    const int count = page.ticks().size();
    KivTestEngine::waitFor([] { return false; }, 1700);
    EXPECT_EQ(page.ticks().size(), count);
}

TEST(InputSignalDetectionTest, ARestartEndsTheRunningThreadAndConnectsResultsOnce)
{
    FakeCapturePage page;
    InputSignalDetection detection;
    detection.start(&page, &page, kResults);
    bool firstFinished = false;
    // Direct, so the flag is set in the finishing thread itself; a queued call would have to wait
    // for an event loop.
    QObject::connect(detection.thread(), &QThread::finished, detection.thread(), [&firstFinished] { firstFinished = true; },
                     Qt::DirectConnection);
    detection.start(&page, &page, kResults);
    // The first thread was quit and waited for before the second started.
    EXPECT_TRUE(firstFinished);
    ASSERT_TRUE(detection.isRunning());

    Q_EMIT page.inputStatesChanged(1);
    EXPECT_EQ(page.statesReceived, 0); // queued
    QCoreApplication::processEvents();
    // Two starts with the same table still deliver one call; a doubled connection would give 2.
    EXPECT_EQ(page.statesReceived, 1);

    detection.stop();
    InputSignalDetection::disconnectResults(&page, kResults);
    Q_EMIT page.inputStatesChanged(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(page.statesReceived, 1);
}

TEST(InputSignalDetectionTest, AWorkerWithoutAPageIgnoresItsTicksAndStopWithoutATimerDoesNothing)
{
    DetectInputSignalStates worker(nullptr, nullptr);
    worker.stopDetect();
    worker.startDetect();
    worker.startDetect();
    EXPECT_EQ(worker.findChildren<QTimer*>().size(), 1);
    KivTestEngine::waitFor([] { return false; }, 1700);
    worker.stopDetect();
    // The test processes no events between the stop and this check, so a timer merely marked by
    // deleteLater() would still be found.
    EXPECT_TRUE(worker.findChildren<QTimer*>().isEmpty());
}
