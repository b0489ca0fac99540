#pragma once

#include "KivoOauthYou/KivoOauthYouSettings.h"
#include "KivoOauthYou/accessTokenJSon.h"
#include "KivoOauthYou/uploadFile.h"
#include "KivoWebCore/KivoPkce.h"
#include "KivoWebCore/KivoProperty.h"
#include "KivoWebCore/KivoRedirectServer.h"
#include "KivoWebCore/KivoWebClient.h"
#include "KivoWebCore/KivoWebRequest.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QUrlQuery;

// The YouTube client: browser sign-in with a loopback redirect, tokens in memory, live streams and
// broadcasts, broadcast details and video upload. Requests block the calling thread (the main
// thread included) until the reply, a failure or the request time-out; failures give empty results.
class KivoOAuthYou : public KivoWebClient {
public:
    explicit KivoOAuthYou(const KivoOauthYouSettings& settings = KivoOauthYouSettings());
    ~KivoOAuthYou() override;

    // Every OAuth parameter is held as a ready fragment: name, "=", value, "&".
    KIVO_PROPERTY(QString, client_id, setClient_id)
    KIVO_PROPERTY(QString, author_url, setAuthor_url)
    KIVO_PROPERTY(QString, scope, setScope)
    KIVO_PROPERTY(QString, include_granted_scopes, setInclude_granted_scopes)
    KIVO_PROPERTY(QString, state, setState)
    KIVO_PROPERTY(QString, redirect_uri, setRedirect_uri)
    KIVO_PROPERTY(QString, response_type, setResponse_type)
    KIVO_PROPERTY(QString, access_type, setAccess_type)
    KIVO_PROPERTY(QString, refreshTokenhttps, setRefreshTokenhttps)
    KIVO_PROPERTY(QString, client_secret, setClient_secret)
    KIVO_PROPERTY(QString, notificationCodeReady, setNotificationCodeReady)
    KIVO_PROPERTY(QString, code, setCode)
    KIVO_PROPERTY(QString, grant_type, setGrant_type)
    KIVO_PROPERTY(QString, boardcastID, setBoardcastID)
    KIVO_PROPERTY(QByteArray, boardJSON, setBoardJSON)

public:
    // The token record and the last stored token reply; guarded, as a sign-in stores them on the
    // redirect server's thread.
    virtual accessTokenJSon accessJson() const;
    virtual void setAccessJson(const accessTokenJSon& value);
    virtual QByteArray accessTokenJson() const;
    virtual void setAccessTokenJson(const QByteArray& value);

    const KivoOauthYouSettings& settings() const { return mSettings; }

    // Configuration.
    virtual QByteArray loadGooglefile();
    virtual void initVar();

    // Authorization request.
    virtual QString createCodeURL();
    virtual QString createTokenURL();
    virtual QString createTokenBody();
    virtual bool openBrowserHttpRequestWithMethod(const QString& method = QStringLiteral("GET"));

    // Account information and categories.
    QString getUserInfo();
    QString getAccesstoken();
    QString getCategoryListWithRegionCode(const QString& regionCode);

    // Sign-in. OauthStart answers false, and opens no browser, when the redirect server cannot
    // listen or no client id is configured.
    virtual bool OauthStart();
    virtual bool initRederictServer();
    virtual void codeIsReady();
    virtual void parseJson(const QByteArray& data);

    // Tokens.
    virtual QByteArray codeRefreshToAccessTokensWithURLSersion();
    void setAccess_tokenWithToken(const QString& token);
    QString getAccess_tokenJSON();
    QString refreshAccessTokenWithToken(const QString& token);

    // Live API addresses. The access token travels in the Authorization header, not in them.
    QString baseURLWithKind(const QString& kind);
    QString AccessTokenStr();
    QString createStreamURL(const QString& part = QStringLiteral("part=id,snippet,cdn,status&mine=true&"));
    QString createDeleteSURL();
    QString createBroadcastURL(const QString& part = QStringLiteral("part=id,snippet,contentDetails,status&mine=true&"));
    QString createBindURLWithPart(const QString& part = QStringLiteral("part=id,snippet,contentDetails,status&"));
    QString createTransitionURLWithPart(const QString& part = QStringLiteral("part=id,snippet,contentDetails,status&"));
    QString createDeleteBURL();

    // Live streams.
    QString creatStramBody();
    QByteArray listStream(const QString& filter = QStringLiteral("mine=true&"));
    QByteArray insterStream();
    void updateStream();
    void deleteStreamWithStreamID(const QString& streamID);

    // Live broadcasts.
    virtual QString test();
    QString getLiveNowStreamKey();
    QString createBroadcastBodyWithTitle(const QString& title, const QString& privacy,
                                         const QString& scheduledStartTime = QString());
    QByteArray listBroadcasts(const QString& extraQuery = QString());
    void insertBroadcasts();
    QString getNowTimeString();
    void bindBroadcastsWithBroadID(const QString& broadID, const QString& streamID);
    void transitionBroadcastsWithBroadID(const QString& broadID, const QString& broadcastStatus);
    void deleteBroadcastWithBroadID(const QString& broadID);

    // One blocking API request with the access token as a bearer header. A body longer than two
    // characters is sent as JSON. status, when given, receives the HTTP status (0: no reply).
    QByteArray createHttpRequestSync(const QString& url, const QString& method, const QString& body = QString(),
                                     int* status = nullptr);

    // Broadcast details.
    void updateStreamInfoWithTitle(const QString& title, const QString& desc, const QString& privacy,
                                   const QString& latencyPreference, bool enableDvr, bool enableLowLatency,
                                   const QString& category);
    QString getUserStreamAllInfo();

    // Video upload. closure gets the sent fraction (below 1.0) while the file goes out, then 1.0
    // when the service accepted the video, or -1.0 when the upload failed or was stopped.
    using KivoWebClient::UploadClosure;
    static constexpr const char* kDefaultTags = "'abc','123'";
    static constexpr const char* kDefaultCategoryID = "22";
    static constexpr const char* kDefaultPrivacy = "private";
    void uploadWithPath(const QString& path, const QString& title, const QString& desc, const QString& tags,
                        const QString& categoryID, const QString& privacy, UploadClosure closure);
    QString createUploadURL();
    void postVideoToYouTubeWithToken(const QString& token, const std::function<void(bool)>& callback);
    void stopUpload();

private:
    enum class TokenReply { SignIn, Refresh };
    bool storeTokenReply(const QByteArray& reply, TokenReply kind);
    KivoRedirectServer::Reply redirectAnswer(const QUrlQuery& query);
    KivoWebReply sendForm(const QString& url, const QString& form);
    QString apiAddress(const QString& path) const;
    QString tokenEndpoint() const;
    QString authorizationHeader() const;
    QString redirectFragment(quint16 port) const;

    KivoOauthYouSettings mSettings;
    std::unique_ptr<KivoRedirectServer> mRedirectServer;
    // The proof key of the sign-in under way; empty before the first.
    KivoPkce mPkce;

    mutable std::mutex mTokenLock;
    accessTokenJSon mAccessJson;
    QByteArray mAccessTokenJson;
};
