#pragma once

#include <QDialog>

class QMouseEvent;

// The frameless base of the post-editing dialogs, dragged by a title-bar widget of the subclass.
class KivBaseDialog : public QDialog {
    Q_OBJECT

public:
    explicit KivBaseDialog(QWidget* parent = nullptr);

    void fixPosition(bool fixed);
    void receiveMousePressEvent(QMouseEvent* event);
    void receiveMouseMoveEvent(QMouseEvent* event);
    void receiveMouseReleaseEvent(QMouseEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    // Not owned; while null the dialog does not move.
    QWidget* titleBar = nullptr;

private:
    QPoint pressOffset{-1, -1};
    bool fixedPosition = false;
};
