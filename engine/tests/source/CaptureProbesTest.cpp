/*
 * Feeds frames with known stamps and bytes to the frame rate meter and to VideoCaptureSource, then
 * compares what comes out. The meter is driven with explicit clock values, so its test does not
 * wait for real time. Frame dropping is tried on a small appsrc to appsink pipeline, while range
 * conversion runs on the source's own graph, whose device is replaced by a TestDevice. That device
 * must be made before the graph, which opens it, and must outlive the branch that borrows its
 * appsrc.
 */
#include "source/CaptureFrameRateMeter.h"
#include "source/VideoCaptureSource.h"

#include "CaptureTestElements.h"
#include "KivTestEngine.h"
#include "core/helpers/GraphHelper.h"
#include "core/system/OperatingSystemVersion.h"

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/video/video.h>

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

using ZuririVEV::AppleUtility::OperatingSystemVersion;

TEST(CaptureFrameRateMeter, MeasuresOncePerSecondAndReadsZeroTwoSecondsAfterTheLast)
{
    CaptureFrameRateMeter meter;
    meter.reset();
    const qint64 wall = 1000000;
    EXPECT_DOUBLE_EQ(meter.readAt(wall), 0.0); // before any measurement
    // Both arguments are in milliseconds: the frame's stamp and the wall time. Frame 30 is stamped
    // 30 * 1000 / 30 = 1000, which completes the first second and yields the reading of 30.
    for (int frame = 1; frame <= 30; ++frame)
        meter.countFrameAt(frame * 1000 / 30, wall + frame * 1000 / 30);
    EXPECT_DOUBLE_EQ(meter.readAt(wall + 1000), 30.0);
    // No new measurement, but the last one is recent: the value holds.
    EXPECT_DOUBLE_EQ(meter.readAt(wall + 2900), 30.0);
    // The measurement dates from wall + 1000, so this read comes 2001 ms later, just past the two
    // seconds it holds.
    EXPECT_DOUBLE_EQ(meter.readAt(wall + 3001), 0.0);
    // A measurement not yet read counts as fresh even when old.
    for (int frame = 1; frame <= 15; ++frame)
        meter.countFrameAt(1000 + frame * 1000 / 15, wall + 5000);
    // All 15 frames share one wall time, so the rate comes from their stamps, which run from 1066
    // to 2000.
    EXPECT_DOUBLE_EQ(meter.readAt(wall + 9000), 15.0);
    // The read above used up the freshness: the same moment now finds a measurement 4000 ms old
    // and gives 0.
    EXPECT_DOUBLE_EQ(meter.readAt(wall + 9000), 0.0);
}

namespace {

struct DropCase {
    // Only labels a failing case; the source is not told the model.
    const char* model;
    // Frames stamped below this many nanoseconds are dropped. The limit itself passes: with a
    // frame every 100 ms and a limit of 500 ms, frames 0 to 4 go and frame 5 is the first through.
    quint64 until;
    // Frames dropped on top of the time limit: with 10, frames 5 to 14 go as well and frame 15 is
    // the first to pass.
    int count;
    int expectedFirstPassed; // index of the first frame that passes
};

class PushedFrames : public testing::Test {
protected:
    void SetUp() override { KivTestEngine::start(); }

    // Pushes frames stamped every 100 ms through appsrc ! appsink and returns the stamps that
    // reach the sink.
    std::vector<GstClockTime> run(CaptureSource& source, const DropCase& c, int frames)
    {
        GstElement* pipeline = gst_parse_launch(
            "appsrc name=in format=time caps=video/x-raw,format=GRAY8,width=4,height=4,"
            "framerate=10/1 ! appsink name=out sync=false", nullptr);
        GstElement* in = gst_bin_get_by_name(GST_BIN(pipeline), "in");
        GstElement* out = gst_bin_get_by_name(GST_BIN(pipeline), "out");
        // Set while the pipeline is still stopped, so that frame 0 already meets the drop rule.
        EXPECT_TRUE(source.dropData(in, c.until, c.count));
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
        for (int i = 0; i < frames; ++i) {
            GstBuffer* buffer = gst_buffer_new_allocate(nullptr, 16, nullptr);
            GST_BUFFER_PTS(buffer) = static_cast<GstClockTime>(i) * 100 * GST_MSECOND;
            // The push takes over the buffer's reference, so it is not released here.
            gst_app_src_push_buffer(GST_APP_SRC(in), buffer);
        }
        // End of stream lets the pull loop below finish right after the last frame; without it the
        // loop would first sit out its 2 second timeout.
        gst_app_src_end_of_stream(GST_APP_SRC(in));
        std::vector<GstClockTime> passed;
        while (GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(out), 2 * GST_SECOND)) {
            passed.push_back(GST_BUFFER_PTS(gst_sample_get_buffer(sample)));
            gst_sample_unref(sample);
        }
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(in);
        gst_object_unref(out);
        gst_object_unref(pipeline);
        return passed;
    }
};

} // namespace

