#pragma once

#include "ui/KivDialog.h"

#include <QString>

namespace Ui {
class KivMessageDialog;
}

// The icon and buttons of a message: 1 information, 2 and 3 warning, 4 question with two
// buttons and no icon, 5 done.
enum KIV_MESSAGE_TYPE {
    KIV_MESSAGE_INFO = 1,
    KIV_MESSAGE_WARNING = 2,
    KIV_MESSAGE_ERROR = 3,
    KIV_MESSAGE_QUESTION = 4,
    KIV_MESSAGE_DONE = 5,
};

// The application's own message box: a title strip, an icon by message type, a wrapped text and
// one or two buttons. exec() answers Accepted for the first button, Rejected for the second.
class KivMessageDialog : public KivDialog {
    Q_OBJECT

public:
    KivMessageDialog(KIV_MESSAGE_TYPE type, QString title, QString text, QString firstButtonText,
                     QString secondButtonText, QWidget* parent = nullptr);
    ~KivMessageDialog() override;

    void setIconType(KIV_MESSAGE_TYPE type);

private:
    Ui::KivMessageDialog* ui;
};
