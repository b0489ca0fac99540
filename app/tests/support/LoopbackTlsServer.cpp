/*
 * Serves one canned answer over TLS on loopback and records what was asked. The constructor has
 * openssl make an authority and a server certificate, installs both ends in the SSL configurations
 * and then listens. serve() gathers each connection's bytes until a full request is there, stores
 * its head and body, and replies with whatever setAnswer() last set. Work happens in signal
 * handlers, so the thread's event loop must run for a reply to go out.
 */
#include "support/LoopbackTlsServer.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

namespace {

// False also covers an openssl that could not be started or ran past 30 seconds.
bool runOpenssl(const QStringList& arguments)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), arguments);
    return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

LoopbackTlsServer::LoopbackTlsServer()
{
    // On failure the constructor leaves before listen(), so isListening() stays false and tells
    // the test.
    if (!makeCertificates())
        return;
    const QString dir = mFolder.path();
    QSslConfiguration server = QSslConfiguration::defaultConfiguration();
    server.setLocalCertificate(QSslCertificate(readAll(dir + "/server.pem")));
    server.setPrivateKey(QSslKey(readAll(dir + "/server.key"), QSsl::Rsa));
    mServer.setSslConfiguration(server);

    QSslConfiguration clients = QSslConfiguration::defaultConfiguration();
    clients.addCaCertificates(QSslCertificate::fromData(readAll(dir + "/ca.pem")));
    // The default configuration is process-wide; configurations copied from it earlier do not gain
    // the new authority.
    QSslConfiguration::setDefaultConfiguration(clients);

    connect(&mServer, &QSslServer::pendingConnectionAvailable, this, [this] {
        while (auto* socket = qobject_cast<QSslSocket*>(mServer.nextPendingConnection()))
            serve(socket);
    });
    // Port 0 lets the system pick a free one, which hostAndPort() reports.
    mServer.listen(QHostAddress::LocalHost, 0);
}

bool LoopbackTlsServer::makeCertificates()
{
    const QString dir = mFolder.path();
    QFile extensions(dir + "/san.cnf");
    if (!extensions.open(QIODevice::WriteOnly))
        return false;
    extensions.write("subjectAltName=IP:127.0.0.1\n");
    extensions.close();
    // The order matters: the last command signs server.csr with the ca.key the first one made, and
    // && stops at the first failure.
    return runOpenssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Loopback Test CA",
                       "-keyout", dir + "/ca.key", "-out", dir + "/ca.pem"}) &&
           runOpenssl({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
                       dir + "/server.key", "-out", dir + "/server.csr"}) &&
           runOpenssl({"x509", "-req", "-in", dir + "/server.csr", "-CA", dir + "/ca.pem", "-CAkey", dir + "/ca.key",
                       "-CAcreateserial", "-days", "2", "-extfile", dir + "/san.cnf", "-out", dir + "/server.pem"});
}

QString LoopbackTlsServer::hostAndPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(mServer.serverPort());
}

void LoopbackTlsServer::setAnswer(int status, const QByteArray& body, const QByteArray& extraHeaders)
{
    mStatus = status;
    mBody = body;
    mExtraHeaders = extraHeaders;
}

void LoopbackTlsServer::serve(QSslSocket* socket)
{
    // The buffer outlives each readyRead call because a request may arrive in pieces; it is freed
    // with its socket.
    auto* received = new QByteArray;
    connect(socket, &QObject::destroyed, this, [received] { delete received; });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QSslSocket::readyRead, this, [this, socket, received] {
        received->append(socket->readAll());
        const qsizetype headEnd = received->indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QByteArray head = received->left(headEnd);
        const qsizetype lengthAt = head.toLower().indexOf("content-length:");
        qsizetype lineEnd = head.indexOf("\r\n", lengthAt);
        lineEnd = lineEnd < 0 ? head.size() : lineEnd;
        // 15 is the length of "content-length:". From "Content-Length: 12" this cuts " 12", trims
        // it and gets 12; without the header the body counts as empty.
        const int length = lengthAt < 0 ? 0 : head.mid(lengthAt + 15, lineEnd - lengthAt - 15).trimmed().toInt();
        if (received->size() < headEnd + 4 + length)
            return;
        ++mRequestCount;
        mLastHead = head;
        mLastBody = received->mid(headEnd + 4, length);
        // Extra headers go right before the blank line, so each of them must bring its own "\r\n".
        socket->write("HTTP/1.1 " + QByteArray::number(mStatus) + " Answer\r\nContent-Length: " +
                      QByteArray::number(mBody.size()) + "\r\nConnection: close\r\n" + mExtraHeaders + "\r\n" + mBody);
        socket->disconnectFromHost();
    });
}
