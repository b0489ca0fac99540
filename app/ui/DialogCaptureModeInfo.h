#pragma once

#include "ui/DialogInfoMessage.h"

class Ui_DialogCaptureModeInfo;

// Explains the difference between multiple and single capture mode.
class DialogCaptureModeInfo : public DialogInfoMessage {
    Q_OBJECT

public:
    explicit DialogCaptureModeInfo(QWidget* parent = nullptr);
    ~DialogCaptureModeInfo() override;

private:
    Ui_DialogCaptureModeInfo* m_ui;
};
