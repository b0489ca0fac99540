// A live canvas whose frames take longer to make than their time (a busy machine): the mixer skips
// the frames it would make late, so that its canvas stays on the clock instead of falling further
// behind with every frame, and still shows the newest frame of each source, however late it came.

#include "KivTestEngine.h"

#include <gst/base/gstaggregator.h>
#include <gst/gst.h>

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// Each canvas frame holds the mixer's thread for twice the frame's time, and the newest one's
// lateness (the clock's running time less the frame's, and less the mixer's latency) is kept.
struct SlowCanvas {
    GstElement* pipeline = nullptr;
    std::atomic<int> frames{0};
    std::atomic<gint64> lateness{0};

    static GstPadProbeReturn onFrame(GstPad* pad, GstPadProbeInfo* info, gpointer data)
    {
        auto* self = static_cast<SlowCanvas*>(data);
        g_usleep(66000);
        g_autoptr(GstEvent) event = gst_pad_get_sticky_event(pad, GST_EVENT_SEGMENT, 0);
        g_autoptr(GstClock) clock = gst_element_get_clock(self->pipeline);
        GstBuffer* frame = GST_PAD_PROBE_INFO_BUFFER(info);
        if (!event || !clock || !GST_BUFFER_PTS_IS_VALID(frame))
            return GST_PAD_PROBE_OK;
        const GstSegment* segment = nullptr;
        gst_event_parse_segment(event, &segment);
        const GstClockTime time = gst_segment_to_running_time(segment, GST_FORMAT_TIME, GST_BUFFER_PTS(frame));
        const GstClockTime now = gst_clock_get_time(clock) - gst_element_get_base_time(self->pipeline);
        self->lateness = GST_CLOCK_DIFF(time, now);
        ++self->frames;
        return GST_PAD_PROBE_OK;
    }
};

} // namespace

