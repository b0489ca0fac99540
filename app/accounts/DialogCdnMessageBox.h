#pragma once

#include "ui/KivMessageDialog.h"

// The streaming accounts' message box; here only its verification error.
class DialogCdnMessageBox : public KivMessageDialog {
    Q_OBJECT

public:
    explicit DialogCdnMessageBox(QWidget* parent);

    // "The platform refused the sign-in", shown modally.
    void showCdnVerifyError();
};
