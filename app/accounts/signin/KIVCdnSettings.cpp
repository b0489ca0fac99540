#include "accounts/signin/KIVCdnSettings.h"

#include "foundation/SettingFiles.h"

#include <QSettings>

namespace KIVCdnSettings {

QString text(const Entry& entry)
{
    const QSettings settings(BREvantNova::getCommonSettingsFilePath(), QSettings::NativeFormat);
    return settings.value(QLatin1String(entry.key), QString::fromLatin1(entry.fallback)).toString();
}

int number(const Entry& entry)
{
    bool ok = false;
    const int value = text(entry).toInt(&ok);
    return ok ? value : QString::fromLatin1(entry.fallback).toInt();
}

} // namespace KIVCdnSettings
