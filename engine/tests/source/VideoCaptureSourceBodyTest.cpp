/*
 * Plays a live test pattern through an identity element named "tap" and checks when a capture
 * source passes its frames to body detection, how often reports come back and what stops them. The
 * fixture builds the pipeline and the source, each test hands the tap to the source before
 * enabling detection, and a counter connected to the source's signal records what arrives.
 * Detection is stopped before that counter goes out of scope, because the connection keeps using
 * its address.
 */
#include "source/VideoCaptureSource.h"

#include "PipelineTest.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

#include <atomic>

namespace {

// Counts the source's body reports, which come from its worker thread.
struct BodyReports {
    // Atomic, because the worker thread adds to the counts while the test thread reads them.
    std::atomic<int> count{0};
    std::atomic<int> bodies{0};

    explicit BodyReports(VideoCaptureSource* source)
    {
        // The direct connection runs the lambda in the emitting thread. A queued one would need
        // the test thread's event loop, which does not run during pause().
        QObject::connect(source, &VideoCaptureSource::takeBodyDetection, source,
                         [this](int id, QList<QRect> list) {
                             // Only reports carrying the id given in makeSource() count, so a
                             // report with a wrong id shows up as a missing one.
                             if (id == 3)
                                 ++count;
                             bodies += int(list.size());
                         },
                         Qt::DirectConnection);
    }
};

class VideoCaptureSourceBodyTest : public PipelineTest {
protected:
    void TearDown() override
    {
        // A test that never made a source leaves the pointer null, and deleting null does nothing.
        delete source;
        PipelineTest::TearDown();
    }

    // A live 320 × 240 pattern in the caps given, through the tap "tap" into a fake sink.
    GstElement* playTap(const char* caps)
    {
        // The inner quotes keep the comma-separated caps together as one property value, and the
        // synchronised sink plays the frames at clock speed.
        const QString description =
            QString("videotestsrc is-live=true pattern=ball ! capsfilter caps=\"%1,width=320,"
                    "height=240,framerate=30/1\" ! identity name=tap ! fakesink sync=true")
                .arg(caps);
        GError* error = nullptr;
        GstElement* bin = gst_parse_bin_from_description(description.toUtf8().constData(), FALSE,
                                                         &error);
        EXPECT_NE(bin, nullptr) << (error ? error->message : "");
        g_clear_error(&error);
        gst_bin_add(GST_BIN(mPipeline), bin);
        gst_element_set_state(mPipeline, GST_STATE_PLAYING);
        // The lookup returns a new reference, so each caller unrefs the tap at its end.
        return gst_bin_get_by_name(GST_BIN(bin), "tap");
    }

    VideoCaptureSource* makeSource(QSize size)
    {
        source = new VideoCaptureSource(3, false, true, false);
        // This size is the one incoming frames are measured against; a test passes a larger one
        // than the pattern's to have them skipped.
        source->setProperty(size, VIDEO_FORMAT_NV12, KivGstFrameRate(30, 1));
        source->setResourceFolder("/usr/share/kiv/models");
        return source;
    }

    static void pause(int ms)
    {
        QThread::msleep(ms);
    }

    VideoCaptureSource* source = nullptr;
};

} // namespace

TEST(VideoCaptureSourceBodyBoxTest, DetectorCornersBecomeATruncatedRectangle)
{
    KivTestEngine::start();
    // Left, top, right and bottom. 10.7 becomes 10 where rounding would give 11, and the width is
    // 110 - 10 = 100, the height 220 - 20 = 200.
    const float box[4] = {10.7f, 20.2f, 110.9f, 220.5f};
    EXPECT_EQ(VideoCaptureSource::bodyRect(box), QRect(10, 20, 100, 200));
}

