// ftlsink: publishes H.264 (byte stream) video and Opus audio to a Mixer ingest over FTL;
// "server" names the ingest ("auto" picks one), "streamkey" the channel, and "stream-status" and
// "sent-bitrates" report the connection. It needs a reachable ingest: a refused connection sets
// "stream-status" to failed, and a lost one is tried again once a second.
//
//   gst-launch-1.0 videotestsrc is-live=true ! x264enc tune=zerolatency ! video/x-h264,stream-format=byte-stream ! ftlsink.video audiotestsrc is-live=true ! opusenc ! ftlsink.audio ftlsink name=ftlsink server=127.0.0.1 streamkey=1-abc

#include "gstftlsink.h"

#include "FtlStatusReading.h"

#include <cstring>

namespace {

enum {
    PROP_0,
    PROP_SERVER,
    PROP_STREAMKEY,
    PROP_SENT_BITRATES,
    PROP_STREAM_STATUS,
};

// The longest single wait for a status message, so also about how long an idle status thread can
// take to see that running was cleared.
constexpr int kStatusWaitMs = 1000;
// In microseconds, the unit of g_get_monotonic_time, to which pause_before_retry adds it.
constexpr gint64 kReconnectPause = G_TIME_SPAN_SECOND;
// H.264 unit types, held in the low five bits of a unit's first byte: 0x67 & 0x1F is 7, 0x68 gives
// 8 and 0x65 gives 5.
constexpr guint8 kNalSps = 7;
constexpr guint8 kNalPps = 8;
constexpr guint8 kNalIdr = 5;

GstStaticPadTemplate video_template = GST_STATIC_PAD_TEMPLATE(
    "video", GST_PAD_SINK, GST_PAD_REQUEST, GST_STATIC_CAPS("video/x-h264, stream-format=byte-stream;"));
GstStaticPadTemplate audio_template =
    GST_STATIC_PAD_TEMPLATE("audio", GST_PAD_SINK, GST_PAD_REQUEST, GST_STATIC_CAPS("audio/x-opus;"));
// The caps are open because H.264 and Opus buffers both leave through this one pad.
GstStaticPadTemplate src_template =
    GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS_ANY);

} // namespace

// Names the parent class pointer that G_DEFINE_TYPE_WITH_CODE creates; finalize and change_state
// chain up through it.
#define gst_ftl_sink_parent_class parent_class
G_DEFINE_TYPE_WITH_CODE(GstFtlSink, gst_ftl_sink, GST_TYPE_ELEMENT,
                        G_IMPLEMENT_INTERFACE(GST_TYPE_TAG_SETTER, nullptr))

static void gst_ftl_sink_set_property(GObject* object, guint prop_id, const GValue* value,
                                      GParamSpec* pspec);
static void gst_ftl_sink_get_property(GObject* object, guint prop_id, GValue* value,
                                      GParamSpec* pspec);
static void gst_ftl_sink_finalize(GObject* object);
static GstStateChangeReturn gst_ftl_sink_change_state(GstElement* element, GstStateChange transition);
static GstPad* gst_ftl_sink_request_new_pad(GstElement* element, GstPadTemplate* templ,
                                            const gchar* name, const GstCaps* caps);
static void gst_ftl_sink_release_pad(GstElement* element, GstPad* pad);
static GstFlowReturn gst_ftl_sink_handle_buffer(GstCollectPads* pads, GstCollectData* data,
                                                GstBuffer* buffer, gpointer user_data);
static gboolean gst_ftl_sink_handle_sink_event(GstCollectPads* pads, GstCollectData* data,
                                               GstEvent* event, gpointer user_data);
static GstFlowReturn gst_ftl_sink_clip_running_time(GstCollectPads* pads, GstCollectData* data,
                                                    GstBuffer* buffer, GstBuffer** outbuf,
                                                    gpointer user_data);
static gboolean gst_ftl_sink_src_event(GstPad* pad, GstObject* parent, GstEvent* event);

