// kivadapthlssink: writes one HTTP Live Streaming rendition per request pad (sink_%u) into the
// folder "location" (<location>/<pad>/index.m3u8 and its segments of "target-duration" seconds),
// with the master playlist main.m3u8 over the "profiles" (bit rates split by slashes);
// in push mode ("pushmode-enable") it sends them to "server-url". No part of this system creates it:
// it is there for other users of GStreamer.
//
//   mkdir -p /tmp/hls && gst-launch-1.0 videotestsrc num-buffers=90 ! x264enc key-int-max=30 ! mpegtsmux ! kivadapthlssink location=/tmp/hls profiles=2000000 target-duration=1

#include "gstkivadapthlssink.h"

#include "KivHlsSegmenter.h"
#include "KivHttpPush.h"
#include "KivMasterPlaylist.h"

#include <glib/gstdio.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

// The category is set up in plugin_init before the element type is registered, so it is ready by
// the time an element can log. With GST_CAT_DEFAULT pointing at it, the logging macros below need
// no category of their own.
GST_DEBUG_CATEGORY(kiv_adapt_hls_sink_debug);
#define GST_CAT_DEFAULT kiv_adapt_hls_sink_debug

namespace {

// PROP_0 is a placeholder, because GObject takes property ids from 1 upwards. The ids tie the
// installed properties to the branches of the setter and the getter, so a new property needs an id
// here, an install call and a branch in both.
enum {
    PROP_0,
    PROP_LOCATION,
    PROP_PUSHMODE_ENABLE,
    PROP_PUSHMODE_STATE,
    PROP_USERNAME,
    PROP_SERVER_URL,
    PROP_PASSWORD,
    PROP_SERVER_LOCATION,
    PROP_MAX_FILES,
    PROP_TARGET_DURATION,
    PROP_PROFILES,
    PROP_CACHE_FILE_NUMBERS,
};

// These defaults are used twice, in the property descriptions and in the instance set-up. Both
// places have to agree, or the documented default would differ from the one in effect.
constexpr gint kDefaultMaxFiles = 3;
constexpr guint kDefaultTargetDuration = 10000;
constexpr gint kDefaultCacheFileNumbers = 3;
// An MPEG transport stream is a run of 188-byte packets that each begin with the sync byte 0x47.
// The chain function tells such data from other input by these two values.
constexpr guint8 kTsSync = 0x47;
constexpr gsize kTsPacket = 188;

// The caps are ANY, so negotiation turns no format away. What a buffer holds is judged from its
// bytes in the chain function instead.
GstStaticPadTemplate sink_template =
    GST_STATIC_PAD_TEMPLATE("sink_%u", GST_PAD_SINK, GST_PAD_REQUEST, GST_STATIC_CAPS_ANY);

// What a sink pad carries: its rendition's segmenter and whether its stream has ended.
struct KivHlsPad {
    // A raw pointer that goes with the record: whoever deletes the record has to delete the
    // segmenter first.
    KivHlsSegmenter* segmenter;
    // Set and read under the element's object lock, because pads end on their own streaming
    // threads.
    bool eos;
};

// The folders live in the user's private runtime folder, else the cache folder, never in the
// shared temporary folder where others could place or read files.
const gchar* default_location()
{
    // Worked out once per process and kept for its whole life, so callers must not free the result
    // and a later change of the environment has no effect. With XDG_RUNTIME_DIR=/run/user/1000 it
    // is /run/user/1000/hlstest/0/, closing slash included.
    static gchar* location = nullptr;
    if (g_once_init_enter(&location)) {
        const gchar* runtime = g_getenv("XDG_RUNTIME_DIR");
        const gchar* base = runtime && g_file_test(runtime, G_FILE_TEST_IS_DIR) ? runtime
                                                                                 : g_get_user_cache_dir();
        gchar* path = g_build_filename(base, "hlstest", "0", nullptr);
        gchar* with_slash = g_strconcat(path, "/", nullptr);
        g_free(path);
        g_once_init_leave(&location, with_slash);
    }
    return location;
}

// A rendition folder of ours: created private, made private when an earlier run left it open to
// others, and refused when it is a link, not ours, or holds a link that the segmenter would write
// through to a file elsewhere. The checks and the mode go through one descriptor of the folder,
// so that nothing put in its place meanwhile is touched.
bool prepare_rendition_folder(const std::string& folder)
{
    // The location's own levels are made too (private), so that a location not there yet works.
    const std::string location = folder.substr(0, folder.rfind('/'));
    // For the folder /tmp/hls/0 the part before the last slash is /tmp/hls. It is empty for /0,
    // where there is nothing to make above the folder. Levels that already exist keep their mode.
    if (!location.empty() && g_mkdir_with_parents(location.c_str(), 0700) != 0)
        return false;
    // An existing entry is no failure yet. Whether it is a folder that may be used is settled by
    // the open and the checks on its descriptor.
    if (g_mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    // O_NOFOLLOW makes the open fail when the last part of the path is a link, and O_DIRECTORY
    // when it is a plain file.
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    // The order matters: the owner is compared before the mode is touched, so another user's
    // folder is left as it was. A mode of 0755 is changed to 0700, while 0700 needs no call. Bits
    // outside 0777 are not looked at.
    if (fstat(fd, &info) != 0 || info.st_uid != getuid()
        || ((info.st_mode & 0777) != 0700 && fchmod(fd, 0700) != 0)) {
        close(fd);
        return false;
    }
    // On success the stream takes over the descriptor and closedir closes it, so fd must not be
    // closed again. On failure it is still ours to close.
    DIR* entries = fdopendir(fd);
    if (!entries) {
        close(fd);
        return false;
    }
    bool clean = true;
    while (const dirent* entry = readdir(entries)) {
        // The names are looked up relative to the open folder, and AT_SYMLINK_NOFOLLOW reports a
        // link itself instead of its target. The first link found turns the result false for good.
        // The entries "." and ".." are folders and do not disturb it.
        clean = clean && !(fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode));
    }
    closedir(entries);
    return clean;
}

// The master playlist's file, private like the renditions' files.
FILE* open_output_file(const char* path)
{
    // On success the stream owns the descriptor, so the caller's fclose ends both. When fdopen
    // fails the descriptor has no owner yet and is closed here.
    const int fd = kivHlsOpenPrivateFile(path);
    if (fd < 0)
        return nullptr;
    FILE* file = fdopen(fd, "w");
    if (!file)
        close(fd);
    return file;
}

// Gives null for a pad whose record is not set yet or was cleared on release, so callers check the
// result before using it.
KivHlsPad* pad_record(GstPad* pad)
{
    return static_cast<KivHlsPad*>(gst_pad_get_element_private(pad));
}

} // namespace

