#pragma once

#include "ui/KivDialog.h"

#include <QString>

class CdnAccountPage;
class CdnStreamingManager;

namespace Ui {
class DialogCdn;
}

// The platform picker, the first step of adding a streaming account: a custom RTMP server typed
// in as URL and key, or a platform whose sign-in the capture page runs after the picker has
// checked that the platform's site answers. Result: 1 YouTube, 2 Facebook, 3 Twitch, 4 Restream,
// 0 for everything else (a custom server stored here, a failed probe, Cancel).
class DialogCdn : public KivDialog {
    Q_OBJECT

public:
    explicit DialogCdn(QWidget* parent = nullptr);
    ~DialogCdn() override;

    void setComboBoxCdnSelectInstance(CdnAccountPage* page);
    // Paints the platform buttons for a selection (`CDN_TYPE`).
    void cdnDidSelect(int kind);
    static bool isServerAvailable(int kind);
    static void showNetworkErrorDlg();
    void onFacebookRTMPCallback(QString url, QString key);
    void onLoginOtherCallback();
    void cdnButtonPressed();
    int selection() const { return mSelection; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    void on_edCdnServerUrl_textEdited(const QString& text);
    void on_edCdnStreamingKey_textEdited(const QString& text);
    void on_btnYoutube_clicked();
    void on_btnTwitch_clicked();
    void on_btnCdnLogin_clicked();
    void on_btnCdnCancel_clicked();
    void on_btnFacebook_clicked();
    void on_btnNiconico_clicked();
    void on_btnMixer_clicked();
    void on_btnRestream_clicked();
    void on_btnNewAccount_clicked();

private:
    void choosePlatform(int kind);
    void returnToCustom(QWidget* field);
    void addFacebookRtmp();
    void addNiconico();
    void addMixer();
    void addCustom();
    // Selects the account the store has just appended.
    void selectLast();

    Ui::DialogCdn* ui;
    CdnAccountPage* mMainPage = nullptr;
    CdnStreamingManager* mStore;
    int mSelection = 0;
    QString mFacebookRtmpUrl;
    QString mFacebookRtmpKey;
};
