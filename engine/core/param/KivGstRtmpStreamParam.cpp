/*
 * Holds the server and key of an RTMP output and joins them into the publish address on request.
 * The log description is built from the server alone.
 */
#include "core/param/KivGstRtmpStreamParam.h"

#include "core/logging/KivGstLog.h"
#include "core/param/ParamDescription.h"

#define KIV_LOG_MODULE "RtmpStreamParam"

KivGstRtmpStreamParam::KivGstRtmpStreamParam()
    : KivGstStreamParam(STREAM_TYPE_RTMP)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

KivGstRtmpStreamParam::~KivGstRtmpStreamParam()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

void KivGstRtmpStreamParam::setRtmpStream(QString server, QString key)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mServer = std::move(server);
    mKey = std::move(key);
}

QString KivGstRtmpStreamParam::getRtmpServer() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mServer;
}

QString KivGstRtmpStreamParam::getRtmpKey() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mKey;
}

QString KivGstRtmpStreamParam::getRtmpUrl() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // Nothing is trimmed or checked: "s/app" and "k" give "s/app/k", "s/app/" gives "s/app//k",
    // and an empty key leaves a trailing slash. The result contains the key, so it does not belong
    // in a log.
    return mServer + QLatin1Char('/') + mKey;
}

QString KivGstRtmpStreamParam::toString() const
{
    return QStringLiteral("stream type: %1, server: %2")
        .arg(QString::number(getStreamType()), ParamDescription::withoutCredentials(mServer));
}

KivGstStreamParam* KivGstRtmpStreamParam::copy() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return new KivGstRtmpStreamParam(*this);
}
