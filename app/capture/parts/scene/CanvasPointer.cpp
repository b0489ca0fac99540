/*
 * Turns mouse events on the preview into selecting, moving and resizing canvas sources. A press
 * converts the pointer to canvas coordinates, picks the topmost placed source under it and leaves
 * the drag point and drag type in m_state. Moves outside crop mode read those two values and
 * redraw the border, while the scene record stays as it was. The release compares border and
 * record and hands a changed rectangle to the scene. Press, move and release find their source
 * through the selected row of the source list, not through a stored index.
 */
#include "capture/parts/scene/CanvasPointer.h"

#include "capture/parts/preview/WidgetVideo.h"
#include "models/SourceKind.h"

#include <QCursor>
#include <QDebug>
#include <QListWidget>
#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr int kGrabSquare = 10;
constexpr int kSmallestSide = 100;
const QPoint kNoDrag(-1, -1);

QPoint roundedPosition(const QMouseEvent* event)
{
    return event->position().toPoint();
}

bool isLeftOnly(const QMouseEvent* event)
{
    return event->buttons() == Qt::LeftButton;
}

// Several sources can share an srcId of -1, so createdTime decides then: two records with -1 and
// times 10 and 20 differ, while two with srcId 3 match whatever their times.
bool isSameSource(const AVSource& a, const AVSource& b)
{
    if (a.srcId != b.srcId)
        return false;
    return a.srcId != -1 || a.createdTime == b.createdTime;
}

} // namespace

CanvasPointer::CanvasPointer(CanvasPointerHost& host)
    : m_host(host)
{
}

QRect CanvasPointer::sourceRect(const AVSource& source)
{
    return QRect(source.x, source.y, source.width, source.height);
}

// Multiplies before dividing, since integer division first would lose the scale: on a 640 x 360
// surface and a 1920 x 1080 canvas, (320, 180) becomes (320 * 1920 / 640, 180 * 1080 / 360) =
// (960, 540). Without a sized surface the result is (-1, -1).
QPoint CanvasPointer::toCanvas(QPoint p) const
{
    const WidgetVideo* surface = m_host.previewSurface();
    const QSize canvas = m_host.canvasSize();
    if (!surface || surface->width() <= 0 || surface->height() <= 0)
        return QPoint(-1, -1);
    return QPoint(p.x() * canvas.width() / surface->width(), p.y() * canvas.height() / surface->height());
}

// Scales the grab square to canvas units: 10 surface pixels are 30 units when 640 maps to 1920. A
// source at x 100 with width 400 is then grabbed on the left at 100 to 129 and on the right at 470
// to 499.
int CanvasPointer::cornerOf(const AVSource& s, QPoint p) const
{
    const QPoint square = toCanvas(QPoint(kGrabSquare, kGrabSquare));
    const int mx = square.x();
    const int my = square.y();
    const int left = s.x + s.width - mx;
    const int top = s.y + s.height - my;
    const QRect squares[] = {
        QRect(QPoint(s.x, s.y), QPoint(s.x + mx - 1, s.y + my - 1)),
        QRect(QPoint(left, s.y), QPoint(s.x + s.width - 1, s.y + my - 1)),
        QRect(QPoint(s.x, top), QPoint(s.x + mx - 1, s.y + s.height - 1)),
        QRect(QPoint(left, top), QPoint(s.x + s.width - 1, s.y + s.height - 1)),
    };
    // The result is the array position plus one and is compared with the WidgetVideo corner
    // constants, so the order of the squares matters. Where squares of a small source overlap, the
    // first match wins.
    for (int corner = 0; corner < 4; ++corner) {
        if (squares[corner].contains(p))
            return corner + 1;
    }
    return WidgetVideo::NONE;
}

// Updates m_state along the way, so the drag type ends up as that of the last pick. With zOrder 2,
// 5 and 3 under the pointer, index 0 is taken, then replaced by 1, and 2 is skipped. On equal
// zOrder the earlier record stays.
int CanvasPointer::pickSource(QMouseEvent* event, QPoint p)
{
    int picked = -1;
    for (int i = 0; i < m_host.scene().sources().size(); ++i) {
        const AVSource& source = m_host.scene().sources()[i];
        if (!isPlacedKind(source.type) || !sourceRect(source).contains(p))
            continue;
        if (picked >= 0 && source.zOrder <= m_host.scene().sources()[picked].zOrder)
            continue;
        picked = i;
        // Any other button still selects the source but leaves dragPoint at kNoDrag, so moves do
        // not drag it.
        if (isLeftOnly(event)) {
            qDebug() << Q_FUNC_INFO << "drag is ony used by left button pressing";
            m_state.dragPoint = roundedPosition(event);
        }
        m_state.dragType = cornerOf(source, p);
        qDebug() << Q_FUNC_INFO << "drag type:" << m_state.dragType;
    }
    return picked;
}

