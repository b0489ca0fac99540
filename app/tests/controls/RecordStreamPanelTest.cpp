/*
 * Drives the record and stream panel through its widgets and checks the resulting button looks,
 * page states, logged LED changes and playback list entries. The canvas is a fake graph that notes
 * the calls made to it, and the tests play the engine: a start or stop stays unfinished until
 * sinkAdded() or sinkDeleted() sends the signal for it. Dialogs are answered from the environment
 * set by answer(), so a test calls it before the step that brings one up. The free disk space
 * comes from the fixture's freeBytes, which a test can change between two steps.
 */
#include "controls/RecordStreamPanelFixture.h"

#include "accounts/store/CdnStreamingManager.h"
#include "controls/OutputButtonLooks.h"
#include "controls/RecordSpace.h"
#include "support/TestFilms.h"
#include "ui/KivMessageDialog.h"
#include "ui/WidgetLedTimer_macOS1013.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTime>
#include <QTimer>

#include <algorithm>

// The looks are told apart by the picture named in each tab's style sheet, "_c" for the chosen tab
// and "_n" for the other. A click on the tab already chosen must leave both sheets and both panels
// as they are.
TEST_F(RecordStreamPanelTest, TabClicksSwitchThePanelsAndASecondClickKeepsTheLooks)
{
    click("tab_streaming");
    const QString recordLook = child<QPushButton>("tab_record")->styleSheet();
    const QString streamLook = child<QPushButton>("tab_streaming")->styleSheet();
    EXPECT_TRUE(recordLook.contains("mainpage_tab_rec_n.png"));
    EXPECT_TRUE(streamLook.contains("mainpage_tab_stream_c.png"));
    click("tab_streaming");
    EXPECT_EQ(child<QPushButton>("tab_record")->styleSheet(), recordLook);
    EXPECT_EQ(child<QPushButton>("tab_streaming")->styleSheet(), streamLook);
    // isHidden() reads the widget's own flag, so the result does not depend on the parents being
    // on screen, as isVisible() would.
    EXPECT_TRUE(child("widget_left_record")->isHidden());
    EXPECT_FALSE(child("widget_right_stream")->isHidden());
    click("tab_record");
    click("tab_record");
    EXPECT_TRUE(child<QPushButton>("tab_record")->styleSheet().contains("mainpage_tab_rec_c.png"));
    EXPECT_TRUE(child<QPushButton>("tab_streaming")->styleSheet().contains("mainpage_tab_stream_n.png"));
    EXPECT_FALSE(child("widget_left_record")->isHidden());
    EXPECT_TRUE(child("widget_right_stream")->isHidden());
}

// The panel's combos drop their lists as plain list views, the form's look; each list is made as
// its combo first drops it, by the mouse or the keyboard, not while the page is built, where each
// took the style sheet's polish before the first frame.
TEST_F(RecordStreamPanelTest, EachCombosListIsMadeInTheFormsLookAsItFirstDrops)
{
    // Mouse and keyboard alternate over the table, so both ways of dropping a list are covered
    // without running each combo twice.
    const struct {
        const char* name;
        bool byKey;
    } combos[] = {{"cbVideoEncoder", false}, {"cbRecordQuality", true}, {"cbVideoCategory", false},
                  {"cbCdnSelect", true}, {"cbStreamQuality", false}, {"cbStremingVideoEncoder", true},
                  {"cbSameAsStream", false}};
    for (const auto& entry : combos) {
        QComboBox* combo = child<QComboBox>(entry.name);
        ASSERT_NE(combo, nullptr) << entry.name;
        // Until then the combo holds Qt's own list, which it makes for itself as the form is built.
        const QList<QAbstractItemView*> before = combo->findChildren<QAbstractItemView*>();
        // The class name is compared exactly because a cast to QListView would also accept a
        // subclass, and the list Qt makes for a combo by itself is one.
        EXPECT_TRUE(std::none_of(before.begin(), before.end(),
                                 [](QAbstractItemView* view) { return QByteArrayView(view->metaObject()->className()) == "QListView"; }))
            << entry.name << " has the form's list before a drop";
        // F4 is one of the keys on which QComboBox opens its list.
        if (entry.byKey)
            QTest::keyClick(combo, Qt::Key_F4);
        else
            QTest::mouseClick(combo, Qt::LeftButton);
        ASSERT_NE(combo->view(), nullptr) << entry.name;
        EXPECT_STREQ(combo->view()->metaObject()->className(), "QListView") << entry.name;
        combo->hidePopup();
        // The second drop shows that the list made at the first one is kept or made alike, and
        // that Qt's own does not come back.
        QTest::mouseClick(combo, Qt::LeftButton);
        EXPECT_STREQ(combo->view()->metaObject()->className(), "QListView") << entry.name << " at its second drop";
        combo->hidePopup();
    }
}

