// kivscsrc: captures a whole screen ("monitor-id", the RandR id of its first output) or one window
// ("window-owner", "window-name") of the X display as RGB frames every "capture-interval"
// milliseconds; "captured-size" reports the size of what is captured and "source-error" a target
// that went away.
//
//   gst-launch-1.0 kivscsrc monitor-id=$(( $(xrandr --verbose | awk '/Identifier:/ {print $2; exit}') )) num-buffers=100 ! videoconvert ! autovideosink

#include "gstkivscsrc.h"

#include "FrameConverter.h"
#include "FrameQueue.h"
#include "MonitorReader.h"
#include "ScreenCapture.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>

GST_DEBUG_CATEGORY_STATIC(gst_kiv_sc_src_debug);
#define GST_CAT_DEFAULT gst_kiv_sc_src_debug

namespace SC = SL::Screen_Capture;
using Clock = std::chrono::steady_clock;

// The C++ state of one element, held by pointer because GObject allocates the instance as zeroed
// memory and runs no constructors. init creates it and finalize deletes it. Up to three threads
// meet here: the one that changes state, a window's capture thread and the streaming thread.
struct _GstKivScSrcCapture {
    // Both the window capture thread and the streaming thread put frames here; the streaming
    // thread takes them out.
    FrameQueue frames;
    // Used by the capture thread that delivers the frames.
    FramePool pool;
    // Set while a window is captured; a display is read without one.
    std::shared_ptr<SC::IScreenCaptureManager> manager;
    // Set by unlock and cleared by unlock_stop; while it is set, waits for a frame end with none.
    std::atomic<bool> flushing{false};
    // Set when create gave up because capture stopped: the base class then pauses its task.
    std::atomic<bool> left_for_pause{false};
    // Caps of the frames pushed last; only the streaming thread touches them.
    gint caps_width = 0;
    gint caps_height = 0;
    GstVideoFormat caps_format = GST_VIDEO_FORMAT_UNKNOWN;
    // A display is read on the streaming thread when its next frame is due: a capture thread
    // would add a wake-up and a hand-over to every frame. A start sets these two; the streaming
    // thread, which may still be in create across a quick pause and play, then begins anew.
    std::atomic<bool> reads_display{false};
    // A count and not a flag: the streaming thread compares it with display_started, so it sees
    // that a start happened without having to reset anything the other thread writes.
    std::atomic<guint> display_starts{0};
    // Only the streaming thread touches the rest (and the state change once it has stopped).
    guint display_started = 0;
    std::shared_ptr<SC::Thread_Data> display_data = std::make_shared<SC::Thread_Data>();
    // Null until a reader has passed its init, and again after a failed read.
    std::unique_ptr<SC::MonitorReader> display;
    // Set when a reader's init fails. It holds off further attempts until the next start.
    bool display_unreadable = false;
    // Keeps a display that stays away from being reported at every attempt, a second apart.
    bool reported_missing = false;
    Clock::time_point next_read;
    // Taken from the property at each start, so a new "capture-interval" reaches a display at its
    // next start.
    std::chrono::milliseconds interval{0};
};

namespace {

enum {
    PROP_0,
    PROP_MAX_FRAME_BUFFER_SIZE,
    PROP_CAPTURE_INTERVAL,
    PROP_WINDOW_LIST,
    PROP_WINDOW_HANDLE,
    PROP_WINDOW_OWNER,
    PROP_WINDOW_NAME,
    PROP_MONITOR_LIST,
    PROP_MONITOR_ID,
    PROP_CAPTURED_SIZE,
};

enum { SIGNAL_CAPTURED_SIZE, SIGNAL_STREAM_STATE, SIGNAL_SOURCE_ERROR, LAST_SIGNAL };

guint signals[LAST_SIGNAL];

constexpr guint kDefaultMaxFrameBufferSize = 30;
// Milliseconds: 40 gives 25 frames a second.
constexpr guint kDefaultCaptureInterval = 40;

// Width and height are left open here; fixate fills them in for a display, and frames bring their
// own size later.
GstStaticPadTemplate src_template = GST_STATIC_PAD_TEMPLATE(
    "src", GST_PAD_SRC, GST_PAD_ALWAYS,
    GST_STATIC_CAPS("video/x-raw, format = (string) { RGB, RGBA, BGRA, BGRx }"));

// What the application selected, copied under the object lock for the capture threads.
struct Selection {
    // Zero means that no handle is selected, as -1 below means no display.
    guint64 handle = 0;
    std::wstring owner;
    std::wstring name;
    // Kept apart from the text, because a name that was set but is empty still matches a window
    // whose name is empty, while an unset one matches nothing.
    bool hasOwner = false;
    bool hasName = false;
    gint monitorId = -1;
};

// The stored bytes read as 32-bit characters up to the first null or the end.
std::wstring wideText(GBytes* bytes)
{
    gsize size = 0;
    const auto* data = static_cast<const guint8*>(g_bytes_get_data(bytes, &size));
    std::wstring text;
    // A tail shorter than one character is ignored: with 4-byte characters, 10 bytes give two. The
    // copy through memcpy avoids relying on the alignment of the bytes.
    for (gsize i = 0; i + sizeof(wchar_t) <= size; i += sizeof(wchar_t)) {
        wchar_t c;
        std::memcpy(&c, data + i, sizeof(c));
        if (c == 0)
            break;
        text.push_back(c);
    }
    return text;
}

std::wstring wideText(const wchar_t (&field)[128])
{
    // The bound of 128 ends the text even if the field has no terminator.
    return std::wstring(field, wcsnlen(field, 128));
}

// One consistent snapshot of the selection. The texts have to be read under the lock, since a
// property write may replace and release the bytes at the same time. Callers then list windows and
// emit signals without holding the lock, so a signal handler may set properties of the element.
Selection selectionOf(GstKivScSrc* self)
{
    Selection selection;
    GST_OBJECT_LOCK(self);
    selection.handle = self->window_handle;
    selection.hasOwner = self->window_owner != nullptr;
    selection.hasName = self->window_name != nullptr;
    if (selection.hasOwner)
        selection.owner = wideText(self->window_owner);
    if (selection.hasName)
        selection.name = wideText(self->window_name);
    selection.monitorId = self->monitor_id;
    GST_OBJECT_UNLOCK(self);
    return selection;
}

bool matchesOwnerAndName(const SC::Window& window, const Selection& selection)
{
    return wideText(window.Owner) == selection.owner && wideText(window.Name) == selection.name;
}

} // namespace

