#pragma once

#include "ScreenCapture.h"

#include <gst/video/video.h>

class FramePool;

// Turns a captured BGRA image into a buffer of the negotiated format.
namespace FrameConverter {

enum class Failure { None, Allocation, Mapping };

// Bytes of one buffer row: RGB rows are padded to a multiple of 4 bytes.
int rowStride(GstVideoFormat format, int width);
// A buffer with video metadata, opaque alpha (BGRx: the padding byte as captured) and no
// time stamp, from the pool when one is given; null with the failure.
GstBuffer* convert(const SL::Screen_Capture::Image& image, GstVideoFormat format,
                   GstClockTime duration, Failure& failure, FramePool* pool = nullptr);

// The captured pixels themselves as a BGRx buffer, or a BGRA one made opaque in place, when the
// image's owner lets them travel on and its rows are packed; null otherwise (then convert copies).
GstBuffer* wrap(const SL::Screen_Capture::Image& image, GstVideoFormat format,
                GstClockTime duration);

} // namespace FrameConverter

// Buffers of one size, reused frame after frame: a new allocation of a whole picture for
// every frame costs more than the copy into it. A new size starts a new pool.
class FramePool {
public:
    FramePool() = default;
    ~FramePool();
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;

    GstBuffer* acquire(gsize size);

private:
    GstBufferPool* mPool = nullptr;
    gsize mSize = 0;
};