void CanvasPointer::mousePressed(QMouseEvent* event)
{
    qDebug() << Q_FUNC_INFO << "mouse event" << event;
    if (!m_host.isMultipleMode() || m_host.isFullWindow())
        return;
    // Reset before the state check, so a press ignored during a state change cannot continue an
    // earlier drag.
    m_state.dragPoint = kNoDrag;
    if (m_host.isChangingState())
        return;
    qDebug() << Q_FUNC_INFO << "index of source list widget:" << getSeletectedIndexOfSourceListWidget();
    const int picked = pickSource(event, toCanvas(roundedPosition(event)));
    if (picked < 0) {
        if (QListWidget* list = m_host.sourceListWidget())
            list->clearSelection();
        hideBorder();
        showAVSourceShortcut();
        return;
    }
    selectPicked(m_host.scene().sources()[picked]);
}

void CanvasPointer::selectPicked(const AVSource& picked)
{
    // The current source is replaced before showBorder, which reads it again for the warning. Crop
    // mode ends only when the pick changes the source.
    if (!isSameSource(picked, m_host.currentSource())) {
        m_host.setCurrentSource(picked);
        if (m_state.cropMode)
            leaveCropMode();
    }
    const AVSource current = m_host.currentSource();
    showBorder(sourceRect(current));
    const int row = findListIdxBySrcId(current.srcId, current.createdTime);
    if (row < 0)
        return;
    QListWidget* list = m_host.sourceListWidget();
    // One row stands for the selection; a second selected row would take the release elsewhere.
    list->clearSelection();
    list->item(row)->setSelected(true);
    showAVSourceShortcut();
    // Height over width, 0.75 for 400 x 300. A width of 0 gives 0, which keepAspect takes as not
    // yet known.
    m_state.aspectRatio = current.width > 0 ? float(current.height) / float(current.width) : 0.0f;
}

void CanvasPointer::leaveCropMode()
{
    if (WidgetVideo* surface = m_host.previewSurface())
        surface->changeCursor(nullptr, QRect());
    hideCropBorder();
    m_state.cropMode = false;
}

AVSource CanvasPointer::selectedSource() const
{
    const int index = findSrcIndexByListIndex(getSeletectedIndexOfSourceListWidget());
    return index < 0 ? AVSource() : m_host.scene().sources()[index];
}

void CanvasPointer::mouseMoved(QMouseEvent* event)
{
    if (m_host.isFullWindow()) {
        m_host.restartCursorHiding();
        return;
    }
    if (!m_host.isMultipleMode() || m_host.isChangingState())
        return;
    if (m_state.cropMode) {
        cropMoved(event);
        return;
    }
    if (m_state.dragPoint == kNoDrag || !isLeftOnly(event))
        return;
    const WidgetVideo* surface = m_host.previewSurface();
    // A surface without size has no scale to the canvas.
    if (!surface || surface->width() <= 0 || surface->height() <= 0)
        return;
    const QPoint pointer = roundedPosition(event);
    const QPoint bounded(std::clamp(pointer.x(), 0, surface->width()), std::clamp(pointer.y(), 0, surface->height()));
    // The record still holds the rectangle from before the gesture, while the border is what the
    // last move left; draggedRect needs both.
    const AVSource source = selectedSource();
    const QRect border = getBorderRect();
    qDebug() << Q_FUNC_INFO << "originBorderRect :" << border;
    if (border == QRect())
        return;
    QRect next = draggedRect(pointer, toCanvas(bounded), border, source);
    if (m_state.dragType != WidgetVideo::NONE && source.keepAspectRatio)
        next = keepAspect(next, border);
    updateBorder(next);
    if (m_state.dragType == WidgetVideo::BOTTOM_RIGHT)
        qDebug() << Q_FUNC_INFO << "update BorderRect :" << next;
    // The next move is measured from this one, because the border already contains the earlier
    // steps.
    m_state.dragPoint = pointer;
}

