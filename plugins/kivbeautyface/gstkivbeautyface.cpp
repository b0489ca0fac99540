// kivbeautyface: a GL filter that smooths skin and draws stickers over the faces that
// kivfacelandmark found upstream (its "face-landmark-info" records); "enable-beauty-face" switches
// the smoothing, "effect-cfg" loads a sticker effect and "complete-effect" says it has played out.
// Without landmarks it passes the picture through.
//
//   gst-launch-1.0 videotestsrc num-buffers=100 ! glupload ! kivbeautyface enable-beauty-face=true ! glimagesink

#include "gstkivbeautyface.h"

#include "BeautyFaceShaders.h"
#include "FaceTables.h"
#include "KivFaceLandmarkRecord.h"
#include "StickerEffects.h"

#include <cmath>
#include <cstring>

GST_DEBUG_CATEGORY(gst_kiv_beautyface_debug);
GST_DEBUG_CATEGORY_STATIC(gst_opengl_debug);
#define GST_CAT_DEFAULT gst_kiv_beautyface_debug

namespace {

enum {
    PROP_0,
    PROP_SHADER,
    PROP_VERTEX,
    PROP_FRAGMENT,
    PROP_UNIFORMS,
    PROP_UPDATE_SHADER,
    PROP_ENABLE_BEAUTY_FACE,
    PROP_SOFTEN_SKIN,
    PROP_SKIN_ALPHA,
    PROP_EFFECT_CFG,
    PROP_REMOVE_EFFECT,
    PROP_MAX_FACE_NUM,
    PROP_SLIM_FACE,
    PROP_FACE_FRAMERATE,
    PROP_FACE_LANDMARK_INFO,
};

enum { SIGNAL_COMPLETE_EFFECT, LAST_SIGNAL };
guint signals[LAST_SIGNAL];

// Both contours and the deltas are sent with this length, so kDeltaArray must keep one entry per
// contour point.
constexpr int kContourPoints = 8;
constexpr float kDeltaArray[kContourPoints] = {0.001f, 0.001f, 0.003f, 0.003f, 0.005f, 0.005f, 0.001f, 0.001f};

// The caller owns the result. The field names are the names of the shader's uniforms, as
// apply_uniform() passes them on unchanged, and the two values of 1 are those that
// gst_kiv_beautyface_write_levels() gives with beauty off, which is how the element starts.
GstStructure* new_uniforms()
{
    return gst_structure_new("uniforms", "sigmaD", G_TYPE_FLOAT, 1.0f, "skinalpha", G_TYPE_FLOAT, 1.0f, nullptr);
}

GParamFlags rw()
{
    return GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS);
}

GParamFlags wo()
{
    return GParamFlags(G_PARAM_WRITABLE | G_PARAM_STATIC_STRINGS);
}

} // namespace

#define gst_kiv_beautyface_parent_class parent_class
G_DEFINE_TYPE_WITH_CODE(GstKivBeautyFace, gst_kiv_beautyface, GST_TYPE_GL_FILTER,
                        GST_DEBUG_CATEGORY_INIT(gst_kiv_beautyface_debug, "kivbeautyface", 0,
                                                "kivbeautyface element"));

static void gst_kiv_beautyface_set_property(GObject* object, guint id, const GValue* value, GParamSpec* pspec);
static void gst_kiv_beautyface_get_property(GObject* object, guint id, GValue* value, GParamSpec* pspec);
static void gst_kiv_beautyface_finalize(GObject* object);
static GstStateChangeReturn gst_kiv_beautyface_change_state(GstElement* element, GstStateChange transition);
static gboolean gst_kiv_beautyface_gl_start(GstGLBaseFilter* base);
static void gst_kiv_beautyface_gl_stop(GstGLBaseFilter* base);
static gboolean gst_kiv_beautyface_filter(GstGLFilter* filter, GstBuffer* inbuf, GstBuffer* outbuf);
static gboolean gst_kiv_beautyface_filter_texture(GstGLFilter* filter, GstGLMemory* in_tex, GstGLMemory* out_tex);

// Registers a readable and writable integer. GObject brings a value outside min to max into that
// range before it reaches the setter, so the level arithmetic needs no checks of its own. The
// default is just declared here: GObject does not store it, and gst_kiv_beautyface_init() must set
// the same number.
static void install_level(GObjectClass* klass, guint id, const char* name, const char* nick, const char* blurb,
                          gint min, gint max, gint def)
{
    g_object_class_install_property(klass, id, g_param_spec_int(name, nick, blurb, min, max, def, rw()));
}

