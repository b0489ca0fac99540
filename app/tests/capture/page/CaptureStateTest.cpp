/*
 * Drives the capture page's changeState through the UI states and checks which controls it
 * enables, which panels it shows and what it remembers. Each test calls wire() before it touches
 * the page, prepares sources, mode or a stored account, and reads the outcome from child widgets
 * looked up by name. The flag table and the state array are read in step: a column of one is an
 * index into the other. The tests after the table cover what it leaves out, such as source limits,
 * stored accounts, the busy cursor and the teardown to idle.
 */
#include "capture/CapturePageFixture.h"
#include "support/TestAccounts.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

namespace {

// Expected enabled flags per state for an empty canvas in multiple mode without an account:
// '1' enabled, '0' disabled.
struct Row {
    const char* name;
    // One character per entry of kStates, in the same order. "011110" reads: off when idle, on in
    // preview, record, stream and stream with record, off while changing.
    const char* flags; // states 0, 2, 3, 4, 5, 99
};

// The names are the keys child() looks the widgets up by, so the odd spellings have to stay as
// they are.
const Row kRows[] = {
    {"btn_multi", "110000"},
    {"listDevice1", "110000"},
    {"btnRecord", "011110"},
    {"btnStream", "000000"},
    {"btnSnapshot", "011110"},
    {"btnVoiceMixer", "011110"},
    {"btnMainMonitor", "011110"},
    {"btnMainMute", "000000"},
    {"sliderMic", "000000"},
    {"btnIAddmage", "111110"},
    {"btnAddText", "111110"},
    {"btnAddFilm", "111110"},
    {"btnAddCapture", "111110"},
    {"btnAddChatRoom", "000000"},
    {"btnEditVideoSrouce", "111110"},
    {"cbVideoEncoder", "010000"},
    {"btnAddVideoCategory", "010000"},
    {"cbCdnSelect", "010000"},
    {"btnAddCdn", "010000"},
    {"btnEditCdn", "000000"},
    {"cbStreamQuality", "000000"},
    {"checkBoxStreamWithRecord", "000000"},
    {"btnEffectPipSBar", "000000"},
    {"btnFullscreen", "111111"},
};

// This order is the column order of Row::flags. Moving an entry without moving the matching
// character in every row would test a state against another state's flags.
const KIV_UI_STATE kStates[] = {KIV_UI_STATE_IDLE, KIV_UI_STATE_PREVIEW, KIV_UI_STATE_RECORD,
                                KIV_UI_STATE_STREAM, KIV_UI_STATE_STREAM_AND_RECORD, KIV_UI_STATE_CHANGING};

} // namespace

TEST_F(CapturePageTest, ControlTableOfTheMultipleModeByState)
{
    wire();
    // Set by hand because changeState takes the mode as an argument and leaves the stored one
    // alone.
    state.mode() = PREVIEW_MODE_MULTIPLE;
    // One page walks through all six states, so a control that a state forgets to set would still
    // show the flag of the column before and fail where the two differ.
    for (int column = 0; column < 6; ++column) {
        page.changeState(PREVIEW_MODE_MULTIPLE, kStates[column], true);
        for (const Row& row : kRows) {
            // For btn_multi, "110000", column 1 expects an enabled button in preview and column 2
            // a disabled one while recording.
            const bool expected = row.flags[column] == '1';
            EXPECT_EQ(child(row.name)->isEnabled(), expected) << row.name << " in state " << kStates[column];
        }
    }
    // isHidden() tells whether a widget itself was hidden, so it gives an answer even if no window
    // is on screen, where isVisible() would be false for both panels.
    EXPECT_FALSE(child("widgetMultiple")->isHidden());
    EXPECT_TRUE(child("widgetSingle")->isHidden());
}

TEST_F(CapturePageTest, DeviceMissingDisablesEverythingAndShowsTheMessage)
{
    wire();
    // The multiple-mode table has this button off in all its states. Turning it on by hand makes
    // it visible that the missing-device state does not touch it.
    child("btnEffectPipSBar")->setEnabled(true);
    page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_DEVICE_MISSING, true);
    for (const char* name : {"btn_multi", "btn_single", "listDevice1", "btnRecord", "btnAddText", "listAVSource",
                             "btnEditVideoSrouce", "btnFullscreen", "cbCdnSelect"})
        EXPECT_FALSE(child(name)->isEnabled()) << name;
    EXPECT_TRUE(child("btnEffectPipSBar")->isEnabled()) << "left as it was";
    EXPECT_FALSE(child("widgetNoDeviceDesc")->isHidden());
    // Going back to an ordinary state has to take the message away again.
    page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_IDLE, true);
    EXPECT_TRUE(child("widgetNoDeviceDesc")->isHidden());
}

