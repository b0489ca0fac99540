/*
 * Checks the do-render property and the signals of the OpenGL and Vulkan preview sinks.
 * drawnFrames plays a short pattern through a whole pipeline and counts client-draw emissions, so
 * rendering on and off can be compared; this part needs a display. The other tests create sinks
 * without a pipeline and query their class or push an event at a pad.
 */
#include "KivTestEngine.h"

#include <gst/gst.h>
#include <gst/video/navigation.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

namespace {
// Filled by onMouseMove. The count is raised last, so a reader that sees it change also finds the
// matching x and y.
struct MouseMove {
    std::atomic<int> count{0};
    std::atomic<guint> x{0};
    std::atomic<guint> y{0};
};

gboolean onMouseMove(GstElement*, guint x, guint y, gpointer data)
{
    auto* move = static_cast<MouseMove*>(data);
    move->x = x;
    move->y = y;
    ++move->count;
    return FALSE;
}

void onClientDraw(GstElement*, gpointer, GstSample*, gpointer data)
{
    // The counter is atomic because frames are drawn on a thread other than the one that reads the
    // total.
    ++*static_cast<std::atomic<int>*>(data);
}

// Plays a short test pattern into the OpenGL sink and counts the frames it drew.
int drawnFrames(bool doRender)
{
    GstElement* pipeline = gst_parse_launch(
        "videotestsrc num-buffers=5 ! glupload ! glcolorconvert ! glimagesinkelement name=sink",
        nullptr);
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
    // Set before the pipeline plays, so that it applies from the first frame.
    g_object_set(sink, "do-render", doRender, nullptr);
    std::atomic<int> drawn{0};
    g_signal_connect(sink, "client-draw", G_CALLBACK(onClientDraw), &drawn);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    // Five buffers end in an end-of-stream message. A null result means that neither that nor an
    // error came within 20 seconds.
    GstMessage* end = gst_bus_timed_pop_filtered(bus, 20 * GST_SECOND,
                                                 GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    EXPECT_NE(end, nullptr);
    if (end && GST_MESSAGE_TYPE(end) == GST_MESSAGE_ERROR) {
        GError* error = nullptr;
        gst_message_parse_error(end, &error, nullptr);
        ADD_FAILURE() << "pipeline error: " << error->message;
        g_error_free(error);
    }
    if (end)
        gst_message_unref(end);
    // Going to NULL stops the streaming threads, so the handler can no longer reach the local
    // counter once the function returns. A pipeline must also be in NULL before its last reference
    // goes.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(bus);
    gst_object_unref(sink);
    gst_object_unref(pipeline);
    return drawn;
}
} // namespace

TEST(KivPreviewSinkElementsTest, SinksCarryDoRenderOnByDefault)
{
    KivTestEngine::start();
    for (const char* name : {"glimagesinkelement", "vulkansink"}) {
        GstElement* sink = gst_element_factory_make(name, nullptr);
        ASSERT_NE(sink, nullptr) << name;
        ASSERT_NE(g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "do-render"), nullptr);
        gboolean doRender = FALSE;
        g_object_get(sink, "do-render", &doRender, nullptr);
        EXPECT_TRUE(doRender) << name;
        // A new element has a floating reference; sinking it first makes it an owned one, which
        // the unref then releases.
        gst_object_unref(gst_object_ref_sink(sink));
    }
    GstElement* gl = gst_element_factory_make("glimagesinkelement", nullptr);
    // Signals are registered when the class is initialised, so an instance is made before the
    // lookup, which gives 0 for an unknown name.
    EXPECT_NE(g_signal_lookup("mouse-move", G_OBJECT_TYPE(gl)), 0u);
    EXPECT_NE(g_signal_lookup("client-reshape", G_OBJECT_TYPE(gl)), 0u);
    gst_object_unref(gst_object_ref_sink(gl));
    GstElement* vulkan = gst_element_factory_make("vulkansink", nullptr);
    EXPECT_NE(g_signal_lookup("resize", G_OBJECT_TYPE(vulkan)), 0u);
    gst_object_unref(gst_object_ref_sink(vulkan));
}

TEST(KivPreviewSinkElementsTest, DoRenderFalseDrawsNothing)
{
    if (!getenv("DISPLAY"))
        GTEST_SKIP() << "needs an X display";
    KivTestEngine::start();
    EXPECT_GT(drawnFrames(true), 0);
    // drawnFrames also expects the end message, so with drawing off the stream must still run to
    // its end.
    EXPECT_EQ(drawnFrames(false), 0);
}

TEST(KivPreviewSinkElementsTest, MouseMoveIsSignalled)
{
    KivTestEngine::start();
    GstElement* sink = gst_element_factory_make("glimagesinkelement", nullptr);
    gst_object_ref_sink(sink);
    MouseMove move;
    g_signal_connect(sink, "mouse-move", G_CALLBACK(onMouseMove), &move);
    GstPad* pad = gst_element_get_static_pad(sink, "sink");
    // The sink never leaves NULL, so its pad is activated by hand; an inactive pad refuses events
    // as flushing.
    gst_pad_set_active(pad, TRUE);
    gst_pad_push_event(pad, gst_navigation_event_new_mouse_move(12, 34, GST_NAVIGATION_MODIFIER_NONE));
    // There is no wait, so the handler must have run during the push, and exactly once.
    EXPECT_EQ(move.count, 1);
    EXPECT_EQ(move.x, 12u);
    EXPECT_EQ(move.y, 34u);
    gst_object_unref(pad);
    gst_object_unref(sink);
}
