// kivfacelandmark: passes video through unchanged and finds the faces in it on a thread of its
// own, from the models in "res-folder"; each result goes out as the "face-landmark-info" signal and
// as a record that kivbeautyface downstream reads. "enable-face-landmark-detection" pauses it.
//
//   gst-launch-1.0 videotestsrc num-buffers=100 ! kivfacelandmark ! videoconvert ! autovideosink

#include "gstfacelandmark.h"

#include "KivFaceDetectors.h"
#include "KivFaceLandmarkRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Every GST_WARNING_OBJECT and GST_ERROR_OBJECT in this file logs to this category, since it is
// made the default here; plugin_init sets it up before the element is registered.
GST_DEBUG_CATEGORY_STATIC(gst_facelandmark_debug);
#define GST_CAT_DEFAULT gst_facelandmark_debug

namespace {

// GObject reserves property id 0, so PROP_0 only holds the place and the real ids start at 1.
enum {
    PROP_0,
    PROP_RES_FOLDER,
    PROP_ENABLE,
    PROP_CONFIDENCE,
    PROP_PERFORMANCE,
    PROP_MAX_FACES,
    PROP_INTERVAL,
    PROP_FLIP_MODE,
};

enum { SIGNAL_FACE_LANDMARK_INFO, LAST_SIGNAL };

// Filled by class_init with the id that g_signal_new returns; the emit loop needs that id to raise
// the signal.
guint signals[LAST_SIGNAL];

// Width in pixels of the picture given to the detector; take_caps derives the height and the scale
// from it.
constexpr gint kDetectWidth = 240;
// Upper bound of the result queue; at this length a new result pushes out the oldest.
constexpr guint kMaxResults = 3;
// Microseconds, so 100 ms. It is both the pause of an idle detection loop and the longest wait for
// a frame, and so bounds how long a change of the enable setting can go unnoticed while no frame
// is being worked on.
constexpr gulong kIdleSleepUs = 100000;
// Size of the area handed to kivGetFaceLandmark3D, of which fill_record keeps only the tail.
constexpr gsize k3DBytes = 1528;

GstStaticPadTemplate sink_template =
    GST_STATIC_PAD_TEMPLATE("sink", GST_PAD_SINK, GST_PAD_ALWAYS, GST_STATIC_CAPS("video/x-raw"));
GstStaticPadTemplate src_template =
    GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS("video/x-raw"));

// One detection's outcome. The first count records are valid; the array may be longer, because it
// is sized for the faces found and not for those kept. With no face found, records stays null and
// count 0.
struct Result {
    gint count;
    KivFaceLandmarkRecord* records;
};

// Takes gpointer so that it also serves as the GDestroyNotify of g_queue_clear_full. A null
// records array is fine, since g_free ignores null.
void free_result(gpointer data)
{
    auto* result = static_cast<Result*>(data);
    g_free(result->records);
    g_free(result);
}

// What the detection thread needs of the settings, read at once under the object lock.
struct Settings {
    gboolean enabled;
    // Tells only whether a folder is set. The string itself is not carried along, because the
    // property setter may free it once the lock is released.
    gboolean has_folder;
    gint max_faces;
    gfloat confidence;
    gint flip_mode;
    GstVideoInfo info;
    // False until caps have been parsed into info; the shrink step refuses to map a frame before
    // that.
    gboolean has_info;
    // Detection pixels per frame pixel: 0.125 for a frame 1920 wide. Dividing by it brings
    // coordinates back to the frame.
    gfloat scale;
    gint detect_width;
    gint detect_height;
};

} // namespace

// G_DEFINE_TYPE declares a static variable under the longer name; this alias lets finalize chain
// up through plain parent_class.
#define gst_facelandmark_parent_class parent_class
G_DEFINE_TYPE(GstFaceLandmark, gst_facelandmark, GST_TYPE_ELEMENT);

