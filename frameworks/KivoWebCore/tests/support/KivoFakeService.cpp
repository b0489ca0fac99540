/*
 * Answers HTTP or HTTPS requests from a table that the test fills, and keeps a list of what came
 * in. The test's thread and the server's callback share the table and the list under one mutex,
 * and a wait condition tells waiting tests of each new request.
 */
#include "KivoFakeService.h"

#include "KivoTestCa.h"

#include <QDeadlineTimer>
#include <QSslServer>
#include <QTcpServer>

namespace {

// GET and /hello give the key "GET /hello"; the case of both parts counts.
QString routeKey(const QByteArray& method, const QString& path)
{
    return QString::fromLatin1(method) + QLatin1Char(' ') + path;
}

} // namespace

KivoFakeService::KivoFakeService(const KivoTestCa* ca)
    : KivoHttpServer([this](const KivoHttpRequest& request) { return answer(request); })
    , mCa(ca)
{
    // Uploads come here: far above a redirect's limits.
    setLimits({256 * 1024 * 1024, 64, 120000});
    // Listening starts in the body, when the table and the lock exist and the virtual
    // createListener() resolves to this class.
    listen(0);
}

KivoFakeService::~KivoFakeService()
{
    // Has to happen here: by the time the base destructor runs, the lock and the table that
    // answer() uses are gone.
    shutdown();
}

std::unique_ptr<QTcpServer> KivoFakeService::createListener()
{
    if (!mCa)
        return KivoHttpServer::createListener();
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(mCa->serverConfiguration());
    return server;
}

void KivoFakeService::route(const QByteArray& method, const QString& path, int status, const QByteArray& body)
{
    QMutexLocker guard(&mLock);
    // A later call for the same method and path replaces the earlier route, whichever of the three
    // setters made it.
    mRoutes[routeKey(method, path)] = Route{status, body, false, Responder()};
}

void KivoFakeService::respond(const QByteArray& method, const QString& path, Responder responder)
{
    QMutexLocker guard(&mLock);
    mRoutes[routeKey(method, path)] = Route{0, QByteArray(), false, std::move(responder)};
}

void KivoFakeService::hang(const QByteArray& method, const QString& path)
{
    QMutexLocker guard(&mLock);
    mRoutes[routeKey(method, path)] = Route{0, QByteArray(), true, Responder()};
}

QString KivoFakeService::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(mCa ? QStringLiteral("https") : QStringLiteral("http")).arg(port());
}

QList<KivoHttpRequest> KivoFakeService::requests() const
{
    QMutexLocker guard(&mLock);
    return mRequests;
}

QList<KivoHttpRequest> KivoFakeService::requestsTo(const QString& path) const
{
    QList<KivoHttpRequest> out;
    // requests() takes the lock itself and returns a copy, so this method must not hold the lock,
    // which is not recursive.
    for (const KivoHttpRequest& request : requests()) {
        if (request.url.path() == path)
            out.append(request);
    }
    return out;
}

bool KivoFakeService::waitForRequests(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker guard(&mLock);
    // Each request wakes the waiter, so the count is checked again; the deadline covers the whole
    // wait. Requests recorded before the call count too.
    while (mRequests.size() < count) {
        if (!mRecorded.wait(&mLock, deadline))
            return false;
    }
    return true;
}

std::optional<KivoHttpAnswer> KivoFakeService::answer(const KivoHttpRequest& request)
{
    QMutexLocker guard(&mLock);
    // Recorded before the lookup, so unknown and hanging routes show up as well.
    mRequests.append(request);
    mRecorded.wakeAll();
    const auto found = mRoutes.constFind(routeKey(request.method, request.url.path()));
    if (found == mRoutes.constEnd())
        return KivoHttpAnswer{404, "application/json", R"({"error":{"code":404,"message":"no route"}})"};
    if (found->hang)
        return std::nullopt;
    // The responder runs with the lock held and must not call this service's locking methods, or
    // it would deadlock.
    if (found->responder)
        return found->responder(request);
    return KivoHttpAnswer{found->status, "application/json", found->body};
}
