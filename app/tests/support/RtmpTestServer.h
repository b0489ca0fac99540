#pragma once

#include <QHash>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

class QTcpSocket;

// The HTTP end of nginx's on_publish: answers 200 and keeps each request's body.
class PublishListener : public QTcpServer {
public:
    QStringList bodies;

    PublishListener();

private:
    void read(QTcpSocket* socket);

    QHash<QTcpSocket*, QByteArray> mPending;
};

// nginx with the RTMP module on loopback: records every stream of /live and asks the listener
// before each publish. Started and stopped by its process id.
class RtmpServer {
public:
    RtmpServer(int port, quint16 listenerPort);
    ~RtmpServer() { stop(); }

    bool started();
    void stop();
    QString recordDir() const { return mDir.filePath("record"); }
    QString failure();

    const int port;

private:
    QTemporaryDir mDir;
    QProcess mProcess;
};

// A loopback port nobody listens on at the moment of asking.
int freeLoopbackPort();
