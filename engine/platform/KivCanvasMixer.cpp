#include "platform/KivCanvasMixer.h"

#include "platform/KivVulkanTransformation.h"

#include "core/display/KivVulkanFrameHold.h"
#include "platform/KivAlphaWatch.h"
#include "platform/KivCanvasConvert.h"
#include "platform/KivCanvasGrid.h"
#include "platform/KivCanvasLateFrames.h"
#include "platform/KivCanvasOverlay.h"
#include "platform/KivMixedFormat.h"
#include "platform/KivPassThroughCompositor.h"

#include <gst/video/video.h>

#include <QColor>
#include <QImageReader>

#include <algorithm>

namespace {

GST_DEBUG_CATEGORY_STATIC(kiv_canvas_mixer_debug);
#define GST_CAT_DEFAULT kiv_canvas_mixer_debug

struct MemoryNames {
    const char* caps;
    const char* upload;
    const char* download;
};

// Indexed by KivCanvasMixer::Memory; system memory needs neither upload nor download.
const MemoryNames kMemoryNames[] = {
    {"video/x-raw(memory:GLMemory)", "glupload", "gldownload"},
    {"video/x-raw(memory:VulkanImage)", "vulkanupload", "vulkandownload"},
    {"video/x-raw", nullptr, nullptr},
};
const char* const kMixerTypeNames[] = {"KivGlCanvasMixer", "KivVulkanCanvasMixer", "KivSystemCanvasMixer"};

// The compositor's background for the mixer's "background" value; 6 and 7 paint a layer
// instead, over a black one.
const char* const kCompositorBackground[] = {"black", "black", "white", "transparent",
                                             "checker", "black", "black", "black"};
constexpr int kCustomColourBackground = 6;
constexpr int kImageBackground = 7;
// Edge of the picture that carries a custom colour; the layer is scaled to the canvas.
constexpr int kColourPictureSize = 16;
// Each input leaves GPU memory before it is mixed; the compositor waits this much longer for
// inputs, so that a loaded machine shows late frames instead of dropping them.
constexpr guint64 kInputConversionLatency = 100 * GST_MSECOND;

// ---- The request pad

enum {
    PAD_PROP_0,
    PAD_PROP_XPOS,
    PAD_PROP_YPOS,
    PAD_PROP_WIDTH,
    PAD_PROP_HEIGHT,
    PAD_PROP_ALPHA,
    PAD_PROP_ZORDER,
    PAD_PROP_CROP_TOP,
    PAD_PROP_CROP_LEFT,
    PAD_PROP_CROP_BOTTOM,
    PAD_PROP_CROP_RIGHT,
    PAD_PROP_FLIP_METHOD,
    PAD_PROP_IGNORE,
};

struct KivCanvasMixerPad {
    GstGhostPad parent;
    GstElement* download;
    GstElement* crop;
    GstElement* flip;
    GstPad* placement; // the compositor's pad, owned; null while the input is an overlay
    int flipMethod;
    double alpha;
    gboolean ignore;
    // The placement as set, kept for an input that leaves or rejoins the compositor.
    int xpos;
    int ypos;
    int width;
    int height;
    guint zorder;
    guint serial;              // order of creation: among equal z-orders the later is on top
    gboolean negotiated;       // its caps are known
    gboolean hasAlpha;         // its caps carry alpha
    KivCanvasOverlay* overlay; // set while the input is laid over the canvas instead of mixed
    KivAlphaWatch* alphaWatch; // on a system canvas: frames with alpha that show nothing through
    gboolean sendingCaps;      // the caps passing are the watch's own
    guint routeSeen;           // the mixer's route generation this input was routed at
    gulong routeProbe;
    GstSegment segment;        // the input's, to pace an overlay's frames by the clock
};

struct KivCanvasMixerPadClass {
    GstGhostPadClass parentClass;
};

G_DEFINE_TYPE(KivCanvasMixerPad, kiv_canvas_mixer_pad, GST_TYPE_GHOST_PAD)

#define KIV_CANVAS_MIXER_PAD(object) (reinterpret_cast<KivCanvasMixerPad*>(object))

const char* padPlacementName(guint id)
{
    switch (id) {
    case PAD_PROP_XPOS:
        return "xpos";
    case PAD_PROP_YPOS:
        return "ypos";
    case PAD_PROP_WIDTH:
        return "width";
    case PAD_PROP_HEIGHT:
        return "height";
    case PAD_PROP_ZORDER:
        return "zorder";
    default:
        return nullptr;
    }
}

const char* padCropName(guint id)
{
    switch (id) {
    case PAD_PROP_CROP_TOP:
        return "top";
    case PAD_PROP_CROP_LEFT:
        return "left";
    case PAD_PROP_CROP_BOTTOM:
        return "bottom";
    case PAD_PROP_CROP_RIGHT:
        return "right";
    default:
        return nullptr;
    }
}

void keepPlacement(KivCanvasMixerPad* pad, guint id, const GValue* value);
GstPad* placementOf(KivCanvasMixerPad* pad);

// An ignored input stays linked but is never drawn.
void applyAlpha(KivCanvasMixerPad* pad)
{
    g_autoptr(GstPad) placement = placementOf(pad);
    if (placement)
        g_object_set(placement, "alpha", pad->ignore ? 0.0 : pad->alpha, nullptr);
}

void mirrorPlacement(KivCanvasMixerPad* pad, guint id, const GValue* value)
{
    switch (id) {
    case PAD_PROP_XPOS:
        pad->xpos = g_value_get_int(value);
        break;
    case PAD_PROP_YPOS:
        pad->ypos = g_value_get_int(value);
        break;
    case PAD_PROP_WIDTH:
        pad->width = g_value_get_int(value);
        break;
    case PAD_PROP_HEIGHT:
        pad->height = g_value_get_int(value);
        break;
    case PAD_PROP_ZORDER:
        pad->zorder = g_value_get_uint(value);
        break;
    case PAD_PROP_ALPHA:
        pad->alpha = g_value_get_double(value);
        break;
    case PAD_PROP_IGNORE:
        pad->ignore = g_value_get_boolean(value);
        break;
    default:
        break;
    }
}


void setPadProperty(GObject* object, guint id, const GValue* value, GParamSpec* pspec)
{
    KivCanvasMixerPad* pad = KIV_CANVAS_MIXER_PAD(object);
    if (!pad->crop) {
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
        return;
    }
    if (const char* name = padPlacementName(id)) {
        keepPlacement(pad, id, value);
        g_autoptr(GstPad) placement = placementOf(pad);
        if (placement && id == PAD_PROP_ZORDER)
            g_object_set(placement, name, g_value_get_uint(value), nullptr);
        else if (placement)
            g_object_set(placement, name, g_value_get_int(value), nullptr);
    } else if (const char* edge = padCropName(id)) {
        g_object_set(pad->crop, edge, g_value_get_int(value), nullptr);
    } else if (id == PAD_PROP_FLIP_METHOD) {
        pad->flipMethod = g_value_get_int(value);
        kiv_video_flip_set_transformation(pad->flip, pad->flipMethod);
    } else if (id == PAD_PROP_ALPHA || id == PAD_PROP_IGNORE) {
        keepPlacement(pad, id, value);
        applyAlpha(pad);
    } else {
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
    }
}

void getPadProperty(GObject* object, guint id, GValue* value, GParamSpec* pspec)
{
    KivCanvasMixerPad* pad = KIV_CANVAS_MIXER_PAD(object);
    if (!pad->crop) {
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
        return;
    }
    int number = 0;
    if (id == PAD_PROP_ZORDER) {
        g_value_set_uint(value, pad->zorder);
    } else if (id == PAD_PROP_XPOS || id == PAD_PROP_YPOS || id == PAD_PROP_WIDTH || id == PAD_PROP_HEIGHT) {
        const int* kept[] = {&pad->xpos, &pad->ypos, &pad->width, &pad->height};
        g_value_set_int(value, *kept[id - PAD_PROP_XPOS]);
    } else if (const char* edge = padCropName(id)) {
        g_object_get(pad->crop, edge, &number, nullptr);
        g_value_set_int(value, number);
    } else if (id == PAD_PROP_FLIP_METHOD) {
        g_value_set_int(value, pad->flipMethod);
    } else if (id == PAD_PROP_ALPHA) {
        g_value_set_double(value, pad->alpha);
    } else if (id == PAD_PROP_IGNORE) {
        g_value_set_boolean(value, pad->ignore);
    } else {
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
    }
}

void finalizePad(GObject* object)
{
    KivCanvasMixerPad* pad = KIV_CANVAS_MIXER_PAD(object);
    for (GstElement* child : {pad->download, pad->crop, pad->flip}) {
        if (child)
            gst_object_unref(child);
    }
    if (pad->placement)
        gst_object_unref(pad->placement);
    delete pad->overlay;
    delete pad->alphaWatch;
    G_OBJECT_CLASS(kiv_canvas_mixer_pad_parent_class)->finalize(object);
}

void installInt(GObjectClass* klass, guint id, const char* name, int minimum, int fallback)
{
    g_object_class_install_property(
        klass, id,
        g_param_spec_int(name, name, name, minimum, G_MAXINT, fallback,
                         GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS)));
}

