#pragma once

#include <gst/gst.h>

// The canvas mixers the engine names "kivvulkanmixer" (Vulkan image memory) and "kivglvideomixer"
// (GL memory), and "kivcpuvideomixer" (system memory, for machines whose GL runs on the CPU). Debian has no GPU mixer with the canvas features, so each input leaves GPU memory,
// is cropped and turned, and is mixed by the CPU compositor; the canvas goes back to GPU memory.
// Mixer properties: "background" (1 black, 2 white, 3 transparent, 4 checker, 5 black, 6 the
// "custom-colors" colour, 7 "background-image"), "latency", "draw-grid" (kept), "pass-through"
// (read only: the last frame of a system canvas was one input's frame handed on). Request pads
// "sink_%u": "xpos", "ypos", "width", "height", "alpha", "zorder", "crop-*", "flip-method",
// "ignore".
namespace KivCanvasMixer {

enum class Memory { Gl, Vulkan, System };

// The element type for one memory kind.
GType type(Memory memory);

} // namespace KivCanvasMixer
