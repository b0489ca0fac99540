/*
 * Runs kivcmiosrc in real pipelines against the fake V4L2 nodes and checks negotiation, start
 * errors, frame delivery, statistics and shutdown. Each test loads a node table, builds a pipeline
 * and changes its state; most then wait until the fake reports streaming before they deliver
 * frames and pull them from the other end. That wait matters because the element negotiates in its
 * own thread, so a state change can return before the device runs.
 */
#include "CmioDevice.h"
#include "FakeV4l2Io.h"
#include "KivElementLog.h"
#include "KivSourceTest.h"
#include "gstkivcmiosrc.h"

#include <gst/app/gstappsink.h>
#include <gst/check/gsttestclock.h>
#include <gst/gst.h>

#include <linux/videodev2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The last mode is stepwise: its two intervals are the ends of a range from 60 down to 5 frames
// per second. The order matters too: the test with too many rates extends modes[1], the 4 x 2 YUYV
// entry.
const FakeV4l2::Node kCamera = {
    0,
    "usb-0000:00:14.0-2",
    {
        {V4L2_PIX_FMT_NV12, 1280, 720, {{1001, 30000}}},
        {V4L2_PIX_FMT_YUYV, 4, 2, {{1, 30}, {1, 15}}},
        {V4L2_PIX_FMT_RGB24, 4, 2, {{1, 30}}},
        {V4L2_PIX_FMT_YUYV, 8, 4, {{1, 60}, {1, 5}}, true},
    },
};

const char* kSmallYuy2 = "video/x-raw,format=YUY2,width=4,height=2,framerate=30/1";

// A 4 x 2 YUY2 frame (8 bytes a row) whose first byte tells which one it is.
std::vector<uint8_t> yuy2Frame(uint8_t id)
{
    std::vector<uint8_t> bytes(16, 0x80);
    bytes[0] = id;
    return bytes;
}

class KivCmioSrcTest : public KivSourceTest {
protected:
    // The fake's state lasts as long as the process, so it is loaded afresh here; otherwise a test
    // would inherit the buffers or the unplugged flag of the one before.
    void SetUp() override
    {
        gst_init(nullptr, nullptr);
        ASSERT_TRUE(gst_element_register(nullptr, "kivcmiosrc", GST_RANK_NONE, GST_TYPE_KIV_CMIO_SRC));
        FakeV4l2::reset({kCamera});
    }

    void build(const std::string& caps, const std::string& properties = "")
    {
        launch("kivcmiosrc do-timestamp=true " + properties, caps);
    }
};

} // namespace

TEST_F(KivCmioSrcTest, CapsSelectOnlyAModeListedWithExactlyTheirRate)
{
    // The last three fields count only when negotiates is true. The interval is seconds per frame,
    // so it is the caps' framerate turned over: 30000/1001 becomes 1001 and 30000.
    struct Row {
        const char* caps;
        bool negotiates;
        uint32_t pixelFormat;
        uint32_t intervalNumerator;
        uint32_t intervalDenominator;
    };
    // The NV12 rows differ only in 30/1 against 30000/1001, which are close but not equal. For 8 x
    // 4, 25/1 lies inside the range of 5 to 60 and is taken although no entry names it, while
    // 120/1 lies outside. The 8 x 2 row combines a width and a height that exist only in different
    // modes.
    const Row rows[] = {
        {"video/x-raw,format=NV12,width=1280,height=720,framerate=30/1", false, 0, 0, 0},
        {"video/x-raw,format=NV12,width=1280,height=720,framerate=30000/1001", true, V4L2_PIX_FMT_NV12, 1001, 30000},
        {"video/x-raw,format=YUY2,width=4,height=2,framerate=15/1", true, V4L2_PIX_FMT_YUYV, 1, 15},
        {"video/x-raw,format=RGB,width=4,height=2,framerate=30/1", true, V4L2_PIX_FMT_RGB24, 1, 30},
        {"video/x-raw,format=YUY2,width=8,height=2,framerate=30/1", false, 0, 0, 0},
        {"video/x-raw,format=YUY2,width=8,height=4,framerate=25/1", true, V4L2_PIX_FMT_YUYV, 1, 25},
        {"video/x-raw,format=YUY2,width=8,height=4,framerate=120/1", false, 0, 0, 0},
        {"video/x-raw,format=I420,width=4,height=2,framerate=30/1", false, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caps);
        // Clears the settings of the previous row, which could otherwise satisfy the checks of
        // this one.
        FakeV4l2::reset({kCamera});
        build(row.caps);
        // A live source negotiates when its thread starts in PAUSED.
        ASSERT_NE(gst_element_set_state(mPipeline, GST_STATE_PAUSED), GST_STATE_CHANGE_FAILURE);
        if (row.negotiates) {
            // The settings are read after streaming has begun; read earlier, they could still be
            // zero.
            ASSERT_TRUE(FakeV4l2::waitStreaming(5000));
            const FakeV4l2::Settings settings = FakeV4l2::settings();
            EXPECT_EQ(settings.pixelFormat, row.pixelFormat);
            EXPECT_EQ(settings.intervalNumerator, row.intervalNumerator);
            EXPECT_EQ(settings.intervalDenominator, row.intervalDenominator);
        } else {
            // The state change above has already succeeded, because the caps are refused later in
            // the source's thread; the failure is therefore seen as an error message on the bus.
            GstMessage* error = waitMessage(GST_MESSAGE_ERROR);
            ASSERT_NE(error, nullptr);
            gst_message_unref(error);
            EXPECT_FALSE(FakeV4l2::isStreaming());
        }
        destroy();
        EXPECT_FALSE(FakeV4l2::isStreaming());
    }
}

