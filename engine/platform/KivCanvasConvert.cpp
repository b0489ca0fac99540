/*
 * Converts raw video frames from one pixel format to another without changing their size.
 * Negotiation runs first: transformCaps offers the other side any format, and fixateCaps settles
 * on this side's own where it can. setInfo then chooses how frames are handled (passthrough, a
 * KivRgbToYuv plan or a GstVideoConverter), and transformFrame follows that choice until the next
 * setInfo or stop. The plan and the converter are kept in the instance, and forgetConversion drops
 * both together.
 */
#include "platform/KivCanvasConvert.h"

#include "platform/KivRgbToYuv.h"

#include <optional>

GST_DEBUG_CATEGORY_STATIC(kiv_canvas_convert_debug);
#define GST_CAT_DEFAULT kiv_canvas_convert_debug

struct _KivCanvasConvert {
    GstVideoFilter parent;
    // GObject allocates the instance without running C++ constructors or destructors, so init
    // builds this member in place and finalize destroys it by hand.
    std::optional<KivRgbToYuv::Plan> plan;
    // Owned. Set only when the formats differ and there is no plan; null in passthrough.
    GstVideoConverter* general;
};

G_DEFINE_TYPE(KivCanvasConvert, kiv_canvas_convert, GST_TYPE_VIDEO_FILTER)

namespace {

#define KIV_CANVAS_CONVERT_CAPS GST_VIDEO_CAPS_MAKE(GST_VIDEO_FORMATS_ALL)

GstStaticPadTemplate sinkTemplate =
    GST_STATIC_PAD_TEMPLATE("sink", GST_PAD_SINK, GST_PAD_ALWAYS, GST_STATIC_CAPS(KIV_CANVAS_CONVERT_CAPS));
GstStaticPadTemplate srcTemplate =
    GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS(KIV_CANVAS_CONVERT_CAPS));

// Leaves both members empty, so it can run again at once: stop and then finalize both call it.
void forgetConversion(KivCanvasConvert* self)
{
    self->plan.reset();
    if (self->general)
        gst_video_converter_free(self->general);
    self->general = nullptr;
}

// Either side may take any format, colorimetry and chroma siting of the same frames.
GstCaps* transformCaps(GstBaseTransform*, GstPadDirection, GstCaps* caps, GstCaps* filter)
{
    GstCaps* result = gst_caps_new_empty();
    for (guint i = 0; i < gst_caps_get_size(caps); ++i) {
        GstStructure* structure = gst_structure_copy(gst_caps_get_structure(caps, i));
        // Width, height, frame rate and pixel shape stay in the structure, which is what holds
        // both sides to one frame size.
        gst_structure_remove_fields(structure, "format", "colorimetry", "chroma-site", nullptr);
        // The merge takes over result, the structure and the copied features. Entries that
        // differed only in a removed field collapse into one: NV12 and BGRA at 1920x1080 become a
        // single 1920x1080 entry.
        result = gst_caps_merge_structure_full(result, structure,
                                               gst_caps_features_copy(gst_caps_get_features(caps, i)));
    }
    if (!filter)
        return result;
    // With the filter first, the result follows the filter's order of preference.
    GstCaps* filtered = gst_caps_intersect_full(filter, result, GST_CAPS_INTERSECT_FIRST);
    gst_caps_unref(result);
    return filtered;
}

// The pixels keep this side's shape, square when it names none: left to the general rule, a
// range of shapes would fix on its least value.
GstCaps* keepPixelShape(GstCaps* caps, GstCaps* from)
{
    // These values stand when the field is absent, giving 1/1.
    gint n = 1;
    gint d = 1;
    gst_structure_get_fraction(gst_caps_get_structure(from, 0), "pixel-aspect-ratio", &n, &d);
    // Truncating and fixating each consume the caps passed in, so this function owns its first
    // argument and the caller owns what it returns; from is only read.
    caps = gst_caps_truncate(caps);
    GstStructure* structure = gst_caps_get_structure(caps, 0);
    if (gst_structure_has_field(structure, "pixel-aspect-ratio"))
        gst_structure_fixate_field_nearest_fraction(structure, "pixel-aspect-ratio", n, d);
    return gst_caps_fixate(caps);
}

