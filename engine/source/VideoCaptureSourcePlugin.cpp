#include "source/VideoCaptureSourcePlugin.h"

namespace ZuririVEV {

QString VideoCaptureSourcePlugin::getPluginName(VIDEO_CAPTURE_SOURCE_PLUGIN plugin)
{
    switch (plugin) {
    case VIDEO_CAPTURE_SOURCE_PLUGIN_KIVUVCSRC:
        return QStringLiteral("kivuvcsrc");
    case VIDEO_CAPTURE_SOURCE_PLUGIN_KIVCMIOSRC:
        return QStringLiteral("kivcmiosrc");
    default:
        return QStringLiteral("avfvideosrc");
    }
}

} // namespace ZuririVEV
