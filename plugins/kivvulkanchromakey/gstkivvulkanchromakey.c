#include "gstkivvulkanchromakey.h"

#include <string.h>

GST_DEBUG_CATEGORY(gst_debug_kiv_vulkan_chromakey);
#define GST_CAT_DEFAULT gst_debug_kiv_vulkan_chromakey

static const guint32 chromakey_frag[] =
#include "chromakey.frag.inc"
    ;

// The shader's uniform block: these floats in this order, 4 bytes each.
static const gchar* const kFields[] = {
    "cb_chromakey_r",
    "cb_chromakey_g",
    "cb_chromakey_b",
    "cb_chromakeysimilarity_min",
    "cb_chromakeysimilarity_max",
    "cb_chromakeysmoothstep",
    "cb_chromakeycolorspill",
};

G_DEFINE_TYPE_WITH_CODE(GstKivVulkanChromaKey, gst_kiv_vulkan_chromakey, GST_TYPE_KIV_VULKAN_QUAD_FILTER,
                        GST_DEBUG_CATEGORY_INIT(gst_debug_kiv_vulkan_chromakey, "kivvulkanchromakey", 0,
                                                "Vulkan Chroma Key"))

// Without a structure the block keeps what it holds.
static void gst_kiv_vulkan_chromakey_fill_block(GstKivVulkanQuadFilter* filter, const GstStructure* uniforms,
                                                guint8* block)
{
    if (!uniforms)
        return;
    for (guint i = 0; i < G_N_ELEMENTS(kFields); ++i) {
        const gfloat field = gst_kiv_vulkan_quad_filter_float(uniforms, kFields[i]);
        memcpy(block + i * sizeof(gfloat), &field, sizeof field);
    }
    GST_LOG_OBJECT(filter, "keying with new uniforms");
}

static void gst_kiv_vulkan_chromakey_class_init(GstKivVulkanChromaKeyClass* klass)
{
    GstElementClass* element_class = GST_ELEMENT_CLASS(klass);
    GstKivVulkanQuadFilterClass* filter_class = GST_KIV_VULKAN_QUAD_FILTER_CLASS(klass);

    gst_kiv_vulkan_quad_filter_install_uniforms(G_OBJECT_CLASS(klass), "Chroma key uniform",
                                                "Key colour, similarity range, smoothing and colour spill");
    gst_element_class_set_static_metadata(element_class, "KivVulkanChromaKey",
                                          "Filter/Editor/Video/KivVulkanChromaKey", "ChromaKey",
                                          "Kivora <https://kivora.invalid>");
    gst_kiv_vulkan_quad_filter_add_pad_templates(element_class);
    filter_class->fragment_code = chromakey_frag;
    filter_class->fragment_size = sizeof(chromakey_frag);
    filter_class->block_size = G_N_ELEMENTS(kFields) * sizeof(gfloat);
    filter_class->fill_block = gst_kiv_vulkan_chromakey_fill_block;
}

static void gst_kiv_vulkan_chromakey_init(GstKivVulkanChromaKey* self)
{
    (void)self;
}

static gboolean plugin_init(GstPlugin* plugin)
{
    return gst_element_register(plugin, "kivvulkanchromakey", GST_RANK_NONE, GST_TYPE_KIV_VULKAN_CHROMAKEY);
}

GST_PLUGIN_DEFINE(GST_VERSION_MAJOR, GST_VERSION_MINOR, kivvulkanchromakey,
                  "Kivora Vulkan ChromaKey for GStreamer", plugin_init, "4.1.17.1", "LGPL",
                  "KIV Stream SDK", "https://kivora.invalid")
