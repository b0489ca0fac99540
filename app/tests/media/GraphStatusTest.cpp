/*
 * Emits the fake graph's status signals and checks what the controller stores or sends back: the
 * pending edit, the added sink, the snapshot flags, film readiness and the removal of sources. The
 * tests write the controller's fields directly to set the starting state, emit a status, and call
 * deliver() before they look at the result. Where no graph is left to emit, the handlers are
 * called directly. An id of -1 stands for "none" in the pending edit and in the added sink.
 */
#include "media/MediaControllerFixture.h"

#include "devices/QtLogCapture.h"

using GraphStatus = FakeGraphTest;

// The pending content goes to the created source; its placement is the page's scene's to send.
TEST_F(GraphStatus, CreatedSourceGetsThePendingEditWhateverItsStatus)
{
    FakeMediaGraph* canvas = startCanvas();
    // Differs from the film's id 2 on purpose, so the two calls below can be told apart: the range
    // setting goes to capture source 5, the play mode to film 2.
    controller.m_captureSourceId = 5;
    AVSource film;
    film.type = AVSource::FILM;
    film.srcId = 2;
    film.transparency = 25;
    film.playbackMode = 2;
    controller.m_sourceInEdit = film;
    Q_EMIT canvas->createSourceStatus(SOURCE_STATUS(1), 2);
    deliver();
    EXPECT_TRUE(canvas->calls.contains("enableYuvFullToLimited 5 false"));
    EXPECT_TRUE(canvas->calls.contains("setFilmPlayMode 2 2"));
    EXPECT_EQ(canvas->count("setOverlayInfo"), 0);
    // The edit is used up once it has been sent, so a later creation status cannot apply it again.
    EXPECT_EQ(controller.m_sourceInEdit.srcId, -1);
}

TEST_F(GraphStatus, AnotherSourceCreatedClearsThePendingEditWithAWarning)
{
    FakeMediaGraph* canvas = startCanvas();
    AVSource text;
    text.type = AVSource::TEXT;
    text.srcId = 4;
    controller.m_sourceInEdit = text;
    QtLogCapture log;
    // Id 9 does not match the pending id 4. The edit is then dropped with a warning, not kept
    // until source 4 is created.
    Q_EMIT canvas->createSourceStatus(SOURCE_STATUS_SUCCESS, 9);
    deliver();
    EXPECT_TRUE(log.has(QtWarningMsg, "wiil editing source id not found"));
    EXPECT_EQ(canvas->count("setOverlayInfo"), 0);
    EXPECT_EQ(controller.m_sourceInEdit.srcId, -1);
}

TEST_F(GraphStatus, SinkAndSnapshotBookkeeping)
{
    FakeMediaGraph* canvas = startCanvas();
    // The steps share one controller and each starts from the id the step before left, so their
    // order is part of the test.
    struct Step {
        const char* what;
        std::function<void()> emit;
        // Becomes -1 when the held sink is deleted successfully, but also after a failed add: that
        // step reports sink 6 while 5 is held, and 5 is forgotten.
        int addedSinkId;
    } steps[] = {
        {"sink 3 added", [canvas] { Q_EMIT canvas->addSinkStatus(ADD_SINK_STATUS_SUCCESS, 3); }, 3},
        {"another sink deleted", [canvas] { Q_EMIT canvas->deleteSinkStatus(DELETE_SINK_STATUS_SUCCESS, 4); }, 3},
        {"a failed deletion", [canvas] { Q_EMIT canvas->deleteSinkStatus(DELETE_SINK_STATUS_FAILURE, 3); }, 3},
        {"sink 3 deleted", [canvas] { Q_EMIT canvas->deleteSinkStatus(DELETE_SINK_STATUS_SUCCESS, 3); }, -1},
        {"sink 5 added", [canvas] { Q_EMIT canvas->addSinkStatus(ADD_SINK_STATUS_SUCCESS, 5); }, 5},
        {"a failed add", [canvas] { Q_EMIT canvas->addSinkStatus(ADD_SINK_STATUS_FAILURE, 6); }, -1},
    };
    for (const Step& step : steps) {
        step.emit();
        deliver();
        EXPECT_EQ(controller.m_addedSinkId, step.addedSinkId) << step.what;
    }

    // Either result ends the pending state; the second flag tells which it was. The failure comes
    // first, so the later true must come from the success status.
    controller.m_snapshotPending = true;
    Q_EMIT canvas->takeSnapshotStatus(SNAPSHOT_STATUS_FAILURE, -1);
    deliver();
    EXPECT_FALSE(controller.m_snapshotPending);
    EXPECT_FALSE(controller.m_snapshotSucceeded);
    controller.m_snapshotPending = true;
    Q_EMIT canvas->takeSnapshotStatus(SNAPSHOT_STATUS_SUCCESS, -1);
    deliver();
    EXPECT_FALSE(controller.m_snapshotPending);
    EXPECT_TRUE(controller.m_snapshotSucceeded);
}