void kiv_canvas_mixer_pad_class_init(KivCanvasMixerPadClass* klass)
{
    auto* objectClass = G_OBJECT_CLASS(klass);
    const auto flags = GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS);
    objectClass->set_property = setPadProperty;
    objectClass->get_property = getPadProperty;
    objectClass->finalize = finalizePad;
    installInt(objectClass, PAD_PROP_XPOS, "xpos", G_MININT, 0);
    installInt(objectClass, PAD_PROP_YPOS, "ypos", G_MININT, 0);
    installInt(objectClass, PAD_PROP_WIDTH, "width", 0, 0);
    installInt(objectClass, PAD_PROP_HEIGHT, "height", 0, 0);
    g_object_class_install_property(
        objectClass, PAD_PROP_ALPHA,
        g_param_spec_double("alpha", "Alpha", "Opacity", 0.0, 1.0, 1.0, flags));
    g_object_class_install_property(
        objectClass, PAD_PROP_ZORDER,
        g_param_spec_uint("zorder", "Z-order", "Stacking order", 0, G_MAXUINT, 0, flags));
    installInt(objectClass, PAD_PROP_CROP_TOP, "crop-top", 0, 0);
    installInt(objectClass, PAD_PROP_CROP_LEFT, "crop-left", 0, 0);
    installInt(objectClass, PAD_PROP_CROP_BOTTOM, "crop-bottom", 0, 0);
    installInt(objectClass, PAD_PROP_CROP_RIGHT, "crop-right", 0, 0);
    installInt(objectClass, PAD_PROP_FLIP_METHOD, "flip-method", 0, 0);
    g_object_class_install_property(
        objectClass, PAD_PROP_IGNORE,
        g_param_spec_boolean("ignore", "Ignore", "Linked but never drawn", FALSE, flags));
}

void kiv_canvas_mixer_pad_init(KivCanvasMixerPad* pad)
{
    pad->download = nullptr;
    pad->crop = nullptr;
    pad->flip = nullptr;
    pad->placement = nullptr;
    pad->flipMethod = 0;
    pad->alpha = 1.0;
    pad->ignore = FALSE;
    pad->xpos = pad->ypos = pad->width = pad->height = 0;
    pad->zorder = 0;
    pad->serial = 0;
    pad->negotiated = FALSE;
    pad->hasAlpha = FALSE;
    pad->overlay = nullptr;
    pad->alphaWatch = nullptr;
    pad->sendingCaps = FALSE;
    pad->routeSeen = 0;
    pad->routeProbe = 0;
    gst_segment_init(&pad->segment, GST_FORMAT_TIME);
}

// ---- The mixer

enum {
    PROP_0,
    PROP_BACKGROUND,
    PROP_BACKGROUND_IMAGE,
    PROP_CUSTOM_COLORS,
    PROP_LATENCY,
    PROP_DRAW_GRID,
    PROP_PASS_THROUGH,
};

struct KivCanvasMixerBin {
    GstBin parent;
    GstElement* compositor;
    GMutex lock; // guards the background layer against the canvas-size notification
    int background;
    gchar* image;
    guint64 latency; // as set; the compositor's is larger by the input conversion
    GstStructure* colours;
    GstStructure* grid;
    GstElement* layer[3];    // the background picture's elements, or nulls
    GstPad* layerPad;        // its compositor pad, owned
    int canvasWidth;
    int canvasHeight;
    guint nextPad;
    guint routeGeneration; // changes whenever an input's route may have to change
};

