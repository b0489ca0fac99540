#pragma once

#include <gst/gst.h>

namespace KivGst {

// Takes a pipeline to NULL with no streaming thread left running while its elements stop: every
// pad is flushed and every task paused first, so that no thread (source, queue, mixer) still
// negotiates caps or allocation with an element that has let go of its GL context or Vulkan
// device. A plain state change stops the sinks first while the threads upstream still run.
void stopPipeline(GstElement* pipeline);

} // namespace KivGst
