#pragma once

#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstTypes.h"
#include "models/QualityInfo.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class CdnStreamingFile;
class CdnSecretStore;

// The stream quality of an account read as engine values.
struct CdnStreamingQualityParam {
    VIDEO_ENCODER videoEncoder = VIDEO_ENCODER_VTENC_HARDWARE_H264;
    QSize resolution{0, 0};
    int videoBitrate = 0; // kbit/s
    int audioBitrate = 0; // bit/s
    int h264Profile = 1;
    double keyFrameInterval = 0; // frames
    KivGstFrameRate frameRate{0, 100};
    FILE_FORMAT fileFormat = FILE_FORMAT_MP4;
    // The recording made beside the stream.
    QString recordFilePath;
};

// The user's streaming destinations (accounts), kept in the settings file `cdn_streaming`: one
// group per account with its quality profiles and platform fields, the login order and the
// selected account. Tokens, stream keys and passwords stand in the credential store. Every
// operation opens the file afresh, so each sees what the previous one wrote.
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
    ~CdnStreamingManager();

    // ---- The store and its file
    // The clock in whole seconds since the epoch that numbers new groups; tests freeze it.
    void setClock(std::function<qint64()> secondsSinceEpoch);
    QString getInsertTime(quint32 offset) const;
    // Each creator returns the new account key, or the empty text when nothing could be stored.
    QString createCustomLoginInfo(const QString& server, const QString& streamKey);
    QString createYoutubeLoginInfo(const QString& user, const QString& server, const QString& streamKey,
                                   const QString& token);
    QString createFacebookLoginInfo(const QJsonObject& account) const;
    QString createTwitchLoginInfo(const QString& user, const QString& server, const QString& streamKey,
                                  const QString& token);
    QString createNiconicoLoginInfo(const QString& mail, const QString& password);
    QString createMixerLoginInfo(const QString& user, const QString& server, const QString& streamKey,
                                 const QString& token);
    QString createRestreamioLoginInfo(const QString& user, const QString& server, const QString& streamKey,
                                      const QString& token);
    QString createFacebookRTMPLoginInfo(const QString& server, const QString& streamKey);
    QStringList getYoutubeStreamingCategoryListName() const { return mYoutubeCategoryNames; }
    void setYoutubeStreamingCategoryListName(const QStringList& names) { mYoutubeCategoryNames = names; }
    QStringList getYoutubeStreamingCategoryListId() const { return mYoutubeCategoryIds; }
    void setYoutubeStreamingCategoryListId(const QStringList& ids) { mYoutubeCategoryIds = ids; }
    QString getYoutubeStreamingLatencyPreference() const { return mYoutubeLatencyPreference; }
    void setYoutubeStreamingLatencyPreference(const QString& value) { mYoutubeLatencyPreference = value; }
    // Replaces `cdn_streaming_backup` by a verified copy; false without a file or when the copy failed.
    bool backupStreamingProfile();
    // The file the store works on: the settings folder's `cdn_streaming`.
    static QString settingsFilePath();
    // The Twitch ingest that the reply parser offers when the platform names none.
    QString twitchDefaultIngest() const { return mTwitchDefaultIngest; }
    // How long one keyring request may take before the secrets file serves instead.
    void setKeyringTimeLimit(int milliseconds);

    // ---- Account list and selection
    QStringList getCdnLoginGroupKeyList() const;
    QList<QString> getCdnLoginUserNameList() const;
    // The new login entry's name; empty when the file could not be written.
    QString insertCdnLoginGroupKey(const QString& accountKey);
    int getCurrentLoginCdnIndex() const;
    void updateCurrentLoginCdnIndex(int index);
    int getCurrentCdnType() const;
    int getCurrentVideoEncordIndex() const;
    bool updateCurrentVideoEncordIndex(int index);
    bool isCdnLoggedIn(int type, const QString& userName) const;
    bool isCdnLoggedIn(int type) const;
    QString getFirstYoutubeLoginKey() const;
    int getFirstYoutubeLoginKeyIndex() const;
    QString getFirstFacebookLoginKey() const;
    int getFirstFacebookLoginKeyIndex() const;
    bool deleteCdnLogin();
    bool deleteCdnLoginByKey(const QString& accountKey);
    bool getStreamingWithRecordStatus() const;
    void updateStreamingWithRecordStatus(bool on);
    int getCurrentStreamingBackupIndex() const;
    bool updateCurrentStreamingBackupIndex(int index);

    // ---- Stream quality profiles of the selected account
    static QList<QStringList> getCdnDefaultInfoList(int type);
    QStringList getCurrentCdnSQFileNameList() const;
    int getCurrentCdnSQIndex() const;
    void updateCurrentCdnSQIndex(int index);
    CdnStreamingQualityInfo getCurrentCdnSQInfo() const;
    // False when the account already holds a profile of that name or the file could not be written.
    bool insertCustomCdnSQ(const CdnStreamingQualityInfo& profile);
    void deleteCustomCdnSQ();

    // ---- Platform fields, tokens and ingest
    QString getYoutubeTitle() const { return selectedText("CdnYoutubeTitle"); }
    QString getYoutubeDesc() const { return selectedText("CdnYoutubeDesc"); }
    QString getYoutubeTag() const { return selectedText("CdnYoutubeTag"); }
    QString getYoutubeCategoryId() const { return selectedText("CdnYoutubeCategoryId"); }
    QString getYoutubePrivacy() const { return selectedText("CdnYoutubePrivacy"); }
    bool updateYoutubeStreamInfo(const QString& title, const QString& description, const QString& tags,
                                 const QString& categoryName, const QString& categoryId, const QString& privacy);
    QStringList getYoutubeUploadInfo(const QString& accountKey) const;
    int getYoutubeCategoryIndex() const;
    int getYoutubePrivacyIndex() const;
    QString getFacebookUserName() const { return selectedText("UserName"); }
    QString getTwitchUserName() const { return selectedText("UserName"); }
    QString getMixerUserName() const { return selectedText("UserName"); }
    QString getCustomCdnUserName() const { return selectedText("UserName"); }
    QString getUserNameByKey(const QString& accountKey) const;
    QString getFacebookTitle() const { return selectedText("CdnFacebookTitle"); }
    QString getFacebookDesc() const { return selectedText("CdnFacebookDesc"); }
    int getFacebookPrivacyIndex() const;
    QString getFacebookUserId() const { return selectedText("UserId"); }
    bool updateFacebookStreamInfo(const QString& title, const QString& description, int privacy);
    bool updateTwitchServerName(const QString& name) { return updateSelected("CdnTwitchServerName", name); }
    int getTwitchServerNameIndex(const QStringList& names) const;
    QString getTwitchBandwidth() const;
    bool updateTwitchBandwidth(const QString& text) { return updateSelected("CdnTwitchBandwidth", text); }
    bool isTwitchApplyProfileByBandwidth() const;
    bool updateTwitchApplyProfileByBandwidth(bool on);
    QString getNicoNicoUserAccount() const { return selectedText("CdnNiconicoAccount"); }
    QString getNicoNicoUserPassword() const;
    // The Niconico publish address and stream name for the stored sign-in; empty texts when the
    // framework gave none, or when the mail or password cannot be sent as Latin-1.
    QStringList getNicoNicoStreamInfo() const;
    bool updateMixerServerName(const QString& name) { return updateSelected("CdnMixerServerName", name); }
    int getMixerServerNameIndex(const QStringList& names) const;
    bool getMixerFtlMode() const;
    bool updateMixerFtlMode(bool on);
    QString getMixerTokenType() const { return selectedText("CdnMixerTokentype"); }
    bool updateMixerTokenType(const QString& value) { return updateSelected("CdnMixerTokentype", value); }
    QString getCustomCdnServerUrl() const { return selectedText("ServerUrl"); }
    QString getCurrentCdnServerUrl() const { return selectedText("ServerUrl"); }
    void updateCurrentCdnServerUrl(const QString& url) { updateSelected("ServerUrl", url); }
    QString getCustomCdnStreamingKey() const { return selectedSecret("StreamKey"); }
    QString getCurrentCdnStreamKey() const { return selectedSecret("StreamKey"); }
    bool updateCurrentCdnStreamKey(const QString& key) { return updateSelectedSecret("StreamKey", key); }
    QString getCdnToken() const { return selectedSecret("Token"); }
    bool updateCdnToken(const QString& token) { return updateSelectedSecret("Token", token); }
    QString getCdnTokenByKey(const QString& accountKey) const;
    bool updateCdnTokenByKey(const QString& accountKey, const QString& token);
    QString getCdnRefreshToken() const { return selectedSecret("RefreshToken"); }
    bool updateCdnRefreshToken(const QString& token) { return updateSelectedSecret("RefreshToken", token); }
    QString getCdnRefreshTokenByKey(const QString& accountKey) const;
    bool updateCdnRefreshTokenByKey(const QString& accountKey, const QString& token);
    bool updateCustomCdnInfo(const QString& userName, const QString& server, const QString& streamKey);
    bool updateFacebookRTMPCdnInfo(const QString& userName, const QString& server, const QString& streamKey);

    // ---- Stream parameters of the selected account
    // The selected profile as engine values; the backup recording is named after the stamp.
    CdnStreamingQualityParam getCurrentCdnSQParam(const QDateTime& stamp = QDateTime::currentDateTime()) const;
    static VIDEO_ENCODER getVideoEncoder(const QString& name);
    static QSize getResolutionQSize(const QString& text);
    static int getVideoBitrate(const QString& text);
    static int getAudioBitrate(const QString& text);
    static int getH264Profile(const QString& text);
    static double getIFrame(double fps, const QString& text);
    static FILE_FORMAT getFileFormat(const QString& text);
    static QString getFileExt(const QString& fileFormat);
    static KivGstFrameRate getFps(double fps);

