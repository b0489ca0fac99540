/*
 * A bin that takes a Vulkan picture to system memory, flips and crops it, places it on a black
 * canvas and uploads the result again. Its properties are passed to the inner elements: position,
 * size and opacity to the compositor's sink pad, edges to the crop, and the flip value by way of a
 * matrix calculation. Settings of the canvas that are not drawn are only stored. The placement pad
 * also marks a complete chain; while it is null, no property reaches an inner element.
 */
#include "platform/KivVulkanTransformation.h"

#include "platform/KivTransformationProperties.h"

#include "core/display/KivVulkanFrameHold.h"

#include <gst/base/gstbasetransform.h>
#include <gst/video/video.h>

#include <array>

namespace {
// What the compositor may hand the upload: a format Vulkan images hold. Left open, a compositor
// that aggregates before its input has caps picks its richest format (ABGR64) from the upload's
// raw caps, and the upload's image pool aborts on it.
constexpr const char* kCompositedCaps = "video/x-raw, format=(string){ BGRA, RGBA }";

// The last entry must stay last: the canvas settings take the ids from there on, here 11 to 16.
enum {
    PROP_0,
    PROP_FLIP_METHOD,
    PROP_XPOS,
    PROP_YPOS,
    PROP_WIDTH,
    PROP_HEIGHT,
    PROP_ALPHA,
    PROP_CROP_TOP,
    PROP_CROP_LEFT,
    PROP_CROP_BOTTOM,
    PROP_CROP_RIGHT,
    PROP_FIRST_CANVAS_SETTING,
};

using Matrix = std::array<int, 4>;

// videoflip's methods as maps of image coordinates (y pointing down), in method order.
const Matrix kMethods[] = {
    {1, 0, 0, 1},  {0, -1, 1, 0}, {-1, 0, 0, -1}, {0, 1, -1, 0},
    {-1, 0, 0, 1}, {1, 0, 0, -1}, {0, 1, 1, 0},   {0, -1, -1, 0},
};

// Matrices are stored row by row, and the product applies b first, then a.
Matrix multiply(const Matrix& a, const Matrix& b)
{
    return {a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3], a[2] * b[0] + a[3] * b[2],
            a[2] * b[1] + a[3] * b[3]};
}

// Quarter turns clockwise and the flip (1 horizontal, 2 vertical, 3 both) of a value.
void decode(int value, int& turns, int& flip)
{
    // A value outside the known ranges keeps both at 0 and so leaves the picture unchanged.
    turns = 0;
    flip = 0;
    if (value >= 0 && value <= 3) {
        turns = value;
    } else if (value == 4 || value == 5) {
        // 4 becomes the horizontal flip 1, and 5 the vertical flip 2.
        flip = value - 3;
    } else if (value >= 2000 && value <= 2012) {
        // From 2002 on, each four values share a turn: 2002 to 2005 are one quarter turn with flip
        // 1, 2, 3 and 4. A flip of 4 matches no case in the method lookup and so means the turn
        // alone. 2007 gives n = 7, two turns and flip 2.
        const int n = value - 2000;
        turns = n < 2 ? 0 : (n - 2) / 4 + 1;
        flip = n < 2 ? 3 : (n - 2) % 4 + 1;
    }
}

} // namespace

// The bin owns flip, crop and compositor, which are plain pointers here; placement is a reference
// of our own, released in finalize.
struct _KivVulkanTransformation {
    GstBin parent;
    GstElement* flip;
    GstElement* crop;
    GstElement* compositor;
    GstPad* placement; // the compositor's sink pad that places the source
    int flipMethod;
    double alpha;
};

G_DEFINE_TYPE(KivVulkanTransformation, kiv_vulkan_transformation, GST_TYPE_BIN)

int kiv_vulkan_transformation_flip_method(int transformation)
{
    int turns = 0;
    int flip = 0;
    decode(transformation, turns, flip);
    // The flip comes first and the turns are multiplied on from the left, so they act on the
    // flipped picture. The other order would give another result: 2002 flips horizontally, then
    // turns once, which yields {0, -1, -1, 0}, method 7.
    Matrix result = kMethods[0];
    if (flip == 1)
        result = kMethods[4];
    else if (flip == 2)
        result = kMethods[5];
    else if (flip == 3)
        result = kMethods[2];
    for (int i = 0; i < turns; ++i)
        result = multiply(kMethods[1], result);
    // The table holds all eight combinations of quarter turns and flips, so a match is found for
    // each result. Its index is videoflip's method number, which is why the order of the table
    // matters.
    for (int method = 0; method < 8; ++method) {
        if (kMethods[method] == result)
            return method;
    }
    return 0;
}

