/*
 * Provides a real RTMP server for tests, with an HTTP listener that approves each publish.
 * RtmpServer writes an nginx configuration naming the listener's port, so the listener must exist
 * first, and its event loop must run while nginx waits for the answer. The RtmpServer constructor
 * only launches nginx; started() then waits until the port accepts connections, and failure()
 * gathers the error texts.
 */
#include "support/RtmpTestServer.h"

#include "KivTestEngine.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>

#include <csignal>

PublishListener::PublishListener()
{
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void PublishListener::read(QTcpSocket* socket)
{
    // The first read of a socket creates an empty buffer; later reads append until the request is
    // whole.
    QByteArray& request = mPending[socket];
    request += socket->readAll();
    const int end = request.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QRegularExpression lengthLine(QStringLiteral("Content-Length: *(\\d+)"),
                                        QRegularExpression::CaseInsensitiveOption);
    // Without the header the capture is empty and toInt() gives 0, so the request ends at its
    // blank line.
    const int length = lengthLine.match(QString::fromLatin1(request.left(end))).captured(1).toInt();
    if (request.size() < end + 4 + length)
        return;
    bodies.append(QString::fromUtf8(request.mid(end + 4, length)));
    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
    // This must stay last: request refers to the entry removed here.
    mPending.remove(socket);
}

RtmpServer::RtmpServer(int port, quint16 listenerPort)
    : port(port)
{
    // nginx does not create the record folder itself.
    QDir().mkpath(recordDir());
    // "daemon off" and "master_process off" keep nginx as the one child process that mProcess
    // holds, so stop() signals the right one. Each arg() fills the lowest number left, and %1
    // stands in two places.
    const QString config =
        QStringLiteral("load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;\n"
                       "daemon off;\nmaster_process off;\nuser root;\n"
                       "pid \"%1/nginx.pid\";\nerror_log \"%1/error.log\";\n"
                       "events { worker_connections 64; }\n"
                       "rtmp { server { listen 127.0.0.1:%2; application live {"
                       " live on; record all; record_path \"%3\";"
                       " on_publish http://127.0.0.1:%4/publish; } } }\n")
            .arg(mDir.path())
            .arg(port)
            .arg(recordDir())
            .arg(listenerPort);
    QFile file(mDir.filePath("nginx.conf"));
    if (file.open(QIODevice::WriteOnly))
        file.write(config.toUtf8());
    file.close();
    mProcess.start("nginx", {"-p", mDir.path(), "-c", file.fileName()});
}

bool RtmpServer::started()
{
    if (!mProcess.waitForStarted(5000))
        return false;
    // A started process may not be listening yet, so a connection is tried until one succeeds.
    return KivTestEngine::waitFor([this] {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, quint16(port));
        return probe.waitForConnected(200);
    }, 10000);
}

// Does nothing once nginx has ended, so a test may call it before the destructor does.
void RtmpServer::stop()
{
    if (mProcess.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(mProcess.processId()), SIGTERM);
    if (!mProcess.waitForFinished(5000)) {
        ::kill(pid_t(mProcess.processId()), SIGKILL);
        mProcess.waitForFinished(3000);
    }
}

QString RtmpServer::failure()
{
    QFile log(mDir.filePath("error.log"));
    log.open(QIODevice::ReadOnly);
    return mProcess.errorString() + QLatin1Char(' ') + QString::fromUtf8(mProcess.readAllStandardError()) +
           QString::fromUtf8(log.readAll());
}

// The probing server closes on return, which frees the port for the caller to use.
int freeLoopbackPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}