static void gst_ftl_sink_install_properties(GObjectClass* gobject_class)
{
    // The names and descriptions are literals, so GObject may keep the pointers instead of copying
    // the text.
    const auto rw = GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS);
    const auto ro = GParamFlags(G_PARAM_READABLE | G_PARAM_STATIC_STRINGS);
    g_object_class_install_property(gobject_class, PROP_SERVER,
                                    g_param_spec_string("server", "server", "Mixer server.", nullptr, rw));
    g_object_class_install_property(gobject_class, PROP_STREAMKEY,
                                    g_param_spec_string("streamkey", "streamkey", "Stream Key.", nullptr, rw));
    g_object_class_install_property(
        gobject_class, PROP_SENT_BITRATES,
        g_param_spec_double("sent-bitrates", "FTL Sent Bitrates", "Get sent bitrates in Kbps", 0,
                            G_MAXDOUBLE, 0, ro));
    // The minimum of 0 holds because apply_status drops negative statuses before they are stored.
    g_object_class_install_property(
        gobject_class, PROP_STREAM_STATUS,
        g_param_spec_int("stream-status", "FTL Status", "FTL Status", 0, G_MAXINT, 0, ro));
}

static void gst_ftl_sink_class_init(GstFtlSinkClass* klass)
{
    GObjectClass* gobject_class = G_OBJECT_CLASS(klass);
    GstElementClass* element_class = GST_ELEMENT_CLASS(klass);

    // Both accessors must be set before the properties are installed: GObject refuses a readable
    // or writable property whose class has no matching accessor.
    gobject_class->set_property = gst_ftl_sink_set_property;
    gobject_class->get_property = gst_ftl_sink_get_property;
    gobject_class->finalize = gst_ftl_sink_finalize;
    gst_ftl_sink_install_properties(gobject_class);

    gst_element_class_add_static_pad_template(element_class, &video_template);
    gst_element_class_add_static_pad_template(element_class, &audio_template);
    gst_element_class_add_static_pad_template(element_class, &src_template);
    gst_element_class_set_static_metadata(element_class, "FTL sink", "Sink",
                                          "Publish video/audio streams on Mixer",
                                          "Kivora <support@kivora.invalid>");

    element_class->change_state = GST_DEBUG_FUNCPTR(gst_ftl_sink_change_state);
    element_class->request_new_pad = GST_DEBUG_FUNCPTR(gst_ftl_sink_request_new_pad);
    element_class->release_pad = GST_DEBUG_FUNCPTR(gst_ftl_sink_release_pad);
}

// GObject hands over a zeroed instance, so running, stream_status, sps, pps and status_thread
// start out as 0 or null and are not set here.
static void gst_ftl_sink_init(GstFtlSink* self)
{
    // The element owns the pad once it is added, so srcpad is a borrowed pointer and finalize does
    // not release it.
    self->srcpad = gst_pad_new_from_static_template(&src_template, "src");
    gst_pad_set_event_function(self->srcpad, GST_DEBUG_FUNCPTR(gst_ftl_sink_src_event));
    gst_element_add_pad(GST_ELEMENT(self), self->srcpad);

    // Collect pads joins the two inputs: it holds a buffer per pad and calls handle_buffer with
    // the earliest one when every pad has a buffer or has ended. Each buffer goes through the clip
    // function first, which puts both inputs on the same time scale for that comparison.
    self->collect = gst_collect_pads_new();
    gst_collect_pads_set_buffer_function(self->collect, gst_ftl_sink_handle_buffer, self);
    gst_collect_pads_set_event_function(self->collect, gst_ftl_sink_handle_sink_event, self);
    gst_collect_pads_set_clip_function(self->collect, gst_ftl_sink_clip_running_time, self);

    // The same fallbacks that set_property stores for NULL, so neither string is ever null.
    self->server = g_strdup("auto");
    self->stream_key = g_strdup("");
    g_mutex_init(&self->stats_lock);
    g_mutex_init(&self->wake_lock);
    g_cond_init(&self->wake);
}

