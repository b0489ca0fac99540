/*
 * Provides the native surface for the preview and keeps a separate border window aligned over it.
 * Rectangles come in as canvas coordinates, are scaled to the widget for drawing, and are
 * remembered unscaled once the outline was accepted. Selection and crop outlines share the one
 * border window and differ in colour and in the remembered rectangle, so showing one replaces the
 * other on screen. Mouse, enter, leave and close events go out as signals, and the receiver
 * decides what they mean.
 */
#include "capture/parts/preview/WidgetVideo.h"

#include "capture/parts/scene/DialogSourceBorder.h"
#include "capture/parts/preview/WindowStacking.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWindow>

// The border has no parent because it is a top-level window of its own, so the destructor has to
// delete it. Painting on screen goes with paintEngine() returning null, the native window gives
// the engine something to draw into without making the ancestors native, and mouse tracking
// delivers moves with no button held.
WidgetVideo::WidgetVideo(QWidget* parent)
    : QWidget(parent)
    , m_border(new DialogSourceBorder(nullptr))
{
    setObjectName(QStringLiteral("widgetVideo"));
    for (Qt::WidgetAttribute attribute :
         {Qt::WA_PaintOnScreen, Qt::WA_StaticContents, Qt::WA_NoSystemBackground, Qt::WA_OpaquePaintEvent,
          Qt::WA_DontCreateNativeAncestors, Qt::WA_NativeWindow, Qt::WA_MouseTracking})
        setAttribute(attribute, true);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &WidgetVideo::onFocusWindowChanged);
}

WidgetVideo::~WidgetVideo()
{
    // No focus change may reach the border while it goes.
    disconnect(qGuiApp, nullptr, this, nullptr);
    delete m_border;
    delete m_cursor;
}

// Until the engine draws, and wherever it has not, the preview is black: with no background the
// screen kept stale pictures there, such as a strip of a source button under the first-start prompt.
void WidgetVideo::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!WindowStacking::clearToBlackWhenUncovered(this))
        qDebug() << Q_FUNC_INFO << "no X window to give a background";
}

void WidgetVideo::setTooltipString(const QString& text)
{
    m_tooltipText = text;
}

void WidgetVideo::setTooltipDisplayRect(QRect rect)
{
    m_tooltipRect = rect;
}

void WidgetVideo::changeCursor(QCursor* cursor, QRect)
{
    // The previous cursor is owned here and goes first; setCursor() keeps its own copy, so the
    // widget never depends on the deleted object.
    delete m_cursor;
    m_cursor = cursor;
    if (!cursor) {
        qDebug() << Q_FUNC_INFO << "restore cursor!";
        unsetCursor();
        return;
    }
    qDebug() << Q_FUNC_INFO << "change cursor" << cursor->shape();
    setCursor(*cursor);
}

bool WidgetVideo::outline(QRect canvasRect, QSize canvasSize, int r, int g, int b)
{
    if (canvasSize.width() <= 0 || canvasSize.height() <= 0) {
        // No scale to draw with: the outline stays as it is rather than dividing by zero.
        qWarning() << Q_FUNC_INFO << "empty canvas size" << canvasSize;
        return false;
    }
    const int w = width();
    const int h = height();
    // The border window covers the whole preview, so the rectangle drawn in it uses the preview's
    // own coordinates.
    m_border->resize(w, h);
    m_border->move(mapToGlobal(QPoint(0, 0)));
    const int cw = canvasSize.width();
    const int ch = canvasSize.height();
    // QRect's right and bottom are the last pixels inside, hence the +1 for a size and the -1 for
    // a corner. With a 960x540 widget and a 1920x1080 canvas, the canvas rectangle (100, 50) to
    // (299, 149) becomes x 50, y 25, width 100, height 50, drawn from (50, 25) to (149, 74).
    const int x = (w * canvasRect.left()) / cw;
    const int outlineWidth = ((canvasRect.right() - canvasRect.left() + 1) * w) / cw;
    const int y = (h * canvasRect.top()) / ch;
    const int outlineHeight = (h * (canvasRect.bottom() - canvasRect.top() + 1)) / ch;
    m_canvasSize = canvasSize;
    m_border->setBorderColor(r, g, b);
    m_border->showBorder(QRect(QPoint(x, y), QPoint(x + outlineWidth - 1, y + outlineHeight - 1)));
    m_border->show();
    // Comes after show(), and on every outline, which is why a hidden border needs no restacking
    // when the focus changes.
    stackBorder();
    return true;
}

// Unmanaged, the border is stacked by hand: on top while the preview's window is active, else just
// above that window, so its dialogs and other applications' windows stay over it.
void WidgetVideo::stackBorder()
{
    QWidget* holder = window();
    // With a dialog of this application focused, or another application in front, the focus window
    // is not the holder, so the border goes just above the holder and below the others.
    const bool active = holder->windowHandle() && QGuiApplication::focusWindow() == holder->windowHandle();
    // raise() is also the fallback where the stacking request cannot be made or fails.
    if (active || !WindowStacking::placeJustAbove(m_border, holder))
        m_border->raise();
}

void WidgetVideo::onFocusWindowChanged()
{
    if (m_border->isVisible())
        stackBorder();
}

void WidgetVideo::showBorder(QRect canvasRect, QSize canvasSize)
{
    // The rectangle is remembered only when it was drawn, so a refused call leaves the earlier
    // selection in force.
    if (outline(canvasRect, canvasSize, 255, 0, 0))
        m_selectionRect = canvasRect;
}