struct KivCanvasMixerBinClass {
    GstBinClass parentClass;
    const MemoryNames* memory;
};

G_DEFINE_TYPE(KivCanvasMixerBin, kiv_canvas_mixer_bin, GST_TYPE_BIN)

#define KIV_CANVAS_MIXER_BIN(object) (reinterpret_cast<KivCanvasMixerBin*>(object))

const MemoryNames* memoryOf(gpointer mixer)
{
    return reinterpret_cast<KivCanvasMixerBinClass*>(G_OBJECT_GET_CLASS(mixer))->memory;
}

// ---- Inputs with alpha on a system canvas
//
// The compositor would mix the whole canvas in an alpha format and convert it back every frame
// for one such input, so an input with alpha that no mixed input covers leaves the compositor and
// is laid over the canvas in the canvas's own format, touching only its rectangle.

bool isSystemMixer(gpointer mixer)
{
    return memoryOf(mixer)->upload == nullptr;
}

// The mixer a pad belongs to, or null before it is added.
KivCanvasMixerBin* mixerOf(KivCanvasMixerPad* pad)
{
    GstObject* parent = GST_OBJECT_PARENT(pad);
    return parent ? KIV_CANVAS_MIXER_BIN(parent) : nullptr;
}

// Called with the mixer's lock held.
void placeOverlay(KivCanvasMixerPad* pad)
{
    if (pad->overlay)
        pad->overlay->place(pad->xpos, pad->ypos, pad->width, pad->height, pad->ignore ? 0.0 : pad->alpha);
}

GstPad* placementOf(KivCanvasMixerPad* pad)
{
    KivCanvasMixerBin* self = mixerOf(pad);
    if (self)
        g_mutex_lock(&self->lock);
    GstPad* placement = pad->placement ? GST_PAD(gst_object_ref(pad->placement)) : nullptr;
    if (self)
        g_mutex_unlock(&self->lock);
    return placement;
}

void keepPlacement(KivCanvasMixerPad* pad, guint id, const GValue* value)
{
    KivCanvasMixerBin* self = mixerOf(pad);
    if (self)
        g_mutex_lock(&self->lock);
    mirrorPlacement(pad, id, value);
    placeOverlay(pad);
    if (self && (id == PAD_PROP_ZORDER || id == PAD_PROP_IGNORE))
        ++self->routeGeneration;
    if (self)
        g_mutex_unlock(&self->lock);
}

// An input with alpha is laid over the canvas when no mixed input is drawn above it. Called with
// the mixer's lock held.
bool wantsOverlay(KivCanvasMixerBin* self, KivCanvasMixerPad* pad)
{
    if (!pad->hasAlpha)
        return false;
    bool onTop = true;
    GST_OBJECT_LOCK(self);
    for (GList* item = GST_ELEMENT(self)->sinkpads; item && onTop; item = item->next) {
        auto* other = KIV_CANVAS_MIXER_PAD(item->data);
        if (other == pad || !other->negotiated || other->hasAlpha || other->ignore)
            continue;
        onTop = other->zorder < pad->zorder || (other->zorder == pad->zorder && other->serial < pad->serial);
    }
    GST_OBJECT_UNLOCK(self);
    GST_DEBUG_OBJECT(pad, "z-order %u: %s", pad->zorder, onTop ? "on top" : "under a mixed input");
    return onTop;
}

// On the input's streaming thread: out of the compositor into an overlay, or back.
void route(KivCanvasMixerBin* self, KivCanvasMixerPad* pad, GstPad* flipSrc, bool overlay)
{
    if (overlay == (pad->overlay != nullptr))
        return;
    if (overlay) {
        g_mutex_lock(&self->lock);
        GstPad* placement = pad->placement;
        pad->placement = nullptr;
        pad->overlay = new KivCanvasOverlay();
        placeOverlay(pad);
        g_mutex_unlock(&self->lock);
        if (placement) {
            gst_pad_unlink(flipSrc, placement);
            gst_element_release_request_pad(self->compositor, placement);
            gst_object_unref(placement);
        }
        GST_INFO_OBJECT(pad, "laid over the canvas");
        return;
    }
    GstPad* placement = gst_element_request_pad_simple(self->compositor, "sink_%u");
    g_mutex_lock(&self->lock);
    g_object_set(placement, "xpos", pad->xpos, "ypos", pad->ypos, "width", pad->width, "height", pad->height,
                 "zorder", pad->zorder, "alpha", pad->ignore ? 0.0 : pad->alpha, nullptr);
    KivCanvasOverlay* old = pad->overlay;
    pad->overlay = nullptr;
    pad->placement = placement;
    g_mutex_unlock(&self->lock);
    delete old;
    if (gst_pad_link(flipSrc, placement) != GST_PAD_LINK_OK)
        GST_ERROR_OBJECT(pad, "the input cannot rejoin the compositor");
    GST_INFO_OBJECT(pad, "mixed by the compositor");
}

GstPadProbeReturn swallow(GstPadProbeInfo* info)
{
    gst_mini_object_unref(GST_MINI_OBJECT(GST_PAD_PROBE_INFO_DATA(info)));
    GST_PAD_PROBE_INFO_DATA(info) = nullptr;
    return GST_PAD_PROBE_HANDLED;
}

// Longest single wait of an overlay's input, so that a pad going flushing is seen soon.
constexpr GstClockTime kPaceStep = 50 * GST_MSECOND;

// An overlay takes its input's frames at their time, as the compositor would: an input that is not
// live (a picture) would otherwise run as fast as it can.
void paceOverlayFrame(KivCanvasMixerBin* self, KivCanvasMixerPad* pad, GstPad* flipSrc, GstBuffer* buffer)
{
    const guint64 running = gst_segment_to_running_time(&pad->segment, GST_FORMAT_TIME, GST_BUFFER_PTS(buffer));
    g_autoptr(GstClock) clock = gst_element_get_clock(GST_ELEMENT(self));
    if (!clock || !GST_CLOCK_TIME_IS_VALID(running) || GST_STATE(self) != GST_STATE_PLAYING)
        return;
    const GstClockTime due = gst_element_get_base_time(GST_ELEMENT(self)) + running;
    for (GstClockTime now = gst_clock_get_time(clock); now < due && !GST_PAD_IS_FLUSHING(flipSrc);
         now = gst_clock_get_time(clock)) {
        GstClockID until = gst_clock_new_single_shot_id(clock, std::min(due, now + kPaceStep));
        gst_clock_id_wait(until, nullptr);
        gst_clock_id_unref(until);
    }
}