// Does not stop the status thread: it relies on the element having gone to NULL, where
// gst_ftl_sink_stop joined that thread. With the thread alive, the mutexes and the condition
// cleared here would still be in use.
static void gst_ftl_sink_finalize(GObject* object)
{
    GstFtlSink* self = GST_FTL_SINK(object);
    gst_object_unref(self->collect);
    g_free(self->server);
    g_free(self->stream_key);
    g_free(self->params_host);
    g_free(self->params_key);
    // Null until a first SPS has come through, and g_byte_array_unref does not take null; the same
    // goes for the PPS.
    if (self->sps)
        g_byte_array_unref(self->sps);
    if (self->pps)
        g_byte_array_unref(self->pps);
    g_mutex_clear(&self->stats_lock);
    g_mutex_clear(&self->wake_lock);
    g_cond_clear(&self->wake);
    G_OBJECT_CLASS(parent_class)->finalize(object);
}

// Stores a copy of the text, or the fallback with a warning when the text is NULL.
static void gst_ftl_sink_store_string(GstFtlSink* self, gchar** field, const gchar* value,
                                      const gchar* fallback, const gchar* warning)
{
    if (!value)
        GST_WARNING_OBJECT(self, "%s", warning);
    // Freeing and replacing happen under one lock, so get_property and start cannot copy a string
    // that has just been freed. A value set while connected has no effect until the next NULL to
    // READY, when start takes its own copies.
    GST_OBJECT_LOCK(self);
    g_free(*field);
    *field = g_strdup(value ? value : fallback);
    GST_OBJECT_UNLOCK(self);
}

static void gst_ftl_sink_set_property(GObject* object, guint prop_id, const GValue* value,
                                      GParamSpec* pspec)
{
    GstFtlSink* self = GST_FTL_SINK(object);
    switch (prop_id) {
    case PROP_SERVER:
        gst_ftl_sink_store_string(self, &self->server, g_value_get_string(value), "auto",
                                  "server property can not be NULL");
        break;
    case PROP_STREAMKEY:
        gst_ftl_sink_store_string(self, &self->stream_key, g_value_get_string(value), "",
                                  "stream_key property can not be NULL");
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, prop_id, pspec);
        break;
    }
}

// The last rate while streaming; in any other status the rate is cleared and 0 returned.
static gdouble gst_ftl_sink_read_bitrate(GstFtlSink* self)
{
    // Status and rate are looked at under one lock, so they come from the same reading. Only
    // status 3 lets the rate through: a reading of 2000 kbps stored with
    // FTL_SINK_STATUS_UNDER_PRESSURE is returned as 0.
    g_mutex_lock(&self->stats_lock);
    if (self->stream_status != FTL_SINK_STATUS_STREAMING)
        self->sent_bitrate = 0;
    const gdouble kbps = self->sent_bitrate;
    g_mutex_unlock(&self->stats_lock);
    return kbps;
}

static void gst_ftl_sink_get_property(GObject* object, guint prop_id, GValue* value,
                                      GParamSpec* pspec)
{
    GstFtlSink* self = GST_FTL_SINK(object);
    switch (prop_id) {
    case PROP_SERVER:
        GST_OBJECT_LOCK(self);
        // g_value_set_string copies the text, so the caller's value stays valid when the property
        // is changed after the unlock.
        g_value_set_string(value, self->server);
        GST_OBJECT_UNLOCK(self);
        break;
    case PROP_STREAMKEY:
        GST_OBJECT_LOCK(self);
        g_value_set_string(value, self->stream_key);
        GST_OBJECT_UNLOCK(self);
        break;
    case PROP_SENT_BITRATES:
        g_value_set_double(value, gst_ftl_sink_read_bitrate(self));
        break;
    case PROP_STREAM_STATUS:
        g_mutex_lock(&self->stats_lock);
        g_value_set_int(value, self->stream_status);
        g_mutex_unlock(&self->stats_lock);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, prop_id, pspec);
        break;
    }
}

