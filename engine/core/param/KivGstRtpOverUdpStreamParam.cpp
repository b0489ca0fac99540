/*
 * Extends the RTP parameters with a destination host and port. One setter fills these and the
 * inherited payload, and the description puts them after the base class's text.
 */
#include "core/param/KivGstRtpOverUdpStreamParam.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "RtpStreamParam"

KivGstRtpOverUdpStreamParam::KivGstRtpOverUdpStreamParam()
    : KivGstRtpStreamParam(STREAM_TYPE_RTP_OVER_UDP)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

KivGstRtpOverUdpStreamParam::~KivGstRtpOverUdpStreamParam()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

void KivGstRtpOverUdpStreamParam::setRtpOverUdpStream(PAYLOAD_TYPE payloadType, QString host, int port)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    setPayload(payloadType);
    mHost = std::move(host);
    // The port is stored as given, and the host is not resolved here.
    mPort = port;
}

QString KivGstRtpOverUdpStreamParam::getRtpHost() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mHost;
}

int KivGstRtpOverUdpStreamParam::getRtpPort() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mPort;
}

QString KivGstRtpOverUdpStreamParam::toString() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // Host and port go in with one call, so a "%2" inside the host is not taken for the port's
    // marker.
    return KivGstRtpStreamParam::toString() + QStringLiteral("host: %1, port: %2").arg(mHost, QString::number(mPort));
}

KivGstStreamParam* KivGstRtpOverUdpStreamParam::copy() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return new KivGstRtpOverUdpStreamParam(*this);
}
