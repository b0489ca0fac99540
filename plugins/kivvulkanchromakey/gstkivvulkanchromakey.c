/* kivvulkanchromakey: keys one colour out of a Vulkan picture (the canvas's chroma key): the
 * "uniforms" structure gives the key colour, the similarity range, the smoothing and the colour
 * spill. Without a structure the picture keeps the key it had.
 *
 *   gst-launch-1.0 videotestsrc num-buffers=100 ! vulkanupload ! kivvulkanchromakey \
 *       uniforms="u,cb_chromakey_r=0.0,cb_chromakey_g=1.0,cb_chromakey_b=0.0" ! vulkandownload ! videoconvert ! autovideosink
 */

#include "gstkivvulkanchromakey.h"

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
    gst_kiv_vulkan_quad_filter_write_floats(block, uniforms, kFields, G_N_ELEMENTS(kFields));
    GST_LOG_OBJECT(filter, "keying with new uniforms");
}

static const GstKivVulkanQuadFilterKind kChromaKey = {
    "KivVulkanChromaKey",
    "Filter/Editor/Video/KivVulkanChromaKey",
    "ChromaKey",
    "Chroma key uniform",
    "Key colour, similarity range, smoothing and colour spill",
    chromakey_frag,
    sizeof(chromakey_frag),
    G_N_ELEMENTS(kFields) * sizeof(gfloat),
    gst_kiv_vulkan_chromakey_fill_block,
    &gst_debug_kiv_vulkan_chromakey,
};

static void gst_kiv_vulkan_chromakey_class_init(GstKivVulkanChromaKeyClass* klass)
{
    gst_kiv_vulkan_quad_filter_class_set_kind(GST_KIV_VULKAN_QUAD_FILTER_CLASS(klass), &kChromaKey);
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