// Leaves sent_bitrate alone; the old rate cannot show, because read_bitrate clears it for any
// status but streaming.
static void gst_ftl_sink_set_status(GstFtlSink* self, gint status)
{
    g_mutex_lock(&self->stats_lock);
    self->stream_status = status;
    g_mutex_unlock(&self->stats_lock);
}

// Read by the status thread and the streaming thread and written by start and stop, hence the
// atomic access.
static bool gst_ftl_sink_is_running(GstFtlSink* self)
{
    return g_atomic_int_get(&self->running) == 1;
}

// Waits out the pause between reconnection attempts; false once the element is stopping.
static bool gst_ftl_sink_pause_before_retry(GstFtlSink* self)
{
    // An absolute deadline: a spurious wake-up goes back to waiting for the rest of the second
    // rather than for a whole new one.
    const gint64 until = g_get_monotonic_time() + kReconnectPause;
    g_mutex_lock(&self->wake_lock);
    // The flag is checked with wake_lock held, and stop clears it under the same lock, so the
    // broadcast cannot fall between the check and the wait. The loop ends when the flag is cleared
    // or when g_cond_wait_until returns false at the deadline.
    while (gst_ftl_sink_is_running(self) && g_cond_wait_until(&self->wake, &self->wake_lock, until)) {
    }
    g_mutex_unlock(&self->wake_lock);
    return gst_ftl_sink_is_running(self);
}

// Runs on the status thread, so no status message is read until it returns. Attempts go on without
// limit until one succeeds or the element stops, and each is preceded by the pause, the first
// included. After a success the status stays at reconnecting until the thread's loop applies the
// next statistics.
static void gst_ftl_sink_reconnect(GstFtlSink* self)
{
    while (gst_ftl_sink_is_running(self)) {
        gst_ftl_sink_set_status(self, FTL_SINK_STATUS_RECONNECTING);
        if (!gst_ftl_sink_pause_before_retry(self))
            return;
        // Clearing running does not interrupt this call; a stop that arrives meanwhile waits in
        // its join until the attempt has returned.
        const ftl_status_t result = ftl_ingest_connect(&self->handle);
        if (result == FTL_SUCCESS) {
            GST_INFO_OBJECT(self, "Reconnected to the FTL ingest");
            return;
        }
        GST_WARNING_OBJECT(self, "Reconnection failed: %d", int(result));
    }
}

static void gst_ftl_sink_apply_status(GstFtlSink* self, const FtlStatusReading& reading)
{
    // A negative status marks a message without statistics, such as a connection event. Its rate
    // is -1 as well, and storing the pair would overwrite the last real reading.
    if (reading.status < 0)
        return;
    g_mutex_lock(&self->stats_lock);
    self->stream_status = reading.status;
    self->sent_bitrate = reading.kbps;
    g_mutex_unlock(&self->stats_lock);
}

// Owns the connection from the first attempt to the end. Connecting here rather than in start
// keeps the NULL to READY change from waiting for the handshake.
static gpointer ftl_status_thread(gpointer data)
{
    GstFtlSink* self = GST_FTL_SINK(data);
    const ftl_status_t connected = ftl_ingest_connect(&self->handle);
    // A refused first connection is neither retried nor ends the thread: it goes on to read status
    // messages until the element stops, and only a message that asks for it leads to a
    // reconnection.
    if (connected != FTL_SUCCESS) {
        gst_ftl_sink_set_status(self, FTL_SINK_STATUS_FAILED);
        GST_ERROR_OBJECT(self, "Connect Failed");
        GST_DEBUG_OBJECT(self, "connection result %d", int(connected));
    }
    while (gst_ftl_sink_is_running(self)) {
        ftl_status_msg_t message;
        // On a timeout the message is not looked at, and going round again re-checks running,
        // which lets a stop take effect even when the ingest is silent.
        if (ftl_ingest_get_status(&self->handle, &message, kStatusWaitMs) == FTL_STATUS_TIMEOUT)
            continue;
        const FtlStatusReading reading = readFtlStatus(message);
        gst_ftl_sink_apply_status(self, reading);
        // Leaves with running still 1. That is fine for stop, which goes by status_thread and
        // still joins the finished thread and destroys the handle.
        if (reading.action == FtlStatusReading::Action::End)
            break;
        if (reading.action == FtlStatusReading::Action::Reconnect) {
            GST_WARNING_OBJECT(self, "The FTL ingest disconnected; reconnecting");
            gst_ftl_sink_reconnect(self);
        }
    }
    return nullptr;
}

