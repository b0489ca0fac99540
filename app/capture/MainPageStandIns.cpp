// Operations of the capture page core, the preview surface and the audio controls in their least
// form, as the source operations call them.
#include "capture/MainPage.h"

#include "capture/SourceDialogs.h"
#include "capture/WidgetVideo.h"
#include "models/AVSourceController.h"

#include <QDebug>
#include <QListWidget>

namespace {

const char* const kMultipleScene = "multiple_default";

} // namespace

void MainPage::onSourceCreated(SOURCE_STATUS status, int id)
{
    KivMediaController::onSourceCreated(status, id);
    m_lastSourceStatus = status;
    m_waitingSourceStatus = false;
}

void MainPage::onSourceRemoved(REMOVE_SOURCE_STATUS status, int id)
{
    KivMediaController::onSourceRemoved(status, id);
    if (status == REMOVE_SOURCE_STATUS_SUCCESS)
        m_waitingSourceStatus = false;
}

bool MainPage::addAVSourceToMultipleMode(AVSource source)
{
    if (!m_graph)
        startPreviewEmpty(getMiltiplePreviewResolution(), getMiltiplePreviewFrameRate());
    source.zOrder = m_avSourceController->getMaxZOrderOfSourceList(m_avSources) + 1;
    if (!createAVSource(&source))
        return false;
    m_avSources.append(source);
    rebuildAVSourceListWidget(false);
    saveAVSources();
    return true;
}

bool MainPage::createAVSource(AVSource* source)
{
    return createSource(source);
}

void MainPage::saveAVSources()
{
    if (m_avSourceController)
        m_avSourceController->saveAVSourcesByName(QLatin1String(kMultipleScene), m_avSources);
}

KIV_UI_STATE MainPage::getLastUiState()
{
    qDebug() << Q_FUNC_INFO << m_lastUiState;
    return m_lastUiState;
}

void MainPage::restoreAllAudioSettings()
{
    qDebug() << Q_FUNC_INFO << "entry";
}

void MainPage::onBtnVoiceMixerClicked()
{
    DialogVoiceMixer mixer;
    mixer.setMainPage(this);
    mixer.loadUi();
    mixer.focusFirstAudioSourceWidget();
    mixer.exec();
}

bool MainPage::isAllVideoDevicesUsing()
{
    const QList<QString> ids = getVideoDeviceIdList();
    return std::all_of(ids.cbegin(), ids.cend(), [this](const QString& id) {
        return AVSourceController::findIndexByDeviceID(m_avSources, id, true) >= 0;
    });
}

bool MainPage::isAllAudioDevicesUsing()
{
    const QList<QString> ids = getAudioDeviceIdList();
    return std::all_of(ids.cbegin(), ids.cend(), [this](const QString& id) { return isAudioDeviceUsing(id); });
}

bool MainPage::isAudioDeviceUsing(QString deviceId)
{
    return std::any_of(m_avSources.cbegin(), m_avSources.cend(), [&deviceId](const AVSource& source) {
        return source.type == AVSource::AUDIO_DEVICE && source.deviceId == deviceId && source.srcId >= 0;
    });
}

void MainPage::displayFaqMsgBoxAndCloseAP()
{
    qCritical() << Q_FUNC_INFO << "the graph did not run";
}

void MainPage::hideSourceMessage() {}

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

void MainPage::showBorder(QRect rect)
{
    if (m_videoWidget)
        m_videoWidget->showBorder(rect);
}

void MainPage::showAVSourceShortcut() {}

void MainPage::showPopupMenuOfFullScreen(const QPoint& pos)
{
    qDebug() << Q_FUNC_INFO << pos;
}
