// kivcmiosrc: reads frames from a capture device by its index in the device list (on this system
// the V4L2 node /dev/video<device-index>) in YUY2, NV12, RGB or P010; "fps" forces a rate and
// "do-stats" logs the frame statistics. Frames come from a small pool of "max-frame-list-size".
//
//   gst-launch-1.0 kivcmiosrc device-index=0 num-buffers=100 ! videoconvert ! autovideosink

#include "gstkivcmiosrc.h"

#include "CmioDevice.h"
#include "KivFramePool.h"

#include <linux/videodev2.h>

#include <cstring>
#include <string>

GST_DEBUG_CATEGORY_STATIC(gst_kiv_cmio_src_debug);
#define GST_CAT_DEFAULT gst_kiv_cmio_src_debug

// The device record: the unique id read at start and the node it names.
struct _GstKivCmioSrcDevice {
    // Start writes this before any stream runs; afterwards the device's thread reads it for its
    // log messages.
    std::string uniqueId;
    CmioDevice node;
};

namespace {

enum {
    // GObject reserves property id 0, so the real ids start at 1.
    PROP_0,
    PROP_DEVICE_INDEX,
    PROP_MAX_FRAME_LIST_SIZE,
    PROP_DO_STATS,
    PROP_FPS,
};

constexpr guint kDefaultMaxFrameListSize = 1;
constexpr guint kMinPoolBuffers = 10;

// The device's pixel format for each raw format the element reads.
struct PixelFormat {
    GstVideoFormat format;
    uint32_t pixelFormat;
};

// This table and the pad template list the same four formats. A format added to the template alone
// would negotiate and then be refused by setcaps, because pixelFormatOf finds no row for it.
const PixelFormat kPixelFormats[] = {
    {GST_VIDEO_FORMAT_YUY2, V4L2_PIX_FMT_YUYV},
    {GST_VIDEO_FORMAT_RGB, V4L2_PIX_FMT_RGB24},
    {GST_VIDEO_FORMAT_NV12, V4L2_PIX_FMT_NV12},
    {GST_VIDEO_FORMAT_P010_10LE, V4L2_PIX_FMT_P010},
};

// The template is wider than any real node: it admits every size and rate. The class sets no caps
// query of its own, so the narrowing happens in setcaps, which refuses caps that match no listed
// mode exactly.
GstStaticPadTemplate src_template = GST_STATIC_PAD_TEMPLATE(
    "src", GST_PAD_SRC, GST_PAD_ALWAYS,
    GST_STATIC_CAPS("video/x-raw, format = (string) { YUY2, NV12, RGB, P010_10LE }, "
                    "width = (int) [ 1, max ], height = (int) [ 1, max ], "
                    "framerate = (fraction) [ 0, max ]"));

// Leaves pixelFormat untouched when the format has no row, so the caller must test the result
// before using it.
bool pixelFormatOf(GstVideoFormat format, uint32_t& pixelFormat)
{
    for (const PixelFormat& row : kPixelFormats) {
        if (row.format == format) {
            pixelFormat = row.pixelFormat;
            return true;
        }
    }
    return false;
}

} // namespace

#define gst_kiv_cmio_src_parent_class parent_class
// The extra code runs while the type is registered, so the debug category exists before any
// instance can log to it.
G_DEFINE_TYPE_WITH_CODE(GstKivCmioSrc, gst_kiv_cmio_src, GST_TYPE_PUSH_SRC,
                        GST_DEBUG_CATEGORY_INIT(gst_kiv_cmio_src_debug, "kivcmiosrc", 0,
                                                "Kivora capture device source"))

static void gst_kiv_cmio_src_set_property(GObject* object, guint prop_id, const GValue* value,
                                          GParamSpec* pspec);
static void gst_kiv_cmio_src_get_property(GObject* object, guint prop_id, GValue* value,
                                          GParamSpec* pspec);
static void gst_kiv_cmio_src_finalize(GObject* object);
static GstStateChangeReturn gst_kiv_cmio_src_change_state(GstElement* element,
                                                          GstStateChange transition);
static gboolean gst_kiv_cmio_src_start(GstBaseSrc* src);
static gboolean gst_kiv_cmio_src_stop(GstBaseSrc* src);
static gboolean gst_kiv_cmio_src_setcaps(GstBaseSrc* src, GstCaps* caps);
static GstFlowReturn gst_kiv_cmio_src_create(GstPushSrc* src, GstBuffer** buf);