static void gst_facelandmark_set_property(GObject* object, guint id, const GValue* value, GParamSpec* pspec);
static void gst_facelandmark_get_property(GObject* object, guint id, GValue* value, GParamSpec* pspec);
static void gst_facelandmark_finalize(GObject* object);
static gboolean gst_facelandmark_sink_event(GstPad* pad, GstObject* parent, GstEvent* event);
static GstFlowReturn gst_facelandmark_chain(GstPad* pad, GstObject* parent, GstBuffer* buffer);
static gpointer gst_facelandmark_detect_loop(gpointer data);
static gpointer gst_facelandmark_emit_loop(gpointer data);

// G_PARAM_STATIC_STRINGS makes GObject keep the pointers instead of copying the texts, so name,
// nick and blurb must live as long as the class; pass literals. GObject clamps a value outside min
// and max before set_property sees it.
static void install_int(GObjectClass* klass, guint id, const char* name, const char* nick,
                        const char* blurb, gint min, gint max, gint def)
{
    g_object_class_install_property(
        klass, id,
        g_param_spec_int(name, nick, blurb, min, max, def,
                         GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS)));
}

static void gst_facelandmark_class_init(GstFaceLandmarkClass* klass)
{
    auto* object_class = G_OBJECT_CLASS(klass);
    auto* element_class = GST_ELEMENT_CLASS(klass);
    object_class->set_property = gst_facelandmark_set_property;
    object_class->get_property = gst_facelandmark_get_property;
    object_class->finalize = gst_facelandmark_finalize;
    const auto flags = GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS);

    g_object_class_install_property(
        object_class, PROP_RES_FOLDER,
        g_param_spec_string("res-folder", "Face Landmark module file",
                            "Face Landmark module file folder path", nullptr, flags));
    g_object_class_install_property(
        object_class, PROP_ENABLE,
        g_param_spec_boolean("enable-face-landmark-detection", "Enable face landmark detection",
                             "Enable face landmark detection", FALSE, flags));
    // Confidence and performance are percentages here and fractions inside the element. The
    // defaults given in this function are only advertised; gst_facelandmark_init must set the same
    // values.
    install_int(object_class, PROP_CONFIDENCE, "face-confidence", "Face Confidence Level",
                "Specify the confidence level of face detection.The Face Confidence Level", 0, 100, 98);
    install_int(object_class, PROP_MAX_FACES, "max-face-num", "Max face detection number",
                "Maximum detected face numberThe Detected Face Number", 1, 50, 5);
    install_int(object_class, PROP_PERFORMANCE, "face-detect-performance", "Face detection performance",
                "Specify the performance of face detection.The Face detection performance", 0, 100, 25);
    install_int(object_class, PROP_INTERVAL, "face-detect-interval", "Face detection interval in millisecond",
                "Face detection interval in millisecond (0 means realtime)", 0, G_MAXINT, 0);
    install_int(object_class, PROP_FLIP_MODE, "flip-mode", "Flip mode", "Flip mode", -2, 5, 0);

    // Handlers receive the face count and a pointer to that many KivFaceLandmarkRecord. They run
    // on the emit thread, and the records are freed as soon as the emission returns, so a handler
    // has to copy what it wants to keep.
    signals[SIGNAL_FACE_LANDMARK_INFO] =
        g_signal_new("face-landmark-info", G_TYPE_FROM_CLASS(klass), G_SIGNAL_RUN_LAST, 0, nullptr,
                     nullptr, nullptr, G_TYPE_NONE, 2, G_TYPE_INT, G_TYPE_POINTER);

    gst_element_class_set_static_metadata(element_class, "FaceLandmark", "Video", "FaceLandmark Detection",
                                          "Kivora https://kivora.invalid");
    gst_element_class_add_static_pad_template(element_class, &sink_template);
    gst_element_class_add_static_pad_template(element_class, &src_template);
}

