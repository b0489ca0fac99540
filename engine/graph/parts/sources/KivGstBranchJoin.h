#pragma once

#include <gst/gst.h>

#include <atomic>

// A live branch joining a graph that already plays.
namespace KivGstBranchJoin {

// Brings every element from first down to the element that owns until to the pipeline's state,
// downstream first, so that the capture never pushes into an element still stopped (its task
// would pause for good). A sink elsewhere still prerolling leaves the pipeline with a pending
// pause; synced to that, a live capture would wait paused for it and read nothing.
bool playLikePipeline(GstElement* pipeline, GstElement* first, GstPad* until);

// True once a buffer has passed pad, false when none did within timeoutMs or the wait was
// cancelled meanwhile.
bool waitForBuffer(GstPad* pad, int timeoutMs, const std::atomic<bool>& cancelled);

} // namespace KivGstBranchJoin
