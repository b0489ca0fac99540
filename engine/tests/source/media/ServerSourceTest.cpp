/*
 * Builds SRT listener sources, connects real callers to them over loopback, and checks the tracks
 * and client statuses that follow as well as the setups that must be refused. A test that needs
 * traffic picks a port with UdpPort, releases it, builds the source on it and starts an SrtCaller
 * there; the ReadyRecorder is attached before the graph is created so that no status is missed.
 * The access settings live outside the source, so they are set before the build, and tests that
 * change them put the default back at the end.
 */
#include "source/media/ServerSource.h"

#include "MediaTrackFixture.h"
#include "SrtTestCaller.h"
#include "core/param/KivGstMediaInfo.h"
#include "core/handles/KivGstListenerAccess.h"

#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using ZuririVEV::Source2::ServerSource;

namespace {

class ServerSourceTest : public testing::Test {
protected:
    static void SetUpTestSuite() { KivTestEngine::start(); }

    std::unique_ptr<ServerSource> makeSource(int id, int port)
    {
        auto source = std::make_unique<ServerSource>(SERVER_SOURCE_TYPE_SRT, id, port, TrackGraph::addTrackCb,
                                                     &mGraph, QStringLiteral("default"), 48000, 2);
        // Passing the source as the connection's context ends the connection with the source and
        // runs the lambda in the source's thread, so mClients needs no lock; a status raised on
        // another thread is seen once this thread handles events.
        QObject::connect(source.get(), &ServerSource::clientStatus, source.get(),
                         [this](int, SERVER_SOURCE_CLIENT_STATUS status) { mClients.push_back(status); });
        source->setAutoPlay(true);
        source->setMonitorAudio(-1, false);
        return source;
    }

    TrackGraph mGraph;
    std::vector<SERVER_SOURCE_CLIENT_STATUS> mClients;
};

QString stringProperty(GstElement* element, const char* name)
{
    // g_object_get hands out a copy of a string property, which g_autofree releases on return. An
    // unset property comes back as null, which fromUtf8 turns into a null string.
    g_autofree gchar* value = nullptr;
    g_object_get(element, name, &value, nullptr);
    return QString::fromUtf8(value);
}

// The address (in the kernel's hex) that a UDP socket on the port is bound to, IPv4 or IPv6.
QString boundUdpAddress(int port)
{
    // The kernel prints the port as four upper-case hex digits: 9000 becomes 2328, and 80 becomes
    // 50 and is padded to 0050.
    const QByteArray portHex = QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const char* name : {"/proc/net/udp", "/proc/net/udp6"}) {
        QFile table(QString::fromLatin1(name));
        if (!table.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : table.readAll().split('\n')) {
            // Lines begin with padding, so runs of blanks are collapsed before splitting; field 1
            // is then the local address and port, such as 0100007F:2328. The size check passes
            // over the empty piece after the last newline.
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 2 && fields[1].endsWith(":" + portHex))
                return QString::fromLatin1(fields[1].left(fields[1].indexOf(':')));
        }
    }
    return {};
}

} // namespace

TEST_F(ServerSourceTest, ListensOnThisMachineOnlyWithItsLatency)
{
    ServerSource source(SERVER_SOURCE_TYPE_SRT, 1, 9000, nullptr, nullptr, QStringLiteral("default"), 48000, 2);
    ASSERT_TRUE(source.createServerPipeline());
    int latency = 0;
    g_object_get(source.getServerElement(), "latency", &latency, nullptr);
    EXPECT_EQ(latency, 125);
    EXPECT_EQ(stringProperty(source.getServerElement(), "uri"), QStringLiteral("srt://127.0.0.1:9000?mode=listener"));
    ASSERT_NE(source.getMediaInfo(), nullptr);
    EXPECT_EQ(source.getMediaInfo()->getAudioTrackCount(), 0);

    EXPECT_TRUE(source.setLatency(40));
    ASSERT_TRUE(source.createServerPipeline()); // the latency is taken at the next build
    g_object_get(source.getServerElement(), "latency", &latency, nullptr);
    EXPECT_EQ(latency, 40);
}

