/*
 * Describes an RTP output by payload, host and port. Until setRtpOverUdpStream is called, the host
 * is empty, the port 0 and the payload number -1.
 */
#pragma once

#include "core/param/KivGstRtpStreamParam.h"

// RTP sent over UDP to a host and port.
class KivGstRtpOverUdpStreamParam : public KivGstRtpStreamParam {
public:
    KivGstRtpOverUdpStreamParam();
    ~KivGstRtpOverUdpStreamParam() override;

    void setRtpOverUdpStream(PAYLOAD_TYPE payloadType, QString host, int port);
    QString getRtpHost() const;
    int getRtpPort() const;
    QString toString() const override;
    KivGstStreamParam* copy() const override;

private:
    QString mHost;
    int mPort = 0;
};
