#include "KivTestEngine.h"

#include "core/display/KivGstWindowDisplay.h"

#include <QGuiApplication>

#include <gst/app/gstappsink.h>
#include <gst/gl/gl.h>

#include <gtest/gtest.h>

namespace {

GstGLContext* anyContextOf(GstGLDisplay* display)
{
    GST_OBJECT_LOCK(display);
    GstGLContext* context = gst_gl_display_get_gl_context_for_thread(display, nullptr);
    GST_OBJECT_UNLOCK(display);
    return context;
}

} // namespace

// The GL context made ahead at the start is on the display once a pipeline is handed it, and the
// pipeline's first GL element carries the frames with it instead of making one while the pipeline
// starts.
TEST(KivGstWindowDisplayTest, TheContextMadeAheadServesThePipelinesFirstGlElement)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X display";
    KivTestEngine::start();
    KivGstWindowDisplay::prepareContext();
    g_autoptr(GError) error = nullptr;
    g_autoptr(GstElement) pipeline = gst_parse_launch(
        "videotestsrc num-buffers=3 pattern=red ! video/x-raw,format=RGBA,width=64,height=48 ! glupload name=upload"
        " ! gldownload ! video/x-raw,format=RGBA ! appsink name=out sync=false wait-on-eos=false",
        &error);
    ASSERT_TRUE(pipeline) << (error ? error->message : "");
    KivGstWindowDisplay::shareWith(pipeline);
    GstGLDisplay* display = KivGstWindowDisplay::display();
    ASSERT_TRUE(display);
    g_autoptr(GstGLContext) ahead = anyContextOf(display);
    ASSERT_TRUE(ahead) << "no context on the display before the pipeline starts";

    ASSERT_NE(gst_element_set_state(pipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
    g_autoptr(GstElement) out = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    g_autoptr(GstSample) sample = gst_app_sink_try_pull_sample(GST_APP_SINK(out), 30 * GST_SECOND);
    ASSERT_TRUE(sample) << "no frame came through the upload";
    GstMapInfo map;
    ASSERT_TRUE(gst_buffer_map(gst_sample_get_buffer(sample), &map, GST_MAP_READ));
    const guint8 pixel[4] = {map.data[0], map.data[1], map.data[2], map.data[3]};
    gst_buffer_unmap(gst_sample_get_buffer(sample), &map);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(pixel[2], 0);
    g_autoptr(GstBus) bus = gst_element_get_bus(pipeline);
    g_autoptr(GstMessage) end =
        gst_bus_timed_pop_filtered(bus, 30 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    ASSERT_TRUE(end) << "the frames did not pass";
    EXPECT_EQ(GST_MESSAGE_TYPE(end), GST_MESSAGE_EOS);
    g_autoptr(GstElement) upload = gst_bin_get_by_name(GST_BIN(pipeline), "upload");
    g_autoptr(GstGLContext) used = nullptr;
    g_object_get(upload, "context", &used, nullptr);
    EXPECT_EQ(used, ahead);
    gst_element_set_state(pipeline, GST_STATE_NULL);
}
