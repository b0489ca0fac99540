// The editor's timeline: the position bar and the clip bar, their conversions, painting, mouse
// editing of clips and the zoom viewport.
#include "postediting/WidgetMediaEditor.h"
#include "postediting/WidgetMediaEditorForm.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

int mouseX(QEvent* event)
{
    return qRound(static_cast<QMouseEvent*>(event)->position().x());
}

} // namespace

qint64 WidgetMediaEditor::timelineLength() const
{
    if (!mediaToEdit)
        return 0;
    return previewStatus == PostEditing::Preview ? mediaToEdit->getClipTotalDuration() : mediaToEdit->duration;
}

int WidgetMediaEditor::playtimeToPosition(qint64 t) const
{
    const qint64 length = timelineLength();
    if (length <= 0)
        return 0;
    return static_cast<int>(t * windowRect.width() / length);
}

qint64 WidgetMediaEditor::positionToPlaytime(int x) const
{
    const int clamped = qBound(0, x, windowRect.width());
    return static_cast<qint64>(clamped) * timelineLength() / windowRect.width();
}

int WidgetMediaEditor::logicalX(int deviceX) const
{
    if (editingMode != Zooming)
        return deviceX;
    return static_cast<int>((deviceX - viewportRect.left()) / zoomFactors.value(zoomLevel, 1.0));
}

