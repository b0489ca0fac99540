// The graph-status part on its own: a recording host stands for the page and the fake graph
// answers and records, so the creation chain and the sink state table are seen without a page.
#include "capture/parts/scene/CaptureScene.h"
#include "capture/CaptureSceneTestAccess.h"
#include "capture/parts/preview/GraphStatusReactions.h"
#include "support/FakeMediaGraph.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Feeds GraphStatusReactions the reports an engine would send (source created, source joined,
// graph ran, sink added or deleted) and checks the scene records, the waiting list and the UI
// state after them. The tests call the reactions by hand, so the state between two reports can be
// looked at. The host keeps plain values in fields that a test sets and reads back, and adds a
// word to calls for actions, so their order can be compared. Scene, reactions and host work on the
// same fake graph; the fixture's SetUp has to give the host its pointer before anything may run
// the graph.
class RecordingStatusHost : public GraphStatusHost {
public:
    PREVIEW_MODE mode = PREVIEW_MODE_MULTIPLE;
    KIV_UI_STATE state = KIV_UI_STATE_CHANGING;
    KIV_UI_STATE last = KIV_UI_STATE_PREVIEW;
    QList<AVSource> pending;
    QStringList missing;
    QStringList refused;
    QStringList created;
    QStringList calls;
    OutputSinks sinks;
    bool waiting = false;
    bool runs = true;
    FakeMediaGraph* graph = nullptr;

    PREVIEW_MODE previewMode() override { return mode; }
    KIV_UI_STATE uiState() override { return state; }
    KIV_UI_STATE lastUiState() override { return last; }
    void changeState(PREVIEW_MODE, KIV_UI_STATE to) override
    {
        calls << QStringLiteral("state %1").arg(int(to));
        state = to;
    }
    void reportGraphFailure() override { calls << QStringLiteral("failure"); }
    void fitPreviewToWindow() override { calls << QStringLiteral("fit"); }
    void startDetection() override { calls << QStringLiteral("detection"); }
    void startAudioMeters() override { calls << QStringLiteral("meters"); }
    void restoreAllAudioSettings() override { calls << QStringLiteral("audio"); }
    void saveScene() override { calls << QStringLiteral("save"); }
    void setWaitingForSource(bool on) override { waiting = on; }
    void setLastSourceStatus(int) override {}
    // Taking empties the list, so whatever still waits after one step has to be handed back
    // through setPendingSources; the chain test reads that remainder from pending.
    QList<AVSource> takePendingSources() override { return std::exchange(pending, {}); }
    void setPendingSources(const QList<AVSource>& sources) override { pending = sources; }
    bool hasPendingSources() override { return !pending.isEmpty(); }
    // Existence is decided by title alone: a title listed in missing stands for a source that is
    // gone.
    bool sourceExists(AVSource& source) override { return !missing.contains(source.title); }
    bool createSource(AVSource* source) override
    {
        // A refused source takes no id and is not listed in created, so the ids of the others stay
        // consecutive.
        if (refused.contains(source->title))
            return false;
        // The id comes from the count before this source is appended: the first source made gets
        // 10, the second 11. The tests report these same ids back.
        source->srcId = int(created.size()) + 10;
        created << source->title;
        return true;
    }
    void refreshSourceList() override {}
    KivGstFrameRate canvasFrameRate() override { return KivGstFrameRate(30, 1); }
    bool runGraphOnPreview() override
    {
        calls << QStringLiteral("run");
        // Writes the result into the fake graph as well, so graph.running shows a test that the
        // reactions asked for a run. The pointer is not checked, hence SetUp.
        graph->running = runs;
        return runs;
    }
    void measurementSinkAdded(ADD_SINK_STATUS, int) override { calls << QStringLiteral("measurement added"); }
    void measurementSinkDeleted(DELETE_SINK_STATUS, int) override { calls << QStringLiteral("measurement deleted"); }
    OutputSinks outputSinks() override { return sinks; }
    void recordSinkGone() override { sinks.recordSinkId = -1; }
    void recordFailed() override { calls << QStringLiteral("record failed"); }
    void streamSinkGone() override { sinks.streamSinkId = -1; }
    void bandwidthSinkGone() override { sinks.bandwidthSinkId = -1; }
    void startRecording() override { calls << QStringLiteral("start recording"); }
    void dropRefusedAudioInput(int id) override { calls << QStringLiteral("drop %1").arg(id); }
    QString temporaryFolder() override { return QStringLiteral("/nonexistent-measurement-folder"); }
};

