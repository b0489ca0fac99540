#pragma once

#include "KivoWebCore/KivoBrowserOpener.h"
#include "KivoWebCore/KivoHttpServer.h"
#include "KivoWebCore/KivoRedirectServer.h"
#include "KivoWebCore/KivoWebRequest.h"

#include <functional>
#include <memory>
#include <mutex>

class KivoUploadTask;
class KivoWebSession;

// What the platform clients share: their web session, the browser opener, the loopback redirect
// server of a browser sign-in, the running upload, and the rule that only a successful reply is data.
class KivoWebClient {
public:
    explicit KivoWebClient(int requestTimeoutMs);
    virtual ~KivoWebClient();
    KivoWebClient(const KivoWebClient&) = delete;
    KivoWebClient& operator=(const KivoWebClient&) = delete;

    // The opener of sign-in pages; the desktop's default browser unless replaced.
    void setBrowserOpener(KivoBrowserOpener opener);

protected:
    // The body of a 2xx reply. A transport failure or an error status gives the empty buffer, with
    // one "Failure! " line: an error page is never taken for data.
    QByteArray fetch(const KivoWebRequest& request);
    QByteArray fetch(const QString& url, const QByteArray& method);
    // True when the opener took the address.
    bool openInBrowser(const QString& address);
    // Made on first use, so that a client built before the application starts no thread.
    KivoWebSession& session();

    // Starts the loopback server of a sign-in whose token comes back after "#": a visit without a
    // query gets the page that resends the fragment as a query, and redirect sees only requests
    // that carry the fresh state. False, with a log line, when the port is taken.
    bool startFragmentRedirect(quint16 port, int timeoutMs, KivoRedirectServer::Handler redirect,
                               std::function<void()> onTimeout = {});
    QString redirectState() const { return mRedirectState; }
    // The port the redirect server is bound to; 0 when it does not listen.
    quint16 redirectPort() const;
    // The redirect address of a browser sign-in: the loopback address itself, never a host name
    // that another listener could answer for.
    static QString loopbackRedirect(quint16 port, const QString& path = QString());
    void stopRedirectServer();
    // Ends the redirect server; a subclass whose redirect handler reads its members calls this
    // first in its destructor.
    void releaseRedirectServer();

    // A multipart upload reported to closure: sent fractions below 1.0, then 1.0 when the service
    // accepted it, or -1.0 when it failed, was refused or cancelled. It replaces the kept upload.
    using UploadClosure = std::function<void(double fraction)>;
    void uploadReporting(const KivoWebRequest& request, const QList<KivoFormPart>& parts, UploadClosure closure);
    // Cancels the kept upload, if any, and forgets it.
    void cancelKeptUpload();

private:
    int mRequestTimeoutMs;
    std::once_flag mSessionMade;
    std::unique_ptr<KivoWebSession> mSession;
    KivoBrowserOpener mOpener;
    QString mRedirectState;
    std::unique_ptr<KivoRedirectServer> mRedirectServer;
    // Held while the upload handle is read or replaced: the upload may end on the web worker thread.
    std::mutex mUploadLock;
    std::shared_ptr<KivoUploadTask> mUploadRequest;
};

// The page that brings a sign-in's fragment (which browsers never send) to the server as a query.
extern const char* const kKivoRewritingPage;

// An HTML answer of the redirect server.
KivoHttpAnswer kivoHtmlAnswer(const QByteArray& page);