// Creates the ingest with the current server and key and starts the status thread.
static void gst_ftl_sink_start(GstFtlSink* self)
{
    ftl_init();
    // The strings are copied under the lock because the application may set the properties from
    // another thread. The params then point to the copies, which stay in place until the next
    // start or finalize, whatever happens to the properties.
    GST_OBJECT_LOCK(self);
    g_free(self->params_host);
    g_free(self->params_key);
    self->params_host = g_strdup(self->server);
    self->params_key = g_strdup(self->stream_key);
    GST_OBJECT_UNLOCK(self);
    // Clears the whole struct, so a field that is not set below is zero and not left over from an
    // earlier run.
    self->params = ftl_ingest_params_t{};
    self->params.ingest_hostname = self->params_host;
    self->params.stream_key = self->params_key;
    self->params.video_codec = FTL_VIDEO_H264;
    self->params.audio_codec = FTL_AUDIO_OPUS;
    self->params.peak_kbps = 0;
    // A fixed 30/1, not the rate of the incoming video: handle_sink_event discards the caps that
    // would tell it.
    self->params.fps_num = 30;
    self->params.fps_den = 1;
    self->params.vendor_name = "viz_ovu";
    self->params.vendor_version = "0.0.1";
    // On failure running stays 0 and no thread exists, so handle_buffer sends nothing but still
    // passes buffers on, and stop returns before it touches the handle.
    if (ftl_ingest_create(&self->handle, &self->params) != FTL_SUCCESS) {
        gst_ftl_sink_set_status(self, FTL_SINK_STATUS_FAILED);
        GST_ERROR_OBJECT(self, "Create FTL ERROR");
        return;
    }
    // Must come before the thread is created: the thread's loop runs only while this is 1 and
    // could otherwise end at once.
    g_atomic_int_set(&self->running, 1);
    self->status_thread = g_thread_new("ftl-status", ftl_status_thread, self);
}

// The order matters: clear the flag, wake the thread, join it, and only then disconnect and
// destroy the handle, which the thread uses up to its last step.
static void gst_ftl_sink_stop(GstFtlSink* self)
{
    g_mutex_lock(&self->wake_lock);
    g_atomic_int_set(&self->running, 0);
    g_cond_broadcast(&self->wake);
    g_mutex_unlock(&self->wake_lock);
    // No thread means that start never got as far as a created ingest, or that this stop has
    // already been done, so there is no handle to close.
    if (!self->status_thread)
        return;
    g_thread_join(self->status_thread);
    self->status_thread = nullptr;
    ftl_ingest_disconnect(&self->handle);
    ftl_ingest_destroy(&self->handle);
}

// Start and the collect pads act before the parent's transition, while stop waits until after it.
static GstStateChangeReturn gst_ftl_sink_change_state(GstElement* element, GstStateChange transition)
{
    GstFtlSink* self = GST_FTL_SINK(element);
    switch (transition) {
    case GST_STATE_CHANGE_NULL_TO_READY:
        // A failed start does not fail the state change: it shows in stream-status, and the
        // pipeline runs on without publishing.
        gst_ftl_sink_start(self);
        break;
    case GST_STATE_CHANGE_READY_TO_PAUSED:
        // Makes a restarted element announce a new stream and segment before its first buffer.
        self->src_started = FALSE;
        // Has to precede the parent's transition, which activates the pads: buffers may arrive
        // from then on, and collect pads that are not started refuse them.
        gst_collect_pads_start(self->collect);
        break;
    case GST_STATE_CHANGE_PAUSED_TO_READY:
        // Also before the parent, which deactivates the pads and waits for their streaming
        // threads. One of those may be blocked inside collect pads until the other input delivers,
        // and stopping releases it.
        gst_collect_pads_stop(self->collect);
        break;
    default:
        break;
    }
    const GstStateChangeReturn result = GST_ELEMENT_CLASS(parent_class)->change_state(element, transition);
    // The pads were deactivated on the way to READY, so no buffer is being sent on the handle when
    // stop destroys it.
    if (transition == GST_STATE_CHANGE_READY_TO_NULL)
        gst_ftl_sink_stop(self);
    return result;
}

