#include "capture/MainPage.h"

#include "foundation/SettingsGroupName.h"
#include "foundation/MainWindow.h"

#include <QDebug>
#include <QSettings>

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

