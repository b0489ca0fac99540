#include "KivoWebCore/KivoHttpServer.h"

#include "KivoWebCore/KivoLog.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <atomic>

namespace {

constexpr qsizetype kMaxHeadBytes = 64 * 1024;
constexpr qsizetype kMaxBodyBytes = 256 * 1024 * 1024;

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 413: return "Payload Too Large";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

QByteArray responseBytes(const KivoHttpAnswer& answer)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonOf(answer.status) + "\r\n";
    out += "Content-Type: " + answer.contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    return out + answer.body;
}

// Parses the head; false when it is not a request line with header fields.
bool parseHead(const QByteArray& head, KivoHttpRequest& request)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    if (first.size() != 3 || !first[2].startsWith("HTTP/1."))
        return false;
    request.method = first[0];
    request.url = QUrl::fromEncoded(first[1]);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return request.url.isValid();
}

} // namespace

QByteArray KivoHttpRequest::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return QByteArray();
}

// Lives on the server thread: the listener and the reading of each connection.
class KivoHttpServer::Connections : public QObject {
public:
    explicit Connections(KivoHttpServer::Handler handler) : mHandler(std::move(handler)) {}

    std::unique_ptr<QTcpServer> mListener;
    std::atomic<quint16> mPort = 0;

    void accept()
    {
        while (QTcpSocket* socket = mListener ? mListener->nextPendingConnection() : nullptr) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            if (socket->bytesAvailable() > 0)
                read(socket);
        }
    }

    void closeListener()
    {
        if (mListener)
            mListener->close();
        mPort = 0;
    }

private:
    void read(QTcpSocket* socket)
    {
        QByteArray& buffer = mBuffers[socket];
        buffer += socket->readAll();
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            if (buffer.size() > kMaxHeadBytes)
                answer(socket, {413, "text/plain", "request too large"});
            return;
        }
        KivoHttpRequest request;
        if (!parseHead(buffer.left(headEnd), request)) {
            answer(socket, {400, "text/plain", "bad request"});
            return;
        }
        const qint64 length = request.header("Content-Length").toLongLong();
        if (length < 0 || length > kMaxBodyBytes) {
            answer(socket, {413, "text/plain", "request too large"});
            return;
        }
        if (buffer.size() - headEnd - 4 < length)
            return;
        request.body = buffer.mid(headEnd + 4, length);
        mBuffers.remove(socket);
        disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
        if (std::optional<KivoHttpAnswer> reply = mHandler(request))
            answer(socket, *reply);
    }

    void answer(QTcpSocket* socket, const KivoHttpAnswer& reply)
    {
        mBuffers.remove(socket);
        socket->write(responseBytes(reply));
        socket->disconnectFromHost();
    }

    KivoHttpServer::Handler mHandler;
    QHash<QTcpSocket*, QByteArray> mBuffers;
};

KivoHttpServer::KivoHttpServer(Handler handler)
    : mThread(std::make_unique<QThread>())
    , mConnections(new Connections(std::move(handler)))
{
    mThread->setObjectName(QStringLiteral("KivoHttpServer"));
    mConnections->moveToThread(mThread.get());
    mThread->start();
}

KivoHttpServer::~KivoHttpServer()
{
    shutdown();
}

void KivoHttpServer::shutdown()
{
    if (!mConnections)
        return;
    Connections* connections = mConnections;
    mConnections = nullptr;
    QMetaObject::invokeMethod(connections, [connections] {
        connections->mListener.reset();
        delete connections;
    }, Qt::BlockingQueuedConnection);
    mThread->quit();
    mThread->wait();
}

void KivoHttpServer::runOnServerThread(const std::function<void()>& job)
{
    if (QThread::currentThread() == mThread.get()) {
        job();
        return;
    }
    QMetaObject::invokeMethod(mConnections, job, Qt::BlockingQueuedConnection);
}

std::unique_ptr<QTcpServer> KivoHttpServer::createListener()
{
    return std::make_unique<QTcpServer>();
}

bool KivoHttpServer::listen(quint16 port)
{
    bool listening = false;
    runOnServerThread([this, port, &listening] {
        Connections* connections = mConnections;
        connections->mListener = createListener();
        QTcpServer* listener = connections->mListener.get();
        QObject::connect(listener, &QTcpServer::pendingConnectionAvailable, connections,
                         [connections] { connections->accept(); });
        listening = listener->listen(QHostAddress::LocalHost, port);
        if (!listening) {
            kivoLog(QStringLiteral("Cannot listen on 127.0.0.1:%1: %2").arg(port).arg(listener->errorString()));
            connections->mListener.reset();
            return;
        }
        connections->mPort = listener->serverPort();
    });
    return listening;
}

void KivoHttpServer::close()
{
    if (!mConnections)
        return;
    runOnServerThread([this] { mConnections->closeListener(); });
}

bool KivoHttpServer::isListening() const
{
    return mConnections && mConnections->mPort != 0;
}

quint16 KivoHttpServer::port() const
{
    return mConnections ? quint16(mConnections->mPort) : quint16(0);
}