static void gst_kiv_beautyface_install_properties(GObjectClass* klass)
{
    g_object_class_install_property(
        klass, PROP_SHADER,
        g_param_spec_object("shader", "Shader object", "GstGLShader to use", GST_TYPE_GL_SHADER, rw()));
    g_object_class_install_property(
        klass, PROP_VERTEX, g_param_spec_string("vertex", "Vertex Source", "GLSL vertex source", nullptr, rw()));
    g_object_class_install_property(
        klass, PROP_FRAGMENT,
        g_param_spec_string("fragment", "Fragment Source", "GLSL fragment source", nullptr, rw()));
    g_object_class_install_property(
        klass, PROP_UNIFORMS,
        g_param_spec_boxed("uniforms", "GLSL Uniforms", "GLSL Uniforms", GST_TYPE_STRUCTURE, rw()));
    g_object_class_install_property(
        klass, PROP_UPDATE_SHADER,
        g_param_spec_boolean("update-shader", "Update Shader",
                             "Emit the 'create-shader' signal for the next frame", FALSE, wo()));
    g_object_class_install_property(
        klass, PROP_ENABLE_BEAUTY_FACE,
        g_param_spec_boolean("enable-beauty-face", "Enable beauty face", "Enable beauty face function", FALSE,
                             rw()));
    install_level(klass, PROP_SOFTEN_SKIN, "soften-skin", "Soften Skin Level",
                  "Specify the level of soften skinThe value 0 for no softening, 100 for maximum", 0, 100, 50);
    install_level(klass, PROP_SKIN_ALPHA, "skin-alpha", "Skin Color Level",
                  "Specify the alpha level of skin color. The value 0 for no changing skin color , 100 for "
                  "maximum",
                  0, 100, 45);
    g_object_class_install_property(
        klass, PROP_EFFECT_CFG,
        g_param_spec_boxed("effect-cfg", "Effect Configuration", "Effect Configuration", GST_TYPE_STRUCTURE, wo()));
    g_object_class_install_property(
        klass, PROP_REMOVE_EFFECT,
        g_param_spec_int("remove-effect", "Remove effect", "Removing effect by effect id.The Effect ID", G_MININT,
                         G_MAXINT, 0, wo()));
    install_level(klass, PROP_MAX_FACE_NUM, "max-face-num", "Max face detection number",
                  "Maximum detected face numberThe Detected Face Number", 1, 50, 5);
    install_level(klass, PROP_SLIM_FACE, "slim-face", "Slim Face Level",
                  "Specify the slim level of face.The Slim Face Level", 0, 100, 0);
    g_object_class_install_property(
        klass, PROP_FACE_FRAMERATE,
        gst_param_spec_fraction("face-framerate", "Face Detecting Frame Rate",
                                "Specify the detecting face framerate.The Face Detecting Frame Rate", 1, 1, 120, 1,
                                60, 1, rw()));
    g_object_class_install_property(
        klass, PROP_FACE_LANDMARK_INFO,
        g_param_spec_boxed("face-landmark-info", "Face landmark information", "Face landmark information",
                           GST_TYPE_STRUCTURE, wo()));
}

static void gst_kiv_beautyface_class_init(GstKivBeautyFaceClass* klass)
{
    auto* object_class = G_OBJECT_CLASS(klass);
    auto* element_class = GST_ELEMENT_CLASS(klass);
    auto* base_class = GST_GL_BASE_FILTER_CLASS(klass);
    auto* filter_class = GST_GL_FILTER_CLASS(klass);
    object_class->set_property = gst_kiv_beautyface_set_property;
    object_class->get_property = gst_kiv_beautyface_get_property;
    object_class->finalize = gst_kiv_beautyface_finalize;
    element_class->change_state = gst_kiv_beautyface_change_state;
    gst_kiv_beautyface_install_properties(object_class);

    // Its one argument is the integer id of the sticker that ended. KivStickerEffects emits it by
    // this name.
    signals[SIGNAL_COMPLETE_EFFECT] = g_signal_new("complete-effect", G_TYPE_FROM_CLASS(klass), G_SIGNAL_RUN_LAST,
                                                   0, nullptr, nullptr, nullptr, G_TYPE_NONE, 1, G_TYPE_INT);

    gst_element_class_set_static_metadata(element_class, "Kivora BeautyFace filter", "Filter/Effect",
                                          "Perform beauty face with a GLSL shader",
                                          "Kivora <support@kivora.invalid>");
    gst_gl_filter_add_rgba_pad_templates(filter_class);
    base_class->supported_gl_api = GstGLAPI(GST_GL_API_OPENGL | GST_GL_API_OPENGL3 | GST_GL_API_GLES2);
    base_class->gl_start = gst_kiv_beautyface_gl_start;
    base_class->gl_stop = gst_kiv_beautyface_gl_stop;
    filter_class->filter = gst_kiv_beautyface_filter;
    filter_class->filter_texture = gst_kiv_beautyface_filter_texture;
}

