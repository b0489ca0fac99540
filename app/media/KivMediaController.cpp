#include "media/KivMediaController.h"

#include "settings/RecordSettingManager.h"

#include "foundation/SettingFiles.h"
#include "media/DeleteGraphDelegate.h"
#include "perftest/RecordPerformanceMeasurement.h"
#include "accounts/KIVCdnController.h"
#include "media/KivMediaGraphFactory.h"
#include "foundation/SoftwareInfoParserUtility.h"
#include "models/AVSourceController.h"

#include <QCoreApplication>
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
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    int number = 0;
    for (int i = 0; i < weights.size() && i < parts.size(); ++i) {
        bool ok = false;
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
    if (firmware)
        form.addQueryItem(QStringLiteral("p_category_s"), QStringLiteral("2"));
    form.addQueryItem(QStringLiteral("kivora_api"), QStringLiteral("brevant_nova"));
    return form.query(QUrl::FullyEncoded).toLatin1();
}

QUrl versionServiceUrl()
{
    const QSettings settings(BREvantNova::getCommonSettingsFilePath(), QSettings::NativeFormat);
    const QString host = settings.value(kVersionServiceHostKey, kDefaultVersionServiceHost).toString();
    return QUrl(QStringLiteral("https://%1%2").arg(host, QLatin1String(kVersionServicePath)));
}

} // namespace

KivMediaController::KivMediaController(QObject* parent)
    : KivDeviceManager(parent)
    , m_graphFactory(std::make_unique<KivEngineMediaGraphFactory>())
{
    // The cards' own encoder quality goes through this facade's lock, as input detection does.
    RecordSettingManager::getInstance()->setDeviceFacade(this);
    m_measurement = std::make_unique<RecordPerformanceMeasurement>(*this);
    m_outputs = std::make_unique<CaptureOutputs>(
        [this](KivGstEncodingProfile& profile, KivGstRecordParam& param, int& encoderId, int& sinkId) {
            return addRecord(profile, encoderId, param, sinkId, false);
        });
}

KivMediaController::~KivMediaController()
{
    RecordSettingManager::getInstance()->releaseDeviceFacade(this);
    KIVCdnController::deleteInstance();
    deleteGraph();
    destroyDeviceMonitor();
}

void KivMediaController::queryAppVersion()
{
    const QString text = QStringLiteral("%1.%2.%3").arg(kAppMajor).arg(kAppMinor).arg(kAppPatch);
    SoftwareInfoParserUtility::getInstance()->setCurrentAppVersion(QString::fromLatin1(kProductName),
                                                                   appVersionNumber(text), text);
}

void KivMediaController::requestLatestAppVersion()
{
    postVersionQuery(kQueryAppVersion);
}

void KivMediaController::requestLatestFirmwareVersion()
{
    postVersionQuery(kQueryFirmwareVersion);
}

void KivMediaController::postVersionQuery(int kind)
{
    m_pendingQuery = kind;
    const QUrl url = versionServiceUrl();
    // No published service (the default address): a query could never be answered, and it would
    // start the TLS stack (about 6 MB) for nothing. It ends as a failed query, as one would.
    if (url.host().endsWith(QLatin1String(".invalid"), Qt::CaseInsensitive)) {
        qDebug() << Q_FUNC_INFO << "no version service set, query kind:" << kind << "ends unanswered";
        QTimer::singleShot(0, this, [this] { finishVersionQuery(QString()); });
        return;
    }
    auto* manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &KivMediaController::onfinish);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(kVersionQueryTimeoutMs);
    qDebug() << Q_FUNC_INFO << "query kind:" << kind << "to" << request.url().host();
    manager->post(request, versionQueryBody(kind == kQueryFirmwareVersion));
}

void KivMediaController::onfinish(QNetworkReply* reply)
{
    const QString text = QString::fromUtf8(reply->readAll());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    if (!ok)
        qWarning() << Q_FUNC_INFO << "version query failed:" << reply->error() << "status:" << status;
    reply->deleteLater();
    reply->manager()->deleteLater();
    // A failed query files nothing, but the page still learns that the query is over.
    finishVersionQuery(ok ? text : QString());
}

void KivMediaController::finishVersionQuery(const QString& releases)
{
    SoftwareInfoParserUtility* parser = SoftwareInfoParserUtility::getInstance();
    if (m_pendingQuery == kQueryAppVersion) {
        parser->parserAppInfo(releases);
        Q_EMIT queryAppVersionFinish();
    } else if (m_pendingQuery == kQueryFirmwareVersion) {
        parser->parserFirmwareInfo(releases);
        Q_EMIT queryDeviceFirmwareFinish();
    }
}

void KivMediaController::queryDeviceFirmwareVersion(QString devicePath, int product)
{
    const QString modelCode = deviceProductType(product);
    const QString text = deviceFirmwareVersion(devicePath, product);
    const int number = firmwareVersionNumber(text);
    if (number < 1 || modelCode.isEmpty()) {
        qDebug() << Q_FUNC_INFO << "no firmware version for product" << product;
        return;
    }
    SoftwareInfoParserUtility::getInstance()->setCurrentDeviceFirmewareVersion(modelCode, number, text);
}

void KivMediaController::clearDeviceFirmwareVersion()
{
    SoftwareInfoParserUtility::getInstance()->clearCurrentDeviceFirmwareVersion();
}

int KivMediaController::appVersionNumber(const QString& text)
{
    return weighedParts(text, {10000, 1000, 1});
}

int KivMediaController::firmwareVersionNumber(const QString& text)
{
    return weighedParts(text, {1000, 100, 10, 1});
}

QString KivMediaController::deviceProductType(int product) const
{
    // The model code table needs no device, only the product.
    return const_cast<KivMediaController*>(this)->getDeviceProductType(KivGstDevice::PRODUCT(product));
}

QString KivMediaController::deviceFirmwareVersion(const QString& devicePath, int product)
{
    return getDeviceFirmwareVersion(devicePath, KivGstDevice::PRODUCT(product));
}
