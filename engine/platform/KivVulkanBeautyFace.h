#pragma once

#include <glib-object.h>

// The Vulkan beauty-face filter the engine names "kivvulkanbeautyface", on identity: it takes and
// gives RGBA Vulkan images, as the filter it stands for draws in, and passes them unchanged; it
// has the "complete-effect" (int effect id) signal the graphs connect to.
namespace KivVulkanBeautyFace {
void classInit(gpointer klass, gpointer data);
}
