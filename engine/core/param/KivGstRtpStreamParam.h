#pragma once

#include "core/param/KivGstStreamParam.h"

// A stream sent as RTP: what it carries and the RTP payload number that goes with it.
class KivGstRtpStreamParam : public KivGstStreamParam {
public:
    enum PAYLOAD_TYPE {
        PAYLOAD_TYPE_NONE = 0,
        PAYLOAD_TYPE_H264 = 1,
        PAYLOAD_TYPE_PCMU = 2,
        PAYLOAD_TYPE_MP2T = 3,
    };

    explicit KivGstRtpStreamParam(STREAM_TYPE streamType);
    ~KivGstRtpStreamParam() override;

    PAYLOAD_TYPE getPayloadType() const;
    int getPayloadId() const;
    QString toString() const override;
    KivGstStreamParam* copy() const override;

    // The RFC 3551 number of a static payload, 97 for H.264, -1 for none.
    static int payloadNumber(PAYLOAD_TYPE payloadType);

protected:
    void setPayload(PAYLOAD_TYPE payloadType);

private:
    int mPayloadId = -1;
    PAYLOAD_TYPE mPayloadType = PAYLOAD_TYPE_NONE;
};
