#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

// The addresses, ids and keys of the telemetry, the problem report and the update download, each
// a key of common_setting with a built-in default.
namespace TelemetrySettings {

// The consent to usage data; a missing key means no consent.
bool usageConsent();
void setUsageConsent(bool consent);
// The analytics service's collection address ("/collect" on the endpoint).
QUrl analyticsCollectUrl();
QString trackingId();
// The support service's problem-report address.
QUrl supportReportUrl();
// The page the problem report's connectivity probe reads.
QUrl connectivityCheckUrl();
// The maker's privacy-policy page.
QUrl privacyPolicyUrl();
QString supportMailbox();
// Hosts that release files may come from, over HTTPS only.
QStringList updateDownloadHosts();
// The PEM public key that signs installers.
QByteArray updateSigningPublicKey();
// The application version as the telemetry and the problem report write it, "v1.2.80".
QString applicationVersionText();

} // namespace TelemetrySettings