// The chroma siting the canvas downstream asks for, or null when it asks for none.
gchar* canvasChromaSite(KivCanvasMixerBin* self)
{
    g_autoptr(GstPad) src = gst_element_get_static_pad(self->compositor, "src");
    g_autoptr(GstCaps) allowed = src ? gst_pad_peer_query_caps(src, nullptr) : nullptr;
    if (!allowed || gst_caps_is_empty(allowed) || gst_caps_is_any(allowed))
        return nullptr;
    const gchar* site = gst_structure_get_string(gst_caps_get_structure(allowed, 0), "chroma-site");
    return site ? g_strdup(site) : nullptr;
}

// An RGB input has no chroma siting of its own. The compositor compares it with the canvas's all
// the same and copies every frame of an input that differs, so the input takes the canvas's.
void takeCanvasChromaSite(KivCanvasMixerBin* self, GstPadProbeInfo* info)
{
    GstCaps* caps = nullptr;
    gst_event_parse_caps(GST_PAD_PROBE_INFO_EVENT(info), &caps);
    GstVideoInfo video;
    if (!caps || !gst_video_info_from_caps(&video, caps) || !GST_VIDEO_INFO_IS_RGB(&video)
        || gst_structure_has_field(gst_caps_get_structure(caps, 0), "chroma-site"))
        return;
    g_autofree gchar* site = canvasChromaSite(self);
    if (!site)
        return;
    GstCaps* sited = gst_caps_copy(caps);
    gst_caps_set_simple(sited, "chroma-site", G_TYPE_STRING, site, nullptr);
    gst_event_unref(GST_PAD_PROBE_INFO_EVENT(info));
    GST_PAD_PROBE_INFO_DATA(info) = gst_event_new_caps(sited);
    gst_caps_unref(sited);
}

// Caps given again as they were keep the description the input's frames were found to need.
void describeOpacity(KivCanvasMixerPad* pad, GstPadProbeInfo* info)
{
    GstCaps* given = nullptr;
    gst_event_parse_caps(GST_PAD_PROBE_INFO_EVENT(info), &given);
    GstCaps* described = pad->alphaWatch->describe(given);
    if (described != given) {
        gst_event_unref(GST_PAD_PROBE_INFO_EVENT(info));
        GST_PAD_PROBE_INFO_DATA(info) = gst_event_new_caps(described);
    }
    gst_caps_unref(described);
}

GstPadProbeReturn routeEvent(KivCanvasMixerBin* self, KivCanvasMixerPad* pad, GstPad* flipSrc, GstPadProbeInfo* info)
{
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    if (GST_EVENT_TYPE(event) == GST_EVENT_SEGMENT)
        gst_event_copy_segment(event, &pad->segment);
    if (GST_EVENT_TYPE(event) == GST_EVENT_CAPS) {
        takeCanvasChromaSite(self, info);
        if (!pad->sendingCaps)
            describeOpacity(pad, info);
        event = GST_PAD_PROBE_INFO_EVENT(info);
        GstCaps* caps = nullptr;
        gst_event_parse_caps(event, &caps);
        GstVideoInfo video;
        const bool alpha = gst_video_info_from_caps(&video, caps) && GST_VIDEO_INFO_HAS_ALPHA(&video);
        g_mutex_lock(&self->lock);
        if (!pad->negotiated || bool(pad->hasAlpha) != alpha)
            ++self->routeGeneration;
        pad->negotiated = TRUE;
        pad->hasAlpha = alpha;
        pad->routeSeen = self->routeGeneration;
        const bool overlay = wantsOverlay(self, pad);
        g_mutex_unlock(&self->lock);
        route(self, pad, flipSrc, overlay);
        if (overlay) {
            g_mutex_lock(&self->lock);
            pad->overlay->setCaps(caps);
            g_mutex_unlock(&self->lock);
        }
    }
    return pad->overlay ? swallow(info) : GST_PAD_PROBE_OK;
}

// A frame whose alpha is full everywhere goes on described in the format's twin without alpha,
// so that it is mixed as opaque; a frame that shows through again goes on as it was given.
void sendOpacity(KivCanvasMixerPad* pad, GstPad* flipSrc, GstBuffer* buffer)
{
    GstCaps* caps = buffer ? pad->alphaWatch->capsBefore(buffer) : nullptr;
    if (!caps)
        return;
    g_autofree gchar* described = gst_caps_to_string(caps);
    GST_INFO_OBJECT(pad, "frames go on as %s", described);
    pad->sendingCaps = TRUE;
    gst_pad_push_event(flipSrc, gst_event_new_caps(caps));
    pad->sendingCaps = FALSE;
    gst_caps_unref(caps);
}

GstPadProbeReturn routeBuffer(KivCanvasMixerBin* self, KivCanvasMixerPad* pad, GstPad* flipSrc, GstPadProbeInfo* info)
{
    sendOpacity(pad, flipSrc, GST_PAD_PROBE_INFO_BUFFER(info));
    if (GST_PAD_PROBE_INFO_BUFFER(info))
        GST_PAD_PROBE_INFO_DATA(info) = pad->alphaWatch->relabel(GST_PAD_PROBE_INFO_BUFFER(info));
    g_mutex_lock(&self->lock);
    const bool reroute = pad->negotiated && pad->routeSeen != self->routeGeneration;
    pad->routeSeen = self->routeGeneration;
    const bool overlay = reroute ? wantsOverlay(self, pad) : pad->overlay != nullptr;
    g_mutex_unlock(&self->lock);
    if (reroute && overlay != (pad->overlay != nullptr)) {
        route(self, pad, flipSrc, overlay);
        g_autoptr(GstCaps) caps = overlay ? gst_pad_get_current_caps(flipSrc) : nullptr;
        g_mutex_lock(&self->lock);
        if (caps)
            pad->overlay->setCaps(caps);
        g_mutex_unlock(&self->lock);
    }
    if (!pad->overlay)
        return GST_PAD_PROBE_OK;
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    if (buffer && pad->overlay->isNewContent(buffer)) {
        g_mutex_lock(&self->lock);
        pad->overlay->setFrame(buffer);
        g_mutex_unlock(&self->lock);
    }
    // Paced after it is taken: a frame that came early stays on show while the input waits.
    if (buffer)
        paceOverlayFrame(self, pad, flipSrc, buffer);
    return swallow(info);
}

