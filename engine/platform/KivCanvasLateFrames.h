#pragma once

#include <gst/gst.h>

// A live canvas that cannot make its frames in their time skips the ones it would make late: the
// mixer's output is watched, and a frame that leaves more than a frame's time after its due time
// tells the mixer (by a quality-of-service event, as a late sink would) to drop every frame due
// before the clock's time instead of making it. The canvas then stays on the clock, with gaps; the
// word stays with the mixer, whose inputs go on giving it their newest frames.
namespace KivCanvasLateFrames {

// Watches the output of that live video aggregator for as long as it lives.
void watch(GstElement* aggregator);

// Whether the message is a watched canvas's word of one frame it skipped: its mixer posts one
// quality-of-service message for each frame it does not make.
bool isSkip(GstMessage* message);

} // namespace KivCanvasLateFrames