TEST_F(RecordStreamPanelTest, TheButtonLooksFollowTheStateAndTheBackupWarningStaysInBothRecordLooks)
{
    // Each row pairs a state with the pictures both buttons must name: a running output shows its
    // stop picture, an idle one its start picture. In the CHANGING row both are start pictures, as
    // no output was started here; StreamControlsTest covers a change during which outputs run.
    const struct {
        KIV_UI_STATE state;
        const char* record;
        const char* stream;
    } rows[] = {
        {KIV_UI_STATE_PREVIEW, "rec_btn_fuction_rec_n.png", "stream_btn_fuction_stream_n.png"},
        {KIV_UI_STATE_RECORD, "rec_btn_fuction_stop_n.png", "stream_btn_fuction_stream_n.png"},
        {KIV_UI_STATE_STREAM, "rec_btn_fuction_rec_n.png", "stream_btn_fuction_stop_n.png"},
        {KIV_UI_STATE_STREAM_AND_RECORD, "rec_btn_fuction_stop_n.png", "stream_btn_fuction_stop_n.png"},
        {KIV_UI_STATE_CHANGING, "rec_btn_fuction_rec_n.png", "stream_btn_fuction_stream_n.png"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.state));
        page.changeState(PREVIEW_MODE_MULTIPLE, row.state, true);
        EXPECT_TRUE(child<QPushButton>("btnRecord")->styleSheet().contains(row.record));
        EXPECT_TRUE(child<QPushButton>("btnStream")->styleSheet().contains(row.stream));
    }
    page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, true);
    EXPECT_EQ(child<QPushButton>("btnRecord")->toolTip(), "Record");
    EXPECT_EQ(child<QPushButton>("btnStream")->toolTip(), "Stream");
    // Qt styles a tool tip with the sheet of the widget it belongs to, so the button's own sheet
    // has to carry the tool tip colours.
    EXPECT_TRUE(child<QPushButton>("btnRecord")->styleSheet().contains(
        "QToolTip {    color:#575757;    background-color:#ffffff;}"));
    TestAccounts::use({{"CdnType", 0}, {"ServerUrl", "rtmp://127.0.0.1/live"}, {"StreamKey", "k1"}});
    CdnStreamingManager::getInstance()->updateStreamingWithRecordStatus(true);
    const QString warning = "Cannot record manually due to Streaming Backup being turned on.";
    // Both the idle and the recording look are refreshed with the backup on, since either refresh
    // could put the plain "Record" tip back.
    for (bool recording : {false, true}) {
        page.recordStreamPanel().refreshRecordBtn(recording);
        EXPECT_EQ(child<QPushButton>("btnRecord")->toolTip(), warning) << recording;
    }
    // 12 is no single digit and falls back to the picture of 0, while 7 gets its own.
    EXPECT_EQ(OutputButtonLooks::digitStyle(12), OutputButtonLooks::digitStyle(0));
    EXPECT_TRUE(OutputButtonLooks::digitStyle(7).contains("rec_pic_remaining_7.png"));
}