// Makes the parent class pointer that G_DEFINE_TYPE generates come out under the short name
// parent_class, which finalize and change_state use to chain up.
#define gst_kiv_adapt_hls_sink_parent_class parent_class
G_DEFINE_TYPE(GstKivoAdaptHlsSink, gst_kiv_adapt_hls_sink, GST_TYPE_ELEMENT)

static void gst_kiv_adapt_hls_sink_set_property(GObject* object, guint prop_id, const GValue* value,
                                                GParamSpec* pspec);
static void gst_kiv_adapt_hls_sink_get_property(GObject* object, guint prop_id, GValue* value,
                                                GParamSpec* pspec);
static void gst_kiv_adapt_hls_sink_finalize(GObject* object);
static GstStateChangeReturn gst_kiv_adapt_hls_sink_change_state(GstElement* element,
                                                                GstStateChange transition);
static GstPad* gst_kiv_adapt_sink_request_new_pad(GstElement* element, GstPadTemplate* templ,
                                                  const gchar* name, const GstCaps* caps);
static void gst_kiv_adapt_sink_release_pad(GstElement* element, GstPad* pad);
static GstFlowReturn gst_kiv_adapt_hls_sink_chain(GstPad* pad, GstObject* parent, GstBuffer* buffer);
static gboolean gst_kiv_adapt_hls_sink_sink_event(GstPad* pad, GstObject* parent, GstEvent* event);

