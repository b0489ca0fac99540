/*
 * Checks the signal for a changed default sound output against a running PulseAudio server, whose
 * defaults are switched with pactl while a signal spy counts. Where no server is available, that
 * test is skipped.
 */
#include "source/audio/MacSystemAudioOutputMonitor.h"

#include "KivTestEngine.h"
#include "PulseTestServer.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using ZuririVEV::System::MacSystemAudioOutputMonitor;
using ZuririVEV::System::SystemAudioOutputMonitor;

// The base class refuses to start, and stop must do no harm after a refused start.
TEST(SystemAudioOutputMonitor, BaseMonitorDoesNotStart)
{
    SystemAudioOutputMonitor monitor;
    EXPECT_FALSE(monitor.start());
    monitor.stop();
}

TEST(SystemAudioOutputMonitor, EmitsOnceForEachChangeOfTheDefaultSinkOnly)
{
    KivTestEngine::start();
    if (!PulseTestServer::available())
        GTEST_SKIP() << "no PulseAudio server";
    // The other sink restores the default sink when it goes.
    PulseTestServer::NullSink other(QStringLiteral("kiv_monitor_test_sink"));
    ASSERT_TRUE(other.isLoaded());
    const QString original = PulseTestServer::defaultSink();

    MacSystemAudioOutputMonitor monitor;
    QSignalSpy changes(&monitor, &SystemAudioOutputMonitor::systemAudioChanged);
    ASSERT_TRUE(monitor.start());

    PulseTestServer::pactl({QStringLiteral("set-default-sink"), other.name()});
    // At least one is enough to end the wait; a surplus signal is caught by the exact count
    // further down.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return changes.count() >= 1; }, 3000));
    // A new default input and a repeated default output change nothing.
    PulseTestServer::pactl({QStringLiteral("set-default-source"), other.monitor()});
    PulseTestServer::pactl({QStringLiteral("set-default-sink"), other.name()});
    // The condition never holds, so this is a fixed wait that gives an unwanted signal time to
    // arrive.
    KivTestEngine::waitFor([] { return false; }, 500);
    EXPECT_EQ(changes.count(), 1);

    PulseTestServer::pactl({QStringLiteral("set-default-sink"), original});
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return changes.count() >= 2; }, 3000));
    monitor.stop();
    // The count must stay at 2 after stop as well.
    KivTestEngine::waitFor([] { return false; }, 300);
    EXPECT_EQ(changes.count(), 2);
}
