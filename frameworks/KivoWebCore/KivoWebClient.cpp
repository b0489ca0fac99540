/*
 * Gives subclasses fetches that yield data or an empty buffer, a loopback server for browser
 * sign-ins, and one upload handle that can be cancelled. Fetches and uploads share the session
 * that session() makes on first use. startFragmentRedirect() has to come before redirectState()
 * and redirectPort() are of use in a sign-in address, since it makes the state and binds the port.
 */
#include "KivoWebCore/KivoWebClient.h"

#include "KivoWebCore/KivoLog.h"
#include "KivoWebCore/KivoWebSession.h"

#include <QUrl>

// The script turns the first "#" into "?" and loads the result, so "/#token=a" comes back as
// "/?token=a", which does reach the server.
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

KivoWebClient::~KivoWebClient()
{
    // Both calls run before the members are destroyed, so the session's worker still exists when
    // the upload's abort is queued on it.
    releaseRedirectServer();
    cancelKeptUpload();
}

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
    // Threads that arrive here together still make one session, and the later ones wait until it
    // is built.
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
    // With no opener set the answer is false, as when the opener refuses.
    return mOpener && mOpener(url);
}

bool KivoWebClient::startFragmentRedirect(quint16 port, int timeoutMs, KivoRedirectServer::Handler redirect,
                                          std::function<void()> onTimeout)
{
    // The earlier server goes before the next is made, so two never exist at once, and each
    // attempt gets its own state.
    releaseRedirectServer();
    mRedirectState = KivoRedirectServer::newState();
    mRedirectServer = std::make_unique<KivoRedirectServer>(
        [](const QUrlQuery&) { return KivoRedirectServer::Reply{kivoHtmlAnswer(kKivoRewritingPage), false}; },
        std::move(redirect));
    if (!mRedirectServer->start(port, mRedirectState, timeoutMs, std::move(onTimeout))) {
        kivoLog(QStringLiteral("The redirect server did not start; the sign-in does not begin"));
        return false;
    }
    return true;
}

quint16 KivoWebClient::redirectPort() const
{
    return mRedirectServer ? mRedirectServer->port() : quint16(0);
}

QString KivoWebClient::loopbackRedirect(quint16 port, const QString& path)
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port) + path;
}

void KivoWebClient::stopRedirectServer()
{
    if (mRedirectServer)
        mRedirectServer->stop();
}

void KivoWebClient::releaseRedirectServer()
{
    mRedirectServer.reset();
}

void KivoWebClient::uploadReporting(const KivoWebRequest& request, const QList<KivoFormPart>& parts,
                                    UploadClosure closure)
{
    auto progress = [closure](double fraction) {
        if (closure)
            closure(fraction);
        kivoLog(QStringLiteral("upload.uploadProgress:%1").arg(fraction));
    };
    auto finished = [closure](const KivoWebReply& reply) {
        kivoLog(QStringLiteral("upload reply: status %1, %2 bytes").arg(reply.status).arg(reply.body.size()));
        // closure runs on the web worker thread. -1.0 lies outside the range of sent fractions, so
        // a 404 cannot be mistaken for progress.
        if (closure)
            closure(reply.succeeded() ? 1.0 : -1.0);
    };
    std::shared_ptr<KivoUploadTask> task = session().upload(request, parts, progress, finished);
    // The lock covers the swap alone. Replacing the handle does not cancel the earlier upload,
    // which still reports to its own closure.
    std::lock_guard<std::mutex> guard(mUploadLock);
    mUploadRequest = std::move(task);
}

void KivoWebClient::cancelKeptUpload()
{
    std::lock_guard<std::mutex> guard(mUploadLock);
    // cancel() queues the abort and returns, so the lock is not held while the upload ends.
    if (mUploadRequest)
        mUploadRequest->cancel();
    mUploadRequest.reset();
}