static void gst_kiv_adapt_hls_sink_install_properties(GObjectClass* klass)
{
    // G_PARAM_STATIC_STRINGS lets GObject keep the name, nick and blurb without copying them, so
    // they have to be strings that last as long as the class, as literals do.
    const auto rw = GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS);
    const auto ro = GParamFlags(G_PARAM_READABLE | G_PARAM_STATIC_STRINGS);
    g_object_class_install_property(klass, PROP_LOCATION,
        g_param_spec_string("location", "File Location", "Location of the file to write",
                            default_location(), rw));
    g_object_class_install_property(klass, PROP_MAX_FILES,
        g_param_spec_int("max-files", "Max files",
                         "Maximum number of files to keep on disk. Once the maximum is reached,old "
                         "files start to be deleted to make room for new ones.",
                         0, G_MAXINT, kDefaultMaxFiles, rw));
    g_object_class_install_property(klass, PROP_TARGET_DURATION,
        g_param_spec_uint("target-duration", "Target duration",
                          "The target duration in seconds of a segment/file. (0 - disabled, useful "
                          "for management of segment duration by the streaming server)",
                          0, G_MAXUINT, kDefaultTargetDuration, rw));
    g_object_class_install_property(klass, PROP_SERVER_LOCATION,
        g_param_spec_string("server-location", "server-location", "server-location", nullptr, rw));
    g_object_class_install_property(klass, PROP_USERNAME,
        g_param_spec_string("username", "username", "username", nullptr, rw));
    g_object_class_install_property(klass, PROP_PASSWORD,
        g_param_spec_string("password", "password", "password", nullptr, rw));
    g_object_class_install_property(klass, PROP_SERVER_URL,
        g_param_spec_string("server-url", "server-url", "server-url", nullptr, rw));
    g_object_class_install_property(klass, PROP_PUSHMODE_ENABLE,
        g_param_spec_boolean("pushmode-enable", "pushmode-enable", "pushmode-enable", FALSE, rw));
    // Read-only and backed by no field: the value is worked out from the pads whenever it is read.
    // The default of 1 is also what a sink without pads reports.
    g_object_class_install_property(klass, PROP_PUSHMODE_STATE,
        g_param_spec_int("pushmode-state", "pushmode-state", "pushmode-state", 0, G_MAXINT, 1, ro));
    // Null and an empty text are different settings. Null, the default, makes the start fail,
    // while an empty text starts with a master playlist that holds just its header.
    g_object_class_install_property(klass, PROP_PROFILES,
        g_param_spec_string("profiles", "use slash to spilt profiles", "profiles", nullptr, rw));
    g_object_class_install_property(klass, PROP_CACHE_FILE_NUMBERS,
        g_param_spec_int("cache-file-numbers", "cache file numbers",
                         "Maximum number of cache files to keep", 0, G_MAXINT,
                         kDefaultCacheFileNumbers, rw));
}

static void gst_kiv_adapt_hls_sink_class_init(GstKivoAdaptHlsSinkClass* klass)
{
    GObjectClass* gobject_class = G_OBJECT_CLASS(klass);
    GstElementClass* element_class = GST_ELEMENT_CLASS(klass);

    // The accessors have to be in place before the properties are installed, because GObject
    // rejects a writable property on a class without a setter and a readable one on a class
    // without a getter.
    gobject_class->set_property = gst_kiv_adapt_hls_sink_set_property;
    gobject_class->get_property = gst_kiv_adapt_hls_sink_get_property;
    gobject_class->finalize = gst_kiv_adapt_hls_sink_finalize;
    gst_kiv_adapt_hls_sink_install_properties(gobject_class);

    gst_element_class_add_static_pad_template(element_class, &sink_template);
    gst_element_class_set_static_metadata(element_class, "KivAdaptHlsSink", "Sink/Network",
                                          "Adaptive HTTP Live Streaming sink, one rendition per pad",
                                          "Kivora <support@kivora.invalid>");
    element_class->change_state = GST_DEBUG_FUNCPTR(gst_kiv_adapt_hls_sink_change_state);
    element_class->request_new_pad = GST_DEBUG_FUNCPTR(gst_kiv_adapt_sink_request_new_pad);
    element_class->release_pad = GST_DEBUG_FUNCPTR(gst_kiv_adapt_sink_release_pad);
}