// The template alone decides the kind of pad; the requested name is ignored, and the pad is called
// "video" or "audio". Returns null for a foreign template or when the pad of that kind exists
// already.
static GstPad* gst_ftl_sink_request_new_pad(GstElement* element, GstPadTemplate* templ,
                                            const gchar*, const GstCaps*)
{
    GstElementClass* klass = GST_ELEMENT_GET_CLASS(element);
    const bool video = templ == gst_element_class_get_pad_template(klass, "video");
    if (!video && templ != gst_element_class_get_pad_template(klass, "audio")) {
        GST_WARNING_OBJECT(element, "Invalid template");
        return nullptr;
    }
    const gchar* name = video ? "video" : "audio";
    // The lookup returns a reference of its own, which is dropped again even though the pad is
    // only tested for existence.
    GstPad* existing = gst_element_get_static_pad(element, name);
    if (existing) {
        gst_object_unref(existing);
        return nullptr;
    }
    GstPad* pad = gst_pad_new_from_template(templ, name);
    GstFtlSink* self = GST_FTL_SINK(element);
    // Collect pads allocates the record with the size given here. The cast works because
    // GstCollectData is the first member of GstFtlPad, so it must stay first. The video flag is
    // set before the pad becomes active, since handle_buffer tells the two inputs apart by it.
    auto* record = reinterpret_cast<GstFtlPad*>(
        gst_collect_pads_add_pad(self->collect, pad, sizeof(GstFtlPad), nullptr, TRUE));
    record->video = video;
    gst_pad_set_active(pad, TRUE);
    gst_element_add_pad(element, pad);
    return pad;
}

static void gst_ftl_sink_release_pad(GstElement* element, GstPad* pad)
{
    GstFtlSink* self = GST_FTL_SINK(element);
    // Once the pad is out of the collection, the other input is no longer held back waiting for
    // its buffers. Its record goes with it.
    gst_collect_pads_remove_pad(self->collect, pad);
    gst_element_remove_pad(element, pad);
}

// A copy of the unit, replacing the one stored before.
static void gst_ftl_sink_store_unit(GByteArray** stored, const guint8* unit, gsize length)
{
    // A copy is needed because the unit lies in a mapped buffer, which handle_buffer unmaps after
    // sending. It is kept without a start code, the form in which send_video takes it.
    if (*stored)
        g_byte_array_unref(*stored);
    *stored = g_byte_array_sized_new(guint(length));
    g_byte_array_append(*stored, unit, guint(length));
}

// The unit starts at its header byte, with the start code already removed. All units of one buffer
// share its time, and end_of_frame is 1 for the last of them.
static void gst_ftl_sink_send_video(GstFtlSink* self, gint64 time_us, const guint8* unit,
                                    gsize length, int end_of_frame)
{
    ftl_ingest_send_media_dts(&self->handle, FTL_VIDEO_DATA, time_us, unit, gint32(length), end_of_frame);
}

// Position of the next start code at or after from, with its length; size when none.
static gsize gst_ftl_sink_find_start_code(const guint8* data, gsize size, gsize from, gsize* code_length)
{
    // Written as i + 3 < size because size - 3 would wrap round for a shorter buffer. The bound
    // covers the four-byte test, so a three-byte code in the last three bytes is not found: in 57
    // bytes with a code at 54, 54 + 3 is not below 57, and those bytes stay with the unit before.
    for (gsize i = from; i + 3 < size; ++i) {
        if (data[i] != 0 || data[i + 1] != 0)
            continue;
        if (data[i + 2] == 1) {
            *code_length = 3;
            return i;
        }
        // Matching the long form at its first zero keeps that zero out of the previous unit, where
        // it would end up if only the short form one byte later were found.
        if (data[i + 2] == 0 && data[i + 3] == 1) {
            *code_length = 4;
            return i;
        }
    }
    return size;
}

