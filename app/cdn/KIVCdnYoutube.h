#pragma once

#include "cdn/KIVCdnCompletion.h"

#include <QObject>
#include <QString>

// The YouTube client. Its requests come with the streaming-platform work; until then every call
// completes at once as a failure and the client holds nothing.
class KIVCdnYoutube : public QObject {
    Q_OBJECT

public:
    virtual void updateTokens(const QString& token, const QString& refreshToken, KIVCdnCompletion completion);
    virtual void requestStreamingData(KIVCdnCompletion completion);
    QString getAccessToken() const { return mAccessToken; }
    QString getStreamKey() const { return mStreamKey; }
    QString getServerUrl() const { return mServerUrl; }

protected:
    QString mAccessToken;
    QString mStreamKey;
    QString mServerUrl;
};
