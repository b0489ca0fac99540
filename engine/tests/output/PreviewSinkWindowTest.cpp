/*
 * Runs a preview on a playing graph and a real X window, from linking it to the graph's video tee
 * until it has stopped. Both tests wait for the window to be exposed, build and connect the sink,
 * call stop, wait for the graph to report that sink id as stopped, and call onStopGraph last. The
 * first checks the pixels, the second that the tee gets its pad back.
 */
#include "KivTestEngine.h"
#include "KivTestWindow.h"
#include "OutputTestGraph.h"

#include "core/display/KivGstQWidgetRenderer.h"
#include "output/sink/PreviewSink.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using ZuririVEV::Sink::PreviewSink;

// A further preview draws the graph's video into its widget and ends by end of stream.
TEST(PreviewSinkWindowTest, DrawsIntoTheWidgetUntilStopped)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X display";
    KivTestEngine::start();
    QWidget window;
    window.setAttribute(Qt::WA_NativeWindow);
    // The black background keeps the widget itself from counting as lit, so the white frames must
    // supply the share measured below.
    window.setStyleSheet("background: black");
    window.resize(320, 240);
    placeTestWindow(window);
    window.show();
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return window.windowHandle()->isExposed(); }));

    OutputTestGraph graph(QSize(320, 240), 30, false, "RGBA", "white");
    ASSERT_TRUE(graph.play());
    GstPad* teePad = graph.videoTeePad();
    GstCaps* caps = gst_caps_from_string("video/x-raw, format=RGBA, width=320, height=240");
    // The renderer and the callback data are declared before the sink that is given their
    // addresses, so they outlive it.
    KivGstQWidgetRenderer renderer(&window);
    SinkCallbackData callbackData;
    PreviewSink sink(4, graph.pipeline(), &renderer, VIDEO_OUTPUT_OPENGL, &callbackData);
    ASSERT_TRUE(sink.createGraph(caps));
    gst_caps_unref(caps);
    ASSERT_TRUE(sink.connectGraph(teePad, nullptr));
    gst_object_unref(teePad);
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return litShare(window) > 0.5; }, 5000));

    sink.stop();
    EXPECT_TRUE(graph.waitForSinkStopped(4));
    sink.onStopGraph();
}

// A stop that meets the graph's pad in the middle of a push still ends the preview.
TEST(PreviewSinkWindowTest, StopsWhileTheGraphPadIsBusy)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X display";
    KivTestEngine::start();
    QWidget window;
    window.setAttribute(Qt::WA_NativeWindow);
    window.resize(160, 120);
    placeTestWindow(window);
    window.show();
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return window.windowHandle()->isExposed(); }));

    OutputTestGraph graph(QSize(160, 120), 30, false, "RGBA");
    ASSERT_TRUE(graph.play());
    GstPad* teePad = graph.videoTeePad();
    GstCaps* caps = gst_caps_from_string("video/x-raw, format=RGBA, width=160, height=120");
    KivGstQWidgetRenderer renderer(&window);
    SinkCallbackData callbackData;
    PreviewSink sink(5, graph.pipeline(), &renderer, VIDEO_OUTPUT_OPENGL, &callbackData);
    ASSERT_TRUE(sink.createGraph(caps));
    gst_caps_unref(caps);
    // Each frame takes most of its time to enter the preview, so the stop finds the pad pushing.
    GstElement* bin = gst_bin_get_by_name(GST_BIN(graph.pipeline()), "kivsink__5");
    GstPad* binSink = gst_element_get_static_pad(bin, "sink");
    // Added before the sink is connected, so the first frame is already slowed. At 30 frames per
    // second a frame lasts about 33 ms, and the 30 ms sleep keeps the pushing thread here for some
    // 90% of it.
    gst_pad_add_probe(binSink, GST_PAD_PROBE_TYPE_BUFFER,
                      [](GstPad*, GstPadProbeInfo*, gpointer) {
                          g_usleep(30000);
                          return GST_PAD_PROBE_OK;
                      },
                      nullptr, nullptr);
    gst_object_unref(binSink);
    gst_object_unref(bin);
    GstElement* tee = gst_pad_get_parent_element(teePad);
    // Counted with the requested pad included: a tee with 3 source pads now must be back at 2
    // after the stop.
    const guint16 teePads = GST_ELEMENT(tee)->numsrcpads;
    ASSERT_TRUE(sink.connectGraph(teePad, nullptr));
    gst_object_unref(teePad);
    // The condition is never true, so this simply lets frames flow for 500 ms.
    KivTestEngine::waitFor([] { return false; }, 500);

    sink.stop();
    EXPECT_TRUE(graph.waitForSinkStopped(5, 3000));
    // The preview's pad goes back to the tee.
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return tee->numsrcpads == teePads - 1; }, 1000));
    // Held until here because the wait above reads the tee's pad count.
    gst_object_unref(tee);
    sink.onStopGraph();
}