TEST_F(PushedFrames, DropProbeDiscardsTheFirstHalfSecondThenCountMoreFrames)
{
    const DropCase cases[] = {
        {"RT61", 500000000, 0, 5},
        {"LB27", 500000000, 10, 15},
        {"nothing to drop", 0, 0, 0},
        {"count only", 0, 3, 3},
    };
    for (const DropCase& c : cases) {
        VideoCaptureSource source(1, false, true, false);
        const std::vector<GstClockTime> passed = run(source, c, 20);
        // Ends the test on a wrong count, so that front() is not called on an empty vector.
        ASSERT_EQ(passed.size(), static_cast<size_t>(20 - c.expectedFirstPassed)) << c.model;
        EXPECT_EQ(passed.front(), static_cast<GstClockTime>(c.expectedFirstPassed) * 100 * GST_MSECOND)
            << c.model;
    }
}

namespace {

// Frames of 16 x 4 in the given format whose luma and chroma bytes hold the given values, with
// a video meta when asked.
GstBuffer* frameOf(GstVideoFormat format, unsigned char luma, unsigned char chroma, bool withMeta)
{
    GstVideoInfo info;
    gst_video_info_set_format(&info, format, 16, 4);
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, GST_VIDEO_INFO_SIZE(&info), nullptr);
    GstMapInfo map;
    gst_buffer_map(buffer, &map, GST_MAP_WRITE);
    // At 16 x 4, I420 and NV12 both hold 64 luma bytes followed by 32 chroma bytes, 96 in all. The
    // offset of plane 1 is therefore 64 and splits the two fills.
    std::fill_n(map.data, GST_VIDEO_INFO_PLANE_OFFSET(&info, 1), luma);
    std::fill(map.data + GST_VIDEO_INFO_PLANE_OFFSET(&info, 1), map.data + map.size, chroma);
    gst_buffer_unmap(buffer, &map);
    if (withMeta)
        gst_buffer_add_video_meta_full(buffer, GST_VIDEO_FRAME_FLAG_NONE, format, 16, 4,
                                       GST_VIDEO_INFO_N_PLANES(&info), info.offset, info.stride);
    return buffer;
}

GstBuffer* i420Frame(unsigned char luma, unsigned char chroma, bool withMeta)
{
    return frameOf(GST_VIDEO_FORMAT_I420, luma, chroma, withMeta);
}

// An RM22 source with full-to-limited on, fed frame by frame through an app source and read back
// at its decode output.
class FullRangeBranch {
public:
    // The device's appsrc exists only once createGraph has opened the device, so it is fetched
    // after that. Without one the pipeline stays stopped and ready() is false.
    FullRangeBranch(CaptureTestElements::TestDevice& device, VIDEO_FORMAT format, const char* caps)
        : mSource(1, false, true, false), mPipeline(gst_pipeline_new(nullptr))
    {
        mSource.setDevicePath(QStringLiteral("2&&0&&3419&&10822&&5"));
        mSource.setProperty(QSize(16, 4), format, KivGstFrameRate(30, 1));
        mEnabled = mSource.doYuvFullToLimited(true);
        mBuilt = mSource.createGraph(mPipeline);
        mSink = gst_element_factory_make("appsink", nullptr);
        g_object_set(mSink, "sync", FALSE, nullptr);
        gst_bin_add(GST_BIN(mPipeline), mSink);
        mBuilt = mBuilt && gst_element_link(mSource.getDecodeOutputElement(), mSink);
        mApp = device.appSource();
        if (!mApp)
            return;
        GstCaps* appCaps = gst_caps_from_string(caps);
        g_object_set(mApp, "caps", appCaps, nullptr);
        gst_caps_unref(appCaps);
        gst_element_set_state(mPipeline, GST_STATE_PLAYING);
    }

    ~FullRangeBranch()
    {
        gst_element_set_state(mPipeline, GST_STATE_NULL);
        mSource.removeGraph(mPipeline);
        gst_object_unref(mPipeline);
    }

    // Check this before pushAndRead, which relies on mApp and a linked sink.
    bool ready() const { return mEnabled && mBuilt && mApp; }
    VideoCaptureSource& source() { return mSource; }