TEST_F(GraphStatus, MediaReadyMarksOnlyAFilmOfThatId)
{
    FakeMediaGraph* canvas = startCanvas();
    AVSource image;
    image.type = AVSource::IMAGE;
    image.srcId = 1;
    AVSource film;
    film.type = AVSource::FILM;
    film.srcId = 2;
    controller.m_avSources = {image, film};
    // Id 1 belongs to an image, so this signal must change nothing even though the id is found in
    // the list.
    Q_EMIT canvas->mediaReady(1);
    Q_EMIT canvas->mediaReady(2);
    deliver();
    EXPECT_FALSE(controller.m_avSources[0].isMediaReady);
    EXPECT_TRUE(controller.m_avSources[1].isMediaReady);
}

TEST_F(GraphStatus, RemovalIsDetachThenDestroy)
{
    QtLogCapture log;
    // A removal without a graph is an ordinary case: it is logged as a warning, not as critical.
    controller.deleteSource(3);
    EXPECT_TRUE(log.has(QtWarningMsg, "graph is not exist!"));
    EXPECT_FALSE(log.has(QtCriticalMsg, "graph is not exist!"));

    FakeMediaGraph* canvas = startCanvas();
    controller.deleteSource(3);
    // The request only detaches the source. Destroying it has to wait for the graph's success
    // status, and after a failed removal deleteSource must not be called, because the source is
    // still attached.
    EXPECT_EQ(canvas->calls.last(), "removeSourceFromGraphAsync 3");
    Q_EMIT canvas->removeSourceStatus(REMOVE_SOURCE_STATUS_FAILURE, 3);
    deliver();
    EXPECT_EQ(canvas->count("deleteSource"), 0);
    Q_EMIT canvas->removeSourceStatus(REMOVE_SOURCE_STATUS_SUCCESS, 3);
    deliver();
    EXPECT_EQ(canvas->calls.last(), "deleteSource 3");
}

TEST_F(GraphStatus, StatusesAfterTheGraphIsGoneChangeNothing)
{
    FakeMediaGraph* canvas = startCanvas();
    controller.m_addedSinkId = 2;
    controller.m_graphStarting = true;
    // Deletes at once, without the event loop that deleteGraph() goes through. The canvas pointer
    // must not be followed after this, so the late statuses are played by calling the handlers.
    controller.launchDeletingGraph();
    QtLogCapture log;
    controller.onSinkAdded(ADD_SINK_STATUS_FAILURE, 2);
    controller.onGraphRan(RUN_GRAPH_STATUS_SUCCESS);
    EXPECT_EQ(controller.m_addedSinkId, 2);
    EXPECT_TRUE(controller.m_graphStarting);
    // One line for each of the two handlers: both must notice that the graph is gone before they
    // change any state.
    EXPECT_EQ(log.count("graph dosen't not exist."), 2);
    (void)canvas;
}
