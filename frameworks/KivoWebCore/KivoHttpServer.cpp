#include "KivoWebCore/KivoHttpServer.h"

#include "KivoWebCore/KivoLog.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <utility>

namespace {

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

// The lines about closed connections, on the server's thread: the first of each listening said in
// full, then only a count once an interval while there are any, so that a peer that floods the
// listener cannot fill the log. Its timer is made on the server's thread, the first time it is
// needed, and is no child of the connections' owner, whose children are all connections.
class KivoClosedConnectionLog {
public:
    void setInterval(int intervalMs)
    {
        mIntervalMs = intervalMs;
        if (mTimer)
            mTimer->setInterval(intervalMs);
    }

    // A new listening: what the last one left uncounted is said, and its next line is said in full.
    void restart()
    {
        writeCount();
        mSaidInFull = false;
    }

    void note(const QString& line)
    {
        if (!mTimer) {
            mTimer = std::make_unique<QTimer>();
            QObject::connect(mTimer.get(), &QTimer::timeout, mTimer.get(), [this] { writeCount(); });
        }
        if (!mTimer->isActive())
            mTimer->start(mIntervalMs);
        if (mSaidInFull) {
            ++mCount;
            return;
        }
        kivoLog(line);
        mSaidInFull = true;
    }

private:
    void writeCount()
    {
        if (mCount == 0) {
            if (mTimer)
                mTimer->stop();
            return;
        }
        kivoLog(QStringLiteral("%1 more connections were closed or refused in the last %2 s")
                    .arg(mCount).arg(mIntervalMs / 1000.0));
        mCount = 0;
    }

    std::unique_ptr<QTimer> mTimer;
    int mIntervalMs = 0;
    int mCount = 0;
    bool mSaidInFull = false;
};

namespace {

// One client connection with its own buffer and deadline: both go when the connection goes, so
// that no later connection ever reads what this one left behind.
class HttpConnection : public QObject {
public:
    HttpConnection(QTcpSocket* socket, const KivoHttpServer::Handler& handler, const KivoHttpServer::Limits& limits,
                   KivoClosedConnectionLog& log, std::function<void()> onClosed, QObject* parent)
        : QObject(parent), mSocket(socket), mHandler(handler), mLimits(limits), mLog(log), mOnClosed(std::move(onClosed))
    {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, &HttpConnection::read);
        connect(socket, &QTcpSocket::disconnected, this, [this] {
            closed();
            deleteLater();
        });
        mDeadline.setSingleShot(true);
        connect(&mDeadline, &QTimer::timeout, this, &HttpConnection::expire);
        mDeadline.start(limits.requestTimeoutMs);
        mLineDeadline.setSingleShot(true);
        connect(&mLineDeadline, &QTimer::timeout, this, &HttpConnection::expire);
        mLineDeadline.start(limits.requestLineTimeoutMs);
        if (socket->bytesAvailable() > 0)
            read();
    }

    ~HttpConnection() override { closed(); }

    // Holds a place without having sent a complete request.
    bool isWaitingForRequest() const { return mOnClosed && mDeadline.isActive(); }

    // Gives its place to a newcomer when every place is taken.
    void makeWay()
    {
        mLog.note(QStringLiteral("Every place is taken; the oldest connection without a request is closed"));
        drop();
    }

private:
    // Gives the place back as soon as the connection is over, before the peer can see it closed:
    // a peer that connects again at once must find the place free, not wait for the deferred delete.
    void closed()
    {
        if (std::function<void()> onClosed = std::exchange(mOnClosed, nullptr))
            onClosed();
    }

    void read()
    {
        mBuffer += mSocket->read(mLimits.requestBytes + 1 - mBuffer.size());
        if (mBuffer.contains('\n'))
            mLineDeadline.stop();
        if (mBuffer.size() > mLimits.requestBytes) {
            answer({413, "text/plain", "request too large"});
            return;
        }
        const qsizetype headEnd = mBuffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        KivoHttpRequest request;
        if (!parseHead(mBuffer.left(headEnd), request)) {
            answer({400, "text/plain", "bad request"});
            return;
        }
        const qint64 length = request.header("Content-Length").toLongLong();
        if (length < 0 || length > mLimits.requestBytes - headEnd - 4) {
            answer({413, "text/plain", "request too large"});
            return;
        }
        if (mBuffer.size() - headEnd - 4 < length)
            return;
        request.body = mBuffer.mid(headEnd + 4, length);
        finishReading();
        if (std::optional<KivoHttpAnswer> reply = mHandler(request))
            answer(*reply);
    }

    // The request is complete: the peer waits for us now, nothing more is read.
    void finishReading()
    {
        mDeadline.stop();
        mLineDeadline.stop();
        mBuffer = QByteArray();
        disconnect(mSocket, &QTcpSocket::readyRead, this, nullptr);
    }

    void expire()
    {
        mLog.note(QStringLiteral("A connection sent no complete request in time and is closed"));
        drop();
    }

    void drop()
    {
        finishReading();
        closed();
        mSocket->abort();
        deleteLater();
    }

    void answer(const KivoHttpAnswer& reply)
    {
        finishReading();
        mSocket->write(responseBytes(reply));
        mSocket->disconnectFromHost();
    }

    QTcpSocket* mSocket;
    const KivoHttpServer::Handler& mHandler;
    const KivoHttpServer::Limits mLimits;
    KivoClosedConnectionLog& mLog;
    std::function<void()> mOnClosed;
    QByteArray mBuffer;
    QTimer mDeadline;
    QTimer mLineDeadline;
};

} // namespace

// Lives on the server thread: the listener and the connections it accepted.
class KivoHttpServer::Connections : public QObject {
public:
    explicit Connections(KivoHttpServer::Handler handler) : mHandler(std::move(handler))
    {
        mClosedLog.setInterval(mLimits.closedLogIntervalMs);
    }
    // The connections go while the count they keep is still here.
    ~Connections() override { qDeleteAll(findChildren<HttpConnection*>(Qt::FindDirectChildrenOnly)); }

    std::unique_ptr<QTcpServer> mListener;
    std::atomic<quint16> mPort = 0;
    KivoHttpServer::Limits mLimits;
    KivoClosedConnectionLog mClosedLog;

    void accept()
    {
        while (QTcpSocket* socket = mListener ? mListener->nextPendingConnection() : nullptr) {
            if (mOpen >= mLimits.connections && !makeWay()) {
                mClosedLog.note(QStringLiteral("Too many open connections; a new one is refused"));
                socket->abort();
                socket->deleteLater();
                continue;
            }
            ++mOpen;
            new HttpConnection(socket, mHandler, mLimits, mClosedLog, [this] { --mOpen; }, this);
        }
    }

    // Closes the oldest connection that has not sent a complete request; false when each has.
    bool makeWay()
    {
        for (HttpConnection* connection : findChildren<HttpConnection*>(Qt::FindDirectChildrenOnly)) {
            if (connection->isWaitingForRequest()) {
                connection->makeWay();
                return true;
            }
        }
        return false;
    }

    void closeListener()
    {
        if (mListener)
            mListener->close();
        mPort = 0;
    }

private:
    KivoHttpServer::Handler mHandler;
    int mOpen = 0;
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
        connections->mClosedLog.restart();
    });
    return listening;
}

void KivoHttpServer::setLimits(const Limits& limits)
{
    runOnServerThread([this, limits] {
        mConnections->mLimits = limits;
        mConnections->mClosedLog.setInterval(limits.closedLogIntervalMs);
    });
}

void KivoHttpServer::logClosed(const QString& line)
{
    if (mConnections)
        mConnections->mClosedLog.note(line);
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
