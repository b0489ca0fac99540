#pragma once

#include "KivoWebCore/KivoWebClient.h"

#include <QByteArray>
#include <QString>

// The publish address and stream name that a sign-in obtained.
struct RTMPItemType {
    RTMPItemType() = default;
    RTMPItemType(const QString& url, const QString& stream) : url(url), stream(stream) {}
    QString url;
    QString stream;
};

// Where the Niconico framework reaches its services; tests point them at servers of their own.
struct KivoNicoNicoSettings {
    QString loginHost = QStringLiteral("https://secure.nicovideo.jp");
    QString liveHost = QStringLiteral("https://live.nicovideo.jp");
    int requestTimeoutMs = 60000;
};

// The Niconico sign-in client: logs in with mail and password, reads the publish status with the
// ticket and keeps the publish address and stream name until the next account is set. Requests
// block the calling thread until the reply, a failure or the request time-out.
class KivoNicoNico : public KivoWebClient {
public:
    explicit KivoNicoNico(const KivoNicoNicoSettings& settings = KivoNicoNicoSettings());
    ~KivoNicoNico() override = default;

    // Query segments ready for a request: "mail=...&", "password=...&", "ticket=...&".
    virtual QString userID() const { return mUserID; }
    virtual void setUserID(const QString& value) { mUserID = value; }
    virtual QString userPWD() const { return mUserPWD; }
    virtual void setUserPWD(const QString& value) { mUserPWD = value; }
    virtual QString nicoAPILoginUrl() const { return mNicoAPILoginUrl; }
    virtual void setNicoAPILoginUrl(const QString& value) { mNicoAPILoginUrl = value; }
    virtual QString nicoAPIGetRTMPXML() const { return mNicoAPIGetRTMPXML; }
    virtual void setNicoAPIGetRTMPXML(const QString& value) { mNicoAPIGetRTMPXML = value; }
    virtual QString rtmpKey() const { return mRtmpKey; }
    virtual void setRtmpKey(const QString& value) { mRtmpKey = value; }
    virtual RTMPItemType rtmpItem() const { return mRtmpItem; }
    virtual void setRtmpItem(const RTMPItemType& value) { mRtmpItem = value; }

    // The cached publish address, fetched first when empty; empty when nothing was obtained.
    virtual QString getRTMPUrl();
    // The cached stream name, fetched first when empty.
    virtual QString getRTMPStream();
    // Signs in and reads the publish status: 1 on success, -1 on failure.
    virtual qint64 getRTMP();
    // Stores the account and forgets the publish address and stream name fetched before.
    virtual void setupUserInfoWithId(const QString& mail, const QString& password);
    virtual void setRTMPKeyWithKey(const QString& key);
    virtual QString createGetRtmpUrlString();
    virtual QString createLoginUrlString();
    // The publish-status reply; the address always comes from the stored ticket, not from key.
    virtual QByteArray getNicoNicoStreamKeyByKeyWithKey(const QString& key);
    virtual QString getkey();
    // The login reply, or the bytes of "noData" when nothing usable came back.
    virtual QByteArray getNicoNicoKeybyID();

protected:
    QString mUserID;
    QString mUserPWD;
    QString mNicoAPILoginUrl;
    QString mNicoAPIGetRTMPXML;
    QString mRtmpKey;
    RTMPItemType mRtmpItem;
};
