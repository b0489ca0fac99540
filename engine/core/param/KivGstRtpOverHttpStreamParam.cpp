/*
 * Extends the RTP parameters with an HTTP push method and a location. One setter fills these and
 * the inherited payload, and the description puts the HTTP part after the base class's text.
 */
#include "core/param/KivGstRtpOverHttpStreamParam.h"

#include "core/logging/KivGstLog.h"
#include "core/param/ParamDescription.h"

#define KIV_LOG_MODULE "RtpStreamParam"

KivGstRtpOverHttpStreamParam::KivGstRtpOverHttpStreamParam()
    : KivGstRtpStreamParam(STREAM_TYPE_RTP_OVER_HTTP)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

KivGstRtpOverHttpStreamParam::~KivGstRtpOverHttpStreamParam()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

void KivGstRtpOverHttpStreamParam::setRtpOverHttpStream(PAYLOAD_TYPE payloadType, HTTP_PUSH_METHOD httpMode,
                                                        QString location)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // The base keeps the payload fields private; this call sets the type and its number together.
    setPayload(payloadType);
    mHttpMode = httpMode;
    mLocation = std::move(location);
}

QString KivGstRtpOverHttpStreamParam::getLocation() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mLocation;
}

HTTP_PUSH_METHOD KivGstRtpOverHttpStreamParam::getHttpMode() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mHttpMode;
}

QString KivGstRtpOverHttpStreamParam::toString() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // The base text already ends in ", ", so the mode follows directly. The location may carry
    // user information or a query, which are masked first.
    return KivGstRtpStreamParam::toString()
        + QStringLiteral("mode: %1, location: %2")
              .arg(QString::number(mHttpMode), ParamDescription::withoutCredentials(mLocation));
}

KivGstStreamParam* KivGstRtpOverHttpStreamParam::copy() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // Copying through the concrete class keeps the mode and location.
    return new KivGstRtpOverHttpStreamParam(*this);
}
