#pragma once

#include <gst/gst.h>

// The preview sinks under their standard factory names ("glimagesinkelement", "vulkansink",
// "vaapisink"), each a thin subclass that adds what the graphs expect of them: a "do-render"
// switch (true by default; false keeps frames from being drawn), a "mouse-move" signal on the
// OpenGL sink and a "resize" signal on the Vulkan sink.
class KivPreviewSinkElements {
public:
    // Registers each subclass whose standard element is installed.
    static void registerElements(GstPlugin* plugin);
    // Loads the plug-ins of the standard sinks, writing no log line.
    static void loadBasePlugins();
};