// Sends every NAL unit of a byte-stream buffer; an IDR slice is preceded by the stored SPS and
// PPS when the buffer carried none of its own, so that a receiver can start on it.
static void gst_ftl_sink_send_access_unit(GstFtlSink* self, gint64 time_us, const guint8* data, gsize size)
{
    gsize code_length = 0;
    // Bytes ahead of the first start code are skipped, and a buffer without any start code sends
    // nothing.
    gsize start = gst_ftl_sink_find_start_code(data, size, 0, &code_length);
    if (start == size)
        return;
    gboolean carried_sps = FALSE;
    gboolean carried_pps = FALSE;
    // Always the index of the current unit's header. With an SPS of 12 bytes, a PPS of 4 and a
    // slice of 5000, all after four-byte codes, the codes are at 0, 16 and 24 and unit takes the
    // values 4, 20 and 28. The loop sends the first two units, and the code after it sends the
    // slice, 5028 - 28 = 5000 bytes, with the end flag.
    gsize unit = start + code_length;
    for (;;) {
        gsize next = gst_ftl_sink_find_start_code(data, size, unit + 1, &code_length);
        if (next == size)
            break;
        // Reading the header is in bounds: next was found at unit + 1 or later and lies below
        // size.
        const guint8 type = data[unit] & 0x1F;
        gst_ftl_sink_send_video(self, time_us, data + unit, next - unit, 0);
        if (type == kNalSps) {
            // A newer set replaces the stored one, so later key frames go out with the latest
            // parameters.
            gst_ftl_sink_store_unit(&self->sps, data + unit, next - unit);
            carried_sps = TRUE;
        } else if (type == kNalPps) {
            gst_ftl_sink_store_unit(&self->pps, data + unit, next - unit);
            carried_pps = TRUE;
        }
        unit = next + code_length;
    }
    // A start code at the very end leaves an empty unit: nothing more is sent for it.
    if (unit >= size)
        return;
    // The check is made on the buffer's last unit, so the stored sets go directly before it and
    // after anything sent by the loop: a delimiter and a key slice go out as 9, 7, 8, 5.
    if ((data[unit] & 0x1F) == kNalIdr) {
        // SPS and PPS are decided separately: a buffer that brought only one gets the other from
        // the store. Before any set has been stored, the slice goes out alone.
        if (!carried_sps && self->sps)
            gst_ftl_sink_send_video(self, time_us, self->sps->data, self->sps->len, 0);
        if (!carried_pps && self->pps)
            gst_ftl_sink_send_video(self, time_us, self->pps->data, self->pps->len, 0);
    }
    gst_ftl_sink_send_video(self, time_us, data + unit, size - unit, 1);
}

// The source pad announces a stream and a time segment before its first buffer.
static void gst_ftl_sink_start_src(GstFtlSink* self)
{
    // Called before every push, the end of stream included, so that even a stream that ends
    // without a single buffer is announced first.
    if (self->src_started)
        return;
    self->src_started = TRUE;
    // Two sink pads: the id cannot be derived from upstream, so it is made unique here.
    gchar* stream_id = g_strdup_printf("ftlsink-%08x%08x", g_random_int(), g_random_int());
    gst_pad_push_event(self->srcpad, gst_event_new_stream_start(stream_id));
    g_free(stream_id);
    GstSegment segment;
    // The default segment starts at 0, which suits the buffers, as the clip function has turned
    // their timestamps into running time.
    gst_segment_init(&segment, GST_FORMAT_TIME);
    gst_pad_push_event(self->srcpad, gst_event_new_segment(&segment));
}

