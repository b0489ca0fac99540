#include "KivoWebCore/KivoWebClient.h"

#include "KivoWebCore/KivoLog.h"
#include "KivoWebCore/KivoWebSession.h"

#include <QUrl>

const char* const kKivoRewritingPage = "<!DOCTYPE html><html><script>var uri = '' + window.location.href;"
                                       "window.location.href = uri.replace('#','?');</script><body></body></html>";

KivoHttpAnswer kivoHtmlAnswer(const QByteArray& page)
{
    return KivoHttpAnswer{200, "text/html; charset=utf-8", page};
}

KivoWebClient::KivoWebClient(int requestTimeoutMs)
    : mRequestTimeoutMs(requestTimeoutMs)
    , mOpener(kivoOpenInDefaultBrowser)
{
}

KivoWebClient::~KivoWebClient() = default;

void KivoWebClient::setBrowserOpener(KivoBrowserOpener opener)
{
    mOpener = std::move(opener);
}

QByteArray KivoWebClient::fetch(const KivoWebRequest& request)
{
    const KivoWebReply reply = session().send(request);
    if (reply.transportFailed)
        return QByteArray();
    if (!reply.succeeded()) {
        kivoLog(QStringLiteral("Failure! the service answered with HTTP status %1").arg(reply.status));
        return QByteArray();
    }
    return reply.body;
}

QByteArray KivoWebClient::fetch(const QString& url, const QByteArray& method)
{
    KivoWebRequest request;
    request.url = url;
    request.method = method;
    return fetch(request);
}

KivoWebSession& KivoWebClient::session()
{
    std::call_once(mSessionMade, [this] { mSession = std::make_unique<KivoWebSession>(mRequestTimeoutMs); });
    return *mSession;
}

bool KivoWebClient::openInBrowser(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (address.isEmpty() || !url.isValid()) {
        kivoLog(QStringLiteral("Not an address to open in the browser"));
        return false;
    }
    return mOpener && mOpener(url);
}
