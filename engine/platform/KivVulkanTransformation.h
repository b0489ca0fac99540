#pragma once

#include <gst/gst.h>

// The Vulkan canvas transformation the engine names "kivvulkantransformation": places one source
// on the canvas (position, size, crop, flip and rotation, opacity) in Vulkan image memory. Debian
// has no Vulkan compositor, so the picture leaves Vulkan memory, is placed by the CPU elements and
// goes back.
G_BEGIN_DECLS

#define KIV_TYPE_VULKAN_TRANSFORMATION (kiv_vulkan_transformation_get_type())
G_DECLARE_FINAL_TYPE(KivVulkanTransformation, kiv_vulkan_transformation, KIV, VULKAN_TRANSFORMATION,
                     GstBin)

// The videoflip method for the engine's rotate-and-flip value (0-5, 2000-2012).
int kiv_vulkan_transformation_flip_method(int transformation);
// Sets a videoflip to the engine's rotate-and-flip value. Unturned, the flip hands its frames on
// untouched: videoflip itself copies every frame it does not turn.
void kiv_video_flip_set_transformation(GstElement* flip, int transformation);

G_END_DECLS
