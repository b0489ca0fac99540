#pragma once

#include "ScreenCapture.h"

#include <gst/video/video.h>

// Turns a captured BGRA image into a buffer of the negotiated format.
namespace FrameConverter {

enum class Failure { None, Allocation, Mapping };

// Bytes of one buffer row: RGB rows are padded to a multiple of 4 bytes.
int rowStride(GstVideoFormat format, int width);
// A new buffer with video metadata, opaque alpha and no time stamp; null with the failure.
GstBuffer* convert(const SL::Screen_Capture::Image& image, GstVideoFormat format,
                   GstClockTime duration, Failure& failure);

} // namespace FrameConverter
