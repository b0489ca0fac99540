/*
 * Declares a pop-up that owns its form object and offers one setter for the label's text.
 */
#pragma once

#include "ui/DialogInfoMessage.h"

class Ui_DialogVrrInfo;

// Explains variable refresh rate recording.
class DialogVrrInfo : public DialogInfoMessage {
    Q_OBJECT

public:
    explicit DialogVrrInfo(QWidget* parent = nullptr);
    ~DialogVrrInfo() override;

    void setVrrInfo(const QString& text);

private:
    Ui_DialogVrrInfo* m_ui;
};
