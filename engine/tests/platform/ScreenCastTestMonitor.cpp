// A monitor of the tests' desktop that draws into buffers of its own, as a desktop's compositor
// does: a PipeWire output stream that offers itself to whoever connects, whose buffers are files
// (memfd) it makes and maps itself, each frame a frame of videotestsrc copied into the next free
// buffer, and skipped when none is free. It runs until SIGTERM or SIGINT.
//
//   kiv_screencast_test_monitor NODE-NAME WIDTH HEIGHT FPS [videotestsrc setting ...]
// e.g. kiv_screencast_test_monitor kiv_test_screen 320 240 25 horizontal-speed=4

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/param/buffers.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Written by the signal handlers and polled by main's loop. A volatile sig_atomic_t is what a
// handler may portably write, so the handlers do nothing else.
volatile std::sig_atomic_t gStop = 0;

// Two threads use this: main's and the PipeWire loop's. Size and rate are set before the loop
// starts and only read afterwards; the stream is used under the loop's lock or from the loop's own
// callbacks. Its address is the callbacks' data, so it must outlive the stream.
struct Monitor {
    int width = 0;
    int height = 0;
    int fps = 0;
    pw_thread_loop* loop = nullptr;
    pw_stream* stream = nullptr;
    spa_hook listener{};
};

// The format the monitor gives: BGRx of its size at its rate.
const spa_pod* formatParam(spa_pod_builder* builder, const Monitor& monitor)
{
    spa_rectangle size = SPA_RECTANGLE(uint32_t(monitor.width), uint32_t(monitor.height));
    spa_fraction rate = SPA_FRACTION(uint32_t(monitor.fps), 1);
    spa_video_info_raw info{};
    info.format = SPA_VIDEO_FORMAT_BGRx;
    info.size = size;
    info.framerate = rate;
    // The pod lies in the builder's storage, so the returned pointer is good only while the
    // caller's array lives.
    return spa_format_video_raw_build(builder, SPA_PARAM_EnumFormat, &info);
}

// Once a consumer took the format: buffers of one file each, the frame's size, as a compositor asks.
void onParamChanged(void* data, uint32_t id, const spa_pod* param)
{
    auto* monitor = static_cast<Monitor*>(data);
    // Other parameters are reported here too, and a null one means that the format was cleared;
    // neither calls for buffers.
    if (id != SPA_PARAM_Format || !param)
        return;
    uint8_t storage[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(storage, sizeof(storage));
    // BGRx takes 4 bytes a pixel and the rows have no padding: 320x240 gives a stride of 1280 and
    // a size of 307200. onAddBuffer and present work out the same layout for themselves, so all
    // three must change together.
    const int stride = monitor->width * 4;
    const spa_pod* params[1];
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers,
        SPA_POD_CHOICE_RANGE_Int(16, 2, 16), SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1), SPA_PARAM_BUFFERS_size,
        SPA_POD_Int(stride * monitor->height), SPA_PARAM_BUFFERS_stride, SPA_POD_Int(stride),
        SPA_PARAM_BUFFERS_dataType, SPA_POD_CHOICE_FLAGS_Int(1 << SPA_DATA_MemFd)));
    pw_stream_update_params(monitor->stream, params, 1);
}

