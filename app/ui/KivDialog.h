#pragma once

#include <QDialog>

class QMouseEvent;

// Base of the frameless dialogs: dragged by the subclass's own title strip, never above the
// menu bar.
class KivDialog : public QDialog {
    Q_OBJECT

public:
    explicit KivDialog(QWidget* parent = nullptr);

    // True turns dragging off.
    void fixPosition(bool fixed);

    // Shows the dialog centred at a place of its own, the one the window manager then keeps,
    // within the screen's available area.
    void setVisible(bool visible) override;

    // The drag logic, public so that subclasses with mouse handlers of their own can forward.
    void receiveMousePressEvent(QMouseEvent* event);
    void receiveMouseMoveEvent(QMouseEvent* event);
    void receiveMouseReleaseEvent(QMouseEvent* event);

protected:
    // The part (a scrolled text, a list) that gives up height where the dialog is taller than the
    // screen's area; what lies below it moves up with it. Not owned.
    void setShrinkablePart(QWidget* part) { mShrinkablePart = part; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    // -1 while no drag is in progress.
    int mPressOffsetX = -1;
    int mPressOffsetY = -1;
    bool mFixedPosition = false;
    // The subclass's title strip, not owned; while null the dialog ignores the mouse.
    QWidget* mTitleBar = nullptr;

private:
    void giveListsTheDarkLook();
    void fitIntoScreen();
    void shrinkBy(int height);

    QWidget* mShrinkablePart = nullptr;
};
