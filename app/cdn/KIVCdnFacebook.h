#pragma once

#include "cdn/KIVCdnCompletion.h"

#include <QObject>
#include <QString>

// The Facebook client, through the maker's sign-in relay. Until the relay requests are built every
// call completes at once as a failure and the client holds nothing.
class KIVCdnFacebook : public QObject {
    Q_OBJECT

public:
    virtual void refreshFacebookToken(const QString& token, const QString& refreshToken, KIVCdnCompletion completion);
    virtual void requestStreamKeyByParams(const QString& description, const QString& title, int privacyIndex,
                                          const QString& userId, KIVCdnCompletion completion);
    QString getAccessToken() const { return mAccessToken; }
    QString getStreamKey() const { return mStreamKey; }
    QString getServerUrl() const { return mServerUrl; }

protected:
    QString mAccessToken;
    QString mStreamKey;
    QString mServerUrl;
};