static void gst_kiv_cmio_src_install_properties(GObjectClass* gobject_class)
{
    const auto rw = GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS);
    g_object_class_install_property(
        gobject_class, PROP_DEVICE_INDEX,
        g_param_spec_uint("device-index", "Device ID index",
                          "As same as the device-index of avfvideosrc except -1", 0, G_MAXUINT, 0, rw));
    g_object_class_install_property(
        gobject_class, PROP_MAX_FRAME_LIST_SIZE,
        g_param_spec_uint("max-frame-list-size", "Max frame list size",
                          "The maximum size of the frame list", 1, G_MAXUINT,
                          kDefaultMaxFrameListSize, rw));
    g_object_class_install_property(
        gobject_class, PROP_DO_STATS,
        g_param_spec_boolean("do-stats", "Enable statistics", "Enable logging of statistics",
                             FALSE, rw));
    // Read-only, and set_property has no case for it: count_frame writes the value. It stays -1
    // until a first measuring window has closed.
    g_object_class_install_property(
        gobject_class, PROP_FPS,
        g_param_spec_int("fps", "Frames per second",
                         "Last measured framerate, if statistics are enabled", -1, G_MAXINT, -1,
                         GParamFlags(G_PARAM_READABLE | G_PARAM_STATIC_STRINGS)));
}

static void gst_kiv_cmio_src_class_init(GstKivCmioSrcClass* klass)
{
    GObjectClass* gobject_class = G_OBJECT_CLASS(klass);
    GstElementClass* element_class = GST_ELEMENT_CLASS(klass);
    GstBaseSrcClass* base_src_class = GST_BASE_SRC_CLASS(klass);
    GstPushSrcClass* push_src_class = GST_PUSH_SRC_CLASS(klass);

    gobject_class->set_property = gst_kiv_cmio_src_set_property;
    gobject_class->get_property = gst_kiv_cmio_src_get_property;
    gobject_class->finalize = gst_kiv_cmio_src_finalize;
    gst_kiv_cmio_src_install_properties(gobject_class);

    gst_element_class_set_static_metadata(element_class, "Kivora CMIO Device Source", "Source/Video",
                                          "Read frames from a device through CoreMediaIO",
                                          "Kivora <https://kivora.invalid>");
    gst_element_class_add_static_pad_template(element_class, &src_template);
    element_class->change_state = GST_DEBUG_FUNCPTR(gst_kiv_cmio_src_change_state);
    base_src_class->start = GST_DEBUG_FUNCPTR(gst_kiv_cmio_src_start);
    base_src_class->stop = GST_DEBUG_FUNCPTR(gst_kiv_cmio_src_stop);
    base_src_class->set_caps = GST_DEBUG_FUNCPTR(gst_kiv_cmio_src_setcaps);
    push_src_class->create = GST_DEBUG_FUNCPTR(gst_kiv_cmio_src_create);
}

static void gst_kiv_cmio_src_init(GstKivCmioSrc* self)
{
    // A live source produces nothing in PAUSED; the base class calls create only once the element
    // is PLAYING.
    gst_base_src_set_live(GST_BASE_SRC(self), TRUE);
    gst_base_src_set_format(GST_BASE_SRC(self), GST_FORMAT_TIME);
    self->max_frame_list_size = kDefaultMaxFrameListSize;
    self->fps = -1;
    // GObject hands out zeroed memory and runs no C++ constructors, so the record with its string,
    // mutex and thread is made with new here and deleted in finalize.
    self->device = new GstKivCmioSrcDevice;
    self->window_start = GST_CLOCK_TIME_NONE;
    gst_video_info_init(&self->info);
    g_mutex_init(&self->queue_lock);
    g_cond_init(&self->queue_cond);
}

// The values take effect at different moments. The device index is read once in start, so a change
// waits for the next start; the list size is read for each queued frame and do-stats for each
// create call, so those two can change while streaming.
static void gst_kiv_cmio_src_set_property(GObject* object, guint prop_id, const GValue* value,
                                          GParamSpec* pspec)
{
    GstKivCmioSrc* self = GST_KIV_CMIO_SRC(object);
    GST_OBJECT_LOCK(self);
    switch (prop_id) {
    case PROP_DEVICE_INDEX:
        self->device_index = g_value_get_uint(value);
        break;
    case PROP_MAX_FRAME_LIST_SIZE:
        self->max_frame_list_size = g_value_get_uint(value);
        break;
    case PROP_DO_STATS:
        self->do_stats = g_value_get_boolean(value);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, prop_id, pspec);
        break;
    }
    GST_OBJECT_UNLOCK(self);
}