// The panel passes from PREVIEW through CHANGING to RECORD, and the last state must be PREVIEW:
// code that goes back to it would otherwise end up in CHANGING.
TEST_F(RecordStreamPanelTest, LastStateSkipsTheChangingState)
{
    page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, true);
    page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_CHANGING, true);
    page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_RECORD, true);
    EXPECT_EQ(page.getLastUiState(), KIV_UI_STATE_PREVIEW);
}

TEST_F(RecordStreamPanelTest, RemainingMinutesHoldOneGigabyteBack)
{
    const qint64 sum = bitrateSum();
    // The figures below are built from this sum, and with a sum of 0 they would no longer tell one
    // minute from none.
    ASSERT_GT(sum, 0);
    freeBytes = RecordSpace::kReservedBytes;
    EXPECT_EQ(page.getRecordReaminMin(), 0);
    // A rate of 1 kbit/s is 125 bytes a second, so 125 * 60 * sum bytes last exactly one minute.
    // One byte less must give 0, as minutes are rounded down.
    freeBytes = RecordSpace::kReservedBytes + 125 * 60 * sum;
    EXPECT_EQ(page.getRecordReaminMin(), 1);
    freeBytes = RecordSpace::kReservedBytes + 125 * 60 * sum - 1;
    EXPECT_EQ(page.getRecordReaminMin(), 0);
    // Of 2000000000 bytes, 1000000000 are held back. The rest at 8000 kbit/s, or 1000000 bytes a
    // second, lasts 1000 seconds, which is 16 whole minutes.
    EXPECT_EQ(RecordSpace::minutesFor(2000000000, 8000), 16);
    // Less space than the reserve gives 0 and not a negative number; a rate of 0 in the next line
    // gives 0 too, without a division by it.
    EXPECT_EQ(RecordSpace::minutesFor(999999999, 8000), 0);
    EXPECT_EQ(RecordSpace::minutesFor(2000000000, 0), 0);
    // So much space at 1 kbit/s would last more minutes than an int holds. The result is capped at
    // the largest int divided by 60, so the same time in seconds still fits an int.
    EXPECT_EQ(RecordSpace::minutesFor(qint64(1) << 62, 1), std::numeric_limits<int>::max() / 60);

    // A quality with a video rate of "0 Mbps" brings the sum to 0 once it is selected by its
    // index.
    RecordQualityInfo silent{"still", "MP4", "1920x1080", "0 Mbps", "128 kbps", "High", "2", "30"};
    RecordSettingManager::getInstance()->insertCustomRecordQuality(silent);
    RecordSettingManager::getInstance()->updateRecordQualitySelectedIndex(3);
    // With 100 GB free, a result of 0 cannot come from a lack of space; the warning ties it to the
    // bit rate.
    freeBytes = qint64(100) * 1000 * 1000 * 1000;
    EXPECT_EQ(page.getRecordReaminMin(), 0);
    EXPECT_TRUE(log.has(QtWarningMsg, "video Bitrate is ZERO!"));
}

