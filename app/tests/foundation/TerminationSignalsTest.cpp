#include "foundation/TerminationSignals.h"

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
