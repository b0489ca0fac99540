/*
 * Drives the media controller with a fake graph factory and checks how a graph is created,
 * replaced, run and deleted. The fake graph records the calls it receives and the factory keeps a
 * journal of creations and destructions, so the tests compare plain text. Signals are emitted on
 * the fake graph by hand, and deliver() then lets the event loop run before the controller's state
 * is read. Deletion goes through the event loop while deleteGraph() waits for it, which is why
 * several tests measure time or start timers of their own.
 */
#include "media/MediaControllerFixture.h"

#include "devices/QtLogCapture.h"

#include <QTimer>

namespace {

bool connected(FakeMediaGraph* graph, const char* signal)
{
    return graph->isConnected(signal);
}

// Leaves isMediaReady at its default, so such a film counts as not ready yet; the deletion tests
// below rest on that.
AVSource film(int id, const QString& title)
{
    AVSource source;
    source.type = AVSource::FILM;
    source.srcId = id;
    source.title = title;
    return source;
}

} // namespace

using GraphLifecycle = FakeGraphTest;

TEST_F(GraphLifecycle, PreviewWithoutDeviceIdKeepsTheCurrentGraph)
{
    FakeMediaGraph* canvas = startCanvas();
    // An empty device id has to be refused before the old graph is touched. Otherwise the canvas
    // would be gone, or a second graph would be in the factory's list, although the call returned
    // false.
    EXPECT_FALSE(controller.startPreview("", 1920, 1080, 60, 1, VIDEO_FORMAT_NV12, VIDEO_DECODER_SOFTWARE));
    EXPECT_EQ(controller.m_graph, canvas);
    EXPECT_EQ(graphs->graphs.size(), 1);
    EXPECT_EQ(controller.m_graphSize, QSize(1920, 1080));
}

TEST_F(GraphLifecycle, EmptyCanvasConnectsFilmAndMediaSignalsAndForgetsTheCaptureSource)
{
    // A leftover id from an earlier preview, so that the -1 below proves that starting a canvas
    // resets it.
    controller.m_captureSourceId = 7;
    FakeMediaGraph* canvas = startCanvas(QSize(1280, 720));
    EXPECT_EQ(graphs->journal, QStringList({"canvas 1280x720 preview=true"}));
    EXPECT_EQ(canvas->calls, QStringList({"setVideoOutput 1", "setVideoMixerOutputProperty 30/1 0"}));
    EXPECT_EQ(controller.m_captureSourceId, -1);
    EXPECT_EQ(controller.m_graphSize, QSize(1280, 720));
    // The signals are looked up by their signature text. The two film signals, mediaReady and
    // playFilmSourceStatus, are what sets a canvas apart: the single preview in the next test must
    // not have them.
    for (const char* signal : {"mediaReady(int)", "playFilmSourceStatus(PLAY_FILM_SOURCE_STATUS,int)",
                               "takeSnapshotStatus(SNAPSHOT_STATUS,int)", "addSinkStatus(ADD_SINK_STATUS,int)"})
        EXPECT_TRUE(connected(canvas, signal)) << signal;
}

TEST_F(GraphLifecycle, SinglePreviewCreatesTheCaptureSourceWithoutFilmSignals)
{
    startCanvas();
    // A device the manager does not know: the request goes out with its empty path, unchecked.
    ASSERT_TRUE(controller.startPreview("no-such-device", 1280, 720, 60000, 1001, VIDEO_FORMAT_MJPG,
                                        VIDEO_DECODER_SOFTWARE));
    // The list keeps a destroyed graph as a null entry, so after the switch it has two entries:
    // the dead canvas first and the preview last.
    FakeMediaGraph* single = graphs->last();
    ASSERT_EQ(graphs->graphs.size(), 2);
    EXPECT_TRUE(graphs->graphs.first().isNull());
    // The order matters: "destroyed" stands before "single", so the old graph is gone before the
    // new one is created and two graphs do not exist side by side.
    EXPECT_EQ(graphs->journal, QStringList({"canvas 1920x1080 preview=true", "destroyed", "single preview=true"}));
    // The empty path shows up as the two spaces after the method name. The rate goes through as
    // the fraction 60000/1001, not rounded.
    EXPECT_EQ(single->calls, QStringList({"setVideoOutput 1",
                                          "createVideoCaptureDeviceAsync  1280x720 9 60000/1001 0 default false"}));
    EXPECT_EQ(controller.m_graphSize, QSize(1280, 720));
    EXPECT_EQ(controller.m_captureSourceId, 0);
    EXPECT_TRUE(connected(single, "runGraphStatus(RUN_GRAPH_STATUS)"));
    EXPECT_TRUE(connected(single, "takeSnapshotStatus(SNAPSHOT_STATUS,int)"));
    EXPECT_FALSE(connected(single, "mediaReady(int)"));
    EXPECT_FALSE(connected(single, "playFilmSourceStatus(PLAY_FILM_SOURCE_STATUS,int)"));
}

TEST_F(GraphLifecycle, RunGraphMarksTheStartUntilTheGraphReports)
{
    // Without a graph the request fails and must not leave the starting flag raised, since no
    // status would come to lower it.
    EXPECT_FALSE(controller.runGraph(nullptr));
    EXPECT_FALSE(controller.m_graphStarting);
    EXPECT_FALSE(controller.isPreviewing());

    FakeMediaGraph* canvas = startCanvas();
    EXPECT_TRUE(controller.runGraph(nullptr));
    EXPECT_TRUE(controller.m_graphStarting);
    EXPECT_TRUE(controller.isPreviewing());
    // The request alone raises the flag; the graph's own report lowers it. In between the
    // controller already counts as previewing.
    Q_EMIT canvas->runGraphStatus(RUN_GRAPH_STATUS_SUCCESS);
    deliver();
    EXPECT_FALSE(controller.m_graphStarting);
    EXPECT_EQ(canvas->calls.last(), "startPreview");
}