// G_DEFINE_TYPE declares its parent pointer under the long name; this lets the overrides below
// chain up through parent_class.
#define gst_kiv_sc_src_parent_class parent_class
// As a push source, the element is driven by the base class, which calls create in a loop on the
// streaming thread.
G_DEFINE_TYPE(GstKivScSrc, gst_kiv_sc_src, GST_TYPE_PUSH_SRC)

static void gst_kiv_sc_src_set_property(GObject* object, guint prop_id, const GValue* value,
                                        GParamSpec* pspec);
static void gst_kiv_sc_src_get_property(GObject* object, guint prop_id, GValue* value,
                                        GParamSpec* pspec);
static void gst_kiv_sc_src_finalize(GObject* object);
static GstStateChangeReturn gst_kiv_sc_src_change_state(GstElement* element,
                                                        GstStateChange transition);
static gboolean gst_kiv_sc_src_setcaps(GstBaseSrc* src, GstCaps* caps);
static GstCaps* gst_kiv_sc_src_fixate(GstBaseSrc* src, GstCaps* caps);
static gboolean gst_kiv_sc_src_unlock(GstBaseSrc* src);
static gboolean gst_kiv_sc_src_unlock_stop(GstBaseSrc* src);
static GstFlowReturn gst_kiv_sc_src_create(GstPushSrc* src, GstBuffer** buffer);
static void gst_kiv_sc_src_push_image_to_queue(GstKivScSrc* self, const SC::Image& image);

static void gst_kiv_sc_src_install_properties(GObjectClass* gobject_class)
{
    // The strings are literals that live as long as the program, so GObject need not copy them.
    const auto rw = GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS);
    const auto ro = GParamFlags(G_PARAM_READABLE | G_PARAM_STATIC_STRINGS);
    g_object_class_install_property(
        gobject_class, PROP_MAX_FRAME_BUFFER_SIZE,
        g_param_spec_uint("max-frame-buffer-size", "Max Frame Buffer Size", "Max Frame Buffer Size",
                          0, G_MAXUINT, kDefaultMaxFrameBufferSize, rw));
    g_object_class_install_property(
        gobject_class, PROP_CAPTURE_INTERVAL,
        g_param_spec_uint("capture-interval", "Capture Interval (ms)", "Capture Interval (ms)", 0,
                          G_MAXUINT, kDefaultCaptureInterval, rw));
    // The pointer handed out is the element's own GQueue of WindowListEntry. The reader must not
    // free it, and its entries last until the property is read again.
    g_object_class_install_property(gobject_class, PROP_WINDOW_LIST,
                                    g_param_spec_pointer("window-list", "Get window list",
                                                         "Get window list", G_PARAM_READABLE));
    g_object_class_install_property(
        gobject_class, PROP_WINDOW_HANDLE,
        g_param_spec_uint64("window-handle", "Window Handle", "Window Handle", 0, G_MAXUINT64, 0,
                            rw));
    // The type "a*" admits any array, so an array of bytes passes; the bytes are later read as
    // 32-bit characters.
    g_object_class_install_property(
        gobject_class, PROP_WINDOW_OWNER,
        g_param_spec_variant("window-owner", "Window Owner", "Window Owner", G_VARIANT_TYPE("a*"),
                             nullptr, rw));
    g_object_class_install_property(
        gobject_class, PROP_WINDOW_NAME,
        g_param_spec_variant("window-name", "Window Name", "Window Name", G_VARIANT_TYPE("a*"),
                             nullptr, rw));
    g_object_class_install_property(
        gobject_class, PROP_MONITOR_LIST,
        g_param_spec_pointer("monitor-list", "Get monitor list", "Get monitor list",
                             G_PARAM_READABLE));
    // -1 stands for no display and leaves the choice to the window properties.
    g_object_class_install_property(
        gobject_class, PROP_MONITOR_ID,
        g_param_spec_int("monitor-id", "Monitor ID", "The monitor ID you want to capture", -1,
                         G_MAXINT, -1, rw));
    g_object_class_install_property(
        gobject_class, PROP_CAPTURED_SIZE,
        g_param_spec_string("captured-size", "Captured Size", "Window/Screen Size", nullptr, ro));
}

static void gst_kiv_sc_src_install_signals(GType type)
{
    // The arguments are width and height. Handlers run on the thread that emits, which is the
    // capture or the streaming thread, not the application's main loop.
    signals[SIGNAL_CAPTURED_SIZE] =
        g_signal_new("captured-size", type, G_SIGNAL_RUN_LAST, 0, nullptr, nullptr, nullptr,
                     G_TYPE_NONE, 2, G_TYPE_INT, G_TYPE_INT);
    // TRUE when the selected display is found, FALSE when it is missing.
    signals[SIGNAL_STREAM_STATE] = g_signal_new("stream-state", type, G_SIGNAL_RUN_LAST, 0, nullptr,
                                                nullptr, nullptr, G_TYPE_NONE, 1, G_TYPE_BOOLEAN);
    signals[SIGNAL_SOURCE_ERROR] = g_signal_new("source-error", type, G_SIGNAL_RUN_LAST, 0, nullptr,
                                                nullptr, nullptr, G_TYPE_NONE, 0);
}

