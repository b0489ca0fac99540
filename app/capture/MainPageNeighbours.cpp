// The least form of what the capture page core asks of its neighbours (devices, the record,
// stream and audio panel, the chat panel and the preview messages) until their own work lands.
#include "capture/MainPage.h"

#include "capture/WidgetVideo.h"
#include "foundation/MainWindow.h"
#include "models/AVSourceController.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/VtencSoftwareH264EncodingProfile.h"
#include "settings/RecordSettingManager.h"

#include <QDebug>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

bool commonFlag(const char* key, bool fallback)
{
    const QSettings settings(MainWindow::getCommonSettingsFilePath(), QSettings::NativeFormat);
    return settings.value(QLatin1String(key), fallback).toBool();
}

} // namespace

void MainPage::refreshRecordBtn(bool recording)
{
    if (m_btnRecord)
        m_btnRecord->setProperty("kivStopLook", recording);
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

// The selected record preset; a store without a usable one gives 1080p60.
KivGstEncodingProfile MainPage::getCurrentRecordParam()
{
    KivGstEncodingProfile profile = RecordSettingManager::getInstance()->getRecordQualityParam(0).profile;
    if (profile.getVideoProfileCount() > 0 && profile.getVideoProfile(0)->getResolution().width() > 0)
        return profile;
    ZuririVEV::Encoder::VtencSoftwareH264EncodingProfile video;
    video.setResolution(QSize(1920, 1080));
    video.setFrameRate(KivGstFrameRate(60, 1));
    KivGstEncodingProfile fallback;
    fallback.addVideoProfile(&video);
    return fallback;
}

bool MainPage::isUsingVrrRecord()
{
    return false;
}

int MainPage::getVideoCategorySelectedIndex()
{
    return 0;
}

// Only the device's own encoder fills the record panel from the device; no store of record
// encoders yet chooses it.
void MainPage::applyPassThroughRecordPanel() {}

void MainPage::setRecordVideoEncoderStatus(PREVIEW_MODE mode)
{
    qDebug() << Q_FUNC_INFO << "mode" << mode;
}

void MainPage::initRecordPanelContent() {}

void MainPage::startRecording()
{
    qWarning() << Q_FUNC_INFO << "recording is not available yet";
}

void MainPage::stopStreaming()
{
    qDebug() << Q_FUNC_INFO << "entry";
    m_streaming = false;
}

void MainPage::restoreAllAudioSettings() {}

void MainPage::onTimerUpdateMaxAudioLevels() {}

void MainPage::onCbRecordQualityChanged(int index)
{
    qDebug() << Q_FUNC_INFO << index;
}

// The record, stream and audio panel's slots in their least form until the panel lands.
#define KIV_PANEL_LEAST_FORM(signature)                                                                                \
    void MainPage::signature                                                                                           \
    {                                                                                                                  \
        qDebug() << Q_FUNC_INFO << "entry";                                                                            \
    }

KIV_PANEL_LEAST_FORM(onTabRecordClicked())
KIV_PANEL_LEAST_FORM(onTabStreamingClicked())
KIV_PANEL_LEAST_FORM(onBtnStreamingClicked())
KIV_PANEL_LEAST_FORM(onBtnRecordClicked())
KIV_PANEL_LEAST_FORM(onBtnSnapshotClicked())
KIV_PANEL_LEAST_FORM(onMainVolumeValueChanged(int))
KIV_PANEL_LEAST_FORM(onExternalVolumeValueChanged(int))
KIV_PANEL_LEAST_FORM(onBtnMainMuteClicked())
KIV_PANEL_LEAST_FORM(onBtnExternalMuteClicked())
KIV_PANEL_LEAST_FORM(onBtnMainMonitorClicked())
KIV_PANEL_LEAST_FORM(onBtnVoiceMixerClicked())
KIV_PANEL_LEAST_FORM(onCbCdnChanged(int))
KIV_PANEL_LEAST_FORM(onBtnAddCdnClicked())
KIV_PANEL_LEAST_FORM(onBtnEditCdnClicked())
KIV_PANEL_LEAST_FORM(onBtnRemoveCdnClicked())
KIV_PANEL_LEAST_FORM(onCbStreamingVideoEncoderChanged(int))
KIV_PANEL_LEAST_FORM(onCbStreamQualityChanged(int))
KIV_PANEL_LEAST_FORM(onCbStreamingBackupChanged(int))
KIV_PANEL_LEAST_FORM(onBtnStreamWithRecordClicked(bool))
KIV_PANEL_LEAST_FORM(onBtnAddVideoCategoryClicked())

// Inside the user's private runtime folder, not a fixed name in the shared temporary folder.
QString MainPage::applicationTempFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return (runtime.isEmpty() ? QDir::tempPath() : runtime) + QStringLiteral("/BREvantNova");
}
