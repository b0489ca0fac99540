#pragma once

#include <QString>

namespace ZuririVEV {

// The element that reads a video capture device.
enum VIDEO_CAPTURE_SOURCE_PLUGIN {
    VIDEO_CAPTURE_SOURCE_PLUGIN_AVFVIDEOSRC = 0,
    VIDEO_CAPTURE_SOURCE_PLUGIN_KIVUVCSRC = 1,
    VIDEO_CAPTURE_SOURCE_PLUGIN_KIVCMIOSRC = 2,
};

class VideoCaptureSourcePlugin {
public:
    // The factory name; any value but 1 and 2 names avfvideosrc.
    static QString getPluginName(VIDEO_CAPTURE_SOURCE_PLUGIN plugin);
};

} // namespace ZuririVEV