static void gst_kiv_cmio_src_get_property(GObject* object, guint prop_id, GValue* value,
                                          GParamSpec* pspec)
{
    GstKivCmioSrc* self = GST_KIV_CMIO_SRC(object);
    // The lock matters most for fps, which count_frame writes on the streaming thread while an
    // application may be reading it.
    GST_OBJECT_LOCK(self);
    switch (prop_id) {
    case PROP_DEVICE_INDEX:
        g_value_set_uint(value, self->device_index);
        break;
    case PROP_MAX_FRAME_LIST_SIZE:
        g_value_set_uint(value, self->max_frame_list_size);
        break;
    case PROP_DO_STATS:
        g_value_set_boolean(value, self->do_stats);
        break;
    case PROP_FPS:
        g_value_set_int(value, self->fps);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, prop_id, pspec);
        break;
    }
    GST_OBJECT_UNLOCK(self);
}

static void release_queue(GstKivCmioSrc* self)
{
    kiv_frame_list_release(&self->queue_lock, &self->frame_queue);
}

// Reached from setcaps through make_pool, from stop and from finalize. Clearing the pointer keeps
// a later call from giving up the same pool twice.
static void release_pool(GstKivCmioSrc* self)
{
    kiv_frame_pool_release(self->pool);
    self->pool = nullptr;
}

// The device is deleted before the queue, the pool and the lock, because its stream handlers use
// all three through a bare self pointer that holds no reference.
static void gst_kiv_cmio_src_finalize(GObject* object)
{
    GstKivCmioSrc* self = GST_KIV_CMIO_SRC(object);
    delete self->device;
    release_queue(self);
    release_pool(self);
    g_cond_clear(&self->queue_cond);
    g_mutex_clear(&self->queue_lock);
    G_OBJECT_CLASS(parent_class)->finalize(object);
}

// Readies the node without streaming: it finds the unique id, opens the node against that id, and
// checks for a stream and for modes. The stream itself begins in setcaps, once a mode is known.
// Each failure after the open closes the node again before returning.
static gboolean gst_kiv_cmio_src_start(GstBaseSrc* src)
{
    GstKivCmioSrc* self = GST_KIV_CMIO_SRC(src);
    const char* name = GST_ELEMENT_NAME(self);
    GST_OBJECT_LOCK(self);
    const guint index = self->device_index;
    GST_OBJECT_UNLOCK(self);
    GstKivCmioSrcDevice* device = self->device;
    device->uniqueId = CmioDevice::readUniqueId(index);
    if (device->uniqueId.empty()) {
        GST_ERROR_OBJECT(self, "[%s] Failed to get the device UID.", name);
        return FALSE;
    }
    const char* id = device->uniqueId.c_str();
    if (!device->node.open(index, device->uniqueId)) {
        GST_ERROR_OBJECT(self, "[%s][%s] Failed to get the device ID.", name, id);
        return FALSE;
    }
    if (!device->node.hasInputStream()) {
        GST_ERROR_OBJECT(self, "[%s][%s] Failed to get the input stream ID.", name, id);
        device->node.close();
        return FALSE;
    }
    if (!device->node.readModes()) {
        // The refusal text is filled only for some failures, so the specific reason is logged when
        // there is one and the general line follows in either case.
        if (!device->node.refusal().empty())
            GST_ERROR_OBJECT(self, "[%s][%s] %s", name, id, device->node.refusal().c_str());
        GST_ERROR_OBJECT(self, "[%s][%s] Failed to get the target format.", name, id);
        device->node.close();
        return FALSE;
    }
    // The queue must exist before setcaps starts the stream and before create runs: queue_frame
    // discards frames while there is no queue, and create reads the pointer without a null test.
    // The lost flag and the measuring window are reset here so that nothing carries over from an
    // earlier run.
    g_mutex_lock(&self->queue_lock);
    self->frame_queue = g_queue_new();
    self->device_lost = FALSE;
    self->frame_count = 0;
    self->window_start = GST_CLOCK_TIME_NONE;
    g_atomic_int_set(&self->running, 1);
    g_mutex_unlock(&self->queue_lock);
    return TRUE;
}