QRect CanvasPointer::draggedRect(QPoint pointer, QPoint c, QRect r, const AVSource& s) const
{
    const QSize canvas = m_host.canvasSize();
    const int W = canvas.width();
    const int H = canvas.height();
    const WidgetVideo* surface = m_host.previewSurface();
    if (m_state.dragType == WidgetVideo::NONE) {
        const int dx = (pointer.x() - m_state.dragPoint.x()) * W / surface->width();
        const int dy = (pointer.y() - m_state.dragPoint.y()) * H / surface->height();
        // Keeps the source from leaving the canvas: with W 1920, width 400, left 1500 and dx 60,
        // the sum 1560 is cut to 1520.
        const int left = r.left() + dx < 0 ? 0 : std::min(r.left() + dx, W - s.width);
        const int top = r.top() + dy < 0 ? 0 : std::min(r.top() + dy, H - s.height);
        return QRect(left, top, r.width(), r.height());
    }
    // left and top serve corners whose right or bottom edge stays put, and leave at least
    // kSmallestSide: x 100 with width 400 allows a left of up to 400. w and h serve edges that
    // grow right or down, with the same minimum and the canvas edge as limit.
    const int left = c.x() < 0 ? 0 : std::min(c.x(), s.x + s.width - kSmallestSide);
    const int top = c.y() < 0 ? 0 : std::min(c.y(), s.y + s.height - kSmallestSide);
    const int w = c.x() - r.left() < kSmallestSide ? kSmallestSide : std::min(c.x() - r.left(), W - s.x);
    const int h = c.y() - r.top() < kSmallestSide ? kSmallestSide : std::min(c.y() - r.top(), H - s.y);
    switch (m_state.dragType) {
    case WidgetVideo::TOP_LEFT:
        return QRect(QPoint(left, top), QPoint(r.right(), r.bottom()));
    case WidgetVideo::TOP_RIGHT:
        // A QRect built from two points includes both, hence the - 1 wherever a size becomes a
        // right or bottom edge.
        return QRect(QPoint(r.left(), top), QPoint(r.left() + w - 1, r.bottom()));
    case WidgetVideo::BOTTOM_LEFT:
        return QRect(QPoint(left, r.top()), QPoint(r.right(), r.top() + h - 1));
    default:
        return QRect(QPoint(r.left(), r.top()), QPoint(r.left() + w - 1, r.top() + h - 1));
    }
}

void CanvasPointer::mouseReleased(QMouseEvent*)
{
    if (m_host.isFullWindow())
        return;
    const int row = getSeletectedIndexOfSourceListWidget();
    if (row < 0) {
        qDebug() << Q_FUNC_INFO << "no active source";
        endGesture();
        return;
    }
    qDebug() << Q_FUNC_INFO << "index of source list widget:" << row;
    const int index = findSrcIndexByListIndex(row);
    if (index < 0) {
        qDebug() << Q_FUNC_INFO << "not found source by index:" << row;
        endGesture();
        return;
    }
    AVSource source = m_host.scene().sources()[index];
    qDebug() << Q_FUNC_INFO << "index of active source:" << row << "title of active source" << source.title;
    const QRect border = getBorderRect();
    if (border == QRect()) {
        endGesture();
        qDebug() << Q_FUNC_INFO << "leave, no border";
        return;
    }
    if (m_state.cropMode) {
        cropReleased(source, index, border);
        return;
    }
    // A click without a drag leaves the border on the record's rectangle; returning here avoids
    // sending and storing an unchanged scene.
    if (border == sourceRect(source)) {
        qDebug() << Q_FUNC_INFO << "leave, no change";
        endGesture();
        return;
    }
    source.x = border.left();
    source.y = border.top();
    source.width = border.right() - border.left() + 1;
    source.height = border.bottom() - border.top() + 1;
    m_host.scene().place(index, source);
    m_host.setCurrentSource(source);
    endGesture();
}

void CanvasPointer::endGesture()
{
    m_state.dragPoint = kNoDrag;
    m_state.cropMode = false;
    if (WidgetVideo* surface = m_host.previewSurface())
        surface->changeCursor(nullptr, QRect());
}

void CanvasPointer::mousePressFromWindow(QMouseEvent* event)
{
    qDebug() << Q_FUNC_INFO << "mouse event" << event;
    if (m_host.isFullWindow() || !isLeftOnly(event))
        return;
    m_state.dragPoint = kNoDrag;
    if (QListWidget* list = m_host.sourceListWidget())
        list->clearSelection();
    hideBorder();
    if (m_state.cropMode)
        leaveCropMode();
    // Comes after the list is cleared, because it reads the selection and disables the buttons
    // when no row is selected.
    showAVSourceShortcut();
}
