#pragma once

#include "ui/KivDialog.h"

#include <QString>

class CdnAccountPage;
class CdnSharePage;

namespace Ui {
class DialogCdnLogout;
}

// Asks the user to confirm signing out of a streaming account, then hands the removal to the
// page that lists it. Opened from an edit dialog (which it closes first), from the capture page,
// or from the settings page's share panel with a platform name.
class DialogCdnLogout : public KivDialog {
    Q_OBJECT

public:
    explicit DialogCdnLogout(QWidget* parent = nullptr);
    ~DialogCdnLogout() override;

    void setParentByEditMode(CdnAccountPage* page, KivDialog* editDialog);
    void setParentByRemoveMode(CdnAccountPage* page);
    void setParentByShareRemoveMode(CdnSharePage* page, QString platform);

public Q_SLOTS:
    void on_btnLogoutConfirm_clicked();
    void on_btnLogoutCancel_clicked();

private:
    Ui::DialogCdnLogout* ui;
    CdnAccountPage* mMainPage = nullptr;
    CdnSharePage* mSettingPage = nullptr;
    KivDialog* mEditDialog = nullptr;
    QString mPlatform;
};
