#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a top-level window may lie: within the available area of its screen (the screen less the
// desktop's panels), so that its title strip and its buttons can be reached on a small screen.
namespace ScreenFit {

// The available area of the screen that holds the window's parent, or the window, or the primary one.
QRect availableArea(const QWidget* window);

// The top-left corner that brings a frame of that place into the area: moved in where it sticks
// out; one larger than the area keeps its top-left corner in the area's.
QPoint placedWithin(const QRect& frame, const QRect& area);

// The window manager's frame around a decorated window: the window's own once it is shown,
// else that of another decorated window of the program, else a usual title bar and border.
QMargins frameMargins(const QWidget* window);

// Moves a shown or about to be shown window so that its frame lies within its screen's area.
void moveWithin(QWidget* window);

} // namespace ScreenFit
