/*
 * Tests the RTSP server from the text of its launch lines up to real clients. The plain cases
 * check how a launch line is put together, how paths are mounted and how a taken port is reported.
 * The fixture then feeds encoded media into two shared-memory sockets, mounts them as one path and
 * lets ffprobe connect. Access settings are shared by the whole process and must be in place
 * before the server starts; the address really bound is read from the kernel's socket table.
 */
#include "KivTestEngine.h"
#include "output/rtsp/KivGstRtspServer.h"
#include "core/handles/KivGstListenerAccess.h"

#include "OutputTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The video branch expected for the socket "/s/v". It takes the first payloader name, pay0; the
// RTSP server library finds the streams of a mount by the names pay0, pay1 and so on.
const QString kVideoPart = QStringLiteral(
    "shmsrc socket-path=\"/s/v\" do-timestamp=true is-live=true ! application/x-rtp,clock-rate=90000 ! "
    "rtpjitterbuffer mode=none ! rtph264depay ! h264parse ! rtph264pay name=pay0 pt=96");

// Encoded test media written into two shared-memory sockets, as an RTSP sink writes them.
class ShmFeeder {
public:
    explicit ShmFeeder(const QString& videoSocket, const QString& audioSocket)
    {
        // The sinks do not wait for a reader, so the feeder runs before a client connects. A late
        // client can still decode: a key frame comes at least every 15 frames, half a second at 30
        // frames a second, with the parameter sets repeated before it, and the audio payloader
        // resends its caps each second.
        const QString description = QStringLiteral(
            "videotestsrc is-live=true ! video/x-raw,width=320,height=240,framerate=30/1 ! "
            "x264enc tune=zerolatency key-int-max=15 ! h264parse config-interval=-1 ! rtph264pay ! "
            "shmsink socket-path=\"%1\" wait-for-connection=false sync=false shm-size=10000000 "
            "audiotestsrc is-live=true ! audio/x-raw,rate=8000,channels=1 ! mulawenc ! rtpgstpay config-interval=1 ! "
            "shmsink socket-path=\"%2\" wait-for-connection=false sync=false shm-size=10000000")
                                        .arg(videoSocket, audioSocket);
        // The two chains are not linked to each other but live in one pipeline, so one state
        // change starts and stops both. A null result is kept and reported by isValid.
        mPipeline = gst_parse_launch(description.toUtf8().constData(), nullptr);
        if (mPipeline)
            gst_element_set_state(mPipeline, GST_STATE_PLAYING);
    }
    ~ShmFeeder()
    {
        if (!mPipeline)
            return;
        // GStreamer requires elements to be in the NULL state before their last reference goes.
        gst_element_set_state(mPipeline, GST_STATE_NULL);
        gst_object_unref(mPipeline);
    }
    bool isValid() const { return mPipeline != nullptr; }

private:
    GstElement* mPipeline = nullptr;
};

} // namespace

TEST(KivGstRtspServerTest, LaunchLinesFollowTheMountedBranches)
{
    KivTestEngine::start();
    QString line;
    ASSERT_TRUE(KivGstRtspServer::buildLaunchLine(true, MEDIA_CODEC_H264, "/s/v", false,
                                                  MEDIA_CODEC_UNKNOWN, 0, {}, {}, line));
    // The two spaces before the closing bracket stay where the audio branch would stand.
    EXPECT_EQ(line, " ( " + kVideoPart + "  )");

    // Audio without video becomes pay0, as the numbering follows the branches that are mounted.
    // The caps text is copied into the line as it was given.
    ASSERT_TRUE(KivGstRtspServer::buildLaunchLine(false, MEDIA_CODEC_UNKNOWN, {}, true,
                                                  MEDIA_CODEC_AAC, 90000, "YXVkaW8=", "/s/a", line));
    EXPECT_EQ(line, QStringLiteral(" (  shmsrc socket-path=\"/s/a\" do-timestamp=true is-live=true ! "
                                   "application/x-rtp,media=application,encoding-name=X-GST,clock-rate=90000,"
                                   "caps=(string)\"YXVkaW8=\" ! rtpjitterbuffer mode=none ! rtpgstdepay ! "
                                   "aacparse ! rtpmp4apay name=pay0 pt=97 )"));

    ASSERT_TRUE(KivGstRtspServer::buildLaunchLine(true, MEDIA_CODEC_H264, "/s/v", true,
                                                  MEDIA_CODEC_MULAW, 0, {}, "/s/a", line));
    // A clock rate of 0 is replaced by 90000, empty caps leave out the caps field, and behind a
    // video branch the audio is named pay1. Payload type 0 is the fixed RTP number for mu-law.
    EXPECT_TRUE(line.contains("encoding-name=X-GST,clock-rate=90000 ! rtpjitterbuffer mode=none ! "
                              "rtpgstdepay ! rtppcmupay name=pay1 pt=0"));

    // A codec without a launch branch makes the whole call fail, and the log names its number.
    EXPECT_FALSE(KivGstRtspServer::buildLaunchLine(true, MEDIA_CODEC_RAW_VIDEO, "/s/v", false,
                                                   MEDIA_CODEC_UNKNOWN, 0, {}, {}, line));
    EXPECT_TRUE(KivTestEngine::logText().contains("video codec not supported [codec: 7]"));
    EXPECT_FALSE(KivGstRtspServer::buildLaunchLine(false, MEDIA_CODEC_UNKNOWN, {}, true,
                                                   MEDIA_CODEC_OPUS, 48000, {}, "/s/a", line));
    EXPECT_TRUE(KivTestEngine::logText().contains("audio codec not supported [codec: 5]"));
}