void kiv_video_flip_set_transformation(GstElement* flip, int transformation)
{
    const int method = kiv_vulkan_transformation_flip_method(transformation);
    g_object_set(flip, "method", method, nullptr);
    // Passthrough has to follow each change of method: left on, a turn would not be applied, and
    // left off, an unchanged picture would still be processed.
    gst_base_transform_set_passthrough(GST_BASE_TRANSFORM(flip), method == GST_VIDEO_ORIENTATION_IDENTITY);
}

// Null means that the id is not a placement property; the setter and getter use this to try one
// group after the other.
static const char* placementProperty(guint id)
{
    switch (id) {
    case PROP_XPOS:
        return "xpos";
    case PROP_YPOS:
        return "ypos";
    case PROP_WIDTH:
        return "width";
    case PROP_HEIGHT:
        return "height";
    default:
        return nullptr;
    }
}

static const char* cropProperty(guint id)
{
    switch (id) {
    case PROP_CROP_TOP:
        return "top";
    case PROP_CROP_LEFT:
        return "left";
    case PROP_CROP_BOTTOM:
        return "bottom";
    case PROP_CROP_RIGHT:
        return "right";
    default:
        return nullptr;
    }
}

static void kiv_vulkan_transformation_set_property(GObject* object, guint id, const GValue* value,
                                                   GParamSpec* pspec)
{
    KivVulkanTransformation* self = KIV_VULKAN_TRANSFORMATION(object);
    // Without the inner chain only the canvas settings are kept; other values are ignored without
    // a warning.
    if (!self->placement) {
        KivTransformationProperties::set(object, id, PROP_FIRST_CANVAS_SETTING, value);
        return;
    }
    if (const char* name = placementProperty(id)) {
        g_object_set(self->placement, name, g_value_get_int(value), nullptr);
    } else if (const char* edge = cropProperty(id)) {
        g_object_set(self->crop, edge, g_value_get_int(value), nullptr);
    } else if (id == PROP_FLIP_METHOD) {
        // The value is kept as given, since several values share one method and the getter must
        // return what was set.
        self->flipMethod = g_value_get_int(value);
        kiv_video_flip_set_transformation(self->flip, self->flipMethod);
    } else if (id == PROP_ALPHA) {
        self->alpha = g_value_get_double(value);
        g_object_set(self->placement, "alpha", self->alpha, nullptr);
    } else if (!KivTransformationProperties::set(object, id, PROP_FIRST_CANVAS_SETTING, value)) {
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
    }
}

static void kiv_vulkan_transformation_get_property(GObject* object, guint id, GValue* value,
                                                   GParamSpec* pspec)
{
    KivVulkanTransformation* self = KIV_VULKAN_TRANSFORMATION(object);
    int number = 0;
    if (!self->placement) {
        KivTransformationProperties::get(object, id, PROP_FIRST_CANVAS_SETTING, value);
        return;
    }
    if (const char* name = placementProperty(id)) {
        // Placement and crop values have no copy in this object; the pad and the crop element hold
        // them.
        g_object_get(self->placement, name, &number, nullptr);
        g_value_set_int(value, number);
    } else if (const char* edge = cropProperty(id)) {
        g_object_get(self->crop, edge, &number, nullptr);
        g_value_set_int(value, number);
    } else if (id == PROP_FLIP_METHOD) {
        g_value_set_int(value, self->flipMethod);
    } else if (id == PROP_ALPHA) {
        g_value_set_double(value, self->alpha);
    } else if (!KivTransformationProperties::get(object, id, PROP_FIRST_CANVAS_SETTING, value)) {
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
    }
}

static void kiv_vulkan_transformation_finalize(GObject* object)
{
    KivVulkanTransformation* self = KIV_VULKAN_TRANSFORMATION(object);
    // The reference from the pad request outlives the bin's children, which go in dispose. It must
    // be dropped before the parent's finalize, after which the instance can no longer be used.
    if (self->placement)
        gst_object_unref(self->placement);
    G_OBJECT_CLASS(kiv_vulkan_transformation_parent_class)->finalize(object);
}

// The name also serves as nick and description. It is not copied, so it must be a string that
// lasts, such as a literal.
static void install_int(GObjectClass* klass, guint id, const char* name, int minimum, int fallback)
{
    g_object_class_install_property(
        klass, id,
        g_param_spec_int(name, name, name, minimum, G_MAXINT, fallback,
                         GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS)));
}

