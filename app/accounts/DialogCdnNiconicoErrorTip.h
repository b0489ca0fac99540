#pragma once

#include "ui/KivMessageDialog.h"

// Tells that Niconico gave no publish address; shown modally with exec().
class DialogCdnNiconicoErrorTip : public KivMessageDialog {
    Q_OBJECT

public:
    explicit DialogCdnNiconicoErrorTip(QWidget* parent);
};