// Builds the pads, sets the defaults and starts both threads. GObject zero-fills the instance,
// which is why detection starts disabled, with interval 0, flip mode 0, no folder and no pending
// frame, without a line for any of them.
static void gst_facelandmark_init(GstFaceLandmark* self)
{
    self->sinkpad = gst_pad_new_from_static_template(&sink_template, "sink");
    gst_pad_set_event_function(self->sinkpad, gst_facelandmark_sink_event);
    gst_pad_set_chain_function(self->sinkpad, gst_facelandmark_chain);
    // Video leaves as it came, so caps and allocation queries can be answered by the neighbour on
    // the other side: upstream negotiates with downstream as if this element were not there.
    GST_PAD_SET_PROXY_CAPS(self->sinkpad);
    GST_PAD_SET_PROXY_ALLOCATION(self->sinkpad);
    gst_element_add_pad(GST_ELEMENT(self), self->sinkpad);
    self->srcpad = gst_pad_new_from_static_template(&src_template, "src");
    GST_PAD_SET_PROXY_CAPS(self->srcpad);
    GST_PAD_SET_PROXY_ALLOCATION(self->srcpad);
    gst_element_add_pad(GST_ELEMENT(self), self->srcpad);

    self->max_faces = 5;
    self->confidence = 98 / 100.0f;
    self->performance = 25 / 100.0f;
    // The timer runs from here on, so with an interval set even the first handoff waits until that
    // much time has passed since the element was made.
    self->handoff_timer = g_timer_new();
    g_mutex_init(&self->frame_lock);
    g_cond_init(&self->frame_cond);
    g_mutex_init(&self->queue_lock);
    g_cond_init(&self->queue_cond);
    g_queue_init(&self->results);
    // The threads come last because they use the locks, conditions and queue at once. They are
    // given self without a reference of their own; finalize therefore has to stop and join them
    // before it frees anything.
    self->detect_thread = g_thread_new("flm", gst_facelandmark_detect_loop, self);
    self->emit_thread = g_thread_new("emit_data_thread", gst_facelandmark_emit_loop, self);
}

static void gst_facelandmark_set_property(GObject* object, guint id, const GValue* value, GParamSpec* pspec)
{
    auto* self = GST_FACELANDMARK(object);
    GST_OBJECT_LOCK(self);
    switch (id) {
    case PROP_RES_FOLDER:
        // The old string is freed under the object lock; readers on other threads copy it under
        // the same lock. A detector that already exists keeps the folder it was made with, and the
        // new one counts when the next detector is made.
        g_free(self->res_folder);
        self->res_folder = g_value_dup_string(value);
        break;
    case PROP_ENABLE:
        self->enabled = g_value_get_boolean(value);
        break;
    case PROP_CONFIDENCE:
        // The fraction is single precision, so some percentages read back one lower: 53 is stored
        // as 0.53f, and the getter's product falls just short of 53 and is cut to 52.
        self->confidence = float(g_value_get_int(value)) / 100.0f;
        break;
    case PROP_PERFORMANCE:
        self->performance = float(g_value_get_int(value)) / 100.0f;
        // Without a detector the value is only stored; ensure_detector applies it when it makes
        // one.
        if (self->detector)
            kivSetPerformance(self->detector, self->performance);
        break;
    case PROP_MAX_FACES:
        self->max_faces = g_value_get_int(value);
        break;
    case PROP_INTERVAL:
        self->interval = g_value_get_int(value);
        break;
    case PROP_FLIP_MODE:
        self->flip_mode = g_value_get_int(value);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
        break;
    }
    GST_OBJECT_UNLOCK(self);
}

static void gst_facelandmark_get_property(GObject* object, guint id, GValue* value, GParamSpec* pspec)
{
    auto* self = GST_FACELANDMARK(object);
    GST_OBJECT_LOCK(self);
    switch (id) {
    case PROP_RES_FOLDER:
        // g_value_set_string copies, so the caller's string survives a later change of the folder.
        g_value_set_string(value, self->res_folder);
        break;
    case PROP_ENABLE:
        g_value_set_boolean(value, self->enabled);
        break;
    case PROP_CONFIDENCE:
        g_value_set_int(value, gint(self->confidence * 100.0f));
        break;
    case PROP_PERFORMANCE:
        g_value_set_int(value, gint(self->performance * 100.0f));
        break;
    case PROP_MAX_FACES:
        g_value_set_int(value, self->max_faces);
        break;
    case PROP_INTERVAL:
        g_value_set_int(value, self->interval);
        break;
    case PROP_FLIP_MODE:
        g_value_set_int(value, self->flip_mode);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
        break;
    }
    GST_OBJECT_UNLOCK(self);
}

