#pragma once

#include "controls/RecordStreamPanelHost.h"
#include "models/QualityInfo.h"

#include <QObject>

class QJsonObject;
struct RecordStreamForm;

// The stream tab: the streaming accounts (adding them through the platform picker and sign-in,
// editing, removing and selecting one), the account's encoder and quality profile, custom
// profiles and the streaming backup switch.
class StreamDestinations : public QObject {
    Q_OBJECT

public:
    StreamDestinations(RecordStreamPanelHost& host, const RecordStreamForm& form);

    // The stored choices, given to the form's widgets once they are connected.
    void fillStreamEncoderCombo();
    void restoreStreamBackup();
    void restoreAccounts(int cdnIndex);

    void onCbStreamingVideoEncoderChanged(int index);
    void onCbStreamQualityChanged(int index);
    void addCustomStreamingQualityCallback(CdnStreamingQualityInfo info);
    void editCustomStreamingQualityCallback(CdnStreamingQualityInfo info);
    void removeCurrentStreamingQuality();
    void onBtnStreamWithRecordClicked(bool checked);
    void onCbStreamingBackupChanged(int index);
    void selectStreamQuality(int index);

    void onBtnAddCdnClicked();
    // The sign-in's outcome for a platform of the picker (1 YouTube, 2 Facebook, 3 Twitch, 4 Restream).
    void onCdnLoginResult(int platform, int result, const QJsonObject& payload);
    // Signs in to a platform of the picker (1 YouTube to 4 Restream) and stores what it brings.
    void signInTo(int platform);
    void onBtnEditCdnClicked();
    void onBtnRemoveCdnClicked();
    void onRemoveCdnCallback();
    // The account combo's items, as the window's account list changes.
    void addCdnItem(const QString& name);
    void removeCdnItem(int index);
    void setCurrentIndexOfCdnItem(int index);
    void addCdnItemCallback(QString name);
    void renameCdnItemCallback(QString name);
    void onCbCdnChanged(int index);

private:
    void fillStreamQualities();
    void showStreamSummary(const CdnStreamingQualityInfo& info);
    void setStreamQualityButtons(int index);
    void reapplyPreviewState();
    void storeAccount(const QString& groupKey, const QString& refreshToken, const QString& entry);
    bool signInYoutube(const QJsonObject& payload);
    bool signInFacebook(const QJsonObject& payload);
    bool signInTwitch(const QJsonObject& payload);
    bool signInRestream(const QJsonObject& payload);
    void editFacebookStream(bool adding, const QJsonObject& payload);
    bool refreshMixerAccount();

    RecordStreamPanelHost& m_host;
    const RecordStreamForm& m_form;
};
