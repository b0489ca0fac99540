#pragma once

#include "core/param/KivGstStreamParam.h"

// A stream served over SRT on a host and port.
class KivGstSrtStreamParam : public KivGstStreamParam {
public:
    KivGstSrtStreamParam();
    ~KivGstSrtStreamParam() override;

    void setSrtStream(QString host, int port);
    QString getSrtHost() const;
    int getSrtPort() const;
    QString toString() const override;
    KivGstStreamParam* copy() const override;

private:
    QString mHost;
    int mPort = 0;
};