AVSource text(const QString& title, int zOrder)
{
    AVSource source;
    source.type = AVSource::TEXT;
    source.title = title;
    source.zOrder = zOrder;
    return source;
}

class GraphStatusReactionsTest : public ::testing::Test {
protected:
    RecordingStatusHost host;
    // Members are built in this order and destroyed in reverse, so the graph and the scene exist
    // before the reactions that use them and outlive them.
    FakeMediaGraph graph{GRAPH_TYPE_PIP, QSize(1920, 1080), nullptr};
    CaptureScene scene{nullptr, [this] { return static_cast<KivMediaGraph*>(&graph); }};
    GraphStatusReactions reactions{host, scene, [this] { return static_cast<KivMediaGraph*>(&graph); }};

    void SetUp() override { host.graph = &graph; }

    // Joins title and engine id, so one comparison covers the order of the records and which of
    // them were created; an id of -1 marks a record without an engine source.
    QStringList sceneTitles() const
    {
        QStringList titles;
        for (const AVSource& source : scene.sources())
            titles << QStringLiteral("%1:%2").arg(source.title).arg(source.srcId);
        return titles;
    }
};

TEST_F(GraphStatusReactionsTest, TheChainCreatesLowestZOrderFirstAndKeepsWhatCannotBeMade)
{
    // By zOrder the sources come as gone 0, bottom 1, top 2, refused 3, which differs from the
    // order of the list.
    host.pending = {text("top", 2), text("gone", 0), text("bottom", 1), text("refused", 3)};
    host.missing = {"gone"};
    host.refused = {"refused"};

    // One call passes over what cannot be made and stops at the first source whose creation began:
    // gone joins the scene with -1, then bottom gets id 10.
    ASSERT_TRUE(reactions.createNextWaitingSource());
    EXPECT_EQ(host.created, QStringList{"bottom"});
    EXPECT_EQ(sceneTitles(), (QStringList{"gone:-1", "bottom:10"}));
    // Top and refused still wait; the next one is taken only when the report for id 10 arrives.
    EXPECT_EQ(host.pending.size(), 2);
    EXPECT_TRUE(host.waiting);

    reactions.onSourceCreated(SOURCE_STATUS_SUCCESS, 10);
    EXPECT_EQ(host.created, (QStringList{"bottom", "top"}));
    EXPECT_FALSE(graph.running) << "the graph runs only once nothing waits";

    // The refused one joins the scene uncreated, and with nothing left the graph runs.
    reactions.onSourceCreated(SOURCE_STATUS_SUCCESS, 11);
    EXPECT_EQ(sceneTitles(), (QStringList{"gone:-1", "bottom:10", "top:11", "refused:-1"}));
    EXPECT_TRUE(host.pending.isEmpty());
    EXPECT_FALSE(host.waiting);
    EXPECT_TRUE(graph.running);
    // Only bottom and top were ever created, so only these two are added to the graph; the records
    // with -1 are not.
    EXPECT_EQ(graph.count("addSourceToGraphAsync"), 2);
    EXPECT_EQ(host.state, KIV_UI_STATE_PREVIEW) << host.calls.join(", ").toStdString();
}

TEST_F(GraphStatusReactionsTest, AFailedSceneSourceKeepsItsRecordAndTheSceneGoesOn)
{
    // Puts the record straight into the scene with id 4, as if its creation had been asked for
    // earlier, without going through the waiting list.
    CaptureSceneTestAccess::records(scene) << text("broken", 0);
    CaptureSceneTestAccess::records(scene)[0].srcId = 4;

    // Nothing else waits, so this failure is also the last report of the chain: the record falls
    // back to -1 and the graph is run all the same.
    reactions.onSourceCreated(SOURCE_STATUS_FAILURE, 4);

    EXPECT_EQ(sceneTitles(), QStringList{"broken:-1"});
    EXPECT_TRUE(GraphStatusReactions::isFailedSource(scene.sources().first()));
    EXPECT_TRUE(graph.running) << "one source that cannot be made never stops the scene";
    EXPECT_TRUE(host.calls.contains("run"));
}