static void gst_kiv_sc_src_class_init(GstKivScSrcClass* klass)
{
    GObjectClass* gobject_class = G_OBJECT_CLASS(klass);
    GstElementClass* element_class = GST_ELEMENT_CLASS(klass);
    GstBaseSrcClass* base_src_class = GST_BASE_SRC_CLASS(klass);
    GstPushSrcClass* push_src_class = GST_PUSH_SRC_CLASS(klass);

    gobject_class->set_property = gst_kiv_sc_src_set_property;
    gobject_class->get_property = gst_kiv_sc_src_get_property;
    gobject_class->finalize = gst_kiv_sc_src_finalize;
    gst_kiv_sc_src_install_properties(gobject_class);
    gst_kiv_sc_src_install_signals(G_TYPE_FROM_CLASS(klass));

    gst_element_class_set_static_metadata(element_class, "Kivora Window/Screen Caputure Source",
                                          "Source/Video", "Read frames from window/screen",
                                          "Kivora <https://kivora.invalid>");
    gst_element_class_add_static_pad_template(element_class, &src_template);
    element_class->change_state = gst_kiv_sc_src_change_state;
    base_src_class->set_caps = gst_kiv_sc_src_setcaps;
    base_src_class->fixate = gst_kiv_sc_src_fixate;
    // create may wait long for a frame, so the base class needs unlock to get the streaming thread
    // out of it before a flush or a stop.
    base_src_class->unlock = gst_kiv_sc_src_unlock;
    base_src_class->unlock_stop = gst_kiv_sc_src_unlock_stop;
    push_src_class->create = gst_kiv_sc_src_create;
}

static void gst_kiv_sc_src_init(GstKivScSrc* self)
{
    // A live source produces nothing while paused, so create is first called when the element goes
    // to playing.
    gst_base_src_set_live(GST_BASE_SRC(self), TRUE);
    gst_base_src_set_format(GST_BASE_SRC(self), GST_FORMAT_TIME);
    self->video_format = GST_VIDEO_FORMAT_UNKNOWN;
    self->max_frame_buffer_size = kDefaultMaxFrameBufferSize;
    self->capture_interval = kDefaultCaptureInterval;
    g_queue_init(&self->window_list);
    g_queue_init(&self->monitor_list);
    self->window_handle = 0;
    self->window_owner = nullptr;
    self->window_name = nullptr;
    self->monitor_id = -1;
    self->running = 0;
    self->last_width = 0;
    self->last_height = 0;
    self->capture = new GstKivScSrcCapture;
    // Frames of a display take the same way into the queue as those of a window. The callback
    // holds a plain pointer to the element: a counted reference would form a cycle and finalize
    // would never run.
    self->capture->display_data->ScreenCaptureData.OnNewFrame =
        [self](const SC::Image& image, const SC::Monitor&) {
            gst_kiv_sc_src_push_image_to_queue(self, image);
        };
}

// Keeps a copy of the variant's bytes; a null variant clears the stored value.
static void gst_kiv_sc_src_store_bytes(GstKivScSrc* self, GBytes** field, GVariant* variant)
{
    // Copied before the lock is taken, to keep the locked part down to a pointer swap.
    GBytes* bytes = variant ? g_bytes_new(g_variant_get_data(variant), g_variant_get_size(variant))
                            : nullptr;
    GST_OBJECT_LOCK(self);
    // After the swap, bytes holds the former value, which is released outside the lock.
    std::swap(*field, bytes);
    GST_OBJECT_UNLOCK(self);
    if (bytes)
        g_bytes_unref(bytes);
}

// Despite the name, the stored bytes stay where they are: the value gets a copy of them as an
// array of bytes, or a null variant when nothing is stored.
static void gst_kiv_sc_src_take_bytes(GstKivScSrc* self, GBytes** field, GValue* value)
{
    GVariant* variant = nullptr;
    GST_OBJECT_LOCK(self);
    if (*field) {
        gsize size = 0;
        gconstpointer data = g_bytes_get_data(*field, &size);
        // The array copies the data, so it remains valid when the property is replaced after the
        // lock is released.
        variant = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, data, size, 1);
    }
    GST_OBJECT_UNLOCK(self);
    // The new variant is floating; the value takes that reference over, so nothing is left to
    // release here.
    g_value_set_variant(value, variant);
}

// Frees the entries but not the queue, which is part of the element. Pointers to entries from an
// earlier read are dangling afterwards.
static void gst_kiv_sc_src_clear_list(GQueue* list)
{
    g_queue_clear_full(list, g_free);
}

// Lists the windows as they are now into the element's queue, in the front-to-back order of
// enumerateWindows. Each read returns the same queue with new entries, so a caller must be done
// with the old entries first.
static GQueue* gst_kiv_sc_src_read_window_list(GstKivScSrc* self)
{
    gst_kiv_sc_src_clear_list(&self->window_list);
    for (const SC::Window& window : SC::enumerateWindows()) {
        auto* entry = g_new0(WindowListEntry, 1);
        entry->handle = window.Handle;
        // The size is that of the entry's field, which therefore must not be larger than the
        // window's 128 characters.
        std::memcpy(entry->owner, window.Owner, sizeof(entry->owner));
        std::memcpy(entry->name, window.Name, sizeof(entry->name));
        // The insets are the border around the content: a width of 800 with insets of 2 on both
        // sides is listed as 796.
        entry->width = guint32(window.Size.x - window.InsetLeft - window.InsetRight);
        entry->height = guint32(window.Size.y - window.InsetTop - window.InsetBottom);
        g_queue_push_tail(&self->window_list, entry);
    }
    return &self->window_list;
}