static void gst_kiv_adapt_hls_sink_init(GstKivoAdaptHlsSink* self)
{
    // A sink without a base class: the bin waits for its end of stream like any sink's.
    GST_OBJECT_FLAG_SET(self, GST_ELEMENT_FLAG_SINK);
    // These properties are not construct properties, so GObject does not write their defaults into
    // a new instance, and it is done here. The location is a copy because the setter and finalize
    // free the field, while the default text is shared by the process.
    self->location = g_strdup(default_location());
    self->max_files = kDefaultMaxFiles;
    self->target_duration = kDefaultTargetDuration;
    self->cache_file_numbers = kDefaultCacheFileNumbers;
}

static void gst_kiv_adapt_hls_sink_finalize(GObject* object)
{
    GstKivoAdaptHlsSink* self = GST_KIV_ADAPT_HLS_SINK(object);
    // g_free accepts null, so strings that were not set need no check.
    for (gchar* text : {self->location, self->username, self->server_url, self->server_location,
                        self->profiles})
        g_free(text);
    if (self->password)
        memset(self->password, 0, strlen(self->password));
    g_free(self->password);
    G_OBJECT_CLASS(parent_class)->finalize(object);
}

// Maps a string property to the address of its field, so that the setter and the getter share one
// table. Null tells them that the property is not a string. The caller holds the object lock for
// as long as it uses the address.
static gchar** gst_kiv_adapt_hls_sink_string_field(GstKivoAdaptHlsSink* self, guint prop_id)
{
    switch (prop_id) {
    case PROP_LOCATION:
        return &self->location;
    case PROP_USERNAME:
        return &self->username;
    case PROP_SERVER_URL:
        return &self->server_url;
    case PROP_PASSWORD:
        return &self->password;
    case PROP_SERVER_LOCATION:
        return &self->server_location;
    case PROP_PROFILES:
        return &self->profiles;
    default:
        return nullptr;
    }
}

static void gst_kiv_adapt_hls_sink_set_property(GObject* object, guint prop_id, const GValue* value,
                                                GParamSpec* pspec)
{
    // A new value reaches what is set up later: a pad takes its settings when it is requested, and
    // the master playlist takes them on the change from NULL to READY. So location, push mode and
    // server settings belong before the first pad request.
    GstKivoAdaptHlsSink* self = GST_KIV_ADAPT_HLS_SINK(object);
    GST_OBJECT_LOCK(self);
    if (gchar** field = gst_kiv_adapt_hls_sink_string_field(self, prop_id)) {
        // The field gets its own copy of the text, so the old one is freed first. Setting null
        // clears the field.
        g_free(*field);
        *field = g_value_dup_string(value);
    } else if (prop_id == PROP_PUSHMODE_ENABLE) {
        self->pushmode_enable = g_value_get_boolean(value);
    } else if (prop_id == PROP_MAX_FILES) {
        self->max_files = g_value_get_int(value);
    } else if (prop_id == PROP_TARGET_DURATION) {
        self->target_duration = g_value_get_uint(value);
    } else if (prop_id == PROP_CACHE_FILE_NUMBERS) {
        self->cache_file_numbers = g_value_get_int(value);
    } else {
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, prop_id, pspec);
    }
    GST_OBJECT_UNLOCK(self);
}

