/*
 * Plays a source that grabs a QWidget on a timer into an app sink and compares the caps of its
 * frames with the widget's size and the grab interval. Other tests only build the source, to check
 * its description and the cases it refuses. The grab timer needs the test's event loop, so frames
 * are polled for inside waitFor() and not with a blocking pull.
 */
#include "source/QWidgetSource.h"

#include "KivTestEngine.h"
#include "PipelineTest.h"

#include <QWidget>

#include <gst/gst.h>

#include <gtest/gtest.h>

namespace {
struct Frame {
    int width = 0;
    int height = 0;
    int rateN = 0;
    int rateD = 0;
    QString format;
};

// A widget source playing into an app sink.
class QWidgetSourceTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        mWidget.resize(64, 48);
    }

    bool play(QWidgetSource& source)
    {
        if (!source.createGraph(mPipeline))
            return false;
        // The output element is asked for after createGraph(), which builds the source's part of
        // the pipeline.
        mSink = linkAppSink(source.getDecodeOutputElement());
        if (!mSink)
            return false;
        // Keeps just the newest frame, so that frames of an old widget size do not pile up while
        // the test does something else.
        g_object_set(mSink, "max-buffers", 1, "drop", TRUE, nullptr);
        return gst_element_set_state(mPipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
    }

    // The next frame that reaches the sink; the grab timer runs while the test waits.
    bool nextFrame(Frame& frame)
    {
        GstSample* sample = nullptr;
        KivTestEngine::waitFor([&] {
            // A zero timeout returns at once with or without a sample; a longer one would hold up
            // the timer that makes the frames.
            g_signal_emit_by_name(mSink, "try-pull-sample", GstClockTime(0), &sample);
            return sample != nullptr;
        }, 3000);
        if (!sample)
            return false;
        const GstStructure* caps = gst_caps_get_structure(gst_sample_get_caps(sample), 0);
        gst_structure_get_int(caps, "width", &frame.width);
        gst_structure_get_int(caps, "height", &frame.height);
        gst_structure_get_fraction(caps, "framerate", &frame.rateN, &frame.rateD);
        frame.format = QString::fromUtf8(gst_structure_get_string(caps, "format"));
        gst_sample_unref(sample);
        return true;
    }

    QWidget mWidget;
    GstElement* mSink = nullptr;
};
} // namespace

TEST_F(QWidgetSourceTest, FramesFollowTheWidgetSize)
{
    // A grab every 50 ms is 1000 / 50 = 20 frames per second.
    QWidgetSource source(3, &mWidget, 50);
    EXPECT_EQ(source.getType(), SOURCE_TYPE_QWIDGET);
    ASSERT_TRUE(play(source));
    Frame frame;
    ASSERT_TRUE(nextFrame(frame));
    EXPECT_EQ(frame.format, "RGBA");
    EXPECT_EQ(QSize(frame.width, frame.height), QSize(64, 48));
    EXPECT_EQ(frame.rateN, 20);
    EXPECT_EQ(frame.rateD, 1);

    mWidget.resize(80, 60);
    // A frame of the old size may still arrive after the resize, so frames are read until one is
    // 80 wide. The height checked next belongs to that same frame.
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return nextFrame(frame) && frame.width == 80; }, 3000));
    EXPECT_EQ(frame.height, 60);
    EXPECT_EQ(source.getSourceInfo().getSize(), QSize(80, 60));

    EXPECT_TRUE(source.removeGraph(mPipeline));
    EXPECT_EQ(source.getSourceElement(), nullptr);
}

TEST_F(QWidgetSourceTest, FrameRateIsTheGrabRate)
{
    // The rate is a whole number over 1: an interval of 33 ms gives 1000 / 33 = 30.3, reported as
    // 30/1.
    const struct {
        int interval;
        int rate;
    } table[] = {{50, 20}, {33, 30}, {1000, 1}};
    for (const auto& row : table) {
        QWidgetSource source(0, &mWidget, row.interval);
        ASSERT_TRUE(source.createGraph(mPipeline));
        KivGstSourceInfo info = source.getSourceInfo();
        EXPECT_EQ(info.getFrameRateN(), row.rate) << row.interval;
        EXPECT_EQ(info.getFrameRateD(), 1);
        EXPECT_EQ(info.getVideoFormat(), VIDEO_FORMAT_RGBA);
        // The sources share one pipeline, so each leaves it before the next is built.
        source.removeGraph(mPipeline);
    }
}

TEST_F(QWidgetSourceTest, BuildNeedsAWidgetAndAPositiveInterval)
{
    // Each refusal logs its own text, which shows which of the two conditions stopped the build.
    QWidgetSource orphan(0, nullptr, 50);
    EXPECT_FALSE(orphan.createGraph(mPipeline));
    EXPECT_TRUE(KivTestEngine::logText().contains("widget is null"));
    QWidgetSource stopped(1, &mWidget, 0);
    EXPECT_FALSE(stopped.createGraph(mPipeline));
    EXPECT_TRUE(KivTestEngine::logText().contains("grab interval 0 is not positive"));
}