// Ends both threads, then frees what they shared. The order matters: the joins must come before
// the frees, as either thread may still be using the queue, the pending frame or the detector.
static void gst_facelandmark_finalize(GObject* object)
{
    auto* self = GST_FACELANDMARK(object);
    g_mutex_lock(&self->frame_lock);
    // Set while frame_lock is held, so the detection thread cannot test stop, find it clear and
    // then miss the signal just before it begins to wait.
    g_atomic_int_set(&self->stop, 1);
    g_cond_signal(&self->frame_cond);
    g_mutex_unlock(&self->frame_lock);
    // stop is already set. Taking queue_lock before signalling means the emit thread is either
    // waiting, and gets the signal, or has yet to test stop, and sees it.
    g_mutex_lock(&self->queue_lock);
    g_cond_signal(&self->queue_cond);
    g_mutex_unlock(&self->queue_lock);
    g_thread_join(self->emit_thread);
    g_thread_join(self->detect_thread);

    g_free(self->res_folder);
    gst_clear_buffer(&self->pending);
    // The emit loop leaves without emptying the queue, so results never emitted are freed here.
    g_queue_clear_full(&self->results, free_result);
    if (self->detector)
        kivDeleteFaceLandmarkDetector(self->detector);
    g_timer_destroy(self->handoff_timer);
    g_mutex_clear(&self->frame_lock);
    g_cond_clear(&self->frame_cond);
    g_mutex_clear(&self->queue_lock);
    g_cond_clear(&self->queue_cond);
    G_OBJECT_CLASS(parent_class)->finalize(object);
}

// The detection size follows the frame: 240 pixels wide, the height in proportion.
static gboolean gst_facelandmark_take_caps(GstFaceLandmark* self, GstCaps* caps)
{
    const GstStructure* structure = gst_caps_get_structure(caps, 0);
    gint width = 0;
    gint height = 0;
    // A missing, zero or negative size is refused before the division by width below. For
    // 1920x1080 the scale is 0.125 and the detection size 240x135.
    if (!gst_structure_get_int(structure, "width", &width) || !gst_structure_get_int(structure, "height", &height)
        || width <= 0 || height <= 0) {
        GST_WARNING_OBJECT(self, "[kivfacelandmark] caps without a frame size: %" GST_PTR_FORMAT, caps);
        return FALSE;
    }
    GstVideoInfo info;
    const gboolean parsed = gst_video_info_from_caps(&info, caps);
    GST_OBJECT_LOCK(self);
    // Caps with a size but a format GstVideoInfo cannot parse are still accepted: video flows on,
    // and only detection is skipped because has_info is false.
    self->has_info = parsed;
    if (parsed)
        self->info = info;
    self->scale = float(kDetectWidth) / float(width);
    self->detect_width = kDetectWidth;
    // Truncated, so a very flat frame can end at height 0: 480x1 gives 0.5 and then 0. The shrink
    // step rejects that.
    self->detect_height = gint(float(height) * self->scale);
    GST_OBJECT_UNLOCK(self);
    return TRUE;
}

// Notes the frame size from a caps event before passing it on, so the settings are in place before
// the frames those caps describe arrive.
static gboolean gst_facelandmark_sink_event(GstPad* pad, GstObject* parent, GstEvent* event)
{
    auto* self = GST_FACELANDMARK(parent);
    if (GST_EVENT_TYPE(event) == GST_EVENT_CAPS) {
        GstCaps* caps = nullptr;
        gst_event_parse_caps(event, &caps);
        if (!gst_facelandmark_take_caps(self, caps)) {
            // The default handler would have consumed the event; on this early return it must be
            // released here. The parsed caps belong to the event and are not unreffed.
            gst_event_unref(event);
            return FALSE;
        }
    }
    return gst_pad_event_default(pad, parent, event);
}

