/*
 * Starts and stops streams from the page and checks how they share the page with a recording: the
 * backup that follows a stream, a full disk, a platform that cannot be reached, and stops given
 * while another change is under way. The account is stored before the form is wired, through the
 * storeAccounts() hook that the fixture's SetUp() calls. As the graph is a fake, a stream or
 * recording starts and ends for the page when the test sends the sink's signal.
 */
#include "controls/RecordStreamPanelFixture.h"

#include "accounts/store/CdnStreamingManager.h"
#include "accounts/signin/KIVCdnSettings.h"
#include "foundation/SettingFiles.h"
#include "ui/KivMessageDialog.h"
#include "ui/WidgetLedTimer_macOS1013.h"

#include <QCheckBox>
#include <QSettings>
#include <QTcpServer>
#include <QTimer>

// Streaming from the page to a custom server over the recording fake graph.
class StreamControls : public RecordStreamPanelTest {
protected:
    void storeAccounts() override
    {
        TestAccounts::use({{"CdnType", 0}, {"ServerUrl", "rtmp://127.0.0.1/live"}, {"StreamKey", "k1"}});
    }

    // The setting is changed through the check box, as a user does it, and the events it causes
    // are delivered before the test goes on.
    void backup(bool on)
    {
        child<QCheckBox>("checkBoxStreamWithRecord")->setChecked(on);
        deliver();
    }
};

TEST_F(StreamControls, ACustomServerStreamsWithoutAProbeAndStopsAgain)
{
    ASSERT_TRUE(child<QPushButton>("btnStream")->isEnabled());
    click("btnStream");
    ASSERT_EQ(canvas->count("addStream"), 1);
    EXPECT_TRUE(canvas->callsNamed("addStream").first().contains("k1") || canvas->lastStreamParam);
    EXPECT_TRUE(page.isStreaming());
    // Until this signal the stream counts as running but the page has not reached STREAM.
    sinkAdded(state.streamSinkId());
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_STREAM);
    page.recordStreamPanel().refreshStreamingRunTime();
    EXPECT_EQ(child<WidgetLedTimer_macOS1013>("widgetStreamTimer")->timeText(), "00:00:01");
    click("btnStream");
    EXPECT_EQ(canvas->count("deleteSink"), 1);
    EXPECT_TRUE(log.count(ledLine(KIV_DEVICE_LED_PREVIEW)) >= 1);
    // The sink id is still set here: the stop was asked for, but the sink's end has not been
    // reported yet.
    sinkDeleted(state.streamSinkId());
    EXPECT_FALSE(page.isStreaming());
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    page.recordStreamPanel().refreshStreamingRunTime();
    EXPECT_EQ(child<WidgetLedTimer_macOS1013>("widgetStreamTimer")->timeText(), "00:00:00");
}

// With the backup on, a stream needs room for its recording, so a full disk keeps the stream
// itself from starting. With the backup off the same disk is no obstacle.
TEST_F(StreamControls, WithTheBackupOnAFullDiskStartsNoStreamAlsoUnderAnotherMessage)
{
    backup(true);
    freeBytes = RecordSpace::kReservedBytes;
    answer("diskfull=accept");
    KivMessageDialog other(KIV_MESSAGE_ERROR, "other", "other", "OK", QString(), nullptr);
    // The start is made from within the event loop of exec(), while the other message is open, so
    // a disk message on top of it would be a second one.
    QTimer::singleShot(100, &other, [&] {
        page.recordStreamPanel().startStreaming();
        other.accept();
    });
    other.exec();
    deliver(200);
    EXPECT_EQ(canvas->count("addStream"), 0) << "no stream records onto a full disk";
    EXPECT_FALSE(page.isStreaming());
    EXPECT_EQ(log.count("test answers: diskfull shown"), 0);
    EXPECT_TRUE(log.count(ledLine(KIV_DEVICE_LED_DISK_FULL)) >= 1);
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW);

    page.recordStreamPanel().startStreaming();
    // The log was not cleared, so the count of 1 also confirms that the first attempt showed no
    // message. The message is answered before startStreaming() returns, hence no waiting.
    EXPECT_EQ(log.count("test answers: diskfull shown"), 1);
    EXPECT_EQ(canvas->count("addStream"), 0);
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW);

    backup(false);
    page.recordStreamPanel().startStreaming();
    EXPECT_EQ(canvas->count("addStream"), 1) << "without the backup the disk is not asked";
}

