// Operations of the preview surface and the device handling in their least form, as the source
// operations call them.
#include "capture/MainPage.h"

#include "models/AVSourceController.h"

#include <QDebug>
#include <QListWidget>

#include <algorithm>

bool MainPage::isAudioDeviceUsing(QString deviceId)
{
    return std::any_of(m_avSources.cbegin(), m_avSources.cend(), [&deviceId](const AVSource& source) {
        return source.type == AVSource::AUDIO_DEVICE && source.deviceId == deviceId && source.srcId >= 0;
    });
}

// Rows carry the record's engine id and creation time; a row maps to the record by them.
int MainPage::findSrcIndexByListIndex(int row)
{
    if (!m_listWidgetAVSource || row < 0 || row >= m_listWidgetAVSource->count())
        return -1;
    const QStringList keys = m_listWidgetAVSource->item(row)->data(Qt::UserRole).toStringList();
    if (keys.size() != 2)
        return -1;
    return AVSourceController::findIndexbySrcId(m_avSources, keys.at(0).toInt(), keys.at(1).toLongLong());
}

int MainPage::findListIdxBySrcId(int id, qint64 createdTime)
{
    for (int row = 0; m_listWidgetAVSource && row < m_listWidgetAVSource->count(); ++row) {
        const QStringList keys = m_listWidgetAVSource->item(row)->data(Qt::UserRole).toStringList();
        if (keys.size() == 2 && (id != -1 ? keys.at(0).toInt() == id : keys.at(1).toLongLong() == createdTime))
            return row;
    }
    return -1;
}

int MainPage::getSeletectedIndexOfSourceListWidget()
{
    if (!m_listWidgetAVSource)
        return -1;
    const QList<QListWidgetItem*> selected = m_listWidgetAVSource->selectedItems();
    return selected.isEmpty() ? -1 : m_listWidgetAVSource->row(selected.first());
}

void MainPage::showAVSourceShortcut() {}

void MainPage::showPopupMenuOfFullScreen(const QPoint& pos)
{
    qDebug() << Q_FUNC_INFO << pos;
}
