#include "foundation/TerminationSignals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <signal.h>

namespace {

void (*dispositionOf(int number))(int)
{
    struct sigaction current {};
    sigaction(number, nullptr, &current);
    return current.sa_handler;
}

} // namespace

// Started under nohup, the program keeps SIGHUP ignored: the terminal going away does not end it.
// The signals the shell left alone are watched, and given back as they were at the end.
TEST(TerminationSignalsTest, ASignalTheStartingShellIgnoresStaysIgnored)
{
    struct sigaction savedHangUp {};
    sigaction(SIGHUP, nullptr, &savedHangUp);
    signal(SIGHUP, SIG_IGN);
    const auto terminateBefore = dispositionOf(SIGTERM);
    {
        TerminationSignals watch;
        ASSERT_TRUE(watch.isWatching());
        EXPECT_EQ(dispositionOf(SIGHUP), SIG_IGN);
        EXPECT_NE(dispositionOf(SIGTERM), terminateBefore);
        EXPECT_NE(dispositionOf(SIGTERM), SIG_IGN);
        raise(SIGHUP);
    }
    EXPECT_EQ(dispositionOf(SIGHUP), SIG_IGN);
    EXPECT_EQ(dispositionOf(SIGTERM), SIG_DFL);
    sigaction(SIGHUP, &savedHangUp, nullptr);
}

// A signal may come while the window is built, in a nested processEvents() before the event loop
// starts: exit() then finds no loop to end, and the loop must not be entered at all. A signal that
// comes while the loop runs ends it.
TEST(TerminationSignalsTest, ASignalBeforeOrDuringTheEventLoopEndsTheRun)
{
    for (const bool beforeTheLoop : {true, false}) {
        SCOPED_TRACE(beforeTheLoop);
        TerminationSignals watch;
        ASSERT_TRUE(watch.isWatching());
        if (beforeTheLoop) {
            raise(SIGTERM);
            const QDeadlineTimer deadline(5000);
            while (!watch.received() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            ASSERT_TRUE(watch.received());
        } else {
            QTimer::singleShot(0, [] { raise(SIGTERM); });
        }
        // Ends a loop that the signal did not end, with a code of its own.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        watchdog.start(5000);
        EXPECT_EQ(watch.runEventLoop(), 0);
        EXPECT_TRUE(watch.received());
    }
}
