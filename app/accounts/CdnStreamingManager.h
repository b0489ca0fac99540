#pragma once

#include "core/KivGstFrameRate.h"
#include "core/KivGstTypes.h"
#include "models/QualityInfo.h"

#include <QDateTime>
#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

// The stream quality of an account read as engine values.
struct CdnStreamingQualityParam {
    VIDEO_ENCODER videoEncoder = VIDEO_ENCODER_VTENC_HARDWARE_H264;
    QSize resolution;
    int videoBitrate = 0; // kbit/s
    int audioBitrate = 0; // bit/s
    int h264Profile = 1;
    double keyFrameInterval = 0; // frames
    KivGstFrameRate frameRate;
    FILE_FORMAT fileFormat = FILE_FORMAT_MP4;
    // The recording made while streaming.
    QString outputPath;
};

// The streaming-account store, as far as the token refreshes use it: the current account's keys.
// Its file comes with the streaming accounts' own work; until then the account lives in memory.
class CdnStreamingManager {
public:
    enum CDN_TYPE {
        CDN_TYPE_CUSTOM = 0,
        CDN_TYPE_YOUTUBE = 1,
        CDN_TYPE_FACEBOOK = 2,
        CDN_TYPE_TWITCH = 3,
        CDN_TYPE_NICONICO = 4,
        CDN_TYPE_MIXER = 5,
        CDN_TYPE_RESTREAM = 6,
        CDN_TYPE_FACEBOOK_RTMP = 7,
    };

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

    QString getCurrentCdnServerUrl() const { return text("ServerUrl"); }
    QString getCurrentCdnStreamKey() const { return text("StreamKey"); }
    QString getMixerTokenType() const { return text("CdnMixerTokentype"); }
    void updateMixerTokenType(const QString& value) { set("CdnMixerTokentype", value); }
    bool getMixerFtlMode() const { return mAccount.value(QStringLiteral("CdnMixerFtlMode"), false).toBool(); }
    bool getStreamingWithRecordStatus() const
    {
        return mAccount.value(QStringLiteral("StatusStreamingWithRecord"), false).toBool();
    }
    int getCurrentStreamingBackupIndex() const
    {
        return mAccount.value(QStringLiteral("StreamingBackupIndex"), 0).toInt();
    }
    int getCurrentVideoEncordIndex() const { return mAccount.value(QStringLiteral("VideoEncoderIndex"), 0).toInt(); }
    // The selected stream quality profile ("FileFormat", "Resolution", ... of the account).
    CdnStreamingQualityInfo getCurrentCdnSQInfo() const;
    // The same as engine values, with the output path of a recording made at the stamp.
    CdnStreamingQualityParam getCurrentCdnSQParam(const QDateTime& stamp = QDateTime::currentDateTime()) const;
    static QString getFileExt(const QString& fileFormat);
    // What the capture page shows of the stored accounts and the selected one.
    int getCurrentLoginCdnIndex() const { return mAccount.value(QStringLiteral("CdnLoginSelectedIndex"), 0).toInt(); }
    int getCurrentCdnSQIndex() const { return mAccount.value(QStringLiteral("StreamQualityIndex"), 0).toInt(); }
    QList<QString> getCdnLoginUserNameList() const
    {
        return mAccount.value(QStringLiteral("TotalUserName")).toStringList();
    }
    // The Niconico publish address and stream name for the stored sign-in; empty texts when the
    // framework gave none within its time limit.
    QStringList getNicoNicoStreamInfo() const;

    // The current account's stored value of a key, and the account itself replaced.
    QVariant value(const char* key) const { return mAccount.value(QLatin1String(key)); }
    void setCurrentAccount(const QHash<QString, QVariant>& account) { mAccount = account; }

private:
    QString text(const char* key) const { return mAccount.value(QLatin1String(key)).toString(); }
    int number(const char* key) const { return mAccount.value(QLatin1String(key), 0).toInt(); }
    void set(const char* key, const QString& value) { mAccount.insert(QLatin1String(key), value); }

    QHash<QString, QVariant> mAccount;
};