TEST(KivGstRtspServerTest, MountsAndUnmountsPaths)
{
    KivTestEngine::start();
    KivGstRtspServer server(0, OutputTestSupport::freePort());
    ASSERT_TRUE(server.startServer());
    // Nothing writes to "/s/v" here: mounting a path does not need its socket to exist.
    EXPECT_TRUE(server.addStream("/live", true, MEDIA_CODEC_H264, "/s/v", false,
                                 MEDIA_CODEC_UNKNOWN, 0, {}, {}));
    EXPECT_TRUE(server.isStreamPathExist("/live"));
    EXPECT_EQ(server.getStreamCount(), 1);
    // Removing a path that was not mounted must leave the others and the count alone.
    server.removeStream("/never");
    EXPECT_EQ(server.getStreamCount(), 1);
    server.removeStream("/live");
    EXPECT_EQ(server.getStreamCount(), 0);
}

TEST(KivGstRtspServerTest, TakenPortIsReported)
{
    KivTestEngine::start();
    const int port = OutputTestSupport::freePort();
    KivGstRtspServer first(0, port);
    ASSERT_TRUE(first.startServer());
    // The first server is still in scope and holds the port, so the second has to report the clash
    // from startServer.
    KivGstRtspServer second(1, port);
    EXPECT_FALSE(second.startServer());
}

// Asks an RTSP client for the streams of a mounted path; ffprobe's output and errors.
QString probeStreams(const QString& url)
{
    // Output and errors are returned as one text, so a caller can look for a codec name, a 401 or
    // a refused connection in the same string. A client that hangs is killed after 20 seconds, and
    // what it wrote until then is returned.
    QProcess probe;
    probe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                {"-v", "error", "-rtsp_transport", "tcp", "-show_entries", "stream=codec_name",
                 "-of", "csv=p=0", url});
    if (!probe.waitForFinished(20000))
        probe.kill();
    return QString::fromUtf8(probe.readAllStandardOutput() + probe.readAllStandardError());
}

// The local address a listening TCP socket on that port is bound to, from /proc/net/tcp.
QString listeningAddress(int port)
{
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    // The table lists ports as four upper-case hex digits: port 8554 is looked up as "216A".
    const QString portHex = QStringLiteral("%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
    // The table is read in one go because files under /proc report a size of zero.
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // Field 1 is the local address and port, field 3 the state, where 0A means listening. From
        // "0100007F:216A" the first eight characters are returned. An empty result means that no
        // IPv4 socket listens on the port.
        if (fields.size() > 3 && fields[3] == "0A" && fields[1].endsWith(":" + portHex.toLatin1()))
            return QString::fromLatin1(fields[1].left(8));
    }
    return {};
}

// Serves "/live" to real clients. A case sets the access first, then calls serve and probes the
// result; without ffprobe the cases are skipped rather than failed.
class RtspServing : public ::testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        if (QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
            GTEST_SKIP() << "ffprobe is not installed";
    }
    // The access setting outlives the test object, so it is put back to the default here;
    // otherwise the next case would start with this one's credentials.
    void TearDown() override { KivGstListenerSettings::setRtspAccess({}); }

    // The access of the cases with credentials: user "viewer", password "s3cret-word".
    static void setViewerAccess(const QString& address)
    {
        KivGstListenerAccess access;
        access.bindAddress = address;
        access.user = QStringLiteral("viewer");
        access.password = QStringLiteral("s3cret-word");
        // Has to be called before serve, because startServer already depends on the access that is
        // set.
        KivGstListenerSettings::setRtspAccess(access);
    }

    // Mounts "/live" over shared-memory sockets in `folder`, fed with test media.
    void serve(const QString& folder)
    {
        const QString video = folder + QStringLiteral("/video_0");
        const QString audio = folder + QStringLiteral("/audio_0");
        // The feeder is started ahead of the server so that the sockets are being written by the
        // time a client asks for the path. A failed assertion in this helper ends the helper and
        // not the calling test.
        mFeeder = std::make_unique<ShmFeeder>(video, audio);
        ASSERT_TRUE(mFeeder->isValid());
        mPort = OutputTestSupport::freePort();
        mServer = std::make_unique<KivGstRtspServer>(0, mPort);
        ASSERT_TRUE(mServer->startServer());
        ASSERT_TRUE(mServer->addStream("/live", true, MEDIA_CODEC_H264, video, true,
                                       MEDIA_CODEC_MULAW, 90000, {}, audio));
    }
    QString url(const QString& credentials = {}, const QString& host = QStringLiteral("127.0.0.1")) const
    {
        // The credentials are put directly before the host, so they must bring their own "@" at
        // the end; an empty string gives a plain address.
        return QStringLiteral("rtsp://%1%2:%3/live").arg(credentials, host).arg(mPort);
    }

    // Destruction runs in reverse order, so the server goes before the feeder whose sockets it
    // reads.
    std::unique_ptr<ShmFeeder> mFeeder;
    std::unique_ptr<KivGstRtspServer> mServer;
    int mPort = 0;
};