// Hands over a copy when detection is ready for one, then pushes the buffer itself downstream. The
// streaming thread never waits for detection to finish: while a frame is pending, later ones
// simply pass by undetected.
static GstFlowReturn gst_facelandmark_chain(GstPad*, GstObject* parent, GstBuffer* buffer)
{
    auto* self = GST_FACELANDMARK(parent);
    GST_OBJECT_LOCK(self);
    // Milliseconds, the unit of face-detect-interval. The timer restarts only at a handoff, so
    // with 500 set and frames 33 ms apart, about one frame in 15 is taken; with 0 the timer holds
    // none back.
    const float elapsed = float(g_timer_elapsed(self->handoff_timer, nullptr) * 1000.0);
    g_mutex_lock(&self->frame_lock);
    if (self->enabled && !self->pending && elapsed >= float(self->interval)) {
        // A deep copy, since pushing gives the buffer away and downstream may write into it while
        // detection is still reading. It is made before the push because the buffer is no longer
        // ours afterwards.
        self->pending = gst_buffer_copy_deep(buffer);
        g_timer_start(self->handoff_timer);
        g_cond_signal(&self->frame_cond);
    }
    g_mutex_unlock(&self->frame_lock);
    GST_OBJECT_UNLOCK(self);
    return gst_pad_push(self->srcpad, buffer);
}

// Copies the settings in one go so that size, scale and format belong to the same caps, even if
// new caps arrive during detection.
static Settings gst_facelandmark_settings(GstFaceLandmark* self)
{
    Settings settings{};
    GST_OBJECT_LOCK(self);
    settings.enabled = self->enabled;
    settings.has_folder = self->res_folder != nullptr;
    settings.max_faces = self->max_faces;
    settings.confidence = self->confidence;
    settings.flip_mode = self->flip_mode;
    settings.info = self->info;
    settings.has_info = self->has_info;
    settings.scale = self->scale;
    settings.detect_width = self->detect_width;
    settings.detect_height = self->detect_height;
    GST_OBJECT_UNLOCK(self);
    return settings;
}

// Swaps the pointer under the lock and deletes the old detector afterwards. set_property thus
// finds either a live detector or null, and the lock is not held during the deletion.
static void gst_facelandmark_set_detector(GstFaceLandmark* self, void* detector)
{
    GST_OBJECT_LOCK(self);
    void* old = self->detector;
    self->detector = detector;
    GST_OBJECT_UNLOCK(self);
    if (old)
        kivDeleteFaceLandmarkDetector(old);
}

// A new detector for the folder now set; false when it cannot be made or is no longer wanted.
static gboolean gst_facelandmark_ensure_detector(GstFaceLandmark* self)
{
    GST_OBJECT_LOCK(self);
    const gboolean exists = self->detector != nullptr;
    // Copied because the setter may free res_folder once the lock is released.
    gchar* folder = g_strdup(self->res_folder);
    GST_OBJECT_UNLOCK(self);
    if (exists) {
        g_free(folder);
        return TRUE;
    }
    if (!folder)
        return FALSE;
    // The first variable set wins, in the order TMPDIR, TMP, TEMP, TEMPDIR; with none set it is
    // /tmp.
    const char* temp = g_getenv("TMPDIR");
    for (const char* name : {"TMP", "TEMP", "TEMPDIR"})
        temp = temp ? temp : g_getenv(name);
    // Made without the object lock: loading the models is slow, and the chain function takes that
    // lock for each buffer, so holding it here would stall the video.
    void* detector = kivCreateFaceLandmarkDetector(nullptr, folder, temp ? temp : "/tmp");
    g_free(folder);
    if (!detector) {
        GST_WARNING_OBJECT(self, "[kivfacelandmark] cannot create the face detector");
        return FALSE;
    }
    GST_OBJECT_LOCK(self);
    // Publishing the detector and applying the performance share one locked section. A change made
    // earlier is read here, and one made later finds the detector, so neither is lost.
    self->detector = detector;
    kivSetPerformance(detector, self->performance);
    // Detection may have been disabled during the slow creation. The detector is then kept but
    // false returned, and the next pass of the loop deletes it if detection is still off.
    const gboolean wanted = self->enabled;
    GST_OBJECT_UNLOCK(self);
    return wanted;
}

