/*
 * Declares the handler that takes the mouse events of the preview and its window. Gestures run as
 * press, moves, release, and what one step leaves for the next is kept in CanvasPointerState;
 * widgets, modes and scene records are reached through CanvasPointerHost. The border, list and
 * crop helpers are public, so they can also be used outside a gesture.
 */
#pragma once

#include "capture/parts/scene/CanvasPointerHost.h"

#include <QRect>

class QMouseEvent;

// Selecting, moving, resizing and cropping canvas sources with the pointer on the preview. A
// gesture moves only the border; the release applies the new rectangle once and saves once.
class CanvasPointer {
public:
    explicit CanvasPointer(CanvasPointerHost& host);

    const CanvasPointerState& state() const { return m_state; }
    void setCropMode(bool on) { m_state.cropMode = on; }
    void setAspectRatio(float ratio) { m_state.aspectRatio = ratio; }

    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    void mousePressFromWindow(QMouseEvent* event);

    // Gives the first selected row, or -1 without a list or selection. The row has to go through
    // findSrcIndexByListIndex before it is used on the scene, since row and record index need not
    // be equal.
    int getSeletectedIndexOfSourceListWidget() const;
    int findSrcIndexByListIndex(int row) const;
    int findListIdxBySrcId(int srcId, qint64 createdTime) const;
    void showBorder(QRect rect);
    void updateBorder(QRect rect);
    void hideBorder();
    QRect getBorderRect() const;
    void moveSourceBorder(int x, int y);
    void resizeSourceBorder(int width, int height);
    void showAVSourceShortcut();
    void showCropBorder(QRect rect);
    void hideCropBorder();
    QRect getCropBorderRect() const;

    static QRect sourceRect(const AVSource& source);

private:
    QPoint toCanvas(QPoint surfacePoint) const;
    int cornerOf(const AVSource& source, QPoint canvasPoint) const;
    int pickSource(QMouseEvent* event, QPoint canvasPoint);
    void selectPicked(const AVSource& picked);
    AVSource selectedSource() const;
    void showSourceWarning(bool checkState);
    QRect draggedRect(QPoint pointer, QPoint canvasPoint, QRect border, const AVSource& source) const;
    QRect keepAspect(QRect rect, QRect border);
    void leaveCropMode();
    void endGesture();
    void cropMoved(QMouseEvent* event);
    void cropReleased(AVSource source, int index, QRect border);
    bool cutSource(AVSource& source, QRect crop, QRect border);

    // Held by reference, so the host must outlive this object.
    CanvasPointerHost& m_host;
    CanvasPointerState m_state;
};