TEST_F(StreamControls, WithTheBackupTheStreamStartsTheRecordingAndItsEndDeletesIt)
{
    backup(true);
    page.recordStreamPanel().startStreaming();
    ASSERT_EQ(canvas->count("addStream"), 1);
    // The recording is asked for when the stream's sink is reported, not together with the stream,
    // so a stream that fails to start makes no file.
    sinkAdded(state.streamSinkId());
    EXPECT_EQ(canvas->count("addRecord"), 1) << "the backup recording follows the stream";
    EXPECT_TRUE(page.isRecording());
    sinkAdded(state.recordSinkId());
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_STREAM_AND_RECORD);
    // The id is read while the recording runs, to find its deletion among the calls afterwards.
    const int recordSink = state.recordSinkId();
    page.stopStreaming();
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW) << "preview at once while the backup records";
    // The end of the stream's sink is what has to lead to the end of the backup recording, without
    // a click on Record.
    sinkDeleted(state.streamSinkId());
    EXPECT_TRUE(canvas->calls.contains(QStringLiteral("deleteSink %1").arg(recordSink)));
}

TEST_F(StreamControls, AnUnreachablePlatformShowsStreamingInterruptedWithLedSevenThenOne)
{
    // Listening gives a port that is free at this moment, and closing the server leaves nobody
    // behind it. A connection to it is then refused at once instead of running into a timeout.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString refused = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    // The platform's address is replaced in the settings file, so the request goes to the closed
    // local port and needs no network.
    QSettings(BREvantNova::getCommonSettingsFilePath(), QSettings::NativeFormat)
        .setValue(QLatin1String(KIVCdnSettings::TwitchSite.key), refused);
    TestAccounts::use({{"CdnType", 3}, {"ServerUrl", "rtmp://127.0.0.1/app"}, {"StreamKey", "k2"}});
    answer("network-broken=accept");
    page.recordStreamPanel().startStreaming();
    EXPECT_EQ(log.count("test answers: network-broken shown"), 1);
    EXPECT_EQ(canvas->count("addStream"), 0);
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    const QList<QtLogCapture::Line> lines = log.lines();
    // Both indexes start at -1, and each keeps the last match. If the preview LED is missing, or
    // the broken network LED is lit again after it, oneAfter stays below seven and the test fails.
    int seven = -1;
    int oneAfter = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].text.contains(ledLine(KIV_DEVICE_LED_NETWORK_BROKEN)))
            seven = i;
        if (seven >= 0 && i > seven && lines[i].text.contains(ledLine(KIV_DEVICE_LED_PREVIEW)))
            oneAfter = i;
    }
    EXPECT_GE(seven, 0);
    EXPECT_GT(oneAfter, seven);
}