TEST_F(KivCmioSrcTest, StartFailsWithTheMessageOfTheMissingPiece)
{
    FakeV4l2::Node output = kCamera;
    output.capture = false;
    FakeV4l2::Node modeless = kCamera;
    modeless.modes.clear();
    // Nodes that list more than any device has: the list is not read on without end.
    FakeV4l2::Node crowded = kCamera;
    // Grows the table to one mode more than the limit, the smallest list that must be refused.
    for (uint32_t width = 1; crowded.modes.size() <= CmioDevice::kMaxModes; ++width)
        crowded.modes.push_back({V4L2_PIX_FMT_YUYV, width * 2, 2, {{1, 30}}});
    FakeV4l2::Node hurried = kCamera;
    // Does the same with the rates of the 4 x 2 YUYV mode, which is why the expected message names
    // 4x2. The added rates start at 101, away from the 30 and 15 already listed.
    for (uint32_t rate = 1; hurried.modes[1].intervals.size() <= CmioDevice::kMaxRatesPerMode; ++rate)
        hurried.modes[1].intervals.push_back({1, 100 + rate});
    // Each row holds the node, the device-index to ask for and the log lines expected. The first
    // row asks for index 1 while the table holds just node 0, so opening fails; the second opens a
    // node without the capture capability.
    const std::tuple<FakeV4l2::Node, unsigned int, std::vector<const char*>> rows[] = {
        {kCamera, 1, {"[src] Failed to get the device UID."}},
        {output, 0, {"[src] Failed to get the device UID."}},
        {modeless, 0, {"[src][usb-0000:00:14.0-2] Failed to get the target format."}},
        {crowded, 0, {"[src][usb-0000:00:14.0-2] the node lists more than 1024 modes: it is refused",
                      "[src][usb-0000:00:14.0-2] Failed to get the target format."}},
        {hurried, 0, {"[src][usb-0000:00:14.0-2] the node lists more than 64 rates for 4x2: it is refused",
                      "[src][usb-0000:00:14.0-2] Failed to get the target format."}},
    };
    for (const auto& [node, index, expected] : rows) {
        SCOPED_TRACE(expected.back());
        KivElementLog log("kivcmiosrc");
        FakeV4l2::reset({node});
        build(kSmallYuy2, "device-index=" + std::to_string(index));
        // Here the start itself fails, so the state change reports it directly, unlike refused
        // caps, which surface later as a bus message.
        EXPECT_EQ(gst_element_set_state(mPipeline, GST_STATE_PAUSED), GST_STATE_CHANGE_FAILURE);
        for (const char* line : expected)
            EXPECT_TRUE(log.contains(line)) << line;
        destroy();
    }
}