AVSource audioInput(const QString& title, int srcId)
{
    AVSource source;
    source.type = AVSource::AUDIO_DEVICE;
    source.title = title;
    source.srcId = srcId;
    return source;
}

// The canvas refuses an input once it has been created: the one the user is adding leaves the
// scene (the page tells the user), one of the saved scene stays uncreated, with its warning.
TEST_F(GraphStatusReactionsTest, ARefusedAudioInputLeavesWhenTheUserAddedItAndStaysUncreatedInTheScene)
{
    graph.running = true;
    CaptureSceneTestAccess::records(scene) << audioInput("stored", 3);
    reactions.onSourceCreated(SOURCE_STATUS_SUCCESS, 3);
    // The scene confirms the input before the graph's answer on joining arrives, yet a refusal of
    // id 4 must still be recognised as that of the input being added.
    scene.addUnconfirmed(audioInput("new", 4));
    reactions.onSourceCreated(SOURCE_STATUS_SUCCESS, 4);
    scene.confirmAdded();

    reactions.onSourceJoined(ADD_SOURCE_STATUS_FAILURE, 3);
    reactions.onSourceJoined(ADD_SOURCE_STATUS_FAILURE, 4);

    // The new input keeps id 4 here because this host only notes the drop; taking the input out of
    // the scene is left to the host. The stored one is reset to -1 by the reactions themselves.
    EXPECT_EQ(sceneTitles(), (QStringList{"stored:-1", "new:4"}));
    EXPECT_TRUE(host.calls.contains("drop 4")) << host.calls.join(", ").toStdString();
    EXPECT_FALSE(host.calls.contains("drop 3"));
    // An input that joined is the user's like any other from then on.
    scene.addUnconfirmed(audioInput("joined", 5));
    reactions.onSourceCreated(SOURCE_STATUS_SUCCESS, 5);
    scene.confirmAdded();
    reactions.onSourceJoined(ADD_SOURCE_STATUS_SUCCESS, 5);
    // The success before it ended the time in which id 5 counted as being added, so a later
    // failure for the same id drops nothing.
    reactions.onSourceJoined(ADD_SOURCE_STATUS_FAILURE, 5);
    EXPECT_FALSE(host.calls.contains("drop 5"));
}

TEST_F(GraphStatusReactionsTest, AFailedRunGoesIdleAndTellsTheUser)
{
    host.state = KIV_UI_STATE_CHANGING;
    reactions.onGraphRan(RUN_GRAPH_STATUS_FAILURE);
    // The whole list is compared, so the order counts: the page is idle before the failure is
    // told, and nothing else is done.
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("state %1").arg(int(KIV_UI_STATE_IDLE)), "failure"}));

    host.calls.clear();
    reactions.onGraphRan(RUN_GRAPH_STATUS_SUCCESS);
    // After a good run the preview is fitted and detection started before the state changes, and
    // the scene is saved last.
    EXPECT_EQ(host.calls, (QStringList{"fit", "detection", QStringLiteral("state %1").arg(int(KIV_UI_STATE_PREVIEW)),
                                       "audio", "meters", "save"}));
}

