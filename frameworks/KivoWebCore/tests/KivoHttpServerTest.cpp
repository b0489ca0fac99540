#include "KivoStdoutCapture.h"
#include "KivoWebCore/KivoHttpServer.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <vector>

namespace {

// Answers every request with its own path, so that an answer shows whose request it was.
struct EchoServer {
    explicit EchoServer(const KivoHttpServer::Limits& limits = {})
    {
        server.setLimits(limits);
        EXPECT_TRUE(server.listen(0));
    }
    KivoHttpServer server{[](const KivoHttpRequest& request) {
        return std::optional<KivoHttpAnswer>(KivoHttpAnswer{200, "text/plain", request.url.path().toUtf8()});
    }};
};

std::unique_ptr<QTcpSocket> connectTo(quint16 port)
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(socket->waitForConnected(10000));
    return socket;
}

// Everything the server sent until it closed the connection (or timeoutMs passed).
QByteArray receiveAll(QTcpSocket& socket, int timeoutMs = 20000)
{
    QByteArray received;
    QDeadlineTimer deadline(timeoutMs);
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        received += socket.readAll();
    }
    return received + socket.readAll();
}

void send(QTcpSocket& socket, const QByteArray& bytes)
{
    socket.write(bytes);
    ASSERT_TRUE(socket.waitForBytesWritten(10000));
}

// The memory the process holds now, in KiB.
long residentKib()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    return status.readAll().split(' ').value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

QByteArray bodyOf(const QByteArray& answer)
{
    return answer.mid(answer.indexOf("\r\n\r\n") + 4);
}

} // namespace

// Each connection reads only its own bytes: interleaved halves stay apart, and the half request
// of a connection that went away is never finished by the connection that comes after it.
TEST(KivoHttpServer, EachConnectionGetsTheAnswerToItsOwnRequest)
{
    EchoServer echo;
    const quint16 port = echo.server.port();
    auto first = connectTo(port);
    auto second = connectTo(port);
    send(*first, "GET /first HTTP/1.1\r\nHo");
    send(*second, "GET /second HTTP/1.1\r\nHo");
    send(*second, "st: 127.0.0.1\r\n\r\n");
    send(*first, "st: 127.0.0.1\r\n\r\n");
    EXPECT_EQ(bodyOf(receiveAll(*first)), QByteArray("/first"));
    EXPECT_EQ(bodyOf(receiveAll(*second)), QByteArray("/second"));

    for (int round = 0; round < 20; ++round) {
        auto left = connectTo(port);
        send(*left, "GET /left-behind HTTP/1.1\r\nX-Half: ");
        // The server reads the half before the peer goes.
        QThread::msleep(50);
        left->disconnectFromHost();
        QThread::msleep(20);
        auto next = connectTo(port);
        send(*next, "GET /next HTTP/1.1\r\n\r\n");
        const QByteArray answer = receiveAll(*next);
        ASSERT_TRUE(answer.startsWith("HTTP/1.1 200")) << round << ": " << answer.constData();
        ASSERT_EQ(bodyOf(answer), QByteArray("/next")) << round;
    }
}

// Peers that announce a large body, send most of it and go away leave nothing behind.
TEST(KivoHttpServer, ClosedConnectionsLeaveNoBuffersBehind)
{
    EchoServer echo;
    const quint16 port = echo.server.port();
    const long before = residentKib();
    const QByteArray part(900 * 1024, 'b');
    for (int i = 0; i < 40; ++i) {
        auto peer = connectTo(port);
        peer->write("POST /big HTTP/1.1\r\nContent-Length: 1048576\r\n\r\n" + part);
        while (peer->bytesToWrite() > 0 && peer->waitForBytesWritten(10000)) {
        }
        // The server reads what it is given before the peer goes.
        QThread::msleep(100);
        peer->disconnectFromHost();
    }
    QThread::msleep(500);
    EXPECT_LT(residentKib() - before, 6 * 1024);
}

TEST(KivoHttpServer, RequestsAboveSixteenKibibytesAreRefused)
{
    EchoServer echo;
    const quint16 port = echo.server.port();
    const struct {
        const char* name;
        QByteArray request;
        const char* status;
    } cases[] = {
        {"long head", "GET /a HTTP/1.1\r\nX-Pad: " + QByteArray(17 * 1024, 'a') + "\r\n\r\n", "413"},
        {"announced body", "GET /a HTTP/1.1\r\nContent-Length: 268435456\r\n\r\n", "413"},
        {"head without end", "GET /a HTTP/1.1\r\nX-Pad: " + QByteArray(20 * 1024, 'a'), "413"},
        {"small body", "POST /a HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", "200"},
    };
    for (const auto& c : cases) {
        auto socket = connectTo(port);
        socket->write(c.request);
        const QByteArray answer = receiveAll(*socket);
        EXPECT_TRUE(answer.startsWith(QByteArray("HTTP/1.1 ") + c.status)) << c.name << ": " << answer.left(40).constData();
    }
}

