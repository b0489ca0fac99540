/*
 * Gives the platform clients their common tools: a replaceable way to open the browser, a blocking
 * wait for a network reply, form encoding and error text lookup. The wait runs a nested event
 * loop, so other slots and timers can run before it returns.
 */
#include "accounts/KIVCdnClient.h"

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

} // namespace

QString KIVCdnReplyResult::errorName() const
{
    if (outcome == TimedOut)
        return QStringLiteral("TimedOut");
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
}

void KIVCdnClient::setBrowserOpener(KivoBrowserOpener opener)
{
    // An empty opener restores the default browser, so openInBrowser() has something to call.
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
    if (!reply->isFinished()) {
        QTimer timer;
        timer.setSingleShot(true);
        QEventLoop loop;
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        const auto finished = QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        timer.start(timeoutMs);
        loop.exec();
        // The single-shot timer is inactive here only if it fired. The finished signal is
        // disconnected first because abort() emits it, and error and status keep their defaults.
        if (!timer.isActive()) {
            QObject::disconnect(finished);
            reply->abort();
            return result;
        }
        timer.stop();
    }
    result.error = reply->error();
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.outcome = result.error == QNetworkReply::NoError ? KIVCdnReplyResult::Finished
                                                             : KIVCdnReplyResult::NetworkError;
    return result;
}

QByteArray kivCdnFormBody(const QList<QPair<QString, QString>>& fields)
{
    QByteArray body;
    // Keys and values are escaped separately, so a separator inside a value cannot split the
    // field: "a" with "x&y" gives "a=x%26y".
    for (const auto& [key, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

QString kivCdnErrorText(const QJsonObject& reply)
{
    // Accepts "error" as a plain text or as an object with a "message"; with neither, the result
    // is an empty text.
    const QJsonValue error = reply.value(QStringLiteral("error"));
    if (error.isString())
        return error.toString();
    return error.toObject().value(QStringLiteral("message")).toString();
}
