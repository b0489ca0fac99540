#pragma once

#include "ui/KivDialog.h"

class QLabel;
class QProgressBar;
class QPushButton;

// The small dialog shown while a sign-in waits for the browser: "Login", a busy bar, Cancel.
class DialogCdnLogin : public KivDialog {
    Q_OBJECT

public:
    explicit DialogCdnLogin(QWidget* parent = nullptr);

    void reject() override;
    // How many sign-ins the user has ended in this box so far: a sign-in that ended without
    // result and without one of these failed, and says so.
    static int cancelCount();

Q_SIGNALS:
    void canceled();

private:
    QLabel* label(const char* name, const QRect& geometry, const QString& style);
};
