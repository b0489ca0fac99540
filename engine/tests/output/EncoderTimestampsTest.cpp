#include "KivTestEngine.h"

#include "output/encoder/KivGstEncoderTimestamps.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

namespace {

const GstClockTime kMs = GST_MSECOND;

// Runs one buffer with that PTS through the timestamp probe and gives back PTS and DTS.
struct Times {
    GstClockTime pts;
    GstClockTime dts;
};

Times modify(KivGstEncoderTimestamps& timestamps, GstClockTime pts)
{
    GstBuffer* buffer = gst_buffer_new();
    GST_BUFFER_PTS(buffer) = pts;
    timestamps.modifyPts(buffer);
    const Times times{GST_BUFFER_PTS(buffer), GST_BUFFER_DTS(buffer)};
    gst_buffer_unref(buffer);
    return times;
}

// The pause handling of one buffer: its new PTS, or NONE when it was dropped.
GstClockTime pause(KivGstEncoderTimestamps& timestamps, KIV_MEDIA_TYPE type, GstClockTime pts)
{
    GstBuffer* buffer = gst_buffer_new();
    GST_BUFFER_PTS(buffer) = pts;
    const bool passed = timestamps.passBuffer(type, buffer);
    const GstClockTime result = passed ? GST_BUFFER_PTS(buffer) : GST_CLOCK_TIME_NONE;
    gst_buffer_unref(buffer);
    return result;
}

} // namespace

TEST(EncoderTimestampsTest, RegularisesToTheProfileRate)
{
    KivGstEncoderTimestamps timestamps;
    timestamps.startRegularisation(true, KivGstFrameRate(30, 1));
    // Buffer PTS in, PTS and DTS out; the jitter of the capture is taken out.
    const struct {
        GstClockTime in, pts, dts;
    } table[] = {
        {0, 0, GST_CLOCK_TIME_NONE},
        {34 * kMs, 33333333, 0},
        {66 * kMs, 66666666, 33333333},
        {100400000, 100000000, 66666667},
        {130 * kMs, 133333333, 100000000},
    };
    for (const auto& row : table) {
        const Times out = modify(timestamps, row.in);
        EXPECT_EQ(out.pts, row.pts) << row.in;
        EXPECT_EQ(out.dts, row.dts) << row.in;
    }
    EXPECT_TRUE(timestamps.isRegularising());
}

// The frames of 67-100 ms and of 200 ms were dropped before the encoder: the ones after keep
// their places, and the picture stays with its sound.
TEST(EncoderTimestampsTest, DroppedFramesLeaveTheirPlacesEmpty)
{
    KivGstEncoderTimestamps timestamps;
    timestamps.startRegularisation(true, KivGstFrameRate(30, 1));
    const struct {
        GstClockTime in, pts;
    } table[] = {
        {0, 0}, {34 * kMs, 33333333}, {134 * kMs, 133333333}, {166 * kMs, 166666666}, {232 * kMs, 233333333},
    };
    for (const auto& row : table)
        EXPECT_EQ(modify(timestamps, row.in).pts, row.pts) << row.in;
    EXPECT_TRUE(timestamps.isRegularising());
}

TEST(EncoderTimestampsTest, FarOffBufferEndsRegularisation)
{
    KivTestEngine::start();
    KivGstEncoderTimestamps timestamps;
    timestamps.startRegularisation(true, KivGstFrameRate(30, 1));
    modify(timestamps, 0);
    EXPECT_EQ(modify(timestamps, 633333333).pts, 633333333u);
    EXPECT_FALSE(timestamps.isRegularising());
    EXPECT_TRUE(KivTestEngine::logText().contains(
        "PTS reset!, new pts = 33333333, origin pts = 633333333, frame count 1"));
    // Without regularisation equal times are only kept apart.
    EXPECT_EQ(modify(timestamps, 633333333).pts, 633333334u);
    EXPECT_EQ(modify(timestamps, 700 * kMs).pts, 700 * kMs);
}

TEST(EncoderTimestampsTest, RateWithoutFramesNeverDivides)
{
    for (const KivGstFrameRate& rate : {KivGstFrameRate(0, 0), KivGstFrameRate(0, 1),
                                         KivGstFrameRate(30, 0), KivGstFrameRate()}) {
        KivGstEncoderTimestamps timestamps;
        timestamps.startRegularisation(true, rate);
        EXPECT_FALSE(timestamps.isRegularising());
        EXPECT_EQ(modify(timestamps, 5 * kMs).pts, 5 * kMs);
    }
}

TEST(EncoderTimestampsTest, PauseTakesThePausedTimeOut)
{
    KivGstEncoderTimestamps timestamps;
    const GstClockTime s = GST_SECOND;
    EXPECT_EQ(pause(timestamps, KIV_MEDIA_TYPE_VIDEO, 9 * s), 9 * s);
    timestamps.setPaused(true);
    EXPECT_EQ(pause(timestamps, KIV_MEDIA_TYPE_VIDEO, 10 * s), GST_CLOCK_TIME_NONE);
    EXPECT_EQ(pause(timestamps, KIV_MEDIA_TYPE_VIDEO, 12 * s), GST_CLOCK_TIME_NONE);
    timestamps.setPaused(false);
    EXPECT_EQ(pause(timestamps, KIV_MEDIA_TYPE_VIDEO, 15 * s), 10 * s);
    EXPECT_EQ(pause(timestamps, KIV_MEDIA_TYPE_VIDEO, 16 * s), 11 * s);

    timestamps.setPaused(true);
    EXPECT_EQ(pause(timestamps, KIV_MEDIA_TYPE_VIDEO, 20 * s), GST_CLOCK_TIME_NONE);
    timestamps.setPaused(false);
    EXPECT_EQ(pause(timestamps, KIV_MEDIA_TYPE_VIDEO, 22 * s), 15 * s);
    EXPECT_EQ(pause(timestamps, KIV_MEDIA_TYPE_VIDEO, 23 * s), 16 * s); // offset 7 s
}

TEST(EncoderTimestampsTest, BranchesKeepTheirOwnPause)
{
    KivGstEncoderTimestamps timestamps;
    const GstClockTime s = GST_SECOND;
    timestamps.setPaused(true);
    EXPECT_EQ(pause(timestamps, KIV_MEDIA_TYPE_AUDIO, 4 * s), GST_CLOCK_TIME_NONE);
    timestamps.setPaused(false);
    EXPECT_EQ(pause(timestamps, KIV_MEDIA_TYPE_AUDIO, 6 * s), 4 * s);
    // Video saw no buffer during the pause: nothing to take out.
    EXPECT_EQ(pause(timestamps, KIV_MEDIA_TYPE_VIDEO, 6 * s), 6 * s);

    timestamps.clearPause();
    EXPECT_EQ(pause(timestamps, KIV_MEDIA_TYPE_AUDIO, 7 * s), 7 * s);
}