bool WidgetMediaEditor::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == ui->widgetPlayBuffer) {
        switch (type) {
        case QEvent::MouseButtonPress: playbufferPressed(event); return true;
        case QEvent::MouseButtonRelease: playbufferReleased(event); return true;
        case QEvent::MouseMove: playbufferMoved(event); return true;
        case QEvent::Paint: playbufferPaint(event); return true;
        default: return QWidget::eventFilter(watched, event);
        }
    }
    if (watched == ui->widgetPlayback) {
        if (type == QEvent::MouseButtonPress)
            return true;
        if (type == QEvent::Paint) {
            playbackPaint(event);
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched == this && editingMode == PrepareToZoom &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove)) {
        if (type == QEvent::MouseButtonPress) {
            stateChanging(zoomLevel != 0 ? Zooming : Normal);
            for (QPushButton* zoom : {ui->btnZoomIn, ui->btnZoomOut, ui->btnZoomAll})
                zoom->setEnabled(true);
            removeEventFilter(this);
        }
        event->ignore();
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void WidgetMediaEditor::playbufferPaint(QEvent*)
{
    QPainter painter(ui->widgetPlayBuffer);
    painter.setWindow(windowRect);
    painter.setViewport(viewportRect);
    painter.fillRect(windowRect, backgroundColor);
    if (!mediaToEdit)
        return;
    const int played = playtimeToPosition(playtime);
    if (played >= 0 && played <= playtimeToPosition(timelineLength()))
        painter.fillRect(QRect(QPoint(0, 0), QPoint(played - 1, 13)), playedColor);
    const bool preview = previewStatus == PostEditing::Preview;
    QList<KIVClip> shown = previewClips;
    if (!preview) {
        shown.clear();
        for (const KIVClip* clip : std::as_const(mediaToEdit->clips))
            shown.append(*clip);
    }
    const int handle = preview ? 5 : handleWidth;
    for (int i = 0; i < shown.size(); ++i) {
        const QColor color = i == activeClipIndex ? activeClipColor : clipColor;
        const int x1 = playtimeToPosition(shown.at(i).start);
        const int x2 = playtimeToPosition(shown.at(i).end);
        painter.fillRect(QRect(QPoint(x1, 0), QPoint(x2 - 1, clipBarHeight - 1)), color);
        painter.fillRect(QRect(QPoint(x1, 0), QPoint(x1 + handle - 1, handleHeight - 1)), color);
        painter.fillRect(QRect(QPoint(x2 - handle, 0), QPoint(x2 - 1, handleHeight - 1)), color);
    }
}

void WidgetMediaEditor::playbackPaint(QEvent*)
{
    if (!mediaToEdit || (editingMode != Normal && editingMode != Preview))
        return;
    QPainter painter(ui->widgetPlayback);
    const int x = playtimeToPosition(playtime);
    painter.fillRect(x - markerWidth / 2, 0, markerWidth, markerHeight, positionMarkerColor);
}

void WidgetMediaEditor::playbufferPressed(QEvent* event)
{
    const int x = mouseX(event);
    switch (editingMode) {
    case PrepareToZoom: prepareViewport(x); break;
    case Normal:
    case Zooming: {
        Q_EMIT task(Pause, true);
        const qint64 t = positionToPlaytime(logicalX(x));
        playtime = t;
        Q_EMIT task(Seek, t);
        dragTarget = 2;
        pickClipAt(t, editingMode == Zooming);
        break;
    }
    case Preview: seekInPreview(x); break;
    }
}

void WidgetMediaEditor::prepareViewport(int x)
{
    const int width = windowRect.width();
    const int s = static_cast<int>((x - viewportRect.left()) * zoomFactors.value(targetZoomLevel) /
                                   zoomFactors.value(zoomLevel));
    const int h = width / 2;
    const int n = static_cast<int>(zoomFactors.value(targetZoomLevel) * width);
    int left = h - s;
    if (left > 0)
        left = 0;
    else if (s + h > n)
        left = width - n;
    viewportRect.setLeft(left);
    viewportRect.setRight(n + left - 1);
    qInfo() << "Viewport change to " << viewportRect;
}

void WidgetMediaEditor::seekInPreview(int x)
{
    Q_EMIT task(Pause, true);
    const qint64 t = positionToPlaytime(x);
    for (int i = 0; i < previewClips.size(); ++i) {
        if (previewClips.at(i).start <= t && t <= previewClips.at(i).end) {
            activeClipIndex = i;
            syncClipSelector = true;
            playtime = t;
            Q_EMIT task(Seek, t);
            return;
        }
    }
}

void WidgetMediaEditor::pickClipAt(qint64 t, bool truncateFifths)
{
    for (int i = 0; i < mediaToEdit->clips.size(); ++i) {
        const KIVClip* clip = mediaToEdit->clips.at(i);
        if (clip->start > t || t > clip->end)
            continue;
        activeClipIndex = i;
        syncClipSelector = true;
        const double length = static_cast<double>(clip->end - clip->start);
        double low = clip->start + 0.2 * length;
        double high = clip->start + 0.8 * length;
        if (truncateFifths) {
            low = static_cast<double>(static_cast<qint64>(low));
            high = static_cast<double>(static_cast<qint64>(high));
        }
        if (t <= low)
            dragTarget = 0;
        else if (t >= high)
            dragTarget = 1;
        if (dragTarget != 2)
            setCursor(handCursor);
        return;
    }
}

void WidgetMediaEditor::seekAndEdit(qint64 t)
{
    playtime = t;
    if (dragTarget == 0)
        editActiveClipStart(t);
    else if (dragTarget == 1)
        editActiveClipEnd(t);
    Q_EMIT task(Seek, playtime);
}

void WidgetMediaEditor::playbufferMoved(QEvent* event)
{
    const int x = mouseX(event);
    switch (editingMode) {
    case PrepareToZoom: break;
    case Normal:
        qInfo() << "[Normal] Move to " << x;
        seekAndEdit(positionToPlaytime(x));
        break;
    case Zooming:
        qInfo() << "[Zooming] Click at " << x << "[Zooming] VP.x+Pt.x: " << x - viewportRect.left()
                << "[Zooming] Converted: " << logicalX(x);
        seekAndEdit(positionToPlaytime(logicalX(x)));
        break;
    case Preview:
        qInfo() << "[Preview] Move to " << x;
        seekInPreview(x);
        break;
    }
}

void WidgetMediaEditor::applyZoom()
{
    zoomLevel = targetZoomLevel;
    const int width = windowRect.width();
    if (zoomLevel == 0) {
        viewportRect.setLeft(0);
        viewportRect.setRight(width - 1);
        stateChanging(Normal);
    } else {
        const int v = viewportRect.width();
        if (viewportRect.left() >= 1) {
            viewportRect.moveLeft(0);
            qInfo() << "Left bound: " << viewportRect;
        } else if (viewportRect.left() <= width - v) {
            viewportRect.moveLeft(width - v);
            qInfo() << "Right bound: " << viewportRect;
        }
        stateChanging(Zooming);
    }
    for (QPushButton* zoom : {ui->btnZoomIn, ui->btnZoomOut, ui->btnZoomAll})
        zoom->setEnabled(true);
    removeEventFilter(this);
}

void WidgetMediaEditor::playbufferReleased(QEvent* event)
{
    const int x = mouseX(event);
    switch (editingMode) {
    case PrepareToZoom: applyZoom(); break;
    case Normal:
    case Zooming:
        if (dragTarget == 0 || dragTarget == 1)
            setCursor(arrowCursor);
        else
            playtime = positionToPlaytime(logicalX(x));
        Q_EMIT task(Seek, playtime);
        dragTarget = 2;
        break;
    case Preview: seekInPreview(x); break;
    }
}
