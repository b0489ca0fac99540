/*
 * Describes an RTP output by payload, push method and location. Until setRtpOverHttpStream is
 * called, the method is HTTP_PUSH_METHOD_NONE, the location is empty and the payload number is -1.
 */
#pragma once

#include "core/param/KivGstRtpStreamParam.h"

// RTP pushed to an HTTP location.
class KivGstRtpOverHttpStreamParam : public KivGstRtpStreamParam {
public:
    KivGstRtpOverHttpStreamParam();
    ~KivGstRtpOverHttpStreamParam() override;

    void setRtpOverHttpStream(PAYLOAD_TYPE payloadType, HTTP_PUSH_METHOD httpMode, QString location);
    QString getLocation() const;
    HTTP_PUSH_METHOD getHttpMode() const;
    QString toString() const override;
    KivGstStreamParam* copy() const override;

private:
    HTTP_PUSH_METHOD mHttpMode = HTTP_PUSH_METHOD_NONE;
    QString mLocation;
};
