#pragma once

#include <QString>

#include <memory>

namespace ZuririVEV {

class KivGstIntelVaDedIraFeaturePrivate;

// Process-wide settings of the VaDedIra segmentation element. The element does not exist on
// this platform, so enableFeatures never prepares its caches.
class KivGstIntelVaDedIraFeature {
public:
    static bool enableFeatures();
    static void setCacheFolder(const QString& folder);
    static QString getCacheFolder();
    // The cache folder and the cache pipeline, shared by the whole process.
    static std::shared_ptr<KivGstIntelVaDedIraFeaturePrivate> privatePart();
};

} // namespace ZuririVEV
