/*
 * Takes an SRT server source through the graph's public calls: a caller connects, its tracks
 * become ready, and volume, metering, monitoring and track changes are addressed by source id and
 * track index. One test graph ends added tracks in fakesinks so that adding and removing can
 * succeed without a real mixer, while another exposes the base graph's refusals. The source is
 * built into the pipeline by hand and must be taken out again before the graph stops. The fixture
 * starts the engine before any graph exists.
 */
#include "KivTestCaptureGraph.h"
#include "KivElementChangeTestAccess.h"
#include "KivTestEngine.h"
#include "media/SrtTestCaller.h"

#include "core/param/KivGstAudioOutputParam.h"
#include "core/param/KivGstMediaInfo.h"
#include "source/media/ServerSource.h"

#include <gtest/gtest.h>

#include <memory>

using ZuririVEV::Source2::MediaSource;
using ZuririVEV::Source2::ServerSource;

namespace {

// A test graph whose tracks end in fakesinks, as a mixing variant would link them to its mixers.
class TrackMixingGraph : public KivTestCaptureGraph {
public:
    using KivGstBaseGraph::attachSource;
    using KivGstBaseGraph::findServerSource;
    // The element-change turn, counted and held by hand.
    QSemaphore& mElementChangeLock = KivElementChangeTestAccess::turn(elementChanges());
    using KivGstBaseGraph::removeTrack;

protected:
    bool onAddTrack(KIV_MEDIA_TYPE, GstElement* element, MediaSource*, int) override
    {
        GstElement* sink = gst_element_factory_make("fakesink", nullptr);
        // With async off the sink changes state without waiting for a first buffer, so a track
        // added later does not hold up the pipeline. With sync off it drops buffers as they arrive
        // instead of at their clock time.
        g_object_set(sink, "sync", FALSE, "async", FALSE, nullptr);
        gst_bin_add(GST_BIN(getPipeline()), sink);
        // Adding to a bin does not change an element's state, so the sink is brought up to the
        // pipeline's state before data can reach it through the link.
        gst_element_sync_state_with_parent(sink);
        return gst_element_link(element, sink);
    }
    bool removeTrack(KIV_MEDIA_TYPE type, MediaSource* source, int index) override
    {
        return source->removeTrack(type, index);
    }
};

// The base graph's own answers to the track calls that only mixing variants implement.
class BaseDefaultsGraph : public KivTestCaptureGraph {
public:
    using KivGstBaseGraph::isMixerConnected;
    using KivGstBaseGraph::removeTrack;
};

// The tests read these values back: 0.5 is the starting volume expected on both tracks, and
// monitor off is what the monitor query must report. Levels have to be calculated for the metering
// check to receive anything.
ZuririVEV::KivGstAudioOutputParam outputParam()
{
    ZuririVEV::KivGstAudioOutputParam param;
    param.monitor = false;
    param.volume = 0.5;
    param.calculateAudioLevels = 1;
    param.audioLevelsInterval = 50;
    return param;
}

struct ServerGraph : ::testing::Test {
    struct Engine {
        Engine() { KivTestEngine::start(); }
    } engine;
};

} // namespace

