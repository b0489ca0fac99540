#pragma once

#include "ui/KivDialog.h"

class CdnAccountPage;
class CdnStreamingManager;

namespace Ui {
class DialogCdnCustomEdit;
}

// Edits the selected account when it is an RTMP server typed in by hand (a custom server, or a
// Facebook stream address and key): its name, server URL and stream key, or signs out of it.
class DialogCdnCustomEdit : public KivDialog {
    Q_OBJECT

public:
    explicit DialogCdnCustomEdit(QWidget* parent = nullptr);
    ~DialogCdnCustomEdit() override;

    // kind: 0 custom RTMP server or 7 Facebook RTMP (`CDN_TYPE`).
    void initialCustomData(CdnAccountPage* page, int kind);
    // The user saved the texts; false after Cancel, Escape or the close button.
    bool confirmed() const { return mConfirmed; }
    // The account was signed out from this dialog, which removed it.
    bool accountRemoved() const { return mAccountRemoved; }

public Q_SLOTS:
    void on_btnCustomConfirm_clicked();
    void on_btntCustomCancel_clicked();
    void on_btnCustomLogout_clicked();

private:
    Ui::DialogCdnCustomEdit* ui;
    CdnAccountPage* mMainPage = nullptr;
    int mKind = 0;
    bool mConfirmed = false;
    bool mAccountRemoved = false;
    CdnStreamingManager* mStore;
};