static GQueue* gst_kiv_sc_src_read_monitor_list(GstKivScSrc* self)
{
    gst_kiv_sc_src_clear_list(&self->monitor_list);
    for (const SC::Monitor& monitor : SC::enumerateMonitors()) {
        auto* entry = g_new0(MonitorListEntry, 1);
        entry->id = monitor.Id;
        // Cuts a longer name to the field and always terminates it.
        g_strlcpy(entry->name, monitor.Name, sizeof(entry->name));
        entry->width = monitor.Width;
        entry->height = monitor.Height;
        entry->scaling = monitor.Scaling;
        g_queue_push_tail(&self->monitor_list, entry);
    }
    return &self->monitor_list;
}

// The size of the selected display, else of the selected window; "0x0" when there is none.
static gchar* gst_kiv_sc_src_captured_size(GstKivScSrc* self)
{
    const Selection selection = selectionOf(self);
    int width = 0;
    int height = 0;
    // A selected display takes precedence over any window, as it does when capture starts. If that
    // display is missing the answer is "0x0"; no window is tried in its place.
    if (selection.monitorId != -1) {
        for (const SC::Monitor& monitor : SC::enumerateMonitors()) {
            if (monitor.Id == selection.monitorId) {
                width = monitor.Width, height = monitor.Height;
                break;
            }
        }
        return g_strdup_printf("%dx%d", width, height);
    }
    const bool byHandle = selection.handle != 0;
    if (byHandle || (selection.hasOwner && selection.hasName)) {
        for (const SC::Window& window : SC::enumerateWindows()) {
            if (byHandle ? window.Handle == selection.handle
                         : matchesOwnerAndName(window, selection)) {
                width = window.Size.x - window.InsetLeft - window.InsetRight;
                height = window.Size.y - window.InsetTop - window.InsetBottom;
                break;
            }
        }
    }
    return g_strdup_printf("%dx%d", width, height);
}

static void gst_kiv_sc_src_set_property(GObject* object, guint prop_id, const GValue* value,
                                        GParamSpec* pspec)
{
    GstKivScSrc* self = GST_KIV_SC_SRC(object);
    switch (prop_id) {
    case PROP_MAX_FRAME_BUFFER_SIZE:
        // Atomic, as the streaming and capture threads read these two numbers without the object
        // lock.
        g_atomic_int_set(&self->max_frame_buffer_size, g_value_get_uint(value));
        break;
    case PROP_CAPTURE_INTERVAL:
        g_atomic_int_set(&self->capture_interval, g_value_get_uint(value));
        break;
    case PROP_WINDOW_HANDLE:
        GST_OBJECT_LOCK(self);
        self->window_handle = g_value_get_uint64(value);
        GST_OBJECT_UNLOCK(self);
        break;
    case PROP_WINDOW_OWNER:
        gst_kiv_sc_src_store_bytes(self, &self->window_owner, g_value_get_variant(value));
        break;
    case PROP_WINDOW_NAME:
        gst_kiv_sc_src_store_bytes(self, &self->window_name, g_value_get_variant(value));
        break;
    case PROP_MONITOR_ID:
        GST_OBJECT_LOCK(self);
        // Takes effect when a display is next searched for or capture next starts; a display being
        // read is not exchanged at once.
        self->monitor_id = g_value_get_int(value);
        GST_OBJECT_UNLOCK(self);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, prop_id, pspec);
        break;
    }
}

static void gst_kiv_sc_src_get_property(GObject* object, guint prop_id, GValue* value,
                                        GParamSpec* pspec)
{
    GstKivScSrc* self = GST_KIV_SC_SRC(object);
    switch (prop_id) {
    case PROP_MAX_FRAME_BUFFER_SIZE:
        g_value_set_uint(value, g_atomic_int_get(&self->max_frame_buffer_size));
        break;
    case PROP_CAPTURE_INTERVAL:
        g_value_set_uint(value, g_atomic_int_get(&self->capture_interval));
        break;
    case PROP_WINDOW_LIST:
        // Every read queries the X server again, which makes it far dearer than reading a plain
        // property.
        g_value_set_pointer(value, gst_kiv_sc_src_read_window_list(self));
        break;
    case PROP_WINDOW_HANDLE:
        GST_OBJECT_LOCK(self);
        g_value_set_uint64(value, self->window_handle);
        GST_OBJECT_UNLOCK(self);
        break;
    case PROP_WINDOW_OWNER:
        gst_kiv_sc_src_take_bytes(self, &self->window_owner, value);
        break;
    case PROP_WINDOW_NAME:
        gst_kiv_sc_src_take_bytes(self, &self->window_name, value);
        break;
    case PROP_MONITOR_LIST:
        g_value_set_pointer(value, gst_kiv_sc_src_read_monitor_list(self));
        break;
    case PROP_MONITOR_ID:
        GST_OBJECT_LOCK(self);
        g_value_set_int(value, self->monitor_id);
        GST_OBJECT_UNLOCK(self);
        break;
    case PROP_CAPTURED_SIZE:
        // The value takes ownership of the freshly allocated string.
        g_value_take_string(value, gst_kiv_sc_src_captured_size(self));
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, prop_id, pspec);
        break;
    }
}

