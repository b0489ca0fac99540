/*
 * Keeps an RTP payload type together with its number for the transports derived from it.
 * Subclasses choose the payload through setPayload and extend the description.
 */
#include "core/param/KivGstRtpStreamParam.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "RtpStreamParam"

KivGstRtpStreamParam::KivGstRtpStreamParam(STREAM_TYPE streamType)
    : KivGstStreamParam(streamType)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

KivGstRtpStreamParam::~KivGstRtpStreamParam()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

// Looks the type up in a small table: PAYLOAD_TYPE_MP2T gives 33, for example. The value 0 is a
// real number, PCMU's, so a type without an entry gives -1 instead.
int KivGstRtpStreamParam::payloadNumber(PAYLOAD_TYPE payloadType)
{
    static const struct {
        PAYLOAD_TYPE type;
        int number;
    } kPayloadNumbers[] = {{PAYLOAD_TYPE_H264, 97}, {PAYLOAD_TYPE_PCMU, 0}, {PAYLOAD_TYPE_MP2T, 33}};
    for (const auto& entry : kPayloadNumbers) {
        if (entry.type == payloadType)
            return entry.number;
    }
    return -1;
}

KivGstRtpStreamParam::PAYLOAD_TYPE KivGstRtpStreamParam::getPayloadType() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mPayloadType;
}

int KivGstRtpStreamParam::getPayloadId() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mPayloadId;
}

void KivGstRtpStreamParam::setPayload(PAYLOAD_TYPE payloadType)
{
    // Both fields change here together, so the number always matches the type.
    mPayloadType = payloadType;
    mPayloadId = payloadNumber(payloadType);
}

QString KivGstRtpStreamParam::toString() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // The trailing ", " is there for subclasses, which append their own fields.
    return QStringLiteral("stream type: %1, payload id: %2, payload type: %3, ")
        .arg(int(getStreamType()))
        .arg(mPayloadId)
        .arg(int(mPayloadType));
}

KivGstStreamParam* KivGstRtpStreamParam::copy() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return new KivGstRtpStreamParam(*this);
}
