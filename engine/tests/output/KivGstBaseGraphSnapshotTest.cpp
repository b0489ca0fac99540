/*
 * Takes snapshots of a running 320x240 test graph and checks files, statuses and refusals, then
 * the display rate and the drawing hooks. A snapshot request has two results: the return value
 * says whether it was accepted, and a later signal with the same id says how it ended. The fixture
 * collects those signals in a list that the cases wait on. Pausing the pipeline holds back new
 * frames, which is how a case keeps a request pending or stalls the display rate.
 */
#include "../graph/KivTestCaptureGraph.h"
#include "KivTestEngine.h"

#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A running test graph and the snapshot statuses it reports.
class RunningGraph : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        graph = std::make_unique<KivTestCaptureGraph>();
        // The direct connection runs the lambda inside the emitting call, so a status is recorded
        // without an event loop having to deliver it. It is made before the graph runs, so no
        // early status is missed.
        QObject::connect(graph.get(), &KivGstBaseGraph::takeSnapshotStatus, graph.get(),
                         [this](SNAPSHOT_STATUS status, int id) { statuses << QPair<int, int>(status, id); },
                         Qt::DirectConnection);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the cases can rely on a
        // running graph.
        ASSERT_TRUE(graph->runGraph());
    }
    // The count is the total since SetUp, not the number of new statuses: a case that has already
    // seen one must wait for 2.
    bool waitForStatus(int count = 1, int timeoutMs = 5000)
    {
        return KivTestEngine::waitFor([&] { return statuses.size() >= count; }, timeoutMs);
    }
    void pause() { gst_element_set_state(graph->getPipeline(), GST_STATE_PAUSED); }

    std::unique_ptr<KivTestCaptureGraph> graph;
    QList<QPair<int, int>> statuses;
    QTemporaryDir folder;
};

} // namespace

TEST_F(RunningGraph, CanvasSnapshotsAreWrittenAtTheCanvasSize)
{
    const QString png = folder.filePath(QStringLiteral("canvas.png"));
    // The id -1 asks for the canvas, and the same -1 comes back in the status. True means no more
    // than that the request was taken; the file is read after the status arrives.
    ASSERT_TRUE(graph->takeSnapshot(-1, IMAGE_FORMAT_PNG, png));
    ASSERT_TRUE(waitForStatus());
    EXPECT_EQ(statuses.last(), (QPair<int, int>(SNAPSHOT_STATUS_SUCCESS, -1)));
    EXPECT_EQ(QImage(png).size(), QSize(320, 240));

    const QString jpeg = folder.filePath(QStringLiteral("canvas.jpg"));
    ASSERT_TRUE(graph->takeSnapshot(-1, IMAGE_FORMAT_JPEG, jpeg));
    ASSERT_TRUE(waitForStatus(2));
    EXPECT_EQ(statuses.last().first, SNAPSHOT_STATUS_SUCCESS);
    EXPECT_EQ(QImage(jpeg).size(), QSize(320, 240));
    // QImage yields an invalid format when it cannot decode a file, so this also shows that the
    // JPEG is readable.
    EXPECT_EQ(QImage(jpeg).format() != QImage::Format_Invalid, true);
}

TEST_F(RunningGraph, BmpAndASecondPendingSnapshotAreRefused)
{
    EXPECT_FALSE(graph->takeSnapshot(-1, IMAGE_FORMAT_BMP, folder.filePath("x.bmp")));
    EXPECT_TRUE(KivTestEngine::logText().contains("image format not supported"));
    // Without the pause a frame could complete the first request before the second one is made,
    // and the second would then be accepted.
    pause();
    ASSERT_TRUE(graph->takeSnapshot(-1, IMAGE_FORMAT_PNG, folder.filePath("a.png")));
    EXPECT_FALSE(graph->takeSnapshot(-1, IMAGE_FORMAT_PNG, folder.filePath("b.png")));
    EXPECT_TRUE(KivTestEngine::logText().contains("snapshot is ongoing, try it later"));
    // Refusals are told by the return value and the log; they add no status, so a caller must not
    // wait for one.
    EXPECT_TRUE(statuses.isEmpty());
}

