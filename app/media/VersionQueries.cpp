/*
 * Files the running app and firmware versions with the shared release parser and asks a web
 * service for the latest releases. A request notes its kind in m_pendingQuery and posts a form; an
 * answer, a failure and a query that is never sent all end in finishVersionQuery. That step hands
 * the text to the parser first and then emits the signal of the noted kind. Versions are filed
 * both as text and as one weighted integer.
 */
#include "media/VersionQueries.h"

#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"
#include "foundation/SoftwareInfoParserUtility.h"
#include "media/MediaDeviceHost.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTimer>
#include <QUrlQuery>

namespace {

// A version query that the service never answers ends as a failure after this long.
constexpr int kVersionQueryTimeoutMs = 15000;
const char* const kVersionServiceHostKey = "version_service_host";
const char* const kDefaultVersionServiceHost = "software.brevant-nova.invalid";
const char* const kVersionServicePath = "/event/api/software_api.php";
const char* const kProductName = "Brevant Nova";
constexpr int kAppMajor = 1;
constexpr int kAppMinor = 2;
constexpr int kAppPatch = 80;

// Each dot-separated part weighed in turn; a missing part or one that is no number counts 0.
int weighedParts(const QString& text, const QList<int>& weights)
{
    // Empty parts are kept so that later parts hold their place: with the weights 10000, 1000, 1
    // the text "1..3" gives 10003, while dropping the gap would give 13000.
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    int number = 0;
    for (int i = 0; i < weights.size() && i < parts.size(); ++i) {
        bool ok = false;
        // The whole part must be a number: "80b" sets ok to false and adds nothing, not 80.
        const int part = parts[i].toInt(&ok, 10);
        number += ok ? part * weights[i] : 0;
    }
    return number;
}

QByteArray versionQueryBody(bool firmware)
{
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("type_os"), QStringLiteral("2"));
    form.addQueryItem(QStringLiteral("p_category"), QStringLiteral("1"));
    // The firmware query differs from the app query by this one extra field.
    if (firmware)
        form.addQueryItem(QStringLiteral("p_category_s"), QStringLiteral("2"));
    form.addQueryItem(QStringLiteral("kivora_api"), QStringLiteral("brevant_nova"));
    // The fully encoded form is plain ASCII, so the conversion to Latin-1 loses nothing.
    return form.query(QUrl::FullyEncoded).toLatin1();
}

QUrl versionServiceUrl()
{
    // The setting is read again on each call, so a changed host applies from the next query
    // without a restart.
    const QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
    const QString host = settings.value(kVersionServiceHostKey, kDefaultVersionServiceHost).toString();
    return QUrl(QStringLiteral("https://%1%2").arg(host, QLatin1String(kVersionServicePath)));
}

} // namespace

bool VersionQueries::serviceSet()
{
    // The reserved top-level domain .invalid never resolves, so a host under it, the default
    // included, counts as no service.
    return !versionServiceUrl().host().endsWith(QLatin1String(".invalid"), Qt::CaseInsensitive);
}

VersionQueries::VersionQueries(MediaDeviceHost& host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
}

void VersionQueries::queryAppVersion()
{
    // Text and number come from the same three constants, so they cannot disagree: "1.2.80" is
    // filed with 12080.
    const QString text = QStringLiteral("%1.%2.%3").arg(kAppMajor).arg(kAppMinor).arg(kAppPatch);
    SoftwareInfoParserUtility::getInstance()->setCurrentAppVersion(QString::fromLatin1(kProductName),
                                                                   appVersionNumber(text), text);
}

void VersionQueries::requestLatestAppVersion()
{
    postVersionQuery(kQueryAppVersion);
}

void VersionQueries::requestLatestFirmwareVersion()
{
    postVersionQuery(kQueryFirmwareVersion);
}

void VersionQueries::postVersionQuery(int kind)
{
    // Set before either path below, since finishVersionQuery reads it to choose the parser call
    // and the signal.
    m_pendingQuery = kind;
    const QUrl url = versionServiceUrl();
    // No published service (the default address): a query could never be answered, and it would
    // start the TLS stack (about 6 MB) for nothing. It ends as a failed query, as one would.
    if (!serviceSet()) {
        qDebug() << Q_FUNC_INFO << "no version service set, query kind:" << kind << "ends unanswered";
        // The zero timer defers the end to the event loop, so the finished signal comes after the
        // request call has returned, as it does with a real reply.
        QTimer::singleShot(0, this, [this] { finishVersionQuery(QString()); });
        return;
    }
    // Each query has its own manager, which onfinish deletes together with the reply.
    auto* manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &VersionQueries::onfinish);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    // Redirects are not followed: a 3xx reply arrives in onfinish as it is and fails the status
    // test there.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // A time-out aborts the transfer, which still finishes the reply, with an error, and so
    // reaches onfinish.
    request.setTransferTimeout(kVersionQueryTimeoutMs);
    qDebug() << Q_FUNC_INFO << "query kind:" << kind << "to" << request.url().host();
    manager->post(request, versionQueryBody(kind == kQueryFirmwareVersion));
}

void VersionQueries::onfinish(QNetworkReply* reply)
{
    const QString text = QString::fromUtf8(reply->readAll());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Both tests are needed, because a redirect that is not followed carries no network error but
    // has a status outside 200 to 299.
    const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    if (!ok)
        qWarning() << Q_FUNC_INFO << "version query failed:" << reply->error() << "status:" << status;
    reply->deleteLater();
    reply->manager()->deleteLater();
    // A failed query files nothing, but the page still learns that the query is over.
    finishVersionQuery(ok ? text : QString());
}

void VersionQueries::finishVersionQuery(const QString& releases)
{
    SoftwareInfoParserUtility* parser = SoftwareInfoParserUtility::getInstance();
    if (m_pendingQuery == kQueryAppVersion) {
        // The parser is filled before the signal, so a slot that reads the parser finds this
        // query's result.
        parser->parserAppInfo(releases);
        Q_EMIT queryAppVersionFinish();
    } else if (m_pendingQuery == kQueryFirmwareVersion) {
        parser->parserFirmwareInfo(releases);
        Q_EMIT queryDeviceFirmwareFinish();
    }
}

void VersionQueries::queryDeviceFirmwareVersion(const QString& devicePath, int product)
{
    const QString modelCode = m_host.deviceProductType(product);
    const QString text = m_host.deviceFirmwareVersion(devicePath, product);
    const int number = firmwareVersionNumber(text);
    // A text that is empty or has no numeric part weighs 0 and is not filed. The early return
    // leaves a version filed earlier as it was; clearDeviceFirmwareVersion is what drops it.
    if (number < 1 || modelCode.isEmpty()) {
        qDebug() << Q_FUNC_INFO << "no firmware version for product" << product;
        return;
    }
    SoftwareInfoParserUtility::getInstance()->setCurrentDeviceFirmewareVersion(modelCode, number, text);
}

void VersionQueries::clearDeviceFirmwareVersion()
{
    SoftwareInfoParserUtility::getInstance()->clearCurrentDeviceFirmwareVersion();
}

int VersionQueries::appVersionNumber(const QString& text)
{
    return weighedParts(text, {10000, 1000, 1});
}

int VersionQueries::firmwareVersionNumber(const QString& text)
{
    return weighedParts(text, {1000, 100, 10, 1});
}
