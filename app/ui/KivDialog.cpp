#include "ui/KivDialog.h"

#include "foundation/SystemInfo4Macos.h"

#include <QDebug>
#include <QMouseEvent>

KivDialog::KivDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

void KivDialog::setVisible(bool visible)
{
    if (visible && !isVisible() && !testAttribute(Qt::WA_Moved)) {
        // Left to the window manager, Qt kept a frameless window at the screen's corner, and its pop-ups with it.
        adjustPosition(parentWidget());
        setAttribute(Qt::WA_Moved, true);
    }
    QDialog::setVisible(visible);
}

void KivDialog::fixPosition(bool fixed)
{
    mFixedPosition = fixed;
}

void KivDialog::receiveMousePressEvent(QMouseEvent* event)
{
    if (!mTitleBar)
        return;
    const QPoint position = event->position().toPoint();
    if (!mTitleBar->geometry().contains(position))
        return;
    qDebug() << "Click TitleBar !!!";
    mPressOffsetX = position.x();
    mPressOffsetY = position.y();
}

void KivDialog::receiveMouseMoveEvent(QMouseEvent* event)
{
    if (!mTitleBar || mFixedPosition || mPressOffsetX == -1 || mPressOffsetY == -1)
        return;
    const QPoint position = event->position().toPoint();
    const int newX = geometry().x() - mPressOffsetX + position.x();
    const int newY = geometry().y() - mPressOffsetY + position.y();
    if (getHeightOfMenubar4Macos() > newY)
        return;
    move(newX, newY);
}

void KivDialog::receiveMouseReleaseEvent(QMouseEvent*)
{
    if (!mTitleBar)
        return;
    mPressOffsetX = -1;
    mPressOffsetY = -1;
}

void KivDialog::mousePressEvent(QMouseEvent* event)
{
    receiveMousePressEvent(event);
}

void KivDialog::mouseReleaseEvent(QMouseEvent* event)
{
    receiveMouseReleaseEvent(event);
}

void KivDialog::mouseMoveEvent(QMouseEvent* event)
{
    receiveMouseMoveEvent(event);
}