static gboolean gst_kiv_cmio_src_stop(GstBaseSrc* src)
{
    GstKivCmioSrc* self = GST_KIV_CMIO_SRC(src);
    // Clearing the flag first makes on_frame return early while the node is closing. The pool and
    // the queue are released only after the close, since on_frame takes buffers from one and fills
    // the other.
    g_atomic_int_set(&self->running, 0);
    // A stream still running here was never played; the node is given back to other programs.
    self->device->node.close();
    release_pool(self);
    release_queue(self);
    return TRUE;
}

// The bytes one frame of the set format takes at the device's row pitch.
static gsize device_frame_bytes(GstKivCmioSrc* self)
{
    gsize total = 0;
    const gsize pitch = self->device->node.bytesPerLine();
    // Planes are summed at the same pitch, with each plane's own height. NV12 at 1280x720 with a
    // pitch of 1280 gives 1280 * 720 + 1280 * 360 = 1382400 bytes; YUY2 and RGB have a single
    // plane.
    for (guint plane = 0; plane < GST_VIDEO_INFO_N_PLANES(&self->info); ++plane)
        total += pitch * GST_VIDEO_INFO_COMP_HEIGHT(&self->info, plane);
    return total;
}

// Copies the device's rows, at the device's pitch, into the format's standard layout.
static void copy_rows(GstKivCmioSrc* self, const uint8_t* data, guint8* out)
{
    const gsize pitch = self->device->node.bytesPerLine();
    const GstVideoInfo* info = &self->info;
    const uint8_t* source = data;
    for (guint plane = 0; plane < GST_VIDEO_INFO_N_PLANES(info); ++plane) {
        const gsize stride = gsize(GST_VIDEO_INFO_PLANE_STRIDE(info, plane));
        // Only the bytes both layouts share are copied. With a pitch of 1984 and a stride of 1920,
        // 1920 bytes are copied and 64 bytes of device padding skipped. For RGB 638 pixels wide, a
        // pitch of 1914 against a stride of 1916 copies 1914 and leaves two padding bytes
        // unwritten.
        const gsize row = MIN(stride, pitch);
        guint8* target = out + GST_VIDEO_INFO_PLANE_OFFSET(info, plane);
        for (gint y = 0; y < GST_VIDEO_INFO_COMP_HEIGHT(info, plane); ++y)
            memcpy(target + gsize(y) * stride, source + gsize(y) * pitch, row);
        // The device's planes are taken to follow one another without a gap, so the next one
        // starts right after this plane's rows. The target offset comes from the video info
        // instead.
        source += pitch * GST_VIDEO_INFO_COMP_HEIGHT(info, plane);
    }
}

// Takes over the caller's reference: the frame ends up in the queue or is released here.
static void queue_frame(GstKivCmioSrc* self, GstBuffer* frame)
{
    // The object lock is dropped before the queue lock is taken. Create holds the queue lock when
    // count_frame takes the object lock, so nesting them the other way round here could deadlock.
    GST_OBJECT_LOCK(self);
    const guint limit = self->max_frame_list_size;
    GST_OBJECT_UNLOCK(self);
    g_mutex_lock(&self->queue_lock);
    if (!self->frame_queue) {
        g_mutex_unlock(&self->queue_lock);
        gst_buffer_unref(frame);
        return;
    }
    // The oldest frame makes room, so a slow reader loses old pictures rather than holding up the
    // device's thread.
    if (g_queue_get_length(self->frame_queue) > limit)
        gst_buffer_unref(GST_BUFFER(g_queue_pop_head(self->frame_queue)));
    g_queue_push_tail(self->frame_queue, frame);
    g_mutex_unlock(&self->queue_lock);
    g_cond_signal(&self->queue_cond);
}