TEST_F(ServerGraph, CallersTracksAreAddedRemovedAndMeteredThroughTheGraph)
{
    TrackMixingGraph graph;
    ASSERT_TRUE(graph.runGraph());
    UdpPort free;
    // The port is given up before the server source needs it; its number is still read from the
    // object afterwards.
    free.release();
    QList<int> created;
    // A failure is logged as -1, so comparing with a list holding just the id catches a failure as
    // well as a repeated signal.
    QObject::connect(&graph, &KivGstBaseGraph::createSourceStatus, &graph,
                     [&](SOURCE_STATUS status, int id) { created << (status == SOURCE_STATUS_SUCCESS ? id : -1); });
    QList<int> ready;
    QObject::connect(&graph, &KivGstBaseGraph::mediaSourceReady, &graph, [&](int id) { ready << id; });
    const int id = graph.createServerSourceAsync(SERVER_SOURCE_TYPE_SRT, free.port(), outputParam(), 60, true);
    // No event loop runs between the call and this check, so the status has to arrive during the
    // asynchronous call itself.
    EXPECT_EQ(created, QList<int>{id});
    auto* server = dynamic_cast<ServerSource*>(graph.findServerSource(id, false));
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->getLatency(), 60);
    KivGstMediaInfo info;
    EXPECT_FALSE(graph.getSourceMediaInfo(id, info)); // nothing built yet
    ASSERT_TRUE(server->createGraph(graph.getPipeline()));

    SrtCaller caller(free.port(), 2);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return ready == QList<int>{id}; }, 15000));
    ASSERT_TRUE(graph.getSourceMediaInfo(id, info));
    EXPECT_EQ(info.getVideoTrackCount(), 1);
    EXPECT_EQ(info.getAudioTrackCount(), 2);
    double volume = 0.0;
    ASSERT_TRUE(graph.getVolume(id, 1, volume));
    EXPECT_DOUBLE_EQ(volume, 0.5);
    // Volume belongs to a track: after track 1 goes to 0.25, track 0 must still read 0.5.
    EXPECT_TRUE(graph.setVolume(id, 1, 0.25));
    ASSERT_TRUE(graph.getVolume(id, 0, volume));
    EXPECT_DOUBLE_EQ(volume, 0.5);

    // "level_<id>_1" reaches track 1 of the server source.
    QList<double> levels;
    EXPECT_TRUE(KivTestEngine::waitFor([&] {
        graph.getAudioLevels(id, 1, levels);
        return !levels.isEmpty();
    }));
    EXPECT_FALSE(graph.setAudioLevelsUpdatingInterval(id, 0, 20));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("not implement yet")));
    bool monitoring = true;
    ASSERT_TRUE(graph.getAudioMonitorState(id, 0, monitoring));
    EXPECT_FALSE(monitoring);

    bool added = false;
    ASSERT_TRUE(graph.getTrackStatus(KIV_MEDIA_TYPE_AUDIO, id, 1, added));
    EXPECT_TRUE(added);
    EXPECT_TRUE(graph.removeTrack(KIV_MEDIA_TYPE_AUDIO, id, 1));
    // A removed track is still known to the source: the query succeeds and answers false, and the
    // same index can be added again. Index 2 is refused because the two audio tracks are 0 and 1.
    ASSERT_TRUE(graph.getTrackStatus(KIV_MEDIA_TYPE_AUDIO, id, 1, added));
    EXPECT_FALSE(added);
    EXPECT_TRUE(graph.addTrack(KIV_MEDIA_TYPE_AUDIO, id, 1));
    EXPECT_FALSE(graph.addTrack(KIV_MEDIA_TYPE_AUDIO, id, 2));

    // A new default output: both track monitors are rebuilt, then the graph takes changes again.
    graph.attachSource(server);
    int rebuilt = 0;
    QObject::connect(server, &MediaSource::reconnectAudioMonitorCompleted, &graph, [&](int) { ++rebuilt; });
    graph.onSystemAudioChanged();
    // One completion covers both tracks, so the count must be 1, not 2. The signal alone is not
    // enough: the element-change turn must also be back at one permit.
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return rebuilt == 1 && graph.mElementChangeLock.available() == 1; }, 12000));
    server->removeGraph(graph.getPipeline());
    graph.stopGraph();
}

TEST_F(ServerGraph, TrackCallsNeedAServerSource)
{
    KivTestCaptureGraph graph;
    bool added = false;
    KivGstMediaInfo info;
    // No source 42 was created, so the lookup by id fails before any track is considered.
    EXPECT_FALSE(graph.addTrack(KIV_MEDIA_TYPE_AUDIO, 42, 0));
    EXPECT_FALSE(graph.removeTrack(KIV_MEDIA_TYPE_AUDIO, 42, 0));
    EXPECT_FALSE(graph.getTrackStatus(KIV_MEDIA_TYPE_VIDEO, 42, 0, added));
    EXPECT_FALSE(graph.getSourceMediaInfo(42, info));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("invalid source id 42")));
}

TEST_F(ServerGraph, BaseGraphDoesNotMixTracks)
{
    BaseDefaultsGraph graph;
    const int id = graph.createServerSourceSync(SERVER_SOURCE_TYPE_SRT, 9000, outputParam(), 125, false);
    auto* server = dynamic_cast<MediaSource*>(graph.findServerSource(id, false));
    ASSERT_NE(server, nullptr);
    GstElement* element = gst_element_factory_make("identity", nullptr);
    EXPECT_FALSE(KivGstBaseGraph::addTrackCb(KIV_MEDIA_TYPE_AUDIO, element, server, 0, &graph));
    // The refused element was not put into a bin, so the test still has to release it.
    gst_object_unref(element);
    EXPECT_FALSE(graph.removeTrack(KIV_MEDIA_TYPE_AUDIO, server, 0));
    EXPECT_FALSE(graph.isMixerConnected(id));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("not supported")));
    EXPECT_TRUE(graph.deleteSource(id));
}
