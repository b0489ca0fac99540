// kivuvcsrc: reads MJPEG or raw frames from one UVC device picked by "vid", "pid" and "sn" (or
// "location-id"), through the USB library instead of the kernel's video node, so that a device the
// kernel driver does not serve can still be captured.
//
//   gst-launch-1.0 kivuvcsrc vid=0x1234 pid=0x5678 num-buffers=100 ! jpegdec ! videoconvert ! autovideosink

#include "gstkivuvcsrc.h"

#include "KivFramePool.h"

#include <cstring>
#include <utility>

GST_DEBUG_CATEGORY_STATIC(gst_kiv_uvc_src_debug);
#define GST_CAT_DEFAULT gst_kiv_uvc_src_debug

namespace {

enum {
    PROP_0,
    PROP_VID,
    PROP_PID,
    PROP_SN,
    PROP_UVC_DEVICE_HANDLE,
    PROP_LOCATION_ID,
    PROP_MAX_FRAME_BUFFER_SIZE,
};

constexpr gint kDefaultVid = 0x0D5B;
constexpr guint kDefaultMaxFrameBufferSize = 30;
constexpr guint kMinPoolBuffers = 10;
// How long create waits for a frame before it asks whether the device is still there.
constexpr gint64 kDeviceCheckIntervalUs = G_TIME_SPAN_SECOND;

GstStaticPadTemplate src_template = GST_STATIC_PAD_TEMPLATE(
    "src", GST_PAD_SRC, GST_PAD_ALWAYS,
    GST_STATIC_CAPS("image/jpeg, width = (int) [ 1, max ], height = (int) [ 1, max ], "
                    "framerate = (fraction) [ 0, max ];"
                    "video/x-h264, stream-format=byte-stream, width = (int) [ 1, max ], "
                    "height = (int) [ 1, max ], framerate = (fraction) [ 0, max ];"
                    "video/x-raw, format = (string) { UYVY, YUY2, I420, YV12, NV12, NV21, "
                    "P010_10LE, P010_10BE }, width = (int) [ 1, max ], height = (int) [ 1, max ], "
                    "framerate = (fraction) [ 0, max ]"));

} // namespace

#define gst_kiv_uvc_src_parent_class parent_class
G_DEFINE_TYPE_WITH_CODE(GstKivUvcSrc, gst_kiv_uvc_src, GST_TYPE_PUSH_SRC,
                        GST_DEBUG_CATEGORY_INIT(gst_kiv_uvc_src_debug, "kivuvcsrc", 0,
                                                "Kivora UVC device source"))

static void gst_kiv_uvc_src_set_property(GObject* object, guint prop_id, const GValue* value,
                                         GParamSpec* pspec);
static void gst_kiv_uvc_src_get_property(GObject* object, guint prop_id, GValue* value,
                                         GParamSpec* pspec);
static void gst_kiv_uvc_src_finalize(GObject* object);
static GstStateChangeReturn gst_kiv_uvc_src_change_state(GstElement* element,
                                                         GstStateChange transition);
static gboolean gst_kiv_uvc_src_setcaps(GstBaseSrc* src, GstCaps* caps);
static GstFlowReturn gst_kiv_uvc_src_create(GstPushSrc* src, GstBuffer** buf);

static void gst_kiv_uvc_src_install_properties(GObjectClass* gobject_class)
{
    const auto rw = GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS);
    g_object_class_install_property(
        gobject_class, PROP_VID,
        g_param_spec_int("vid", "VID", "Vendor ID", 0, G_MAXINT, kDefaultVid, rw));
    g_object_class_install_property(
        gobject_class, PROP_PID,
        g_param_spec_int("pid", "PID", "Product ID", 0, G_MAXINT, 0, rw));
    g_object_class_install_property(
        gobject_class, PROP_SN, g_param_spec_string("sn", "SN", "Serial Number", nullptr, rw));
    g_object_class_install_property(
        gobject_class, PROP_LOCATION_ID,
        g_param_spec_uint("location-id", "Location ID", "Location ID", 0, G_MAXUINT, 0, rw));
    g_object_class_install_property(
        gobject_class, PROP_UVC_DEVICE_HANDLE,
        g_param_spec_pointer("uvc-device-handle", "UVC Device Handle", "UVC Device Handle",
                             GParamFlags(G_PARAM_READABLE | G_PARAM_STATIC_STRINGS)));
    g_object_class_install_property(
        gobject_class, PROP_MAX_FRAME_BUFFER_SIZE,
        g_param_spec_uint("max-frame-buffer-size", "Max Frame Buffer Size", "Max Frame Buffer Size",
                          0, G_MAXUINT, kDefaultMaxFrameBufferSize, rw));
}

