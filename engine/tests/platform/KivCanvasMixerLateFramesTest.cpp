// A live canvas whose frames take longer to make than their time (a busy machine): the mixer skips
// the frames it would make late, so that its canvas stays on the clock instead of falling further
// behind with every frame.

#include "KivTestEngine.h"

#include <gst/gst.h>

#include <gtest/gtest.h>

#include <atomic>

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
