#include "ui/KivDialog.h"

#include "foundation/SystemInfo4Macos.h"
#include "ui/DarkLooks.h"
#include "ui/DialogScrollFit.h"
#include "ui/KivComboBox.h"
#include "ui/ScreenFit.h"

#include <QComboBox>
#include <QDebug>
#include <QMouseEvent>

#include <algorithm>

namespace {

// A sheet of bare declarations is read by Qt as "* { ... }"; ahead of other rules it must say so itself.
QString asRules(const QString& sheet)
{
    if (sheet.trimmed().isEmpty() || sheet.contains(QLatin1Char('{')))
        return sheet;
    return QStringLiteral("* {") + sheet + QStringLiteral("}");
}

} // namespace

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
    if (visible && !isVisible()) {
        giveListsTheDarkLook();
        fitIntoScreen();
    }
    QDialog::setVisible(visible);
}

// Under the dialog's own rules, so that a form's own look of a combo box still wins; a button no
// sheet styles is given the dark one.
void KivDialog::giveListsTheDarkLook()
{
    if (property("kivDarkLists").toBool())
        return;
    setProperty("kivDarkLists", true);
    setStyleSheet(KivComboBox::darkLooks() + asRules(styleSheet()));
    for (QComboBox* box : findChildren<QComboBox*>())
        KivComboBox::darkenListFrame(box);
    DarkLooks::styleBareButtons(this);
}

void KivDialog::fitIntoScreen()
{
    const QRect area = ScreenFit::availableArea(this);
    const QMargins frame = ScreenFit::frameMargins(this);
    const int room = area.height() - frame.top() - frame.bottom();
    if (mShrinkablePart && !area.isEmpty() && height() > area.height())
        shrinkBy(height() - area.height());
    else if (!mShrinkablePart && !area.isEmpty() && height() > room)
        DialogScrollFit::fitHeight(this, room);
    ScreenFit::moveWithin(this);
}

// The forms place their widgets by hand: each level from the part up loses the height, and the
// widgets below the part on that level move up by it.
void KivDialog::shrinkBy(int height)
{
    const int lost = std::min(height, mShrinkablePart->height() - mShrinkablePart->minimumHeight());
    if (lost <= 0)
        return;
    qInfo() << Q_FUNC_INFO << objectName() << "is" << lost << "px shorter to fit the screen";
    for (QWidget* level = mShrinkablePart; level && level != this; level = level->parentWidget()) {
        const int bottom = level->geometry().bottom();
        for (QObject* child : level->parentWidget()->children()) {
            auto* sibling = qobject_cast<QWidget*>(child);
            if (sibling && sibling != level && !sibling->isWindow() && sibling->y() > bottom)
                sibling->move(sibling->x(), sibling->y() - lost);
        }
        level->resize(level->width(), level->height() - lost);
    }
    resize(width(), this->height() - lost);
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
