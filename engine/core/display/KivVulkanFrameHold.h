#pragma once

#include <gst/gst.h>

// A Vulkan element submits its copy or draw and lets go of its frames before the device has run
// it: the input returns to the pool of the element before it, the output may come straight back
// from a flushing peer. When either pool stops during teardown it frees memory the device still
// reads or writes. The hold keeps the last Vulkan frame in and out of each such element, so
// neither pool can free anything before the device is idle.
namespace KivVulkanFrameHold {
// Watches the element when its factory renders into images of its own; other elements are left alone.
void attach(GstElement* element);
// Whether the element is watched.
bool isAttached(GstElement* element);
} // namespace KivVulkanFrameHold