// One filled device buffer, on the device's thread.
static void on_frame(GstKivCmioSrc* self, const uint8_t* data, size_t used)
{
    if (!g_atomic_int_get(&self->running))
        return;
    const gsize needed = device_frame_bytes(self);
    // copy_rows reads every row of every plane without looking at the byte count, so a short
    // buffer has to be dropped before it gets there. Surplus bytes are ignored.
    if (used < needed) {
        GST_WARNING_OBJECT(self, "[%s][%s] Dropped a frame of %" G_GSIZE_FORMAT " bytes; its format needs %"
                           G_GSIZE_FORMAT, GST_ELEMENT_NAME(self), self->device->uniqueId.c_str(),
                           gsize(used), needed);
        return;
    }
    GstBuffer* frame = nullptr;
    if (gst_buffer_pool_acquire_buffer(self->pool, &frame, nullptr) != GST_FLOW_OK)
        return;
    GstMapInfo map;
    // copy_rows writes the whole standard layout, so the buffer must be at least that large before
    // it is mapped and filled.
    if (gst_buffer_get_size(frame) < GST_VIDEO_INFO_SIZE(&self->info)
        || !gst_buffer_map(frame, &map, GST_MAP_WRITE)) {
        gst_buffer_unref(frame);
        return;
    }
    copy_rows(self, data, map.data);
    gst_buffer_unmap(frame, &map);
    // Pool buffers may be larger than a frame, so the size is cut to the exact frame: YUY2 at
    // 1920x1080 is 4147200 bytes in a buffer requested at 6220800.
    gst_buffer_resize(frame, 0, gssize(GST_VIDEO_INFO_SIZE(&self->info)));
    // This call records the format's default strides and offsets, which is the layout copy_rows
    // has just written, not the device's pitch.
    gst_buffer_add_video_meta(frame, GST_VIDEO_FRAME_FLAG_NONE, GST_VIDEO_INFO_FORMAT(&self->info),
                              guint(GST_VIDEO_INFO_WIDTH(&self->info)),
                              guint(GST_VIDEO_INFO_HEIGHT(&self->info)));
    queue_frame(self, frame);
}

// The device stopped answering, on the device's thread.
static void on_device_lost(GstKivCmioSrc* self)
{
    // Posted before the flag is set, so the message naming the device is on its way before create
    // wakes and returns a flow error.
    GST_ELEMENT_ERROR(self, RESOURCE, READ, ("The capture device stopped answering."),
                      ("[%s][%s] The device failed while streaming", GST_ELEMENT_NAME(self),
                       self->device->uniqueId.c_str()));
    g_mutex_lock(&self->queue_lock);
    self->device_lost = TRUE;
    g_mutex_unlock(&self->queue_lock);
    g_cond_signal(&self->queue_cond);
}

static gboolean make_pool(GstKivCmioSrc* self, GstCaps* caps)
{
    release_pool(self);
    const GstVideoInfo* info = &self->info;
    // Three bytes a pixel covers the usual case; the video info wins where row padding adds more.
    // RGB at 1918x1080 has rows of 5754 bytes padded to 5756, so 6216480 bytes are needed where
    // the plain product gives 6214320.
    const gsize size = MAX(gsize(GST_VIDEO_INFO_WIDTH(info)) * GST_VIDEO_INFO_HEIGHT(info) * 3,
                           GST_VIDEO_INFO_SIZE(info));
    self->pool = kiv_frame_pool_new(caps, size, kMinPoolBuffers);
    return self->pool != nullptr;
}

// Switches the node to the negotiated mode. The order is fixed: stop the stream, set the mode,
// store the info, build the pool, start again. Starting comes last because the device's thread may
// call on_frame at once, and that needs the new info and pool.
static gboolean gst_kiv_cmio_src_setcaps(GstBaseSrc* src, GstCaps* caps)
{
    GstKivCmioSrc* self = GST_KIV_CMIO_SRC(src);
    gst_base_src_set_dynamic_size(src, FALSE);
    GstVideoInfo info;
    uint32_t pixel_format = 0;
    if (gst_caps_get_size(caps) == 0 || !gst_video_info_from_caps(&info, caps)
        || !pixelFormatOf(GST_VIDEO_INFO_FORMAT(&info), pixel_format))
        return FALSE;
    CmioDevice& node = self->device->node;
    // Also done for the first caps. After this returns no handler is running, so the fields below
    // can be replaced without a lock; if the caps are then refused, the stream stays stopped.
    node.stopStream();
    const gint n = GST_VIDEO_INFO_FPS_N(&info);
    const gint d = GST_VIDEO_INFO_FPS_D(&info);
    const CmioDevice::Mode* mode = node.selectMode(pixel_format, GST_VIDEO_INFO_WIDTH(&info),
                                                   GST_VIDEO_INFO_HEIGHT(&info), n, d);
    // The info is still a local copy here, so a refused mode leaves the element's stored info and
    // pool as they were.
    if (!mode || !node.setMode(*mode, n, d)) {
        GST_DEBUG_OBJECT(self, "no device mode for %" GST_PTR_FORMAT, caps);
        return FALSE;
    }
    self->info = info;
    self->rate_numerator = n;
    self->rate_denominator = d;
    if (!make_pool(self, caps))
        return FALSE;
    return node.startStream([self](const uint8_t* data, size_t used) { on_frame(self, data, used); },
                            [self]() { on_device_lost(self); });
}