static void gst_kiv_uvc_src_class_init(GstKivUvcSrcClass* klass)
{
    GObjectClass* gobject_class = G_OBJECT_CLASS(klass);
    GstElementClass* element_class = GST_ELEMENT_CLASS(klass);
    GstBaseSrcClass* base_src_class = GST_BASE_SRC_CLASS(klass);
    GstPushSrcClass* push_src_class = GST_PUSH_SRC_CLASS(klass);

    gobject_class->set_property = gst_kiv_uvc_src_set_property;
    gobject_class->get_property = gst_kiv_uvc_src_get_property;
    gobject_class->finalize = gst_kiv_uvc_src_finalize;
    gst_kiv_uvc_src_install_properties(gobject_class);

    gst_element_class_set_static_metadata(element_class, "Kivora UVC Device Source", "Source/Video",
                                          "Read frames from a specific UVC device",
                                          "Kivora <https://kivora.invalid>");
    gst_element_class_add_static_pad_template(element_class, &src_template);
    element_class->change_state = GST_DEBUG_FUNCPTR(gst_kiv_uvc_src_change_state);
    base_src_class->set_caps = GST_DEBUG_FUNCPTR(gst_kiv_uvc_src_setcaps);
    push_src_class->create = GST_DEBUG_FUNCPTR(gst_kiv_uvc_src_create);
}

static void gst_kiv_uvc_src_init(GstKivUvcSrc* self)
{
    gst_base_src_set_live(GST_BASE_SRC(self), TRUE);
    gst_base_src_set_format(GST_BASE_SRC(self), GST_FORMAT_TIME);
    self->max_frame_buffer_size = kDefaultMaxFrameBufferSize;
    self->rate_denominator = 1;
    self->raw_format = GST_VIDEO_FORMAT_UNKNOWN;
    g_mutex_init(&self->queue_lock);
    g_cond_init(&self->queue_cond);
    g_mutex_init(&self->device_lock);
}

static void gst_kiv_uvc_src_set_property(GObject* object, guint prop_id, const GValue* value,
                                         GParamSpec* pspec)
{
    GstKivUvcSrc* self = GST_KIV_UVC_SRC(object);
    switch (prop_id) {
    case PROP_VID:
        self->vid = g_value_get_int(value);
        break;
    case PROP_PID:
        self->pid = g_value_get_int(value);
        break;
    case PROP_SN:
        g_free(self->sn);
        self->sn = g_value_dup_string(value);
        break;
    case PROP_LOCATION_ID:
        self->location_id = g_value_get_uint(value);
        break;
    case PROP_MAX_FRAME_BUFFER_SIZE:
        self->max_frame_buffer_size = g_value_get_uint(value);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, prop_id, pspec);
        break;
    }
}

static void gst_kiv_uvc_src_get_property(GObject* object, guint prop_id, GValue* value,
                                         GParamSpec* pspec)
{
    GstKivUvcSrc* self = GST_KIV_UVC_SRC(object);
    switch (prop_id) {
    case PROP_VID:
        g_value_set_int(value, self->vid);
        break;
    case PROP_PID:
        g_value_set_int(value, self->pid);
        break;
    case PROP_SN:
        g_value_set_string(value, self->sn);
        break;
    case PROP_LOCATION_ID:
        g_value_set_uint(value, self->location_id);
        break;
    case PROP_UVC_DEVICE_HANDLE:
        g_value_set_pointer(value, self->device_handle);
        break;
    case PROP_MAX_FRAME_BUFFER_SIZE:
        g_value_set_uint(value, self->max_frame_buffer_size);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, prop_id, pspec);
        break;
    }
}

