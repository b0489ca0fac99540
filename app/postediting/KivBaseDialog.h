#pragma once

#include "ui/KivDialog.h"

// The frameless base of the post-editing dialogs, dragged by a title-bar widget of the subclass.
class KivBaseDialog : public KivDialog {
    Q_OBJECT

public:
    explicit KivBaseDialog(QWidget* parent = nullptr);

protected:
    // Not owned; while none is set the dialog does not move.
    void setTitleBar(QWidget* bar) { mTitleBar = bar; }
};
