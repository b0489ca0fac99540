/*
 * Plays the part of the media engine against the capture page: a fake graph reports created
 * sources, graph runs and sinks, and the tests check which calls the page makes in return and
 * which state it ends in. Source and run reports are emitted as signals of the fake graph and then
 * delivered, while sink reports call the page's handlers directly. The page and the tests share
 * one state object, so a test can set up a situation, such as a recording in progress, without
 * going through the steps that lead to it.
 */
#include "capture/CapturePageFixture.h"
#include "devices/QtLogCapture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QTimer>


class StatusHandlers : public CapturePageTest {
protected:
    // The page's current graph as the fake it really is, not owned here. It is valid only while
    // the page keeps that graph, so a test that stops the preview or deletes the graph must not
    // emit through it afterwards.
    FakeMediaGraph* canvas = nullptr;

    void SetUp() override
    {
        CapturePageTest::SetUp();
        wire();
        // The mode is set before the preview starts, and the graph is fetched last because
        // starting the preview is what makes it.
        state.mode() = PREVIEW_MODE_MULTIPLE;
        ASSERT_TRUE(page.startPreviewEmpty(QSize(1920, 1080), KivGstFrameRate(30, 1)));
        canvas = graphs->last();
    }

    void created(int id, SOURCE_STATUS status = SOURCE_STATUS_SUCCESS)
    {
        // The signal carries the status first and the id second, the reverse of this helper.
        // Delivery follows at once so that a test can check the page's reaction on its next line.
        Q_EMIT canvas->createSourceStatus(status, id);
        deliver();
    }

    void ran(RUN_GRAPH_STATUS status = RUN_GRAPH_STATUS_SUCCESS)
    {
        Q_EMIT canvas->runGraphStatus(status);
        deliver();
    }
};

// Creation is a chain: each success report adds the reported source to the graph and starts the
// next waiting one. Here report 7 starts z1, report 0 starts z2, and report 1 finds nothing left
// and runs the graph.
TEST_F(StatusHandlers, WaitingSourcesAreCreatedLowestZOrderFirstAndTheGraphRunsAfterTheLast)
{
    AVSource second = record(AVSource::TEXT, 0, 0, 100, 100, 2);
    second.text = "z2";
    AVSource first = record(AVSource::TEXT, 0, 0, 100, 100, 1);
    first.text = "z1";
    // Listed in the wrong order on purpose: z1 can only come first if the page sorts by z-order.
    state.waiting() = {second, first};
    page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_CHANGING, true);
    created(7);
    EXPECT_EQ(canvas->callsNamed("createTextSourceAsync"), QStringList({"createTextSourceAsync z1"}));
    EXPECT_TRUE(canvas->calls.contains("addSourceToGraphAsync 7"));
    EXPECT_TRUE(state.waitingForSource());
    created(0);
    EXPECT_EQ(canvas->callsNamed("createTextSourceAsync"),
              QStringList({"createTextSourceAsync z1", "createTextSourceAsync z2"}));
    EXPECT_EQ(canvas->count("runGraph"), 0);
    created(1);
    EXPECT_EQ(canvas->count("runGraph"), 1) << "runs once nothing waits";
    EXPECT_TRUE(canvas->calls.contains("setAudioMixerOutputProperty 48000 2"));
    // The last source has to be in the graph before it runs; exactly two other calls lie between
    // the two.
    EXPECT_EQ(canvas->calls.indexOf("addSourceToGraphAsync 1"), canvas->calls.indexOf("runGraph") - 3);
    ASSERT_EQ(state.sources().size(), 2);
    EXPECT_EQ(state.sources()[0].text, "z1");
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW) << "the running graph ends the changing state";
}

