#pragma once

#include <gst/gst.h>

// "avfvideosrc" on Linux: a bin that reads a V4L2 device (the device-index-th /dev/video node)
// in the native format that "capture-format" names and converts it to whatever raw format
// downstream asks, as the platform capture element does.
//   capture-format: 0 the device's raw default, 1 MJPEG, 2 BGRA, 3 YUY2, 4 UYVY, 5 NV12, 6 H.264
//   lock-device-mode: kept for callers; a V4L2 node is held exclusively while it streams anyway
//   capture-screen: reads the device-index-th monitor of the screen capture element instead
class KivAvfVideoSrc {
public:
    static GType getType();
    static void registerElement(GstPlugin* plugin);
};
