/*
 * Holds the request path of an RTSP output. The path is stored and returned as given, with no
 * slash added or removed.
 */
#include "core/param/KivGstRtspStreamParam.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "RtspStreamParam"

KivGstRtspStreamParam::KivGstRtspStreamParam()
    : KivGstStreamParam(STREAM_TYPE_RTSP)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

// Overrides the base's virtual destructor, so deleting through a KivGstStreamParam pointer also
// releases the path.
KivGstRtspStreamParam::~KivGstRtspStreamParam()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

void KivGstRtspStreamParam::setRtspStream(QString requestPath)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mRequestPath = std::move(requestPath);
}

QString KivGstRtspStreamParam::getRequestPath() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mRequestPath;
}

QString KivGstRtspStreamParam::toString() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return QStringLiteral("stream type: %1, path: %2, server port").arg(QString::number(getStreamType()), mRequestPath);
}

KivGstStreamParam* KivGstRtspStreamParam::copy() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // The copy has its own path, so a later setRtspStream on either object leaves the other alone.
    return new KivGstRtspStreamParam(*this);
}
