#pragma once

#include "gstkivvulkanquadfilter.h"

G_BEGIN_DECLS

#define GST_TYPE_KIV_VULKAN_CHROMAKEY (gst_kiv_vulkan_chromakey_get_type())
G_DECLARE_FINAL_TYPE(GstKivVulkanChromaKey, gst_kiv_vulkan_chromakey, GST, KIV_VULKAN_CHROMAKEY,
                     GstKivVulkanQuadFilter)

struct _GstKivVulkanChromaKey {
    GstKivVulkanQuadFilter parent;
};

G_END_DECLS
