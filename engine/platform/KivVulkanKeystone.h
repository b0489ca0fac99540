#pragma once

#include "gstkivvulkanquadfilter.h"

// The perspective keystone the engine names "kivvulkankeystone" for the Vulkan output: each
// output pixel samples the frame at M * (x, y, 1), from the "uniforms" structure of the keystone
// program (width, height, m00..m22, x0, y0, x1, y1; a missing field counts as 0). Until the first
// structure the picture passes unchanged.
G_BEGIN_DECLS

#define KIV_TYPE_VULKAN_KEYSTONE (kiv_vulkan_keystone_get_type())
G_DECLARE_FINAL_TYPE(KivVulkanKeystone, kiv_vulkan_keystone, KIV, VULKAN_KEYSTONE, GstKivVulkanQuadFilter)

struct _KivVulkanKeystone {
    GstKivVulkanQuadFilter parent;
};

G_END_DECLS
