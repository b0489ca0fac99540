// kivvirtualvideosink: hands UYVY, YUY2 or BGRA frames to the virtual camera that the engine's
// camera assistant ("virtual-device-manager") serves to other programs, at most "max-frame-queue-size"
// frames ahead. Without an assistant it takes the frames and shows them nowhere.
//
//   gst-launch-1.0 videotestsrc num-buffers=100 ! video/x-raw,format=YUY2 ! kivvirtualvideosink

#include "gstkivvirtualvideosink.h"

GST_DEBUG_CATEGORY_STATIC(kiv_virtual_video_device_debug);
GST_DEBUG_CATEGORY_STATIC(kiv_virtual_video_sink_debug);

// The engine's, found in the process that loaded it: the plug-in links neither the engine nor Qt,
// which the registry's scan would otherwise load with it. Absent where no engine is loaded.
extern "C" bool kiv_camera_assistant_push(void* assistant, unsigned long long guid, const void* data,
                                          unsigned long long size) __attribute__((weak));

namespace {

enum {
    PROP_0,
    PROP_MAX_FRAME_QUEUE_SIZE,
    PROP_VIRTUAL_DEVICE_MANAGER,
    PROP_DEVICE_GUID,
};

constexpr guint kDefaultMaxFrameQueueSize = 4;

GstStaticPadTemplate sink_template = GST_STATIC_PAD_TEMPLATE(
    "sink", GST_PAD_SINK, GST_PAD_ALWAYS,
    GST_STATIC_CAPS("video/x-raw, format = (string) { UYVY, YUY2, BGRA }, "
                    "width = (int) [ 1, max ], height = (int) [ 1, max ], "
                    "framerate = (fraction) [ 0, max ]"));

} // namespace

#define gst_kiv_virtual_video_sink_parent_class parent_class
G_DEFINE_TYPE(GstKivVirtualVideoSink, gst_kiv_virtual_video_sink, GST_TYPE_BASE_SINK)

static void gst_kiv_virtual_video_sink_set_property(GObject* object, guint prop_id,
                                                    const GValue* value, GParamSpec* pspec);
static void gst_kiv_virtual_video_sink_get_property(GObject* object, guint prop_id, GValue* value,
                                                    GParamSpec* pspec);
static void gst_kiv_virtual_video_sink_finalize(GObject* object);
static gboolean gst_kiv_virtual_video_sink_start(GstBaseSink* sink);
static gboolean gst_kiv_virtual_video_sink_stop(GstBaseSink* sink);
static GstFlowReturn gst_kiv_virtual_video_sink_render(GstBaseSink* sink, GstBuffer* buffer);

static void gst_kiv_virtual_video_sink_install_properties(GObjectClass* gobject_class)
{
    const auto flags = GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS);
    g_object_class_install_property(
        gobject_class, PROP_MAX_FRAME_QUEUE_SIZE,
        g_param_spec_uint("max-frame-queue-size", "Max frame queue size", "Max frame queue size",
                          1, G_MAXUINT, kDefaultMaxFrameQueueSize, flags));
    g_object_class_install_property(
        gobject_class, PROP_VIRTUAL_DEVICE_MANAGER,
        g_param_spec_pointer("virtual-device-manager", "Virtual device manager",
                             "Virtual device manager", flags));
    g_object_class_install_property(
        gobject_class, PROP_DEVICE_GUID,
        g_param_spec_uint64("device-guid", "Device GUID", "Device GUID", 0, G_MAXUINT64, 0, flags));
}