    // Takes over the frame's reference and waits up to 3 seconds for a frame to come out. The
    // bytes are copied before the sample that owns them is released. An empty result means that
    // nothing arrived.
    std::vector<unsigned char> pushAndRead(GstBuffer* frame)
    {
        std::vector<unsigned char> bytes;
        gst_app_src_push_buffer(GST_APP_SRC(mApp), frame);
        GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(mSink), 3 * GST_SECOND);
        if (!sample)
            return bytes;
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        bytes.resize(gst_buffer_get_size(buffer));
        gst_buffer_extract(buffer, 0, bytes.data(), bytes.size());
        gst_sample_unref(sample);
        return bytes;
    }

private:
    VideoCaptureSource mSource;
    GstElement* mPipeline;
    GstElement* mSink = nullptr;
    // Borrowed from the TestDevice, which holds the reference.
    GstElement* mApp = nullptr;
    bool mEnabled = false;
    bool mBuilt = false;
};

} // namespace

TEST_F(PushedFrames, FullRangeI420FramesOfTheRm22AreRescaledInPlace)
{
    OperatingSystemVersion::mMajor = 11; // the RM22 is then read through kivuvcsrc, unconverted
    CaptureTestElements::registerVendorCaptureElements();
    CaptureTestElements::TestDevice device(CaptureTestElements::Stream::App);

    VideoCaptureSource rt61(1, false, true, false);
    rt61.setDevicePath(QStringLiteral("3&&0&&3419&&19751&&5"));
    // The RT61 refuses the conversion, and the refusal leaves it switched off.
    EXPECT_FALSE(rt61.doYuvFullToLimited(true));
    EXPECT_FALSE(rt61.isYuvFullToLimitedEnabled());

    FullRangeBranch branch(device, VIDEO_FORMAT_I420,
                           "video/x-raw,format=I420,width=16,height=4,framerate=30/1");
    ASSERT_TRUE(branch.ready());
    // Without a video meta nothing tells the layout: the frame passes unchanged.
    const std::vector<unsigned char> withoutMeta = branch.pushAndRead(i420Frame(255, 0, false));
    ASSERT_EQ(withoutMeta.size(), 96u);
    EXPECT_EQ(withoutMeta[0], 255);

    // Limited range keeps luma in 16 to 235 and chroma in 16 to 240, so luma 255 becomes 235 and
    // chroma 0 becomes 16. Bytes 63 and 64 are the last luma and the first chroma byte, where the
    // two scalings meet.
    const std::vector<unsigned char> full = branch.pushAndRead(i420Frame(255, 0, true));
    ASSERT_EQ(full.size(), 96u);
    EXPECT_EQ(full[0], 235);
    EXPECT_EQ(full[63], 235);
    EXPECT_EQ(full[64], 16);
    EXPECT_EQ(full[95], 16);
    // The other ends: luma 0 rises to 16, while neutral chroma 128 stays. Byte 80 is the first of
    // the V plane, after 64 luma and 16 U bytes.
    const std::vector<unsigned char> middle = branch.pushAndRead(i420Frame(0, 128, true));
    ASSERT_EQ(middle.size(), 96u);
    EXPECT_EQ(middle[0], 16);
    EXPECT_EQ(middle[80], 128);

    // A frame smaller than the first one's layout is not written past its end.
    GstBuffer* small = gst_buffer_new_allocate(nullptr, 24, nullptr);
    gst_buffer_memset(small, 0, 255, 24);
    const std::vector<unsigned char> shrunk = branch.pushAndRead(small);
    EXPECT_EQ(shrunk, std::vector<unsigned char>(24, 255));

    // Switching off acts on the running graph: the next frame passes as it came, with no rebuild.
    branch.source().doYuvFullToLimited(false);
    const std::vector<unsigned char> untouched = branch.pushAndRead(i420Frame(255, 0, true));
    ASSERT_EQ(untouched.size(), 96u);
    EXPECT_EQ(untouched[0], 255);
    OperatingSystemVersion::mMajor = -1;
}

TEST_F(PushedFrames, Nv12FramesOfTheRm22PassUnchanged)
{
    OperatingSystemVersion::mMajor = 11;
    CaptureTestElements::registerVendorCaptureElements();
    CaptureTestElements::TestDevice device(CaptureTestElements::Stream::App);
    FullRangeBranch branch(device, VIDEO_FORMAT_NV12,
                           "video/x-raw,format=NV12,width=16,height=4,framerate=30/1");
    ASSERT_TRUE(branch.ready());
    // The frame has a video meta and ready() has shown that the conversion was accepted, yet 255
    // and 0 come back as sent.
    const std::vector<unsigned char> frame =
        branch.pushAndRead(frameOf(GST_VIDEO_FORMAT_NV12, 255, 0, true));
    ASSERT_EQ(frame.size(), 96u);
    EXPECT_EQ(frame[0], 255);
    EXPECT_EQ(frame[64], 0);
    OperatingSystemVersion::mMajor = -1;
}
