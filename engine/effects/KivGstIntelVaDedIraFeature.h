#pragma once

#include <QString>

namespace ZuririVEV {

// Process-wide settings of the VaDedIra segmentation element. The element does not exist on
// this platform, so its caches are never prepared.
class KivGstIntelVaDedIraFeature {
public:
    static bool enableFeatures();
    static void setCacheFolder(const QString& folder);
    static QString getCacheFolder();
};

} // namespace ZuririVEV
