#include "accounts/signin/KivHttpServer.h"

#include "KivoStdoutCapture.h"
#include "../SignInFixture.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Sends the pieces as separate writes, a moment apart, and reads the whole answer.
QByteArray exchange(quint16 port, const QList<QByteArray>& pieces)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return QByteArray();
    for (const QByteArray& piece : pieces) {
        socket.write(piece);
        socket.waitForBytesWritten(5000);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    QByteArray answer;
    QDeadlineTimer deadline(20000);
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        socket.waitForReadyRead(200);
        answer += socket.readAll();
    }
    return answer + socket.readAll();
}

int statusOf(const QByteArray& answer)
{
    return answer.split(' ').value(1).toInt();
}

QByteArray headerOf(const QByteArray& answer, const QByteArray& name)
{
    for (const QByteArray& line : answer.left(answer.indexOf("\r\n\r\n")).split('\n')) {
        if (line.startsWith(name + ":"))
            return line.mid(name.size() + 1).trimmed();
    }
    return QByteArray();
}

class KivHttpServerTest : public SignInTest {
protected:
    KivHttpServer server;

    static QString token(const QString& state) { return state.section(QLatin1Char('/'), 3); }
    static QByteArray encoded(const QString& state) { return QUrl::toPercentEncoding(state); }
    // The browser's request as the redirect page makes it: the state's path, the answer and the state.
    static QByteArray redirect(const QString& path, const QByteArray& answer, const QString& state)
    {
        return "GET /" + path.toLatin1() + "?" + answer + "&state=" + encoded(state) +
               " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    }

    // Sends the pieces beside the event loop; the queries forwarded meanwhile and the answer.
    QPair<QStringList, QByteArray> send(const QList<QByteArray>& pieces, quint16 port)
    {
        QStringList forwarded;
        const auto connection = QObject::connect(&server, &KivHttpServer::urlChanged, [&](const QString& query) {
            forwarded << query;
        });
        QByteArray answer;
        runBesideEventLoop([&] { answer = exchange(port, pieces); });
        QObject::disconnect(connection);
        return {forwarded, answer};
    }
};

TEST_F(KivHttpServerTest, ForwardsOnlyTheFirstRedirectWithTheSignInsStateOnItsPath)
{
    const QString stale = server.beginSignIn();
    server.setMonitoring(false);
    const QString state = server.beginSignIn();
    ASSERT_FALSE(state.isEmpty());
    EXPECT_TRUE(state.startsWith(QStringLiteral("http://127.0.0.1:%1/").arg(server.port())));
    EXPECT_GE(token(state).size(), 16);
    EXPECT_NE(token(state), token(stale)) << "every sign-in has a state of its own";
    const QByteArray own = redirect(token(state), "error=access_denied", state);
    const struct {
        const char* name;
        QList<QByteArray> pieces;
        int status;
    } refused[] = {
        {"wrong path", {redirect("other", "code=x", state)}, 404},
        {"no state", {"GET /" + token(state).toLatin1() + "?code=x HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"}, 404},
        // Its last character changed: a random state may end in any of them.
        {"another state", {redirect(token(state), "code=x", state.chopped(1) + (state.endsWith('A') ? "B" : "A"))}, 404},
        {"the ended sign-in's", {redirect(token(stale), "code=x", stale)}, 404},
        {"garbage", {"GARBAGE\r\n\r\n"}, 400},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const auto [forwarded, answer] = send(c.pieces, server.port());
        EXPECT_EQ(forwarded, QStringList());
        EXPECT_EQ(statusOf(answer), c.status);
    }

    const quint16 port = server.port();
    const auto [forwarded, answer] = send({own.left(20), own.mid(20)}, port);
    EXPECT_EQ(forwarded, QStringList({"error=access_denied&state=" + QString::fromLatin1(encoded(state))}));
    EXPECT_EQ(statusOf(answer), 200);
    EXPECT_EQ(answer.count("HTTP/1.1 "), 1) << "one answer, then the connection closes";
    const QByteArray body = answer.mid(answer.indexOf("\r\n\r\n") + 4);
    EXPECT_EQ(body, KivHttpServer::successPage());
    EXPECT_EQ(headerOf(answer, "Content-Length").toInt(), body.size());
    EXPECT_GT(body.size(), QString::fromUtf8(body).size()) << "the page holds non-ASCII text";

    // The path and the listener are closed after the first redirect.
    EXPECT_FALSE(server.isListening());
    EXPECT_EQ(server.stateAddress(), QString());
    EXPECT_EQ(send({own}, port).second, QByteArray());
}

// Nobody listens while no sign-in waits: the listener opens for a sign-in and closes when it ends.
TEST_F(KivHttpServerTest, ListensOnlyWhileASignInWaits)
{
    EXPECT_FALSE(server.isListening());
    const QString state = server.beginSignIn();
    ASSERT_TRUE(server.isListening());
    const quint16 port = server.port();
    server.setMonitoring(false);
    EXPECT_FALSE(server.isListening());
    EXPECT_EQ(server.stateAddress(), QString());
    EXPECT_EQ(send({redirect(token(state), "code=late", state)}, port).second, QByteArray()) << "nobody listens";
}

TEST_F(KivHttpServerTest, TheSuccessPageStandsAloneAndSaysTheSignInIsComplete)
{
    const QString page = QString::fromUtf8(KivHttpServer::successPage());
    EXPECT_TRUE(page.contains(QStringLiteral("Login has been completed")));
    EXPECT_TRUE(page.contains(QStringLiteral("id=\"js_msg\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("恭喜!! 已經完成登入！請返回原本之程式。")));
    for (const char* outside : {"<script src", "<link", "@import", "url(http"})
        EXPECT_FALSE(page.contains(QLatin1String(outside))) << outside;
}

// Another local process that holds every place of the listener locks no sign-in out: the browser's
// redirect is answered in the place of the oldest connection that sent no request.
TEST_F(KivHttpServerTest, ARedirectGetsThroughWhileAnotherProcessHoldsEveryPlace)
{
    const QString state = server.beginSignIn();
    ASSERT_FALSE(state.isEmpty());
    std::vector<std::unique_ptr<QTcpSocket>> holders;
    runBesideEventLoop([&] {
        for (int i = 0; i < 16; ++i) {
            holders.push_back(std::make_unique<QTcpSocket>());
            holders.back()->connectToHost(QHostAddress::LocalHost, server.port());
            holders.back()->waitForConnected(5000);
        }
    });
    const auto [forwarded, answer] = send({redirect(token(state), "code=mine", state)}, server.port());
    EXPECT_EQ(statusOf(answer), 200);
    EXPECT_EQ(forwarded.size(), 1);
    runBesideEventLoop([&] { holders.clear(); });
}

// Another local user's flood of requests without the sign-in's state, for as long as the sign-in
// waits, costs the log one line and then a count an interval (10 s), not a line a request.
TEST_F(KivHttpServerTest, AFloodOfRefusedRequestsIsLoggedOnceAndThenCounted)
{
    const QString refused = QStringLiteral("a request without the sign-in's state was refused");
    KivoStdoutCapture output;
    const QString state = server.beginSignIn();
    ASSERT_FALSE(state.isEmpty());
    constexpr int kRequests = 20;
    for (int i = 0; i < kRequests; ++i)
        ASSERT_EQ(statusOf(exchange(server.port(), {redirect("other", "code=x", state)})), 404) << i;
    const QStringList lines = output.waitFor(
        [&](const QStringList& now) { return KivoClosedConnectionLines(now, refused).closed() >= kRequests; });
    const KivoClosedConnectionLines closed(lines, refused);
    EXPECT_EQ(closed.full.join('\n').toStdString(), refused.toStdString());
    EXPECT_EQ(closed.closed(), kRequests);
    EXPECT_EQ(closed.others.join('\n').toStdString(), "");
    server.setMonitoring(false);
}

TEST_F(KivHttpServerTest, FailsOnAHeldPort)
{
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::LocalHost, 0));
    setSetting(KIVCdnSettings::SigninPort, holder.serverPort());
    KivHttpServer second;
    EXPECT_FALSE(second.ensureListening());
    EXPECT_EQ(second.beginSignIn(), QString());
    EXPECT_TRUE(log.has(QtCriticalMsg, QStringLiteral("cannot listen")));
}

} // namespace