static void gst_kiv_beautyface_init(GstKivBeautyFace* self)
{
    // A heap copy, because gst_kiv_beautyface_ensure_shader() writes into the text and both the
    // setter and finalize free it.
    self->fragment = g_strdup(kBeautyFragmentShader);
    self->fragment_builtin = TRUE;
    self->uniforms = new_uniforms();
    self->soften_level = 50;
    self->skin_level = 45;
    self->max_faces = 5;
    self->face_fps_n = 60;
    self->face_fps_d = 1;
    // The sticker object is given pointers to the lock and the tables, so both are made first.
    g_mutex_init(&self->face_lock);
    self->faces = new KivFaceTables;
    self->stickers = new KivStickerEffects(GST_ELEMENT(self), &self->face_lock, self->faces);
}

static void gst_kiv_beautyface_finalize(GObject* object)
{
    auto* self = GST_KIV_BEAUTYFACE(object);
    // Deleting the stickers joins their thread, which reads the face tables under the lock, so the
    // tables and the lock must outlive it.
    delete self->stickers;
    delete self->faces;
    g_free(self->vertex);
    g_free(self->fragment);
    if (self->uniforms)
        gst_structure_free(self->uniforms);
    gst_clear_object(&self->shader);
    gst_clear_object(&self->effect_shader);
    g_mutex_clear(&self->face_lock);
    G_OBJECT_CLASS(parent_class)->finalize(object);
}

// Object lock held. The built-in shader sees sigmaD and skinalpha of 1 while beauty is off.
static void gst_kiv_beautyface_write_levels(GstKivBeautyFace* self, gboolean soften, gboolean skin)
{
    // An application may have set the uniforms property to null.
    if (!self->uniforms)
        self->uniforms = new_uniforms();
    // Levels of 0 to 100 become 1 to 5 for sigmaD and 1 to 11 for skinalpha: the defaults 50 and
    // 45 give 50 / 25 + 1 = 3 and 45 / 10 + 1 = 5.5.
    const float sigma = self->beauty_enabled ? float(self->soften_level) / 25.0f + 1.0f : 1.0f;
    const float alpha = self->beauty_enabled ? float(self->skin_level) / 10.0f + 1.0f : 1.0f;
    // The flags say which values to rewrite. Switching beauty on or off rewrites both; a level
    // changed while beauty is off is just stored, and the switch later picks it up.
    if (soften)
        gst_structure_set(self->uniforms, "sigmaD", G_TYPE_FLOAT, sigma, nullptr);
    if (skin)
        gst_structure_set(self->uniforms, "skinalpha", G_TYPE_FLOAT, alpha, nullptr);
    // gst_kiv_beautyface_filter() turns this into new_uniforms at the next buffer, and the values
    // then reach the shader.
    self->beauty_changed = TRUE;
}

// Hands the records of one detection to the face tables. A null structure leaves the current faces
// as they are, while a structure without a number, or with one below 1, passes no records.
static void gst_kiv_beautyface_take_faces(GstKivBeautyFace* self, const GstStructure* info)
{
    if (!info)
        return;
    gint number = 0;
    gst_structure_get_int(info, "number", &number);
    gpointer records = nullptr;
    if (number > 0)
        gst_structure_get(info, "info", G_TYPE_POINTER, &records, nullptr);
    g_mutex_lock(&self->face_lock);
    self->faces->take(number, static_cast<const KivFaceLandmarkRecord*>(records));
    g_mutex_unlock(&self->face_lock);
}

// Object lock held. Takes a reference of its own; null just drops the current shader, and the next
// frame compiles one from the stored texts. Uniform values belong to a program, so they are sent
// again after a change.
static void gst_kiv_beautyface_set_shader(GstKivBeautyFace* self, GstGLShader* shader)
{
    gst_clear_object(&self->shader);
    if (shader)
        self->shader = GST_GL_SHADER(gst_object_ref(shader));
    self->new_uniforms = TRUE;
}

// Object lock held. Stores a copy of the text and leaves a shader already made in place; the text
// is compiled when none is held. A null text selects the library's default stage in link_shader().
static void gst_kiv_beautyface_set_source(GstKivBeautyFace* self, guint id, const GValue* value)
{
    if (id == PROP_VERTEX) {
        g_free(self->vertex);
        self->vertex = g_value_dup_string(value);
        return;
    }
    g_free(self->fragment);
    self->fragment = g_value_dup_string(value);
    self->fragment_builtin = FALSE;
}

