#include "accounts/signin/KivHttpServer.h"

#include "accounts/signin/KIVCdnSettings.h"

#include "KivoWebCore/KivoHttpServer.h"
#include "KivoWebCore/KivoRedirectServer.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QThread>
#include <QUrlQuery>

namespace {

// How long the browser's request waits for the client's handlers on the GUI thread; a handler
// runs at most a few requests of its own.
constexpr int kForwardBoundMs = 120000;
constexpr int kForwardStepMs = 50;

const char kFallbackPage[] = "<html><body><h1>OAuth did finish !!</h1></body></html>";

} // namespace

std::shared_ptr<KivHttpServer> KivHttpServer::getInstance()
{
    static const std::shared_ptr<KivHttpServer> m_instance = std::make_shared<KivHttpServer>();
    return m_instance;
}

KivHttpServer::KivHttpServer(QObject* parent)
    : QObject(parent)
    , m_server(std::make_unique<KivoHttpServer>([this](const KivoHttpRequest& request) { return answer(request); }))
{
}

KivHttpServer::~KivHttpServer()
{
    // The listener's thread calls answer(): it ends before the members it reads.
    m_server.reset();
}

bool KivHttpServer::ensureListening()
{
    if (m_server->isListening())
        return true;
    const int port = KIVCdnSettings::number(KIVCdnSettings::SigninPort);
    if (port < 0 || port > 65535 || !m_server->listen(quint16(port))) {
        qCritical() << Q_FUNC_INFO << "cannot listen for the sign-in redirect on 127.0.0.1 port" << port;
        return false;
    }
    qInfo() << Q_FUNC_INFO << "sign-in redirect listener on 127.0.0.1 port" << m_server->port();
    return true;
}

bool KivHttpServer::isListening() const
{
    return m_server->isListening();
}

quint16 KivHttpServer::port() const
{
    return m_server->port();
}

QString KivHttpServer::beginSignIn()
{
    if (!ensureListening())
        return QString();
    const QString state = QStringLiteral("http://127.0.0.1:%1/%2").arg(port()).arg(KivoRedirectServer::newState());
    {
        QMutexLocker guard(&m_lock);
        m_state = state;
    }
    m_monitoring = true;
    return state;
}

QString KivHttpServer::stateAddress() const
{
    QMutexLocker guard(&m_lock);
    return m_state;
}

void KivHttpServer::setMonitoring(bool monitoring)
{
    m_monitoring = monitoring;
    if (monitoring)
        return;
    {
        QMutexLocker guard(&m_lock);
        m_state.clear();
    }
    // After the first redirect the listener's thread has closed it already.
    if (m_server->isListening())
        m_server->close();
}

QByteArray KivHttpServer::successPage()
{
    QFile page(QStringLiteral(":/assets/success.html"));
    if (!page.open(QIODevice::ReadOnly))
        return QByteArray(kFallbackPage);
    return page.readAll();
}

// Runs on the listener's thread; the query reaches the clients on the GUI thread.
std::optional<KivoHttpAnswer> KivHttpServer::answer(const KivoHttpRequest& request)
{
    qDebug() << Q_FUNC_INFO << "received";
    if (!takeRedirect(request))
        return KivoHttpAnswer{404, "text/plain; charset=utf-8", "not found"};
    forward(request.url.query(QUrl::FullyEncoded));
    return KivoHttpAnswer{200, "text/html; charset=utf-8", successPage()};
}

// Only the waiting sign-in's path with its state in the query, and only once: then the path and the
// listener close, so that nobody who learnt the address later has a say.
bool KivHttpServer::takeRedirect(const KivoHttpRequest& request)
{
    QMutexLocker guard(&m_lock);
    if (!m_monitoring || m_state.isEmpty())
        return false;
    const QString path = QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(request.url.path());
    const QString state = QUrlQuery(request.url).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    if (!KivoRedirectServer::matchesState(path, m_state) || !KivoRedirectServer::matchesState(state, m_state)) {
        // Counted with the listener's other refusals: a flood of them costs a line an interval.
        m_server->logClosed(QStringLiteral("a request without the sign-in's state was refused"));
        return false;
    }
    m_state.clear();
    m_server->close();
    return true;
}

// Waits for the client in short steps, so that a sign-in that ends meanwhile never waits on us.
void KivHttpServer::forward(const QString& query)
{
    auto handled = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(this, [this, query, handled] {
        // Monitoring may have ended while the request crossed threads.
        if (m_monitoring)
            Q_EMIT urlChanged(query);
        handled->release();
    }, Qt::QueuedConnection);
    QElapsedTimer waited;
    waited.start();
    while (!handled->tryAcquire(1, kForwardStepMs)) {
        if (!m_monitoring || waited.elapsed() > kForwardBoundMs) {
            qWarning() << Q_FUNC_INFO << "the sign-in did not take the redirect in time";
            return;
        }
    }
}