// A device that cannot be found gets no creation call, so no report would ever come for it. The
// page therefore keeps its record with id -1 and goes on to the next source within the same step:
// after report 5 there are already two records, the unplugged one and a.
TEST_F(StatusHandlers, EqualZOrdersKeepTheirListOrderAndAnUnpluggedDeviceStaysUncreated)
{
    AVSource unplugged = record(AVSource::VIDEO_DEVICE, 0, 0, 100, 100, 1);
    unplugged.deviceId = "no such camera";
    AVSource a = record(AVSource::TEXT, 0, 0, 100, 100, 3);
    a.text = "a";
    AVSource b = record(AVSource::TEXT, 0, 0, 100, 100, 3);
    b.text = "b";
    state.waiting() = {unplugged, a, b};
    created(5);
    EXPECT_EQ(canvas->callsNamed("createTextSourceAsync"), QStringList({"createTextSourceAsync a"}));
    EXPECT_EQ(canvas->count("createVideoCaptureDeviceAsync"), 0);
    ASSERT_EQ(state.sources().size(), 2);
    EXPECT_EQ(state.sources()[0].deviceId, "no such camera");
    EXPECT_EQ(state.sources()[0].srcId, -1);
    created(0);
    created(1);
    EXPECT_EQ(canvas->count("runGraph"), 1);
    EXPECT_EQ(state.sources().size(), 3);
}

// Nothing is waiting here, a case in which a success would run the graph. The failure must neither
// add source 3 nor run anything, yet still clear the waiting flag, or whoever waits on it would go
// on waiting.
TEST_F(StatusHandlers, AFailedCreationReleasesTheWaiterWithItsStatus)
{
    state.waitingForSource() = true;
    created(3, SOURCE_STATUS(2));
    EXPECT_FALSE(state.waitingForSource());
    EXPECT_EQ(state.lastSourceStatus(), 2) << "every non-zero status is a failure";
    EXPECT_EQ(canvas->count("addSourceToGraphAsync"), 0);
    EXPECT_EQ(canvas->count("runGraph"), 0);
}

TEST_F(StatusHandlers, ASecondRunReplacesTheDetectionThreadWithoutDoublingItsConnections)
{
    created(0);
    ran();
    QThread* firstThread = state.detectionThread();
    QTimer* levels = state.levelTimer();
    ASSERT_NE(firstThread, nullptr);
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(firstThread->objectName(), "detect input signal thread");
    EXPECT_TRUE(firstThread->isRunning());
    EXPECT_EQ(levels->interval(), 100);
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    EXPECT_EQ(common("pip_source_canvas_resolution").toSize(), QSize(1920, 1080)) << "the scene is saved";

    // Capturing starts only after the first run, so the single start line counted below belongs to
    // the second one. The thread's address would prove little, as a new object may reuse a freed
    // one.
    QtLogCapture log;
    ran();
    EXPECT_NE(state.detectionThread(), nullptr);
    EXPECT_TRUE(state.detectionThread()->isRunning());
    EXPECT_EQ(log.count("start detecting thread!"), 1);
    EXPECT_EQ(state.levelTimer(), levels) << "the level timer is not made twice";
    // Each finding reaches its slot once: a doubled connection would deliver twice.
    log.clear();
    Q_EMIT page.inputStatesChanged("id", 0, true, 1920, 1080, true, 60, 0);
    Q_EMIT page.removeAndAddAudioSourceBySourceId(1, 48000, 2);
    Q_EMIT page.removeAndAddRT62VideoSource("id", 1920, 1080, 60, 1, 4);
    Q_EMIT page.inputMacrovisionSource(true);
    deliver();
    for (const char* slot : {"onInputStatesChanged", "onRemoveAndAddAudioSourceBySourceId",
                             "onRemoveAndAddRT62VideoSource", "onInputMacrovisionSource"}) {
        const QList<QtLogCapture::Line> lines = log.lines();
        const auto entries = std::count_if(lines.cbegin(), lines.cend(), [slot](const QtLogCapture::Line& line) {
            return line.text.contains(QLatin1String(slot)) && line.text.contains(QLatin1String("entry"));
        });
        EXPECT_EQ(entries, 1) << slot;
    }

    ASSERT_TRUE(page.stopPreview());
    EXPECT_EQ(state.detectionThread(), nullptr);
    EXPECT_EQ(state.levelTimer(), nullptr);
    EXPECT_EQ(state.graph(), nullptr);
}