// 1 while every upload went through, 0 once one of a pad's uploads failed.
static gint gst_kiv_adapt_hls_sink_push_state(GstKivoAdaptHlsSink* self)
{
    // The caller must hold the object lock, since the pad list is walked here. It is not taken
    // again because it is not recursive. One pad with a failed upload is enough for 0, whatever
    // the other pads report.
    gint state = 1;
    for (GList* item = GST_ELEMENT(self)->sinkpads; item; item = item->next) {
        const KivHlsPad* record = pad_record(GST_PAD(item->data));
        if (record && record->segmenter->failedUploads() > 0)
            state = 0;
    }
    return state;
}

static void gst_kiv_adapt_hls_sink_get_property(GObject* object, guint prop_id, GValue* value,
                                                GParamSpec* pspec)
{
    GstKivoAdaptHlsSink* self = GST_KIV_ADAPT_HLS_SINK(object);
    // The lock is held over the whole read. The value receives a copy of a string, so it stays
    // valid when the field is replaced after the unlock.
    GST_OBJECT_LOCK(self);
    if (gchar** field = gst_kiv_adapt_hls_sink_string_field(self, prop_id)) {
        g_value_set_string(value, *field);
    } else if (prop_id == PROP_PUSHMODE_ENABLE) {
        g_value_set_boolean(value, self->pushmode_enable);
    } else if (prop_id == PROP_PUSHMODE_STATE) {
        g_value_set_int(value, gst_kiv_adapt_hls_sink_push_state(self));
    } else if (prop_id == PROP_MAX_FILES) {
        g_value_set_int(value, self->max_files);
    } else if (prop_id == PROP_TARGET_DURATION) {
        g_value_set_uint(value, self->target_duration);
    } else if (prop_id == PROP_CACHE_FILE_NUMBERS) {
        g_value_set_int(value, self->cache_file_numbers);
    } else {
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, prop_id, pspec);
    }
    GST_OBJECT_UNLOCK(self);
}

// A std::string must not be built from a null pointer, so a setting that was not given becomes an
// empty text. Code that has to tell the two apart must look at the field itself.
static std::string dup_or_empty(const gchar* text)
{
    return text ? text : "";
}

// The settings of the pad with this index, read under the object lock.
static KivHlsSegmenterSettings gst_kiv_adapt_hls_sink_pad_settings(GstKivoAdaptHlsSink* self, guint index)
{
    KivHlsSegmenterSettings settings;
    GST_OBJECT_LOCK(self);
    // The index names both folders. With location /tmp/hls and server-location live/show, index 1
    // gives /tmp/hls/1 and live/show/1, which matches the entry 1/index.m3u8 that the master
    // playlist has for the second profile.
    g_autofree gchar* folder = g_strdup_printf("%s/%u", self->location ? self->location : "", index);
    g_autofree gchar* server_folder =
        g_strdup_printf("%s/%u", self->server_location ? self->server_location : "", index);
    settings.folder = folder;
    settings.serverFolder = server_folder;
    settings.maxFiles = guint(self->max_files);
    settings.targetDurationMs = self->target_duration;
    // With the defaults this is 3 + 3 = 6, so the cached count covers the files kept on disk and
    // cache-file-numbers more.
    settings.cachedFiles = guint(self->cache_file_numbers + self->max_files);
    settings.push = self->pushmode_enable;
    settings.serverUrl = dup_or_empty(self->server_url);
    settings.username = dup_or_empty(self->username);
    settings.password = dup_or_empty(self->password);
    GST_OBJECT_UNLOCK(self);
    return settings;
}

