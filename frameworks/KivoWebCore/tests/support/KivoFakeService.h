#pragma once

#include "KivoWebCore/KivoHttpServer.h"

#include <QMap>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <functional>
#include <memory>

class KivoTestCa;

// A web service for tests on 127.0.0.1 (a free port): answers by method and path from a table and
// records every request it read. With a test CA it speaks TLS under a certificate of that CA.
class KivoFakeService : public KivoHttpServer {
public:
    explicit KivoFakeService(const KivoTestCa* ca = nullptr);
    ~KivoFakeService() override;

    // The answer to method and path (query ignored); unknown routes get 404 with a JSON error.
    void route(const QByteArray& method, const QString& path, int status, const QByteArray& body);
    // Requests to method and path are answered by responder, which sees each request.
    using Responder = std::function<KivoHttpAnswer(const KivoHttpRequest&)>;
    void respond(const QByteArray& method, const QString& path, Responder responder);
    // Requests to method and path are read and recorded but never answered.
    void hang(const QByteArray& method, const QString& path);

    // "http://127.0.0.1:PORT" or "https://127.0.0.1:PORT".
    QString baseUrl() const;
    QList<KivoHttpRequest> requests() const;
    QList<KivoHttpRequest> requestsTo(const QString& path) const;
    // Waits up to timeoutMs until count requests were recorded.
    bool waitForRequests(int count, int timeoutMs = 20000) const;

protected:
    std::unique_ptr<QTcpServer> createListener() override;

private:
    struct Route {
        int status = 0;
        QByteArray body;
        bool hang = false;
        Responder responder;
    };
    std::optional<KivoHttpAnswer> answer(const KivoHttpRequest& request);

    const KivoTestCa* mCa;
    mutable QMutex mLock;
    mutable QWaitCondition mRecorded;
    QMap<QString, Route> mRoutes;
    QList<KivoHttpRequest> mRequests;
};