// Closes whatever of the device is open, in the library's order.
static void uninit_libuvc(GstKivUvcSrc* self)
{
    g_mutex_lock(&self->device_lock);
    if (self->stream_handle) {
        GST_LOG_OBJECT(self, "[%s] Stop streaming", GST_ELEMENT_NAME(self));
        uvc_stream_stop(self->stream_handle);
        GST_LOG_OBJECT(self, "[%s] Close stream", GST_ELEMENT_NAME(self));
        uvc_stream_close(self->stream_handle);
        self->stream_handle = nullptr;
    }
    if (self->device_handle) {
        GST_LOG_OBJECT(self, "[%s] Close device handle", GST_ELEMENT_NAME(self));
        uvc_close(self->device_handle);
        self->device_handle = nullptr;
    }
    if (self->device) {
        GST_LOG_OBJECT(self, "[%s] Unreference device", GST_ELEMENT_NAME(self));
        uvc_unref_device(self->device);
        self->device = nullptr;
    }
    if (self->context) {
        GST_LOG_OBJECT(self, "[%s] Exit UVC handle", GST_ELEMENT_NAME(self));
        uvc_exit(self->context);
        self->context = nullptr;
    }
    g_mutex_unlock(&self->device_lock);
}

static void release_queue(GstKivUvcSrc* self)
{
    kiv_frame_list_release(&self->queue_lock, &self->frame_queue);
}

// The frame being assembled is given up; only the callback thread or a closed device gets here.
static void drop_current_frame(GstKivUvcSrc* self)
{
    if (self->current_frame) {
        gst_buffer_unmap(self->current_frame, &self->current_map);
        gst_buffer_unref(self->current_frame);
        self->current_frame = nullptr;
    }
    self->bytes_written = 0;
    self->frame_damaged = FALSE;
}

static void gst_kiv_uvc_src_finalize(GObject* object)
{
    GstKivUvcSrc* self = GST_KIV_UVC_SRC(object);
    uninit_libuvc(self);
    release_queue(self);
    drop_current_frame(self);
    kiv_frame_pool_release(self->pool);
    g_free(self->sn);
    g_mutex_clear(&self->device_lock);
    g_cond_clear(&self->queue_cond);
    g_mutex_clear(&self->queue_lock);
    G_OBJECT_CLASS(parent_class)->finalize(object);
}

static gboolean get_caps_info(GstKivUvcSrc* self, GstCaps* caps)
{
    const char* name = GST_ELEMENT_NAME(self);
    const GstStructure* s = gst_caps_get_structure(caps, 0);
    const KivUvcFormat* format = s ? kiv_uvc_format_of(s) : nullptr;
    if (!format) {
        GST_ERROR_OBJECT(self, "[%s] Video format is invalid", name);
        return FALSE;
    }
    gint width = 0;
    gint height = 0;
    if (!gst_structure_get_int(s, "width", &width)) {
        GST_ERROR_OBJECT(self, "[%s] Get width failed", name);
        return FALSE;
    }
    if (!gst_structure_get_int(s, "height", &height)) {
        GST_ERROR_OBJECT(self, "[%s] Get height failed", name);
        return FALSE;
    }
    gint numerator = 0;
    gint denominator = 1;
    if (!gst_structure_get_fraction(s, "framerate", &numerator, &denominator) || numerator <= 0) {
        GST_ERROR_OBJECT(self, "[%s] Get framerate failed", name);
        return FALSE;
    }
    const gsize capacity = gsize(guint64(width) * guint64(height) * 3);
    GstBufferPool* pool = kiv_frame_pool_new(caps, capacity, kMinPoolBuffers);
    if (!pool) {
        GST_ERROR_OBJECT(self, "[%s] Failed to create the buffer pool", name);
        return FALSE;
    }
    g_mutex_lock(&self->queue_lock);
    std::swap(self->pool, pool);
    self->frame_capacity = capacity;
    g_mutex_unlock(&self->queue_lock);
    kiv_frame_pool_release(pool);
    const char* raw = gst_structure_get_string(s, "format");
    self->format = format;
    self->format_code = format->code;
    self->raw_format = raw ? gst_video_format_from_string(raw) : GST_VIDEO_FORMAT_UNKNOWN;
    self->width = width;
    self->height = height;
    self->rate_numerator = numerator;
    self->rate_denominator = denominator;
    self->frame_duration = guint64(denominator) * GST_SECOND / guint64(numerator);
    GST_INFO_OBJECT(self, "[%s] parsed resolution: %ux%u, fps: %u/%u", name, width, height,
                    numerator, denominator);
    return TRUE;
}