GstPadProbeReturn routeInput(GstPad* flipSrc, GstPadProbeInfo* info, gpointer data)
{
    auto* pad = KIV_CANVAS_MIXER_PAD(data);
    KivCanvasMixerBin* self = mixerOf(pad);
    if (!self)
        return GST_PAD_PROBE_OK;
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM)
        return routeEvent(self, pad, flipSrc, info);
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_BUFFER)
        return routeBuffer(self, pad, flipSrc, info);
    return pad->overlay ? swallow(info) : GST_PAD_PROBE_OK;
}

bool beforeInZorder(KivCanvasMixerPad* a, KivCanvasMixerPad* b)
{
    return a->zorder != b->zorder ? a->zorder < b->zorder : a->serial < b->serial;
}

// The overlays' rectangles bottom first; null when there are none. Takes the mixer's lock.
GstVideoOverlayComposition* overlayComposition(KivCanvasMixerBin* self)
{
    KivCanvasMixerPad* pads[64];
    int count = 0;
    g_mutex_lock(&self->lock);
    GST_OBJECT_LOCK(self);
    for (GList* item = GST_ELEMENT(self)->sinkpads; item && count < 64; item = item->next) {
        auto* pad = KIV_CANVAS_MIXER_PAD(item->data);
        if (pad->overlay)
            pads[count++] = pad;
    }
    GST_OBJECT_UNLOCK(self);
    std::sort(pads, pads + count, beforeInZorder);
    GstVideoOverlayComposition* composition = nullptr;
    for (int i = 0; i < count; ++i) {
        GstVideoOverlayRectangle* rectangle = pads[i]->overlay->rectangle();
        if (!rectangle)
            continue;
        if (composition)
            gst_video_overlay_composition_add_rectangle(composition, rectangle);
        else
            composition = gst_video_overlay_composition_new(rectangle);
        gst_video_overlay_rectangle_unref(rectangle);
    }
    g_mutex_unlock(&self->lock);
    return composition;
}

// The overlays go into each mixed frame in the canvas's format.
void blendOverlays(KivCanvasMixerBin* self, GstPad* pad, GstPadProbeInfo* info)
{
    GstVideoOverlayComposition* composition = overlayComposition(self);
    if (!composition)
        return;
    g_autoptr(GstCaps) caps = gst_pad_get_current_caps(pad);
    GstVideoInfo video;
    if (caps && gst_video_info_from_caps(&video, caps)) {
        GstBuffer* buffer = gst_buffer_make_writable(GST_PAD_PROBE_INFO_BUFFER(info));
        GST_PAD_PROBE_INFO_DATA(info) = buffer;
        GstVideoFrame frame;
        if (gst_video_frame_map(&frame, &video, buffer, GST_MAP_READWRITE)) {
            if (!gst_video_overlay_composition_blend(composition, &frame))
                GST_WARNING_OBJECT(self, "the overlays cannot be blended into %s", GST_VIDEO_INFO_NAME(&video));
            gst_video_frame_unmap(&frame);
        }
    }
    gst_video_overlay_composition_unref(composition);
}

void sizeLayer(KivCanvasMixerBin* self)
{
    if (self->layerPad && self->canvasWidth > 0)
        g_object_set(self->layerPad, "xpos", 0, "ypos", 0, "width", self->canvasWidth, "height",
                     self->canvasHeight, "zorder", 0u, nullptr);
}

// The grid goes into each mixed frame before it leaves for the GPU.
GstPadProbeReturn drawGrid(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    auto* self = KIV_CANVAS_MIXER_BIN(data);
    if (isSystemMixer(self))
        blendOverlays(self, pad, info);
    KivCanvasGrid::Settings grid;
    g_mutex_lock(&self->lock);
    const bool shown = KivCanvasGrid::read(self->grid, grid);
    g_mutex_unlock(&self->lock);
    g_autoptr(GstCaps) caps = shown ? gst_pad_get_current_caps(pad) : nullptr;
    GstVideoInfo video;
    if (!caps || !gst_video_info_from_caps(&video, caps))
        return GST_PAD_PROBE_OK;
    GstBuffer* buffer = gst_buffer_make_writable(GST_PAD_PROBE_INFO_BUFFER(info));
    GST_PAD_PROBE_INFO_DATA(info) = buffer;
    GstVideoFrame frame;
    if (!gst_video_frame_map(&frame, &video, buffer, GST_MAP_WRITE))
        return GST_PAD_PROBE_OK;
    if (!KivCanvasGrid::draw(&frame, grid))
        GST_WARNING_OBJECT(self, "the grid needs a packed RGB canvas");
    gst_video_frame_unmap(&frame);
    return GST_PAD_PROBE_OK;
}

void onCanvasCaps(GstPad* pad, GParamSpec*, gpointer data)
{
    auto* self = KIV_CANVAS_MIXER_BIN(data);
    g_autoptr(GstCaps) caps = gst_pad_get_current_caps(pad);
    if (!caps)
        return;
    GstStructure* structure = gst_caps_get_structure(caps, 0);
    g_mutex_lock(&self->lock);
    gst_structure_get_int(structure, "width", &self->canvasWidth);
    gst_structure_get_int(structure, "height", &self->canvasHeight);
    sizeLayer(self);
    g_mutex_unlock(&self->lock);
}

// The background layer's elements and compositor pad, taken out of the mixer.
struct TakenLayer {
    GstElement* elements[3];
    GstPad* pad;
};

// Under the mixer's lock.
TakenLayer takeLayer(KivCanvasMixerBin* self)
{
    TakenLayer taken{{self->layer[0], self->layer[1], self->layer[2]}, self->layerPad};
    for (GstElement*& element : self->layer)
        element = nullptr;
    self->layerPad = nullptr;
    return taken;
}

// Outside the mixer's lock: stopping the layer waits for its thread, which may wait for the
// compositor to take its frame, and the compositor takes the lock for each frame it makes.
void dropLayer(KivCanvasMixerBin* self, const TakenLayer& taken)
{
    if (!taken.pad)
        return;
    for (GstElement* element : taken.elements) {
        if (!element)
            continue;
        gst_element_set_locked_state(element, TRUE);
        gst_element_set_state(element, GST_STATE_NULL);
        gst_bin_remove(GST_BIN(self), element);
    }
    gst_element_release_request_pad(self->compositor, taken.pad);
    gst_object_unref(taken.pad);
}

