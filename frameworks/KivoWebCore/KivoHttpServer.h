#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QTcpServer;
class QThread;
class QObject;

// One request as the loopback server read it.
struct KivoHttpRequest {
    QByteArray method;
    QUrl url;   // path and query of the request target
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The value of a header field, compared without regard to case; empty when absent.
    QByteArray header(const QByteArray& name) const;
};

// The answer to one request.
struct KivoHttpAnswer {
    int status = 200;
    QByteArray contentType = "text/html; charset=utf-8";
    QByteArray body;
};

// A small HTTP/1.1 server that listens on 127.0.0.1 only and serves on a thread of its own.
// The handler runs on that thread once per complete request; no answer leaves the connection open.
class KivoHttpServer {
public:
    using Handler = std::function<std::optional<KivoHttpAnswer>(const KivoHttpRequest&)>;

    // What one peer may cost the server. The defaults fit browser redirects (GET requests only);
    // a connection whose request line has not come within requestLineTimeoutMs, or whose request
    // is not complete within requestTimeoutMs, is closed. When every place is taken, the oldest
    // connection still without a complete request makes way for the new one.
    struct Limits {
        qsizetype requestBytes = 16 * 1024;
        int connections = 16;
        int requestLineTimeoutMs = 1500;
        int requestTimeoutMs = 10000;
        // After the first closed connection's line, the closed ones are counted and the count is
        // logged once this interval, so that a flood costs the log a line an interval.
        int closedLogIntervalMs = 10000;
    };

    explicit KivoHttpServer(Handler handler);
    virtual ~KivoHttpServer();
    KivoHttpServer(const KivoHttpServer&) = delete;
    KivoHttpServer& operator=(const KivoHttpServer&) = delete;

    // Listens on 127.0.0.1:port (0 picks a free port). False, with a log line, when the port is
    // taken or the listener cannot start: no other listener is ever tried.
    bool listen(quint16 port);
    // Takes effect for the connections accepted after the call.
    void setLimits(const Limits& limits);
    // Stops accepting connections and frees the port; callable from any thread, the handler's too.
    void close();
    // Logs why a connection was closed or its request refused: the first of each listening in full,
    // those that follow as a count once an interval. Called on the server's thread (the handler's).
    void logClosed(const QString& line);
    bool isListening() const;
    quint16 port() const;

    // Runs job on the server's thread and waits for it.
    void runOnServerThread(const std::function<void()>& job);

protected:
    // The listener; a subclass may hand back one that speaks TLS.
    virtual std::unique_ptr<QTcpServer> createListener();
    // Ends the thread and every connection; a subclass whose handler reads its own members calls
    // this first in its destructor.
    void shutdown();

private:
    class Connections;
    std::unique_ptr<QThread> mThread;
    Connections* mConnections = nullptr;
};
