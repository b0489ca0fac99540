/*
 * Links rows of the source list to scene records and keeps border, warning message and source
 * buttons in step with the selection. Both lookups go by engine id and fall back to the creation
 * time when the id is -1. Showing a border refreshes the message and the buttons, while updating
 * it during a drag refreshes only the message. The rectangles themselves live in the preview
 * widget, so the getters return a null one without it.
 */
#include "capture/parts/scene/CanvasPointer.h"

#include "capture/parts/scene/SourceWarning.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "models/SourceKind.h"

#include <QCoreApplication>
#include <QDebug>
#include <QListWidget>

namespace {

// The two values a row of the source list carries: engine source id and creation time.
QStringList rowKeys(const QListWidgetItem* item)
{
    return item ? item->data(Qt::UserRole).toStringList() : QStringList();
}

// Looks the key up in the MainPage context; a key without a translation there comes back
// unchanged.
QString pageText(const char* key)
{
    return QCoreApplication::translate("MainPage", key);
}

} // namespace

int CanvasPointer::getSeletectedIndexOfSourceListWidget() const
{
    const QListWidget* list = m_host.sourceListWidget();
    const QList<QListWidgetItem*> selected = list ? list->selectedItems() : QList<QListWidgetItem*>();
    if (selected.isEmpty()) {
        qDebug() << Q_FUNC_INFO << "no slected item";
        return -1;
    }
    const int row = list->row(selected.first());
    qDebug() << Q_FUNC_INFO << "index:" << row;
    return row;
}

int CanvasPointer::findSrcIndexByListIndex(int row) const
{
    qDebug() << Q_FUNC_INFO << "Entry";
    const QListWidget* list = m_host.sourceListWidget();
    if (!list || row < 0 || row >= list->count())
        return -1;
    const QStringList keys = rowKeys(list->item(row));
    if (keys.size() != 2)
        return -1;
    const int id = keys[0].toInt();
    qDebug() << Q_FUNC_INFO << "source id:" << id;
    const QList<AVSource>& sources = m_host.scene().sources();
    if (id == -1)
        qDebug() << Q_FUNC_INFO << "source not found!";
    const qint64 createdTime = keys[1].toLongLong();
    for (int index = 0; index < sources.size(); ++index) {
        // Keys 7 and 1000 find the record with srcId 7 and ignore the time; keys -1 and 1000 find
        // the first record created at 1000.
        const bool found = id != -1 ? sources[index].srcId == id : sources[index].createdTime == createdTime;
        if (found) {
            qDebug() << Q_FUNC_INFO << "leave, found index:" << index;
            return index;
        }
    }
    qDebug() << Q_FUNC_INFO << "Leave";
    return -1;
}

// The reverse lookup, from a record's keys to its row. Rows without exactly two keys are passed
// over, and -1 means no row matched.
int CanvasPointer::findListIdxBySrcId(int srcId, qint64 createdTime) const
{
    const QListWidget* list = m_host.sourceListWidget();
    for (int row = 0; list && row < list->count(); ++row) {
        const QStringList keys = rowKeys(list->item(row));
        if (keys.size() != 2)
            continue;
        const bool found = srcId != -1 ? keys[0].toInt() == srcId : keys[1].toLongLong() == createdTime;
        if (found)
            return row;
    }
    return -1;
}

void CanvasPointer::showSourceWarning(bool checkState)
{
    // Works on a copy: sourceAvailable takes a reference it may write to, and such a change
    // reaches the checks below but not the page.
    AVSource current = m_host.currentSource();
    const bool available = m_host.sourceAvailable(current);
    if (available) {
        // An available video device without an engine id counts as occupied. With checkState true
        // the message is held back while the host is changing state; updateBorder passes false and
        // so skips that exception.
        const bool occupied = isVideoDeviceKind(current.type) && current.srcId < 0 &&
                              !(checkState && m_host.isChangingState());
        if (occupied)
            m_host.showSourceMessage(pageText("LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT"));
        else
            m_host.hideSourceMessage();
        return;
    }
    // An empty text leaves the message as it is: nothing is shown and nothing is hidden.
    const QString warning = SourceWarning::unavailableText(current);
    if (!warning.isEmpty())
        m_host.showSourceMessage(warning);
}

void CanvasPointer::showBorder(QRect rect)
{
    WidgetVideo* surface = m_host.previewSurface();
    // Outside multiple mode no border is drawn, but the message and the buttons are still brought
    // up to date.
    if (surface && m_host.isMultipleMode())
        surface->showBorder(rect, m_host.canvasSize());
    qDebug() << Q_FUNC_INFO << "current Source" << m_host.currentSource().srcId << m_host.currentSource().title;
    showSourceWarning(true);
    showAVSourceShortcut();
}

void CanvasPointer::updateBorder(QRect rect)
{
    if (WidgetVideo* surface = m_host.previewSurface())
        surface->showBorder(rect, m_host.canvasSize());
    showSourceWarning(false);
}

void CanvasPointer::hideBorder()
{
    if (WidgetVideo* surface = m_host.previewSurface())
        surface->hideBorder();
    // The message is about the bordered source, so it goes together with the border.
    m_host.hideSourceMessage();
}

QRect CanvasPointer::getBorderRect() const
{
    const WidgetVideo* surface = m_host.previewSurface();
    return surface ? surface->getBorderRect() : QRect();
}

// Changes only the drawn border, not the scene record. A null rectangle means that no border is
// up, and then there is nothing to move.
void CanvasPointer::moveSourceBorder(int x, int y)
{
    QRect border = getBorderRect();
    if (border == QRect())
        return;
    border.moveTopLeft(QPoint(x, y));
    updateBorder(border);
}

void CanvasPointer::resizeSourceBorder(int width, int height)
{
    QRect border = getBorderRect();
    if (border == QRect())
        return;
    border.setSize(QSize(width, height));
    updateBorder(border);
}

void CanvasPointer::showAVSourceShortcut()
{
    QWidget* effect = m_host.sourceButton(CanvasPointerHost::EFFECT_BUTTON);
    QWidget* edit = m_host.sourceButton(CanvasPointerHost::EDIT_BUTTON);
    QWidget* remove = m_host.sourceButton(CanvasPointerHost::DELETE_BUTTON);
    const int row = getSeletectedIndexOfSourceListWidget();
    if (row < 0) {
        for (QWidget* button : {effect, edit, remove}) {
            if (button)
                button->setEnabled(false);
        }
        return;
    }
    const int index = findSrcIndexByListIndex(row);
    // The row has no record in the scene; the buttons keep the state they had.
    if (index < 0) {
        qCritical() << Q_FUNC_INFO << "source index not exist, index of source list:" << row;
        return;
    }
    const AVSource& source = m_host.scene().sources()[index];
    // Effects need both a video device kind and a device the host recognises; edit and delete need
    // only a record.
    if (effect)
        effect->setEnabled(isVideoDeviceKind(source.type) && m_host.isMakerVideoDevice(source.deviceId));
    for (QWidget* button : {edit, remove}) {
        if (button)
            button->setEnabled(true);
    }
}

void CanvasPointer::showCropBorder(QRect rect)
{
    if (WidgetVideo* surface = m_host.previewSurface())
        surface->showCropBorder(rect, m_host.canvasSize());
}

void CanvasPointer::hideCropBorder()
{
    if (WidgetVideo* surface = m_host.previewSurface())
        surface->hideCropBorder();
}

QRect CanvasPointer::getCropBorderRect() const
{
    const WidgetVideo* surface = m_host.previewSurface();
    return surface ? surface->getCropBorderRect() : QRect();
}
