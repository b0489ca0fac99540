#pragma once

#include "accounts/KIVCdnClient.h"

// The Restream client. Until its requests are built every call fails at once and the client holds
// nothing.
class KIVCdnRestream : public KIVCdnClient {
    Q_OBJECT

public:
    virtual void updateTokens(const QString& token, const QString& refreshToken, KIVCdnCompletion completion);
    virtual bool login();
    QString getRefreshToken() const { return mRefreshToken; }

protected:
    QString mRefreshToken;
};
