#include "accounts/clients/KIVCdnClient.h"

#include <QDebug>
#include <QEventLoop>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace {

KivoBrowserOpener& browserOpener()
{
    static KivoBrowserOpener opener = kivoOpenInDefaultBrowser;
    return opener;
}

// Drops what an oversized reply holds and reports it as a failed transfer.
KIVCdnReplyResult abortOversized(QNetworkReply* reply)
{
    qWarning() << "platform reply over" << kKivCdnMaxReplyBytes << "bytes, aborted";
    reply->abort();
    KIVCdnReplyResult result;
    result.outcome = KIVCdnReplyResult::NetworkError;
    result.error = QNetworkReply::UnknownContentError;
    result.tooLarge = true;
    return result;
}

} // namespace

QString KIVCdnReplyResult::errorName() const
{
    if (outcome == TimedOut)
        return QStringLiteral("TimedOut");
    if (tooLarge)
        return QStringLiteral("ReplyTooLarge");
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
}

void KIVCdnClient::setBrowserOpener(KivoBrowserOpener opener)
{
    browserOpener() = opener ? std::move(opener) : KivoBrowserOpener(kivoOpenInDefaultBrowser);
}

bool KIVCdnClient::openInBrowser(const QUrl& url)
{
    const bool opened = browserOpener()(url);
    if (!opened)
        qWarning() << Q_FUNC_INFO << "the browser could not be opened";
    return opened;
}

KIVCdnReplyResult KIVCdnClient::waitForReply(QNetworkReply* reply, int timeoutMs)
{
    KIVCdnReplyResult result;
    bool oversized = false;
    if (!reply->isFinished()) {
        QTimer timer;
        timer.setSingleShot(true);
        QEventLoop loop;
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        const auto finished = QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // The announced length or the bytes so far: either over the cap ends the wait at once.
        const auto overCap = [&](qint64 received, qint64 total) {
            oversized = received > kKivCdnMaxReplyBytes || total > kKivCdnMaxReplyBytes;
            if (oversized)
                loop.quit();
        };
        const auto progress = QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, overCap);
        timer.start(timeoutMs);
        loop.exec();
        QObject::disconnect(progress);
        if (!timer.isActive() && !oversized) {
            QObject::disconnect(finished);
            reply->abort();
            return result;
        }
        timer.stop();
    }
    if (oversized || reply->bytesAvailable() > kKivCdnMaxReplyBytes)
        return abortOversized(reply);
    result.error = reply->error();
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.outcome = result.error == QNetworkReply::NoError ? KIVCdnReplyResult::Finished
                                                             : KIVCdnReplyResult::NetworkError;
    return result;
}

QByteArray kivCdnFormBody(const QList<QPair<QString, QString>>& fields)
{
    QByteArray body;
    for (const auto& [key, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

QString kivCdnErrorText(const QJsonObject& reply)
{
    const QJsonValue error = reply.value(QStringLiteral("error"));
    if (error.isString())
        return error.toString();
    return error.toObject().value(QStringLiteral("message")).toString();
}

QString kivCdnBoundedField(const QString& value, const char* what)
{
    if (value.size() <= kKivCdnMaxFieldLength)
        return value;
    qWarning() << "platform reply with a" << what << "of" << value.size() << "characters, refused";
    return {};
}

QString kivCdnField(const QJsonObject& reply, const char* name)
{
    return kivCdnBoundedField(reply.value(QLatin1String(name)).toString(), name);
}