static GstPad* gst_kiv_adapt_sink_request_new_pad(GstElement* element, GstPadTemplate* templ,
                                                  const gchar* name, const GstCaps*)
{
    GstKivoAdaptHlsSink* self = GST_KIV_ADAPT_HLS_SINK(element);
    // The number of sink pads present becomes the index, so the first pad requested belongs to the
    // first profile and the second pad to the second. Pads therefore have to be requested in the
    // order of the profiles.
    const guint index = element->numsinkpads;
    KivHlsSegmenterSettings settings = gst_kiv_adapt_hls_sink_pad_settings(self, index);
    // The folder is checked before anything is created, so a refusal has nothing to undo. The null
    // returned tells the requester that there is no pad.
    if (!prepare_rendition_folder(settings.folder)) {
        GST_ERROR_OBJECT(self, "the folder %s is refused: not a private folder of ours, or it holds a link",
                         settings.folder.c_str());
        return nullptr;
    }
    g_autofree gchar* default_name = g_strdup_printf("sink_%u", index);
    // The name is just the pad's label. The folder follows from the index, even when the caller
    // asks for a name of its own.
    GstPad* pad = gst_pad_new_from_template(templ, name ? name : default_name);
    gst_pad_set_chain_function(pad, GST_DEBUG_FUNCPTR(gst_kiv_adapt_hls_sink_chain));
    gst_pad_set_event_function(pad, GST_DEBUG_FUNCPTR(gst_kiv_adapt_hls_sink_sink_event));

    // The server is asked for the folder only in push mode: credentials go nowhere else.
    if (settings.push) {
        // A failure here is logged and the pad is still made.
        const int status = KivHttpPush(settings.serverUrl, settings.username, settings.password)
                               .makeFolder(settings.serverFolder);
        if (!KivHttpPush::succeeded(status))
            GST_ERROR_OBJECT(self, "[%s,%d] mkcoldata fail retval is %x ***", __FILE__, __LINE__, status);
    }
    // The settings are moved away here, so the folder and server values have to be read before
    // this line.
    auto* segmenter = new KivHlsSegmenter(std::move(settings));
    if (!segmenter->start())
        GST_ERROR_OBJECT(self, "the segmenter of pad %u could not start", index);
    // The record is attached before the pad is activated and added, because the chain function
    // returns an error for a pad without one.
    gst_pad_set_element_private(pad, new KivHlsPad{segmenter, false});
    gst_pad_set_active(pad, TRUE);
    if (!gst_element_add_pad(element, pad)) {
        GST_ERROR_OBJECT(self, "add pad fail ***");
        delete segmenter;
        delete pad_record(pad);
        gst_object_unref(pad);
        return nullptr;
    }
    GST_INFO_OBJECT(self, "Added new stream for pad  %s:%s", GST_ELEMENT_NAME(element), GST_PAD_NAME(pad));
    return pad;
}

static void gst_kiv_adapt_sink_release_pad(GstElement* element, GstPad* pad)
{
    // Waits for a chain call still running on the pad before its segmenter goes away.
    gst_pad_set_active(pad, FALSE);
    KivHlsPad* record = pad_record(pad);
    // The pad is still in the element's pad list until the removal at the end. Its pointer is
    // cleared first, so that a walk over the pads finds null in place of a deleted record.
    gst_pad_set_element_private(pad, nullptr);
    if (record) {
        delete record->segmenter;
        delete record;
    }
    gst_element_remove_pad(element, pad);
}

// The size must be above zero, as the first byte is read without a check. One sync byte is enough,
// at the start or where the last whole packet would begin. For 376 bytes that is offset 376 - 188
// = 188. A 100-byte buffer can pass by its first byte alone.
static bool gst_kiv_adapt_hls_sink_is_transport_stream(const guint8* data, gsize size)
{
    return data[0] == kTsSync || (size >= kTsPacket && data[size - kTsPacket] == kTsSync);
}

static void gst_kiv_adapt_hls_sink_log_refused(GstKivoAdaptHlsSink* self, const guint8* data, gsize size)
{
    // Each offset is guarded by its own size check. With exactly 188 bytes, offset 0 is the start
    // of the last packet and can be read, but offset 188 lies past the end, hence the strict
    // comparison further down. The caller has already ruled out an empty buffer.
    if (size >= kTsPacket)
        GST_DEBUG_OBJECT(self, "data+size-188 is %x ", data[size - kTsPacket]);
    if (size >= 2 * kTsPacket)
        GST_DEBUG_OBJECT(self, "data+size-188*2 is %x ", data[size - 2 * kTsPacket]);
    if (size > kTsPacket)
        GST_DEBUG_OBJECT(self, "data+188 is %x ", data[kTsPacket]);
    GST_DEBUG_OBJECT(self, "data is %x ", data[0]);
}

