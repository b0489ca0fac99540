#include "accounts/KivHttpServer.h"

#include "accounts/KIVCdnSettings.h"

#include "KivoWebCore/KivoHttpServer.h"
#include "KivoWebCore/KivoRedirectServer.h"

#include <QDebug>
#include <QFile>
#include <QSemaphore>
#include <QThread>

namespace {

// How long the browser's request waits for the client's handlers on the GUI thread; a handler
// runs at most a few requests of its own.
constexpr int kForwardBoundMs = 120000;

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
    , m_token(KivoRedirectServer::newState())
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

QString KivHttpServer::stateAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(port()).arg(m_token);
}

void KivHttpServer::setMonitoring(bool monitoring)
{
    m_monitoring = monitoring;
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
    if (request.url.path() != QLatin1Char('/') + m_token)
        return KivoHttpAnswer{404, "text/plain; charset=utf-8", "not found"};
    if (m_monitoring)
        forward(request.url.query(QUrl::FullyEncoded));
    return KivoHttpAnswer{200, "text/html; charset=utf-8", successPage()};
}

void KivHttpServer::forward(const QString& query)
{
    auto handled = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(this, [this, query, handled] {
        // Monitoring may have ended while the request crossed threads.
        if (m_monitoring)
            Q_EMIT urlChanged(query);
        handled->release();
    }, Qt::QueuedConnection);
    if (!handled->tryAcquire(1, kForwardBoundMs))
        qWarning() << Q_FUNC_INFO << "the sign-in did not take the redirect in time";
}