static gboolean init_buf_queue(GstKivUvcSrc* self)
{
    GQueue* queue = g_queue_new();
    if (!queue) {
        GST_ERROR_OBJECT(self, "[%s] Initialize data buffer failed", GST_ELEMENT_NAME(self));
        return FALSE;
    }
    g_mutex_lock(&self->queue_lock);
    self->frame_queue = queue;
    g_mutex_unlock(&self->queue_lock);
    return TRUE;
}

static void on_payload(const void* bytes, size_t count, void* user);
static void on_frame_end(uint32_t frame_number, void* user);

// Opens the device and starts its stream; the first failure is logged with the library's code.
static gboolean init_libuvc(GstKivUvcSrc* self)
{
    const char* name = GST_ELEMENT_NAME(self);
    self->bridge.payload = on_payload;
    self->bridge.frameEnd = on_frame_end;
    self->bridge.user = self;
    self->timestamp_mode = gst_base_src_get_do_timestamp(GST_BASE_SRC(self));
    g_mutex_lock(&self->device_lock);
    int result = uvc_init(&self->context, nullptr);
    const char* failure = "[%s] Initialize UVC handle failed, %d";
    if (result == UVC_SUCCESS) {
        failure = "[%s] Find device failed, %d";
        result = kiv_uvc_find_device(self->context, &self->device, self->vid, self->pid, self->sn,
                                     self->location_id);
    }
    if (result == UVC_SUCCESS) {
        failure = "[%s] Open device failed, %d";
        result = uvc_open(self->device, &self->device_handle);
    }
    if (result == UVC_SUCCESS) {
        failure = "[%s] Get stream size failed, %d";
        result = kiv_uvc_get_stream_ctrl_format_size(self->device_handle, &self->stream_ctrl,
                                                      *self->format, self->width, self->height,
                                                      self->rate_numerator / self->rate_denominator);
    }
    if (result == UVC_SUCCESS) {
        failure = "[%s] Open a new video stream failed, %d";
        result = uvc_stream_open_ctrl(self->device_handle, &self->stream_handle, &self->stream_ctrl);
    }
    if (result == UVC_SUCCESS) {
        failure = "[%s] Start streaming failed, %d";
        result = kiv_uvc_stream_start(self->stream_handle, &self->bridge, 0);
    }
    g_mutex_unlock(&self->device_lock);
    if (result == UVC_SUCCESS)
        return TRUE;
    GST_ERROR_OBJECT(self, failure, name, result);
    return FALSE;
}

static gboolean gst_kiv_uvc_src_setcaps(GstBaseSrc* src, GstCaps* caps)
{
    GstKivUvcSrc* self = GST_KIV_UVC_SRC(src);
    GST_LOG_OBJECT(self, "[%s] The caps is %" GST_PTR_FORMAT "\n", GST_ELEMENT_NAME(self), caps);
    if (!get_caps_info(self, caps))
        return FALSE;
    gst_base_src_set_dynamic_size(src, FALSE);
    g_mutex_lock(&self->queue_lock);
    const gboolean running = self->running;
    g_mutex_unlock(&self->queue_lock);
    if (running)
        return TRUE;
    if (!init_buf_queue(self))
        return FALSE;
    if (!init_libuvc(self)) {
        uninit_libuvc(self);
        release_queue(self);
        return FALSE;
    }
    g_mutex_lock(&self->queue_lock);
    self->running = 1;
    g_mutex_unlock(&self->queue_lock);
    return TRUE;
}

// Takes a pool buffer for a new frame; false when the piece cannot be stored.
static gboolean start_frame(GstKivUvcSrc* self)
{
    g_mutex_lock(&self->queue_lock);
    GstBufferPool* pool = self->pool ? GST_BUFFER_POOL(gst_object_ref(self->pool)) : nullptr;
    const gsize capacity = self->frame_capacity;
    g_mutex_unlock(&self->queue_lock);
    GstBuffer* buffer = nullptr;
    const GstFlowReturn acquired =
        pool ? gst_buffer_pool_acquire_buffer(pool, &buffer, nullptr) : GST_FLOW_ERROR;
    if (pool)
        gst_object_unref(pool);
    if (acquired != GST_FLOW_OK) {
        GST_ERROR_OBJECT(self, "Failed to allocate %lu bytes", gulong(capacity));
        return FALSE;
    }
    if (!gst_buffer_map(buffer, &self->current_map, GST_MAP_WRITE)) {
        GST_ELEMENT_ERROR(self, RESOURCE, WRITE, (nullptr), ("Can't write to buffer"));
        gst_buffer_unref(buffer);
        return FALSE;
    }
    self->current_frame = buffer;
    return TRUE;
}

