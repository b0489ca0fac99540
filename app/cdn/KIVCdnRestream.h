#pragma once

#include "cdn/KIVCdnCompletion.h"

#include <QObject>
#include <QString>

// The Restream client. Until its requests are built every call fails at once and the client holds
// nothing.
class KIVCdnRestream : public QObject {
    Q_OBJECT

public:
    virtual void updateTokens(const QString& token, const QString& refreshToken, KIVCdnCompletion completion);
    virtual bool login();
    QString getAccessToken() const { return mAccessToken; }
    QString getRefreshToken() const { return mRefreshToken; }

protected:
    QString mAccessToken;
    QString mRefreshToken;
};
