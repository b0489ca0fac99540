#pragma once

#include "core/KivGstFrameRate.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

// The stream quality of the selected account as the capture page's canvas reads it; 0 x 0
// without an account.
struct CdnStreamQualityParam {
    int width = 0;
    int height = 0;
    KivGstFrameRate frameRate;
};

// The streaming-account store, as far as the token refreshes use it: the current account's keys.
// Its file comes with the streaming accounts' own work; until then the account lives in memory.
class CdnStreamingManager {
public:
    enum CDN_TYPE { CDN_TYPE_YOUTUBE = 1, CDN_TYPE_RESTREAM = 6 };

    static CdnStreamingManager* getInstance();

    int getCurrentCdnType() const { return mAccount.value(QStringLiteral("CdnType"), -1).toInt(); }
    QString getCdnToken() const { return text("Token"); }
    QString getCdnRefreshToken() const { return text("RefreshToken"); }
    QString getFacebookDesc() const { return text("CdnFacebookDesc"); }
    QString getFacebookTitle() const { return text("CdnFacebookTitle"); }
    QString getFacebookUserId() const { return text("UserId"); }
    int getFacebookPrivacyIndex() const { return mAccount.value(QStringLiteral("CdnFacebookPrivacy"), 0).toInt(); }
    void updateCdnToken(const QString& value) { set("Token", value); }
    void updateCdnRefreshToken(const QString& value) { set("RefreshToken", value); }
    void updateCurrentCdnStreamKey(const QString& value) { set("StreamKey", value); }
    void updateCurrentCdnServerUrl(const QString& value) { set("ServerUrl", value); }
    void updateCurrentLoginCdnIndex(int index) { mAccount.insert(QStringLiteral("CdnLoginSelectedIndex"), index); }

    // What the capture page shows of the stored accounts and the selected one.
    int getCurrentLoginCdnIndex() const { return number("CdnLoginSelectedIndex"); }
    int getCurrentVideoEncordIndex() const { return number("VideoEncoderIndex"); }
    bool getStreamingWithRecordStatus() const { return mAccount.value(QStringLiteral("StatusStreamingWithRecord")).toBool(); }
    int getCurrentStreamingBackupIndex() const { return number("StreamingBackupIndex"); }
    int getCurrentCdnSQIndex() const { return number("StreamQualityIndex"); }
    QList<QString> getCdnLoginUserNameList() const { return mAccount.value(QStringLiteral("TotalUserName")).toStringList(); }
    CdnStreamQualityParam getCurrentCdnSQParam() const
    {
        return {number("StreamQualityWidth"), number("StreamQualityHeight"),
                KivGstFrameRate(number("StreamQualityFpsN"), number("StreamQualityFpsD"))};
    }

    // The current account's stored value of a key, and the account itself replaced.
    QVariant value(const char* key) const { return mAccount.value(QLatin1String(key)); }
    void setCurrentAccount(const QHash<QString, QVariant>& account) { mAccount = account; }

private:
    QString text(const char* key) const { return mAccount.value(QLatin1String(key)).toString(); }
    int number(const char* key) const { return mAccount.value(QLatin1String(key), 0).toInt(); }
    void set(const char* key, const QString& value) { mAccount.insert(QLatin1String(key), value); }

    QHash<QString, QVariant> mAccount;
};