// Runs on the caller's thread and does no GL drawing or compiling: values are stored or queued for
// the GL thread and the sticker thread to pick up.
static void gst_kiv_beautyface_set_property(GObject* object, guint id, const GValue* value, GParamSpec* pspec)
{
    auto* self = GST_KIV_BEAUTYFACE(object);
    GST_OBJECT_LOCK(self);
    switch (id) {
    case PROP_SHADER:
        gst_kiv_beautyface_set_shader(self, static_cast<GstGLShader*>(g_value_get_object(value)));
        break;
    case PROP_VERTEX:
    case PROP_FRAGMENT:
        gst_kiv_beautyface_set_source(self, id, value);
        break;
    case PROP_UNIFORMS:
        if (self->uniforms)
            gst_structure_free(self->uniforms);
        // The application's structure replaces the whole set, so a sigmaD or skinalpha missing
        // from it stays missing until a level is written again.
        self->uniforms = static_cast<GstStructure*>(g_value_dup_boxed(value));
        self->new_uniforms = TRUE;
        break;
    case PROP_UPDATE_SHADER:
        self->update_shader = g_value_get_boolean(value);
        break;
    case PROP_ENABLE_BEAUTY_FACE:
        self->beauty_enabled = g_value_get_boolean(value);
        gst_kiv_beautyface_write_levels(self, TRUE, TRUE);
        break;
    case PROP_SOFTEN_SKIN:
        self->soften_level = g_value_get_int(value);
        gst_kiv_beautyface_write_levels(self, self->beauty_enabled, FALSE);
        break;
    case PROP_SKIN_ALPHA:
        self->skin_level = g_value_get_int(value);
        gst_kiv_beautyface_write_levels(self, FALSE, self->beauty_enabled);
        break;
    case PROP_EFFECT_CFG:
        // A null structure is ignored. Any other is copied into the queue and loaded later by the
        // sticker thread, so a picture that cannot be used is logged there and not reported to
        // this caller.
        if (const auto* config = static_cast<const GstStructure*>(g_value_get_boxed(value)))
            self->stickers->queueAdd(config);
        break;
    case PROP_REMOVE_EFFECT:
        self->stickers->queueRemove(g_value_get_int(value));
        break;
    case PROP_MAX_FACE_NUM:
        self->max_faces = g_value_get_int(value);
        break;
    case PROP_SLIM_FACE:
        self->slim_level = g_value_get_int(value);
        break;
    case PROP_FACE_FRAMERATE:
        self->face_fps_n = gst_value_get_fraction_numerator(value);
        self->face_fps_d = gst_value_get_fraction_denominator(value);
        break;
    case PROP_FACE_LANDMARK_INFO:
        // The face lock must not be taken inside the object lock: the sticker pass takes the face
        // lock first and then the object lock for its shader, and the opposite order here could
        // leave both threads waiting. The return skips the unlock at the end.
        GST_OBJECT_UNLOCK(self);
        gst_kiv_beautyface_take_faces(self, static_cast<const GstStructure*>(g_value_get_boxed(value)));
        return;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
        break;
    }
    GST_OBJECT_UNLOCK(self);
}

static void gst_kiv_beautyface_get_property(GObject* object, guint id, GValue* value, GParamSpec* pspec)
{
    auto* self = GST_KIV_BEAUTYFACE(object);
    GST_OBJECT_LOCK(self);
    switch (id) {
    case PROP_SHADER:
        g_value_set_object(value, self->shader);
        break;
    case PROP_VERTEX:
        g_value_set_string(value, self->vertex);
        break;
    case PROP_FRAGMENT:
        // Null stands for the built-in text; a text set by the application is returned as it is.
        g_value_set_string(value, self->fragment_builtin ? nullptr : self->fragment);
        break;
    case PROP_UNIFORMS:
        g_value_set_boxed(value, self->uniforms);
        break;
    case PROP_ENABLE_BEAUTY_FACE:
        g_value_set_boolean(value, self->beauty_enabled);
        break;
    case PROP_SOFTEN_SKIN:
        g_value_set_int(value, self->soften_level);
        break;
    case PROP_SKIN_ALPHA:
        g_value_set_int(value, self->skin_level);
        break;
    case PROP_MAX_FACE_NUM:
        g_value_set_int(value, self->max_faces);
        break;
    case PROP_SLIM_FACE:
        g_value_set_int(value, self->slim_level);
        break;
    case PROP_FACE_FRAMERATE:
        gst_value_set_fraction(value, self->face_fps_n, self->face_fps_d);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
        break;
    }
    GST_OBJECT_UNLOCK(self);
}