// One piece of a frame's payload, on the library's thread.
static void on_payload(const void* bytes, size_t count, void* user)
{
    auto* self = static_cast<GstKivUvcSrc*>(user);
    if (!self->current_frame && !start_frame(self)) {
        // The frame lost a piece: it is no whole picture any more.
        self->frame_damaged = TRUE;
        return;
    }
    const gsize room = self->current_map.size - MIN(self->bytes_written, self->current_map.size);
    if (count > room)
        self->frame_damaged = TRUE;
    const gsize copied = MIN(count, room);
    memcpy(self->current_map.data + self->bytes_written, bytes, copied);
    self->bytes_written += copied;
}

static void count_dropped_frame(GstKivUvcSrc* self, uint32_t frame_number)
{
    ++self->frames_dropped;
    GST_WARNING_OBJECT(self, "[%s] Dropped incomplete frame %u (%" G_GUINT64_FORMAT " dropped)",
                       GST_ELEMENT_NAME(self), frame_number, self->frames_dropped);
    GstMessage* qos = gst_message_new_qos(GST_OBJECT(self), TRUE, GST_CLOCK_TIME_NONE,
                                          GST_CLOCK_TIME_NONE, GST_CLOCK_TIME_NONE,
                                          self->frame_duration);
    gst_message_set_qos_stats(qos, GST_FORMAT_BUFFERS, self->frames_delivered, self->frames_dropped);
    gst_element_post_message(GST_ELEMENT(self), qos);
}

static void queue_frame(GstKivUvcSrc* self, GstBuffer* frame)
{
    g_mutex_lock(&self->queue_lock);
    if (!self->frame_queue) {
        g_mutex_unlock(&self->queue_lock);
        gst_buffer_unref(frame);
        return;
    }
    const guint limit = self->max_frame_buffer_size;
    if (limit != 0 && g_queue_get_length(self->frame_queue) > limit)
        gst_buffer_unref(GST_BUFFER(g_queue_pop_head(self->frame_queue)));
    g_queue_push_tail(self->frame_queue, frame);
    g_cond_signal(&self->queue_cond);
    g_mutex_unlock(&self->queue_lock);
}

// The last piece of frame n has come, on the library's thread.
static void on_frame_end(uint32_t frame_number, void* user)
{
    auto* self = static_cast<GstKivUvcSrc*>(user);
    const gboolean whole = self->current_frame && !self->frame_damaged
        && kiv_uvc_frame_is_whole(*self->format, self->raw_format, self->width, self->height,
                                  self->current_map.data, self->bytes_written);
    if (!whole) {
        if (self->current_frame || self->frame_damaged)
            count_dropped_frame(self, frame_number);
        drop_current_frame(self);
        return;
    }
    GstBuffer* frame = self->current_frame;
    gst_buffer_unmap(frame, &self->current_map);
    gst_buffer_resize(frame, 0, gssize(self->bytes_written));
    GST_BUFFER_DURATION(frame) = self->frame_duration;
    if (!self->timestamp_mode)
        GST_BUFFER_PTS(frame) = guint64(frame_number - 1) * self->frame_duration;
    self->current_frame = nullptr;
    self->bytes_written = 0;
    ++self->frames_delivered;
    queue_frame(self, frame);
}

// Whether the open device still answers; false once it left the bus.
static gboolean device_present(GstKivUvcSrc* self)
{
    g_mutex_lock(&self->device_lock);
    const gboolean present = !self->device_handle || kiv_uvc_device_present(self->device_handle);
    g_mutex_unlock(&self->device_lock);
    if (!present)
        GST_ELEMENT_ERROR(self, RESOURCE, READ, ("The capture device was disconnected."),
                          ("[%s] The device left the bus while streaming", GST_ELEMENT_NAME(self)));
    return present;
}

