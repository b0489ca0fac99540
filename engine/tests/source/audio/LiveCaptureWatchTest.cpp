#include "source/audio/LiveCaptureWatch.h"

#include "../PipelineTest.h"

#include <QRegularExpression>

#include <vector>

namespace {

// 10 ms of mono 16-bit samples at 48 kHz.
constexpr guint64 kWatchedRead = 480;
constexpr GstClockTime kWatchedMs = GST_MSECOND;

using LiveCaptureWatchTest = PipelineTest;

// Hands the watched element's reads to an app sink: each read's time is its arrival, as a live
// capture stamps it.
struct WatchedInput {
    explicit WatchedInput(GstElement* pipeline)
    {
        source = gst_element_factory_make("appsrc", "watched_input");
        g_autoptr(GstCaps) caps = gst_caps_from_string("audio/x-raw,format=S16LE,rate=48000,channels=1,layout=interleaved");
        g_object_set(source, "caps", caps, "format", GST_FORMAT_TIME, nullptr);
        gst_bin_add(GST_BIN(pipeline), source);
    }

    void push(GstClockTime arrival)
    {
        GstBuffer* read = gst_buffer_new_allocate(nullptr, kWatchedRead * 2, nullptr);
        gst_buffer_memset(read, 0, 0, kWatchedRead * 2);
        GST_BUFFER_PTS(read) = arrival;
        GST_BUFFER_DURATION(read) = 10 * kWatchedMs;
        GstFlowReturn flow = GST_FLOW_OK;
        g_signal_emit_by_name(source, "push-buffer", read, &flow);
        gst_buffer_unref(read);
    }

    GstElement* source = nullptr;
};

// The sound that reached the sink between its first and last buffer, less what they hold.
GstClockTime gapsIn(GstElement* sink, int buffers)
{
    GstClockTime end = GST_CLOCK_TIME_NONE;
    GstClockTime gaps = 0;
    for (int i = 0; i < buffers; ++i) {
        GstSample* sample = nullptr;
        g_signal_emit_by_name(sink, "try-pull-sample", GstClockTime(10 * GST_SECOND), &sample);
        if (!sample)
            return GST_CLOCK_TIME_NONE;
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        if (GST_CLOCK_TIME_IS_VALID(end))
            gaps += GST_BUFFER_PTS(buffer) - end;
        end = GST_BUFFER_PTS(buffer) + GST_BUFFER_DURATION(buffer);
        gst_sample_unref(sample);
    }
    return gaps;
}

} // namespace

// A server that stalls and then hands over what it held at once: the late reads are left out and
// the log says so once, with as much sound as is missing from what reaches the mixer.
TEST_F(LiveCaptureWatchTest, SoundLeftOutAsTooLateIsLoggedOnceWithHowMuch)
{
    WatchedInput input(mPipeline);
    GstElement* sink = linkAppSink(input.source);
    ASSERT_NE(sink, nullptr);
    LiveCaptureWatch watch(input.source, {});
    ASSERT_NE(gst_element_set_state(mPipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
    // 0.3 s on time, the next half second held and handed over at 0.8 s, then on time again.
    int pushed = 0;
    for (GstClockTime sound = 0; sound < 1500 * kWatchedMs; sound += 10 * kWatchedMs, ++pushed)
        input.push(sound >= 300 * kWatchedMs && sound < 800 * kWatchedMs ? 800 * kWatchedMs : sound);

    const QRegularExpression line(QStringLiteral("\\b(\\d+) ms of the sound of watched_input came too late for the "
                                                 "mixer and are left out"));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return line.match(KivTestEngine::logText()).hasMatch(); }, 10000));
    const QString log = KivTestEngine::logText();
    const GstClockTime leftOut = line.match(log).captured(1).toULongLong() * kWatchedMs;
    EXPECT_EQ(log.count(line), 1);
    EXPECT_GE(leftOut, 400 * kWatchedMs);
    EXPECT_EQ(gapsIn(sink, pushed - int(leftOut / (10 * kWatchedMs))), leftOut);
}

// The capture answers the mixer's latency query with its read: one that hands its sound over two
// seconds at a time plays from its arrival and is waited for a quarter of a second, as late as it
// may come, not its two seconds (every output ran that much behind the canvas); one that reads
// every 10 ms as it is.
TEST_F(LiveCaptureWatchTest, AHandoverIsWaitedForOnlyAsLongAsItMayComeLate)
{
    struct Case {
        GstClockTime read;
        GstClockTime answered;
    };
    for (const Case& c : {Case{2 * GST_SECOND, 250 * kWatchedMs}, Case{10 * kWatchedMs, 10 * kWatchedMs}}) {
        WatchedInput input(mPipeline);
        g_object_set(input.source, "is-live", TRUE, "min-latency", gint64(c.read), "max-latency",
                     gint64(3 * GST_SECOND), nullptr);
        LiveCaptureWatch watch(input.source, {});
        KivGst::Handle<GstPad> pad = KivGst::adopt(gst_element_get_static_pad(input.source, "src"));
        g_autoptr(GstQuery) query = gst_query_new_latency();
        ASSERT_TRUE(gst_pad_query(pad.get(), query));
        gboolean live = FALSE;
        GstClockTime least = 0;
        GstClockTime most = 0;
        gst_query_parse_latency(query, &live, &least, &most);
        EXPECT_TRUE(live);
        EXPECT_EQ(least, c.answered) << c.read;
        EXPECT_EQ(most, 3 * GST_SECOND) << c.read;
        gst_bin_remove(GST_BIN(mPipeline), input.source);
    }
}
