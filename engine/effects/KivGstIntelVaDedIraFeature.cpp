#include "effects/KivGstIntelVaDedIraFeature.h"

#include "core/KivGstLog.h"

#include <QMutex>

#define KIV_LOG_MODULE "KivGstIntelVaDedIraFeature"

namespace ZuririVEV {

namespace {

struct FeatureState {
    QMutex lock;
    QString cacheFolder;
};

FeatureState& state()
{
    static FeatureState instance;
    return instance;
}

} // namespace

bool KivGstIntelVaDedIraFeature::enableFeatures()
{
    KIVLOG(LOG_LEVEL_ERROR, "Unsupported.");
    return false;
}

void KivGstIntelVaDedIraFeature::setCacheFolder(const QString& folder)
{
    QMutexLocker locker(&state().lock);
    state().cacheFolder = folder;
}

QString KivGstIntelVaDedIraFeature::getCacheFolder()
{
    QMutexLocker locker(&state().lock);
    return state().cacheFolder;
}

} // namespace ZuririVEV