// Run by the capture library whenever it (re)starts: the one window to watch, or none.
static std::vector<SC::Window> gst_kiv_sc_src_window_lookup(GstKivScSrc* self)
{
    // Selection and windows are both read anew on each run, so a window that was closed and opened
    // again under another id is found by its owner and name.
    const Selection selection = selectionOf(self);
    const std::vector<SC::Window> windows = SC::enumerateWindows();
    for (const SC::Window& window : windows) {
        const bool found = selection.hasOwner && selection.hasName
                               ? matchesOwnerAndName(window, selection)
                               : selection.handle != 0 && window.Handle == selection.handle;
        if (found)
            return {window};
    }
    GST_WARNING_OBJECT(self, "[%s] the window to capture is not there", GST_OBJECT_NAME(self));
    // Sent on every run that finds nothing, so an application may get it repeatedly.
    g_signal_emit(self, signals[SIGNAL_SOURCE_ERROR], 0);
    return {};
}

// The selected display, told with "stream-state"; a missing one is told once per search.
static std::optional<SC::Monitor> gst_kiv_sc_src_find_monitor(GstKivScSrc* self)
{
    // Read at each search, so a "monitor-id" set in the meantime is followed here.
    const gint monitorId = selectionOf(self).monitorId;
    for (const SC::Monitor& monitor : SC::enumerateMonitors()) {
        if (monitor.Id == monitorId) {
            g_signal_emit(self, signals[SIGNAL_STREAM_STATE], 0, TRUE);
            return monitor;
        }
    }
    bool& reported = self->capture->reported_missing;
    // Without the check of running, a search that overlaps a stop would report a missing display
    // to an application that has just paused.
    if (!reported && g_atomic_int_get(&self->running)) {
        GST_WARNING_OBJECT(self, "[%s] display %d is not there", GST_OBJECT_NAME(self),
                           monitorId);
        g_signal_emit(self, signals[SIGNAL_STREAM_STATE], 0, FALSE);
        reported = true;
    }
    return std::nullopt;
}

// Called with each new image: a window's on its capture thread, a display's on the streaming
// thread.
static void gst_kiv_sc_src_push_image_to_queue(GstKivScSrc* self, const SC::Image& image)
{
    const int width = SC::Width(image);
    const int height = SC::Height(image);
    // The stored size starts as 0x0, so the first image is announced too. This comes before the
    // format check: the application learns the size even if the frame is then dropped. The size
    // survives a pause, after which an unchanged one is not told again.
    if (width != self->last_width || height != self->last_height) {
        self->last_width = width;
        self->last_height = height;
        g_signal_emit(self, signals[SIGNAL_CAPTURED_SIZE], 0, width, height);
    }
    // Written by setcaps on the streaming thread while a window's capture thread may be in here,
    // hence atomic.
    const auto format = GstVideoFormat(g_atomic_int_get(&self->video_format));
    if (format == GST_VIDEO_FORMAT_UNKNOWN) {
        GST_DEBUG_OBJECT(self, "[%s] no format negotiated yet, frame dropped",
                         GST_OBJECT_NAME(self));
        return;
    }
    // Nanoseconds: an interval of 40 becomes 40,000,000.
    const GstClockTime duration =
        GstClockTime(g_atomic_int_get(&self->capture_interval)) * GST_MSECOND;
    FrameConverter::Failure failure = FrameConverter::Failure::None;
    // Wrapping is tried first because it hands the image on without copying its pixels; when it
    // gives no buffer, the image is converted into one from the pool.
    GstBuffer* buffer = FrameConverter::wrap(image, format, duration);
    if (!buffer)
        buffer = FrameConverter::convert(image, format, duration, failure, &self->capture->pool);
    // A failed allocation costs this one frame and capture goes on; a failed mapping below also
    // posts an error on the bus.
    if (failure == FrameConverter::Failure::Allocation) {
        GST_ERROR_OBJECT(self, "Failed to allocate %d bytes",
                         FrameConverter::rowStride(format, width) * height);
        return;
    }
    if (failure == FrameConverter::Failure::Mapping) {
        GST_WARNING_OBJECT(self, "error: %s", "Can't write to buffer");
        GST_ELEMENT_ERROR(self, RESOURCE, WRITE, (nullptr), ("Can't write to buffer"));
        return;
    }
    // The limit is read at every push, so a change applies while frames are flowing.
    self->capture->frames.push(buffer, g_atomic_int_get(&self->max_frame_buffer_size));
}

static gboolean gst_kiv_sc_src_setcaps(GstBaseSrc* src, GstCaps* caps)
{
    GstKivScSrc* self = GST_KIV_SC_SRC(src);
    const GstStructure* structure = gst_caps_get_structure(caps, 0);
    const gchar* format = gst_structure_get_string(structure, "format");
    if (!format) {
        GST_ERROR_OBJECT(self, "[%s] caps without a format: %" GST_PTR_FORMAT,
                         GST_OBJECT_NAME(self), caps);
        return FALSE;
    }
    // From here on new images are converted to this format; until the first caps arrive,
    // push_image_to_queue drops them.
    g_atomic_int_set(&self->video_format, gint(gst_video_format_from_string(format)));
    // A size missing from the caps stays 0. It then differs from the first frame's size, and
    // follow_frame_size sets complete caps.
    gint width = 0;
    gint height = 0;
    gst_structure_get_int(structure, "width", &width);
    gst_structure_get_int(structure, "height", &height);
    self->capture->caps_width = width;
    self->capture->caps_height = height;
    self->capture->caps_format = GstVideoFormat(g_atomic_int_get(&self->video_format));
    gst_base_src_set_dynamic_size(src, TRUE);
    return TRUE;
}

// Whether the structure's format field allows the given format.
static bool gst_kiv_sc_src_allows_format(const GstStructure* structure, const gchar* format)
{
    // The field is a single string or a list of them, and the intersection handles both: { RGB,
    // BGRx } allows BGRx, a plain RGB does not.
    const GValue* field = gst_structure_get_value(structure, "format");
    if (!field)
        return false;
    GValue wanted = G_VALUE_INIT;
    g_value_init(&wanted, G_TYPE_STRING);
    g_value_set_static_string(&wanted, format);
    const bool allowed = gst_value_can_intersect(field, &wanted);
    g_value_unset(&wanted);
    return allowed;
}