// The custom colour as the test source's ARGB word; over black where the layer has no alpha.
guint colourWord(const GstStructure* colours, bool opaque)
{
    double red = 0, green = 0, blue = 0, alpha = 1;
    if (colours) {
        gst_structure_get_double(colours, "red", &red);
        gst_structure_get_double(colours, "green", &green);
        gst_structure_get_double(colours, "blue", &blue);
        gst_structure_get_double(colours, "alpha", &alpha);
    }
    if (opaque)
        return QColor::fromRgbF(float(red * alpha), float(green * alpha), float(blue * alpha)).rgba();
    return QColor::fromRgbF(float(red), float(green), float(blue), float(alpha)).rgba();
}

// A live picture under every input, stretched over the canvas: a colour, or the image drawn
// over black at its own size.
void addLayer(KivCanvasMixerBin* self)
{
    QSize size(kColourPictureSize, kColourPictureSize);
    if (self->background == kImageBackground) {
        size = self->image ? QImageReader(QString::fromUtf8(self->image)).size() : QSize();
        if (!size.isValid()) {
            GST_WARNING_OBJECT(self, "no background picture in %s", self->image ? self->image : "");
            return;
        }
    }
    GstElement* source = gst_element_factory_make("videotestsrc", nullptr);
    GstElement* filter = gst_element_factory_make("capsfilter", nullptr);
    GstElement* overlay = self->background == kImageBackground
                              ? gst_element_factory_make("gdkpixbufoverlay", nullptr)
                              : nullptr;
    g_object_set(source, "is-live", TRUE, "pattern", self->background == kImageBackground ? 2 : 17,
                 "foreground-color", colourWord(self->colours, isSystemMixer(self)), nullptr);
    // On a system canvas the layer comes in the canvas's format, so that the canvas never mixes in RGBA.
    const char* format = isSystemMixer(self) ? "NV12" : "RGBA";
    g_autoptr(GstCaps) caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, format, "width",
                                                  G_TYPE_INT, size.width(), "height", G_TYPE_INT, size.height(), nullptr);
    g_object_set(filter, "caps", caps, nullptr);
    if (overlay)
        g_object_set(overlay, "location", self->image, "overlay-width", size.width(), "overlay-height",
                     size.height(), nullptr);
    self->layer[0] = source;
    self->layer[1] = filter;
    self->layer[2] = overlay;
    GstElement* last = overlay ? overlay : filter;
    gst_bin_add_many(GST_BIN(self), source, filter, nullptr);
    if (overlay)
        gst_bin_add(GST_BIN(self), overlay);
    gst_element_link_many(source, filter, overlay, nullptr);
    self->layerPad = gst_element_request_pad_simple(self->compositor, "sink_%u");
    g_autoptr(GstPad) src = gst_element_get_static_pad(last, "src");
    gst_pad_link(src, self->layerPad);
    sizeLayer(self);
    for (GstElement* element : {overlay, filter, source}) {
        if (element)
            gst_element_sync_state_with_parent(element);
    }
}

void applyBackground(KivCanvasMixerBin* self)
{
    const int value = self->background >= 0 && self->background <= kImageBackground ? self->background : 1;
    gst_util_set_object_arg(G_OBJECT(self->compositor), "background", kCompositorBackground[value]);
    g_mutex_lock(&self->lock);
    TakenLayer old = takeLayer(self);
    g_mutex_unlock(&self->lock);
    dropLayer(self, old);
    g_mutex_lock(&self->lock);
    if (value == kCustomColourBackground || value == kImageBackground)
        addLayer(self);
    g_mutex_unlock(&self->lock);
}

void setMixerProperty(GObject* object, guint id, const GValue* value, GParamSpec* pspec)
{
    auto* self = KIV_CANVAS_MIXER_BIN(object);
    switch (id) {
    case PROP_BACKGROUND:
        self->background = g_value_get_int(value);
        applyBackground(self);
        break;
    case PROP_BACKGROUND_IMAGE:
        g_free(self->image);
        self->image = g_value_dup_string(value);
        if (self->background == kImageBackground)
            applyBackground(self);
        break;
    case PROP_CUSTOM_COLORS:
        if (self->colours)
            gst_structure_free(self->colours);
        self->colours = static_cast<GstStructure*>(g_value_dup_boxed(value));
        if (self->background == kCustomColourBackground)
            applyBackground(self);
        break;
    case PROP_LATENCY:
        self->latency = g_value_get_uint64(value);
        g_object_set(self->compositor, "latency", self->latency + kInputConversionLatency, nullptr);
        break;
    case PROP_DRAW_GRID:
        g_mutex_lock(&self->lock);
        if (self->grid)
            gst_structure_free(self->grid);
        self->grid = static_cast<GstStructure*>(g_value_dup_boxed(value));
        g_mutex_unlock(&self->lock);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
    }
}

void getMixerProperty(GObject* object, guint id, GValue* value, GParamSpec* pspec)
{
    auto* self = KIV_CANVAS_MIXER_BIN(object);
    switch (id) {
    case PROP_BACKGROUND:
        g_value_set_int(value, self->background);
        break;
    case PROP_BACKGROUND_IMAGE:
        g_value_set_string(value, self->image);
        break;
    case PROP_CUSTOM_COLORS:
        g_value_set_boxed(value, self->colours);
        break;
    case PROP_LATENCY:
        g_value_set_uint64(value, self->latency);
        break;
    case PROP_DRAW_GRID:
        g_mutex_lock(&self->lock);
        g_value_set_boxed(value, self->grid);
        g_mutex_unlock(&self->lock);
        break;
    case PROP_PASS_THROUGH:
        g_value_set_boolean(value, self->compositor && KivPassThroughCompositor::handsOn(self->compositor));
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
    }
}

