#pragma once

#include <gst/gst.h>

// Gathers what a muxer gives into whole pieces for the file writer: a piece is the heads without
// a decode time (of a cluster, a block, a fragment) and the bodies after them, written in one
// write once the next piece begins. A program killed mid-recording leaves whole pieces behind.
namespace KivGstWholeWrites {

// Watches the muxer's source pad for as long as the pad lives.
void join(GstPad* muxSource);

} // namespace KivGstWholeWrites