static void gst_kiv_virtual_video_sink_class_init(GstKivVirtualVideoSinkClass* klass)
{
    GObjectClass* gobject_class = G_OBJECT_CLASS(klass);
    GstElementClass* element_class = GST_ELEMENT_CLASS(klass);
    GstBaseSinkClass* base_sink_class = GST_BASE_SINK_CLASS(klass);

    gobject_class->set_property = gst_kiv_virtual_video_sink_set_property;
    gobject_class->get_property = gst_kiv_virtual_video_sink_get_property;
    gobject_class->finalize = gst_kiv_virtual_video_sink_finalize;
    gst_kiv_virtual_video_sink_install_properties(gobject_class);

    gst_element_class_set_static_metadata(element_class, "Kivora Virtual Video Sink", "Sink/Video",
                                          "Sends video frames to Kivora virtual video device",
                                          "Kivora <https://kivora.invalid>");
    gst_element_class_add_static_pad_template(element_class, &sink_template);

    base_sink_class->start = GST_DEBUG_FUNCPTR(gst_kiv_virtual_video_sink_start);
    base_sink_class->stop = GST_DEBUG_FUNCPTR(gst_kiv_virtual_video_sink_stop);
    base_sink_class->render = GST_DEBUG_FUNCPTR(gst_kiv_virtual_video_sink_render);

    GST_DEBUG_CATEGORY_INIT(kiv_virtual_video_sink_debug, "kivvirtualvideosink", 0,
                            "Kivora Virtual Video Sink");
}

static void gst_kiv_virtual_video_sink_init(GstKivVirtualVideoSink* self)
{
    self->max_frame_queue_size = kDefaultMaxFrameQueueSize;
    self->running = FALSE;
    self->frame_queue = nullptr;
    g_mutex_init(&self->queue_lock);
    g_cond_init(&self->queue_cond);
    self->sender_thread = nullptr;
    self->assistant = nullptr;
    self->device_guid = 0;
}

static void gst_kiv_virtual_video_sink_set_property(GObject* object, guint prop_id,
                                                    const GValue* value, GParamSpec* pspec)
{
    GstKivVirtualVideoSink* self = GST_KIV_VIRTUAL_VIDEO_SINK(object);
    switch (prop_id) {
    case PROP_MAX_FRAME_QUEUE_SIZE:
        self->max_frame_queue_size = g_value_get_uint(value);
        break;
    case PROP_VIRTUAL_DEVICE_MANAGER:
        self->assistant = g_value_get_pointer(value);
        break;
    case PROP_DEVICE_GUID:
        self->device_guid = g_value_get_uint64(value);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, prop_id, pspec);
        break;
    }
}

static void gst_kiv_virtual_video_sink_get_property(GObject* object, guint prop_id, GValue* value,
                                                    GParamSpec* pspec)
{
    GstKivVirtualVideoSink* self = GST_KIV_VIRTUAL_VIDEO_SINK(object);
    switch (prop_id) {
    case PROP_MAX_FRAME_QUEUE_SIZE:
        g_value_set_uint(value, self->max_frame_queue_size);
        break;
    case PROP_VIRTUAL_DEVICE_MANAGER:
        g_value_set_pointer(value, self->assistant);
        break;
    case PROP_DEVICE_GUID:
        g_value_set_uint64(value, self->device_guid);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, prop_id, pspec);
        break;
    }
}

static void gst_kiv_virtual_video_sink_finalize(GObject* object)
{
    GstKivVirtualVideoSink* self = GST_KIV_VIRTUAL_VIDEO_SINK(object);
    g_mutex_clear(&self->queue_lock);
    g_cond_clear(&self->queue_cond);
    G_OBJECT_CLASS(parent_class)->finalize(object);
}

// The oldest queued frame, waiting while the queue is empty; null once the element stops.
static GstBuffer* gst_kiv_virtual_video_sink_next_frame(GstKivVirtualVideoSink* self)
{
    g_mutex_lock(&self->queue_lock);
    while (self->running && g_queue_is_empty(self->frame_queue))
        g_cond_wait(&self->queue_cond, &self->queue_lock);
    GstBuffer* frame = self->running ? GST_BUFFER(g_queue_pop_head(self->frame_queue)) : nullptr;
    g_mutex_unlock(&self->queue_lock);
    return frame;
}

// The push runs outside the lock, so that a slow device never blocks render.
static void gst_kiv_virtual_video_sink_push(GstKivVirtualVideoSink* self, GstBuffer* frame)
{
    GstMapInfo map;
    if (!self->assistant || !kiv_camera_assistant_push || !gst_buffer_map(frame, &map, GST_MAP_READ))
        return;
    kiv_camera_assistant_push(self->assistant, self->device_guid, map.data, map.size);
    gst_buffer_unmap(frame, &map);
}

