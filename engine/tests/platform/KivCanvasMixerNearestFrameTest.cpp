// Each canvas frame shows, of an input whose frames do not fall on the canvas's own instants, the
// frame nearest its instant: neither the one that begins up to a frame after it nor the one before.

#include "KivTestEngine.h"

#include <gst/gst.h>

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kNearestRate = 30;
constexpr int kNearestWidth = 64;
constexpr int kNearestHeight = 36;
constexpr int kNearestFrames = 32;

// Frame k of the input is grey at this level, so that a canvas frame tells which one it shows.
guint8 nearestLevelOf(int frame)
{
    return guint8(10 + 7 * frame);
}

int nearestFrameOf(guint8 level)
{
    return int(std::lround((level - 10) / 7.0));
}

GstClockTime nearestCanvasInstant(int index)
{
    return gst_util_uint64_scale(guint64(index), GST_SECOND, kNearestRate);
}

// The input's frames, given all at once, at the canvas's rate but each later than the canvas's
// instant by the phase.
void giveNearestFrames(GstElement* source, GstClockTime phase)
{
    const gsize size = gsize(kNearestWidth) * kNearestHeight * 4;
    for (int index = 0; index < kNearestFrames; ++index) {
        GstBuffer* frame = gst_buffer_new_allocate(nullptr, size, nullptr);
        gst_buffer_memset(frame, 0, nearestLevelOf(index), size);
        GST_BUFFER_PTS(frame) = nearestCanvasInstant(index) + phase;
        GST_BUFFER_DURATION(frame) = nearestCanvasInstant(index + 1) - nearestCanvasInstant(index);
        GstFlowReturn flow = GST_FLOW_OK;
        g_signal_emit_by_name(source, "push-buffer", frame, &flow);
        gst_buffer_unref(frame);
    }
    GstFlowReturn ended = GST_FLOW_OK;
    g_signal_emit_by_name(source, "end-of-stream", &ended);
}

// Which input frame each canvas frame shows, by the canvas frame's place on its grid.
std::vector<int> nearestShownFrames(GstClockTime phase)
{
    const QString description = QString("appsrc name=input format=time caps=video/x-raw,format=BGRx,width=%1,"
                                        "height=%2,framerate=%3/1 ! kivcpuvideomixer ! video/x-raw,format=BGRx,"
                                        "width=%1,height=%2,framerate=%3/1 ! appsink name=out sync=false")
                                    .arg(kNearestWidth).arg(kNearestHeight).arg(kNearestRate);
    g_autoptr(GError) error = nullptr;
    g_autoptr(GstElement) pipeline = gst_parse_launch(description.toUtf8().constData(), &error);
    if (!pipeline)
        return {};
    g_autoptr(GstElement) input = gst_bin_get_by_name(GST_BIN(pipeline), "input");
    g_autoptr(GstElement) out = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    giveNearestFrames(input, phase);
    std::vector<int> shown(kNearestFrames, -1);
    if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        return {};
    while (true) {
        GstSample* pulled = nullptr;
        g_signal_emit_by_name(out, "try-pull-sample", GstClockTime(20 * GST_SECOND), &pulled);
        if (!pulled)
            break;
        g_autoptr(GstSample) sample = pulled;
        GstBuffer* frame = gst_sample_get_buffer(sample);
        const int place = int(gst_util_uint64_scale_round(GST_BUFFER_PTS(frame), kNearestRate, GST_SECOND));
        guint8 level = 0;
        gst_buffer_extract(frame, (gsize(kNearestHeight / 2) * kNearestWidth + kNearestWidth / 2) * 4 + 1, &level, 1);
        if (place >= 0 && place < kNearestFrames)
            shown[size_t(place)] = nearestFrameOf(level);
    }
    gst_element_set_state(pipeline, GST_STATE_NULL);
    return shown;
}

struct InputPhase {
    int ms;
    int nearestBack; // how many frames before the canvas frame's own the nearest input frame is
};

class KivCanvasMixerNearestFrameTest : public testing::TestWithParam<InputPhase> {};

} // namespace

TEST_P(KivCanvasMixerNearestFrameTest, EachCanvasFrameShowsTheInputFrameNearestIt)
{
    KivTestEngine::start();
    const InputPhase phase = GetParam();
    const std::vector<int> shown = nearestShownFrames(GstClockTime(phase.ms) * GST_MSECOND);
    ASSERT_EQ(shown.size(), size_t(kNearestFrames));
    // The frames the canvas queued before it made its first one (a handful, all given at once)
    // came before it knew its own instants; the last place is the end's.
    for (int place = kNearestFrames / 2; place < kNearestFrames - 2; ++place)
        EXPECT_EQ(shown[size_t(place)], place - phase.nearestBack) << "canvas frame " << place;
}

// A frame 25 ms after a canvas instant is 8 ms before the next one, and shows there.
INSTANTIATE_TEST_SUITE_P(InputPhases, KivCanvasMixerNearestFrameTest,
                         testing::Values(InputPhase{0, 0}, InputPhase{8, 0}, InputPhase{25, 1}),
                         [](const testing::TestParamInfo<InputPhase>& info) {
                             return QString("Later%1ms").arg(info.param.ms).toStdString();
                         });