// Counts the frame in the measuring window; true when a window closed with a new rate.
static gboolean count_frame(GstKivCmioSrc* self)
{
    GST_OBJECT_LOCK(self);
    // The reference is taken under the object lock, so the clock stays alive if the element is
    // given another one meanwhile. Without a clock the frame is not counted.
    GstClock* clock = GST_ELEMENT_CLOCK(self) ? GST_CLOCK(gst_object_ref(GST_ELEMENT_CLOCK(self))) : nullptr;
    GST_OBJECT_UNLOCK(self);
    if (!clock)
        return FALSE;
    const GstClockTime now = gst_clock_get_time(clock);
    gst_object_unref(clock);
    ++self->frame_count;
    if (!GST_CLOCK_TIME_IS_VALID(self->window_start)) {
        self->window_start = now;
        return FALSE;
    }
    if (now < self->window_start + GST_SECOND)
        return FALSE;
    GST_OBJECT_LOCK(self);
    self->fps = gint(self->frame_count);
    GST_OBJECT_UNLOCK(self);
    self->window_start = now;
    self->frame_count = 0;
    return TRUE;
}

// Waits for the device's thread to queue a frame and passes its reference downstream. A lost
// device gives an error even if frames are still queued, a cleared running flag gives flushing,
// and otherwise the queue is known to hold a frame.
static GstFlowReturn gst_kiv_cmio_src_create(GstPushSrc* src, GstBuffer** buf)
{
    GstKivCmioSrc* self = GST_KIV_CMIO_SRC(src);
    GST_OBJECT_LOCK(self);
    const gboolean stats = self->do_stats;
    GST_OBJECT_UNLOCK(self);
    g_mutex_lock(&self->queue_lock);
    // The conditions are tested again after each wake-up, since a condition wait may return
    // without a signal.
    while (g_atomic_int_get(&self->running) && !self->device_lost && g_queue_is_empty(self->frame_queue))
        g_cond_wait(&self->queue_cond, &self->queue_lock);
    GstFlowReturn result = GST_FLOW_FLUSHING;
    if (self->device_lost)
        result = GST_FLOW_ERROR;
    else if (g_atomic_int_get(&self->running)) {
        *buf = GST_BUFFER(g_queue_pop_head(self->frame_queue));
        result = GST_FLOW_OK;
    }
    // The tests run left to right, so count_frame, which changes the window, is reached only when
    // a frame was delivered and statistics are on.
    const gboolean measured = result == GST_FLOW_OK && stats && count_frame(self);
    g_mutex_unlock(&self->queue_lock);
    // Notified after both locks are released, because a handler runs inside this call and may read
    // fps, which takes the object lock.
    if (measured)
        g_object_notify(G_OBJECT(self), "fps");
    return result;
}

static GstStateChangeReturn gst_kiv_cmio_src_change_state(GstElement* element,
                                                          GstStateChange transition)
{
    GstKivCmioSrc* self = GST_KIV_CMIO_SRC(element);
    // Create may be waiting for a frame, and the base class pauses a live source by taking the
    // lock it holds around create. The wake-up must therefore come before the parent's handler, or
    // the state change would block.
    if (transition == GST_STATE_CHANGE_PLAYING_TO_PAUSED) {
        g_atomic_int_set(&self->running, 0);
        self->device->node.stopStream();
        // The flag was cleared without this lock. Signalling under it means create has either not
        // yet tested the flag or is already waiting, so the wake-up cannot fall between its test
        // and its wait.
        g_mutex_lock(&self->queue_lock);
        g_cond_signal(&self->queue_cond);
        g_mutex_unlock(&self->queue_lock);
    }
    return GST_ELEMENT_CLASS(parent_class)->change_state(element, transition);
}

static gboolean plugin_init(GstPlugin* plugin)
{
    // With no rank the element is not picked by automatic plugging; a pipeline has to name it.
    return gst_element_register(plugin, "kivcmiosrc", GST_RANK_NONE, GST_TYPE_KIV_CMIO_SRC);
}

GST_PLUGIN_DEFINE(1, 18, kivcmio, "Kivora CMIO support for GStreamer", plugin_init, "1.54.1",
                  "LGPL", "KIV Stream SDK", "https://kivora.invalid")
