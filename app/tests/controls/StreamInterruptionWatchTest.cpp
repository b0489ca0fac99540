/*
 * Feeds a StreamInterruptionWatch with sink statuses and checks when, and how often, it calls back
 * to say that the stream is interrupted. The watch is built from a callable that reads the status,
 * one to run on interruption and an optional clock. The table and the stop and restart test supply
 * a clock that returns a local variable and push statuses in through report(), so no real time has
 * to pass. The last test leaves the clock out and lets the watch poll for itself while Qt's event
 * loop runs.
 */
#include "controls/StreamInterruptionWatch.h"

#include "core/types/KivGstTypes.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

// One status report of the stream's sink, at a time of the test's clock.
struct Report {
    qint64 atMs;
    int status;
};

// interruptedAt is the zero-based index in reports of the one being delivered when the callback
// runs.
struct WatchCase {
    const char* name;
    std::vector<Report> reports;
    // The report at which the stream is interrupted; -1 for none.
    int interruptedAt;
};

constexpr int kOk = STREAM_STATUS_STREAMING;
constexpr int kFailed = STREAM_STATUS_FAILED;
constexpr int kLost = STREAM_STATUS_DISCONNECTED;

// The second is measured from the first failure of an unbroken run, and its end counts: lost at 0,
// 999 and 1000 interrupts at index 2. Any other status, -1 included, ends the run, so failures at
// 0 and 1250 with a -1 at 750 leave a run that has only just begun.
const WatchCase kCases[] = {
    {"a stream that publishes is never interrupted", {{0, kOk}, {1000, kOk}, {5000, kOk}, {60000, kOk}}, -1},
    {"a destination without a status is never interrupted", {{0, -1}, {3000, -1}, {9000, -1}}, -1},
    {"a failure that lasts a second interrupts", {{0, kOk}, {250, kFailed}, {900, kFailed}, {1250, kFailed}}, 3},
    {"a lost connection that lasts a second interrupts", {{0, kLost}, {999, kLost}, {1000, kLost}}, 2},
    {"failed and lost alike count as one failure", {{0, kFailed}, {500, kLost}, {1000, kFailed}}, 2},
    {"a failure from the first report interrupts", {{0, kFailed}, {1250, kFailed}}, 1},
    {"a failure shorter than a second is forgiven",
     {{0, kFailed}, {900, kFailed}, {1000, kOk}, {1100, kFailed}, {2000, kFailed}}, -1},
    {"the second counts from the last recovery",
     {{0, kFailed}, {900, kOk}, {1000, kFailed}, {1900, kFailed}, {2000, kFailed}}, 4},
    {"a report without a status breaks a run of failures", {{0, kFailed}, {750, -1}, {1250, kFailed}}, -1},
};

class StreamInterruptionWatchTest : public testing::TestWithParam<WatchCase> {};

} // namespace

TEST_P(StreamInterruptionWatchTest, InterruptsOnceWhenAFailureLastsASecond)
{
    const WatchCase& tested = GetParam();
    // The callbacks capture these by reference, so now must be set before each report() and index
    // must still name that report while it runs.
    qint64 now = 0;
    int interruptions = 0;
    int interruptedAt = -1;
    int index = 0;
    StreamInterruptionWatch watch([] { return kOk; }, [&] {
        ++interruptions;
        interruptedAt = index;
    }, [&] { return now; });
    watch.start();
    for (; index < int(tested.reports.size()); ++index) {
        now = tested.reports[index].atMs;
        watch.report(tested.reports[index].status);
    }
    EXPECT_EQ(interruptedAt, tested.interruptedAt);
    EXPECT_EQ(interruptions, tested.interruptedAt < 0 ? 0 : 1);
    // The watch stops itself when it interrupts, so it is still watching just in the rows that
    // expect -1.
    EXPECT_EQ(watch.isWatching(), tested.interruptedAt < 0);
    if (tested.interruptedAt < 0)
        return;
    // Once interrupted it has stopped: later failures say nothing more.
    for (int more = 0; more < 3; ++more) {
        // Ten seconds a step: a watch that had merely begun a new run would interrupt again by the
        // second of these reports.
        now += 10000;
        watch.report(kFailed);
    }
    EXPECT_EQ(interruptions, 1);
}

INSTANTIATE_TEST_SUITE_P(Reports, StreamInterruptionWatchTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<WatchCase>& info) {
                             // Test names may not hold spaces or punctuation, so these become
                             // underscores. The cast is needed because isalnum() is undefined for
                             // negative char values.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(StreamInterruptionWatch, AStoppedOrNeverStartedWatchSaysNothing)
{
    qint64 now = 0;
    int interruptions = 0;
    StreamInterruptionWatch watch([] { return kFailed; }, [&] { ++interruptions; }, [&] { return now; });
    watch.report(kFailed);
    now = 5000;
    watch.report(kFailed);
    EXPECT_EQ(interruptions, 0) << "never started";
    watch.start();
    watch.report(kFailed);
    now = 6000;
    watch.stop();
    now = 9000;
    watch.report(kFailed);
    EXPECT_EQ(interruptions, 0) << "stopped";
    // A new start counts afresh: the failure before the stop is forgotten.
    watch.start();
    // This begins a run at 9000, and 9500 is only half a second into it. Had the run from 5000
    // survived the stop, 4500 ms would have passed and the watch would interrupt.
    watch.report(kFailed);
    now = 9500;
    watch.report(kFailed);
    EXPECT_EQ(interruptions, 0);
}

// On its own clock and timer the watch reads the sink's status itself.
TEST(StreamInterruptionWatch, PollsTheSinkItselfUntilTheFailureHasLasted)
{
    int status = kOk;
    int reads = 0;
    int interruptions = 0;
    StreamInterruptionWatch watch([&] {
        ++reads;
        return status;
    }, [&] { ++interruptions; });
    watch.start();
    // A second read shows that polling repeats and is not a single look at the start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reads >= 2; }, 20000));
    EXPECT_EQ(interruptions, 0);
    status = kLost;
    ASSERT_TRUE(QTest::qWaitFor([&] { return interruptions > 0; }, 30000));
    const int readsWhenInterrupted = reads;
    QTest::qWait(3 * StreamInterruptionWatch::kPollMs);
    EXPECT_EQ(interruptions, 1);
    EXPECT_EQ(reads, readsWhenInterrupted) << "the watch stops polling once it has interrupted";
    EXPECT_FALSE(watch.isWatching());
}
