#pragma once

#include "KivoOauthMixer/KivoOauthMixerSettings.h"
#include "KivoWebCore/KivoProperty.h"
#include "KivoWebCore/KivoWebClient.h"

#include <QByteArray>
#include <QString>

// The Mixer client: short-code sign-in, tokens in memory, the user, channel, stream key and ingest
// servers. Requests block the calling thread until the reply, a failure or the request time-out;
// failures give empty results.
class KivoOauthMixer : public KivoWebClient {
public:
    explicit KivoOauthMixer(const KivoOauthMixerSettings& settings = KivoOauthMixerSettings());

    KIVO_PROPERTY(QString, handleID, setHandleID)
    KIVO_PROPERTY(QString, OauthCode, setOauthCode)
    KIVO_PROPERTY(QString, accessToken, setAccessToken)
    KIVO_PROPERTY(QString, accessTokenType, setAccessTokenType)
    KIVO_PROPERTY(QString, currentUserName, setCurrentUserName)
    KIVO_PROPERTY(QString, accessTokenJSON, setAccessTokenJSON)
    KIVO_PROPERTY(QString, refresh_token, setRefresh_token)

public:
    QString mixerUrlCodeOauth() const { return mHost + QStringLiteral("/api/v1/oauth/shortcode"); }
    // Over HTTPS: the page where the user types the code must not be open to tampering.
    QString mixerGo() const { return mHost + QStringLiteral("/go"); }
    QString mixerGetCode() const { return mHost + QStringLiteral("/api/v1/oauth/shortcode/check/"); }
    QString mixerGetToken() const { return mHost + QStringLiteral("/api/v1/oauth/token"); }
    QString mixerGetCurrentUser() const { return mHost + QStringLiteral("/api/v1/users/current"); }
    QString mixerGetChanelID() const { return mHost + QStringLiteral("/api/v1/channels/"); }
    QString mixerGetServerList() const { return mHost + QStringLiteral("/api/v1/ingests"); }
    QString mixerGetBestServer() const { return mHost + QStringLiteral("/api/v1/ingests/best"); }

    // Token store.
    bool checkTokenExist() const;
    void setAccessTokenWithToken(const QString& token, const QString& tokenType);
    void setRefreshTokenWithRsToken(const QString& rsToken);
    QString getAccessToken() const;
    QString getAccessTokenJSON() const;
    // Exchanges the stored refresh token; a failed or refused refresh keeps the stored tokens.
    QString refreshToken();

    // Request templates of the framework's bundle.
    virtual QByteArray loadBundleJsonFileWithName(const QString& name);
    virtual QByteArray loadRefreshFile();
    virtual QByteArray loadMixerOauthFile();
    virtual QByteArray loadMixerCodefile();

    // Short-code sign-in.
    virtual QString Step1GetCode();
    virtual void Step2BrowserMixerGo();
    virtual QString step3GetAccessToken();
    virtual void openMixerGo();
    virtual QString getMixerGoCode();
    virtual QString getMixerOauthCode();
    virtual QString getMixerAccessTokenWithOauthCode(const QString& code);
    virtual QString getMixerAccessToken();

    // User, channel, stream key ("channel id-stream key") and ingest servers.
    virtual QString step4GetStreamKey();
    virtual QByteArray getCurrentUser();
    virtual QString getCurrentUserJson();
    virtual QString getUserNameWithData(const QByteArray& data);
    virtual QString getIDbyNameWithName(const QString& name);
    virtual QByteArray getChanelDetialWithID(const QString& id);
    virtual QString getStreamKeyWithJson(const QByteArray& json);
    virtual QString getServerList();
    virtual QString getBestServers();

    // The blocking requests: the body of a successful reply, else empty.
    virtual QByteArray creatRequestWithUrlString(const QString& url, const QString& method);
    virtual QByteArray createRequestwithTokenWithUrlString(const QString& url, const QString& method);
    virtual QByteArray creatRequestWithJSonBodyWithUrlString(const QString& url, const QString& method,
                                                             const QByteArray& body);

private:
    // The template with one field set, ready to send; empty when the template is not a JSON object.
    QByteArray filledTemplate(const QByteArray& file, const QString& field, const QString& value);
    QByteArray tokenExchange(const QString& code);

    KivoOauthMixerSettings mSettings;
    QString mHost;
};
