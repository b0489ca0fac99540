/*
 * Fits a corner-drag rectangle to the source's proportions in three steps: find the ratio, enlarge
 * the side that is too short, then rebuild the edges from the previous border for the dragged
 * corner and check them against the canvas. mouseMoved calls it after draggedRect, and only for
 * corner drags of sources with keepAspectRatio set.
 */
#include "capture/parts/scene/CanvasPointer.h"

#include "capture/parts/preview/WidgetVideo.h"

#include <QDebug>

#include <cmath>

// Keeps the dragged rectangle at the source's height / width ratio: the lagging side grows, the
// corner opposite the dragged one stays, and a rectangle past a canvas edge is pinned to it.
QRect CanvasPointer::keepAspect(QRect n, QRect r)
{
    // A ratio of 0 means not known yet; it is filled from the current source and kept in m_state
    // for the following moves.
    const AVSource current = m_host.currentSource();
    if (m_state.aspectRatio == 0.0f && current.width > 0)
        m_state.aspectRatio = float(current.height) / float(current.width);
    const float a = m_state.aspectRatio;
    if (a <= 0.0f) {
        qWarning() << Q_FUNC_INFO << "no aspect ratio of the current source";
        return n;
    }
    int w = n.right() - n.left() + 1;
    int h = n.bottom() - n.top() + 1;
    qDebug() << Q_FUNC_INFO << "video aspect ratio:" << a << "source width:" << w << "source height:" << h;
    // At ratio 0.75, 400 x 200 becomes 400 x 300, and 400 x 330 becomes 440 x 330.
    if (float(w) * a > float(h))
        h = int(std::trunc(float(w) * a));
    else if (float(h) > float(w) * a)
        w = int(std::trunc(float(h) / a));
    qDebug() << Q_FUNC_INFO << "new source width:" << w << "new source height:" << h;
    const QSize canvas = m_host.canvasSize();
    const int W = canvas.width();
    const int H = canvas.height();
    int left = n.left(), top = n.top(), right = n.right(), bottom = n.bottom();
    const auto scaled = [a](int v) { return int(std::trunc(float(v) * a)); };
    const auto unscaled = [a](int v) { return int(std::trunc(float(v) / a)); };
    switch (m_state.dragType) {
    case WidgetVideo::TOP_LEFT:
        left = r.right() - w + 1;
        top = r.bottom() - h + 1;
        // Past the left edge the width becomes the r.right() + 1 columns counted from 0: with
        // r.right() at 499 and ratio 0.75 that is 500 wide and 375 high.
        if (left < 0) {
            left = 0;
            top = r.top();
            bottom = r.top() + scaled(r.right() + 1) - 1;
        }
        if (top < 0) {
            top = 0;
            left = r.left();
            right = r.left() + unscaled(bottom + 1) - 1;
        }
        break;
    case WidgetVideo::TOP_RIGHT:
        right = r.left() + w - 1;
        top = r.bottom() - h + 1;
        if (r.left() + w > W) {
            right = W - 1;
            top = r.top();
            bottom = r.top() + scaled(W - r.left()) - 1;
        }
        if (top < 0) {
            top = 0;
            left = r.left();
            right = r.left() + unscaled(bottom + 1) - 1;
        }
        break;
    case WidgetVideo::BOTTOM_LEFT:
        left = r.right() - w + 1;
        bottom = r.top() + h - 1;
        if (left < 0) {
            left = 0;
            top = r.top();
            bottom = r.top() + scaled(r.right() + 1) - 1;
        }
        if (bottom + 1 > H) {
            bottom = H - 1;
            left = r.left();
            right = r.left() + unscaled(H - top) - 1;
        }
        break;
    default:
        right = r.left() + w - 1;
        bottom = r.top() + h - 1;
        // The right edge is handled first, and the check below then tests the bottom that this
        // leaves. With W 1920, r.left() 1500 and ratio 0.75, the 420 columns left over give 315
        // rows.
        if (r.left() + w > W) {
            right = W - 1;
            bottom = r.top() + scaled(W - r.left()) - 1;
        }
        if (bottom + 1 > H) {
            bottom = H - 1;
            right = r.left() + unscaled(H - r.top()) - 1;
        }
        break;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
