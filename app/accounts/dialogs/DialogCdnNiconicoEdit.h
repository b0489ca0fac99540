#pragma once

#include "ui/KivDialog.h"

class CdnAccountPage;

namespace Ui {
class DialogCdnNiconicoEdit;
}

// Shows the selected Niconico account and leads to its sign-out; nothing in it is editable.
class DialogCdnNiconicoEdit : public KivDialog {
    Q_OBJECT

public:
    explicit DialogCdnNiconicoEdit(QWidget* parent = nullptr);
    ~DialogCdnNiconicoEdit() override;

    void initialNiconicoData(CdnAccountPage* page);

public Q_SLOTS:
    void on_btnNiconicoConfirm_clicked();
    void on_btntNiconicoCancel_clicked();
    void on_btnNiconicoLogout_clicked();

private:
    Ui::DialogCdnNiconicoEdit* ui;
    CdnAccountPage* mMainPage = nullptr;
};
