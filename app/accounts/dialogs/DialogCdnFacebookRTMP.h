#pragma once

#include "ui/KivDialog.h"

class DialogCdn;

namespace Ui {
class DialogCdnFacebookRTMP;
}

// Takes the RTMP address and stream key that Facebook's live-video page shows and hands them to
// the platform picker. Result 1 after Done, 0 after Cancel.
class DialogCdnFacebookRTMP : public KivDialog {
    Q_OBJECT

public:
    explicit DialogCdnFacebookRTMP(QWidget* parent = nullptr);
    ~DialogCdnFacebookRTMP() override;

    void initialFacebookRTMPData(DialogCdn* picker);
    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    void on_btnCancel_clicked();
    void on_btnFacebookCreateUrl_clicked();
    void on_btnFacebookDetail_clicked();
    void on_edCdnServerUrl_textChanged(const QString& text);
    void on_edCdnStreamingKey_textChanged(const QString& text);
    void on_btnUrlPaste_clicked();
    void on_btnKeyPaste_clicked();
    void on_btnLogin_clicked();

private:
    Ui::DialogCdnFacebookRTMP* ui;
    DialogCdn* mPicker = nullptr;
};
