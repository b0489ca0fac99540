#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"
#include "KivTestSources.h"

#include "device/KivGstDeviceMonitor.h"
#include "device/KivGstAudioDevice.h"
#include "source/audio/AudioCaptureSource.h"

#include <gtest/gtest.h>

namespace {
struct MediaLog {
    QList<QPair<int, int>> added;
    QList<int> media;
    QList<int> ended;
    QList<int> run;

    explicit MediaLog(KivGstBaseGraph* graph)
    {
        QObject::connect(graph, &KivGstBaseGraph::addSourceStatus, graph,
                         [this](ADD_SOURCE_STATUS s, int id) { added << qMakePair(int(s), id); },
                         Qt::DirectConnection);
        QObject::connect(graph, &KivGstBaseGraph::mediaReady, graph, [this](int id) { media << id; },
                         Qt::DirectConnection);
        QObject::connect(graph, &KivGstBaseGraph::filmEnd, graph, [this](int id) { ended << id; },
                         Qt::DirectConnection);
        QObject::connect(graph, &KivGstBaseGraph::runGraphStatus, graph, [this](RUN_GRAPH_STATUS s) { run << s; },
                         Qt::DirectConnection);
    }
};
} // namespace

// A film attached to a running graph is reported when it is ready: failed or not.
TEST(KivGstBaseGraphMediaTest, FilmReadinessAttachesAndReports)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    MediaLog log(&graph);
    QList<int> started;
    auto* failing = graph.addSource<KivTestFilmSource>(SOURCE_TYPE_FILM, &started);
    auto* playing = graph.addSource<KivTestFilmSource>(SOURCE_TYPE_FILM, &started);
    ASSERT_TRUE(graph.runGraph());
    ASSERT_TRUE(graph.addSourceToGraphAsync(failing->getId()));
    ASSERT_TRUE(graph.addSourceToGraphAsync(playing->getId()));
    EXPECT_TRUE(log.added.isEmpty());

    Q_EMIT failing->filmReady(failing->getId(), ADD_FILM_SOURCE_STATUS_FAILURE);
    EXPECT_EQ(log.added, (QList<QPair<int, int>>{{1, failing->getId()}}));
    EXPECT_EQ(graph.getSourceFromGraph(failing->getId()), failing);
    EXPECT_TRUE(log.media.isEmpty());

    Q_EMIT playing->filmReady(playing->getId(), ADD_FILM_SOURCE_STATUS_SUCCESS);
    EXPECT_EQ(log.added.last(), qMakePair(0, playing->getId()));
    EXPECT_EQ(log.media, QList<int>{playing->getId()});
    Q_EMIT playing->filmEnd(playing->getId());
    EXPECT_EQ(log.ended, QList<int>{playing->getId()});
}

// The only film of a simple graph starts the pipeline once it is ready.
TEST(KivGstBaseGraphMediaTest, SingleFilmDefersTheStart)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::None, false);
    MediaLog log(&graph);
    QList<int> started;
    auto* film = graph.addSource<KivTestFilmSource>(SOURCE_TYPE_FILM, &started);
    ASSERT_TRUE(graph.addSourceToGraphAsync(film->getId()));
    ASSERT_TRUE(graph.runGraph());
    EXPECT_EQ(started, QList<int>{film->getId()});
    EXPECT_TRUE(log.run.isEmpty());

    Q_EMIT film->filmReady(film->getId(), ADD_FILM_SOURCE_STATUS_SUCCESS);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !log.media.isEmpty(); }));
    EXPECT_EQ(log.run, QList<int>{RUN_GRAPH_STATUS_SUCCESS});
    EXPECT_EQ(log.media, QList<int>{film->getId()});
    EXPECT_TRUE(graph.isGraphRunning());
}

TEST(KivGstBaseGraphMediaTest, AudioEffectComesAndGoesBehindTheLevel)
{
    KivTestEngine::start();
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    if (monitor->desktopAudioDeviceSize() == 0)
        GTEST_SKIP() << "no desktop audio (PulseAudio not answering)";
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::None);
    const int id = graph.createDesktopAudioCaptureDeviceSync(monitor->desktopAudioDevice(0).descriptorPath,
                                                             44100, AUDIO_FORMAT_S16LE, 2);
    ASSERT_TRUE(graph.runGraph());
    auto* source = dynamic_cast<AudioCaptureSource*>(graph.findAudioSource(id, false));
    ASSERT_NE(source, nullptr);

    graph.reconnectAudioEffect(source);
    ASSERT_TRUE(graph.mElementChangeLock.tryAcquire(1, 5000));
    graph.mElementChangeLock.release();
    ASSERT_NE(source->getEffectBin(), nullptr);
    GstPad* levelSrc = gst_element_get_static_pad(source->getLevelElement(), "src");
    GstPad* binSink = gst_pad_get_peer(levelSrc);
    ASSERT_NE(binSink, nullptr);
    EXPECT_EQ(GST_OBJECT_PARENT(binSink), GST_OBJECT(source->getEffectBin()));
    gst_object_unref(binSink);

    graph.reconnectAudioEffect(source);
    ASSERT_TRUE(graph.mElementChangeLock.tryAcquire(1, 5000));
    graph.mElementChangeLock.release();
    EXPECT_EQ(source->getEffectBin(), nullptr);
    binSink = gst_pad_get_peer(levelSrc);
    ASSERT_NE(binSink, nullptr);
    EXPECT_NE(GST_OBJECT_PARENT(binSink), nullptr);
    gst_object_unref(binSink);
    gst_object_unref(levelSrc);

    bool monitoring = true;
    EXPECT_TRUE(graph.getAudioMonitorState(id, 0, monitoring));
    EXPECT_FALSE(monitoring);
    EXPECT_TRUE(graph.removeAudioMonitor(id, 0));
}

TEST(KivGstBaseGraphMediaTest, SourcesWithoutAudioHaveNoEffectOrMonitor)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    const int pattern = graph.createVideoTestSourceSync(VIDEO_PATTERN_SNOW, QSize(64, 48), KivGstFrameRate(30, 1));
    graph.reconnectAudioEffect(graph.findVideoTestSource(pattern, false));
    EXPECT_EQ(graph.mElementChangeLock.available(), 1);
    EXPECT_FALSE(graph.removeAudioMonitor(pattern, 0));
    EXPECT_FALSE(graph.removeAudioMonitor(42, 0));
    EXPECT_TRUE(KivTestEngine::logText().contains("the source id 42 is not audio source"));
    bool monitoring = false;
    EXPECT_FALSE(graph.getAudioMonitorState(pattern, 0, monitoring));
}
