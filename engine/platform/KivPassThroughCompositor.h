#pragma once

#include <gst/gst.h>

// The canvas's compositor. When its top visible input is opaque, covers the whole canvas at the
// canvas's own format and size, and nothing else is drawn into the frame, that input's frame goes
// on as the mixed frame (its memory shared, not blended into a new one); any other frame is mixed
// as the compositor mixes it. The output timeline is the compositor's either way, so a switch
// between the two neither loses a frame nor breaks the timestamps; frames made on the clock before
// the first input came keep their places when it comes. An input's frame that comes after the
// canvas made its time is that input's newest picture and goes on the next frame (the compositor
// would drop it as late), and the canvas's skipping of its own late frames never reaches the
// inputs (they would drop every frame of a source that lags). Each canvas instant shows the frame
// of each input nearest it, so that a picture keeps as close to its sound as the frame rates let.
namespace KivPassThroughCompositor {

// True when no input's frame may go on as the mixed frame: something outside the compositor is
// drawn into every mixed frame (an overlay, a grid), or the canvas mixes all of its frames;
// called on the compositor's streaming thread.
using DrawnOver = bool (*)(gpointer data);

// A new floating element, or null when the compositor is missing.
GstElement* make(DrawnOver drawnOver, gpointer data);

// True while the last mixed frame was an input's frame handed on.
bool handsOn(GstElement* compositor);

} // namespace KivPassThroughCompositor
