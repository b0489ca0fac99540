#include "KivTestEngine.h"

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr gsize kBufferBytes = 441 * 4; // 10 ms of stereo S16LE at 44100 Hz

// appsrc ! kivaudiodelay ! appsink, fed and drained buffer by buffer.
class AudioDelayElementTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        mPipeline = gst_parse_launch(
            "appsrc name=in format=time caps=audio/x-raw,format=S16LE,channels=2,rate=44100,"
            "layout=interleaved ! kivaudiodelay name=delay ! appsink name=out sync=false",
            nullptr);
        ASSERT_NE(mPipeline, nullptr);
        mIn = gst_bin_get_by_name(GST_BIN(mPipeline), "in");
        mDelay = gst_bin_get_by_name(GST_BIN(mPipeline), "delay");
        mOut = gst_bin_get_by_name(GST_BIN(mPipeline), "out");
        ASSERT_EQ(gst_element_set_state(mPipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_ASYNC);
    }

    void TearDown() override
    {
        if (!mPipeline)
            return;
        gst_element_set_state(mPipeline, GST_STATE_NULL);
        gst_object_unref(mIn);
        gst_object_unref(mDelay);
        gst_object_unref(mOut);
        gst_object_unref(mPipeline);
    }

    // Pushes one 10 ms buffer whose bytes all equal the marker, stamped at index * 10 ms.
    void push(int index, unsigned char marker)
    {
        GstBuffer* buffer = gst_buffer_new_allocate(nullptr, kBufferBytes, nullptr);
        gst_buffer_memset(buffer, 0, marker, kBufferBytes);
        GST_BUFFER_PTS(buffer) = static_cast<GstClockTime>(index) * 10 * GST_MSECOND;
        GST_BUFFER_DURATION(buffer) = 10 * GST_MSECOND;
        ASSERT_EQ(gst_app_src_push_buffer(GST_APP_SRC(mIn), buffer), GST_FLOW_OK);
    }

    struct Output {
        GstClockTime pts;
        unsigned char firstByte;
    };

    Output pull()
    {
        GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(mOut), 2 * GST_SECOND);
        EXPECT_NE(sample, nullptr);
        if (!sample)
            return {GST_CLOCK_TIME_NONE, 0};
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        Output output{GST_BUFFER_PTS(buffer), 0};
        gst_buffer_extract(buffer, 0, &output.firstByte, 1);
        gst_sample_unref(sample);
        return output;
    }

    // Feeds buffers 0.. with markers 1.. and returns what comes out, one output per input.
    std::vector<Output> run(int count, int first = 0)
    {
        std::vector<Output> outputs;
        for (int i = first; i < first + count; ++i) {
            push(i, static_cast<unsigned char>(i + 1));
            outputs.push_back(pull());
        }
        return outputs;
    }

    GstElement* mPipeline = nullptr;
    GstElement* mIn = nullptr;
    GstElement* mDelay = nullptr;
    GstElement* mOut = nullptr;
};

} // namespace

TEST_F(AudioDelayElementTest, NoDelayPassesEveryBufferUnchanged)
{
    const std::vector<Output> outputs = run(3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(outputs[static_cast<size_t>(i)].pts, static_cast<GstClockTime>(i) * 10 * GST_MSECOND);
        EXPECT_EQ(outputs[static_cast<size_t>(i)].firstByte, i + 1);
    }
}

TEST_F(AudioDelayElementTest, DelayShiftsByWholeBuffersAfterSilence)
{
    for (int delay : {100, 95}) {
        g_object_set(mDelay, "delay", delay, nullptr);
        const int first = delay == 100 ? 0 : 100;
        const std::vector<Output> outputs = run(12, first);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(outputs[static_cast<size_t>(i)].firstByte, 0) << "delay " << delay;
            EXPECT_EQ(outputs[static_cast<size_t>(i)].pts,
                      static_cast<GstClockTime>(first + i) * 10 * GST_MSECOND);
        }
        EXPECT_EQ(outputs[10].firstByte, static_cast<unsigned char>(first + 1)) << "delay " << delay;
        EXPECT_EQ(outputs[10].pts, static_cast<GstClockTime>(first + 10) * 10 * GST_MSECOND);
        EXPECT_EQ(outputs[11].firstByte, static_cast<unsigned char>(first + 2));
    }
}

TEST_F(AudioDelayElementTest, SettingTheDelayAgainDropsTheHeldAudio)
{
    g_object_set(mDelay, "delay", 30, nullptr);
    run(5);
    g_object_set(mDelay, "delay", 30, nullptr);
    const std::vector<Output> outputs = run(4, 5);
    EXPECT_EQ(outputs[0].firstByte, 0);
    EXPECT_EQ(outputs[2].firstByte, 0);
    EXPECT_EQ(outputs[3].firstByte, 6);
}

TEST_F(AudioDelayElementTest, DelayAboveOneSecondIsRefusedByTheRange)
{
    GParamSpec* spec = g_object_class_find_property(G_OBJECT_GET_CLASS(mDelay), "delay");
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(G_PARAM_SPEC_INT(spec)->maximum, 1000);
    EXPECT_EQ(G_PARAM_SPEC_INT(spec)->minimum, 0);
    EXPECT_STREQ(g_param_spec_get_nick(spec), "audio delay time (ms)");
}

// The delay line is emptied before the end of stream, so a recording keeps its last 100 ms.
TEST_F(AudioDelayElementTest, EndOfStreamSendsTheHeldAudioFirst)
{
    g_object_set(mDelay, "delay", 100, nullptr);
    const std::vector<Output> running = run(15);
    EXPECT_EQ(running[10].firstByte, 1);
    EXPECT_EQ(running[14].firstByte, 5);
    ASSERT_EQ(gst_app_src_end_of_stream(GST_APP_SRC(mIn)), GST_FLOW_OK);
    for (int i = 0; i < 10; ++i) {
        const Output held = pull();
        EXPECT_EQ(held.firstByte, 6 + i);
        EXPECT_EQ(held.pts, static_cast<GstClockTime>(15 + i) * 10 * GST_MSECOND);
    }
    EXPECT_EQ(gst_app_sink_try_pull_sample(GST_APP_SINK(mOut), 2 * GST_SECOND), nullptr);
    EXPECT_TRUE(gst_app_sink_is_eos(GST_APP_SINK(mOut)));
}