// Each input: back to system memory, cropped in source pixels, turned, then placed.
GstPad* requestNewPad(GstElement* element, GstPadTemplate* templ, const gchar* name, const GstCaps*)
{
    auto* self = KIV_CANVAS_MIXER_BIN(element);
    const char* downloadName = memoryOf(self)->download;
    GstElement* download = downloadName ? gst_element_factory_make(downloadName, nullptr) : nullptr;
    GstElement* crop = gst_element_factory_make("videocrop", nullptr);
    GstElement* flip = gst_element_factory_make("videoflip", nullptr);
    if ((downloadName && !download) || !crop || !flip) {
        GST_ERROR_OBJECT(self, "missing elements for an input");
        for (GstElement* made : {download, crop, flip})
            if (made)
                gst_object_unref(made);
        return nullptr;
    }
    kiv_video_flip_set_transformation(flip, 0);
    gst_bin_add_many(GST_BIN(self), crop, flip, nullptr);
    gst_element_link(crop, flip);
    if (download) {
        gst_bin_add(GST_BIN(self), download);
        gst_element_link(download, crop);
    }
    GstPad* placement = gst_element_request_pad_simple(self->compositor, "sink_%u");
    g_autoptr(GstPad) flipSrc = gst_element_get_static_pad(flip, "src");
    gst_pad_link(flipSrc, placement);

    GST_OBJECT_LOCK(self);
    g_autofree gchar* padName = name ? g_strdup(name) : g_strdup_printf("sink_%u", self->nextPad);
    ++self->nextPad;
    GST_OBJECT_UNLOCK(self);
    auto* pad = KIV_CANVAS_MIXER_PAD(g_object_new(kiv_canvas_mixer_pad_get_type(), "name", padName,
                                                  "direction", GST_PAD_SINK, "template", templ,
                                                  nullptr));
    pad->download = download ? GST_ELEMENT(gst_object_ref(download)) : nullptr;
    pad->crop = GST_ELEMENT(gst_object_ref(crop));
    pad->flip = GST_ELEMENT(gst_object_ref(flip));
    pad->placement = placement;
    pad->serial = self->nextPad;
    pad->alphaWatch = isSystemMixer(self) ? new KivAlphaWatch() : nullptr;
    if (isSystemMixer(self))
        pad->routeProbe = gst_pad_add_probe(flipSrc, GstPadProbeType(GST_PAD_PROBE_TYPE_DATA_DOWNSTREAM),
                                            routeInput, pad, nullptr);
    g_autoptr(GstPad) target = gst_element_get_static_pad(download ? download : crop, "sink");
    gst_ghost_pad_set_target(GST_GHOST_PAD(pad), target);
    for (GstElement* child : {flip, crop, download}) {
        if (child)
            gst_element_sync_state_with_parent(child);
    }
    if (GST_STATE(element) > GST_STATE_READY)
        gst_pad_set_active(GST_PAD(pad), TRUE);
    gst_element_add_pad(element, GST_PAD(pad));
    return GST_PAD(pad);
}

void releasePad(GstElement* element, GstPad* ghost)
{
    auto* self = KIV_CANVAS_MIXER_BIN(element);
    KivCanvasMixerPad* pad = KIV_CANVAS_MIXER_PAD(ghost);
    gst_ghost_pad_set_target(GST_GHOST_PAD(ghost), nullptr);
    // While the bin is disposed its children may be gone already.
    for (GstElement* child : {pad->download, pad->crop, pad->flip}) {
        if (!child || GST_OBJECT_PARENT(child) != GST_OBJECT(self))
            continue;
        gst_element_set_locked_state(child, TRUE);
        gst_element_set_state(child, GST_STATE_NULL);
        gst_bin_remove(GST_BIN(self), child);
    }
    if (pad->routeProbe) {
        g_autoptr(GstPad) flipSrc = gst_element_get_static_pad(pad->flip, "src");
        gst_pad_remove_probe(flipSrc, pad->routeProbe);
        pad->routeProbe = 0;
    }
    g_mutex_lock(&self->lock);
    GstPad* placement = pad->placement;
    pad->placement = nullptr;
    KivCanvasOverlay* overlay = pad->overlay;
    pad->overlay = nullptr;
    ++self->routeGeneration;
    g_mutex_unlock(&self->lock);
    delete overlay;
    if (placement && GST_OBJECT_PARENT(placement))
        gst_element_release_request_pad(GST_ELEMENT(GST_OBJECT_PARENT(placement)), placement);
    if (placement)
        gst_object_unref(placement);
    gst_element_remove_pad(element, ghost);
}

// Links the compositor to the output. Left open before its inputs have caps, a compositor picks
// its richest format (ABGR64) from the Vulkan upload's raw caps, and the upload's image pool
// aborts on it: the canvas is held to a format Vulkan images hold.
bool linkToOutput(GstElement* compositor, GstElement* output)
{
    if (g_strcmp0(GST_OBJECT_NAME(gst_element_get_factory(output)), "vulkanupload") != 0)
        return gst_element_link(compositor, output);
    g_autoptr(GstCaps) caps = gst_caps_from_string("video/x-raw, format=(string){ BGRA, RGBA }");
    return gst_element_link_filtered(compositor, output, caps);
}

// An overlay or the grid is drawn into every mixed frame, so no input's frame goes on as it came.
bool drawnOverCanvas(gpointer data)
{
    auto* self = KIV_CANVAS_MIXER_BIN(data);
    KivCanvasGrid::Settings grid;
    g_mutex_lock(&self->lock);
    bool drawn = KivCanvasGrid::read(self->grid, grid);
    GST_OBJECT_LOCK(self);
    for (GList* item = GST_ELEMENT(self)->sinkpads; item && !drawn; item = item->next)
        drawn = KIV_CANVAS_MIXER_PAD(item->data)->overlay != nullptr;
    GST_OBJECT_UNLOCK(self);
    g_mutex_unlock(&self->lock);
    return drawn;
}

// A canvas in GPU memory mixes each of its frames, which go back to GPU memory from the mixer's own.
bool alwaysMixed(gpointer)
{
    return true;
}