TEST(KivCanvasMixerLateFramesTest, ACanvasSlowerThanItsFramesStaysOnTheClock)
{
    KivTestEngine::start();
    g_autoptr(GError) error = nullptr;
    SlowCanvas canvas;
    canvas.pipeline = gst_parse_launch("videotestsrc is-live=true ! video/x-raw,format=BGRx,width=320,height=180,"
                                       "framerate=30/1 ! kivcpuvideomixer name=mixer latency=0 ! "
                                       "video/x-raw,format=BGRx,width=320,height=180,framerate=30/1 ! fakesink",
                                       &error);
    ASSERT_NE(canvas.pipeline, nullptr) << (error ? error->message : "");
    g_autoptr(GstElement) mixer = gst_bin_get_by_name(GST_BIN(canvas.pipeline), "mixer");
    g_autoptr(GstPad) out = gst_element_get_static_pad(mixer, "src");
    gst_pad_add_probe(out, GST_PAD_PROBE_TYPE_BUFFER, SlowCanvas::onFrame, &canvas, nullptr);
    ASSERT_NE(gst_element_set_state(canvas.pipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
    // Sixty frames take four seconds to make: a mixer that makes every one is two seconds late.
    const bool made = KivTestEngine::waitFor([&] { return canvas.frames >= 60; }, 60000);
    gst_element_set_state(canvas.pipeline, GST_STATE_NULL);
    gst_object_unref(canvas.pipeline);
    ASSERT_TRUE(made);
    EXPECT_LT(canvas.lateness, gint64(500 * GST_MSECOND)) << double(canvas.lateness) / GST_SECOND << " s late";
}

namespace {

constexpr int kSources = 2;
constexpr int kSide = 32; // each source's frames are squares of this side, side by side on the canvas
constexpr GstClockTime kFrame = GST_SECOND / 30;
// Each source's frames reach the canvas this long after their time, as a starved source's do.
constexpr GstClockTime kSourceLag = 500 * GST_MSECOND;

// A square source frame whose colour carries its number: blue the low byte, green the high one.
GstBuffer* numberedFrame(int number)
{
    GstBuffer* frame = gst_buffer_new_allocate(nullptr, 4 * kSide * kSide, nullptr);
    GstMapInfo map;
    gst_buffer_map(frame, &map, GST_MAP_WRITE);
    for (gsize i = 0; i < map.size; i += 4) {
        map.data[i] = guint8(number & 0xff);
        map.data[i + 1] = guint8(number >> 8);
        map.data[i + 2] = 0;
        map.data[i + 3] = 255;
    }
    gst_buffer_unmap(frame, &map);
    return frame;
}

// Two live sources whose frames carry their number in their colour (blue the low byte, green the
// high one), on a canvas that takes longer to make each frame than its time. At each canvas frame
// the number every source's square shows is kept beside the newest number that had reached the
// mixer before the canvas began the frame.
struct CountingCanvas {
    GstElement* pipeline = nullptr;
    GstElement* sources[kSources] = {};
    std::atomic<int> arrived[kSources] = {}; // the newest number that reached the mixer
    int arrivedBefore[kSources] = {};        // the same, when the canvas began its frame; its thread only
    std::vector<std::array<int, kSources>> shown;
    std::vector<std::array<int, kSources>> due;
    std::atomic<int> frames{0};
    std::atomic<bool> pushing{true};

    static GstPadProbeReturn onArrival(GstPad* pad, GstPadProbeInfo* info, gpointer data)
    {
        auto* self = static_cast<CountingCanvas*>(data);
        const int source = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(pad), "source"));
        self->arrived[source] = numberOf(GST_PAD_PROBE_INFO_BUFFER(info), 0);
        return GST_PAD_PROBE_OK;
    }

    static int numberOf(GstBuffer* frame, int x)
    {
        GstMapInfo map;
        if (!gst_buffer_map(frame, &map, GST_MAP_READ))
            return -1;
        const int width = int(map.size) / (4 * kSide);
        const guint8* pixel = map.data + 4 * ((kSide / 2) * width + x + kSide / 2);
        const int number = pixel[0] | (pixel[1] << 8);
        gst_buffer_unmap(frame, &map);
        return number;
    }

    // On the mixer's thread: the frame's numbers, then the canvas is slow, then it begins the next.
    static GstPadProbeReturn onCanvasFrame(GstPad*, GstPadProbeInfo* info, gpointer data)
    {
        auto* self = static_cast<CountingCanvas*>(data);
        std::array<int, kSources> numbers{};
        std::array<int, kSources> before{};
        for (int source = 0; source < kSources; ++source) {
            numbers[size_t(source)] = numberOf(GST_PAD_PROBE_INFO_BUFFER(info), source * kSide);
            before[size_t(source)] = self->arrivedBefore[source];
        }
        self->shown.push_back(numbers);
        self->due.push_back(before);
        // What came before this wait has reached the mixer by the time it begins its next frame.
        for (int source = 0; source < kSources; ++source)
            self->arrivedBefore[source] = self->arrived[source];
        g_usleep(60000);
        ++self->frames;
        return GST_PAD_PROBE_OK;
    }

    // Frames numbered from 1 at the source's rate, each stamped the lag before the clock's time.
    void push(int source, int number)
    {
        g_autoptr(GstClock) clock = gst_element_get_clock(pipeline);
        if (!clock)
            return;
        const GstClockTime now = gst_clock_get_time(clock) - gst_element_get_base_time(pipeline);
        if (now < kSourceLag)
            return;
        GstBuffer* frame = numberedFrame(number);
        GST_BUFFER_PTS(frame) = now - kSourceLag;
        GST_BUFFER_DURATION(frame) = kFrame;
        GstFlowReturn flow = GST_FLOW_OK;
        g_signal_emit_by_name(sources[source], "push-buffer", frame, &flow);
        gst_buffer_unref(frame);
    }
};

} // namespace

