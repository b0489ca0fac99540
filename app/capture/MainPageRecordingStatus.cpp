#include "capture/MainPage.h"

#include "foundation/SettingsGroupName.h"
#include "foundation/MainWindow.h"
#include "media/KivMediaGraph.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>

namespace {

// The bitrate the remaining time is counted with while no record profile tells another.
constexpr qint64 kRecordBytesPerMinute = qint64(16) * 1000 * 1000 / 8 * 60;

} // namespace

QString MainPage::getRecordFolder() const
{
    if (!m_recordFilePath.isEmpty())
        return QFileInfo(m_recordFilePath).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
}

int MainPage::getRecordReaminMin()
{
    const QStorageInfo volume(getRecordFolder());
    if (!volume.isValid())
        return 0;
    return int(volume.bytesAvailable() / kRecordBytesPerMinute);
}

double MainPage::getStreamingUploadBitrate()
{
    return m_graph && m_streamSinkId >= 0 ? m_graph->getStreamingUploadBitrate(m_streamSinkId) : 0.0;
}

int MainPage::getStreamingStatus()
{
    return m_graph && m_streamSinkId >= 0 ? m_graph->getStreamingStatus(m_streamSinkId) : -1;
}

void MainPage::refreshStreamBtn(bool streaming)
{
    qDebug() << Q_FUNC_INFO << streaming;
}

void MainPage::refreshRecordingRunTime() {}

void MainPage::refreshStreamingRunTime() {}

bool MainPage::isVideoDeviceUsing(QString id)
{
    if (m_videoSource.deviceId == id && m_videoSource.srcId >= 0)
        return true;
    for (const AVSource& source : m_scene->records()) {
        if (source.type == AVSource::VIDEO_DEVICE && source.deviceId == id && source.srcId >= 0)
            return true;
    }
    return false;
}

int MainPage::getRd4xHotkeyPressOnceAction(QString id)
{
    QSettings settings(MainWindow::getCommonSettingsFilePath(), QSettings::NativeFormat);
    settings.beginGroup(QStringLiteral("rd4x_hotkey_") + SettingsGroupName::fromDeviceId(id));
    const bool on = settings.value(QStringLiteral("Rd4xHotkeyPressOnceState"), false).toBool();
    return on ? settings.value(QStringLiteral("Rd4xHotkeyPressOnceAction"), -1).toInt() : -1;
}

bool MainPage::getRd4xHotkeyPressLongAction(QString id)
{
    QSettings settings(MainWindow::getCommonSettingsFilePath(), QSettings::NativeFormat);
    settings.beginGroup(QStringLiteral("rd4x_hotkey_") + SettingsGroupName::fromDeviceId(id));
    return settings.value(QStringLiteral("Rd4xHotkeyPressLongState"), false).toBool();
}

