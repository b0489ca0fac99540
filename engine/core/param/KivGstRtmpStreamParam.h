#pragma once

#include "core/param/KivGstStreamParam.h"

// A stream published to a RTMP server with a stream key. The key never appears in toString.
class KivGstRtmpStreamParam : public KivGstStreamParam {
public:
    KivGstRtmpStreamParam();
    ~KivGstRtmpStreamParam() override;

    void setRtmpStream(QString server, QString key);
    QString getRtmpServer() const;
    QString getRtmpKey() const;
    // The publish address: server, "/", key, exactly as given.
    QString getRtmpUrl() const;
    QString toString() const override;
    KivGstStreamParam* copy() const override;

private:
    QString mServer;
    QString mKey;
};