void WidgetVideo::hideBorder()
{
    m_border->hide();
    m_selectionRect = QRect();
}

QRect WidgetVideo::getBorderRect() const
{
    // The answer is in canvas coordinates, as it was passed in, and is a null rectangle while the
    // border window is hidden.
    return m_border->isVisible() ? m_selectionRect : QRect();
}

void WidgetVideo::showCropBorder(QRect canvasRect, QSize canvasSize)
{
    qDebug() << Q_FUNC_INFO << "widget size:" << size();
    if (outline(canvasRect, canvasSize, 0, 0, 255))
        m_cropRect = canvasRect;
}

void WidgetVideo::hideCropBorder()
{
    m_border->hide();
    m_cropRect = QRect();
}

QRect WidgetVideo::getCropBorderRect() const
{
    return m_border->isVisible() ? m_cropRect : QRect();
}

void WidgetVideo::updatePosition()
{
    // A child widget gets no move event when its top-level window moves, so the border follows
    // such a move only through this call.
    m_border->move(mapToGlobal(QPoint(0, 0)));
}

WidgetVideo::RESIZE_CORNER WidgetVideo::resizeCornerClicked(QPoint p) const
{
    const QRect r = m_border->getBorderRect();
    // Four squares of 10x10 pixels inside the border's corners, listed in the order of
    // RESIZE_CORNER so that index + 1 is the enum value. For a border from (50, 25) to (149, 74),
    // the point (145, 30) lies in the second square and gives TOP_RIGHT. Where the squares of a
    // small border overlap, the first match wins.
    const QRect squares[] = {
        QRect(QPoint(r.left(), r.top()), QPoint(r.left() + 9, r.top() + 9)),
        QRect(QPoint(r.right() - 9, r.top()), QPoint(r.right(), r.top() + 9)),
        QRect(QPoint(r.left(), r.bottom() - 9), QPoint(r.left() + 9, r.bottom())),
        QRect(QPoint(r.right() - 9, r.bottom() - 9), QPoint(r.right(), r.bottom())),
    };
    for (int corner = 0; corner < 4; ++corner) {
        if (squares[corner].contains(p))
            return RESIZE_CORNER(corner + 1);
    }
    return NONE;
}

QRect WidgetVideo::convertBorderRectFromWidgetToCanvas(QRect rect) const
{
    qDebug() << Q_FUNC_INFO << "entry, rect:" << rect;
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0) {
        qWarning() << Q_FUNC_INFO << "empty preview size" << size();
        return QRect();
    }
    // The canvas size is the one kept by the last accepted outline, so an outline has to come
    // first.
    const int cw = m_canvasSize.width();
    const int ch = m_canvasSize.height();
    // The inverse of the scaling in outline(): with the same sizes, (50, 25) to (149, 74) becomes
    // (100, 50) to (299, 149) again. Both directions divide whole numbers and round towards zero,
    // so other values may come back a little off.
    const int x = (cw * rect.left()) / w;
    const int canvasWidth = ((rect.right() - rect.left() + 1) * cw) / w;
    const int y = (ch * rect.top()) / h;
    const int canvasHeight = ((rect.bottom() - rect.top() + 1) * ch) / h;
    const QRect result(QPoint(x, y), QPoint(x + canvasWidth - 1, y + canvasHeight - 1));
    qDebug() << Q_FUNC_INFO << "leave, rect:" << result;
    return result;
}

bool WidgetVideo::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    if (m_tooltipRect.contains(help->pos())) {
        QToolTip::showText(help->globalPos(), m_tooltipText, nullptr, QRect());
        event->accept();
    } else {
        // An empty text makes QToolTip hide a tip that is still showing.
        QToolTip::showText(help->globalPos(), QString());
        event->ignore();
    }
    return true;
}

void WidgetVideo::enterEvent(QEnterEvent* event)
{
    Q_EMIT enteredEvent(event);
}

void WidgetVideo::leaveEvent(QEvent* event)
{
    Q_EMIT leavedEvent(event);
}

void WidgetVideo::mousePressEvent(QMouseEvent* event)
{
    // The signal passes the event itself, which lives only during this handler, so receivers must
    // use it at once and not through a queued connection.
    Q_EMIT mousePressedEvent(event);
}

void WidgetVideo::mouseReleaseEvent(QMouseEvent* event)
{
    Q_EMIT mouseReleasedEvent(event);
}

void WidgetVideo::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT mouseMovedEvent(event);
}

void WidgetVideo::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_EMIT mouseDoubleClickedEvent(event);
}

void WidgetVideo::closeEvent(QCloseEvent* event)
{
    qDebug() << Q_FUNC_INFO << "event:" << event;
    // Emitted before ignore(), so a receiver that accepts the event does not change the outcome.
    Q_EMIT widgetClosedEvent(event);
    // The page decides what a close request means; the surface never closes itself.
    event->ignore();
    qDebug() << Q_FUNC_INFO << "leave";
}

void WidgetVideo::dragMoveEvent(QDragMoveEvent* event)
{
    qDebug() << Q_FUNC_INFO << "drag event" << event;
}

void WidgetVideo::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    m_border->move(mapToGlobal(QPoint(0, 0)));
}

void WidgetVideo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_border->resize(size());
    if (m_border->isVisible())
        showBorder(m_selectionRect, m_canvasSize);
}
