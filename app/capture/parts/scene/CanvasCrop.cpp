/*
 * Handles the mouse while a source is being cropped. Moves either set the hover cursor or draw the
 * crop rectangle from the press point to the pointer; the release cuts the source to that
 * rectangle, stores it in the scene and ends the gesture. Rectangles are in canvas coordinates
 * until the cut, which turns the four margins into pixels of the source's picture.
 */
#include "capture/parts/scene/CanvasPointer.h"

#include "capture/parts/preview/WidgetVideo.h"

#include <QCursor>
#include <QDebug>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

namespace {

// margin x native / shown, or the margin as it is when nothing is shown to scale against.
int scaled(int margin, int native, int shown)
{
    // Multiplying before dividing keeps the fraction until the end: a margin of 50 with 1920
    // native and 960 shown pixels gives 100.
    return shown > 0 ? margin * native / shown : margin;
}

} // namespace

void CanvasPointer::cropMoved(QMouseEvent* event)
{
    qDebug() << Q_FUNC_INFO << "is crop state!";
    WidgetVideo* surface = m_host.previewSurface();
    if (!surface)
        return;
    const AVSource source = selectedSource();
    const QPoint p = toCanvas(event->position().toPoint());
    const bool leftOnly = event->buttons() == Qt::LeftButton;
    // (-1, -1) stands for no press: the move is then a hover, which shows a cross inside the
    // border and the default cursor outside it.
    if (m_state.dragPoint == QPoint(-1, -1)) {
        if (leftOnly)
            return;
        const QRect border = getBorderRect();
        if (border == QRect())
            return;
        surface->changeCursor(border.contains(p) ? new QCursor(Qt::CrossCursor) : nullptr, border);
        return;
    }
    // The upper limit is one past the last column, because the width below is a plain difference.
    // For a source at x 100 with width 400, a press at 300 dragged far right stops at 500 and
    // gives 300 to 499, which includes the last column.
    const int cx = std::clamp(p.x(), source.x, source.x + source.width);
    const int cy = std::clamp(p.y(), source.y, source.y + source.height);
    const QPoint press = toCanvas(m_state.dragPoint);
    const QRect crop(std::min(press.x(), cx), std::min(press.y(), cy), std::abs(press.x() - cx),
                     std::abs(press.y() - cy));
    surface->showCropBorder(crop, m_host.canvasSize());
    qDebug() << Q_FUNC_INFO << "showCropBorder:" << crop;
}

// Cuts source to crop, a rectangle inside border (its canvas rectangle): the canvas rectangle
// becomes crop and the margins are set in pixels of the source's own unrotated picture.
bool CanvasPointer::cutSource(AVSource& source, QRect crop, QRect border)
{
    const int width = crop.right() - crop.left() + 1;
    const int height = crop.bottom() - crop.top() + 1;
    if (width <= 0 || height <= 0) {
        // A source without width or height would leave nothing to scale a later crop against.
        qWarning() << Q_FUNC_INFO << "crop rect without width or height refused:" << crop;
        return false;
    }
    qDebug() << Q_FUNC_INFO << "crop border rect" << crop;
    // Margins as seen on the canvas. A border from (100, 100) to (1059, 639) cut to (200, 150) to
    // (899, 549) gives left 100, top 50, right 160 and bottom 90; with a 1920x1080 picture,
    // unrotated, these are doubled below.
    int left = crop.left() - border.left();
    int top = crop.top() - border.top();
    int right = border.right() - crop.right();
    int bottom = border.bottom() - crop.bottom();
    // The old size has to be read before it is overwritten, since the margins are scaled against
    // it.
    const int w0 = source.width;
    const int h0 = source.height;
    source.x = crop.left();
    source.y = crop.top();
    source.width = width;
    source.height = height;
    KivGstOverlayParam::SOURCE_ROTATE rotate = KivGstOverlayParam::SOURCE_ROTATE_NONE;
    KivGstOverlayParam::SOURCE_FLIP flip = KivGstOverlayParam::SOURCE_FLIP_NONE;
    AVSource::convertRotateFlip(source.rotateFlip, rotate, flip);
    // A state outside the sixteen has no turn to scale by: its margins stay in canvas pixels.
    const bool known = source.rotateFlip >= AVSource::ROTATE_FLIP_FIRST && source.rotateFlip <= AVSource::ROTATE_FLIP_LAST;
    const QSize native = known ? m_host.nativeSourceSize(source.srcId) : QSize(w0, h0);
    const bool quarterTurn = rotate == KivGstOverlayParam::SOURCE_ROTATE_90 ||
                             rotate == KivGstOverlayParam::SOURCE_ROTATE_270;
    // After a quarter turn the picture's height runs across the canvas, so the two native sizes
    // swap roles. A 1920x1080 picture shown 540 wide and 960 high scales a left margin of 50 by
    // 1080 / 540, giving 100.
    const int nativeAcross = quarterTurn ? native.height() : native.width();
    const int nativeDown = quarterTurn ? native.width() : native.height();
    top = scaled(top, nativeDown, h0);
    bottom = scaled(bottom, nativeDown, h0);
    left = scaled(left, nativeAcross, w0);
    right = scaled(right, nativeAcross, w0);
    qDebug() << Q_FUNC_INFO << "screen crop rect" << top << bottom << left << right;
    // The QRect only carries four margins through the conversion; it is no area, and its right may
    // be smaller than its left.
    const QRect margins = AVSource::resetRotateFlip(QRect(QPoint(left, top), QPoint(right, bottom)), source.rotateFlip);
    source.cropLeft = margins.left();
    source.cropTop = margins.top();
    source.cropRight = margins.right();
    source.cropBottom = margins.bottom();
    qDebug() << Q_FUNC_INFO << "image crop rect" << source.cropTop << source.cropBottom << source.cropLeft
             << source.cropRight;
    return true;
}

void CanvasPointer::cropReleased(AVSource source, int index, QRect border)
{
    // Read before hideCropBorder(), which clears it.
    const QRect crop = getCropBorderRect();
    bool applied = false;
    // A click without a drag can give a rectangle of no size that still differs from QRect() by
    // its position; cutSource() refuses that one, and the scene stays unchanged.
    if (crop != QRect() && cutSource(source, crop, border)) {
        m_host.scene().place(index, source);
        m_host.setCurrentSource(source);
        applied = true;
    }
    // Hidden before the selection is shown again, because both outlines use the same window and
    // the reverse order would hide the new one.
    hideCropBorder();
    if (applied)
        showBorder(crop);
    endGesture();
}