// Waits once for a frame; null when there is none to work on.
static GstBuffer* gst_facelandmark_take_frame(GstFaceLandmark* self)
{
    g_mutex_lock(&self->frame_lock);
    // The wait is bounded and not repeated here; after a timeout or an early wake-up without a
    // frame the caller gets null and looks at the settings again.
    if (!self->pending && !g_atomic_int_get(&self->stop))
        g_cond_wait_until(&self->frame_cond, &self->frame_lock, g_get_monotonic_time() + kIdleSleepUs);
    GstBuffer* frame = nullptr;
    if (!g_atomic_int_get(&self->stop)) {
        GST_OBJECT_LOCK(self);
        const gboolean enabled = self->enabled;
        GST_OBJECT_UNLOCK(self);
        // An extra reference is returned while pending stays set. That keeps the chain function
        // from handing over another frame until release_frame empties the slot.
        if (enabled && self->pending)
            frame = gst_buffer_ref(self->pending);
    }
    g_mutex_unlock(&self->frame_lock);
    return frame;
}

// Drops the reference from take_frame and then the slot's own. Only the emptied slot lets the next
// frame in, so at most one frame is in detection, however fast they arrive.
static void gst_facelandmark_release_frame(GstFaceLandmark* self, GstBuffer* frame)
{
    gst_buffer_unref(frame);
    g_mutex_lock(&self->frame_lock);
    gst_clear_buffer(&self->pending);
    g_mutex_unlock(&self->frame_lock);
}

// The frame as packed BGR at the detection size, or false when it cannot be read as negotiated.
static gboolean gst_facelandmark_shrink(GstFaceLandmark* self, const Settings& settings, GstBuffer* frame,
                                        GstVideoInfo* bgr_info, guint8** bgr)
{
    if (!settings.has_info || settings.detect_width <= 0 || settings.detect_height <= 0)
        return FALSE;
    GstVideoFrame in;
    GstVideoInfo info = settings.info;
    // Mapping fails when the buffer is too small for the negotiated picture. The frame is then
    // skipped for detection, without a result, though it has gone downstream as usual.
    if (!gst_video_frame_map(&in, &info, frame, GST_MAP_READ)) {
        GST_ERROR_OBJECT(self, "[kivfacelandmark] a frame of %" G_GSIZE_FORMAT " bytes does not hold the "
                         "negotiated %dx%d picture", gst_buffer_get_size(frame), info.width, info.height);
        return FALSE;
    }
    // This call resets the whole info, so frame rate and scan mode have to be copied after it. The
    // converter demands that both match on the two sides.
    gst_video_info_set_format(bgr_info, GST_VIDEO_FORMAT_BGR, guint(settings.detect_width),
                              guint(settings.detect_height));
    // The converter only scales and converts: time and scan mode stay the input's.
    GST_VIDEO_INFO_FPS_N(bgr_info) = GST_VIDEO_INFO_FPS_N(&info);
    GST_VIDEO_INFO_FPS_D(bgr_info) = GST_VIDEO_INFO_FPS_D(&info);
    GST_VIDEO_INFO_INTERLACE_MODE(bgr_info) = GST_VIDEO_INFO_INTERLACE_MODE(&info);
    GstBuffer* out_buffer = gst_buffer_new_allocate(nullptr, bgr_info->size, nullptr);
    GstVideoFrame out;
    gst_video_frame_map(&out, bgr_info, out_buffer, GST_MAP_WRITE);
    GstVideoConverter* converter = gst_video_converter_new(&info, bgr_info, nullptr);
    if (converter) {
        gst_video_converter_frame(converter, &in, &out);
        gst_video_converter_free(converter);
    }
    // Both frames are unmapped before the converter is checked, so the failure path leaves no
    // mapping behind either.
    gst_video_frame_unmap(&in);
    gst_video_frame_unmap(&out);
    if (!converter) {
        GST_WARNING_OBJECT(self, "[kivfacelandmark] cannot convert %s for detection",
                           gst_video_format_to_string(GST_VIDEO_INFO_FORMAT(&info)));
        gst_buffer_unref(out_buffer);
        return FALSE;
    }
    gsize size = 0;
    // Copies the pixels into memory the caller owns and releases with g_free; bgr is left
    // untouched on every failure path.
    gst_buffer_extract_dup(out_buffer, 0, bgr_info->size, reinterpret_cast<gpointer*>(bgr), &size);
    gst_buffer_unref(out_buffer);
    return TRUE;
}

