// The least form of what the capture page core asks of its neighbours (devices, the record,
// stream and audio panel, the chat panel and the preview messages) until their own work lands.
#include "capture/MainPage.h"

#include "capture/WidgetVideo.h"
#include "foundation/MainWindow.h"
#include "models/AVSourceController.h"

#include <QDebug>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

bool commonFlag(const char* key, bool fallback)
{
    const QSettings settings(MainWindow::getCommonSettingsFilePath(), QSettings::NativeFormat);
    return settings.value(QLatin1String(key), fallback).toBool();
}

// Whether each id is the device id of a source of that type in the list.
bool allUsed(const QList<QString>& ids, const QList<AVSource>& sources, int type)
{
    for (const QString& id : ids) {
        const bool used = std::any_of(sources.cbegin(), sources.cend(), [&](const AVSource& source) {
            return source.type == type && source.deviceId == id;
        });
        if (!used)
            return false;
    }
    return true;
}

} // namespace

void MainPage::deviceUpdate()
{
    if (!m_listDevice1)
        return;
    m_listDevice1->clear();
    for (const QString& id : getVideoDeviceIdList()) {
        const KivGstVideoDevice device = getVideoDeviceById(id);
        auto* item = new QListWidgetItem(device.name, m_listDevice1);
        item->setData(Qt::UserRole, device.id);
    }
    if (m_widgetNoDevice)
        m_widgetNoDevice->setVisible(m_listDevice1->count() == 0);
}

bool MainPage::isAllVideoDevicesUsing()
{
    return allUsed(getVideoDeviceIdList(), m_scene->records(), AVSource::VIDEO_DEVICE);
}

bool MainPage::isAllAudioDevicesUsing()
{
    return allUsed(getAudioDeviceIdList(), m_scene->records(), AVSource::AUDIO_DEVICE);
}

void MainPage::onTimerKivDeviceInputSignalProcessing()
{
    // Skips the round when a stop holds the devices.
    if (!m_deviceStateMutex.tryLock(0))
        return;
    m_deviceStateMutex.unlock();
}

void MainPage::showChatRoom(bool show)
{
    m_chatRoomShown = show;
    if (m_widgetChatRoom)
        m_widgetChatRoom->setVisible(show);
}

void MainPage::refreshMainMuteBtn(bool mute)
{
    if (m_btnMainMute)
        m_btnMainMute->setProperty("kivOnLook", mute);
}

void MainPage::refreshExternalMuteBtn(bool mute)
{
    if (m_btnExternalMute)
        m_btnExternalMute->setProperty("kivOnLook", mute);
}

void MainPage::refreshMainMonitorBtn(bool monitor)
{
    if (m_btnMainMonitor)
        m_btnMainMonitor->setProperty("kivOnLook", monitor);
}

bool MainPage::getMainMuteFromSetting()
{
    return commonFlag("main_mute", false);
}

bool MainPage::getExternalMuteFormSetting()
{
    return commonFlag("external_mute", false);
}

bool MainPage::getMainMonitorFromSetting()
{
    return commonFlag("main_monitor", true);
}

void MainPage::restoreAllAudioSettings() {}

void MainPage::onTimerUpdateMaxAudioLevels() {}

// The audio panel's and chat room's slots in their least form until their own work lands.
#define KIV_PANEL_LEAST_FORM(signature)                                                                                \
    void MainPage::signature                                                                                           \
    {                                                                                                                  \
        qDebug() << Q_FUNC_INFO << "entry";                                                                            \
    }

KIV_PANEL_LEAST_FORM(onMainVolumeValueChanged(int))
KIV_PANEL_LEAST_FORM(onExternalVolumeValueChanged(int))
KIV_PANEL_LEAST_FORM(onBtnMainMuteClicked())
KIV_PANEL_LEAST_FORM(onBtnExternalMuteClicked())
KIV_PANEL_LEAST_FORM(onBtnMainMonitorClicked())
KIV_PANEL_LEAST_FORM(onBtnVoiceMixerClicked())
KIV_PANEL_LEAST_FORM(onBtnShowChatRoomClicked())
KIV_PANEL_LEAST_FORM(onBtnEditChatRoomClicked())
KIV_PANEL_LEAST_FORM(onBtnEditVideoSrouceClicked())
KIV_PANEL_LEAST_FORM(onListDeviceClicked(QListWidgetItem*))
KIV_PANEL_LEAST_FORM(onInputStatesChanged(QString, int, bool, int, int, bool, int, int))
KIV_PANEL_LEAST_FORM(onRemoveAndAddAudioSourceBySourceId(int, int, int))
KIV_PANEL_LEAST_FORM(onRemoveAndAddRT62VideoSource(QString, int, int, int, int, int))
KIV_PANEL_LEAST_FORM(onInputMacrovisionSource(bool))

// Inside the user's private runtime folder, not a fixed name in the shared temporary folder.
QString MainPage::applicationTempFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return (runtime.isEmpty() ? QDir::tempPath() : runtime) + QStringLiteral("/BREvantNova");
}

void MainPage::onDeviceAvailable(CheckedDeviceInfo device)
{
    qDebug() << Q_FUNC_INFO << "entry, device id" << device.deviceId;
    if (m_uiState.current() == KIV_UI_STATE_CHANGING) {
        qDebug() << Q_FUNC_INFO << "if ui state is changing, ask again.";
        KivDeviceManager::isDeviceAvailable(device.type, device.deviceId, true);
        return;
    }
    KivDeviceManager::onDeviceAvailable(device);
}