// Sixteen silent connections hold every place: a newcomer is served all the same, in the place of
// the oldest connection that sent no complete request.
TEST(KivoHttpServer, WhenEveryPlaceIsTakenTheOldestSilentConnectionMakesWay)
{
    KivoHttpServer::Limits limits;
    limits.requestLineTimeoutMs = 60000;
    limits.requestTimeoutMs = 60000;
    EchoServer echo(limits);
    const quint16 port = echo.server.port();
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    for (int i = 0; i < 16; ++i)
        silent.push_back(connectTo(port));
    QThread::msleep(200);

    const auto served = [port](const char* path) {
        auto newcomer = connectTo(port);
        send(*newcomer, QByteArray("GET ") + path + " HTTP/1.1\r\n\r\n");
        return bodyOf(receiveAll(*newcomer));
    };
    EXPECT_EQ(served("/first"), QByteArray("/first"));
    // A silent newcomer takes the freed place; the next one still closes the oldest silent one.
    silent.push_back(connectTo(port));
    QThread::msleep(200);
    EXPECT_EQ(served("/second"), QByteArray("/second"));
    for (size_t i = 0; i < silent.size(); ++i) {
        silent[i]->waitForReadyRead(i < 2 ? 5000 : 200);
        EXPECT_EQ(silent[i]->state() == QAbstractSocket::ConnectedState, i >= 2) << "silent connection " << i;
    }
}

// A connection that sends no request line within its time is closed; one whose line came has the
// request's time to finish it.
TEST(KivoHttpServer, ASilentConnectionIsClosedWhileAStartedRequestMayFinish)
{
    KivoHttpServer::Limits limits;
    limits.requestLineTimeoutMs = 1000;
    limits.requestTimeoutMs = 60000;
    EchoServer echo(limits);
    auto silent = connectTo(echo.server.port());
    auto slow = connectTo(echo.server.port());
    send(*slow, "GET /slow HTTP/1.1\r\n");
    EXPECT_EQ(receiveAll(*silent, 30000), QByteArray());
    EXPECT_NE(silent->state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(slow->state(), QAbstractSocket::ConnectedState);
    send(*slow, "Host: 127.0.0.1\r\n\r\n");
    EXPECT_EQ(bodyOf(receiveAll(*slow)), QByteArray("/slow"));
}

// Each of a flood of silent connections takes the place of the oldest: the first connection closed
// is logged, the others only as a count an interval, and the counts add up to every one closed.
TEST(KivoHttpServer, AFloodOfClosedConnectionsIsLoggedOnceAndThenCounted)
{
    const QString fullLine = QStringLiteral("Every place is taken; the oldest connection without a request is closed");
    KivoHttpServer::Limits limits;
    limits.connections = 4;
    limits.requestLineTimeoutMs = 60000;
    limits.requestTimeoutMs = 60000;
    limits.closedLogIntervalMs = 400;
    KivoStdoutCapture log;
    EchoServer echo(limits);
    QElapsedTimer elapsed;
    elapsed.start();
    constexpr int kPeers = 200;
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    for (int i = 0; i < kPeers; ++i)
        peers.push_back(connectTo(echo.server.port()));
    constexpr int kClosed = kPeers - 4;
    for (int i = 0; i < kClosed; ++i) {
        QTcpSocket& peer = *peers[size_t(i)];
        ASSERT_TRUE(peer.state() != QAbstractSocket::ConnectedState || peer.waitForDisconnected(20000)) << "peer " << i;
    }

    const QStringList lines = log.waitFor([&](const QStringList& now) { return KivoClosedConnectionLines(now, fullLine).closed() >= kClosed; });
    const KivoClosedConnectionLines closed(lines, fullLine);
    EXPECT_EQ(closed.full.size(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(closed.closed(), kClosed);
    EXPECT_EQ(closed.others.join('\n').toStdString(), "");
    EXPECT_LE(closed.countLines, elapsed.elapsed() / limits.closedLogIntervalMs + 1) << "at most one count an interval";

    // Quiet intervals add no line.
    QThread::msleep(3 * limits.closedLogIntervalMs);
    const KivoClosedConnectionLines later(log.lines(), fullLine);
    EXPECT_EQ(later.full.size(), 1);
    EXPECT_EQ(later.countLines, closed.countLines);
}
