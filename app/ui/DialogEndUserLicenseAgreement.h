#pragma once

#include "ui/KivDialog.h"

namespace Ui {
class DialogEndUserLicenseAgreement;
}

// The first-run licence agreement: OK only while the acceptance box is ticked; the second box
// is the usage-data consent.
class DialogEndUserLicenseAgreement : public KivDialog {
    Q_OBJECT

public:
    explicit DialogEndUserLicenseAgreement(QWidget* parent = nullptr);
    ~DialogEndUserLicenseAgreement() override;

    bool isAcceptEndUserLicenseAgressment() const;
    bool isAcceptPrivacyPolicy() const;

    // Handlers of the buttons and the acceptance box, connected by the constructor.
    void on_btnOkClicked();
    void on_btnCancelClicked();
    void on_checkBoxAcceptEndUserLicenseAgressmenClicked();
    // Opens the maker's privacy page in the browser; the dialog stays as it is.
    void openBrowserPrivacy();

private:
    void enableKeyboard();

    Ui::DialogEndUserLicenseAgreement* ui;
};