TEST_F(ServerSourceTest, ACallerBringsItsTracksAndLeavesAgain)
{
    UdpPort free;
    free.release();
    auto source = makeSource(8, free.port());
    // Levels are switched on with index -1 before any track exists, and both audio tracks of the
    // caller must still post them below.
    source->setCalculateAudioLevels(-1, true);
    source->setCalculateAudioLevelsInterval(-1, 50);
    ReadyRecorder ready(*source);
    ASSERT_TRUE(source->createGraph(mGraph.pipeline));

    auto caller = std::make_unique<SrtCaller>(free.port(), 2);
    ASSERT_TRUE(ready.waitForOne(15000));
    EXPECT_EQ(ready.statuses, std::vector{ADD_SOURCE_STATUS_SUCCESS});
    EXPECT_EQ(mClients, std::vector{SERVER_SOURCE_CLIENT_CONNECTED});
    EXPECT_EQ(source->getMediaInfo()->getVideoTrackCount(), 1);
    EXPECT_EQ(source->getMediaInfo()->getAudioTrackCount(), 2);
    // One video and two audio tracks; the level names checked below join the source id 8 and the
    // audio track's index.
    EXPECT_EQ(mGraph.added.size(), 3u);
    EXPECT_TRUE(mGraph.flows(mGraph.videoBuffers));
    EXPECT_TRUE(mGraph.levelsPosted({QStringLiteral("level_8_0"), QStringLiteral("level_8_1")}));

    caller->stop();
    EXPECT_TRUE(KivTestEngine::waitFor([this] { return mClients.size() == 2; }, 10000));
    EXPECT_EQ(mClients.back(), SERVER_SOURCE_CLIENT_REMOVED);

    // The graph answers a departure by rebuilding the source: a new caller numbers from 0.
    EXPECT_TRUE(source->removeGraph(mGraph.pipeline));
    ASSERT_TRUE(source->createGraph(mGraph.pipeline));
    EXPECT_EQ(source->getMediaInfo()->getAudioTrackCount(), 0);
    ReadyRecorder second(*source);
    // One audio track fewer than before, so index 1, which the first caller filled, must be
    // refused now if nothing of that caller was kept.
    SrtCaller smaller(free.port(), 1);
    ASSERT_TRUE(second.waitForOne(15000));
    EXPECT_EQ(source->getMediaInfo()->getAudioTrackCount(), 1);
    bool added = false;
    EXPECT_TRUE(source->isTrackAdded(KIV_MEDIA_TYPE_AUDIO, 0, added));
    EXPECT_TRUE(added);
    EXPECT_FALSE(source->isValidIndex(KIV_MEDIA_TYPE_AUDIO, 1));
    EXPECT_TRUE(source->removeGraph(mGraph.pipeline));
}

TEST_F(ServerSourceTest, APortInUseOrOutOfRangeFailsTheBuild)
{
    // Still bound while the source starts, so the listener cannot take the port; the log shows
    // that the failure comes when the pipeline is set to playing, not when it is created.
    UdpPort taken;
    auto source = makeSource(2, taken.port());
    EXPECT_FALSE(source->createGraph(mGraph.pipeline));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("failed to set media pipeline to playing")));

    // These fail earlier, while the pipeline is being created, so no server element exists
    // afterwards. 65536 is one above the largest port that 16 bits hold.
    for (int port : {0, -5, 65536}) {
        SCOPED_TRACE(port);
        auto invalid = makeSource(3, port);
        EXPECT_FALSE(invalid->createGraph(mGraph.pipeline));
        EXPECT_EQ(invalid->getServerElement(), nullptr);
    }
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("invalid port 65536")));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("failed to create media pipeline")));
}

TEST_F(ServerSourceTest, WithAPassphraseOnlyCallersThatBringItAreTaken)
{
    KivGstListenerAccess access;
    access.bindAddress = QStringLiteral("127.0.0.1");
    access.passphrase = QStringLiteral("correct-horse-battery");
    KivGstListenerSettings::setSrtAccess(access);
    UdpPort free;
    free.release();
    auto source = makeSource(9, free.port());
    ReadyRecorder ready(*source);
    ASSERT_TRUE(source->createGraph(mGraph.pipeline));
    EXPECT_TRUE(stringProperty(source->getServerElement(), "uri")
                    .startsWith(QStringLiteral("srt://127.0.0.1:%1").arg(free.port())));

    {
        SrtCaller stranger(free.port(), 1);
        // Three seconds without readiness and without any client status: a caller turned away must
        // not show up as connected and then removed.
        EXPECT_FALSE(ready.waitForOne(3000));
        EXPECT_TRUE(mClients.empty());
    }
    SrtCaller friendly(free.port(), 1, access.passphrase);
    ASSERT_TRUE(ready.waitForOne(15000));
    EXPECT_EQ(mClients, std::vector{SERVER_SOURCE_CLIENT_CONNECTED});
    EXPECT_TRUE(source->removeGraph(mGraph.pipeline));
    EXPECT_FALSE(KivTestEngine::logText().contains(access.passphrase));
    KivGstListenerSettings::setSrtAccess({});
}

