#include "media/MediaEngineFixture.h"

#include "devices/QtLogCapture.h"
#include "support/TestAccounts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include <csignal>

namespace {

// The HTTP end of nginx's on_publish: answers 200 and keeps each request's body.
class PublishListener : public QTcpServer {
public:
    QStringList bodies;

    PublishListener()
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

private:
    void read(QTcpSocket* socket)
    {
        QByteArray& request = mPending[socket];
        request += socket->readAll();
        const int end = request.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QRegularExpression lengthLine(QStringLiteral("Content-Length: *(\\d+)"),
                                            QRegularExpression::CaseInsensitiveOption);
        const int length = lengthLine.match(QString::fromLatin1(request.left(end))).captured(1).toInt();
        if (request.size() < end + 4 + length)
            return;
        bodies.append(QString::fromUtf8(request.mid(end + 4, length)));
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        mPending.remove(socket);
    }

    QHash<QTcpSocket*, QByteArray> mPending;
};

// nginx with the RTMP module on loopback: records every stream of /live and asks the listener
// before each publish. Started and stopped by its process id.
class RtmpServer {
public:
    RtmpServer(int port, quint16 listenerPort)
        : mPort(port)
    {
        QDir().mkpath(recordDir());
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
    ~RtmpServer() { stop(); }

    bool started()
    {
        if (!mProcess.waitForStarted(5000))
            return false;
        return KivTestEngine::waitFor([this] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, quint16(mPort));
            return probe.waitForConnected(200);
        }, 10000);
    }
    void stop()
    {
        if (mProcess.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(mProcess.processId()), SIGTERM);
        if (!mProcess.waitForFinished(5000)) {
            ::kill(pid_t(mProcess.processId()), SIGKILL);
            mProcess.waitForFinished(3000);
        }
    }
    QString recordDir() const { return mDir.filePath("record"); }
    QString failure()
    {
        QFile log(mDir.filePath("error.log"));
        log.open(QIODevice::ReadOnly);
        return mProcess.errorString() + QLatin1Char(' ') + QString::fromUtf8(mProcess.readAllStandardError()) +
               QString::fromUtf8(log.readAll());
    }

private:
    int mPort;
    QTemporaryDir mDir;
    QProcess mProcess;
};

int freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// "k1" as a word of its own, not inside another name.
bool namesTheKey(const QString& text)
{
    return text.contains(QRegularExpression(QStringLiteral("(^|[^A-Za-z0-9_])k1($|[^A-Za-z0-9_])")));
}

class StreamOnEngine : public MediaEngineTest {
protected:
    PublishListener listener;
    int port = freePort();
    RtmpServer nginx{port, listener.serverPort()};

    void SetUp() override
    {
        MediaEngineTest::SetUp();
        if (!nginx.started())
            GTEST_SKIP() << "nginx with the RTMP module is not available: " << nginx.failure().toStdString();
    }

    QHash<QString, QVariant> account(int type) const
    {
        return {{"CdnType", type},
                {"ServerUrl", QStringLiteral("rtmp://127.0.0.1:%1/live").arg(port)},
                {"StreamKey", "k1"},
                {"FileFormat", "flv"},
                {"Resolution", "640x360"},
                {"VideoBitrate", "1.5 Mbps"},
                {"AudioBitrate", "128 kbps"},
                {"H264Profile", "MAIN"},
                {"IFrame", "2 seconds"},
                {"FPS", "30"}};
    }

    // Streams for a while, stops, and returns what nginx recorded.
    ProbedFile streamFor(int ms, int sinkId)
    {
        EXPECT_TRUE(KivTestEngine::waitFor([this] { return !listener.bodies.isEmpty(); }, 20000));
        let(ms);
        EXPECT_TRUE(stopSink(sinkId));
        nginx.stop();
        return probeFile(nginx.recordDir() + "/k1.flv");
    }
};

} // namespace

TEST_F(StreamOnEngine, ACustomServerIsPublishedToUnderItsKey)
{
    QtLogCapture log;
    TestAccounts::use(account(CdnStreamingManager::CDN_TYPE_CUSTOM));
    ASSERT_TRUE(runCanvasWithPictureAndText());
    int encoderId = -1;
    int sinkId = -1;
    ASSERT_TRUE(controller.addStream(encoderId, sinkId)) << KivTestEngine::logText().right(4000).toStdString();
    const ProbedFile received = streamFor(3000, sinkId);
    ASSERT_FALSE(listener.bodies.isEmpty());
    EXPECT_TRUE(listener.bodies.first().contains("call=publish"));
    EXPECT_TRUE(listener.bodies.first().contains("name=k1&")) << listener.bodies.first().toStdString();
    EXPECT_EQ(received.videoCodec, "h264");
    EXPECT_EQ(received.width, 640);
    EXPECT_EQ(received.audioCodec, "aac");
    for (const QtLogCapture::Line& line : log.lines())
        EXPECT_FALSE(namesTheKey(line.text)) << line.text.toStdString();
    for (const QString& line : KivTestEngine::logText().split('\n'))
        EXPECT_FALSE(namesTheKey(line)) << line.toStdString();
}

TEST_F(StreamOnEngine, TwitchBandwidthTestPublishesTheKeyWithItsMarkAt1080p30)
{
    QtLogCapture log;
    TestAccounts::use(account(CdnStreamingManager::CDN_TYPE_TWITCH));
    ASSERT_TRUE(runCanvasWithPictureAndText());
    int encoderId = -1;
    int sinkId = -1;
    ASSERT_TRUE(controller.addStreamForBandwidthMeasure(encoderId, sinkId))
        << KivTestEngine::logText().right(4000).toStdString();
    const ProbedFile received = streamFor(3000, sinkId);
    ASSERT_FALSE(listener.bodies.isEmpty());
    EXPECT_TRUE(listener.bodies.first().contains("name=k1&")) << listener.bodies.first().toStdString();
    EXPECT_TRUE(listener.bodies.first().contains("bandwidthtest=true")) << listener.bodies.first().toStdString();
    EXPECT_EQ(received.videoCodec, "h264");
    EXPECT_EQ(received.width, 1920);
    EXPECT_EQ(received.height, 1080);
    EXPECT_EQ(received.frameRate, "30/1");
    EXPECT_EQ(received.audioCodec, "aac");
    for (const QtLogCapture::Line& line : log.lines())
        EXPECT_FALSE(namesTheKey(line.text)) << line.text.toStdString();
    for (const QString& line : KivTestEngine::logText().split('\n'))
        EXPECT_FALSE(namesTheKey(line)) << line.toStdString();
}
