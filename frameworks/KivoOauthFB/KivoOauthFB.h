#pragma once

#include "KivoOauthFB/FBUserInfo.h"
#include "KivoOauthFB/KivoOauthFBSettings.h"
#include "KivoWebCore/KivoRedirectServer.h"
#include "KivoWebCore/KivoWebClient.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>

class QJsonObject;
class QUrlQuery;

// The Facebook client: browser sign-in (implicit grant through a loopback redirect), the user with
// pages and events, live videos and video uploads. Tokens live in the user record in memory only.
// Requests block the calling thread until the reply, a failure or the request time-out.
class KivoOauthFB : public KivoWebClient {
public:
    explicit KivoOauthFB(const KivoOauthFBSettings& settings = KivoOauthFBSettings());
    ~KivoOauthFB() override;

    // The user record; a sign-in writes its token on the redirect server's thread, so the record
    // handle and the token are read and written under one lock.
    virtual std::shared_ptr<FBUserInfo> user() const;
    virtual void setUser(const std::shared_ptr<FBUserInfo>& value);
    virtual QString userAccessToken() const;
    virtual QString userID() const;
    virtual QString userStreamURL() const;
    virtual QString userStreamKey() const;
    virtual QString userName() const;
    QString fbGraphLink() const { return mFbGraphLink; }
    QString fbLinkGetToken() const { return mFbLinkGetToken; }
    QString fbLinkGetME() const { return mFbLinkGetME; }

    // Access token.
    bool checkToken() const;
    void setAccessTokenWithToken(const QString& token);
    QString getAccessToken() const;
    virtual QString addTokenToURLWithUrl(const QString& url);
    // Exchanges token for a long-lived one and returns the service's reply; stores nothing.
    QString refreshTokenWithCurrentToken(const QString& token);

    // Browser sign-in. getTokenByBrowser answers false, and opens no browser, when the redirect
    // server cannot listen; the token arrives later on the server's thread (poll checkToken).
    virtual bool getTokenByBrowser();
    virtual bool initRederictServer();
    virtual void openURLWirhBrowserWithUrl(const QString& url);

    // User, pages and events.
    virtual QByteArray getMeJSonData();
    virtual void updateUserByMeWithMe(const QByteArray& me);
    virtual void updateUser();
    QString getCurrentID();
    QString deleteME();
    QString getOauthToken() const;
    QString getUserInfoJSON() const;
    QString getUserEventsJSON() const;
    QString getUserPagesJSON() const;

    // Live video: each creates a live video and answers its stream key, empty when none came.
    QString getFBStramKeyWithId(const QString& id, const QString& desc, const QString& title, const QString& privacy,
                                const QString& token);
    QString getFBStramKeyWithDesc(const QString& desc, const QString& title, const QString& privacy);
    QString getFBStramKey();
    QString getStreamKeyByNewsWithDesc(const QString& desc, const QString& title, const QString& privacy);
    QString getStreamKeyByEventWithEventId(const QString& eventId, const QString& desc, const QString& title,
                                           const QString& privacy);
    QString getStreamKeyByPageWithPageId(const QString& pageId, const QString& desc, const QString& title,
                                         const QString& privacy, const QString& token);

    // Video upload. closure gets the sent fraction (below 1.0) while the file goes out, then 1.0
    // when the service accepted the video, or -1.0 when the upload failed, was refused or stopped.
    using KivoWebClient::UploadClosure;
    void uploadWithPath(const QString& path, const QString& title, const QString& desc, const QString& privacy,
                        UploadClosure closure);
    // The resumable upload: start, every chunk the service asks for, then finish. Blocks until the
    // end; true only when every chunk went out and the service accepted the finish.
    bool uploadfileWithPath(const QString& path);
    void uploadF2WithPath(const QString& path);
    void uploadF3WithPath(const QString& path);
    void uploadF4WithPath(const QString& path);
    void stopUpload();

    // The blocking request of the framework: the body of a successful reply, else empty.
    virtual QByteArray creatRequestWithUrlString(const QString& url, const QString& method);

private:
    KivoRedirectServer::Reply redirectAnswer(const QUrlQuery& query);
    QString signInLink() const;
    // Creates a live video at address and stores its publish address and stream key.
    QString createLiveVideo(const QString& address);
    QString videoAddress();
    QString liveVideoBase(const QString& id) const;
    bool transferChunks(const QByteArray& file, const QString& sessionId, const QJsonObject& startReply);
    QString loadBundleValue(const QString& key) const;

    KivoOauthFBSettings mSettings;
    QString mAppSecret;
    QString mFbGraphLink;
    QString mRedirectUri;
    QString mFbLinkGetToken;
    QString mFbLinkGetME;

    mutable std::mutex mUserLock;
    std::shared_ptr<FBUserInfo> mUser;
};
