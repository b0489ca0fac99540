#pragma once

#include "gstkivvulkanquadfilter.h"

G_BEGIN_DECLS

#define GST_TYPE_KIV_VULKAN_DRAWQUAD (gst_kiv_vulkan_drawquad_get_type())
G_DECLARE_FINAL_TYPE(GstKivVulkanDrawQuad, gst_kiv_vulkan_drawquad, GST, KIV_VULKAN_DRAWQUAD,
                     GstKivVulkanQuadFilter)

struct _GstKivVulkanDrawQuad {
    GstKivVulkanQuadFilter parent;
};

G_END_DECLS
