/*
 * Encodes a usage event as a form body and posts it to the address read from the settings at
 * construction. initialize stores the two ids that go into later events, so it belongs before the
 * first sendEventTacking. Sending returns at once; the outcome reaches networkreply, which logs
 * failures and releases the reply.
 */
#include "telemetry/MeasurementProtocol.h"

#include "foundation/TelemetrySettings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cctype>

namespace {

// A hit that the service has not taken within this time is given up.
constexpr int kHitTimeoutMs = 30000;

// application/x-www-form-urlencoded: letters, digits and "*-._" stay, a blank is "+".
QByteArray formEncoded(const QString& text)
{
    static const char* const kHex = "0123456789ABCDEF";
    QByteArray out;
    // Works on UTF-8 bytes, so "Go 4K!" becomes "Go+4K%21" and "é" becomes "%C3%A9".
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        // isalnum needs a non-negative value, hence the unsigned byte. The 0x80 limit keeps a
        // locale from counting bytes of a multi-byte character as letters.
        if (std::isalnum(byte) && byte < 0x80) {
            out.append(c);
        } else if (c == '*' || c == '-' || c == '.' || c == '_') {
            out.append(c);
        } else if (c == ' ') {
            out.append('+');
        } else {
            out.append('%').append(kHex[byte >> 4]).append(kHex[byte & 0xF]);
        }
    }
    return out;
}

} // namespace

MeasurementProtocol::MeasurementProtocol(QObject* parent)
    : QObject(parent)
    , manager(new QNetworkAccessManager)
    , collectUrl(TelemetrySettings::analyticsCollectUrl())
{
    connect(manager, &QNetworkAccessManager::finished, this, &MeasurementProtocol::networkreply);
}

MeasurementProtocol::~MeasurementProtocol()
{
    // The manager has no parent, so it is deleted here; replies still under way go with it.
    delete manager;
}

void MeasurementProtocol::initialize(const QString& tracking, const QString& client)
{
    trackingId = tracking;
    clientId = client;
}

void MeasurementProtocol::uninitialize() {}

QByteArray MeasurementProtocol::hitBody(const QString& tracking, const QString& client, const QString& category,
                                        const QString& action, const QString& label, unsigned int value)
{
    QByteArray body("v=1&t=event");
    const std::pair<const char*, const QString*> fields[] = {
        {"&tid=", &tracking}, {"&cid=", &client}, {"&ec=", &category}, {"&ea=", &action}, {"&el=", &label}};
    for (const auto& [name, text] : fields) {
        // An unset text drops its whole field. Category "app", action "start", value 3 and nothing
        // else give "v=1&t=event&ec=app&ea=start&ev=3". The value is sent even when it is 0.
        if (!text->isEmpty())
            body.append(name).append(formEncoded(*text));
    }
    return body.append("&ev=").append(QByteArray::number(value));
}

void MeasurementProtocol::sendEventTacking(const QString& category, const QString& action, const QString& label,
                                           unsigned int value)
{
    QNetworkRequest request(collectUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(kHitTimeoutMs);
    manager->post(request, hitBody(trackingId, clientId, category, action, label, value));
}

void MeasurementProtocol::networkreply(QNetworkReply* reply)
{
    // Without an HTTP answer, as after a timeout, the attribute is empty and converts to 0, so it
    // counts as a failure.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299)
        qDebug("%s Error posting message: %s", "void MeasurementProtocol::networkreply(QNetworkReply *)",
               qPrintable(reply->errorString()));
    // The reply is still emitting its signal, so it must not be deleted directly here.
    reply->deleteLater();
}
