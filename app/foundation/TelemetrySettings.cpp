/*
 * Looks up each address, id and key in the common settings file and uses a built-in default where
 * the key is missing. Nothing is cached: every lookup goes through commonValue, which opens the
 * settings anew, so a changed value counts from the next call. Consent is the only value written
 * here, and the version text is the only one that no setting can change.
 */
#include "foundation/TelemetrySettings.h"

#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"

#include <QSettings>

namespace {

const char* const kUserExperienceKey = "user_experience";

// The maker's installer key; a build for another signer replaces it by the setting.
const char* const kDefaultSigningKey =
    "-----BEGIN PUBLIC KEY-----\n"
    "MIIBojANBgkqhkiG9w0BAQEFAAOCAY8AMIIBigKCAYEAv7Dl06utiQTIj0xuXpp+\n"
    "hOE8/hOIhbLI0+QiRYBHCtJeZqjQxk63CZpq6mEOgFZ8S3AsWBlUpR6fQu7kvyiY\n"
    "rpoFGwuyUT6xIcMGZ4sBHj7CO/y6ISL3cpMDpLX6WoZdgHFHeQtAzpQE6WTswya+\n"
    "ByX9LiEipPFcdlECztWWxBIzV/QEbikQiCCyDRxbfP4ZlWXlTVtBRkGmMQ0+ZzHV\n"
    "IQI+ZBE4a8dFoZ/sjea845pGJACp6kMJCrgEtMEcIjReGOGiE6XFr8CA+uAb2CLH\n"
    "u305c1mxBdxu8TnO32KV7+22acysTbQpkOj2zfxrT+sRe3agOhuJ1V0RqGx0jXIA\n"
    "LZJ7aWhTTF42+tOVEe4bqaH5BpqKio1uh1C14t1ysdSPs0p7uURf/2GUpv3YVkQU\n"
    "X8mjhKNEYXUCI1G87FA8TyC7nmJ0nz+mXEvkheHocpkU1+mb8L/6KIU2dYcSFMgM\n"
    "hkG0cOREyUxrGIWgziP/fxY5yPN4Mu4HroTVlbFSkBLhAgMBAAE=\n"
    "-----END PUBLIC KEY-----\n";

// The fallback stands in for a missing key only; a key stored with an empty value gives that empty
// value.
QVariant commonValue(const char* key, const QVariant& fallback)
{
    return QSettings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format()).value(key, fallback);
}

// An address setting: a host (with an optional port) that is reached over HTTPS with the fixed path.
QUrl httpsAddress(const char* hostKey, const char* defaultHost, const char* path)
{
    const QString host = commonValue(hostKey, QString::fromLatin1(defaultHost)).toString();
    return QUrl(QStringLiteral("https://%1%2").arg(host, QLatin1String(path)));
}

} // namespace

namespace TelemetrySettings {

bool usageConsent()
{
    // Text from the file counts as false when it is empty, "0" or "false", and as true otherwise.
    return commonValue(kUserExperienceKey, false).toBool();
}

void setUsageConsent(bool consent)
{
    const QString path = BREvantNova::getCommonSettingsFilePath();
    protectSettingFile(path);
    // The temporary object writes its pending value as it is destroyed, at the end of this
    // statement.
    QSettings(path, SettingsFileMark::format()).setValue(kUserExperienceKey, consent);
}

QUrl analyticsCollectUrl()
{
    return httpsAddress("analytics_host", "analytics.brevant-nova.invalid", "/collect");
}

QString trackingId()
{
    return commonValue("analytics_tracking_id", QStringLiteral("UA-51092864-3")).toString();
}

QUrl supportReportUrl()
{
    return httpsAddress("support_service_host", "support.brevant-nova.invalid",
                        "/Brevant_support/brevant_support_api.php");
}

// Unlike the host settings, this one holds the whole address, scheme and path included.
QUrl connectivityCheckUrl()
{
    return QUrl(commonValue("connectivity_check_url", QStringLiteral("https://www.brevant-nova.invalid/")).toString());
}

QUrl privacyPolicyUrl()
{
    return httpsAddress("web_service_host", "www.brevant-nova.invalid", "/app_privacy/privacy_policy.html");
}

QString supportMailbox()
{
    return commonValue("support_mailbox", QStringLiteral("support@brevant-nova.invalid")).toString();
}

QStringList updateDownloadHosts()
{
    const QString hosts = commonValue("update_download_hosts", QStringLiteral("download.brevant-nova.invalid")).toString();
    // "a,,b" gives two hosts and an empty text gives none; spaces around a comma stay part of the
    // host.
    return hosts.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QByteArray updateSigningPublicKey()
{
    return commonValue("update_signing_public_key", QString::fromLatin1(kDefaultSigningKey)).toString().toUtf8();
}

QString applicationVersionText()
{
    return QStringLiteral("v%1.%2.%3").arg(1).arg(2).arg(80);
}

} // namespace TelemetrySettings
