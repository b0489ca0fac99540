/*
 * Gives tests a small blocking HTTP client on a raw socket and helpers that probe local ports by
 * listening on them for a moment.
 */
#include "KivoTestHttp.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

KivoTestHttpAnswer kivoTestHttpGet(const QString& address, int timeoutMs)
{
    const QUrl url(address);
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port(80)));
    if (!socket.waitForConnected(timeoutMs))
        return {};
    // Leaves the path and query, such as /?code=abc, which is what the request line needs.
    const QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    socket.write("GET " + (target.isEmpty() ? QByteArray("/") : target) + " HTTP/1.1\r\nHost: " + url.host().toUtf8()
                 + "\r\nConnection: close\r\n\r\n");
    QByteArray received;
    QDeadlineTimer deadline(timeoutMs);
    // Connection: close makes the server end the connection, and that ends this loop; otherwise
    // the deadline does.
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        received += socket.readAll();
    }
    // Picks up bytes that arrived together with the disconnect.
    received += socket.readAll();
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return {};
    // "HTTP/1.1 200 OK" split at spaces has 200 in second place; the 4 skips the blank line after
    // the headers.
    return {received.split(' ').value(1).toInt(), received.mid(headEnd + 4)};
}

bool kivoTestPortIsFree(quint16 port)
{
    QTcpServer probe;
    // The probe closes on return, so the check itself does not keep the port.
    return probe.listen(QHostAddress::LocalHost, port);
}

quint16 kivoTestFreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QList<KivoTestHttpAnswer> kivoTestFollowFragmentRedirect(const QString& address)
{
    const qsizetype hash = address.indexOf(QLatin1Char('#'));
    // The fragment is cut off because a browser never sends it to a server.
    QList<KivoTestHttpAnswer> answers{kivoTestHttpGet(hash < 0 ? address : address.left(hash))};
    if (hash < 0 || !answers.last().body.contains("window.location.href = uri.replace('#','?')"))
        return answers;
    QString rewritten = address;
    rewritten[hash] = QLatin1Char('?');
    answers.append(kivoTestHttpGet(rewritten));
    return answers;
}
