/*
 * Streams from the running engine to a local nginx and checks both ends: the publish notices that
 * reach the listener and the file nginx records. An account is put in place first, then the canvas
 * runs, then the controller adds the stream, and streamFor waits, stops everything and probes the
 * recording. Both tests finally search the Qt log and the engine log for the stream key.
 */
#include "media/MediaEngineFixture.h"

#include "devices/QtLogCapture.h"
#include "support/RtmpTestServer.h"
#include "support/TestAccounts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include <csignal>

namespace {


// "k1" as a word of its own, not inside another name.
bool namesTheKey(const QString& text)
{
    // "name=k1&" matches, while "k10", "mk1" and "_k1" do not, so longer names that happen to
    // contain the two characters raise no false alarm.
    return text.contains(QRegularExpression(QStringLiteral("(^|[^A-Za-z0-9_])k1($|[^A-Za-z0-9_])")));
}

// The order of the members matters: they are initialised as declared, and nginx needs both the
// port and the port of the listener.
class StreamOnEngine : public MediaEngineTest {
protected:
    PublishListener listener;
    int port = freeLoopbackPort();
    RtmpServer nginx{port, listener.serverPort()};

    void SetUp() override
    {
        MediaEngineTest::SetUp();
        // A skip in SetUp keeps the test body from running, so a machine without the module
        // reports a skip and not a failure.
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

    // Streams as many frames as that time holds at 30 a second, stops, and returns what nginx recorded.
    ProbedFile streamFor(int ms, int sinkId)
    {
        // Frames are counted only after the first notice has arrived, so the time spent connecting
        // is not taken for streaming. The checks are EXPECT because ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(KivTestEngine::waitFor([this] { return !listener.bodies.isEmpty(); }, 20000));
        const auto sent = framesInto(sinkId);
        // 3000 ms gives 3000 * 30 / 1000 = 90 frames. Multiplying first keeps parts of a second:
        // 500 ms gives 15, where dividing first would give 0.
        EXPECT_TRUE(sent->waitFor(ms * 30 / 1000)) << sent->count();
        // The sink stops before nginx, and nginx before the probe, so that the recording is no
        // longer being written when it is read. Its name is the stream key.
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
    // The closing "&" ends the name at k1; a longer key such as k10 would not match.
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
    // The mark arrives as an argument of its own: the name checked above is still plain k1, so the
    // recording is found as k1.flv here too.
    EXPECT_TRUE(listener.bodies.first().contains("bandwidthtest=true")) << listener.bodies.first().toStdString();
    EXPECT_EQ(received.videoCodec, "h264");
    // The account asks for 640x360, yet the measuring stream is 1920x1080: its size does not
    // follow the account.
    EXPECT_EQ(received.width, 1920);
    EXPECT_EQ(received.height, 1080);
    EXPECT_EQ(received.frameRate, "30/1");
    EXPECT_EQ(received.audioCodec, "aac");
    for (const QtLogCapture::Line& line : log.lines())
        EXPECT_FALSE(namesTheKey(line.text)) << line.text.toStdString();
    for (const QString& line : KivTestEngine::logText().split('\n'))
        EXPECT_FALSE(namesTheKey(line)) << line.toStdString();
}