// Which state a sink report leaves the page in, from the state before and the stream-with-record choice.
TEST_F(GraphStatusReactionsTest, SinkReportsFollowTheStateTable)
{
    // One sink report and the state expected after it. The field last is what lastUiState answers,
    // needed because the current state is only CHANGING while a report is awaited. Rows that leave
    // out deletion mean a successful one.
    struct Row {
        bool added;
        int sink;
        KIV_UI_STATE last;
        bool withRecord;
        KIV_UI_STATE expected;
        DELETE_SINK_STATUS deletion = DELETE_SINK_STATUS_SUCCESS;
    };
    constexpr int record = 1, stream = 2;
    const Row rows[] = {
        {true, record, KIV_UI_STATE_PREVIEW, false, KIV_UI_STATE_RECORD},
        {true, record, KIV_UI_STATE_STREAM, false, KIV_UI_STATE_STREAM_AND_RECORD},
        {true, record, KIV_UI_STATE_PREVIEW, true, KIV_UI_STATE_STREAM_AND_RECORD},
        {true, stream, KIV_UI_STATE_PREVIEW, false, KIV_UI_STATE_STREAM},
        {true, stream, KIV_UI_STATE_RECORD, false, KIV_UI_STATE_STREAM_AND_RECORD},
        {false, record, KIV_UI_STATE_RECORD, false, KIV_UI_STATE_PREVIEW},
        {false, record, KIV_UI_STATE_STREAM_AND_RECORD, false, KIV_UI_STATE_STREAM},
        {false, stream, KIV_UI_STATE_STREAM, false, KIV_UI_STATE_PREVIEW},
        {false, stream, KIV_UI_STATE_STREAM_AND_RECORD, false, KIV_UI_STATE_RECORD},
        {false, stream, KIV_UI_STATE_STREAM_AND_RECORD, true, KIV_UI_STATE_PREVIEW},
        // An output that failed is reported failed when it leaves; it has left all the same.
        {false, stream, KIV_UI_STATE_STREAM, false, KIV_UI_STATE_PREVIEW, DELETE_SINK_STATUS_FAILURE},
        {false, stream, KIV_UI_STATE_STREAM_AND_RECORD, false, KIV_UI_STATE_RECORD, DELETE_SINK_STATUS_FAILURE},
        {false, record, KIV_UI_STATE_RECORD, false, KIV_UI_STATE_PREVIEW, DELETE_SINK_STATUS_FAILURE},
    };
    for (const Row& row : rows) {
        // The sinks are set anew for every row, since a deletion may have reset an id to -1. The
        // recorded calls are not cleared, so the checks after the loop count over the whole table.
        host.sinks = GraphStatusHost::OutputSinks{record, stream, -1, false, false, row.withRecord};
        host.last = row.last;
        host.state = KIV_UI_STATE_CHANGING;
        if (row.added)
            reactions.onSinkAdded(ADD_SINK_STATUS_SUCCESS, row.sink);
        else
            reactions.onSinkDeleted(row.deletion, row.sink);
        EXPECT_EQ(host.state, row.expected) << "added " << row.added << " sink " << row.sink << " last " << row.last
                                            << " deletion " << row.deletion;
    }
    // A stream sink that carried the recording takes the record sink with it.
    EXPECT_EQ(graph.callsNamed("deleteSink"), QStringList{"deleteSink 1"});
    // Only the recording that failed is told as failed.
    EXPECT_EQ(host.calls.count(QStringLiteral("record failed")), 1) << host.calls.join(", ").toStdString();
}

TEST_F(GraphStatusReactionsTest, TheBandwidthTestAndFailedSinksLeaveTheOutputsAlone)
{
    // Id 7 is both the stream sink and the bandwidth sink, so its reports belong to the test of
    // the bandwidth and must not turn RECORD into a streaming state.
    host.sinks = GraphStatusHost::OutputSinks{1, 7, 7, true, true, false};
    host.state = KIV_UI_STATE_RECORD;
    reactions.onSinkAdded(ADD_SINK_STATUS_SUCCESS, 7);
    reactions.onSinkDeleted(DELETE_SINK_STATUS_SUCCESS, 7);
    EXPECT_EQ(host.state, KIV_UI_STATE_RECORD);
    EXPECT_EQ(host.sinks.bandwidthSinkId, -1);
    EXPECT_EQ(host.sinks.recordSinkId, 1);

    host.sinks = GraphStatusHost::OutputSinks{1, 2, -1, false, false, false};
    host.last = KIV_UI_STATE_PREVIEW;
    reactions.onSinkAdded(ADD_SINK_STATUS_FAILURE, 1);
    // A sink that could not be added returns the page to the last state: RECORD was set before,
    // PREVIEW is what lastUiState answers.
    EXPECT_EQ(host.state, KIV_UI_STATE_PREVIEW);
    EXPECT_EQ(host.sinks.recordSinkId, 1) << "a failed start forgets no sink";
}

} // namespace