// Points and box go back to frame pixels, truncated toward zero.
static void fill_record(KivFaceLandmarkRecord* record, void* detector, const float* box, gint index,
                        gfloat scale)
{
    record->angle = kivGetFaceAngle(detector, index);
    // The 68 x values come first, then the 68 y values, so point k is at k and 68 + k. If no
    // points are returned, the record keeps the zeros it was allocated with.
    const float* points = kivGetFaceLandmark(detector, box);
    for (int k = 0; k < KivFaceLandmarkRecord::kPointCount && points; ++k) {
        // At scale 0.46875, a frame 512 wide, a detection x of 60 becomes 128.
        record->points[k][0] = gint32(points[k] / scale);
        record->points[k][1] = gint32(points[KivFaceLandmarkRecord::kPointCount + k] / scale);
    }
    guint8 area[k3DBytes];
    kivGetFaceLandmark3D(detector, box, area);
    // The pose is the last sizeof(pose) bytes of the area; the rest is discarded.
    std::memcpy(record->pose, area + k3DBytes - sizeof(record->pose), sizeof(record->pose));
    for (int k = 0; k < 4; ++k)
        record->box[k] = gint32(box[k] / scale);
}

// Detects in the BGR picture and returns the records of the faces kept.
static Result* gst_facelandmark_detect(void* detector, const Settings& settings, const guint8* bgr,
                                       const GstVideoInfo& bgr_info)
{
    // Returned even when nothing is found, so a frame without a face still leads to an emission
    // with count 0.
    auto* result = g_new0(Result, 1);
    const gint width = GST_VIDEO_INFO_WIDTH(&bgr_info);
    const gint height = GST_VIDEO_INFO_HEIGHT(&bgr_info);
    const gint stride = GST_VIDEO_INFO_PLANE_STRIDE(&bgr_info, 0);
    const int found = kivFaceDetect(detector, bgr, width, height, stride, 1, settings.flip_mode);
    if (found <= 0)
        return result;
    const float* boxes = kivGetFaceBoundingbox(detector);
    // Room for every face found, which is enough whatever the filters below let through.
    result->records = g_new0(KivFaceLandmarkRecord, found);
    for (int i = 0; i < found && result->count < settings.max_faces; ++i) {
        // A confidence equal to the threshold is kept. Rejected faces do not count towards
        // max_faces, so later ones can still fill the places.
        if (settings.confidence > kivGetFaceConfidence(detector, i))
            continue;
        // The boxes lie one after another, four floats each.
        const float* box = boxes + 4 * i;
        if (kivFaceLandmarkDetect(detector, bgr, width, height, stride, box, 1) <= 0)
            continue;
        // The slot is count and the detector's index is i, and they part as soon as a face is
        // skipped: if face 0 is rejected, face 1 goes into record 0 and the array has no gaps.
        fill_record(&result->records[result->count], detector, box, i, settings.scale);
        result->count++;
    }
    return result;
}