TEST_F(RecordStreamPanelTest, RecordStartsIntoAMissingFolderAndStopWritesLengthThenSize)
{
    ASSERT_FALSE(QDir(recordFolder()).exists());
    // This clock starts before the click and so gives the upper bound for the listed length; the
    // one started after the sink was added gives the lower bound.
    QElapsedTimer started;
    started.start();
    click("btnRecord");
    EXPECT_TRUE(QDir(recordFolder()).exists()) << "the missing folder is made";
    EXPECT_EQ(canvas->count("addRecord"), 1);
    EXPECT_TRUE(page.isRecording());
    // The click alone already counts as recording, but the page stays in CHANGING until the graph
    // reports the sink.
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_CHANGING);
    const QString key = state.recordVideoKey();
    ASSERT_FALSE(key.isEmpty());
    // One tick is given while the page is still changing, and the timer must already show it.
    page.recordStreamPanel().refreshRecordingRunTime();
    auto* timer = child<WidgetLedTimer_macOS1013>("widgetRecordTimer");
    EXPECT_EQ(timer->timeText(), "00:00:01");
    sinkAdded(state.recordSinkId());
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_RECORD);
    ASSERT_TRUE(PlaybackListManager::getInstance()->getPlaybackListKey().contains(key)) << "the entry runs";
    const QString path = canvas->lastRecordParam->getOutputPath();
    // The fake graph writes no file, so the test puts one at the output path for the size to be
    // read from.
    AppTestEnvironment::writeFile(path, QByteArray(4096, 'x'));
    // Five ticks of the status bar within little more than a second of recording: the length is
    // the time recorded, in whole seconds, not the count of ticks.
    QElapsedTimer within;
    within.start();
    // With the tick given before the sink was added, the four below make five. After about 1.2
    // seconds the entry must say 00:00:01, where a count of ticks would say 00:00:05.
    QTest::qWait(1200);
    for (int i = 0; i < 4; ++i)
        page.recordStreamPanel().refreshRecordingRunTime();

    click("btnRecord");
    const qint64 longest = started.elapsed() / 1000;
    const qint64 shortest = within.elapsed() / 1000;
    EXPECT_EQ(canvas->count("deleteSink"), 1);
    // The entry is read before the sink is deleted: the length has to be there as soon as the stop
    // is asked for.
    const QVariantMap stopped = PlaybackListManager::getInstance()->entry(key);
    const QTime length = QTime::fromString(stopped.value("Length").toString(), "hh:mm:ss");
    ASSERT_TRUE(length.isValid()) << stopped.value("Length").toString().toStdString();
    EXPECT_GE(length.msecsSinceStartOfDay() / 1000, shortest) << "the length comes with the request";
    EXPECT_LE(length.msecsSinceStartOfDay() / 1000, longest);
    // The size is kept to be compared with later, since it is written in a second step, after the
    // length.
    const QString sizeBefore = stopped.value("Size").toString();
    EXPECT_TRUE(waitFor([&] { return PlaybackListManager::getInstance()->entry(key).value("Size") != sizeBefore; }, 2000))
        << "the size follows 500 ms later";
    // Saving the list leaves a copy of it beside the list's own file.
    EXPECT_TRUE(QFile::exists(PlaybackListManager::filePath() + "_backup"));
    sinkDeleted(state.recordSinkId());
    EXPECT_FALSE(page.isRecording());
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    // A tick after the end puts the display back to zero instead of counting on.
    page.recordStreamPanel().refreshRecordingRunTime();
    EXPECT_EQ(timer->timeText(), "00:00:00");
}

// The entry shows the finished file's length as a player does, whatever the clock from the press of
// Record says: the whole seconds, the one begun not counted. Each recording starts as soon as the
// last is gone, before the last one's size is read: each entry keeps its own.
TEST_F(RecordStreamPanelTest, AFinishedRecordingIsListedWithItsFilesLengthInWholeSeconds)
{
    // 9.98 seconds must be listed as 9 and not rounded up to 10. The films are written in far
    // other times than they last, so a length taken from the clock would not match.
    const struct {
        double seconds;
        const char* listed;
    } cases[] = {{9.98, "00:00:09"}, {17.2, "00:00:17"}, {2.5, "00:00:02"}};
    PlaybackListManager* list = PlaybackListManager::getInstance();
    QStringList keys;
    for (const auto& c : cases) {
        click("btnRecord");
        const QString key = state.recordVideoKey();
        ASSERT_FALSE(key.isEmpty()) << c.seconds;
        keys << key;
        sinkAdded(state.recordSinkId());
        // The film has to be complete before the stop, because its length is read from the file
        // after that.
        ASSERT_TRUE(makeTestFilm(canvas->lastRecordParam->getOutputPath(), c.seconds)) << c.seconds;
        click("btnRecord");
        sinkDeleted(state.recordSinkId());
        ASSERT_FALSE(page.isRecording()) << c.seconds;
        // The wait is long because the length arrives some time after the sink is gone; it ends as
        // soon as the text matches.
        EXPECT_TRUE(waitFor([&] { return list->entry(key).value("Length").toString() == c.listed; }, 30000))
            << c.seconds << " s listed as " << list->entry(key).value("Length").toString().toStdString();
    }
    // The sizes are checked after the last recording, so a late read that went to the newest entry
    // would leave an earlier one at "0 Kb".
    for (const QString& key : keys)
        EXPECT_TRUE(waitFor([&] { return list->entry(key).value("Size").toString() != "0 Kb"; }, 5000))
            << key.toStdString() << " size " << list->entry(key).value("Size").toString().toStdString();
}

