// The least a Qt widget program holds to show the program's first screen: one top-level window of
// the program's size whose child window shows the bare pipeline of the start-up benchmark
// (glimagesink drawing into the child's X window through the video overlay), and nothing else: no
// engine, no forms, no network. Run by bench/app-start.sh in place of the program, it gives the
// floor of a widget program's idle memory against the bare pipeline.
//
//   DISPLAY=:N bench/app-start.sh build/bin/kiv_idle_floor_bench 3
//
// With KIV_BENCH_PHASES set it prints the first frame's arrival at the sink as the program prints
// its first drawn frame, timed from KIV_BENCH_SPAWN_NS (the parent's clock just before the exec).
#include <gst/gst.h>
#include <gst/video/videooverlay.h>

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int kWindowWidth = 1300;
constexpr int kWindowHeight = 950;

const char* const kPipeline =
    "videotestsrc is-live=true pattern=black"
    " ! video/x-raw,format=NV12,width=1920,height=1080,framerate=30/1 ! compositor"
    " ! videoconvertscale ! video/x-raw,format=RGBA,width=1280,height=720 ! glimagesink name=sink";

double sinceSpawnMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* spawn = std::getenv("KIV_BENCH_SPAWN_NS");
    const long long spawnNs = spawn ? std::atoll(spawn) : 0;
    return double(now.tv_sec * 1000000000LL + now.tv_nsec - spawnNs) / 1e6;
}

GstPadProbeReturn onFirstFrame(GstPad*, GstPadProbeInfo*, gpointer)
{
    if (std::getenv("KIV_BENCH_PHASES"))
        std::fprintf(stderr, "phase %-32s %7.1f ms since exec, cpu %5.3f s\n",
                     "engine: first preview frame drawn", sinceSpawnMs(), 0.0);
    return GST_PAD_PROBE_REMOVE;
}

// The sink asks for its window on its streaming thread; the child's id is known before it plays.
GstBusSyncReply onSyncMessage(GstBus*, GstMessage* message, gpointer window)
{
    if (!gst_is_video_overlay_prepare_window_handle_message(message))
        return GST_BUS_PASS;
    gst_video_overlay_set_window_handle(GST_VIDEO_OVERLAY(GST_MESSAGE_SRC(message)),
                                        reinterpret_cast<guintptr>(window));
    gst_message_unref(message);
    return GST_BUS_DROP;
}

} // namespace

int main(int argc, char** argv)
{
    gst_init(&argc, &argv);
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("idle floor"));
    window.resize(kWindowWidth, kWindowHeight);
    QWidget preview(&window);
    preview.setAttribute(Qt::WA_NativeWindow);
    preview.setGeometry(10, 10, 1280, 720);
    window.show();

    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(kPipeline, &error);
    if (!pipeline) {
        std::fprintf(stderr, "bad pipeline: %s\n", error ? error->message : "?");
        g_clear_error(&error);
        return 2;
    }
    GstBus* bus = gst_element_get_bus(pipeline);
    gst_bus_set_sync_handler(bus, onSyncMessage, reinterpret_cast<gpointer>(preview.winId()), nullptr);
    gst_object_unref(bus);
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
    GstPad* sinkPad = gst_element_get_static_pad(sink, "sink");
    gst_pad_add_probe(sinkPad, GST_PAD_PROBE_TYPE_BUFFER, onFirstFrame, nullptr, nullptr);
    gst_object_unref(sinkPad);
    gst_object_unref(sink);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);

    const int status = app.exec();
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return status;
}
