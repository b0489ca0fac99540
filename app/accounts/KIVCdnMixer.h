#pragma once

#include "accounts/KIVCdnClient.h"

#include <QList>

// One Mixer ingest server: its name and "rtmp://" + host + "/beam".
struct KivMixerServerInfo {
    QString serverName;
    QString serverUrl;
};

// The Mixer client. Until its requests are built every call changes nothing and the client holds
// only the tokens it was given.
class KIVCdnMixer : public KIVCdnClient {
    Q_OBJECT

public:
    virtual void setMixerAccessToken(const QString& accessToken, const QString& tokenType);
    virtual void refreshMixerToken(const QString& refreshToken);
    virtual void requestUserInfoAndStreamKey();
    // The short-code sign-in; true when a token arrived and the last step succeeded.
    virtual bool login();
    virtual void requestServerList();
    virtual void requestBestServer();
    virtual void reset();
    QString getRefreshToken() const { return mRefreshToken; }
    QString getTokenType() const { return mTokenType; }
    QString getUserName() const { return mUserName; }
    void getServerList(QList<KivMixerServerInfo>& out) const { out = mServerList; }
    KivMixerServerInfo getBestServer() const { return mBestServer; }

protected:
    QString mRefreshToken;
    QString mTokenType;
    QString mUserName;
    QList<KivMixerServerInfo> mServerList;
    KivMixerServerInfo mBestServer;
};
