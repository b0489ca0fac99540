#include "source/audio/LiveAudioStamp.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kRate = 48000;
// 10 ms of samples.
constexpr guint64 kRead = 480;
constexpr GstClockTime kMs = GST_MSECOND;

// Two seconds of samples, as a server that hands its sound over two seconds at a time reads.
constexpr guint64 kHandover = 2 * kRate;

struct Arrival {
    GstClockTime at;
    GstClockTime expected;
    bool restarted;
    bool late = false;
    guint64 samples = kRead;
};

struct Case {
    const char* what;
    std::vector<Arrival> arrivals;
};

// Each arrival is a read of 10 ms; the expected time follows the one before unless it restarted.
const Case kCases[] = {
    {"the first read starts the times at its arrival", {{5 * kMs, 5 * kMs, true}, {15 * kMs, 15 * kMs, false}}},
    {"a read that comes in a little late keeps the times continuous",
     {{0, 0, true}, {10 * kMs, 10 * kMs, false}, {29 * kMs, 20 * kMs, false}, {30 * kMs, 30 * kMs, false}}},
    {"two seconds handed over at once follow one another",
     {{0, 0, true}, {1 * kMs, 10 * kMs, false}, {1 * kMs, 20 * kMs, false}, {2 * kMs, 30 * kMs, false}}},
    {"sound that fell behind the clock and does not catch up starts again at its arrival",
     {{0, 0, true},
      {10 * kMs, 10 * kMs, false},
      {500 * kMs, 20 * kMs, false, true},
      {510 * kMs, 30 * kMs, false, true},
      {520 * kMs, 520 * kMs, true},
      {530 * kMs, 530 * kMs, false}}},
    {"sound far ahead of the clock starts again at its arrival",
     {{10 * GST_SECOND, 10 * GST_SECOND, true}, {2 * kMs, 2 * kMs, true}}},
    {"a handover of two seconds that comes a tenth of a second late goes on the times and is kept whole",
     {{0, 0, true, false, kHandover},
      {2100 * kMs, 2000 * kMs, false, false, kHandover},
      {4100 * kMs, 4000 * kMs, false, false, kHandover}}},
    {"a handover later than its room starts the times again and is kept whole",
     {{0, 0, true, false, kHandover},
      {2300 * kMs, 2300 * kMs, true, false, kHandover},
      {4300 * kMs, 4300 * kMs, false, false, kHandover}}},
};

TEST(LiveAudioStampTest, TimesFollowTheSoundAndTheClockWithinLimits)
{
    for (const Case& c : kCases) {
        LiveAudioStamp stamp;
        for (const Arrival& arrival : c.arrivals) {
            const LiveAudioStamp::Stamp got = stamp.next(arrival.at, arrival.samples, kRate);
            EXPECT_EQ(got.time, arrival.expected) << c.what;
            EXPECT_EQ(got.duration, arrival.samples * GST_SECOND / kRate) << c.what;
            EXPECT_EQ(got.restarted, arrival.restarted) << c.what;
            EXPECT_EQ(got.late, arrival.late) << c.what;
        }
    }
}

// A backlog at the start keeps the sound a second ahead; bursts two seconds apart come down to
// their arrival each time: only the backlog starts the times again, within two settling times.
TEST(LiveAudioStampTest, SoundThatStaysAheadStartsAgainAndBurstsDoNot)
{
    LiveAudioStamp backlog;
    // One second handed over at once, then reads on time.
    for (int read = 0; read < 100; ++read)
        backlog.next(0, kRead, kRate);
    bool restarted = false;
    GstClockTime at = 0;
    for (at = 10 * kMs; at < 12 * GST_SECOND && !restarted; at += 10 * kMs)
        restarted = backlog.next(at, kRead, kRate).restarted;
    EXPECT_TRUE(restarted);
    EXPECT_LE(at, 10100 * kMs);

    LiveAudioStamp bursts;
    for (GstClockTime burst = 0; burst < 20 * GST_SECOND; burst += 2 * GST_SECOND) {
        for (int read = 0; read < 200; ++read)
            EXPECT_EQ(bursts.next(burst, kRead, kRate).restarted, burst == 0 && read == 0) << burst;
    }
}