// The muxer finishes the file after the stop's short delay: the entry takes the size of the
// finished file, as the sink leaves, not the size the file had while it was being finished.
TEST_F(RecordStreamPanelTest, AStoppedRecordingIsListedWithTheSizeOfItsFinishedFile)
{
    // Sizes count in thousands and KB drops the remainder: 475679 bytes are "475 KB", not 476. The
    // last case also changes the unit while the file is being finished.
    const struct {
        int whileFinishing;
        int finished;
        const char* listed;
    } cases[] = {{426000, 475679, "475 KB"}, {402000, 476209, "476 KB"}, {1000, 2500000, "2.50 MB"}};
    PlaybackListManager* list = PlaybackListManager::getInstance();
    for (const auto& c : cases) {
        click("btnRecord");
        const QString key = state.recordVideoKey();
        ASSERT_FALSE(key.isEmpty()) << c.finished;
        sinkAdded(state.recordSinkId());
        const QString path = canvas->lastRecordParam->getOutputPath();
        AppTestEnvironment::writeFile(path, QByteArray(c.whileFinishing, 'x'));
        click("btnRecord");
        const QString early = PlaybackListManager::convertVideoSize(c.whileFinishing);
        // This waits for the delayed read to list the unfinished size, so that the check after
        // sinkDeleted() proves a second read.
        ASSERT_TRUE(waitFor([&] { return list->entry(key).value("Size").toString() == early; }, 2000)) << c.finished;
        AppTestEnvironment::writeFile(path, QByteArray(c.finished, 'x'));
        sinkDeleted(state.recordSinkId());
        // There is no waiting here: the finished size must be in the entry by the time the sink's
        // signal has been handled.
        EXPECT_EQ(list->entry(key).value("Size").toString().toStdString(), c.listed) << c.finished;
        // 600 ms outlast the delay of 500 ms after which a size is read, so a late read that put
        // another size back would show.
        QTest::qWait(600);
        EXPECT_EQ(list->entry(key).value("Size").toString().toStdString(), c.listed) << c.finished << " later";
    }
}

TEST_F(RecordStreamPanelTest, AnUncreatableFolderTellsTheUserAndRestoresTheState)
{
    // Nobody can make a folder under /proc, not even root, so the creation fails whoever runs the
    // test.
    PlaybackListManager::getInstance()->updateCurrentRecordPath("/proc/no-such-folder/");
    answer("save-path-not-found=accept");
    click("btnRecord");
    EXPECT_TRUE(waitFor([&] { return log.count("test answers: save-path-not-found shown") == 1; }));
    // The extra time lets anything still queued run, so that a recording started late would be
    // counted below.
    deliver(300);
    EXPECT_EQ(canvas->count("addRecord"), 0);
    EXPECT_FALSE(page.isRecording());
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    EXPECT_TRUE(child<QPushButton>("btnRecord")->isEnabled());
}

