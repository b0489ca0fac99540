#pragma once

#include "ui/KivDialog.h"

#include <QStringList>

class CdnAccountPage;
class CdnStreamingManager;

namespace Ui {
class DialogCdnMixerEdit;
}

// Chooses the selected Mixer account's ingest server (the platform's best one, or one of its
// list) and whether it streams over FTL; leads to its sign-out.
class DialogCdnMixerEdit : public KivDialog {
    Q_OBJECT

public:
    explicit DialogCdnMixerEdit(QWidget* parent = nullptr);
    ~DialogCdnMixerEdit() override;

    void initialMixerData(CdnAccountPage* page);

public Q_SLOTS:
    void on_btnMixerConfirm_clicked();
    void on_btntMixerCancel_clicked();
    void on_btnMixerLogout_clicked();

private:
    CdnStreamingManager* mStore;
    QStringList mServerUrls;
    QStringList mServerNames;
    Ui::DialogCdnMixerEdit* ui;
    CdnAccountPage* mMainPage = nullptr;
};

// Shows a Mixer verification code for the browser, with a button that copies it.
class DialogCdnMixerVerifyCode : public KivDialog {
    Q_OBJECT

public:
    explicit DialogCdnMixerVerifyCode(QWidget* parent = nullptr);
    ~DialogCdnMixerVerifyCode() override;

    void setVerifyCode(QString code);

public Q_SLOTS:
    void on_btnMixerCopyVerifyCode_clicked();
    void on_btnMixerConfirm_clicked();

private:
    class Form;
    Form* ui;
    QString mCode;
};