TEST_F(GraphLifecycle, DeletionWithoutGraphOnlyResetsImageAndSize)
{
    controller.m_pictures->setShownForTest(true);
    controller.m_captureSourceId = 3;
    controller.deleteGraph();
    EXPECT_FALSE(controller.m_pictures->shown());
    EXPECT_EQ(controller.m_graphSize, QSize(-1, -1));
    // The id stays 3: without a graph, deletion resets the shown picture and the size, not the
    // capture source. Starting a canvas is what resets it to -1.
    EXPECT_EQ(controller.m_captureSourceId, 3);
}

// The teardown starts as soon as the event loop takes it: a timer the caller started before asking,
// however short, runs after the graph is gone, and a page switch waits for nothing but the teardown.
TEST_F(GraphLifecycle, TheDeletionStartsBeforeAnyTimerTheCallerHadStarted)
{
    startCanvas();
    bool graphGoneFirst = false;
    bool fired = false;
    // The lambda writes to locals of this test, so deliver(50) must let the 1 ms timer fire before
    // the function returns.
    QTimer::singleShot(1, &controller, [&] {
        fired = true;
        graphGoneFirst = controller.m_graph == nullptr;
    });
    controller.deleteGraph();
    // deleteGraph() returns after the deletion has run, so the pointer is already null here,
    // without deliver().
    EXPECT_EQ(controller.m_graph, nullptr);
    deliver(50);
    ASSERT_TRUE(fired);
    EXPECT_TRUE(graphGoneFirst) << "the deletion waited behind a timer";
}

TEST_F(GraphLifecycle, DeletionWaitsAboutTenSecondsForAFilmThatNeverGetsReady)
{
    startCanvas();
    // Nothing emits mediaReady(3), so the wait for that film runs to its limit and logs its id and
    // title.
    controller.m_avSources = {film(3, "clip"), film(0, "not in the graph")};
    QtLogCapture log;
    QElapsedTimer elapsed;
    elapsed.start();
    controller.deleteGraph();
    const qint64 took = elapsed.elapsed();
    EXPECT_EQ(controller.m_graph, nullptr);
    // The bounds are loose on both sides: 9900 leaves room for a wait that ends slightly early,
    // 30000 for a slow machine.
    EXPECT_GE(took, 9900);
    EXPECT_LT(took, 30000);
    EXPECT_EQ(log.count("timeout! waiting for source( 3 : \"clip\" ) is ready."), 1);
}

TEST_F(GraphLifecycle, AFilmThatGetsReadyEndsTheWaitEarly)
{
    FakeMediaGraph* canvas = startCanvas();
    controller.m_avSources = {film(2, "clip")};
    // The signal is emitted while deleteGraph() is waiting, so it can arrive only if that wait
    // handles events. With the canvas as context, the timer is dropped if the graph dies first.
    QTimer::singleShot(200, canvas, [canvas] { Q_EMIT canvas->mediaReady(2); });
    QElapsedTimer elapsed;
    elapsed.start();
    controller.deleteGraph();
    // 5000 lies far from both outcomes: about 200 ms when the signal ends the wait and about ten
    // seconds when it does not.
    EXPECT_LT(elapsed.elapsed(), 5000);
    EXPECT_TRUE(controller.m_avSources.first().isMediaReady);
}

TEST_F(GraphLifecycle, NoNewGraphWhileTheOldOneOutlivedItsDeletion)
{
    FakeMediaGraph* canvas = startCanvas();
    // The deletion runs a second after the request: a far shorter wait leaves the old graph in
    // place, however slowly a loaded machine gets back to the waiting thread.
    controller.setGraphDeletionDelay(1000);
    // The wait gives up after 20 ms, some 980 ms before the deletion is due, so both start
    // requests below find the old graph still there and are refused.
    controller.setGraphDeletionTimeout(20);
    QtLogCapture log;
    EXPECT_FALSE(controller.startPreviewEmpty(QSize(1280, 720), KivGstFrameRate(30, 1)));
    EXPECT_FALSE(controller.startPreview("cam", 1920, 1080, 30, 1, VIDEO_FORMAT_NV12, VIDEO_DECODER_SOFTWARE));
    EXPECT_EQ(controller.m_graph, canvas);
    EXPECT_EQ(graphs->graphs.size(), 1);
    EXPECT_TRUE(log.has(QtCriticalMsg, "graph still exist!"));
    // 1300 ms goes past the 1000 ms at which the deletion would have run. The canvas is still
    // there, so a request that timed out is withdrawn and does not destroy a graph in use later.
    deliver(1300);
    EXPECT_EQ(controller.m_graph, canvas) << "the abandoned deletion does not fire later";

    // The deletion delay of 1000 ms is still set, but now the wait outlasts it, so the same
    // request succeeds and the old graph is destroyed.
    controller.setGraphDeletionTimeout(10000);
    EXPECT_TRUE(controller.startPreviewEmpty(QSize(1280, 720), KivGstFrameRate(30, 1)));
    EXPECT_EQ(graphs->graphs.size(), 2);
    EXPECT_TRUE(graphs->graphs.first().isNull());
}