static GstFlowReturn gst_ftl_sink_handle_buffer(GstCollectPads*, GstCollectData* data,
                                                GstBuffer* buffer, gpointer user_data)
{
    GstFtlSink* self = GST_FTL_SINK(user_data);
    // Collect pads calls with neither pad nor buffer when all inputs have ended.
    if (!data && !buffer) {
        gst_ftl_sink_start_src(self);
        gst_pad_push_event(self->srcpad, gst_event_new_eos());
        return GST_FLOW_EOS;
    }
    if (!buffer)
        return GST_FLOW_OK;
    GstMapInfo map;
    // Mapping is tried only while running, and the unmap sits inside the same block, so the two
    // stay paired. A buffer that is not sent for either reason still goes downstream below.
    if (gst_ftl_sink_is_running(self) && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        // Nanoseconds to microseconds: a buffer at 33 ms, 33000000 ns, is sent with 33000.
        const gint64 time_us = gint64(GST_BUFFER_PTS(buffer) / 1000);
        // An Opus packet is never split, so it goes out whole and marked as the end of its frame.
        if (!reinterpret_cast<GstFtlPad*>(data)->video)
            ftl_ingest_send_media_dts(&self->handle, FTL_AUDIO_DATA, time_us, map.data,
                                      gint32(map.size), 1);
        else if (map.size > 0)
            gst_ftl_sink_send_access_unit(self, time_us, map.data, map.size);
        gst_buffer_unmap(buffer, &map);
    }
    gst_ftl_sink_start_src(self);
    // The push gives the buffer away, which is why it comes last, after the data has been sent and
    // unmapped.
    return gst_pad_push(self->srcpad, buffer);
}

static gboolean gst_ftl_sink_handle_sink_event(GstCollectPads* pads, GstCollectData* data,
                                               GstEvent* event, gpointer)
{
    // Caps stop here, so the source pad does not announce the format of one input while carrying
    // both. The handler owns the event and has to release it when it does not pass it on.
    if (GST_EVENT_TYPE(event) == GST_EVENT_CAPS) {
        gst_event_unref(event);
        return TRUE;
    }
    return gst_collect_pads_event_default(pads, data, event, FALSE);
}

static GstFlowReturn gst_ftl_sink_clip_running_time(GstCollectPads* pads, GstCollectData* data,
                                                    GstBuffer* buffer, GstBuffer** outbuf,
                                                    gpointer user_data)
{
    // The timestamp may be changed below, which needs a writable buffer; this returns a copy when
    // the buffer is shared, so only the returned pointer may be used afterwards.
    buffer = gst_buffer_make_writable(buffer);
    // Running time is worked out from the PTS, so a buffer that has only a DTS borrows it.
    if (!GST_BUFFER_PTS_IS_VALID(buffer))
        GST_BUFFER_PTS(buffer) = GST_BUFFER_DTS(buffer);
    return gst_collect_pads_clip_running_time(pads, data, buffer, outbuf, user_data);
}

// Refuses seeks before they can travel upstream to the sources; other events get the default
// handling.
static gboolean gst_ftl_sink_src_event(GstPad* pad, GstObject* parent, GstEvent* event)
{
    if (GST_EVENT_TYPE(event) == GST_EVENT_SEEK) {
        gst_event_unref(event);
        return FALSE;
    }
    return gst_pad_event_default(pad, parent, event);
}

static gboolean plugin_init(GstPlugin* plugin)
{
    return gst_element_register(plugin, "ftlsink", GST_RANK_PRIMARY, GST_TYPE_FTL_SINK);
}

// GStreamer derives the descriptor's symbol from the library's file name, so the name kivftlsink
// must go on matching libgstkivftlsink.so.
GST_PLUGIN_DEFINE(GST_VERSION_MAJOR, GST_VERSION_MINOR, kivftlsink, "FTL sink plugin", plugin_init,
                  "4.1.17.1", "LGPL", "Kivora Gstreamer", "https://kivora.invalid")