// The selected display's size, so that its first frame needs no new caps downstream.
static void gst_kiv_sc_src_fixate_size(GstKivScSrc* self, GstStructure* structure)
{
    const gint monitorId = selectionOf(self).monitorId;
    // A window's size is left to the base class; its first frame brings the real one.
    if (monitorId == -1)
        return;
    for (const SC::Monitor& monitor : SC::enumerateMonitors()) {
        if (monitor.Id != monitorId)
            continue;
        // The caps may confine the size: with a width range of 1 to 1280, a display 1920 wide is
        // fixed at 1280. A field that is absent, as in the pad template, has nothing to be
        // narrowed and is set outright.
        if (gst_structure_has_field(structure, "width"))
            gst_structure_fixate_field_nearest_int(structure, "width", monitor.Width);
        else
            gst_structure_set(structure, "width", G_TYPE_INT, monitor.Width, nullptr);
        if (gst_structure_has_field(structure, "height"))
            gst_structure_fixate_field_nearest_int(structure, "height", monitor.Height);
        else
            gst_structure_set(structure, "height", G_TYPE_INT, monitor.Height, nullptr);
        return;
    }
}

// The captured layout where downstream takes it: any other format costs a pass over every
// pixel. BGRx first, as its padding byte needs no pass; BGRA needs one to make it opaque.
static GstCaps* gst_kiv_sc_src_fixate(GstBaseSrc* src, GstCaps* caps)
{
    // Must come before the structures are changed, since caps shared with others may not be
    // modified. It takes over the reference passed in and may return another object.
    caps = gst_caps_make_writable(caps);
    for (guint i = 0; i < gst_caps_get_size(caps); ++i) {
        GstStructure* structure = gst_caps_get_structure(caps, i);
        const gchar* preferred =
            gst_kiv_sc_src_allows_format(structure, "BGRx") ? "BGRx" : "BGRA";
        // If neither format is allowed, the first in the list is taken: { RGB, RGBA } becomes RGB.
        gst_structure_fixate_field_string(structure, "format", preferred);
        gst_kiv_sc_src_fixate_size(GST_KIV_SC_SRC(src), structure);
    }
    // The base class settles whatever is still open.
    return GST_BASE_SRC_CLASS(parent_class)->fixate(src, caps);
}

// Frames of a new size carry their caps with them: set here, in order, on the streaming thread.
static gboolean gst_kiv_sc_src_follow_frame_size(GstKivScSrc* self, GstBuffer* buffer)
{
    const GstVideoMeta* meta = gst_buffer_get_video_meta(buffer);
    GstKivScSrcCapture* capture = self->capture;
    // A buffer without video meta does not tell its size and is passed on under the current caps.
    if (!meta
        || (gint(meta->width) == capture->caps_width && gint(meta->height) == capture->caps_height
            && meta->format == capture->caps_format))
        return TRUE;
    GstCaps* caps = gst_caps_new_simple("video/x-raw", "width", G_TYPE_INT, gint(meta->width),
                                        "height", G_TYPE_INT, gint(meta->height), "format",
                                        G_TYPE_STRING, gst_video_format_to_string(meta->format),
                                        nullptr);
    // Called from within create, before the buffer is returned, so downstream gets the new caps
    // ahead of the frame they describe. The base class passes them to setcaps, which updates
    // caps_width and the others; the next frame of that size takes the early return.
    const gboolean accepted = gst_base_src_set_caps(GST_BASE_SRC(self), caps);
    gst_caps_unref(caps);
    if (!accepted)
        GST_WARNING_OBJECT(self, "[%s] caps of a %ux%u frame refused", GST_OBJECT_NAME(self),
                           meta->width, meta->height);
    return accepted;
}

// The condition under which waiting for a frame makes sense. Waiting threads look at it again when
// woken, so whoever makes it false must call frames.wake() afterwards, as unlock and stop_capture
// do.
static bool gst_kiv_sc_src_keeps_capturing(GstKivScSrc* self)
{
    return g_atomic_int_get(&self->running) && !self->capture->flushing;
}

// A reader of the selected display; false while the display is not there or cannot be read.
static bool gst_kiv_sc_src_open_display(GstKivScSrc* self)
{
    GstKivScSrcCapture* capture = self->capture;
    const std::optional<SC::Monitor> monitor = gst_kiv_sc_src_find_monitor(self);
    if (!monitor)
        return false;
    // The display is there, so if it goes missing later that is worth reporting again.
    capture->reported_missing = false;
    // Kept in a local until init has succeeded, so that a non-null capture->display is a reader
    // ready to step.
    auto reader = std::make_unique<SC::MonitorReader>(capture->display_data, *monitor);
    if (!reader->init()) {
        GST_WARNING_OBJECT(self, "[%s] display %d cannot be read", GST_OBJECT_NAME(self),
                           monitor->Id);
        capture->display_unreadable = true;
        return false;
    }
    capture->display = std::move(reader);
    return true;
}

// Begins reading the display anew, at once, with the interval set now.
static void gst_kiv_sc_src_restart_display(GstKivScSrc* self)
{
    GstKivScSrcCapture* capture = self->capture;
    // Dropping the reader makes the next read search for the display that is selected now, which
    // may be another one.
    capture->display.reset();
    // A frame left from before is older than the interval promises.
    capture->frames.clear();
    capture->display_unreadable = false;
    capture->reported_missing = false;
    // Limited to the largest int, so a "capture-interval" above 2147483647 counts as that value.
    capture->interval = std::chrono::milliseconds(
        MIN(g_atomic_int_get(&self->capture_interval), guint(G_MAXINT)));
    capture->next_read = Clock::now();
}

