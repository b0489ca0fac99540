#pragma once

#include "ui/KivDialog.h"

class CdnAccountPage;
class CdnStreamingManager;
class QLineEdit;
class QPushButton;

namespace Ui {
class DialogCdnNiconicoLogin;
}

// Signs in to Niconico with the mail and password typed here (through the Niconico framework),
// then stores, selects and lists the account and opens its edit dialog.
class DialogCdnNiconicoLogin : public KivDialog {
    Q_OBJECT

public:
    explicit DialogCdnNiconicoLogin(QWidget* parent = nullptr);
    ~DialogCdnNiconicoLogin() override;

    void initialNiconicoData(CdnAccountPage* page);

public Q_SLOTS:
    void on_edNiconicoAccount_textEdited(const QString& text);
    void on_edNiconicoPassword_textEdited(const QString& text);
    void on_btnNiconicoLogin_clicked();
    void on_btntNiconicoCancel_clicked();

private:
    // True when the framework gave a publish address for the account.
    static bool signIn(const QString& account, const QString& password);

    Ui::DialogCdnNiconicoLogin* ui;
    CdnStreamingManager* mStore;
    CdnAccountPage* mMainPage = nullptr;
    QLineEdit* mAccount = nullptr;
    QLineEdit* mPassword = nullptr;
    QPushButton* mLogin = nullptr;
};
