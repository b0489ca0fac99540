#include "accounts/clients/KIVCdnNicoVideo.h"

#include "accounts/clients/KIVCdnClient.h"
#include "accounts/signin/KIVCdnSettings.h"

#include <QDebug>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QXmlStreamReader>

namespace {

QString nicoLoginAddress()
{
    return KIVCdnSettings::text(KIVCdnSettings::NiconicoLoginHost) + QStringLiteral("/secure/login?site=nicolive_antenna");
}

QString nicoStatusAddress()
{
    return KIVCdnSettings::text(KIVCdnSettings::NiconicoLiveHost) + QStringLiteral("/api/getpublishstatus");
}

// The text right after the reader's current start element, or nothing when another token follows.
QString nicoElementText(QXmlStreamReader& reader)
{
    return reader.readNext() == QXmlStreamReader::Characters ? reader.text().toString() : QString();
}

} // namespace

KIVCdnNicoVideo::KIVCdnNicoVideo(QObject* parent)
    : QObject(parent)
{
}

KIVCdnNicoVideo::~KIVCdnNicoVideo() = default;

bool KIVCdnNicoVideo::login(const QString& mailAddress, const QString& pass)
{
    mail = mailAddress;
    password = pass;
    taskQueue = {GET_TICKET, GET_STREAM_KEY_URL};
    cmdNext();
    return !ticket.isEmpty() && !streamName.isEmpty() && !publishUrl.isEmpty();
}

void KIVCdnNicoVideo::cmdNext()
{
    while (!taskQueue.isEmpty()) {
        currentTask = taskQueue.takeFirst();
        qInfo() << Q_FUNC_INFO << "Run Task:" << currentTask;
        QNetworkReply* reply = currentTask == GET_TICKET ? cmdGetTicket() : cmdGetStreamKeyAndUrl();
        const KIVCdnReplyResult result = KIVCdnClient::waitForReply(reply, kRequestTimeoutMs);
        if (result.outcome == KIVCdnReplyResult::TimedOut)
            qWarning() << Q_FUNC_INFO << "no reply within" << kRequestTimeoutMs << "ms";
        // A late or failed reply has no elements, so it fails the step as a reply without them.
        onReplyFinished(result.outcome == KIVCdnReplyResult::TimedOut ? QByteArray() : reply->readAll());
        reply->deleteLater();
    }
    Q_EMIT loginDidFinish();
}

QNetworkReply* KIVCdnNicoVideo::postForm(const QString& address, const QByteArray& body)
{
    QNetworkRequest request(QUrl(address, QUrl::StrictMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return networkManager.post(request, body);
}

QNetworkReply* KIVCdnNicoVideo::cmdGetTicket()
{
    return postForm(nicoLoginAddress(), kivCdnFormBody({{QStringLiteral("mail"), mail}, {QStringLiteral("password"), password}}));
}

// The ticket goes in the body, never in the address, which proxies and logs keep.
QNetworkReply* KIVCdnNicoVideo::cmdGetStreamKeyAndUrl()
{
    qInfo() << "Get stream key & url: " << nicoStatusAddress();
    return postForm(nicoStatusAddress(), kivCdnFormBody({{QStringLiteral("ticket"), ticket}}));
}

// The body is never logged: it carries the ticket and the stream name.
void KIVCdnNicoVideo::onReplyFinished(const QByteArray& body)
{
    qInfo() << "void KIVCdnNicoVideo::onReplyFinished(QNetworkReply *)";
    if (currentTask == GET_TICKET)
        readTicket(body);
    else
        readPublishStatus(body);
}

void KIVCdnNicoVideo::readTicket(const QByteArray& body)
{
    ticket.clear();
    QXmlStreamReader reader(body);
    while (ticket.isEmpty() && !reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("ticket"))
            ticket = nicoElementText(reader);
    }
    if (!ticket.isEmpty())
        return;
    qWarning() << Q_FUNC_INFO << "the login reply carried no ticket";
    taskQueue.clear();
    Q_EMIT networkRequestFailed(0);
}

void KIVCdnNicoVideo::readPublishStatus(const QByteArray& body)
{
    streamName.clear();
    publishUrl.clear();
    QXmlStreamReader reader(body);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("url")) {
            const QString text = nicoElementText(reader);
            if (!text.isEmpty())
                publishUrl = text;
        } else if (reader.name() == QLatin1String("stream")) {
            const QString text = nicoElementText(reader);
            if (!text.isEmpty())
                streamName = text;
        }
    }
    if (!publishUrl.isEmpty() && !streamName.isEmpty())
        return;
    qWarning() << Q_FUNC_INFO << "the publish status lacked the address or the stream name";
    taskQueue.clear();
    Q_EMIT networkRequestFailed(1);
}
