/*
 * Refuses avatar requests: the calls log their scope, in some cases their arguments and an error,
 * and return false. No request changes any state and no signal is emitted here, so callers may
 * make them in any order.
 */
#include "effects/KivGstArFeature.h"

#include "core/logging/KivGstLog.h"

#include <QMutex>
#include <QMutexLocker>

#define KIV_LOG_MODULE "ArFeature"

namespace ZuririVEV {

KivGstArFeature* KivGstArFeature::instance()
{
    static QMutex mutex;
    static KivGstArFeature* feature = nullptr;
    // The lock covers both the test and the creation; without it two threads making the first call
    // could each build an object.
    QMutexLocker locker(&mutex);
    if (!feature)
        feature = new KivGstArFeature();
    return feature;
}

bool KivGstArFeature::enableAr(const QString& path)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    KIVLOG(LOG_LEVEL_INFO, "Path: %s", qPrintable(path));
    KIVLOG(LOG_LEVEL_ERROR, "not supported");
    return false;
}

bool KivGstArFeature::enableAr(const QString& path, unsigned int, const QSize&, int)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    KIVLOG(LOG_LEVEL_INFO, "Path: %s", qPrintable(path));
    KIVLOG(LOG_LEVEL_ERROR, "not supported");
    return false;
}

bool KivGstArFeature::disableAr()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    KIVLOG(LOG_LEVEL_ERROR, "not supported");
    return false;
}

bool KivGstArFeature::isArFeatureEnabled()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    return false;
}

bool KivGstArFeature::getAvatarThumbnail(const QString& modelPath, AVATAR_THUMBNAIL_TYPE type, QSize size)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    KIVLOG(LOG_LEVEL_INFO, "Model path: %s Thumbnail Type: %d Image size: %d x %d", qPrintable(modelPath), int(type),
           size.width(), size.height());
    // The size only chooses the message: 0 x 64 logs an invalid parameter, 64 x 64 logs not
    // supported, and both return false.
    if (size.width() < 1 || size.height() < 1)
        KIVLOG(LOG_LEVEL_ERROR, "Invalid imageSize parameter");
    else
        KIVLOG(LOG_LEVEL_ERROR, "not supported");
    return false;
}

bool KivGstArFeature::resizeAvatarWindow(QSize, int)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    return false;
}

bool KivGstArFeature::enableAvatarWindowMouseEvent(bool)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    return false;
}

} // namespace ZuririVEV