// The same success report that starts the detection thread and level timer in multiple mode starts
// neither here, and does not move the page to its preview state.
TEST_F(StatusHandlers, AMeasurementRunOnlyResizesThePreview)
{
    state.mode() = PREVIEW_MODE_MEASUREMENT;
    ran();
    EXPECT_EQ(state.detectionThread(), nullptr);
    EXPECT_EQ(state.levelTimer(), nullptr);
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_IDLE);
}

TEST_F(StatusHandlers, ReportsWithoutAGraphOnlyLog)
{
    page.deleteGraph();
    ASSERT_EQ(state.graph(), nullptr);
    QtLogCapture log;
    // The handlers are called directly because there is no graph left to emit the reports. The
    // text counted below must match the logged message letter for letter, spelling included.
    page.onSinkAdded(ADD_SINK_STATUS_SUCCESS, 1);
    page.onGraphRan(RUN_GRAPH_STATUS_SUCCESS);
    EXPECT_GE(log.count("graph dosen't not exist."), 2);
    EXPECT_EQ(state.detectionThread(), nullptr);
}

TEST_F(StatusHandlers, SinkReportsMoveThePageBetweenPreviewRecordingAndStreaming)
{
    auto* withRecord = child<QCheckBox>("checkBoxStreamWithRecord");
    const struct {
        const char* what;
        // The state before the change began. The handlers work out the new state from it, since
        // the current one is just "changing": a record sink added gives both when the last state
        // was streaming, but only recording when it was preview.
        KIV_UI_STATE last;
        bool withRecord;
        bool added;
        // Cast to the add or the delete status depending on the row; 0 is success and 1 a failure.
        int status;
        int id;
        KIV_UI_STATE expected;
    } rows[] = {
        {"record sink added while streaming", KIV_UI_STATE_STREAM, false, true, 0, 1, KIV_UI_STATE_STREAM_AND_RECORD},
        {"record sink added with stream-with-record", KIV_UI_STATE_PREVIEW, true, true, 0, 1,
         KIV_UI_STATE_STREAM_AND_RECORD},
        {"record sink added", KIV_UI_STATE_PREVIEW, false, true, 0, 1, KIV_UI_STATE_RECORD},
        {"stream sink added while recording", KIV_UI_STATE_RECORD, false, true, 0, 2, KIV_UI_STATE_STREAM_AND_RECORD},
        {"stream sink added", KIV_UI_STATE_PREVIEW, false, true, 0, 2, KIV_UI_STATE_STREAM},
        {"record sink deleted while both", KIV_UI_STATE_STREAM_AND_RECORD, false, false, 0, 1, KIV_UI_STATE_STREAM},
        {"record sink deleted", KIV_UI_STATE_RECORD, false, false, 0, 1, KIV_UI_STATE_PREVIEW},
        {"stream sink deleted while both", KIV_UI_STATE_STREAM_AND_RECORD, false, false, 0, 2, KIV_UI_STATE_RECORD},
        {"stream sink deleted", KIV_UI_STATE_STREAM, false, false, 0, 2, KIV_UI_STATE_PREVIEW},
        {"sink add failed", KIV_UI_STATE_RECORD, false, true, 1, 1, KIV_UI_STATE_RECORD},
        // A failed output is reported failed when it leaves; it has left all the same.
        {"failed stream sink deleted", KIV_UI_STATE_STREAM, false, false, 1, 2, KIV_UI_STATE_PREVIEW},
    };
    for (const auto& row : rows) {
        // Everything is set again for each row, because a report changes the state and can reset a
        // sink id. The ids decide which output a report is about: 1 is the recording, 2 the
        // stream.
        state.current() = KIV_UI_STATE_CHANGING;
        state.last() = row.last;
        state.recordSinkId() = 1;
        state.streamSinkId() = 2;
        withRecord->setChecked(row.withRecord);
        if (row.added)
            page.onSinkAdded(ADD_SINK_STATUS(row.status), row.id);
        else
            page.onSinkDeleted(DELETE_SINK_STATUS(row.status), row.id);
        EXPECT_EQ(page.getCurrentUiState(), row.expected) << row.what;
    }
}