// The sticker thread uploads through the GL thread, so it is joined here, before GL stop runs on
// that thread and would wait for it.
static GstStateChangeReturn gst_kiv_beautyface_change_state(GstElement* element, GstStateChange transition)
{
    // A second call finds no thread to join, so passing through PAUSED on the way to READY is
    // harmless. The join must precede the parent call, which is what brings GL to its stop.
    if (transition == GST_STATE_CHANGE_PLAYING_TO_PAUSED || transition == GST_STATE_CHANGE_PAUSED_TO_READY)
        GST_KIV_BEAUTYFACE(element)->stickers->stopThread();
    return GST_ELEMENT_CLASS(parent_class)->change_state(element, transition);
}

static gboolean gst_kiv_beautyface_gl_start(GstGLBaseFilter* base)
{
    auto* self = GST_KIV_BEAUTYFACE(base);
    GST_OBJECT_LOCK(self);
    // Copied out, and the object lock released, before the face lock is taken, in keeping with the
    // lock order. The tables are sized here, so a new max-face-num counts from the next GL start.
    const gint faces = self->max_faces;
    GST_OBJECT_UNLOCK(self);
    g_mutex_lock(&self->face_lock);
    self->faces->allocate(faces);
    g_mutex_unlock(&self->face_lock);
    // The stickers start after the parent has succeeded, so a failure here starts no thread.
    if (!GST_GL_BASE_FILTER_CLASS(parent_class)->gl_start(base))
        return FALSE;
    GstGLFilter* filter = GST_GL_FILTER(base);
    self->width = GST_VIDEO_INFO_WIDTH(&filter->out_info);
    self->height = GST_VIDEO_INFO_HEIGHT(&filter->out_info);
    const gint fps_n = GST_VIDEO_INFO_FPS_N(&filter->out_info);
    const gint fps_d = GST_VIDEO_INFO_FPS_D(&filter->out_info);
    self->stickers->start(base->context, self->width, self->height, fps_n, fps_d);
    return TRUE;
}

static void gst_kiv_beautyface_gl_stop(GstGLBaseFilter* base)
{
    auto* self = GST_KIV_BEAUTYFACE(base);
    // Stickers go first: their textures and buffers need the context, which the parent's stop may
    // give up.
    self->stickers->clear();
    GST_OBJECT_LOCK(self);
    // Programs belong to the context that made them. Dropping them here makes the next start
    // compile from the texts again; the lock is held because a setter on another thread may be
    // replacing the shader.
    gst_clear_object(&self->shader);
    gst_clear_object(&self->effect_shader);
    GST_OBJECT_UNLOCK(self);
    g_mutex_lock(&self->face_lock);
    self->faces->release();
    g_mutex_unlock(&self->face_lock);
    GST_GL_BASE_FILTER_CLASS(parent_class)->gl_stop(base);
}

// Presentation time, else decoding time, else the monotonic clock, in seconds.
static gdouble frame_time(GstBuffer* buffer)
{
    // Timestamps count nanoseconds and the monotonic clock microseconds: a PTS of 1500000000 gives
    // 1.5. The result drives both the shaders' time uniform and the stickers' animation clock.
    if (GST_BUFFER_PTS_IS_VALID(buffer))
        return double(GST_BUFFER_PTS(buffer)) / 1e9;
    if (GST_BUFFER_DTS_IS_VALID(buffer))
        return double(GST_BUFFER_DTS(buffer)) / 1e9;
    return double(g_get_monotonic_time()) / 1e6;
}

// Entry for each buffer. Records the size and time the drawing steps use, folds a beauty change
// into new_uniforms and passes on to the library, which maps the buffers and calls
// gst_kiv_beautyface_filter_texture() with the textures.
static gboolean gst_kiv_beautyface_filter(GstGLFilter* filter, GstBuffer* inbuf, GstBuffer* outbuf)
{
    auto* self = GST_KIV_BEAUTYFACE(filter);
    self->width = GST_VIDEO_INFO_WIDTH(&filter->out_info);
    self->height = GST_VIDEO_INFO_HEIGHT(&filter->out_info);
    self->time = frame_time(inbuf);
    GST_OBJECT_LOCK(self);
    if (self->beauty_changed) {
        self->beauty_changed = FALSE;
        self->new_uniforms = TRUE;
    }
    GST_OBJECT_UNLOCK(self);
    return gst_gl_filter_filter_texture(filter, inbuf, outbuf);
}