// Takes ownership of the result. When three are waiting the oldest is freed: with 1, 2 and 3
// queued, adding 4 leaves 2, 3 and 4. A slow signal handler therefore costs results but does not
// hold up detection.
static void gst_facelandmark_queue_result(GstFaceLandmark* self, Result* result)
{
    g_mutex_lock(&self->queue_lock);
    if (g_queue_get_length(&self->results) >= kMaxResults)
        free_result(g_queue_pop_head(&self->results));
    g_queue_push_tail(&self->results, result);
    g_cond_signal(&self->queue_cond);
    g_mutex_unlock(&self->queue_lock);
}

static void gst_facelandmark_process(GstFaceLandmark* self, GstBuffer* frame)
{
    const Settings settings = gst_facelandmark_settings(self);
    GstVideoInfo bgr_info;
    guint8* bgr = nullptr;
    if (!gst_facelandmark_shrink(self, settings, frame, &bgr_info, &bgr))
        return;
    GST_OBJECT_LOCK(self);
    // Used after the lock is released, which works because only this thread replaces the detector
    // while the element lives.
    void* detector = self->detector;
    GST_OBJECT_UNLOCK(self);
    gst_facelandmark_queue_result(self, gst_facelandmark_detect(detector, settings, bgr, bgr_info));
    g_free(bgr);
}

// Each pass reads the settings, makes sure of a detector, takes one frame and turns it into one
// result. Disabling deletes the detector, so enabling again loads the models anew.
static gpointer gst_facelandmark_detect_loop(gpointer data)
{
    auto* self = GST_FACELANDMARK(data);
    while (!g_atomic_int_get(&self->stop)) {
        const Settings settings = gst_facelandmark_settings(self);
        if (!settings.enabled) {
            gst_facelandmark_set_detector(self, nullptr);
            g_usleep(kIdleSleepUs);
            continue;
        }
        if (!gst_facelandmark_ensure_detector(self)) {
            g_usleep(kIdleSleepUs);
            continue;
        }
        GstBuffer* frame = gst_facelandmark_take_frame(self);
        if (!frame)
            continue;
        gst_facelandmark_process(self, frame);
        gst_facelandmark_release_frame(self, frame);
    }
    return nullptr;
}

static gpointer gst_facelandmark_emit_loop(gpointer data)
{
    auto* self = GST_FACELANDMARK(data);
    for (;;) {
        g_mutex_lock(&self->queue_lock);
        while (g_queue_is_empty(&self->results) && !g_atomic_int_get(&self->stop))
            g_cond_wait(&self->queue_cond, &self->queue_lock);
        // stop is checked before the queue, so waiting results are not emitted once the element is
        // being finalized.
        if (g_atomic_int_get(&self->stop)) {
            g_mutex_unlock(&self->queue_lock);
            return nullptr;
        }
        auto* result = static_cast<Result*>(g_queue_pop_head(&self->results));
        g_mutex_unlock(&self->queue_lock);
        // Emitted without queue_lock, so a handler may take its time while the detection thread
        // goes on queueing.
        g_signal_emit(self, signals[SIGNAL_FACE_LANDMARK_INFO], 0, result->count,
                      static_cast<gpointer>(result->records));
        free_result(result);
    }
}

static gboolean plugin_init(GstPlugin* plugin)
{
    GST_DEBUG_CATEGORY_INIT(gst_facelandmark_debug, "kivfacelandmark", 0, "Kivora face landmark detection");
    // With GST_RANK_NONE, autopluggers do not pick the element; a pipeline has to name it.
    return gst_element_register(plugin, "kivfacelandmark", GST_RANK_NONE, GST_TYPE_FACELANDMARK);
}

GST_PLUGIN_DEFINE(GST_VERSION_MAJOR, GST_VERSION_MINOR, kivfacelandmark, "Kivora FaceLandmark Detection",
                  plugin_init, "4.1.17", "LGPL", "KIV Stream SDK", "https://kivora.invalid")