// With the box unchecked, losing the stream while both run leaves the recording going. Checked,
// the recording belongs to the stream, so the page asks for sink 1 to be deleted too and goes
// straight to preview.
TEST_F(StatusHandlers, StreamSinkDeletedWithStreamWithRecordAlsoDeletesTheRecordSink)
{
    child<QCheckBox>("checkBoxStreamWithRecord")->setChecked(true);
    state.current() = KIV_UI_STATE_STREAM_AND_RECORD;
    state.recordSinkId() = 1;
    state.streamSinkId() = 2;
    state.streaming() = true;
    page.onSinkDeleted(DELETE_SINK_STATUS_SUCCESS, 2);
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    EXPECT_FALSE(state.streaming());
    EXPECT_EQ(state.streamSinkId(), -1);
    EXPECT_TRUE(canvas->calls.contains("deleteSink 1"));
}

// Sink 2 is the stream sink, so without the measuring flag these reports would switch the page to
// streaming and back and reset the id to -1.
TEST_F(StatusHandlers, BandwidthTestSinksLeaveTheStateAlone)
{
    state.measuringBandwidth() = true;
    state.streaming() = true;
    state.current() = KIV_UI_STATE_PREVIEW;
    state.streamSinkId() = 2;
    page.onSinkAdded(ADD_SINK_STATUS_SUCCESS, 2);
    page.onSinkDeleted(DELETE_SINK_STATUS_SUCCESS, 2);
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    EXPECT_EQ(state.streamSinkId(), 2);
}

TEST_F(StatusHandlers, MeasurementSinkDeletedRemovesOnlyItsTemporaryFiles)
{
    state.mode() = PREVIEW_MODE_MEASUREMENT;
    const QString folder = MainPage::applicationTempFolder();
    // Stops the test before it creates files, and has the page delete some, in a folder outside
    // the test's own.
    ASSERT_TRUE(folder.startsWith(env.root())) << "inside the private runtime folder";
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* name : {"temp.mp4", "temp.png", "keep.txt"}) {
        // Each file is closed when its object leaves the loop body, so none is still open when the
        // page deletes them.
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    page.onSinkDeleted(DELETE_SINK_STATUS_SUCCESS, 3);
    EXPECT_FALSE(QFile::exists(folder + "/temp.mp4"));
    EXPECT_FALSE(QFile::exists(folder + "/temp.png"));
    EXPECT_TRUE(QFile::exists(folder + "/keep.txt"));
}

TEST_F(StatusHandlers, AFailedRunSetsIdleMarksTheRunAndShowsTheNotice)
{
    // The failure brings up a notice while the report is being handled, so its answer must be set
    // beforehand. The variable holds for the whole process and is emptied afterwards to keep the
    // answer from reaching later tests.
    qputenv("BREVANT_NOVA_TEST_ANSWERS", "faq=accept");
    QtLogCapture log;
    ran(RUN_GRAPH_STATUS_FAILURE);
    qputenv("BREVANT_NOVA_TEST_ANSWERS", "");
    EXPECT_TRUE(log.has(QtCriticalMsg, "return value is failed!"));
    EXPECT_TRUE(log.has(QtCriticalMsg, "displayFaqMsgBoxAndCloseAP"));
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_IDLE);
    EXPECT_TRUE(common("is_running_failed").toBool());
}