// Fragment text without its version directive, from the line after the word "version".
static const gchar* without_version(const gchar* text)
{
    // A line "#version 100" followed by a line "void main()" gives a newline and "void main()".
    // The result points into the text and owns nothing; with no such word, or no newline after it,
    // the whole text comes back.
    const gchar* version = strstr(text, "version");
    const gchar* line_end = version ? strchr(version, '\n') : nullptr;
    return line_end ? line_end : text;
}

// No version is named here, and the profile admits both ES and desktop compatibility, so the
// version directive is left to the text.
static GstGLSLStage* new_stage(GstGLContext* context, GLenum type, const gchar* text)
{
    return gst_glsl_stage_new_with_string(context, type, GST_GLSL_VERSION_NONE,
                                          GstGLSLProfile(GST_GLSL_PROFILE_ES | GST_GLSL_PROFILE_COMPATIBILITY), text);
}

// Compiles and links one shader from a fragment text, with the given or the default vertex.
static GstGLShader* link_shader(GstGLContext* context, const gchar* vertex, const gchar* fragment,
                                const char* stage_error, GError** error)
{
    GstGLShader* shader = gst_gl_shader_new(context);
    GstGLSLStage* vertex_stage = vertex ? new_stage(context, GL_VERTEX_SHADER, vertex)
                                        : gst_glsl_stage_new_default_vertex(context);
    // A stage that could not be created may set no error, so a general message is filled in; a
    // compiler message already there is kept.
    if (!vertex_stage || !gst_gl_shader_compile_attach_stage(shader, vertex_stage, error)) {
        if (error && !*error)
            g_set_error(error, GST_GLSL_ERROR, GST_GLSL_ERROR_COMPILE, "Failed to create shader vertex stage");
        gst_object_unref(shader);
        return nullptr;
    }
    GstGLSLStage* fragment_stage = fragment ? new_stage(context, GL_FRAGMENT_SHADER, fragment)
                                            : gst_glsl_stage_new_default_fragment(context);
    // Linking comes last because it needs both stages compiled and attached; the first step that
    // fails skips the rest.
    if (!fragment_stage || !gst_gl_shader_compile_attach_stage(shader, fragment_stage, error)
        || !gst_gl_shader_link(shader, error)) {
        if (error && !*error)
            g_set_error(error, GST_GLSL_ERROR, GST_GLSL_ERROR_COMPILE, "%s", stage_error);
        gst_object_unref(shader);
        return nullptr;
    }
    return shader;
}

// First with the text's version directive, then without it; on failure the reason is handed
// back, to be posted once the object lock is released.
static GstGLShader* gst_kiv_beautyface_compile(GstGLContext* context, const gchar* vertex, const gchar* fragment,
                                               const char* stage_error, gchar** failure)
{
    GError* error = nullptr;
    GstGLShader* shader = link_shader(context, vertex, fragment, stage_error, &error);
    // The second try is for drivers that reject the directive. With no fragment text there is
    // nothing to change, so the first error stands. The error is cleared before the new call,
    // since GLib needs an empty one, and the message of the second attempt is the one reported.
    if (!shader && fragment) {
        g_clear_error(&error);
        shader = link_shader(context, vertex, without_version(fragment), stage_error, &error);
    }
    // Written on failure alone, so the caller must start it at null;
    // gst_kiv_beautyface_post_failure() later frees the string.
    if (!shader)
        *failure = g_strdup(error ? error->message : stage_error);
    g_clear_error(&error);
    return shader;
}

// Posting takes the object lock: never call with it held.
static void gst_kiv_beautyface_post_failure(GstKivBeautyFace* self, gchar* failure)
{
    if (!failure)
        return;
    // The text goes through "%s" because a driver's message may contain percent signs.
    GST_ELEMENT_ERROR(self, RESOURCE, NOT_FOUND, ("%s", failure), (nullptr));
    g_free(failure);
}

// Called for each field of the uniforms structure with the shader already in use. Only gint and
// gfloat values are sent, so a gdouble is logged and skipped; TRUE keeps the walk going to the
// next field.
static gboolean apply_uniform(GQuark field, const GValue* value, gpointer data)
{
    auto* shader = static_cast<GstGLShader*>(data);
    const gchar* name = g_quark_to_string(field);
    if (G_VALUE_HOLDS_INT(value))
        gst_gl_shader_set_uniform_1i(shader, name, g_value_get_int(value));
    else if (G_VALUE_HOLDS_FLOAT(value))
        gst_gl_shader_set_uniform_1f(shader, name, g_value_get_float(value));
    else
        GST_FIXME("Don't know how to set the '%s' paramater.  Unknown type", name);
    return TRUE;
}

