#pragma once

#include <gst/gst.h>

// Loads the OpenGL driver on a thread of its own while the program builds its first window, so
// the preview sink's start finds the driver loaded (with llvmpipe about 0.25 s of the page's
// thread otherwise). The display it opened is kept until finish(), which keeps the driver loaded.
namespace KivGlWarmup {

// Starts the load once per process; does nothing without an X display.
void start();
// Gives an element that draws with OpenGL (or a bin of them) the display the driver was loaded on,
// waiting for the load within a bound; without a load it leaves the element to open its own.
void offerDisplay(GstElement* element);
// Waits for the load and releases its display. Called before GStreamer is deinitialised.
void finish();

} // namespace KivGlWarmup
