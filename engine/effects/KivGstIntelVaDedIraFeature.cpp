/*
 * Gives static access to one shared settings object and guards its cache folder with that object's
 * lock. enableFeatures refuses without touching it.
 */
#include "effects/KivGstIntelVaDedIraFeature.h"

#include "core/logging/KivGstLog.h"
#include "effects/KivGstIntelVaDedIraFeaturePrivate.h"

#include <QMutexLocker>

#include <memory>

#define KIV_LOG_MODULE "KivGstIntelVaDedIraFeature"

namespace ZuririVEV {

std::shared_ptr<KivGstIntelVaDedIraFeaturePrivate> KivGstIntelVaDedIraFeature::privatePart()
{
    // Made on first use and kept until the process ends.
    static const auto part = std::make_shared<KivGstIntelVaDedIraFeaturePrivate>();
    return part;
}

bool KivGstIntelVaDedIraFeature::enableFeatures()
{
    KIVLOG(LOG_LEVEL_ERROR, "Unsupported.");
    return false;
}

void KivGstIntelVaDedIraFeature::setCacheFolder(const QString& folder)
{
    auto part = privatePart();
    // Declared after part, so the lock is released before this reference to the object is dropped.
    QMutexLocker locker(&part->lock);
    part->cacheFolder.setPath(folder);
}

QString KivGstIntelVaDedIraFeature::getCacheFolder()
{
    auto part = privatePart();
    QMutexLocker locker(&part->lock);
    const QString path = part->cacheFolder.path();
    // A QDir given no path reports ".", so that is read as no folder set.
    return path == QStringLiteral(".") ? QString() : path;
}

} // namespace ZuririVEV
