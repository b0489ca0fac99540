#include "core/handles/KivStopFlag.h"

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;

// What a look between two waits finds, after the steps its owner took.
TEST(KivStopFlagTest, AWaitAnswersWhetherTheFlagIsRaised)
{
    const struct {
        const char* steps;
        bool raisedAtStart;
        bool raise;
        bool clear;
        bool expected;
    } cases[] = {
        {"made lowered", false, false, false, false},
        {"made raised", true, false, false, true},
        {"raised", false, true, false, true},
        {"raised, then cleared for a new watch", false, true, true, false},
        {"made raised, then cleared", true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        KivStopFlag flag(c.raisedAtStart);
        if (c.raise)
            flag.raise();
        if (c.clear)
            flag.clear();
        EXPECT_EQ(flag.isRaised(), c.expected);
        EXPECT_EQ(flag.waitFor(1ms), c.expected);
    }
}

// A watch waiting its period out is stopped by the raise: a raise that did not wake the
// wait would hold this test for an hour, far past its time limit.
TEST(KivStopFlagTest, ARaiseEndsTheWaitOfAnotherThread)
{
    KivStopFlag flag(false);
    bool woken = false;
    std::thread watch([&] { woken = flag.waitFor(1h); });
    flag.raise();
    watch.join();
    EXPECT_TRUE(woken);
}