// A free space equal to the reserve already counts as full. With another message open the LED
// alone tells of it; without one the message comes as well.
TEST_F(RecordStreamPanelTest, AFullDiskUnderAnotherMessageSetsTheLedAndShowsNoSecondMessage)
{
    freeBytes = RecordSpace::kReservedBytes;
    answer("diskfull=accept");
    KivMessageDialog other(KIV_MESSAGE_ERROR, "other", "other", "OK", QString(), nullptr);
    // The timer fires inside the event loop of exec(), so Record is pressed while the other
    // message is open. Accepting that message afterwards lets exec() return.
    QTimer::singleShot(100, &other, [&] {
        page.onBtnRecordClicked();
        other.accept();
    });
    other.exec();
    deliver(200);
    EXPECT_TRUE(log.count(ledLine(KIV_DEVICE_LED_DISK_FULL)) >= 1);
    EXPECT_EQ(log.count("test answers: diskfull shown"), 0);
    EXPECT_EQ(canvas->count("addRecord"), 0);
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW);

    // Without clearing, the LED line of the first half would satisfy the check at the end of the
    // second.
    log.clear();
    click("btnRecord");
    EXPECT_TRUE(waitFor([&] { return log.count("test answers: diskfull shown") == 1; }));
    EXPECT_TRUE(log.has(QtWarningMsg, "1000000000 bytes free, of which 1000000000 are kept free"));
    deliver(300);
    EXPECT_EQ(canvas->count("addRecord"), 0);
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    EXPECT_TRUE(log.count(ledLine(KIV_DEVICE_LED_DISK_FULL)) >= 1);
}

// A refused start goes back to PREVIEW and a refused stop to RECORD, so the page does not stay in
// CHANGING, for which no signal would come.
TEST_F(RecordStreamPanelTest, ARefusedStartOrStopReturnsToTheStateFound)
{
    canvas->answer("addRecord", -1);
    answer("record-failed=accept");
    click("btnRecord");
    EXPECT_TRUE(waitFor([&] { return page.getCurrentUiState() == KIV_UI_STATE_PREVIEW; }));
    EXPECT_FALSE(page.isRecording());
    // The run time is back at 0, so a failed start leaves no seconds for the next recording.
    EXPECT_EQ(state.recordRunTime(), 0u);
    // The prepared answer stays in force until it is removed, and the start below has to succeed.
    canvas->answers.remove("addRecord");

    click("btnRecord");
    sinkAdded(state.recordSinkId());
    ASSERT_EQ(page.getCurrentUiState(), KIV_UI_STATE_RECORD);
    canvas->answer("deleteSink", false);
    click("btnRecord");
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_RECORD) << "a refused delete goes back";
    EXPECT_TRUE(page.isRecording());
}

// The bandwidth test sends through a stream sink of its own next to a running recording. The page
// must not take that sink for a stream, neither in isStreaming() nor in the timer or the button.
TEST_F(RecordStreamPanelTest, TheBandwidthTestCountsNoStreamAndItsEndKeepsTheRecording)
{
    click("btnRecord");
    sinkAdded(state.recordSinkId());
    ASSERT_EQ(page.getCurrentUiState(), KIV_UI_STATE_RECORD);
    page.recordStreamPanel().startMeasureStreamingBandwidth();
    EXPECT_EQ(canvas->count("addStream"), 1);
    EXPECT_TRUE(log.count(ledLine(KIV_DEVICE_LED_STREAMING_RECORDING)) >= 1);
    // The id is kept now because it is reset to -1 once the sink is gone.
    const int testSink = state.streamSinkId();
    // The signal is the same one a real stream's start gives, so the panel itself has to know that
    // a test is running.
    sinkAdded(testSink);
    EXPECT_FALSE(page.isStreaming());
    page.recordStreamPanel().refreshStreamingRunTime();
    EXPECT_EQ(child<WidgetLedTimer_macOS1013>("widgetStreamTimer")->timeText(), "00:00:00");
    EXPECT_TRUE(child<QPushButton>("btnStream")->styleSheet().contains("stream_btn_fuction_stream_n.png"));
    page.recordStreamPanel().stopMeasureStreamingBandwidth();
    EXPECT_TRUE(canvas->calls.contains(QStringLiteral("deleteSink %1").arg(testSink)));
    sinkDeleted(testSink);
    // The end of the test's sink leads back to RECORD, not to PREVIEW, and clears the stream's
    // sink id but not the recording's.
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_RECORD);
    EXPECT_TRUE(page.isRecording());
    EXPECT_EQ(state.streamSinkId(), -1);
    EXPECT_NE(state.recordSinkId(), -1);
}
