// A live canvas makes its first frames on the clock even when no input has given it a frame yet
// (a capture still starting). The first frame that comes must not take the canvas's timeline back
// to its start: every frame keeps its own place, one every 1/30 s, none twice and none left out
// but those the canvas said it skipped (a canvas whose first frames take too long to make, as a
// GPU canvas's may on a busy machine, skips the ones due before the clock).

#include "KivTestEngine.h"
#include "platform/KivCanvasLateFrames.h"

#include <gst/gst.h>

#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <set>
#include <vector>

namespace {

constexpr int kCanvasRate = 30;
constexpr size_t kFramesWatched = 20;

// The input's first frame comes this late: the canvas makes frames of its own before it.
constexpr gulong kFirstFrameLateUs = 250000;

struct CanvasTimes {
    std::mutex lock;
    std::vector<GstClockTime> times;

    static GstPadProbeReturn onFrame(GstPad*, GstPadProbeInfo* info, gpointer data)
    {
        auto* self = static_cast<CanvasTimes*>(data);
        const std::lock_guard<std::mutex> guard(self->lock);
        if (self->times.size() < kFramesWatched)
            self->times.push_back(GST_BUFFER_PTS(GST_PAD_PROBE_INFO_BUFFER(info)));
        return GST_PAD_PROBE_OK;
    }

    size_t count()
    {
        const std::lock_guard<std::mutex> guard(lock);
        return times.size();
    }
};

// The places of the frames the canvas said it skipped, from its messages.
struct CanvasSkips {
    std::mutex lock;
    std::set<GstClockTime> times;

    static GstBusSyncReply onMessage(GstBus*, GstMessage* message, gpointer data)
    {
        if (!KivCanvasLateFrames::isSkip(message))
            return GST_BUS_PASS;
        GstClockTime time = GST_CLOCK_TIME_NONE;
        gst_message_parse_qos(message, nullptr, nullptr, nullptr, &time, nullptr);
        auto* self = static_cast<CanvasSkips*>(data);
        const std::lock_guard<std::mutex> guard(self->lock);
        self->times.insert(time);
        return GST_BUS_PASS;
    }
};

// The place on the canvas's grid of frames that a time stands at, or -1 off the grid.
long placeOf(GstClockTime time)
{
    const long place = long(gst_util_uint64_scale_round(time, kCanvasRate, GST_SECOND));
    const GstClockTime grid = gst_util_uint64_scale(GstClockTime(place), GST_SECOND, kCanvasRate);
    return std::llabs(GST_CLOCK_DIFF(grid, time)) <= GstClockTimeDiff(GST_MSECOND) ? place : -1;
}

GstPadProbeReturn holdFirstFrame(GstPad*, GstPadProbeInfo*, gpointer)
{
    g_usleep(kFirstFrameLateUs);
    return GST_PAD_PROBE_REMOVE;
}

// A canvas mixer and the way an input reaches its memory.
struct Road {
    const char* mixer;
    const char* into; // the input's way into the mixer's memory
    const char* memory;
};

const Road kRoads[] = {
    {"kivcpuvideomixer", "", ""},
    {"kivglvideomixer", " ! glupload", "(memory:GLMemory)"},
    {"kivvulkanmixer", " ! vulkanupload", "(memory:VulkanImage)"},
};

class KivCanvasMixerStartTest : public ::testing::TestWithParam<Road> {};

} // namespace

TEST_P(KivCanvasMixerStartTest, FramesMadeBeforeTheFirstInputKeepTheirPlaces)
{
    KivTestEngine::start();
    const Road& road = GetParam();
    const QString description =
        QString("videotestsrc is-live=true name=input ! video/x-raw,format=BGRx,width=320,height=180,framerate=30/1%1"
                " ! %2 name=mixer latency=0 ! video/x-raw%3,width=320,height=180,framerate=30/1 ! fakesink")
            .arg(road.into, road.mixer, road.memory);
    g_autoptr(GError) error = nullptr;
    GstElement* pipeline = gst_parse_launch(description.toUtf8().constData(), &error);
    ASSERT_NE(pipeline, nullptr) << (error ? error->message : "");
    g_autoptr(GstElement) input = gst_bin_get_by_name(GST_BIN(pipeline), "input");
    g_autoptr(GstPad) inputPad = gst_element_get_static_pad(input, "src");
    gst_pad_add_probe(inputPad, GST_PAD_PROBE_TYPE_BUFFER, holdFirstFrame, nullptr, nullptr);
    CanvasTimes canvas;
    g_autoptr(GstElement) mixer = gst_bin_get_by_name(GST_BIN(pipeline), "mixer");
    g_autoptr(GstPad) out = gst_element_get_static_pad(mixer, "src");
    gst_pad_add_probe(out, GST_PAD_PROBE_TYPE_BUFFER, CanvasTimes::onFrame, &canvas, nullptr);

    CanvasSkips skips;
    g_autoptr(GstBus) bus = gst_element_get_bus(pipeline);
    gst_bus_set_sync_handler(bus, CanvasSkips::onMessage, &skips, nullptr);

    ASSERT_NE(gst_element_set_state(pipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
    const bool made = KivTestEngine::waitFor([&] { return canvas.count() >= kFramesWatched; }, 60000);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    ASSERT_TRUE(made) << canvas.count();

    QString times;
    for (const GstClockTime time : canvas.times)
        times += QString(" %1").arg(double(time) / GST_SECOND, 0, 'f', 4);
    std::set<long> skipped;
    for (const GstClockTime time : skips.times)
        skipped.insert(placeOf(time));
    // Each place from the start either holds the next frame or was said to be skipped.
    long place = 0;
    for (size_t i = 0; i < canvas.times.size(); ++i, ++place) {
        while (skipped.count(place))
            ++place;
        EXPECT_EQ(placeOf(canvas.times[i]), place) << "frame " << i << " of" << times.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EachMemory, KivCanvasMixerStartTest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             return std::string(info.param.mixer);
                         });