// Object lock held. The built-in text's "#version 130" becomes "#version 100", which drivers
// of every GL flavour take.
static void gst_kiv_beautyface_ensure_shader(GstKivBeautyFace* self, GstGLContext* context, gchar** failure)
{
    // A shader set by the application or compiled earlier is kept. After a failure it stays null,
    // so the next frame tries again.
    if (self->shader)
        return;
    // The prefix takes places 0 to 10, counting the leading newline, so place 11 is the second
    // digit: the 3 of 130. The length check keeps the write off the terminating zero, and a second
    // run changes nothing.
    if (self->fragment && g_str_has_prefix(self->fragment, "\n#version 1") && strlen(self->fragment) > 11)
        self->fragment[11] = '0';
    self->shader = gst_kiv_beautyface_compile(context, self->vertex, self->fragment,
                                              "Failed to create shader fragment stage", failure);
    if (self->shader)
        self->new_uniforms = TRUE;
}

// Sends the contour of the first face as two lists. arraySize tells the shader how many entries
// there are, and is 0 when there is no slimming, no face or no picture size. That 0 has to be sent
// too, as the uniform would otherwise keep the 8 of an earlier frame.
static void gst_kiv_beautyface_set_contours(GstKivBeautyFace* self, GstGLShader* shader, gint slim)
{
    g_mutex_lock(&self->face_lock);
    if (slim < 1 || self->faces->count() < 1 || self->width <= 0 || self->height <= 0) {
        g_mutex_unlock(&self->face_lock);
        gst_gl_shader_set_uniform_1i(shader, "arraySize", 0);
        return;
    }
    const gint32* points = self->faces->points(0);
    float left[2 * kContourPoints];
    float right[2 * kContourPoints];
    for (int i = 0; i < kContourPoints; ++i) {
        // Points 0 to 7 are paired with points 16 down to 9, so index i joins point i and point 16
        // - i; point 8 is in neither list. Pixels become shares of the picture: x = 320 in a width
        // of 1280 gives 0.25.
        left[2 * i] = float(points[2 * i]) / float(self->width);
        left[2 * i + 1] = float(points[2 * i + 1]) / float(self->height);
        right[2 * i] = float(points[2 * (16 - i)]) / float(self->width);
        right[2 * i + 1] = float(points[2 * (16 - i) + 1]) / float(self->height);
    }
    g_mutex_unlock(&self->face_lock);
    gst_gl_shader_set_uniform_2fv(shader, "leftContourPoints", kContourPoints, left);
    gst_gl_shader_set_uniform_2fv(shader, "rightContourPoints", kContourPoints, right);
    gst_gl_shader_set_uniform_1fv(shader, "deltaArray", kContourPoints, kDeltaArray);
    gst_gl_shader_set_uniform_1i(shader, "arraySize", kContourPoints);
}

// Draws the input through the beauty shader into the target that
// gst_kiv_beautyface_filter_texture() chose. State shared with the setters is read in one locked
// section, and the drawing itself runs without the object lock.
static gboolean gst_kiv_beautyface_draw_beauty(GstGLFilter* filter, GstGLMemory* in_tex, gpointer)
{
    auto* self = GST_KIV_BEAUTYFACE(filter);
    GstGLContext* context = GST_GL_BASE_FILTER(filter)->context;
    const GstGLFuncs* gl = context->gl_vtable;
    gchar* failure = nullptr;
    GST_OBJECT_LOCK(self);
    gst_kiv_beautyface_ensure_shader(self, context, &failure);
    // The extra reference keeps the program alive through the draw if a setter replaces it after
    // the unlock.
    GstGLShader* shader = self->shader ? GST_GL_SHADER(gst_object_ref(self->shader)) : nullptr;
    // The flag is cleared only once the values have been sent; with no shader it stays set for a
    // later frame.
    if (shader && self->new_uniforms && self->uniforms) {
        gst_gl_shader_use(shader);
        gst_structure_foreach(self->uniforms, apply_uniform, shader);
        self->new_uniforms = FALSE;
    }
    const gint slim = self->slim_level;
    GST_OBJECT_UNLOCK(self);
    gst_kiv_beautyface_post_failure(self, failure);
    if (!shader)
        return FALSE;
    gl->ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl->Clear(GL_COLOR_BUFFER_BIT);
    gst_gl_shader_use(shader);
    gst_gl_shader_set_uniform_1i(shader, "tex", 0);
    gst_gl_shader_set_uniform_1f(shader, "width", float(self->width));
    gst_gl_shader_set_uniform_1f(shader, "height", float(self->height));
    gst_gl_shader_set_uniform_1f(shader, "time", float(self->time));
    gst_kiv_beautyface_set_contours(self, shader, slim);
    // The library's quad drawing reads these two locations, and they can differ between programs,
    // so they are looked up for each draw.
    filter->draw_attr_position_loc = gst_gl_shader_get_attribute_location(shader, "a_position");
    filter->draw_attr_texture_loc = gst_gl_shader_get_attribute_location(shader, "a_texcoord");
    gl->ActiveTexture(GL_TEXTURE0);
    gl->BindTexture(gst_gl_texture_target_to_gl(in_tex->tex_target), gst_gl_memory_get_texture_id(in_tex));
    gst_gl_filter_draw_fullscreen_quad(filter);
    gst_object_unref(shader);
    return TRUE;
}