// Sources that lag the canvas, on a canvas slower than its frames, as on a machine short of
// processors: each canvas frame shows the newest frame each source had given, never an older one
// again while newer ones had come.
TEST(KivCanvasMixerLateFramesTest, ACanvasThatCannotKeepUpShowsTheNewestFrameOfEachSource)
{
    KivTestEngine::start();
    const QByteArray caps = QStringLiteral("video/x-raw,format=BGRx,width=%1,height=%1,framerate=30/1").arg(kSide).toUtf8();
    const QByteArray description
        = QStringLiteral("kivcpuvideomixer name=mixer latency=0 ! video/x-raw,format=BGRx,width=%2,"
                         "height=%1,framerate=30/1 ! fakesink appsrc name=s0 is-live=true format=time caps=\"%3\""
                         " ! mixer.sink_0 appsrc name=s1 is-live=true format=time caps=\"%3\" ! mixer.sink_1")
              .arg(kSide).arg(kSide * kSources).arg(QString::fromLatin1(caps)).toUtf8();
    g_autoptr(GError) error = nullptr;
    CountingCanvas canvas;
    canvas.pipeline = gst_parse_launch(description.constData(), &error);
    ASSERT_NE(canvas.pipeline, nullptr) << (error ? error->message : "");
    g_autoptr(GstElement) mixer = gst_bin_get_by_name(GST_BIN(canvas.pipeline), "mixer");
    for (int source = 0; source < kSources; ++source) {
        canvas.sources[source] = gst_bin_get_by_name(GST_BIN(canvas.pipeline), QByteArray("s") + char('0' + source));
        g_autoptr(GstPad) input = gst_element_get_static_pad(mixer, QByteArray("sink_") + char('0' + source));
        ASSERT_NE(input, nullptr);
        g_object_set_data(G_OBJECT(input), "source", GINT_TO_POINTER(source));
        g_object_set(input, "xpos", source * kSide, nullptr);
        gst_pad_add_probe(input, GST_PAD_PROBE_TYPE_BUFFER, CountingCanvas::onArrival, &canvas, nullptr);
    }
    g_autoptr(GstPad) out = gst_element_get_static_pad(mixer, "src");
    gst_pad_add_probe(out, GST_PAD_PROBE_TYPE_BUFFER, CountingCanvas::onCanvasFrame, &canvas, nullptr);
    ASSERT_NE(gst_element_set_state(canvas.pipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
    std::thread pusher([&] {
        for (int number = 1; canvas.pushing; ++number) {
            for (int source = 0; source < kSources; ++source)
                canvas.push(source, number);
            g_usleep(kFrame / GST_USECOND);
        }
    });
    const bool made = KivTestEngine::waitFor([&] { return canvas.frames >= 60; }, 60000);
    canvas.pushing = false;
    pusher.join();
    gst_element_set_state(canvas.pipeline, GST_STATE_NULL);
    for (GstElement* source : canvas.sources)
        gst_object_unref(source);
    gst_object_unref(canvas.pipeline);
    ASSERT_TRUE(made);
    int older = 0;
    std::string first;
    for (size_t frame = 0; frame < canvas.shown.size(); ++frame) {
        for (size_t source = 0; source < size_t(kSources); ++source) {
            // Until a source's first frame has passed the mixer's input conversion its square is
            // empty, which a loaded machine makes last: that is no older frame shown again.
            if (canvas.shown[frame][source] == 0 || canvas.shown[frame][source] >= canvas.due[frame][source])
                continue;
            if (older++ == 0)
                first = "canvas frame " + std::to_string(frame) + " shows frame " + std::to_string(canvas.shown[frame][source])
                        + " of source " + std::to_string(source) + " where frame " + std::to_string(canvas.due[frame][source])
                        + " had come";
        }
    }
    EXPECT_EQ(older, 0) << "source frames older than the newest, of " << canvas.shown.size() * kSources << "; first: " << first;
    // Seconds after the sources began, each one's frames show: an empty square is no frame shown.
    for (size_t source = 0; source < size_t(kSources); ++source)
        EXPECT_NE(canvas.shown.back()[source], 0) << "source " << source << "'s square is empty in the last canvas frame";
}

namespace {

// One source that lags the canvas and gives a frame only while a canvas frame leaves the mixer,
// after the canvas chose the frames it shows: one frame at each canvas frame, numbered from 1.
// Each canvas frame's number is kept beside the number of the frame given while the one before
// it left.
struct FrameWhileLeaving {
    GstElement* pipeline = nullptr;
    GstElement* source = nullptr;
    std::atomic<int> placed{0}; // the newest number placed on the canvas's timeline by the compositor
    std::vector<int> shown;
    std::vector<int> due;
    int given = 0; // the mixer's thread only
    std::atomic<int> frames{0};

    static GstPadProbeReturn onPlaced(GstPad*, GstPadProbeInfo* info, gpointer data)
    {
        static_cast<FrameWhileLeaving*>(data)->placed = CountingCanvas::numberOf(GST_PAD_PROBE_INFO_BUFFER(info), 0);
        return GST_PAD_PROBE_OK;
    }

    // On the mixer's thread, as the canvas frame leaves: its number, then the next source frame.
    // Once the source's frames show, each is waited for until the compositor has it: before, the
    // compositor takes the source's first one only from this thread.
    static GstPadProbeReturn onCanvasFrame(GstPad*, GstPadProbeInfo* info, gpointer data)
    {
        auto* self = static_cast<FrameWhileLeaving*>(data);
        self->shown.push_back(CountingCanvas::numberOf(GST_PAD_PROBE_INFO_BUFFER(info), 0));
        self->due.push_back(self->given);
        self->give(++self->given);
        if (self->shown.back() != 0) {
            for (int wait = 0; wait < 2000 && self->placed != self->given; ++wait)
                g_usleep(5000);
            g_usleep(20000); // and the compositor has queued it
        }
        ++self->frames;
        return GST_PAD_PROBE_OK;
    }

    void give(int number)
    {
        g_autoptr(GstClock) clock = gst_element_get_clock(pipeline);
        if (!clock)
            return;
        const GstClockTime now = gst_clock_get_time(clock) - gst_element_get_base_time(pipeline);
        GstBuffer* frame = numberedFrame(number);
        GST_BUFFER_PTS(frame) = now > kSourceLag ? now - kSourceLag : 0;
        GST_BUFFER_DURATION(frame) = kFrame;
        GstFlowReturn flow = GST_FLOW_OK;
        g_signal_emit_by_name(source, "push-buffer", frame, &flow);
        gst_buffer_unref(frame);
    }
};

// The compositor inside the mixer, whose inputs hold the frames waiting for the canvas.
GstElement* compositorIn(GstElement* mixer)
{
    GstElement* found = nullptr;
    g_autoptr(GstIterator) children = gst_bin_iterate_elements(GST_BIN(mixer));
    GValue item = G_VALUE_INIT;
    while (!found && gst_iterator_next(children, &item) == GST_ITERATOR_OK) {
        if (GST_IS_AGGREGATOR(g_value_get_object(&item)))
            found = GST_ELEMENT(g_value_dup_object(&item));
        g_value_reset(&item);
    }
    g_value_unset(&item);
    return found;
}

} // namespace

// A source frame that comes while a canvas frame leaves the mixer, the canvas's choice of frames
// for it already made, is its source's newest: the canvas's next frame shows it.
TEST(KivCanvasMixerLateFramesTest, AFrameThatComesWhileTheCanvasFrameLeavesIsOnTheNext)
{
    KivTestEngine::start();
    const QByteArray description
        = QStringLiteral("kivcpuvideomixer name=mixer latency=0 ! video/x-raw,format=BGRx,width=%1,height=%1,"
                         "framerate=30/1 ! fakesink appsrc name=s0 is-live=true format=time caps=\"video/x-raw,"
                         "format=BGRx,width=%1,height=%1,framerate=30/1\" ! mixer.sink_0")
              .arg(kSide).toUtf8();
    g_autoptr(GError) error = nullptr;
    FrameWhileLeaving canvas;
    canvas.pipeline = gst_parse_launch(description.constData(), &error);
    ASSERT_NE(canvas.pipeline, nullptr) << (error ? error->message : "");
    g_autoptr(GstElement) mixer = gst_bin_get_by_name(GST_BIN(canvas.pipeline), "mixer");
    canvas.source = gst_bin_get_by_name(GST_BIN(canvas.pipeline), "s0");
    g_autoptr(GstElement) compositor = compositorIn(mixer);
    ASSERT_NE(compositor, nullptr);
    // After the compositor's own probe, which places the frame on the canvas's timeline.
    g_autoptr(GstPad) placement = gst_element_get_static_pad(compositor, "sink_0");
    ASSERT_NE(placement, nullptr);
    gst_pad_add_probe(placement, GST_PAD_PROBE_TYPE_BUFFER, FrameWhileLeaving::onPlaced, &canvas, nullptr);
    g_autoptr(GstPad) out = gst_element_get_static_pad(mixer, "src");
    gst_pad_add_probe(out, GST_PAD_PROBE_TYPE_BUFFER, FrameWhileLeaving::onCanvasFrame, &canvas, nullptr);
    ASSERT_NE(gst_element_set_state(canvas.pipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
    const bool made = KivTestEngine::waitFor([&] { return canvas.frames >= 30; }, 60000);
    gst_element_set_state(canvas.pipeline, GST_STATE_NULL);
    gst_object_unref(canvas.source);
    gst_object_unref(canvas.pipeline);
    ASSERT_TRUE(made);
    int older = 0;
    std::string first;
    size_t firstShown = 0;
    while (firstShown < canvas.shown.size() && canvas.shown[firstShown] == 0)
        ++firstShown;
    ASSERT_LT(firstShown + 10, canvas.shown.size()) << "the source's frames showed too late";
    for (size_t frame = firstShown + 1; frame < canvas.shown.size(); ++frame) {
        if (canvas.shown[frame] == canvas.due[frame])
            continue;
        if (older++ == 0)
            first = "canvas frame " + std::to_string(frame) + " shows frame " + std::to_string(canvas.shown[frame])
                    + " where frame " + std::to_string(canvas.due[frame]) + " had come";
    }
    EXPECT_EQ(older, 0) << "canvas frames without the source's newest, of " << canvas.shown.size() - firstShown - 1
                        << "; first: " << first;
}
