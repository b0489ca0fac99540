#include "ui/ScreenFit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Openbox's and most window managers' title bar and border, used until a frame has been seen.
const QMargins kUsualFrame(4, 28, 4, 4);

QMargins marginsOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

bool decorated(const QWidget* window)
{
    return window->isWindow() && !(window->windowFlags() & Qt::FramelessWindowHint) &&
           window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip;
}

} // namespace

namespace ScreenFit {

QRect availableArea(const QWidget* window)
{
    const QWidget* anchor = window && window->parentWidget() ? window->parentWidget()->window() : window;
    QScreen* screen = anchor && anchor->isVisible() ? anchor->screen() : nullptr;
    if (!screen && window)
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QPoint placedWithin(const QRect& frame, const QRect& area)
{
    if (area.isEmpty())
        return frame.topLeft();
    const int x = std::max(area.left(), std::min(frame.left(), area.left() + area.width() - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.top() + area.height() - frame.height()));
    return QPoint(x, y);
}

QMargins frameMargins(const QWidget* window)
{
    if (!decorated(window))
        return QMargins();
    if (window->isVisible() && !marginsOf(window).isNull())
        return marginsOf(window);
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && decorated(other) && !marginsOf(other).isNull())
            return marginsOf(other);
    }
    return kUsualFrame;
}

void moveWithin(QWidget* window)
{
    // A top-level window's position is that of its frame, shown or not.
    const QRect frame(window->pos(), window->size().grownBy(frameMargins(window)));
    const QPoint corner = placedWithin(frame, availableArea(window));
    if (corner == frame.topLeft())
        return;
    window->move(corner);
}

} // namespace ScreenFit