void constructedMixer(GObject* object)
{
    G_OBJECT_CLASS(kiv_canvas_mixer_bin_parent_class)->constructed(object);
    auto* self = KIV_CANVAS_MIXER_BIN(object);
    // Every canvas keeps its timeline when its first input comes; one in system memory also hands
    // one input's frames on when that input alone makes them.
    self->compositor = KivPassThroughCompositor::make(isSystemMixer(self) ? drawnOverCanvas : alwaysMixed, self);
    // In system memory the compositor mixes in the inputs' own format, converted once for the canvas.
    const char* outputName = memoryOf(self)->upload ? memoryOf(self)->upload : "kivcanvasconvert";
    GstElement* output = memoryOf(self)->upload ? gst_element_factory_make(outputName, nullptr)
                                                : GST_ELEMENT(g_object_new(KIV_TYPE_CANVAS_CONVERT, nullptr));
    if (!self->compositor || !output) {
        GST_ERROR_OBJECT(self, "no compositor or %s element", outputName);
        return;
    }
    KivVulkanFrameHold::attach(output);
    gst_util_set_object_arg(G_OBJECT(self->compositor), "background", "black");
    g_object_set(self->compositor, "latency", kInputConversionLatency, nullptr);
    // Blending spread over worker threads costs about twice the CPU of blending in the mixer's own
    // thread, and the canvas runs beside encoders that keep every core busy.
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(self->compositor), "max-threads"))
        g_object_set(self->compositor, "max-threads", 1u, nullptr);
    gst_bin_add_many(GST_BIN(self), self->compositor, output, nullptr);
    if (!linkToOutput(self->compositor, output))
        GST_ERROR_OBJECT(self, "failed to link the compositor to %s", outputName);
    KivCanvasLateFrames::watch(self->compositor);
    if (isSystemMixer(self))
        KivMixedFormat::follow(self->compositor);
    g_autoptr(GstPad) canvas = gst_element_get_static_pad(self->compositor, "src");
    g_signal_connect(canvas, "notify::caps", G_CALLBACK(onCanvasCaps), self);
    g_autoptr(GstPad) src = gst_element_get_static_pad(output, "src");
    // The grid goes into the last frame in system memory.
    gst_pad_add_probe(memoryOf(self)->upload ? canvas : src, GST_PAD_PROBE_TYPE_BUFFER, drawGrid, self, nullptr);
    gst_element_add_pad(GST_ELEMENT(self), gst_ghost_pad_new("src", src));
}

void finalizeMixer(GObject* object)
{
    auto* self = KIV_CANVAS_MIXER_BIN(object);
    if (self->layerPad)
        gst_object_unref(self->layerPad);
    g_free(self->image);
    if (self->colours)
        gst_structure_free(self->colours);
    if (self->grid)
        gst_structure_free(self->grid);
    g_mutex_clear(&self->lock);
    G_OBJECT_CLASS(kiv_canvas_mixer_bin_parent_class)->finalize(object);
}

void kiv_canvas_mixer_bin_class_init(KivCanvasMixerBinClass* klass)
{
    auto* objectClass = G_OBJECT_CLASS(klass);
    const auto flags = GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS);
    objectClass->set_property = setMixerProperty;
    objectClass->get_property = getMixerProperty;
    objectClass->constructed = constructedMixer;
    objectClass->finalize = finalizeMixer;
    g_object_class_install_property(
        objectClass, PROP_BACKGROUND,
        g_param_spec_int("background", "Background", "Background kind", 0, G_MAXINT, 1, flags));
    g_object_class_install_property(
        objectClass, PROP_BACKGROUND_IMAGE,
        g_param_spec_string("background-image", "Background image", "Picture behind the inputs",
                            nullptr, flags));
    g_object_class_install_property(
        objectClass, PROP_CUSTOM_COLORS,
        g_param_spec_boxed("custom-colors", "Custom colours", "Background colour",
                           GST_TYPE_STRUCTURE, flags));
    g_object_class_install_property(
        objectClass, PROP_LATENCY,
        g_param_spec_uint64("latency", "Latency", "Extra latency in nanoseconds", 0, G_MAXUINT64,
                            0, flags));
    g_object_class_install_property(
        objectClass, PROP_DRAW_GRID,
        g_param_spec_boxed("draw-grid", "Grid", "Grid uniforms", GST_TYPE_STRUCTURE, flags));
    g_object_class_install_property(
        objectClass, PROP_PASS_THROUGH,
        g_param_spec_boolean("pass-through", "Pass-through", "The last canvas frame was one input's frame as it came",
                             FALSE, GParamFlags(G_PARAM_READABLE | G_PARAM_STATIC_STRINGS)));
    auto* elementClass = GST_ELEMENT_CLASS(klass);
    elementClass->request_new_pad = requestNewPad;
    elementClass->release_pad = releasePad;
    gst_element_class_set_static_metadata(elementClass, "Canvas mixer", "Filter/Editor/Video/Compositor",
                                          "Places many inputs on one canvas", "Brevant Nova");
    GST_DEBUG_CATEGORY_INIT(kiv_canvas_mixer_debug, "kivcanvasmixer", 0, "canvas mixer");
}

void kiv_canvas_mixer_bin_init(KivCanvasMixerBin* self)
{
    g_mutex_init(&self->lock);
    self->compositor = nullptr;
    self->background = 1;
    self->image = nullptr;
    self->latency = 0;
    self->colours = nullptr;
    self->grid = nullptr;
    self->layer[0] = self->layer[1] = self->layer[2] = nullptr;
    self->layerPad = nullptr;
    self->canvasWidth = 0;
    self->canvasHeight = 0;
    self->nextPad = 0;
    self->routeGeneration = 1;
}

void memoryClassInit(gpointer klass, gpointer data)
{
    auto* mixerClass = static_cast<KivCanvasMixerBinClass*>(klass);
    mixerClass->memory = static_cast<const MemoryNames*>(data);
    g_autoptr(GstCaps) caps = gst_caps_from_string(mixerClass->memory->caps);
    auto* elementClass = GST_ELEMENT_CLASS(klass);
    gst_element_class_add_pad_template(
        elementClass, gst_pad_template_new_with_gtype("sink_%u", GST_PAD_SINK, GST_PAD_REQUEST, caps,
                                                      kiv_canvas_mixer_pad_get_type()));
    gst_element_class_add_pad_template(
        elementClass, gst_pad_template_new("src", GST_PAD_SRC, GST_PAD_ALWAYS, caps));
}

} // namespace

GType KivCanvasMixer::type(Memory memory)
{
    static GType types[3] = {0, 0, 0};
    const int index = int(memory);
    if (types[index])
        return types[index];
    GTypeQuery query;
    g_type_query(kiv_canvas_mixer_bin_get_type(), &query);
    GTypeInfo info{};
    info.class_size = guint16(sizeof(KivCanvasMixerBinClass));
    info.class_init = memoryClassInit;
    info.class_data = &kMemoryNames[index];
    info.instance_size = guint16(query.instance_size);
    types[index] = g_type_register_static(kiv_canvas_mixer_bin_get_type(), kMixerTypeNames[index],
                                          &info, GTypeFlags(0));
    return types[index];
}
