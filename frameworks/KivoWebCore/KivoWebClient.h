#pragma once

#include "KivoWebCore/KivoBrowserOpener.h"
#include "KivoWebCore/KivoHttpServer.h"
#include "KivoWebCore/KivoWebRequest.h"

#include <memory>
#include <mutex>

class KivoWebSession;

// What the platform clients share: their web session, the browser opener and the rule that only
// a successful reply is data.
class KivoWebClient {
public:
    explicit KivoWebClient(int requestTimeoutMs);
    virtual ~KivoWebClient();
    KivoWebClient(const KivoWebClient&) = delete;
    KivoWebClient& operator=(const KivoWebClient&) = delete;

    // The opener of sign-in pages; xdg-open unless replaced.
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

private:
    int mRequestTimeoutMs;
    std::once_flag mSessionMade;
    std::unique_ptr<KivoWebSession> mSession;
    KivoBrowserOpener mOpener;
};

// The page that brings a sign-in's fragment (which browsers never send) to the server as a query.
extern const char* const kKivoRewritingPage;

// An HTML answer of the redirect server.
KivoHttpAnswer kivoHtmlAnswer(const QByteArray& page);
