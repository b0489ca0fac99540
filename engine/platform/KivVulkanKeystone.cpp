/*
 * Describes the keystone effect to the shared quad filter: a fragment shader, the layout of its
 * uniform block and the function that fills it. The base class is handed this description in
 * class_init, and the type adds no state of its own.
 */
#include "platform/KivVulkanKeystone.h"

GST_DEBUG_CATEGORY_STATIC(kiv_vulkan_keystone_debug);

namespace {

const guint32 kKeystoneFrag[] =
#include "keystone.frag.inc"
    ;

// The shader's uniform block: these floats in this order, 4 bytes each.
const char* const kFields[] = {"width", "height", "m00", "m01", "m02", "m10", "m11", "m12",
                               "m20",   "m21",    "m22", "x0",  "y0",  "x1",  "y1"};

// Without a structure the block keeps the warp it holds.
void fillBlock(GstKivVulkanQuadFilter*, const GstStructure* uniforms, guint8* block)
{
    if (uniforms)
        gst_kiv_vulkan_quad_filter_write_floats(block, uniforms, kFields, G_N_ELEMENTS(kFields));
}

// The block is 15 floats, 60 bytes. The debug category goes in by address, since it is only
// created when the type is registered.
const GstKivVulkanQuadFilterKind kKeystone = {
    "KivVulkanKeystone",
    "Filter/Effect/Video",
    "Perspective keystone correction on Vulkan images",
    "Keystone uniform",
    "Frame size and the inverse perspective matrix",
    kKeystoneFrag,
    sizeof(kKeystoneFrag),
    G_N_ELEMENTS(kFields) * sizeof(gfloat),
    fillBlock,
    &kiv_vulkan_keystone_debug,
};

} // namespace

G_DEFINE_TYPE_WITH_CODE(KivVulkanKeystone, kiv_vulkan_keystone, GST_TYPE_KIV_VULKAN_QUAD_FILTER,
                        GST_DEBUG_CATEGORY_INIT(kiv_vulkan_keystone_debug, "kivvulkankeystone", 0,
                                                "Vulkan keystone correction"))

static void kiv_vulkan_keystone_class_init(KivVulkanKeystoneClass* klass)
{
    // The description is static, so the pointer stays valid as long as the class.
    gst_kiv_vulkan_quad_filter_class_set_kind(GST_KIV_VULKAN_QUAD_FILTER_CLASS(klass), &kKeystone);
}

static void kiv_vulkan_keystone_init(KivVulkanKeystone*)
{
}