// A STOP given while the page still changes for the other output's STOP, or for its start, ends
// its output once that change is over: none is dropped, and the buttons show what runs meanwhile.
TEST_F(StreamControls, TwoStopsCloseTogetherEndBothOutputs)
{
    const struct {
        const char* first;
        const char* second;
    } rows[] = {
        {"btnRecord", "btnStream"},
        {"btnStream", "btnRecord"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.first) + " then " + row.second);
        click("btnStream");
        sinkAdded(state.streamSinkId());
        click("btnRecord");
        sinkAdded(state.recordSinkId());
        ASSERT_EQ(page.getCurrentUiState(), KIV_UI_STATE_STREAM_AND_RECORD);
        // Both ids are kept before the first stop, since the page gives an id up when its sink is
        // gone.
        const int recordSink = state.recordSinkId();
        const int streamSink = state.streamSinkId();
        const bool recordFirst = QByteArray(row.first) == "btnRecord";
        click(row.first);
        // The looks in between are checked in this order of the stops alone; the end result is
        // checked in both.
        if (recordFirst) {
            ASSERT_EQ(page.getCurrentUiState(), KIV_UI_STATE_CHANGING);
            EXPECT_TRUE(child<QPushButton>("btnStream")->styleSheet().contains("stream_btn_fuction_stop_n.png"))
                << "the stream runs on while the recording stops";
            EXPECT_TRUE(child<QPushButton>("btnRecord")->styleSheet().contains("rec_btn_fuction_stop_n.png"))
                << "the recording runs until its file is closed";
        }
        // The second STOP comes before the first sink has been reported gone, so the page has to
        // remember it.
        click(row.second);
        // The sinks leave in the order in which they were stopped.
        sinkDeleted(recordFirst ? recordSink : streamSink);
        sinkDeleted(recordFirst ? streamSink : recordSink);
        EXPECT_TRUE(canvas->calls.contains(QStringLiteral("deleteSink %1").arg(recordSink)));
        EXPECT_TRUE(canvas->calls.contains(QStringLiteral("deleteSink %1").arg(streamSink)));
        EXPECT_FALSE(page.isRecording());
        EXPECT_FALSE(page.isStreaming());
        // The page must be back in PREVIEW for the next row too, which starts both outputs again
        // on the same page.
        EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    }
}

TEST_F(StreamControls, TheRecordingsStopDuringTheStreamsStartEndsTheRecordingOnly)
{
    click("btnRecord");
    sinkAdded(state.recordSinkId());
    const int recordSink = state.recordSinkId();
    // The stream's start is left open on purpose: without the sink's signal the page stays in
    // CHANGING when the recording's STOP arrives.
    click("btnStream");
    ASSERT_EQ(page.getCurrentUiState(), KIV_UI_STATE_CHANGING);
    click("btnRecord");
    EXPECT_FALSE(child<QPushButton>("btnRecord")->isEnabled()) << "its STOP is taken";
    EXPECT_FALSE(canvas->calls.contains(QStringLiteral("deleteSink %1").arg(recordSink))) << "not before the stream has started";
    sinkAdded(state.streamSinkId());
    // One more turn of the event loop lets the STOP that was held back go out.
    deliver();
    ASSERT_TRUE(canvas->calls.contains(QStringLiteral("deleteSink %1").arg(recordSink)));
    sinkDeleted(recordSink);
    EXPECT_FALSE(page.isRecording());
    EXPECT_TRUE(page.isStreaming());
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_STREAM);
}

// The stream's time stops when its sink reports the failure, before the stream is ended for it.
TEST_F(StreamControls, AFailedStreamsTimeStopsAtTheFailure)
{
    // The stream is brought to one second first, so that a stopped clock can be told from one that
    // never ran or was set to zero.
    click("btnStream");
    sinkAdded(state.streamSinkId());
    page.recordStreamPanel().refreshStreamingRunTime();
    ASSERT_EQ(child<WidgetLedTimer_macOS1013>("widgetStreamTimer")->timeText(), "00:00:01");
    // From here on the fake graph reports the sink as disconnected when it is asked for the
    // status.
    canvas->answer("getStreamingStatus", int(STREAM_STATUS_DISCONNECTED));
    page.recordStreamPanel().refreshStreamingRunTime();
    page.recordStreamPanel().refreshStreamingRunTime();
    // The page still counts the stream as running, so the time stands still because of the status
    // and not because the stream has ended.
    EXPECT_TRUE(page.isStreaming());
    EXPECT_EQ(child<WidgetLedTimer_macOS1013>("widgetStreamTimer")->timeText(), "00:00:01");
}
