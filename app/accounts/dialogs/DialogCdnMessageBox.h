#pragma once

#include "ui/KivDialog.h"

#include <QString>

class DialogCdn;

namespace Ui {
class DialogCdnMessageBox;
}

// The streaming accounts' message box: each show operation fills it with one message about
// signing in or streaming (or with the tip to sign out in the browser first); the caller then
// runs it with exec().
class DialogCdnMessageBox : public KivDialog {
    Q_OBJECT

public:
    explicit DialogCdnMessageBox(QWidget* parent = nullptr);
    ~DialogCdnMessageBox() override;

    void showCdnLoggedInMsg();
    void showCdnLoginFailMsg();
    void showCdnVerifyError();
    void showCdnWillBeRemoved();
    // OK then opens the YouTube features page.
    void showCdnYoutubeNotEnabledStreaming();
    void showCdnServiceUnavailable(const QString& error, const QString& message);
    void showCdnLoginOtherAccountTipMsg(DialogCdn* picker);

public Q_SLOTS:
    void on_btnMessageOk_clicked();
    void on_btnLoginOtherOk_clicked();
    void on_btnLoginOtherCancel_clicked();

private:
    void showMessage(const QString& title, const QString& text);

    Ui::DialogCdnMessageBox* ui;
    DialogCdn* mPicker = nullptr;
    bool mOpenFeaturesPage = false;
};
