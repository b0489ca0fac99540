#pragma once

#include "accounts/KIVCdnClient.h"

// The Mixer client. Until its requests are built every call changes nothing and the client holds
// only the tokens it was given.
class KIVCdnMixer : public KIVCdnClient {
    Q_OBJECT

public:
    virtual void setMixerAccessToken(const QString& accessToken, const QString& tokenType);
    virtual void refreshMixerToken(const QString& refreshToken);
    virtual void requestUserInfoAndStreamKey();
    QString getRefreshToken() const { return mRefreshToken; }
    QString getTokenType() const { return mTokenType; }

protected:
    QString mRefreshToken;
    QString mTokenType;
};