TEST_F(RunningGraph, SnapshotWhoseFrameNeverComesTimesOutAndFreesTheRequest)
{
    // The 300 ms limit lets the request expire well within the 3000 ms that the case waits.
    graph->setSnapshotTimeout(300);
    pause();
    ASSERT_TRUE(graph->takeSnapshot(-1, IMAGE_FORMAT_PNG, folder.filePath("never.png")));
    ASSERT_TRUE(waitForStatus(1, 3000));
    EXPECT_EQ(statuses.last(), (QPair<int, int>(SNAPSHOT_STATUS_FAILURE, -1)));

    // Frames must flow again for the next request to succeed. That it is accepted at all shows
    // that the expired one no longer counts as ongoing.
    gst_element_set_state(graph->getPipeline(), GST_STATE_PLAYING);
    const QString path = folder.filePath(QStringLiteral("later.png"));
    ASSERT_TRUE(graph->takeSnapshot(-1, IMAGE_FORMAT_PNG, path));
    ASSERT_TRUE(waitForStatus(2));
    EXPECT_EQ(statuses.last().first, SNAPSHOT_STATUS_SUCCESS);
    EXPECT_EQ(QImage(path).size(), QSize(320, 240));
}

TEST_F(RunningGraph, UnwritablePathFailsAndTheNextRequestIsAccepted)
{
    // The call returns true even though the folder does not exist: a bad path is reported later as
    // a failure status, not by the call.
    ASSERT_TRUE(graph->takeSnapshot(-1, IMAGE_FORMAT_PNG, QStringLiteral("/nonexistent/dir/x.png")));
    ASSERT_TRUE(waitForStatus());
    EXPECT_EQ(statuses.last(), (QPair<int, int>(SNAPSHOT_STATUS_FAILURE, -1)));
    EXPECT_TRUE(graph->takeSnapshot(-1, IMAGE_FORMAT_PNG, folder.filePath("ok.png")));
    ASSERT_TRUE(waitForStatus(2));
}

TEST_F(RunningGraph, DisplayRateFollowsTheSourceAndDropsToZeroAfterAStall)
{
    // The wait is longer than the two-second window. The source delivers 30 frames a second, and a
    // result from 27 to 33 passes.
    QThread::msleep(2300);
    EXPECT_NEAR(graph->getDisplayFps(), 30.0, 3.0);
    pause();
    // The last measurement stays visible until a call sees nothing new for two seconds.
    const double lastMeasured = graph->getDisplayFps();
    EXPECT_GT(lastMeasured, 0.0);
    // 2300 ms without a new frame passes the two-second limit by 300 ms, so the next call must
    // drop the old rate to zero.
    QThread::msleep(2300);
    EXPECT_EQ(graph->getDisplayFps(), 0.0);
}

TEST_F(RunningGraph, CanvasHooksAreRefusedByTheBaseGraph)
{
    EXPECT_FALSE(graph->showGrid(true));
    EXPECT_FALSE(graph->isShowGrid());
    ZuririVEV::KivGstBackground background;
    EXPECT_FALSE(graph->updateVideoMixerBackground(background));
    unsigned int latency = 0;
    EXPECT_FALSE(graph->updateVideoMixerLatency(20));
    EXPECT_FALSE(graph->getVideoMixerLatency(latency));
    EXPECT_FALSE(graph->setOverlayInfo(0, KivGstOverlayParam()));
    EXPECT_TRUE(KivTestEngine::logText().contains("Unsupported API in graph type 1"));
    // The result of drawImage is not looked at here; the log line is the evidence that a file
    // which cannot be loaded was noticed.
    graph->drawImage(folder.filePath("missing.png"), QRect(10, 20, 100, 50), 0.5);
    EXPECT_TRUE(KivTestEngine::logText().contains("Invalid image"));
}

// A quad needs a running graph, an output that can draw it and a preview to draw it on.
TEST_F(RunningGraph, QuadWithoutAPreviewIsRefused)
{
    const ZuririVEV::KivGstQuad quad{{0, 0}, {10, 0}, {0, 10}, {10, 10}};
    graph->drawQuad(quad, Qt::blue);
    EXPECT_TRUE(KivTestEngine::logText().contains("preview sink is null"));
    EXPECT_TRUE(KivTestEngine::logText().contains("Call startPreview before drawQuad"));
    // The preview is still missing, but now the output itself must be named as the reason, so that
    // check may not depend on a preview being there.
    graph->setVideoOutput(VIDEO_OUTPUT_VAAPI);
    graph->drawQuad(quad, Qt::blue);
    EXPECT_TRUE(KivTestEngine::logText().contains("drawQuad is not supported"));
    graph->stopDrawQuad();
    // The lock must have its one permit back after the refused calls. A path that returned while
    // holding it would block the next change of elements.
    EXPECT_EQ(graph->mElementChangeLock.available(), 1);
    KivTestCaptureGraph idle;
    idle.drawQuad(quad, Qt::blue);
    EXPECT_TRUE(KivTestEngine::logText().contains("Graph is not running."));
}
