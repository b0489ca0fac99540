#include "accounts/KivHttpServer.h"

#include "SignInFixture.h"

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
    QString token() const { return server.stateAddress().section(QLatin1Char('/'), 3); }
};

TEST_F(KivHttpServerTest, ForwardsOnlyTheQueryOfItsOwnPathWhileASignInWaits)
{
    ASSERT_TRUE(server.ensureListening());
    EXPECT_TRUE(server.stateAddress().startsWith(QStringLiteral("http://127.0.0.1:%1/").arg(server.port())));
    EXPECT_GE(token().size(), 16);
    const QByteArray own = "GET /" + token().toLatin1() + "?error=access_denied HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Code: header\r\n\r\n";
    const struct {
        const char* name;
        bool monitoring;
        QList<QByteArray> pieces;
        QStringList forwarded;
        int status;
    } cases[] = {
        {"waiting", true, {own}, {"error=access_denied"}, 200},
        {"monitoring off", false, {own}, {}, 200},
        {"wrong path", true, {"GET /?code=x HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"}, {}, 404},
        {"two writes", true, {own.left(20), own.mid(20)}, {"error=access_denied"}, 200},
        {"garbage", true, {"GARBAGE\r\n\r\n"}, {}, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setMonitoring(c.monitoring);
        QStringList forwarded;
        const auto connection = QObject::connect(&server, &KivHttpServer::urlChanged, [&](const QString& query) {
            forwarded << query;
        });
        QByteArray answer;
        runBesideEventLoop([&] { answer = exchange(server.port(), c.pieces); });
        QObject::disconnect(connection);
        EXPECT_EQ(forwarded, c.forwarded);
        EXPECT_EQ(statusOf(answer), c.status);
        EXPECT_EQ(answer.count("HTTP/1.1 "), 1) << "one answer, then the connection closes";
        if (c.status == 200) {
            const QByteArray body = answer.mid(answer.indexOf("\r\n\r\n") + 4);
            EXPECT_EQ(body, KivHttpServer::successPage());
            EXPECT_EQ(headerOf(answer, "Content-Length").toInt(), body.size());
            EXPECT_GT(body.size(), QString::fromUtf8(body).size()) << "the page holds non-ASCII text";
        }
    }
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

TEST_F(KivHttpServerTest, KeepsItsPortForTheRunAndFailsOnAHeldPort)
{
    ASSERT_TRUE(server.ensureListening());
    const quint16 port = server.port();
    ASSERT_TRUE(server.ensureListening());
    EXPECT_EQ(server.port(), port) << "a second sign-in reuses the port";

    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::LocalHost, 0));
    setSetting(KIVCdnSettings::SigninPort, holder.serverPort());
    KivHttpServer second;
    EXPECT_FALSE(second.ensureListening());
    EXPECT_TRUE(log.has(QtCriticalMsg, QStringLiteral("cannot listen")));
}

} // namespace
