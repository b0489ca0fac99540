/* kivvulkandrawquad: draws a quadrilateral outline with corner handles over a Vulkan picture (the
 * keystone correction's frame): "uniforms" gives "enable" and the four corners, the colour and the
 * line size. With "enable" other than 1 it draws nothing.
 *
 *   gst-launch-1.0 videotestsrc num-buffers=100 ! vulkanupload ! kivvulkandrawquad \
 *       uniforms="u,enable=1,tl_x=0.1,tl_y=0.1,tr_x=0.9,tr_y=0.1,bl_x=0.1,bl_y=0.9,br_x=0.9,br_y=0.9" ! vulkandownload ! videoconvert ! autovideosink
 */

#include "gstkivvulkandrawquad.h"

#include <string.h>

GST_DEBUG_CATEGORY(gst_debug_kiv_vulkan_drawquad);
#define GST_CAT_DEFAULT gst_debug_kiv_vulkan_drawquad

static const guint32 drawquad_frag[] =
#include "drawquad.frag.inc"
    ;

// The shader's uniform block: "enable", then these floats in this order, 4 bytes each.
static const gchar* const kFloatFields[] = {
    "tl_x",   "tl_y",         "tr_x",         "tr_y",    "bl_x",    "bl_y",    "br_x",
    "br_y",   "color_r",      "color_g",      "color_b", "line_width", "line_height", "width",
    "height", "inner_radius", "outer_radius", "circle_border_color_r", "circle_border_color_g",
    "circle_border_color_b",
};
#define DRAWQUAD_BLOCK_SIZE (sizeof(gint32) + G_N_ELEMENTS(kFloatFields) * sizeof(gfloat))

G_DEFINE_TYPE_WITH_CODE(GstKivVulkanDrawQuad, gst_kiv_vulkan_drawquad, GST_TYPE_KIV_VULKAN_QUAD_FILTER,
                        GST_DEBUG_CATEGORY_INIT(gst_debug_kiv_vulkan_drawquad, "kivvulkandrawquad", 0,
                                                "Vulkan Draw Quadrilateral"))

// No structure switches the drawing off; "enable" other than 1 keeps the corners and colours.
static void gst_kiv_vulkan_drawquad_fill_block(GstKivVulkanQuadFilter* filter, const GstStructure* uniforms,
                                               guint8* block)
{
    gint32 enable = 0;
    if (uniforms) {
        gint value = 0;
        memcpy(&enable, block, sizeof enable);
        if (gst_structure_get_int(uniforms, "enable", &value))
            enable = value;
    }
    memcpy(block, &enable, sizeof enable);
    if (enable != 1)
        return;
    gst_kiv_vulkan_quad_filter_write_floats(block + sizeof(gint32), uniforms, kFloatFields,
                                            G_N_ELEMENTS(kFloatFields));
    GST_LOG_OBJECT(filter, "drawing with new corners");
}

static const GstKivVulkanQuadFilterKind kDrawQuad = {
    "KivVulkanDrawQuad",
    "Filter/Editor/Video/KivVulkanDrawQuad",
    "DrawQuad",
    "Draw quad uniform",
    "Draw quad uniform",
    drawquad_frag,
    sizeof(drawquad_frag),
    DRAWQUAD_BLOCK_SIZE,
    gst_kiv_vulkan_drawquad_fill_block,
    &gst_debug_kiv_vulkan_drawquad,
};

static void gst_kiv_vulkan_drawquad_class_init(GstKivVulkanDrawQuadClass* klass)
{
    gst_kiv_vulkan_quad_filter_class_set_kind(GST_KIV_VULKAN_QUAD_FILTER_CLASS(klass), &kDrawQuad);
}

static void gst_kiv_vulkan_drawquad_init(GstKivVulkanDrawQuad* self)
{
    (void)self;
}

static gboolean plugin_init(GstPlugin* plugin)
{
    return gst_element_register(plugin, "kivvulkandrawquad", GST_RANK_NONE, GST_TYPE_KIV_VULKAN_DRAWQUAD);
}

GST_PLUGIN_DEFINE(GST_VERSION_MAJOR, GST_VERSION_MINOR, kivvulkandrawquad,
                  "Kivora Vulkan DrawQuad for GStreamer", plugin_init, "4.1.17.1", "LGPL",
                  "KIV Stream SDK", "https://kivora.invalid")
