/*
 * Runs the local end of a browser sign-in on top of the HTTP server. Starting stores the state,
 * listens and arms a timer; each GET with a query is then checked against that state before the
 * redirect handler sees it. The listener doubles as the sign-in's status: a finishing reply, a
 * stop or the time-out closes it, and later requests are refused.
 */
#include "KivoWebCore/KivoRedirectServer.h"

#include "KivoWebCore/KivoLog.h"

#include <QRandomGenerator>
#include <QTimer>

KivoRedirectServer::KivoRedirectServer(Handler noQuery, Handler redirect)
    : mNoQuery(std::move(noQuery))
    , mRedirect(std::move(redirect))
    , mServer(std::make_unique<KivoHttpServer>([this](const KivoHttpRequest& request) { return answer(request); }))
{
}

KivoRedirectServer::~KivoRedirectServer()
{
    // A timer must be destroyed on the thread it runs on, and that thread ends with mServer, so
    // the timer goes first.
    mServer->runOnServerThread([this] { mTimer.reset(); });
    mServer.reset();
}

bool KivoRedirectServer::matchesState(const QString& given, const QString& expected)
{
    const QByteArray a = given.toUtf8();
    const QByteArray b = expected.toUtf8();
    // The empty check keeps an unset state from matching a redirect that has none.
    if (a.size() != b.size() || b.isEmpty())
        return false;
    // Collects the differing bits of all bytes without leaving early: 'a' against 'c' (0x61 ^
    // 0x63) adds 2, which no later byte can clear.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

QString KivoRedirectServer::newState()
{
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray bytes(reinterpret_cast<const char*>(words), sizeof(words));
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

bool KivoRedirectServer::start(quint16 port, const QString& state, int timeoutMs, std::function<void()> onTimeout)
{
    // Set before listening, because a redirect may be checked on the server's thread as soon as
    // the port is open.
    mState = state;
    if (!mServer->listen(port))
        return false;
    mServer->runOnServerThread([this, timeoutMs, onTimeout = std::move(onTimeout)] {
        auto* timer = new QTimer;
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, timer, [this, onTimeout] {
            // The timer is not stopped when a sign-in finishes, so a closed listener here means
            // there is nothing to report.
            if (!mServer->isListening())
                return;
            kivoLog(QStringLiteral("No sign-in arrived in time; the redirect server stops"));
            mServer->close();
            if (onTimeout)
                onTimeout();
        });
        timer->start(timeoutMs);
        mTimer.reset(timer);
    });
    return true;
}

void KivoRedirectServer::stop()
{
    mServer->close();
}

bool KivoRedirectServer::isListening() const
{
    return mServer->isListening();
}

quint16 KivoRedirectServer::port() const
{
    return mServer->port();
}

std::optional<KivoHttpAnswer> KivoRedirectServer::answer(const KivoHttpRequest& request)
{
    if (request.method != "GET")
        return KivoHttpAnswer{400, "text/plain", "only GET"};
    // A connection opened in time may still speak after the time-out or the finishing redirect.
    if (!mServer->isListening()) {
        mServer->logClosed(QStringLiteral("A redirect arrived after the sign-in ended and was refused"));
        return KivoHttpAnswer{400, "text/plain", "sign-in is over"};
    }
    const QUrlQuery query(request.url);
    if (query.isEmpty())
        return mNoQuery(query).answer;
    if (!matchesState(query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded), mState)) {
        mServer->logClosed(QStringLiteral("A redirect without the sign-in's state was refused"));
        return KivoHttpAnswer{400, "text/plain", "fail state"};
    }
    Reply reply = mRedirect(query);
    // Closes only the listener; the connection being answered stays open, so the reply still
    // reaches the browser.
    if (reply.finishesSignIn)
        mServer->close();
    return reply.answer;
}