static GstFlowReturn gst_kiv_adapt_hls_sink_chain(GstPad* pad, GstObject* parent, GstBuffer* buffer)
{
    GstKivoAdaptHlsSink* self = GST_KIV_ADAPT_HLS_SINK(parent);
    KivHlsPad* record = pad_record(pad);
    GstMapInfo map;
    // The chain function owns the buffer and has to release it on each way out. When the record is
    // missing the buffer is not mapped at all, and when mapping fails there is nothing to unmap,
    // so this exit just drops the reference.
    if (!record || !gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        gst_buffer_unref(buffer);
        return GST_FLOW_ERROR;
    }
    GstFlowReturn result = GST_FLOW_OK;
    // An empty buffer passes neither branch and is accepted without reaching the segmenter. Data
    // that is no transport stream gives a flow error, which tells upstream to stop.
    if (map.size > 0 && gst_kiv_adapt_hls_sink_is_transport_stream(map.data, map.size)) {
        const int pushed = record->segmenter->pushSegmentData(buffer);
        if (pushed != 0) {
            GST_DEBUG_OBJECT(self, "PushSegmentData,size is %d, return is %d", int(map.size), pushed);
            result = GST_FLOW_ERROR;
        }
    } else if (map.size > 0) {
        gst_kiv_adapt_hls_sink_log_refused(self, map.data, map.size);
        result = GST_FLOW_ERROR;
    }
    gst_buffer_unmap(buffer, &map);
    gst_buffer_unref(buffer);
    return result;
}

// The element's stream ends once every pad's rendition has been closed.
static void gst_kiv_adapt_hls_sink_pad_ended(GstKivoAdaptHlsSink* self, GstPad* pad)
{
    KivHlsPad* record = pad_record(pad);
    if (!record)
        return;
    // The rendition is finished before its flag is set. So when the last pad finds all flags set,
    // each of the other renditions has been finished too.
    record->segmenter->finish();
    bool all = true;
    GST_OBJECT_LOCK(self);
    // Setting the flag and looking at the others happens under one lock, so of two pads that end
    // together the later one sees both flags. With two pads, the first to end finds the other
    // still open and posts nothing.
    record->eos = true;
    for (GList* item = GST_ELEMENT(self)->sinkpads; item; item = item->next) {
        const KivHlsPad* other = pad_record(GST_PAD(item->data));
        all = all && other && other->eos;
    }
    GST_OBJECT_UNLOCK(self);
    // Posted after the unlock, because posting a message takes the object lock itself and would
    // otherwise block forever.
    if (all)
        gst_element_post_message(GST_ELEMENT(self), gst_message_new_eos(GST_OBJECT(self)));
}

static gboolean gst_kiv_adapt_hls_sink_sink_event(GstPad* pad, GstObject* parent, GstEvent* event)
{
    GST_LOG_OBJECT(pad, "event %s", GST_EVENT_TYPE_NAME(event));
    // The end of stream is handled before the default handler, which takes over the event, so the
    // event must not be used afterwards.
    if (GST_EVENT_TYPE(event) == GST_EVENT_EOS)
        gst_kiv_adapt_hls_sink_pad_ended(GST_KIV_ADAPT_HLS_SINK(parent), pad);
    return gst_pad_event_default(pad, parent, event);
}

// Uploads the written master playlist; false (with its log lines) when the server refused it.
static bool gst_kiv_adapt_hls_sink_push_main_m3u8(const KivHlsSegmenterSettings& server,
                                                  const std::string& location, const std::string& path)
{
    // With server-location live/show the file goes to live/show/main.m3u8, beside the numbered
    // rendition folders.
    const int status = KivHttpPush(server.serverUrl, server.username, server.password)
                           .putFile(location + "/main.m3u8", path);
    if (KivHttpPush::succeeded(status))
        return true;
    GST_ERROR("[%s,%d] retval is %x", __FILE__, __LINE__, status);
    GST_ERROR("push main.m3u8 fail ***\n");
    return false;
}

