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

    // The account's web chat address: requested (the completion runs before the call returns),
    // then read with the theme's parameters; empty while none is held.
    virtual void requestWebChatRoomUrl(KIVCdnCompletion completion);
    virtual QString getWebchatUrl(int themeIndex);

protected:
    QString mRefreshToken;
};