// A server that stalls for 400 ms then hands over what it held, at once or, on a busy machine,
// unevenly at three times the pace it plays: the late reads are left out while they catch up and
// the times go on, so the input stays on time and a change of its volume is heard at once.
TEST(LiveAudioStampTest, AStalledServerThatCatchesUpStaysOnTime)
{
    // The gaps between the held reads, taken in turn.
    const std::vector<std::vector<GstClockTime>> paces{{0}, {0, 20 * kMs / 3}};
    for (const std::vector<GstClockTime>& pace : paces) {
        SCOPED_TRACE(pace.size());
        LiveAudioStamp stamp;
        for (GstClockTime at = 0; at < 300 * kMs; at += 10 * kMs)
            stamp.next(at, kRead, kRate);
        GstClockTime now = 700 * kMs;
        int late = 0;
        size_t turn = 0;
        for (GstClockTime sound = 300 * kMs; sound < 12 * GST_SECOND; sound += 10 * kMs) {
            // A held read comes at the reader's pace, a new one once it is played.
            now = sound + 10 * kMs <= now ? now + pace[turn++ % pace.size()] : sound + 10 * kMs;
            const LiveAudioStamp::Stamp got = stamp.next(now, kRead, kRate);
            ASSERT_FALSE(got.restarted) << sound;
            if (got.late) {
                ++late;
                continue;
            }
            EXPECT_EQ(got.time, sound);
            EXPECT_LE(got.time, now) << "no sound ahead of the clock";
            EXPECT_GE(got.time + 20 * kMs, now) << "no sound too late for the mixer";
        }
        EXPECT_GE(late, 38) << "the sound of 300-670 ms came more than 20 ms late";
        EXPECT_LE(late, 60);
    }
}

// Reads of 441 samples at 44.1 kHz are 10 ms each; times counted from one base never drift.
// A handover has an eighth of its length as room; a read within the late limit has none, so the
// mixer waits no longer for an input that reads every 10 ms.
TEST(LiveAudioStampTest, OnlyAHandoverHasRoomToComeLate)
{
    const LiveAudioStamp stamp;
    EXPECT_EQ(stamp.roomFor(2 * GST_SECOND), 250 * kMs);
    EXPECT_EQ(stamp.roomFor(10 * kMs), 0u);
    EXPECT_EQ(stamp.roomFor(20 * kMs), 0u);
}

TEST(LiveAudioStampTest, AnHourOfReadsAddsUpWithoutRounding)
{
    LiveAudioStamp stamp;
    GstClockTime last = 0;
    for (int read = 0; read < 360000; ++read)
        last = stamp.next(GstClockTime(read) * 10 * kMs, 441, 44100).time;
    EXPECT_EQ(last, 359999 * 10 * kMs);
}

TEST(LiveAudioStampTest, AReopenedInputStartsAgainAndBadInputIsLeftUnstamped)
{
    LiveAudioStamp stamp;
    EXPECT_EQ(stamp.next(0, kRead, kRate).time, 0u);
    stamp.restart();
    const LiveAudioStamp::Stamp reopened = stamp.next(3 * GST_SECOND, kRead, kRate);
    EXPECT_EQ(reopened.time, 3 * GST_SECOND);
    EXPECT_TRUE(reopened.restarted);
    EXPECT_FALSE(GST_CLOCK_TIME_IS_VALID(stamp.next(GST_CLOCK_TIME_NONE, kRead, kRate).time));
    EXPECT_FALSE(GST_CLOCK_TIME_IS_VALID(stamp.next(0, kRead, 0).time));
}

} // namespace
