#include "platform/KivVulkanKeystone.h"

#include <cstring>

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
    if (!uniforms)
        return;
    for (size_t i = 0; i < G_N_ELEMENTS(kFields); ++i) {
        const gfloat value = gst_kiv_vulkan_quad_filter_float(uniforms, kFields[i]);
        std::memcpy(block + i * sizeof(gfloat), &value, sizeof value);
    }
}

} // namespace

G_DEFINE_TYPE(KivVulkanKeystone, kiv_vulkan_keystone, GST_TYPE_KIV_VULKAN_QUAD_FILTER)

static void kiv_vulkan_keystone_class_init(KivVulkanKeystoneClass* klass)
{
    GstElementClass* elementClass = GST_ELEMENT_CLASS(klass);
    GstKivVulkanQuadFilterClass* filterClass = GST_KIV_VULKAN_QUAD_FILTER_CLASS(klass);
    gst_kiv_vulkan_quad_filter_install_uniforms(G_OBJECT_CLASS(klass), "Keystone uniform",
                                                "Frame size and the inverse perspective matrix");
    gst_element_class_set_static_metadata(elementClass, "KivVulkanKeystone", "Filter/Effect/Video",
                                          "Perspective keystone correction on Vulkan images",
                                          "Kivora <https://kivora.invalid>");
    gst_kiv_vulkan_quad_filter_add_pad_templates(elementClass);
    filterClass->fragment_code = kKeystoneFrag;
    filterClass->fragment_size = sizeof(kKeystoneFrag);
    filterClass->block_size = G_N_ELEMENTS(kFields) * sizeof(gfloat);
    filterClass->fill_block = fillBlock;
}

static void kiv_vulkan_keystone_init(KivVulkanKeystone*)
{
}
