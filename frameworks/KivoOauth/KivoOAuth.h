#pragma once

#include "KivoOauth/KivoOAuthSettings.h"
#include "KivoWebCore/KivoProperty.h"
#include "KivoWebCore/KivoRedirectServer.h"
#include "KivoWebCore/KivoWebClient.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QUrlQuery;

// The Twitch client: browser sign-in (implicit grant through a loopback redirect), the channel with
// its stream key and id, the ingest list and a video upload. Requests block the calling thread
// until the reply, a failure or the request time-out; failures give empty results.
class KivoOAuth : public KivoWebClient {
public:
    explicit KivoOAuth(const KivoOAuthSettings& settings = KivoOAuthSettings());
    ~KivoOAuth() override;

    KIVO_LOCKED_PROPERTY(QString, CLIENT_ID, setCLIENT_ID, mPropertyLock)
    KIVO_LOCKED_PROPERTY(QString, AuthAddress, setAuthAddress, mPropertyLock)
    KIVO_LOCKED_PROPERTY(QString, ClientId_RediectURI_ResponseType_Scope, setClientId_RediectURI_ResponseType_Scope, mPropertyLock)
    KIVO_LOCKED_PROPERTY(QString, RediectURI, setRediectURI, mPropertyLock)
    KIVO_LOCKED_PROPERTY(QString, Scope, setScope, mPropertyLock)
    KIVO_LOCKED_PROPERTY(QString, ResponseType, setResponseType, mPropertyLock)
    // The whole Authorization header value: "OAuth " and the token.
    KIVO_LOCKED_PROPERTY(QString, access_token, setAccess_token, mPropertyLock)
    KIVO_LOCKED_PROPERTY(QString, TWITCHCHANEL, setTWITCHCHANEL, mPropertyLock)
    KIVO_LOCKED_PROPERTY(QString, TWITCHVIDEO, setTWITCHVIDEO, mPropertyLock)
    KIVO_LOCKED_PROPERTY(QString, TWITCH_SERVER_LIST, setTWITCH_SERVER_LIST, mPropertyLock)
    KIVO_LOCKED_PROPERTY(QString, HTTPHeader, setHTTPHeader, mPropertyLock)
    KIVO_LOCKED_PROPERTY(qint64, replyPort, setReplyPort, mPropertyLock)
    KIVO_LOCKED_PROPERTY(QString, testString, setTestString, mPropertyLock)
    KIVO_LOCKED_PROPERTY(bool, accessTokenFlag, setAccessTokenFlag, mPropertyLock)
    KIVO_LOCKED_PROPERTY(QString, STREAM_KEY_STR, setSTREAM_KEY_STR, mPropertyLock)
    KIVO_LOCKED_PROPERTY(QString, CHANEL_ID_STR, setCHANEL_ID_STR, mPropertyLock)
    KIVO_LOCKED_PROPERTY(QString, notificationAccessTokenReady, setNotificationAccessTokenReady, mPropertyLock)
    KIVO_LOCKED_PROPERTY(QByteArray, chanelInfoData, setChanelInfoData, mPropertyLock)

public:
    // The channel map; every assignment writes its keys (never its values) between two rules.
    using ChannelMap = QMap<QString, QString>;
    virtual ChannelMap twitchDic() const;
    virtual void setTwitchDic(const ChannelMap& value);

    // Construction values again, except the channel map, the last channel reply and the ingest address.
    virtual void TwitchVarInit();
    virtual void OAuthInitWith(qint64 value);

    // Access token.
    bool checkTokenExist() const;
    QString getAccessToken() const;
    void setAccessTokenWithToken(const QString& token);

    // Browser sign-in: answers the token held before the call; the new one arrives on the server's
    // thread, followed by the notification. No browser opens when the redirect server cannot listen.
    virtual QString userLoginForOauth();
    virtual bool initWebServer();
    virtual void accessTokenisReady();
    virtual QString urlQuerryStringCreateWithUrlString(const QString& url, const ChannelMap& dict);
    virtual std::optional<QJsonObject> parseWithJson(const QByteArray& json);

    // Channel, stream key and ingest servers.
    virtual void readChanelInfo();
    virtual ChannelMap getChanelInfo();
    virtual ChannelMap parseDataToDic(const QByteArray& data);
    virtual QString getStreamKey();
    virtual QString getChanenlID();
    virtual QString outReadinfo(const QString& key);
    virtual QString getAllInfo();
    virtual QString getChanelReadByURlSession();
    virtual QString getChanelReadbyAlamo();
    virtual QString getServerlist();

    // Video upload: creates a video titled videName and, only once its id and upload token came
    // back, uploads the demo movie in the background. False when nothing was uploaded; finished
    // then never runs, otherwise it gets whether the service accepted the movie.
    virtual void userUploadFile();
    virtual bool createVideoWithVideName(const QString& videName, std::function<void(bool)> finished = {});
    virtual QString parseUploadVideoID(const QByteArray& data);
    virtual QString parseUploadToken(const QByteArray& data);

    // The request with the three standard headers, and its blocking send (the body of a
    // successful reply, else empty).
    virtual KivoWebRequest createRequestByStandHeaderWithUrlString(const QString& url,
                                                                   const QString& method = QStringLiteral("GET"));
    virtual QByteArray getResquestbySynWithRequest(const KivoWebRequest& request);

private:
    void initialValues();
    KivoRedirectServer::Reply redirectAnswer(const QUrlQuery& query);
    QString authorizeAddress(const QString& state) const;
    QString channelStreamKey(const QString& address);
    QString uploadMember(const QByteArray& data, const char* outer, const char* inner);

    mutable std::mutex mPropertyLock;
    ChannelMap m_twitchDic;
    KivoOAuthSettings mSettings;
};
