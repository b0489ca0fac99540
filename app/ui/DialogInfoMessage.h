#pragma once

#include <QDialog>

// Base of the small information pop-ups: frameless, and closed as soon as another window
// becomes active.
class DialogInfoMessage : public QDialog {
    Q_OBJECT

public:
    explicit DialogInfoMessage(QWidget* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;
};