static void kiv_vulkan_transformation_class_init(KivVulkanTransformationClass* klass)
{
    auto* objectClass = G_OBJECT_CLASS(klass);
    objectClass->set_property = kiv_vulkan_transformation_set_property;
    objectClass->get_property = kiv_vulkan_transformation_get_property;
    objectClass->finalize = kiv_vulkan_transformation_finalize;
    install_int(objectClass, PROP_FLIP_METHOD, "flip-method", 0, 0);
    // Positions may be negative, so that a source can lie partly beyond the left or top edge of
    // the canvas.
    install_int(objectClass, PROP_XPOS, "xpos", G_MININT, 0);
    install_int(objectClass, PROP_YPOS, "ypos", G_MININT, 0);
    install_int(objectClass, PROP_WIDTH, "width", 0, 0);
    install_int(objectClass, PROP_HEIGHT, "height", 0, 0);
    g_object_class_install_property(
        objectClass, PROP_ALPHA,
        g_param_spec_double("alpha", "Alpha", "Opacity of the source", 0.0, 1.0, 1.0,
                            GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS)));
    install_int(objectClass, PROP_CROP_TOP, "crop-top", 0, 0);
    install_int(objectClass, PROP_CROP_LEFT, "crop-left", 0, 0);
    install_int(objectClass, PROP_CROP_BOTTOM, "crop-bottom", 0, 0);
    install_int(objectClass, PROP_CROP_RIGHT, "crop-right", 0, 0);
    KivTransformationProperties::install(objectClass, PROP_FIRST_CANVAS_SETTING);
    gst_element_class_set_static_metadata(GST_ELEMENT_CLASS(klass), "Vulkan canvas transformation",
                                          "Filter/Video", "Places a source on the canvas",
                                          "Brevant Nova");
}

static void kiv_vulkan_transformation_init(KivVulkanTransformation* self)
{
    GstElement* download = gst_element_factory_make("vulkandownload", nullptr);
    GstElement* convert = gst_element_factory_make("videoconvert", nullptr);
    self->flip = gst_element_factory_make("videoflip", nullptr);
    self->crop = gst_element_factory_make("videocrop", nullptr);
    self->compositor = gst_element_factory_make("compositor", nullptr);
    GstElement* composited = gst_element_factory_make("capsfilter", nullptr);
    GstElement* upload = gst_element_factory_make("vulkanupload", nullptr);
    self->flipMethod = 0;
    self->alpha = 1.0;
    self->placement = nullptr;
    // If one element is missing, the bin stays empty and without pads, and the null placement
    // tells the property functions so.
    if (!download || !convert || !self->flip || !self->crop || !self->compositor || !composited || !upload)
        return;
    KivVulkanFrameHold::attach(upload);
    kiv_video_flip_set_transformation(self->flip, 0);
    g_autoptr(GstCaps) compositedCaps = gst_caps_from_string(kCompositedCaps);
    g_object_set(composited, "caps", compositedCaps, nullptr);
    // The bin takes over the floating references. Elements must share a parent before they are
    // linked, so this comes first.
    gst_bin_add_many(GST_BIN(self), download, convert, self->flip, self->crop, self->compositor,
                     composited, upload, nullptr);
    // A black canvas behind the placed source.
    gst_util_set_object_arg(G_OBJECT(self->compositor), "background", "black");
    gst_element_link_many(download, convert, self->flip, self->crop, nullptr);
    // The compositor has sink pads only on request; this one serves the single source and takes
    // its position, size and opacity.
    self->placement = gst_element_request_pad_simple(self->compositor, "sink_%u");
    g_autoptr(GstPad) cropSrc = gst_element_get_static_pad(self->crop, "src");
    // Linked pad to pad, so that the crop feeds exactly the pad that the properties act on.
    gst_pad_link(cropSrc, self->placement);
    gst_element_link_many(self->compositor, composited, upload, nullptr);
    g_autoptr(GstPad) sink = gst_element_get_static_pad(download, "sink");
    g_autoptr(GstPad) src = gst_element_get_static_pad(upload, "src");
    // The bin's own pads lead to the first and last element, so from outside it takes and gives
    // Vulkan images.
    gst_element_add_pad(GST_ELEMENT(self), gst_ghost_pad_new("sink", sink));
    gst_element_add_pad(GST_ELEMENT(self), gst_ghost_pad_new("src", src));
}
