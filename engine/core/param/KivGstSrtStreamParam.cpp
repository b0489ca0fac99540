/*
 * Holds the host and port of an SRT output, set together and read back unchanged. The port is 0
 * until set.
 */
#include "core/param/KivGstSrtStreamParam.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "SrtStreamParam"

KivGstSrtStreamParam::KivGstSrtStreamParam()
    : KivGstStreamParam(STREAM_TYPE_SRT)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

KivGstSrtStreamParam::~KivGstSrtStreamParam()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

void KivGstSrtStreamParam::setSrtStream(QString host, int port)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mHost = std::move(host);
    mPort = port;
}

QString KivGstSrtStreamParam::getSrtHost() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mHost;
}

int KivGstSrtStreamParam::getSrtPort() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mPort;
}

QString KivGstSrtStreamParam::toString() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // All three markers are filled in one call, so percent signs in the host cannot disturb the
    // port.
    return QStringLiteral("stream type: %1, host: %2, port: %3").arg(QString::number(getStreamType()), mHost, QString::number(mPort));
}

KivGstStreamParam* KivGstSrtStreamParam::copy() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // Allocates a separate object of this class, which the caller must delete.
    return new KivGstSrtStreamParam(*this);
}