TEST_F(CapturePageTest, ChangingStateRemembersTheStateBeforeIt)
{
    wire();
    page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_RECORD, true);
    // Entering the changing state stores the state being left, here recording.
    page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_CHANGING, true);
    EXPECT_EQ(page.getLastUiState(), KIV_UI_STATE_RECORD);
    // A repeated change to the same state must not store "changing" as the state before it, or the
    // page would lose what it was doing.
    page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_CHANGING, true);
    EXPECT_EQ(page.getLastUiState(), KIV_UI_STATE_RECORD) << "99 after 99 keeps the memory";
    // Leaving the changing state does not update the memory either: the current state becomes
    // preview while the last one stays recording.
    page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, true);
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    EXPECT_EQ(page.getLastUiState(), KIV_UI_STATE_RECORD);
    // Between two ordinary states the one being left is stored, so preview now replaces recording.
    page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_IDLE, true);
    EXPECT_EQ(page.getLastUiState(), KIV_UI_STATE_PREVIEW);
    // Every call above passed the multiple mode, yet the page still reports the mode it started
    // with.
    EXPECT_EQ(page.getPreviewMode(), PREVIEW_MODE_NONE) << "changeState never writes the mode";
}

TEST_F(CapturePageTest, BusyCursorOnlyWhenAsked)
{
    wire();
    page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_CHANGING, true);
    // Has to be an ASSERT, since the next line dereferences the pointer.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, true);
    // The busy cursor is followed by an arrow that is itself an override, so overrideCursor() is
    // still not null here.
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    // With false as the last argument the state changes but the cursor stays an arrow.
    page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_CHANGING, false);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    // Override cursors form a stack that belongs to the whole application. It is emptied here so
    // that a later test in this process starts without one.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

TEST_F(CapturePageTest, SourceCountsLimitTheAddButtons)
{
    wire();
    // Two images reach the limit of 2 and one film the limit of 1, while one text stays one short
    // of its limit of 2.
    state.sources() = {made(AVSource::IMAGE, 0), made(AVSource::IMAGE, 1), made(AVSource::FILM, 2),
                       made(AVSource::TEXT, 3)};
    // The changing state is left out because it turns the add buttons off whatever the counts are,
    // so the text button could not be on there.
    for (KIV_UI_STATE s : {KIV_UI_STATE_IDLE, KIV_UI_STATE_PREVIEW, KIV_UI_STATE_RECORD, KIV_UI_STATE_STREAM,
                           KIV_UI_STATE_STREAM_AND_RECORD}) {
        page.changeState(PREVIEW_MODE_MULTIPLE, s, true);
        EXPECT_FALSE(child("btnIAddmage")->isEnabled()) << "two images, state " << s;
        EXPECT_FALSE(child("btnAddFilm")->isEnabled()) << "one film, state " << s;
        EXPECT_TRUE(child("btnAddText")->isEnabled()) << "one text, state " << s;
    }
    // Single mode counts nothing: the multiple panel is hidden then.
    page.changeState(PREVIEW_MODE_SINGLE, KIV_UI_STATE_PREVIEW, true);
    // The four sources are still in the scene; only the mode passed in differs from the loop
    // above.
    EXPECT_TRUE(child("btnIAddmage")->isEnabled());
    EXPECT_TRUE(child("btnAddFilm")->isEnabled());
    EXPECT_TRUE(child("widgetMultiple")->isHidden());
}

// Each counted kind's add button: on one short of the kind's limit, off at it with the limit in its
// tool tip, whether the state table or a scene change last set it.
TEST_F(CapturePageTest, EachKindsAddButtonStopsAtItsLimitAndSaysWhy)
{
    wire();
    // The limits are written out here rather than read from the page, so a changed limit shows up
    // as a failure.
    const struct {
        int type;
        const char* button;
        int limit;
    } cases[] = {
        {AVSource::IMAGE, "btnIAddmage", 2},
        {AVSource::TEXT, "btnAddText", 2},
        {AVSource::FILM, "btnAddFilm", 1},
        {AVSource::SCREEN_CAPTURE, "btnAddCapture", 2},
    };
    for (const auto& c : cases) {
        QList<AVSource> sources;
        // With a limit of 2 this adds one source with id 0; with a limit of 1 the list stays
        // empty.
        for (int id = 0; id < c.limit - 1; ++id)
            sources << made(c.type, id);
        state.sources() = sources;
        page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, true);
        EXPECT_TRUE(child(c.button)->isEnabled()) << c.button;
        // refreshAddButtons is the way the buttons follow a scene change without a state change,
        // so it has to agree with changeState on both sides of the limit.
        page.refreshAddButtons();
        EXPECT_TRUE(child(c.button)->isEnabled()) << c.button << " after a scene change";

        // The added source brings the count exactly to the limit. Its id equals the limit, which
        // the loop above never reaches.
        state.sources() = sources << made(c.type, c.limit);
        page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, true);
        EXPECT_FALSE(child(c.button)->isEnabled()) << c.button;
        EXPECT_EQ(child(c.button)->toolTip(),
                  QStringLiteral("The canvas holds at most %1 sources of this kind.").arg(c.limit))
            << c.button;
        // Turned on by hand, so the button can only be off below because refreshAddButtons turned
        // it off, not because changeState had already done so.
        child(c.button)->setEnabled(true);
        page.refreshAddButtons();
        EXPECT_FALSE(child(c.button)->isEnabled()) << c.button << " after a scene change";
    }
}