private:
    CdnStreamingManager();

    QString createAccount(int type, const QList<std::pair<QString, QString>>& fields,
                          const QList<std::pair<QString, QString>>& secrets, int profileFamily) const;
    QString selectedAccountKey() const;
    QString selectedText(const char* key) const;
    bool updateSelected(const char* key, const QVariant& value);
    QString selectedSecret(const char* key) const;
    bool updateSelectedSecret(const char* key, const QString& value);
    QString secretOf(const QString& accountKey, const QString& name) const;
    bool updateSecret(const QString& accountKey, const QString& name, const QString& value);
    void removeAccountSecrets(const QString& accountKey);
    bool updateRtmpAccount(const QString& platform, const QString& userName, const QString& server,
                           const QString& streamKey);
    int findFirst(int type) const;

    std::unique_ptr<CdnSecretStore> mSecrets;
    std::function<qint64()> mClock;

    const QString mYoutubeDefaultIngest;
    QStringList mYoutubeCategoryNames;
    QStringList mYoutubeCategoryIds;
    const QStringList mYoutubePrivacy;
    QString mYoutubeLatencyPreference;
    const QString mFacebookDefaultIngest;
    const QStringList mFacebookPrivacy;
    const QString mTwitchDefaultIngest;
    const QString mMixerDefaultIngest;
};
