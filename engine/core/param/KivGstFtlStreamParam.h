#pragma once

#include "core/param/KivGstStreamParam.h"

// A stream published to a FTL server with a stream key. The key never appears in toString.
class KivGstFtlStreamParam : public KivGstStreamParam {
public:
    KivGstFtlStreamParam();
    ~KivGstFtlStreamParam() override;

    void setFtlStream(QString server, QString key);
    QString getFtlServer() const;
    QString getFtlKey() const;
    QString toString() const override;
    KivGstStreamParam* copy() const override;

private:
    QString mServer;
    QString mKey;
};
