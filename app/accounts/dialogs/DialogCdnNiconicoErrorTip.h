#pragma once

#include "ui/KivDialog.h"

namespace Ui {
class DialogCdnNiconicoErrorTip;
}

// Tells that Niconico gave no publish address, with directions for creating a broadcast program;
// shown modally with exec().
class DialogCdnNiconicoErrorTip : public KivDialog {
    Q_OBJECT

public:
    explicit DialogCdnNiconicoErrorTip(QWidget* parent = nullptr);
    ~DialogCdnNiconicoErrorTip() override;

public Q_SLOTS:
    void on_btnNiconicoTipConfirm_clicked();

private:
    Ui::DialogCdnNiconicoErrorTip* ui;
};