// Called for each buffer because the stream connects with PW_STREAM_FLAG_ALLOC_BUFFERS, which
// leaves the memory to this side.
void onAddBuffer(void* data, pw_buffer* buffer)
{
    auto* monitor = static_cast<Monitor*>(data);
    spa_data& plane = buffer->buffer->datas[0];
    const size_t size = size_t(monitor->width) * 4 * size_t(monitor->height);
    const int fd = memfd_create("kiv-test-monitor", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    // A new memfd is empty; without the length set here, writing through the mapping would raise
    // SIGBUS.
    if (fd < 0 || ftruncate(fd, off_t(size)) != 0) {
        std::fprintf(stderr, "no file for a buffer\n");
        return;
    }
    // The mapping has to be shared: the consumer reaches the same file through its descriptor, and
    // a private mapping would keep the drawn pixels in this process.
    void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (mapped == MAP_FAILED) {
        close(fd);
        std::fprintf(stderr, "a buffer's file does not map\n");
        return;
    }
    plane.type = SPA_DATA_MemFd;
    plane.flags = SPA_DATA_FLAG_READWRITE;
    plane.fd = fd;
    plane.mapoffset = 0;
    // Serves later both as present's limit for the copy and as the length that onRemoveBuffer
    // unmaps.
    plane.maxsize = uint32_t(size);
    plane.data = mapped;
}

// The counterpart of onAddBuffer: the stream does not free memory that it did not allocate.
void onRemoveBuffer(void*, pw_buffer* buffer)
{
    spa_data& plane = buffer->buffer->datas[0];
    if (plane.data)
        munmap(plane.data, plane.maxsize);
    if (plane.fd >= 0)
        close(int(plane.fd));
    plane.data = nullptr;
    plane.fd = -1;
}

pw_stream_events streamEvents()
{
    pw_stream_events events{};
    events.version = PW_VERSION_STREAM_EVENTS;
    events.param_changed = onParamChanged;
    events.add_buffer = onAddBuffer;
    events.remove_buffer = onRemoveBuffer;
    return events;
}

// The frame into the next free buffer, as a compositor draws a frame; none free, it is skipped.
void present(Monitor& monitor, GstSample* sample)
{
    GstBuffer* frame = gst_sample_get_buffer(sample);
    GstMapInfo map;
    if (!frame || !gst_buffer_map(frame, &map, GST_MAP_READ))
        return;
    // Runs on main's thread while the loop's thread serves the same stream, so every stream call
    // below needs the lock.
    pw_thread_loop_lock(monitor.loop);
    if (pw_buffer* buffer = pw_stream_dequeue_buffer(monitor.stream)) {
        spa_data& plane = buffer->buffer->datas[0];
        const size_t size = std::min<size_t>(map.size, plane.maxsize);
        if (plane.data)
            std::memcpy(plane.data, map.data, size);
        // The chunk tells the consumer which bytes of the plane hold the frame, and has to be
        // filled before the buffer is queued.
        plane.chunk->offset = 0;
        plane.chunk->size = uint32_t(size);
        plane.chunk->stride = monitor.width * 4;
        pw_stream_queue_buffer(monitor.stream, buffer);
        // When this stream drives the graph, no other node starts a cycle, so a queued frame would
        // stay where it is without the trigger. Under another driver, that node's cycle takes it.
        if (pw_stream_is_driving(monitor.stream))
            pw_stream_trigger_process(monitor.stream);
    }
    pw_thread_loop_unlock(monitor.loop);
    gst_buffer_unmap(frame, &map);
}

GstElement* frameMaker(const Monitor& monitor, int argc, char** argv)
{
    // A live source paces its frames by the clock; otherwise it would make them as fast as they
    // are taken.
    std::string description = "videotestsrc is-live=true";
    // The settings land right after the element's name and so become its properties:
    // horizontal-speed=4 gives "videotestsrc is-live=true horizontal-speed=4 ! ...".
    for (int i = 5; i < argc; ++i)
        description += std::string(" ") + argv[i];
    // The sink holds two frames at most and drops the oldest, so a slow reader gets recent frames
    // and does not block the source.
    description += " ! video/x-raw,format=BGRx,width=" + std::to_string(monitor.width) + ",height="
                   + std::to_string(monitor.height) + ",framerate=" + std::to_string(monitor.fps)
                   + "/1 ! appsink name=frames max-buffers=2 drop=true";
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
    if (error) {
        std::fprintf(stderr, "no frames: %s\n", error->message);
        g_error_free(error);
        return nullptr;
    }
    return pipeline;
}

bool connectStream(Monitor& monitor, const char* name, const pw_stream_events& events)
{
    pw_properties* props = pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Source",
                                             PW_KEY_MEDIA_CLASS, "Video/Source", PW_KEY_NODE_NAME, name, nullptr);
    // The loop's thread is already running, so the stream is made and connected under its lock.
    // The new stream takes over the properties.
    pw_thread_loop_lock(monitor.loop);
    monitor.stream = pw_stream_new_simple(pw_thread_loop_get_loop(monitor.loop), name, props, &events, &monitor);
    uint8_t storage[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(storage, sizeof(storage));
    const spa_pod* params[1] = {formatParam(&builder, monitor)};
    const int connected = monitor.stream
        ? pw_stream_connect(monitor.stream, PW_DIRECTION_OUTPUT, PW_ID_ANY,
                            pw_stream_flags(PW_STREAM_FLAG_DRIVER | PW_STREAM_FLAG_ALLOC_BUFFERS), params, 1)
        : -1;
    pw_thread_loop_unlock(monitor.loop);
    return connected >= 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s NODE-NAME WIDTH HEIGHT FPS [videotestsrc setting ...]\n", argv[0]);
        return 2;
    }
    Monitor monitor;
    monitor.width = std::atoi(argv[2]);
    monitor.height = std::atoi(argv[3]);
    monitor.fps = std::atoi(argv[4]);
    // atoi gives 0 for text that is not a number, so this refuses such arguments as well.
    if (monitor.width <= 0 || monitor.height <= 0 || monitor.fps <= 0) {
        std::fprintf(stderr, "a size and a rate above 0, please\n");
        return 2;
    }
    std::signal(SIGTERM, [](int) { gStop = 1; });
    std::signal(SIGINT, [](int) { gStop = 1; });
    gst_init(&argc, &argv);
    pw_init(&argc, &argv);
    GstElement* frames = frameMaker(monitor, argc, argv);
    monitor.loop = pw_thread_loop_new("kiv-test-monitor", nullptr);
    // The stream keeps a pointer to this table and does not copy it, so it has to live until the
    // stream is destroyed.
    const pw_stream_events events = streamEvents();
    // The order matters: connectStream locks the loop, so the loop must exist by then.
    if (!frames || !monitor.loop || pw_thread_loop_start(monitor.loop) < 0 || !connectStream(monitor, argv[1], events)) {
        std::fprintf(stderr, "the monitor's stream did not start\n");
        return 1;
    }
    GstElement* sink = gst_bin_get_by_name(GST_BIN(frames), "frames");
    gst_element_set_state(frames, GST_STATE_PLAYING);
    while (!gStop) {
        // Waits a tenth of a second at most, so a stop signal is noticed soon even when no frame
        // comes.
        if (GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), GST_SECOND / 10)) {
            present(monitor, sample);
            gst_sample_unref(sample);
        }
    }
    gst_element_set_state(frames, GST_STATE_NULL);
    gst_object_unref(sink);
    gst_object_unref(frames);
    // The stream goes first, under the lock, while its loop still exists. The loop is then stopped
    // without the lock, because stopping waits for a thread that may need it.
    pw_thread_loop_lock(monitor.loop);
    pw_stream_destroy(monitor.stream);
    pw_thread_loop_unlock(monitor.loop);
    pw_thread_loop_stop(monitor.loop);
    pw_thread_loop_destroy(monitor.loop);
    pw_deinit();
    return 0;
}
