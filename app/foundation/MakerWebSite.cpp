/*
 * Looks up the maker's web addresses in the common settings file, each with a built-in address to
 * fall back on.
 */
#include "foundation/MakerWebSite.h"

#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"

#include <QSettings>

namespace {

QString commonSetting(const char* key, const char* fallback)
{
    const QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
    // The fallback serves only a missing key; a value stored as empty is returned empty.
    return settings.value(QLatin1String(key), QLatin1String(fallback)).toString();
}

} // namespace

namespace MakerWebSite {

QString homePage()
{
    return commonSetting("home_page_url", "https://www.brevant-nova.invalid");
}

QString japaneseHomePage()
{
    return commonSetting("home_page_url_ja", "https://jp.brevant-nova.invalid");
}

} // namespace MakerWebSite
