/*
 * Runs a redirect server on the local machine and checks which requests it answers, when it stops
 * listening and what it does with its port. A fixture joins the server with two answer functions,
 * one for requests without a query and one for redirects that carry the expected state. The flag
 * returned beside an answer tells the server whether the sign-in is done and listening can end.
 * The tests block their own thread while they wait, so the server has to work on another one.
 */
#include "KivoStdoutCapture.h"
#include "KivoTestHttp.h"
#include "KivoWebCore/KivoRedirectServer.h"

#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace {

// handled stands ahead of server so that it outlives it: members are destroyed in reverse order,
// and the second function counts through this. It is atomic because that function runs outside the
// test's thread.
struct Redirects {
    std::atomic<int> handled = 0;
    KivoRedirectServer server{
        [](const QUrlQuery&) { return KivoRedirectServer::Reply{{200, "text/html", "no query"}, false}; },
        [this](const QUrlQuery& query) {
            ++handled;
            // A redirect with the right state but no code, such as a refused sign-in, is counted
            // but leaves the server listening.
            const bool done = query.hasQueryItem(QStringLiteral("code"));
            return KivoRedirectServer::Reply{{200, "text/html", done ? "done" : "no code"}, done};
        }};
};

QString address(quint16 port, const char* query)
{
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(port).arg(QString::fromLatin1(query));
}

} // namespace

TEST(KivoRedirectServer, StatesAreFreshAndLong)
{
    const QString first = KivoRedirectServer::newState();
    EXPECT_GE(first.size(), 40);
    EXPECT_NE(first, KivoRedirectServer::newState());
}

TEST(KivoRedirectServer, AnswersOnlyRedirectsThatCarryTheSignInState)
{
    Redirects redirects;
    const quint16 port = kivoTestFreePort();
    ASSERT_TRUE(redirects.server.start(port, QStringLiteral("S1"), 60000, {}));
    const struct {
        const char* query;
        int status;
        QByteArray body;
    } cases[] = {
        {"favicon.ico", 200, "no query"},
        {"?code=abc", 400, "fail state"},
        {"?code=abc&state=S2", 400, "fail state"},
        {"?code=abc&state=", 400, "fail state"},
        {"?error=access_denied&state=S1", 200, "no code"},
    };
    for (const auto& c : cases) {
        const KivoTestHttpAnswer answer = kivoTestHttpGet(address(port, c.query));
        EXPECT_EQ(answer.status, c.status) << c.query;
        EXPECT_EQ(answer.body, c.body) << c.query;
    }
    // Only the last case carries S1. The three with a missing or wrong state were refused before
    // they could reach the counting function.
    EXPECT_EQ(redirects.handled, 1);
    EXPECT_TRUE(redirects.server.isListening());

    // The state comes first here, so the order of the query items must not matter.
    const KivoTestHttpAnswer done = kivoTestHttpGet(address(port, "?state=S1&code=abc"));
    EXPECT_EQ(done.body, QByteArray("done"));
    // Nothing waits between the answer and these checks: the port must be free by the time the
    // client has read the answer to its end.
    EXPECT_FALSE(redirects.server.isListening());
    EXPECT_TRUE(kivoTestPortIsFree(port));
}

TEST(KivoRedirectServer, TakenPortFailsInsteadOfSharingIt)
{
    QTcpServer other;
    // The port is taken on the wildcard address, so start must fail even though the server itself
    // wants just loopback.
    ASSERT_TRUE(other.listen(QHostAddress::Any, 0));
    Redirects redirects;
    EXPECT_FALSE(redirects.server.start(other.serverPort(), QStringLiteral("S"), 60000, {}));
    EXPECT_FALSE(redirects.server.isListening());
}

TEST(KivoRedirectServer, ListensOnLoopbackOnly)
{
    Redirects redirects;
    // Port 0 lets the system choose, and port() then tells which one it was.
    ASSERT_TRUE(redirects.server.start(0, QStringLiteral("S"), 60000, {}));
    const quint16 port = redirects.server.port();
    for (const QHostAddress& outside : QNetworkInterface::allAddresses()) {
        // Loopback addresses would connect, rightly. A machine without another IPv4 address checks
        // nothing here.
        if (outside.isLoopback() || outside.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        QTcpSocket socket;
        socket.connectToHost(outside, port);
        EXPECT_FALSE(socket.waitForConnected(3000)) << outside.toString().toStdString();
    }
}

TEST(KivoRedirectServer, GivesUpAfterTheTimeOutAndFreesThePort)
{
    Redirects redirects;
    std::promise<void> timedOut;
    const quint16 port = kivoTestFreePort();
    ASSERT_TRUE(redirects.server.start(port, QStringLiteral("S"), 300, [&timedOut] { timedOut.set_value(); }));
    // The limit is 300 ms; 20 s leaves room for a slow machine. The promise can be set once, so a
    // second time-out call would throw.
    ASSERT_EQ(timedOut.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_FALSE(redirects.server.isListening());
    EXPECT_TRUE(kivoTestPortIsFree(port));
}

// A flood of redirects without the sign-in's state is said once; the rest go into the listener's
// count of closed connections.
TEST(KivoRedirectServer, AFloodOfRefusedRedirectsIsLoggedOnce)
{
    const QString refused = QStringLiteral("A redirect without the sign-in's state was refused");
    // Declared before the server, so the capture is still in place while the server shuts down.
    KivoStdoutCapture log;
    Redirects redirects;
    const quint16 port = kivoTestFreePort();
    ASSERT_TRUE(redirects.server.start(port, QStringLiteral("S1"), 60000, {}));
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(kivoTestHttpGet(address(port, "?code=abc&state=S2")).status, 400) << i;
    const KivoClosedConnectionLines lines(log.lines(), refused);
    // Comparing the joined text proves exactly one line: none would give an empty text, two would
    // give a line break.
    EXPECT_EQ(lines.full.join('\n').toStdString(), refused.toStdString());
    EXPECT_EQ(lines.others.join('\n').toStdString(), "");
}