// Pictures and a film whose files the engine could not read stay in the scene without a place.
TEST_F(CapturePageTest, SourcesTheEngineCouldNotMakeTakeNoPlaceUnderTheLimits)
{
    wire();
    // Counting plain records would give three images and one film, both enough to turn the buttons
    // off. Counting only the made source gives one image and no film, both under the limits.
    state.sources() = {record(AVSource::IMAGE), record(AVSource::IMAGE), record(AVSource::FILM),
                       made(AVSource::IMAGE, 0)};
    page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, true);
    EXPECT_TRUE(child("btnIAddmage")->isEnabled()) << "one picture is drawn";
    EXPECT_TRUE(child("btnAddFilm")->isEnabled()) << "no film is drawn";
}

TEST_F(CapturePageTest, WithoutAccountTheStreamPanelOffersOnlyTheAccountControls)
{
    wire();
    auto* encoders = child<QComboBox>("cbStremingVideoEncoder");
    ASSERT_EQ(encoders->count(), 1);
    page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, true);
    EXPECT_TRUE(child("cbCdnSelect")->isEnabled());
    EXPECT_TRUE(child("btnAddCdn")->isEnabled());
    for (const char* name : {"btnEditCdn", "btnRemoveCdn", "cbStremingVideoEncoder", "cbStreamQuality",
                             "btnAddStreamQuality", "checkBoxStreamWithRecord", "cbSameAsStream", "btnStream"})
        EXPECT_FALSE(child(name)->isEnabled()) << name;
    EXPECT_EQ(encoders->itemText(0), "");
}

TEST_F(CapturePageTest, WithARestreamAccountItsEditStaysOffAndTheStreamButtonOn)
{
    // The account is stored ahead of wire(), so it is already there when the page is set up.
    TestAccounts::use(
        {{"TotalUserName", QStringList({"chat"})}, {"CdnType", 6}, {"Resolution", "1280x720"}, {"FPS", "30"},
         {"StreamQualityIndex", 3}});
    wire();
    page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, true);
    // An account of this kind can be removed and streamed to, but not edited.
    EXPECT_FALSE(child("btnEditCdn")->isEnabled());
    for (const char* name : {"btnRemoveCdn", "cbStremingVideoEncoder", "btnEditStreamQuality", "btnStream",
                             "checkBoxStreamWithRecord"})
        EXPECT_TRUE(child(name)->isEnabled()) << name;
    EXPECT_FALSE(child("cbSameAsStream")->isEnabled()) << "only with stream-with-record checked";
    EXPECT_EQ(child<QComboBox>("cbStremingVideoEncoder")->itemText(0), "H.264");
}

TEST_F(CapturePageTest, IdleTearsDownAndForgetsTheDevice)
{
    wire();
    // Gives the page a real graph first, since the check for a null graph below would prove
    // nothing on a page that never had one.
    ASSERT_TRUE(page.startPreviewEmpty(QSize(1920, 1080), KivGstFrameRate(30, 1)));
    state.mode() = PREVIEW_MODE_MULTIPLE;
    // The device id, like the sink id below, gets a value other than its idle one, so the reset is
    // visible: "video0" has to become empty and 4 has to become -1.
    state.currentSource().deviceId = "video0";
    state.recordSinkId() = 4;
    page.change2IdleMode();
    EXPECT_EQ(state.graph(), nullptr);
    EXPECT_EQ(page.getPreviewMode(), PREVIEW_MODE_NONE);
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_IDLE);
    EXPECT_EQ(state.recordSinkId(), -1);
    EXPECT_TRUE(page.currentDeviceId().isEmpty());
}