// A live source gives out no frames in PAUSED, so the seven frames pile up in the element and the
// older ones have to make room.
TEST_F(KivCmioSrcTest, TheDefaultListKeepsTheTwoNewestFramesForASlowConsumer)
{
    build(kSmallYuy2);
    ASSERT_NE(gst_element_set_state(mPipeline, GST_STATE_PAUSED), GST_STATE_CHANGE_FAILURE);
    ASSERT_TRUE(FakeV4l2::waitStreaming(5000));
    for (int id = 1; id <= 7; ++id)
        ASSERT_TRUE(FakeV4l2::deliver(yuy2Frame(uint8_t(id))));
    // Without this wait, PLAYING could begin while frames are still in the fake's buffers, and ids
    // other than 6 and 7 could come out.
    ASSERT_TRUE(FakeV4l2::waitAllTaken(5000));
    ASSERT_NE(gst_element_set_state(mPipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
    EXPECT_EQ(pullId(), 6);
    EXPECT_EQ(pullId(), 7);
    EXPECT_EQ(pullId(300 * GST_MSECOND), -1);
}

// With a pitch of 12 the two rows take 24 bytes in the device's buffer, while the output has to be
// packed to 16.
TEST_F(KivCmioSrcTest, FramesAreCopiedByTheDevicesRowPitchAndShortFramesDropped)
{
    FakeV4l2::Node padded = kCamera;
    padded.bytesPerLine = 12; // 8 bytes of pixels and 4 of padding a row
    FakeV4l2::reset({padded});
    KivElementLog log("kivcmiosrc");
    build(kSmallYuy2);
    ASSERT_NE(gst_element_set_state(mPipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
    ASSERT_TRUE(FakeV4l2::waitStreaming(5000));

    // A frame of 20 bytes is short of the 24 needed. It goes first, so if it weren't dropped it
    // would be the sample pulled below.
    ASSERT_TRUE(FakeV4l2::deliver(std::vector<uint8_t>(20, 0x11)));
    // The padding is 0xEE and the pixels start at bytes 0 and 12. A copy that ignored the pitch
    // would bring 0xEE into the second row.
    std::vector<uint8_t> whole(24, 0xEE);
    for (int i = 0; i < 8; ++i) {
        whole[size_t(i)] = uint8_t(i + 1);
        whole[size_t(12 + i)] = uint8_t(0x21 + i);
    }
    ASSERT_TRUE(FakeV4l2::deliver(whole));
    GstSample* sample = pull();
    ASSERT_NE(sample, nullptr);
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstMapInfo map;
    ASSERT_TRUE(gst_buffer_map(buffer, &map, GST_MAP_READ));
    const std::vector<uint8_t> pixels(map.data, map.data + map.size);
    gst_buffer_unmap(buffer, &map);
    const std::vector<uint8_t> expected = {1, 2, 3, 4, 5, 6, 7, 8, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28};
    EXPECT_EQ(pixels, expected);
    const GstVideoMeta* meta = gst_buffer_get_video_meta(buffer);
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->stride[0], 8);
    gst_sample_unref(sample);
    EXPECT_TRUE(log.contains("Dropped a frame of 20 bytes; its format needs 24"));
}

TEST_F(KivCmioSrcTest, StatisticsReportThirtyOneForTheFirstWindowThenThirty)
{
    build(kSmallYuy2, "do-stats=true");
    // The test clock moves only when it is set, so the measured rate doesn't depend on how fast
    // the test runs.
    GstClock* clock = gst_test_clock_new_with_start_time(GST_SECOND);
    gst_pipeline_use_clock(GST_PIPELINE(mPipeline), clock);
    std::vector<int> reports;
    g_signal_connect(mSrc, "notify::fps", G_CALLBACK(+[](GObject* src, GParamSpec*, gpointer data) {
                         gint fps = 0;
                         g_object_get(src, "fps", &fps, nullptr);
                         static_cast<std::vector<int>*>(data)->push_back(fps);
                     }), &reports);
    ASSERT_NE(gst_element_set_state(mPipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
    ASSERT_TRUE(FakeV4l2::waitStreaming(5000));
    // Frames 1/30 s apart, rounded up to whole nanoseconds.
    const GstClockTime step = (GST_SECOND + 29) / 30;
    for (int k = 1; k <= 61; ++k) {
        gst_test_clock_set_time(GST_TEST_CLOCK(clock), GST_SECOND + GstClockTime(k - 1) * step);
        ASSERT_TRUE(FakeV4l2::deliver(yuy2Frame(uint8_t(k))));
        // Each frame is pulled before the clock moves on, so that no frame is counted at the time
        // of a later one.
        ASSERT_EQ(pullId(), k);
        if (k == 30) {
            gint fps = 0;
            g_object_get(mSrc, "fps", &fps, nullptr);
            EXPECT_EQ(fps, -1);
        }
    }
    EXPECT_EQ(reports, (std::vector<int>{31, 30}));
    gst_object_unref(clock);
}

// After unplug the fake's wait gives -1 and its ioctls fail. The error must come from the source
// element itself, and the pipeline must still reach NULL although the device no longer accepts a
// stop. Whether the fake still streams isn't checked, since its flag can't change any more.
TEST_F(KivCmioSrcTest, ADeviceThatStopsAnsweringEndsInAnElementError)
{
    build(kSmallYuy2);
    ASSERT_NE(gst_element_set_state(mPipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
    ASSERT_TRUE(FakeV4l2::waitStreaming(5000));
    ASSERT_TRUE(FakeV4l2::deliver(yuy2Frame(1)));
    EXPECT_EQ(pullId(), 1);
    FakeV4l2::unplug();
    GstMessage* error = waitMessage(GST_MESSAGE_ERROR);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(GST_MESSAGE_SRC(error), GST_OBJECT(mSrc));
    gst_message_unref(error);
    EXPECT_EQ(gst_element_set_state(mPipeline, GST_STATE_NULL), GST_STATE_CHANGE_SUCCESS);
}

TEST_F(KivCmioSrcTest, PausingWakesABlockedCreateAndStopsTheDevice)
{
    build(kSmallYuy2);
    ASSERT_NE(gst_element_set_state(mPipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
    ASSERT_TRUE(FakeV4l2::waitStreaming(5000));
    // No frame was delivered, so the pull runs into its timeout and the source is left waiting for
    // one when the pause arrives.
    EXPECT_EQ(pullId(300 * GST_MSECOND), -1);
    EXPECT_NE(gst_element_set_state(mPipeline, GST_STATE_PAUSED), GST_STATE_CHANGE_FAILURE);
    // NO_PREROLL is the normal result for a live pipeline in PAUSED. Waiting for it makes sure the
    // change is complete before the streaming flag is read.
    EXPECT_EQ(gst_element_get_state(mPipeline, nullptr, nullptr, 5 * GST_SECOND), GST_STATE_CHANGE_NO_PREROLL);
    EXPECT_FALSE(FakeV4l2::isStreaming());
}
