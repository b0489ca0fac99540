#include "source/media/ServerSource.h"

#include "MediaTrackFixture.h"
#include "SrtTestCaller.h"
#include "core/param/KivGstMediaInfo.h"
#include "core/KivGstListenerAccess.h"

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
    g_autofree gchar* value = nullptr;
    g_object_get(element, name, &value, nullptr);
    return QString::fromUtf8(value);
}

} // namespace

TEST_F(ServerSourceTest, ListensOnEveryAddressOfItsPortWithItsLatency)
{
    ServerSource source(SERVER_SOURCE_TYPE_SRT, 1, 9000, nullptr, nullptr, QStringLiteral("default"), 48000, 2);
    ASSERT_TRUE(source.createServerPipeline());
    int latency = 0;
    g_object_get(source.getServerElement(), "latency", &latency, nullptr);
    EXPECT_EQ(latency, 125);
    EXPECT_TRUE(stringProperty(source.getServerElement(), "uri").startsWith(QStringLiteral("srt://:9000")));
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
    UdpPort taken;
    auto source = makeSource(2, taken.port());
    EXPECT_FALSE(source->createGraph(mGraph.pipeline));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("failed to set media pipeline to playing")));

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

TEST_F(ServerSourceTest, AnOpenListenerSaysSoAndAShortPassphraseIsRefused)
{
    ServerSource open(SERVER_SOURCE_TYPE_SRT, 1, 9001, nullptr, nullptr, QStringLiteral("default"), 48000, 2);
    ASSERT_TRUE(open.createServerPipeline());
    EXPECT_TRUE(KivTestEngine::logText().contains("SRT listener on port 9001 is open to every caller"));

    KivGstListenerAccess access;
    access.passphrase = QStringLiteral("short");
    KivGstListenerSettings::setSrtAccess(access);
    ServerSource refused(SERVER_SOURCE_TYPE_SRT, 2, 9002, nullptr, nullptr, QStringLiteral("default"), 48000, 2);
    EXPECT_FALSE(refused.createServerPipeline());
    EXPECT_TRUE(KivTestEngine::logText().contains("SRT passphrase must have 10 to 79 characters"));
    KivGstListenerSettings::setSrtAccess({});
}