static bool gst_kiv_adapt_hls_sink_generate_main_m3u8(GstKivoAdaptHlsSink* self)
{
    // Taken before the lock below, since this call locks the object itself. Just the push flag,
    // the address and the credentials are used, so the index given does not matter.
    KivHlsSegmenterSettings server = gst_kiv_adapt_hls_sink_pad_settings(self, 0);
    GST_OBJECT_LOCK(self);
    // Remembered separately, because the copy turns null into an empty text and the two mean
    // different things here.
    const bool has_profiles = self->profiles != nullptr;
    const std::string profiles = dup_or_empty(self->profiles);
    g_autofree gchar* path = g_strdup_printf("%s/main.m3u8", self->location ? self->location : "");
    const std::string server_location = dup_or_empty(self->server_location);
    const std::string location = dup_or_empty(self->location);
    GST_OBJECT_UNLOCK(self);
    if (!has_profiles) {
        GST_ERROR_OBJECT(self, "[%s %d] profiles not set ***\n", "gst_kiv_adapt_hls_sink_change_state", __LINE__);
        return false;
    }
    // A folder not there yet, the default one among them, is made with every level (private).
    if (!location.empty() && g_mkdir_with_parents(location.c_str(), 0700) != 0)
        GST_ERROR_OBJECT(self, "could not create %s", location.c_str());
    // When the folder could not be made, this open fails as well, and that is what makes the start
    // fail.
    FILE* file = open_output_file(path);
    if (!file) {
        GST_ERROR_OBJECT(self, "[%s %d] open %s fail ***", "gst_kiv_adapt_hls_sink_change_state", __LINE__, path);
        return false;
    }
    const std::string text = masterPlaylist(profileTokens(profiles));
    const bool written = fwrite(text.data(), 1, text.size(), file) == text.size();
    // Buffered data may reach the disk only on closing, so the result of fclose counts as much as
    // that of fwrite. It comes first in the condition so that the file is closed after a short
    // write too.
    if (fclose(file) != 0 || !written) {
        GST_ERROR_OBJECT(self, "[%s %d] open %s fail ***", "gst_kiv_adapt_hls_sink_change_state", __LINE__, path);
        return false;
    }
    // The upload comes after the close, when the whole text is in the file. Without push mode the
    // local file is enough for success.
    return !server.push || gst_kiv_adapt_hls_sink_push_main_m3u8(server, server_location, path);
}

static GstStateChangeReturn gst_kiv_adapt_hls_sink_change_state(GstElement* element,
                                                                GstStateChange transition)
{
    // The master playlist is written anew at each start, before the parent class acts. A failure
    // here leaves the parent's state change undone. The other transitions go straight to the
    // parent.
    if (transition == GST_STATE_CHANGE_NULL_TO_READY
        && !gst_kiv_adapt_hls_sink_generate_main_m3u8(GST_KIV_ADAPT_HLS_SINK(element)))
        return GST_STATE_CHANGE_FAILURE;
    return GST_ELEMENT_CLASS(parent_class)->change_state(element, transition);
}

static gboolean plugin_init(GstPlugin* plugin)
{
    GST_DEBUG_CATEGORY_INIT(kiv_adapt_hls_sink_debug, "kivadapthlssink", 0, "Adaptive HLS sink");
    // With rank NONE, automatic element selection passes this sink over, so it has to be asked for
    // by name.
    return gst_element_register(plugin, "kivadapthlssink", GST_RANK_NONE, GST_TYPE_KIV_ADAPT_HLS_SINK);
}

// GStreamer expects the plugin name to match the library's file name, here
// libgstkivadapthlssink.so, so the two have to be changed together.
GST_PLUGIN_DEFINE(GST_VERSION_MAJOR, GST_VERSION_MINOR, kivadapthlssink, "Kivora adaptive HLS sink",
                  plugin_init, "4.1.17.1", "LGPL", "Kivora GStreamer", "https://kivora.invalid")
