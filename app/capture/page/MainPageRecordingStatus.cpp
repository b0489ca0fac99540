/*
 * Reads how one device's hotkey is set up, from the group of the common settings file that belongs
 * to the device id.
 */
#include "capture/page/MainPage.h"

#include "foundation/SettingsFileMark.h"
#include "foundation/SettingsGroupName.h"
#include "foundation/SettingFiles.h"

#include <QDebug>
#include <QSettings>

int MainPage::getRd4xHotkeyPressOnceAction(QString id)
{
    QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
    settings.beginGroup(QStringLiteral("rd4x_hotkey_") + SettingsGroupName::fromDeviceId(id));
    const bool on = settings.value(QStringLiteral("Rd4xHotkeyPressOnceState"), false).toBool();
    // The stored action counts only while the state flag is on; with the flag off or absent, or no
    // action stored, the result is -1.
    return on ? settings.value(QStringLiteral("Rd4xHotkeyPressOnceAction"), -1).toInt() : -1;
}

bool MainPage::getRd4xHotkeyPressLongAction(QString id)
{
    QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
    settings.beginGroup(QStringLiteral("rd4x_hotkey_") + SettingsGroupName::fromDeviceId(id));
    return settings.value(QStringLiteral("Rd4xHotkeyPressLongState"), false).toBool();
}