// The framebuffer callback takes one pointer. This bundle can live on the stack because the call
// returns after the drawing is done.
struct StickerPass {
    GstKivBeautyFace* self;
    GstGLShader* shader;
};

static gboolean gst_kiv_beautyface_draw_stickers(gpointer data)
{
    auto* pass = static_cast<StickerPass*>(data);
    pass->self->stickers->draw(GST_GL_BASE_FILTER(pass->self)->context, pass->shader, pass->self->time);
    return TRUE;
}

// The sticker shader, compiled once; null after a failure, which is posted.
static GstGLShader* gst_kiv_beautyface_effect_shader(GstKivBeautyFace* self, GstGLContext* context)
{
    gchar* failure = nullptr;
    GST_OBJECT_LOCK(self);
    // The application's vertex text, if set, applies here as well. The shader is kept until GL
    // stop; a failed compile leaves null and is tried again in the next pass that has stickers.
    if (!self->effect_shader)
        self->effect_shader = gst_kiv_beautyface_compile(context, self->vertex, kStickerFragmentShader,
                                                         "Failed to create effect shader stage", &failure);
    GstGLShader* shader = self->effect_shader ? GST_GL_SHADER(gst_object_ref(self->effect_shader)) : nullptr;
    GST_OBJECT_UNLOCK(self);
    gst_kiv_beautyface_post_failure(self, failure);
    return shader;
}

static void gst_kiv_beautyface_sticker_pass(GstKivBeautyFace* self, GstGLMemory* out_tex)
{
    GstGLFilter* filter = GST_GL_FILTER(self);
    // Held for the whole pass, so no sticker is added or removed and no face changes between the
    // check and the draw; a sticker just loaded waits for the next frame.
    g_mutex_lock(&self->face_lock);
    // Set even with no stickers, because the worker lays out new ones with this size.
    self->stickers->setOutputSize(self->width, self->height);
    // Without a sticker the shader is not compiled and the target is left alone. Nothing is
    // cleared before the draw, so the stickers lie over the beauty result.
    if (!self->stickers->empty()) {
        StickerPass pass{self, gst_kiv_beautyface_effect_shader(self, GST_GL_BASE_FILTER(self)->context)};
        if (pass.shader) {
            gst_gl_framebuffer_draw_to_texture(filter->fbo, out_tex, gst_kiv_beautyface_draw_stickers, &pass);
            gst_object_unref(pass.shader);
        }
    }
    g_mutex_unlock(&self->face_lock);
}

// The beauty pass clears and fills the target and the stickers then go on top, so the order is
// fixed. The result depends on the beauty shader alone: a sticker shader that fails to compile
// posts an error but does not make this return false.
static gboolean gst_kiv_beautyface_filter_texture(GstGLFilter* filter, GstGLMemory* in_tex, GstGLMemory* out_tex)
{
    auto* self = GST_KIV_BEAUTYFACE(filter);
    gst_gl_filter_render_to_target(filter, in_tex, out_tex, gst_kiv_beautyface_draw_beauty, nullptr);
    gst_kiv_beautyface_sticker_pass(self, out_tex);
    GST_OBJECT_LOCK(self);
    const gboolean drawn = self->shader != nullptr;
    GST_OBJECT_UNLOCK(self);
    return drawn;
}

static gboolean plugin_init(GstPlugin* plugin)
{
    // Shared by the GL elements: an existing category of that name is taken as it is.
    GST_DEBUG_CATEGORY_INIT(gst_opengl_debug, "gstopengl", 0, "gstopengl element");
    // Rank none keeps automatic element selection from choosing this filter; it has to be named in
    // the pipeline.
    return gst_element_register(plugin, "kivbeautyface", GST_RANK_NONE, GST_TYPE_KIV_BEAUTYFACE);
}

GST_PLUGIN_DEFINE(GST_VERSION_MAJOR, GST_VERSION_MINOR, kivbeautyface, "KIV BeautyFace", plugin_init, "4.1.17",
                  "LGPL", "Kivora GStreamer", "https://kivora.invalid")