// Reads the display into the queue once its frame is due. A display that is not there, or a
// changed layout, is looked for again a second later, as the capture library's restart does.
static void gst_kiv_sc_src_read_display(GstKivScSrc* self)
{
    GstKivScSrcCapture* capture = self->capture;
    // Loaded once, and this same value is remembered: a start that comes in after the load leaves
    // a difference behind and is seen on the next pass.
    const guint starts = capture->display_starts;
    if (starts != capture->display_started) {
        capture->display_started = starts;
        gst_kiv_sc_src_restart_display(self);
    }
    // Cut short by a pause or a flush, in which case nothing is read and the loop in next_frame
    // ends.
    if (!capture->frames.sleepUntil(capture->next_read,
                                    [self] { return gst_kiv_sc_src_keeps_capturing(self); }))
        return;
    // Set before anything can fail, so that each early return below is followed by a second's wait
    // and not by a busy loop. A successful opening replaces it with the normal interval.
    capture->next_read = Clock::now() + std::chrono::seconds(1);
    if (capture->display_unreadable || (!capture->display && !gst_kiv_sc_src_open_display(self)))
        return;
    // The period runs from the read itself, not from the opening before it.
    const Clock::time_point start = Clock::now();
    // With an interval of 40 ms, a read that begins at 0 and takes 15 ms is followed by one due at
    // 40, not 55. If a read takes 60 ms, the next is already due when it ends.
    capture->next_read = start + capture->interval;
    // On success the image has gone through the display_data callback into the queue, where
    // next_frame picks it up.
    if (capture->display->step() == SC::CaptureResult::Success)
        return;
    GST_INFO_OBJECT(self, "[%s] the display changed or could not be read, looking again soon",
                    GST_OBJECT_NAME(self));
    // The reader was made for the monitor as it was found before, so a new one is opened from a
    // fresh search.
    capture->display.reset();
    capture->next_read = start + std::chrono::seconds(1);
}

// The next frame: a window's from its capture thread, a display's read here when due. Null
// once capture stops or the element flushes.
static GstBuffer* gst_kiv_sc_src_next_frame(GstKivScSrc* self)
{
    GstKivScSrcCapture* capture = self->capture;
    const auto keepWaiting = [self] { return gst_kiv_sc_src_keeps_capturing(self); };
    while (keepWaiting()) {
        // Checked on each pass, because a quick pause and play may switch between a display and a
        // window while this thread stays in the loop.
        if (!capture->reads_display)
            return capture->frames.pop(keepWaiting);
        gst_kiv_sc_src_read_display(self);
        // The condition is false from the outset, so this takes a frame that is there and does not
        // wait for one. If the read brought none, the loop goes on to the next due time.
        if (GstBuffer* frame = capture->frames.pop([] { return false; }))
            return frame;
    }
    return nullptr;
}

static GstFlowReturn gst_kiv_sc_src_create(GstPushSrc* src, GstBuffer** buffer)
{
    GstKivScSrc* self = GST_KIV_SC_SRC(src);
    GstKivScSrcCapture* capture = self->capture;
    *buffer = gst_kiv_sc_src_next_frame(self);
    // Stopped capture (a pause) or a flush: the base class waits until it is playing again.
    if (!*buffer) {
        // A flush is left out because the base class resumes by itself after unlock_stop. When
        // capture was stopped by a pause, it will pause its task on seeing the return value below,
        // and change_state has to know that.
        capture->left_for_pause = !capture->flushing;
        GST_DEBUG_OBJECT(self, "[%s] capture stopped, no frame", GST_OBJECT_NAME(self));
        return GST_FLOW_FLUSHING;
    }
    if (!gst_kiv_sc_src_follow_frame_size(self, *buffer)) {
        // The frame is still owned here, so it is released and the pointer cleared before the
        // error is returned.
        gst_clear_buffer(buffer);
        return GST_FLOW_NOT_NEGOTIATED;
    }
    return GST_FLOW_OK;
}

static gboolean gst_kiv_sc_src_unlock(GstBaseSrc* src)
{
    GstKivScSrc* self = GST_KIV_SC_SRC(src);
    // The flag is set before the wake-up; the other way round, a woken thread could still find it
    // false and go back to waiting.
    self->capture->flushing = true;
    self->capture->frames.wake();
    return TRUE;
}

static gboolean gst_kiv_sc_src_unlock_stop(GstBaseSrc* src)
{
    // From now on create may wait for frames again.
    GST_KIV_SC_SRC(src)->capture->flushing = false;
    return TRUE;
}

// Called with running already set. A display needs no thread of its own: the streaming thread
// reads it once the count has changed. For a window, a manager with its own capture thread is set
// up.
static void gst_kiv_sc_src_start_capture(GstKivScSrc* self)
{
    const Selection selection = selectionOf(self);
    self->capture->reads_display = selection.monitorId != -1;
    if (self->capture->reads_display) {
        ++self->capture->display_starts;
        return;
    }
    // Not an error: the element plays without frames, and create waits until a pause or a flush.
    if (!selection.hasName && selection.handle == 0) {
        GST_INFO_OBJECT(self, "[%s] nothing selected to capture", GST_OBJECT_NAME(self));
        return;
    }
    self->capture->manager =
        SC::createWindowCaptureConfiguration([self] { return gst_kiv_sc_src_window_lookup(self); })
            ->onNewFrame([self](const SC::Image& image, const SC::Window&) {
                gst_kiv_sc_src_push_image_to_queue(self, image);
            })
            ->startCapturing();
    // The timer takes an int, so larger settings are limited: 4294967295 becomes 2147483647.
    self->capture->manager->setFrameInterval(
        SC::makeTimer(int(MIN(g_atomic_int_get(&self->capture_interval), guint(G_MAXINT)))));
}

