#pragma once

#include "accounts/KIVCdnCompletion.h"

#include <QObject>
#include <QString>

// What every platform client holds after its requests: the access token and the stream address.
class KIVCdnClient : public QObject {
    Q_OBJECT

public:
    QString getAccessToken() const { return mAccessToken; }
    QString getStreamKey() const { return mStreamKey; }
    QString getServerUrl() const { return mServerUrl; }

protected:
    QString mAccessToken;
    QString mStreamKey;
    QString mServerUrl;
};