static gpointer gst_kiv_virtual_video_sink_sender(gpointer data)
{
    auto* self = static_cast<GstKivVirtualVideoSink*>(data);
    while (GstBuffer* frame = gst_kiv_virtual_video_sink_next_frame(self)) {
        gst_kiv_virtual_video_sink_push(self, frame);
        gst_buffer_unref(frame);
    }
    return nullptr;
}

static gboolean gst_kiv_virtual_video_sink_start(GstBaseSink* sink)
{
    GstKivVirtualVideoSink* self = GST_KIV_VIRTUAL_VIDEO_SINK(sink);
    GQueue* queue = g_queue_new();
    if (!queue) {
        GST_CAT_ERROR(GST_CAT_DEFAULT, "[%s] Failed to create a frame queue.", GST_OBJECT_NAME(self));
        return FALSE;
    }
    g_mutex_lock(&self->queue_lock);
    self->frame_queue = queue;
    self->running = TRUE;
    g_mutex_unlock(&self->queue_lock);
    self->sender_thread = g_thread_try_new(nullptr, gst_kiv_virtual_video_sink_sender, self, nullptr);
    if (!self->sender_thread) {
        GST_CAT_ERROR(GST_CAT_DEFAULT, "[%s] Failed to create a thread.", GST_OBJECT_NAME(self));
        g_mutex_lock(&self->queue_lock);
        self->running = FALSE;
        self->frame_queue = nullptr;
        g_mutex_unlock(&self->queue_lock);
        g_queue_free(queue);
        return FALSE;
    }
    return TRUE;
}

static gboolean gst_kiv_virtual_video_sink_stop(GstBaseSink* sink)
{
    GstKivVirtualVideoSink* self = GST_KIV_VIRTUAL_VIDEO_SINK(sink);
    g_mutex_lock(&self->queue_lock);
    self->running = FALSE;
    g_cond_signal(&self->queue_cond);
    g_mutex_unlock(&self->queue_lock);
    if (self->sender_thread) {
        g_thread_join(self->sender_thread);
        self->sender_thread = nullptr;
    }
    // Frames still waiting are released unsent.
    if (self->frame_queue) {
        g_queue_free_full(self->frame_queue, reinterpret_cast<GDestroyNotify>(gst_buffer_unref));
        self->frame_queue = nullptr;
    }
    return TRUE;
}

// Only queues a reference: a full queue drops the newest frame, never a waiting one.
static GstFlowReturn gst_kiv_virtual_video_sink_render(GstBaseSink* sink, GstBuffer* buffer)
{
    GstKivVirtualVideoSink* self = GST_KIV_VIRTUAL_VIDEO_SINK(sink);
    g_mutex_lock(&self->queue_lock);
    if (self->frame_queue && g_queue_get_length(self->frame_queue) < self->max_frame_queue_size) {
        g_queue_push_tail(self->frame_queue, gst_buffer_ref(buffer));
        g_cond_signal(&self->queue_cond);
    } else {
        GST_CAT_WARNING(GST_CAT_DEFAULT, "[%s] Drop frames", GST_OBJECT_NAME(self));
    }
    g_mutex_unlock(&self->queue_lock);
    return GST_FLOW_OK;
}

static gboolean plugin_init(GstPlugin* plugin)
{
    if (!kiv_virtual_video_device_debug) {
        GST_DEBUG_CATEGORY_INIT(kiv_virtual_video_device_debug, "kivvirtualvideodevice", 0,
                                "KIV Virtual Video Device");
    }
    return gst_element_register(plugin, "kivvirtualvideosink", GST_RANK_NONE,
                                GST_TYPE_KIV_VIRTUAL_VIDEO_SINK);
}

GST_PLUGIN_DEFINE(GST_VERSION_MAJOR, GST_VERSION_MINOR, kivvirtualvideodevice,
                  "Kivora Virtual Video Device", plugin_init, "4.1.17.1", "LGPL", "Kivora GStreamer",
                  "https://kivora.invalid")