// Releasing the manager stops and joins every capture thread.
static void gst_kiv_sc_src_stop_capture(GstKivScSrc* self)
{
    // Cleared first, so that a streaming thread woken below finds that it should give up. finalize
    // calls this too, when there may be no manager and no waiting thread.
    g_atomic_int_set(&self->running, 0);
    if (self->capture->manager) {
        self->capture->manager->pause();
        self->capture->manager.reset();
    }
    // Ends a wait for a window's frame as well as the sleep until a display's next read.
    self->capture->frames.wake();
}

// A create that gave up for a pause makes the base class pause its task, but only once it
// plays again: after the restart it had asked for. True when that pause is still to come.
static bool gst_kiv_sc_src_task_will_pause(GstKivScSrc* self)
{
    // The exchange reads and clears the mark in one step, so one give-up leads to one restart at
    // most. A task that is no longer started has already had its pause, and nothing is left to
    // wait for.
    return self->capture->left_for_pause.exchange(false)
           && gst_pad_get_task_state(GST_BASE_SRC_PAD(self)) == GST_TASK_STARTED;
}

static void gst_kiv_sc_src_restart_paused_task(GstKivScSrc* self)
{
    GstPad* pad = GST_BASE_SRC_PAD(self);
    // Waits in steps of 1 ms, about half a second at most, for the pause to happen. Starting the
    // task earlier would have no effect, as the pause would follow it.
    for (int i = 0; i < 500 && gst_pad_get_task_state(pad) == GST_TASK_STARTED; ++i)
        g_usleep(1000);
    GST_OBJECT_LOCK(pad);
    // The reference is taken under the pad's lock, so the task stays alive here even if the pad
    // lets go of it.
    GstTask* task = GST_PAD_TASK(pad) ? GST_TASK(gst_object_ref(GST_PAD_TASK(pad))) : nullptr;
    GST_OBJECT_UNLOCK(pad);
    if (!task)
        return;
    // A task that is still running needs no start, and one that was stopped must not be revived.
    if (gst_task_get_state(task) == GST_TASK_PAUSED) {
        GST_DEBUG_OBJECT(self, "[%s] restarting the streaming task", GST_OBJECT_NAME(self));
        gst_task_start(task);
    }
    gst_object_unref(task);
}

static GstStateChangeReturn gst_kiv_sc_src_change_state(GstElement* element,
                                                        GstStateChange transition)
{
    GstKivScSrc* self = GST_KIV_SC_SRC(element);
    bool restartTask = false;
    switch (transition) {
    case GST_STATE_CHANGE_PAUSED_TO_PLAYING:
        // Asked before the base class changes state, as it then lets the streaming thread go on
        // and the task may pause before it can be looked at.
        restartTask = gst_kiv_sc_src_task_will_pause(self);
        // Any former capture ends before a new one begins.
        self->capture->manager.reset();
        // Set before capture starts and before the base class lets create run; a create that found
        // it at 0 would give up at once.
        g_atomic_int_set(&self->running, 1);
        gst_kiv_sc_src_start_capture(self);
        break;
    case GST_STATE_CHANGE_PLAYING_TO_PAUSED:
        // Done before the base class pauses, so that a create waiting for a frame is released.
        gst_kiv_sc_src_stop_capture(self);
        break;
    default:
        break;
    }
    const GstStateChangeReturn result =
        GST_ELEMENT_CLASS(parent_class)->change_state(element, transition);
    // Done after the base class has gone to playing, as the pause being waited for happens no
    // earlier.
    if (restartTask && result != GST_STATE_CHANGE_FAILURE)
        gst_kiv_sc_src_restart_paused_task(self);
    // The streaming thread has stopped: the display's connection and segments can go.
    if (transition == GST_STATE_CHANGE_PAUSED_TO_READY && result != GST_STATE_CHANGE_FAILURE)
        self->capture->display.reset();
    return result;
}

static void gst_kiv_sc_src_finalize(GObject* object)
{
    GstKivScSrc* self = GST_KIV_SC_SRC(object);
    // Comes first: it joins the capture threads, which use the element and the state deleted
    // below.
    gst_kiv_sc_src_stop_capture(self);
    gst_kiv_sc_src_clear_list(&self->window_list);
    gst_kiv_sc_src_clear_list(&self->monitor_list);
    delete self->capture;
    // Either may never have been set; g_clear_pointer leaves a null alone.
    g_clear_pointer(&self->window_owner, g_bytes_unref);
    g_clear_pointer(&self->window_name, g_bytes_unref);
    G_OBJECT_CLASS(parent_class)->finalize(object);
}

static gboolean plugin_init(GstPlugin* plugin)
{
    // Set up before the type is registered, so that the category exists when the first element
    // logs.
    GST_DEBUG_CATEGORY_INIT(gst_kiv_sc_src_debug, "kivscsrc", 0, "Kivora screen capture source");
    // With rank NONE the element is not picked by automatic plugging; a pipeline has to name it.
    return gst_element_register(plugin, "kivscsrc", GST_RANK_NONE, GST_TYPE_KIV_SC_SRC);
}

// The name kivsc is also part of the entry symbol, which GStreamer derives from the library's file
// name, so the two have to change together.
GST_PLUGIN_DEFINE(1, 18, kivsc, "Kivora Screen Capture support for GStreamer", plugin_init,
                  "1.54.1", "LGPL", "KIV Stream SDK", "https://kivora.invalid")