// An address that other machines reach is refused without a passphrase, and so is a passphrase
// that SRT cannot use.
TEST_F(ServerSourceTest, AListenerOpenToAnybodyAndAShortPassphraseAreRefused)
{
    const struct {
        const char* address;
        const char* passphrase;
        // Holds the port 9001 that the source below is built with; both must change together. Each
        // line differs from the others, so one logged for an earlier case cannot satisfy a later
        // one.
        const char* logLine;
    } kCases[] = {
        {"0.0.0.0", "", "SRT listener refuses to listen on 0.0.0.0:9001 without a passphrase"},
        {"", "", "SRT listener refuses to listen on :9001 without a passphrase"},
        {"192.0.2.7", "", "SRT listener refuses to listen on 192.0.2.7:9001 without a passphrase"},
        // A name is no loopback address, whatever it begins with.
        {"127.0.0.1.example.net", "", "SRT listener refuses to listen on 127.0.0.1.example.net:9001 without a passphrase"},
        {"0.0.0.0", "short", "SRT passphrase must have 10 to 79 characters"},
    };
    for (const auto& refused : kCases) {
        SCOPED_TRACE(refused.address);
        KivGstListenerAccess access;
        access.bindAddress = QString::fromLatin1(refused.address);
        access.passphrase = QString::fromLatin1(refused.passphrase);
        KivGstListenerSettings::setSrtAccess(access);
        ServerSource source(SERVER_SOURCE_TYPE_SRT, 1, 9001, nullptr, nullptr, QStringLiteral("default"), 48000, 2);
        EXPECT_FALSE(source.createServerPipeline());
        EXPECT_TRUE(KivTestEngine::logText().contains(QString::fromLatin1(refused.logLine)));
    }
    KivGstListenerSettings::setSrtAccess({});
}

// With the default access the listener is bound to loopback alone and a caller of this machine is
// taken; with a passphrase it listens on every address; the IPv6 loopback address is taken as given.
TEST_F(ServerSourceTest, ByDefaultOnlyCallersOfThisMachineReachTheListener)
{
    const struct {
        const char* name;
        const char* address;
        const char* passphrase;
        const char* boundTo;
        // An IPv6 host stands in brackets, since the caller's URI appends a colon and the port to
        // it.
        const char* callerHost;
    } kCases[] = {
        {"default", nullptr, "", "0100007F", "127.0.0.1"},
        {"every address with a passphrase", "0.0.0.0", "correct-horse-battery", "00000000", "127.0.0.1"},
        {"IPv6 loopback", "::1", "", "00000000000000000000000001000000", "[::1]"},
    };
    int id = 10;
    for (const auto& served : kCases) {
        SCOPED_TRACE(served.name);
        KivGstListenerAccess access;
        // Null keeps the default address of KivGstListenerAccess. An empty string would not: it
        // counts as an open address and is refused without a passphrase.
        if (served.address)
            access.bindAddress = QString::fromLatin1(served.address);
        access.passphrase = QString::fromLatin1(served.passphrase);
        KivGstListenerSettings::setSrtAccess(access);
        mClients.clear();
        UdpPort free;
        free.release();
        auto source = makeSource(id++, free.port());
        ReadyRecorder ready(*source);
        ASSERT_TRUE(source->createGraph(mGraph.pipeline));
        EXPECT_EQ(boundUdpAddress(free.port()), QString::fromLatin1(served.boundTo));
        SrtCaller local(free.port(), 1, access.passphrase, QString::fromLatin1(served.callerHost));
        ASSERT_TRUE(ready.waitForOne(15000));
        EXPECT_EQ(mClients, std::vector{SERVER_SOURCE_CLIENT_CONNECTED});
        EXPECT_TRUE(source->removeGraph(mGraph.pipeline));
    }
    KivGstListenerSettings::setSrtAccess({});
}
