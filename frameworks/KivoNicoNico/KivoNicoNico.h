#pragma once

#include <QString>

// The publish address and stream name that a sign-in obtained.
struct RTMPItemType {
    QString url;
    QString stream;
};

// The Niconico sign-in client. The application keeps one object for the whole run. The web
// exchange is not part of this build yet: a fetch obtains nothing, so the getters answer empty
// texts, which callers take as a failed sign-in.
class KivoNicoNico {
public:
    // Sets the sign-in and publish-status addresses and clears the user data.
    KivoNicoNico();
    virtual ~KivoNicoNico() = default;

    // Stores the account and forgets the publish address and stream name fetched before.
    virtual void setupUserInfoWithId(const QString& mail, const QString& password);
    // The cached publish address, fetched first when empty; empty when nothing was obtained.
    virtual QString getRTMPUrl();
    // The cached stream name, fetched first when empty.
    virtual QString getRTMPStream();
    // Signs in and reads the publish status: 1 on success, -1 on failure.
    virtual qint64 getRTMP();

    // Query segments ready for a request: "mail=...&", "password=...&", "ticket=...&".
    QString userID() const { return mUserID; }
    QString userPWD() const { return mUserPWD; }
    QString rtmpKey() const { return mRtmpKey; }
    QString nicoAPILoginUrl() const { return mNicoAPILoginUrl; }
    QString nicoAPIGetRTMPXML() const { return mNicoAPIGetRTMPXML; }

protected:
    QString mUserID;
    QString mUserPWD;
    QString mNicoAPILoginUrl;
    QString mNicoAPIGetRTMPXML;
    QString mRtmpKey;
    RTMPItemType mRtmpItem;
};
