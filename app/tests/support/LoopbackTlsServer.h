#pragma once

#include <QByteArray>
#include <QSslServer>
#include <QTemporaryDir>

// An HTTPS server on 127.0.0.1 for one test. Its certificate comes from a certificate authority
// made for the test, which the constructor adds to this process's trusted authorities only.
// Every request gets the same answer.
class LoopbackTlsServer : public QObject {
    Q_OBJECT

public:
    LoopbackTlsServer();

    bool isListening() const { return mServer.isListening(); }
    QString hostAndPort() const;
    void setAnswer(int status, const QByteArray& body, const QByteArray& extraHeaders = {});

    int requestCount() const { return mRequestCount; }
    const QByteArray& lastRequestHead() const { return mLastHead; }
    const QByteArray& lastRequestBody() const { return mLastBody; }

private:
    bool makeCertificates();
    void serve(QSslSocket* socket);

    QTemporaryDir mFolder;
    QSslServer mServer;
    int mStatus = 200;
    QByteArray mBody;
    QByteArray mExtraHeaders;
    int mRequestCount = 0;
    QByteArray mLastHead;
    QByteArray mLastBody;
};
