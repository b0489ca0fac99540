#pragma once

#include <gst/gst.h>

// Keeps the frames of a muxer that counts frames instead of stamping them at their times: a frame
// lost before the encoder (a late canvas, a full encoder queue) leaves its slot filled with an
// empty frame, which a reader takes for the frame before shown again. Without it each lost frame
// moves the whole picture after it one frame ahead of its sound.
namespace KivGstFrameSlots {

// Watches the encoded video leaving through the pad for as long as the pad lives.
void keep(GstPad* videoSource);

} // namespace KivGstFrameSlots
