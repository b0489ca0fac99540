#pragma once

#include <gst/gst.h>

// A live branch joining a graph that already plays.
namespace KivGstBranchJoin {

// Brings every element from first down to the element that owns until (downstream first) to the
// pipeline's current state. A sink elsewhere still prerolling leaves the pipeline with a pending
// pause; synced to that, a live capture would wait paused for it and read nothing.
bool playLikePipeline(GstElement* pipeline, GstElement* first, GstPad* until);

// True once a buffer has passed pad, false when none did within timeoutMs.
bool waitForBuffer(GstPad* pad, int timeoutMs);

} // namespace KivGstBranchJoin