// The other side keeps this side's format where it may, and is then handed the frames untouched.
GstCaps* fixateCaps(GstBaseTransform*, GstPadDirection, GstCaps* caps, GstCaps* othercaps)
{
    // An overlap means the other side accepts this side's caps as they are, format included.
    GstCaps* same = gst_caps_intersect_full(othercaps, caps, GST_CAPS_INTERSECT_FIRST);
    if (gst_caps_is_empty(same)) {
        gst_caps_unref(same);
        return keepPixelShape(othercaps, caps);
    }
    // Needed on this path only: without an overlap, othercaps is handed to keepPixelShape, which
    // consumes it.
    gst_caps_unref(othercaps);
    return keepPixelShape(same, caps);
}

gboolean setInfo(GstVideoFilter* filter, GstCaps*, GstVideoInfo* in, GstCaps*, GstVideoInfo* out)
{
    auto* self = KIV_CANVAS_CONVERT(filter);
    // Comes before every return, so a refused size or a passthrough never leaves a conversion made
    // for the previous formats.
    forgetConversion(self);
    if (in->width != out->width || in->height != out->height) {
        GST_ERROR_OBJECT(self, "frames of %dx%d cannot leave as %dx%d", in->width, in->height, out->width,
                         out->height);
        return FALSE;
    }
    // Compares more than the format: BGRA to BGRA with another colorimetry is not equal and still
    // gets converted.
    const bool untouched = gst_video_info_is_equal(in, out);
    // Set in both directions, because a passthrough from an earlier negotiation would otherwise
    // outlast a change of format.
    gst_base_transform_set_passthrough(GST_BASE_TRANSFORM(filter), untouched);
    if (untouched)
        return TRUE;
    self->plan = KivRgbToYuv::plan(*in, *out);
    if (!self->plan)
        self->general = gst_video_converter_new(in, out, nullptr);
    GST_DEBUG_OBJECT(self, "%s to %s: %s", gst_video_format_to_string(GST_VIDEO_INFO_FORMAT(in)),
                     gst_video_format_to_string(GST_VIDEO_INFO_FORMAT(out)),
                     self->plan ? "one pass" : self->general ? "the general converter" : "no converter");
    // With neither a plan nor a converter the caps are refused here, so transformFrame can use
    // general unchecked whenever plan is empty.
    return self->plan || self->general;
}

// Not reached in passthrough, where both members are empty and the base class hands the buffer on
// itself.
GstFlowReturn transformFrame(GstVideoFilter* filter, GstVideoFrame* in, GstVideoFrame* out)
{
    auto* self = KIV_CANVAS_CONVERT(filter);
    if (self->plan)
        KivRgbToYuv::convert(*self->plan, *in, *out);
    else
        gst_video_converter_frame(self->general, in, out);
    return GST_FLOW_OK;
}

gboolean stop(GstBaseTransform* transform)
{
    // A restart has to pass through setInfo again before any frame can be converted.
    forgetConversion(KIV_CANVAS_CONVERT(transform));
    return TRUE;
}

void finalize(GObject* object)
{
    auto* self = KIV_CANVAS_CONVERT(object);
    forgetConversion(self);
    // Must precede the parent's finalize, after which the instance can no longer be used.
    self->plan.~optional();
    G_OBJECT_CLASS(kiv_canvas_convert_parent_class)->finalize(object);
}

} // namespace

static void kiv_canvas_convert_class_init(KivCanvasConvertClass* klass)
{
    GST_DEBUG_CATEGORY_INIT(kiv_canvas_convert_debug, "kivcanvasconvert", 0, "The canvas's format conversion");
    G_OBJECT_CLASS(klass)->finalize = finalize;
    auto* element = GST_ELEMENT_CLASS(klass);
    gst_element_class_add_static_pad_template(element, &sinkTemplate);
    gst_element_class_add_static_pad_template(element, &srcTemplate);
    gst_element_class_set_static_metadata(element, "Canvas conversion", "Filter/Converter/Video",
                                          "Converts the mixed canvas into the format it leaves in",
                                          "Brevant Nova");
    auto* transform = GST_BASE_TRANSFORM_CLASS(klass);
    transform->transform_caps = transformCaps;
    transform->fixate_caps = fixateCaps;
    transform->stop = stop;
    transform->passthrough_on_same_caps = TRUE;
    auto* filter = GST_VIDEO_FILTER_CLASS(klass);
    filter->set_info = setInfo;
    filter->transform_frame = transformFrame;
}

static void kiv_canvas_convert_init(KivCanvasConvert* self)
{
    // Placement new starts the optional's lifetime; assigning to or resetting the merely zeroed
    // memory would act on an object that was never constructed.
    new (&self->plan) std::optional<KivRgbToYuv::Plan>();
    self->general = nullptr;
}
