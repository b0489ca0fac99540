/*
 * Exercises adding a source to the capture page in multiple and single mode, where the add call
 * returns only once the engine has reported or the wait has run out. A ScriptedEngine supplies
 * those reports for the fake graphs, so it has to exist before the add begins. Tests then compare
 * the scene's records, the current source, the UI state and the calls journaled by the graphs. On
 * failure the scene must be as it was before the add.
 */
#include "capture/CapturePageFixture.h"
#include "capture/ScriptedEngine.h"
#include "devices/QtLogCapture.h"
#include "support/TestAccounts.h"

#include <QListWidget>
#include <QTimer>

class AddingSources : public CapturePageTest {
protected:
    void SetUp() override
    {
        CapturePageTest::SetUp();
        wire();
        state.mode() = PREVIEW_MODE_MULTIPLE;
        // These stored settings decide the canvas that the first source builds, seen later as
        // 1280x720 in the journal.
        setCommon("sense_resolution", "1280x720");
        setCommon("sense_framerate", "30");
    }

    AVSource text(const char* words)
    {
        AVSource source = record(AVSource::TEXT);
        source.text = words;
        return source;
    }
};

TEST_F(AddingSources, FirstTextOnAnEmptyPageBuildsTheCanvasAndReturnsOnceItRuns)
{
    ScriptedEngine engine(graphs, {});
    ASSERT_TRUE(page.addAVSourceToMultipleMode(text("hello")));
    // The canvas must come first in the journal, because the text source is created on it.
    EXPECT_EQ(graphs->journal.first(), "canvas 1280x720 preview=true");
    FakeMediaGraph* canvas = graphs->last();
    EXPECT_TRUE(canvas->running);
    EXPECT_EQ(canvas->callsNamed("createTextSourceAsync"), QStringList({"createTextSourceAsync hello"}));
    ASSERT_EQ(state.sources().size(), 1);
    EXPECT_EQ(state.sources()[0].zOrder, 1);
    EXPECT_EQ(state.sources()[0].srcId, 0);
    EXPECT_EQ(page.currentVideoSource().text, "hello");
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    EXPECT_EQ(child<QListWidget>("listAVSource")->count(), 1);
    EXPECT_EQ(common("pip_source_canvas_resolution").toSize(), QSize(1280, 720)) << "the scene is saved";
}

TEST_F(AddingSources, ANewSourceLiesAboveEveryCanvasSourceButNotAboveAudio)
{
    ScriptedEngine engine(graphs, {});
    ASSERT_TRUE(page.addAVSourceToMultipleMode(text("first")));
    AVSource audio = record(AVSource::AUDIO_DEVICE, 0, 0, 0, 0, 9);
    state.sources().append(audio);
    // Raises the first text to layer 4, so the next one has to land on 4 + 1 = 5. Counting the
    // sources would give a different number.
    state.sources()[0].zOrder = 4;
    ASSERT_TRUE(page.addAVSourceToMultipleMode(text("second")));
    EXPECT_EQ(state.sources().last().zOrder, 5);
    EXPECT_EQ(graphs->journal.filter("canvas").size(), 1) << "the existing canvas is used";
}

TEST_F(AddingSources, AFailedCreationRemovesExactlyTheAddedRecord)
{
    // Results are used in order: 0 accepts the first creation and 1 refuses the second. With an
    // empty list, as in the tests above, creations succeed.
    ScriptedEngine engine(graphs, {0, 1});
    ASSERT_TRUE(page.addAVSourceToMultipleMode(text("kept")));
    ASSERT_FALSE(page.addAVSourceToMultipleMode(text("refused")));
    ASSERT_EQ(state.sources().size(), 1);
    EXPECT_EQ(state.sources()[0].text, "kept");
    // The refused record had no lasting effect on the selection either: the current source is
    // again the one that was kept.
    EXPECT_EQ(page.currentVideoSource().text, "kept");
    EXPECT_NE(page.getCurrentUiState(), KIV_UI_STATE_CHANGING);
}

TEST_F(AddingSources, AFailedFirstSourceLeavesAnEmptySceneWithoutACurrentSource)
{
    // The very first creation is refused, so there is no earlier source to fall back on and the
    // current source must end up empty.
    ScriptedEngine engine(graphs, {1});
    ASSERT_FALSE(page.addAVSourceToMultipleMode(text("refused")));
    EXPECT_TRUE(state.sources().isEmpty());
    EXPECT_TRUE(page.currentVideoSource().title.isEmpty());
    EXPECT_NE(page.getCurrentUiState(), KIV_UI_STATE_CHANGING);
}

TEST_F(AddingSources, AnUnansweredCreationIsAFailure)
{
    ScriptedEngine engine(graphs, {});
    ASSERT_TRUE(page.addAVSourceToMultipleMode(text("kept")));
    // Silenced only after the first source is in, so the second add gets no report and has to give
    // up by itself.
    engine.silent = true;
    QtLogCapture log;
    EXPECT_FALSE(page.addAVSourceToMultipleMode(text("never answered")));
    EXPECT_TRUE(log.has(QtCriticalMsg, "timeout!"));
    EXPECT_EQ(state.sources().size(), 1);
    EXPECT_NE(page.getCurrentUiState(), KIV_UI_STATE_CHANGING);
}

TEST_F(AddingSources, ChatRoomWithoutRestreamShowsTheMessageAndChangesNothing)
{
    TestAccounts::use({{"CdnType", 1}});
    // Supplies the answer to the chat room message in advance, so the add call does not wait for a
    // user.
    qputenv("BREVANT_NOVA_TEST_ANSWERS", "chatroom=accept");
    QtLogCapture log;
    const bool added = page.addAVSourceToMultipleMode(record(AVSource::CHAT_ROOM));
    // The environment belongs to the whole process, so the answer is withdrawn before other tests
    // run.
    qputenv("BREVANT_NOVA_TEST_ANSWERS", "");
    EXPECT_FALSE(added);
    EXPECT_TRUE(state.sources().isEmpty());
    EXPECT_EQ(page.chatRoomPage(), nullptr);
    EXPECT_NE(page.getCurrentUiState(), KIV_UI_STATE_CHANGING);
}

TEST_F(AddingSources, SingleModeAddTakesTheRecordOnlyAfterItsReport)
{
    state.mode() = PREVIEW_MODE_SINGLE;
    ASSERT_TRUE(page.startPreviewEmpty(QSize(1920, 1080), KivGstFrameRate(30, 1)));
    // Marked as running by hand, because the page leaves its changing state only when the graph
    // runs.
    graphs->last()->running = true;
    ScriptedEngine engine(graphs, {0, 1});
    ASSERT_TRUE(page.addAVSourceToSingleleMode(text("joined")));
    ASSERT_EQ(state.sources().size(), 1);
    EXPECT_EQ(state.sources()[0].srcId, 0);
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW) << "the running graph ends the changing state";
    // The second result is a refusal, and the list still holds one record, so nothing of the
    // refused source stays behind.
    EXPECT_FALSE(page.addAVSourceToSingleleMode(text("refused")));
    EXPECT_EQ(state.sources().size(), 1);
}