TEST_F(VideoCaptureSourceBodyTest, WithoutTapOrModelFolderNothingStarts)
{
    source = new VideoCaptureSource(3, false, true, false);
    bool enabled = false;
    // An arbitrary start value: finding it again after the failed query shows that the output was
    // left alone.
    int interval = 77;
    EXPECT_FALSE(source->enableBodyDetect(true, 100));
    EXPECT_FALSE(source->getBodyDetectStatus(enabled, interval));
    EXPECT_EQ(interval, 77);

    GstElement* tap = gst_element_factory_make("identity", nullptr);
    // The bin takes over the new element's floating reference, so nothing is unreffed here.
    gst_bin_add(GST_BIN(mPipeline), tap);
    source->setBodyDetectElementInfo(tap, VIDEO_FORMAT_RGB, false, true);
    EXPECT_FALSE(source->enableBodyDetect(true, 100));
    EXPECT_TRUE(KivTestEngine::logText().contains("no model folder for body detection"));
    // What was asked for is still reported.
    ASSERT_TRUE(source->getBodyDetectStatus(enabled, interval));
    EXPECT_TRUE(enabled);
    EXPECT_EQ(interval, 100);
    EXPECT_TRUE(source->enableBodyDetect(false, 100));
}

TEST_F(VideoCaptureSourceBodyTest, FramesReachTheDetectorAtMostOncePerInterval)
{
    GstElement* tap = playTap("video/x-raw,format=RGBx");
    makeSource(QSize(320, 240));
    BodyReports reports(source);
    source->setBodyDetectElementInfo(tap, VIDEO_FORMAT_RGB, false, true);
    ASSERT_TRUE(source->enableBodyDetect(true, 500));
    // At 500 ms apart, reports may fall near 0, 500, 1000 and 1500 ms, which gives the upper bound
    // of four; the lower bound of two leaves room for a slow start.
    pause(1700);
    ASSERT_TRUE(source->enableBodyDetect(false, 500));
    // Three intervals have passed: a picture without people still gets its report.
    EXPECT_GE(reports.count, 2);
    EXPECT_LE(reports.count, 4);
    EXPECT_EQ(reports.bodies, 0);

    const int reported = reports.count;
    // Stopping a second time succeeds too, and the quiet 300 ms after it show that no late report
    // follows.
    EXPECT_TRUE(source->enableBodyDetect(false, 500));
    pause(300);
    EXPECT_EQ(reports.count, reported);
    bool enabled = true;
    int interval = 0;
    ASSERT_TRUE(source->getBodyDetectStatus(enabled, interval));
    EXPECT_FALSE(enabled);
    gst_object_unref(tap);
}

TEST_F(VideoCaptureSourceBodyTest, ConvertedFramesAreTakenWheneverNoneWaits)
{
    GstElement* tap = playTap("video/x-raw,format=I420");
    makeSource(QSize(320, 240));
    BodyReports reports(source);
    source->setBodyDetectElementInfo(tap, VIDEO_FORMAT_BGR, true, true);
    ASSERT_TRUE(source->enableBodyDetect(true, 0));
    // Enabling twice keeps one probe and one worker.
    ASSERT_TRUE(source->enableBodyDetect(true, 0));
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return reports.count >= 3; }, 3000));
    EXPECT_TRUE(source->enableBodyDetect(false, 0));
    gst_object_unref(tap);
}

TEST_F(VideoCaptureSourceBodyTest, FramesSmallerThanTheSourceAreSkipped)
{
    GstElement* tap = playTap("video/x-raw,format=RGBx");
    makeSource(QSize(640, 480));
    BodyReports reports(source);
    source->setBodyDetectElementInfo(tap, VIDEO_FORMAT_RGB, false, true);
    // With an interval of 0 the missing reports cannot be put down to throttling: about 15 frames
    // pass in the 500 ms.
    ASSERT_TRUE(source->enableBodyDetect(true, 0));
    pause(500);
    EXPECT_EQ(reports.count, 0);
    // Leaving the graph stops detection.
    source->removeGraph(mPipeline);
    bool enabled = true;
    int interval = 0;
    EXPECT_FALSE(source->getBodyDetectStatus(enabled, interval));
    gst_object_unref(tap);
}