TEST_F(RtspServing, ServesSharedMemoryStreamsFromAFolderWithASpaceAndABang)
{
    // A space and a "!" both have a meaning in launch syntax. The path must therefore reach shmsrc
    // as one quoted value, or the mount could not be built.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/kiv rtsp!XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    serve(folder.path());
    const QString streams = probeStreams(url());
    EXPECT_TRUE(streams.contains("h264")) << qPrintable(streams);
    EXPECT_TRUE(streams.contains("pcm_mulaw")) << qPrintable(streams);
}

TEST_F(RtspServing, CredentialsAreAskedForOnTheConfiguredAddress)
{
    setViewerAccess(QStringLiteral("127.0.0.1"));
    QTemporaryDir folder;
    serve(folder.path());
    // The kernel prints the address as one hex number, so on a little-endian machine the bytes
    // appear reversed: 0100007F is 7F 00 00 01, the loopback address.
    EXPECT_EQ(listeningAddress(mPort), QStringLiteral("0100007F"));

    // A missing login and a wrong password must both end in 401.
    EXPECT_TRUE(probeStreams(url()).contains("401")) << qPrintable(probeStreams(url()));
    EXPECT_TRUE(probeStreams(url("viewer:wrong@")).contains("401"));
    const QString streams = probeStreams(url("viewer:s3cret-word@"));
    EXPECT_TRUE(streams.contains("h264")) << qPrintable(streams);
    // Requests with and without the right password have been served by now, so this covers what
    // the server logs about them.
    EXPECT_FALSE(KivTestEngine::logText().contains("s3cret-word"));
}

// By default only this machine is served: a client that comes to another address of the machine
// finds nobody listening, and DESCRIBE is answered on loopback.
TEST_F(RtspServing, ByDefaultOnlyThisMachineIsServed)
{
    QTemporaryDir folder;
    serve(folder.path());
    EXPECT_EQ(listeningAddress(mPort), QStringLiteral("0100007F"));
    EXPECT_TRUE(probeStreams(url()).contains("h264"));
    // This host is another loopback address of the same machine. A server bound to every address
    // would answer there; one bound to a single address refuses the connection.
    const QString elsewhere = probeStreams(url({}, QStringLiteral("127.0.0.2")));
    EXPECT_FALSE(elsewhere.contains("h264")) << qPrintable(elsewhere);
    EXPECT_TRUE(elsewhere.contains("refused", Qt::CaseInsensitive)) << qPrintable(elsewhere);
}

// Every address that other machines reach needs a user and password: without them the server does
// not start, with them a client without credentials gets 401. A name is no loopback address,
// whatever it begins with, and a user without a password is no credential.
TEST_F(RtspServing, AnAddressForOtherMachinesNeedsCredentials)
{
    const struct {
        // Each entry lacks a complete login: four have no user, and the last has a user but no
        // password. The empty address is treated like the other open ones.
        const char* address;
        const char* user; // with an empty password
    } kOpen[] = {{"0.0.0.0", ""}, {"", ""}, {"192.0.2.7", ""}, {"127.0.0.1.example.net", ""}, {"0.0.0.0", "viewer"}};
    for (const auto& [address, user] : kOpen) {
        SCOPED_TRACE(std::string(address) + " user " + user);
        KivGstListenerAccess open;
        open.bindAddress = QString::fromLatin1(address);
        open.user = QString::fromLatin1(user);
        KivGstListenerSettings::setRtspAccess(open);
        // Every round uses its own address and port in the expected line, so a line that an
        // earlier round left in the log is not taken for this one.
        const int port = OutputTestSupport::freePort();
        KivGstRtspServer refused(0, port);
        EXPECT_FALSE(refused.startServer());
        EXPECT_TRUE(KivTestEngine::logText().contains(
            QStringLiteral("RTSP server refuses to listen on %1:%2 without a user and password").arg(address).arg(port)));
        // Besides the false result, nothing may be left listening on the port.
        EXPECT_EQ(listeningAddress(port), QString());
    }

    setViewerAccess(QStringLiteral("0.0.0.0"));
    QTemporaryDir folder;
    serve(folder.path());
    // All zeros is the wildcard address. The server now also answers on the second loopback
    // address, where it still demands the login.
    EXPECT_EQ(listeningAddress(mPort), QStringLiteral("00000000"));
    EXPECT_TRUE(probeStreams(url({}, QStringLiteral("127.0.0.2"))).contains("401"));
    EXPECT_TRUE(probeStreams(url("viewer:s3cret-word@", QStringLiteral("127.0.0.2"))).contains("h264"));
}
