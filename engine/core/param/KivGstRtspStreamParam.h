#pragma once

#include "core/param/KivGstStreamParam.h"

// A stream offered by the engine's RTSP server under a request path.
class KivGstRtspStreamParam : public KivGstStreamParam {
public:
    KivGstRtspStreamParam();
    ~KivGstRtspStreamParam() override;

    void setRtspStream(QString requestPath);
    QString getRequestPath() const;
    QString toString() const override;
    KivGstStreamParam* copy() const override;

private:
    QString mRequestPath;
};