static GstFlowReturn create_timestamped(GstKivUvcSrc* self, GstBuffer** buf)
{
    g_mutex_lock(&self->queue_lock);
    while (self->running && g_queue_is_empty(self->frame_queue)) {
        const gint64 until = g_get_monotonic_time() + kDeviceCheckIntervalUs;
        if (g_cond_wait_until(&self->queue_cond, &self->queue_lock, until) || !self->running)
            continue;
        g_mutex_unlock(&self->queue_lock);
        const gboolean present = device_present(self);
        g_mutex_lock(&self->queue_lock);
        if (!present) {
            g_mutex_unlock(&self->queue_lock);
            return GST_FLOW_ERROR;
        }
    }
    GstFlowReturn result = GST_FLOW_FLUSHING;
    if (self->running) {
        *buf = GST_BUFFER(g_queue_pop_head(self->frame_queue));
        result = GST_FLOW_OK;
    }
    g_mutex_unlock(&self->queue_lock);
    return result;
}

// The oldest frame when paced output lets it go now; null otherwise. Under the queue lock.
static GstBuffer* take_paced_frame(GstKivUvcSrc* self)
{
    const guint64 now = guint64(g_get_monotonic_time()) * 1000;
    GQueue* queue = self->frame_queue;
    if (self->pacing_start == 0 && g_queue_get_length(queue) > 2) {
        self->pacing_start = now;
        return GST_BUFFER(g_queue_pop_head(queue));
    }
    if (self->pacing_start != 0 && !g_queue_is_empty(queue)) {
        const GstBuffer* oldest = GST_BUFFER(g_queue_peek_head(queue));
        if (now - self->pacing_start >= GST_BUFFER_PTS(oldest))
            return GST_BUFFER(g_queue_pop_head(queue));
    }
    return nullptr;
}

static GstFlowReturn create_paced(GstKivUvcSrc* self, GstBuffer** buf)
{
    gint64 next_check = g_get_monotonic_time() + kDeviceCheckIntervalUs;
    for (;;) {
        g_mutex_lock(&self->queue_lock);
        if (!self->running) {
            g_mutex_unlock(&self->queue_lock);
            return GST_FLOW_ERROR;
        }
        GstBuffer* frame = take_paced_frame(self);
        const gboolean waiting = g_queue_is_empty(self->frame_queue);
        g_mutex_unlock(&self->queue_lock);
        if (frame) {
            *buf = frame;
            return GST_FLOW_OK;
        }
        if (!waiting)
            next_check = g_get_monotonic_time() + kDeviceCheckIntervalUs;
        else if (g_get_monotonic_time() >= next_check) {
            if (!device_present(self))
                return GST_FLOW_ERROR;
            next_check = g_get_monotonic_time() + kDeviceCheckIntervalUs;
        }
        g_usleep(1000);
    }
}

static GstFlowReturn gst_kiv_uvc_src_create(GstPushSrc* src, GstBuffer** buf)
{
    GstKivUvcSrc* self = GST_KIV_UVC_SRC(src);
    return self->timestamp_mode ? create_timestamped(self, buf) : create_paced(self, buf);
}

static void stop_device(GstKivUvcSrc* self)
{
    uninit_libuvc(self);
    release_queue(self);
    drop_current_frame(self);
}

static GstStateChangeReturn gst_kiv_uvc_src_change_state(GstElement* element,
                                                         GstStateChange transition)
{
    GstKivUvcSrc* self = GST_KIV_UVC_SRC(element);
    if (transition == GST_STATE_CHANGE_PLAYING_TO_PAUSED) {
        g_mutex_lock(&self->queue_lock);
        self->running = 0;
        g_cond_signal(&self->queue_cond);
        g_mutex_unlock(&self->queue_lock);
    }
    const GstStateChangeReturn result =
        GST_ELEMENT_CLASS(parent_class)->change_state(element, transition);
    if (transition == GST_STATE_CHANGE_PLAYING_TO_PAUSED)
        stop_device(self);
    if (transition == GST_STATE_CHANGE_PAUSED_TO_READY) {
        // A device that was opened but never played is closed here at the latest.
        g_mutex_lock(&self->queue_lock);
        self->running = 0;
        g_mutex_unlock(&self->queue_lock);
        stop_device(self);
    }
    return result;
}

static gboolean plugin_init(GstPlugin* plugin)
{
    return gst_element_register(plugin, "kivuvcsrc", GST_RANK_NONE, GST_TYPE_KIV_UVC_SRC);
}

GST_PLUGIN_DEFINE(1, 18, kivuvc, "Kivora UVC support for GStreamer", plugin_init, "1.54.1", "LGPL",
                  "KIV Stream SDK", "https://kivora.invalid")
