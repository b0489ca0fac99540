// A live stream whose server goes away, as a user meets it on a plain X desktop: the real main
// window on the engine, a loopback nginx with the RTMP module, LIVE and STOP pressed by xdotool.
#include "capture/page/MainPage.h"
#include "controls/RecordStreamPanel.h"
#include "window/MainWindow.h"
#include "support/AppTestEnvironment.h"
#include "support/ProbedMedia.h"
#include "support/RtmpTestServer.h"
#include "support/TestAccounts.h"
#include "support/XdoTool.h"
#include "ui/KivMessageDialog.h"
#include "ui/WidgetLedTimer_macOS1013.h"

#include "KivTestEngine.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kWaitMs = 30000;
// Over a second of the stream's 1.5 Mbit/s.
constexpr qint64 kReceivedBytes = 256 * 1024;

bool clickOn(QWidget* widget)
{
    return XdoTool::clickAt(widget->mapToGlobal(widget->rect().center()));
}

// What the user was told, and whether the stream ended while the message was up.
struct Told {
    bool shown = false;
    QString title;
    QString text;
    bool previewBeforeTheAnswer = false;
    bool answeredByPointer = true;
    bool focused = false;
    QPoint okAt;
    QRect frame;
};

} // namespace

class StreamInterruptionEndToEnd : public testing::Test {
protected:
    AppTestEnvironment env;
    PublishListener listener;
    const int port = freeLoopbackPort();
    std::unique_ptr<RtmpServer> nginx;
    std::unique_ptr<MainWindow> window;
    Told told;
    QTimer messageWatch;

    void SetUp() override
    {
        KivTestEngine::start();
        nginx = std::make_unique<RtmpServer>(port, listener.serverPort());
        if (!nginx->started())
            GTEST_SKIP() << "nginx with the RTMP module is not available: " << nginx->failure().toStdString();
        env.useReturningUser();
        env.useRecordsFolder();
        TestAccounts::useLoopbackRtmp(port);
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, kWaitMs));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 10000));
        if (page().getPreviewMode() != PREVIEW_MODE_MULTIPLE)
            page().changePreviewMode(PREVIEW_MODE_MULTIPLE);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page().getPreviewMode() == PREVIEW_MODE_MULTIPLE; }, kWaitMs));
        const AVSource image = env.savedPicture("picture", Qt::darkCyan);
        ASSERT_FALSE(image.filePath.isEmpty());
        ASSERT_TRUE(page().addAVSourceToMultipleMode(image));
        ASSERT_TRUE(stateIs(KIV_UI_STATE_PREVIEW));
    }

    void TearDown() override
    {
        if (window)
            page().stopPreview();
        window.reset();
        nginx.reset();
    }

    MainPage& page() { return window->getMainPage(); }
    QPushButton* liveButton() { return window->findChild<QPushButton*>(QStringLiteral("btnStream")); }
    QPushButton* recordButton() { return window->findChild<QPushButton*>(QStringLiteral("btnRecord")); }

    bool stateIs(KIV_UI_STATE state, int ms = kWaitMs)
    {
        return QTest::qWaitFor([&] { return page().getCurrentUiState() == state; }, ms);
    }

    QString streamTimer()
    {
        return window->findChild<WidgetLedTimer_macOS1013*>(QStringLiteral("widgetStreamTimer"))->timeText();
    }

    // Notes the "Streaming Interrupted" message once it shows and answers it with its button, by
    // the pointer. Message boxes run loops of their own: this is set up before what brings one.
    void answerTheMessage()
    {
        messageWatch.setInterval(50);
        QObject::connect(&messageWatch, &QTimer::timeout, [this] {
            auto* message = qobject_cast<KivMessageDialog*>(QApplication::activeModalWidget());
            if (!message || !message->isVisible())
                return;
            messageWatch.stop();
            told.shown = true;
            told.title = message->findChild<QLabel*>(QStringLiteral("labelTitle"))->text();
            told.text = message->findChild<QLabel*>(QStringLiteral("labelDescription"))->text();
            // The stream ends while the message waits for its answer.
            told.previewBeforeTheAnswer = QTest::qWaitFor(
                [this] { return !page().isStreaming() && page().getCurrentUiState() == KIV_UI_STATE_PREVIEW; }, kWaitMs);
            // The window manager places the message: it is clicked once it has the focus.
            told.focused = QTest::qWaitForWindowActive(message, 10000);
            auto* ok = message->findChild<QPushButton*>(QStringLiteral("btnOk"));
            told.okAt = ok->mapToGlobal(ok->rect().center());
            told.frame = message->frameGeometry();
            if (!XdoTool::clickAt(told.okAt) || !QTest::qWaitFor([message] { return !message->isVisible(); }, 5000)) {
                told.answeredByPointer = false;
                QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral("/tmp/stream-interrupted-message-%1.png").arg(QCoreApplication::applicationPid()));
                message->close();
            }
        });
        messageWatch.start();
    }

    void pressLiveAndWaitForThePublish()
    {
        listener.bodies.clear();
        ASSERT_TRUE(QTest::qWaitFor([&] { return liveButton()->isEnabled(); }, kWaitMs));
        ASSERT_TRUE(clickOn(liveButton()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !listener.bodies.isEmpty(); }, kWaitMs)) << "nginx was not published to";
        ASSERT_TRUE(stateIs(KIV_UI_STATE_STREAM));
    }

    // The user was told, the page is back to its preview, and the "Streamed" time stays at zero.
    void expectToldAndBackToPreview()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return told.shown; }, kWaitMs)) << "no message";
        EXPECT_EQ(told.title, "Streaming Interrupted");
        EXPECT_EQ(told.text, "Streaming stopped as the network is not responding. Please check network status.");
        EXPECT_TRUE(told.previewBeforeTheAnswer) << "the stream ends with the message";
        EXPECT_TRUE(told.answeredByPointer) << "the message's button closes it; focused " << told.focused << ", at "
                                            << told.okAt.x() << "," << told.okAt.y() << " frame " << told.frame.x() << ","
                                            << told.frame.y() << " " << told.frame.width() << "x" << told.frame.height();
        ASSERT_TRUE(stateIs(KIV_UI_STATE_PREVIEW));
        EXPECT_FALSE(page().isStreaming());
        // The status bar counts the streamed time each second: past two of its ticks it still shows zero.
        QTest::qWait(2500);
        EXPECT_EQ(streamTimer(), "00:00:00");
        EXPECT_EQ(page().getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    }
};

TEST_F(StreamInterruptionEndToEnd, AServerLostMidStreamIsToldTheStreamEndsAndANewLiveWorks)
{
    pressLiveAndWaitForThePublish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return streamTimer() >= "00:00:02"; }, kWaitMs));

    answerTheMessage();
    nginx->stop();
    expectToldAndBackToPreview();

    // The server comes back: LIVE streams to it again.
    nginx = std::make_unique<RtmpServer>(port, listener.serverPort());
    ASSERT_TRUE(nginx->started()) << nginx->failure().toStdString();
    pressLiveAndWaitForThePublish();
    // Some hundreds of kilobytes of the stream at nginx, however slow the machine.
    const QString recorded = nginx->recordDir() + "/k1.flv";
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(recorded).size() > kReceivedBytes; }, 60000))
        << QFileInfo(recorded).size() << " bytes received";
    ASSERT_TRUE(clickOn(liveButton()));
    ASSERT_TRUE(stateIs(KIV_UI_STATE_PREVIEW));
    EXPECT_FALSE(page().isStreaming());
    nginx->stop();
    const Probed received = probeMedia(recorded);
    EXPECT_EQ(received.video, "h264") << recorded.toStdString();
    EXPECT_GT(received.seconds, 0.5);
}

TEST_F(StreamInterruptionEndToEnd, LiveWithTheServerDownIsToldAndTheStreamEnds)
{
    nginx->stop();
    answerTheMessage();
    ASSERT_TRUE(clickOn(liveButton()));
    expectToldAndBackToPreview();
    EXPECT_TRUE(liveButton()->isEnabled());
}

// STOP on a stream whose server is gone ends it at once, whatever the sink reports.
TEST_F(StreamInterruptionEndToEnd, StopOnAFailedStreamEndsIt)
{
    pressLiveAndWaitForThePublish();
    // Should the message come before the click, it is answered; the stream has ended either way.
    answerTheMessage();
    nginx->stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page().recordStreamPanel().getStreamingStatus() != STREAM_STATUS_STREAMING; }, kWaitMs));
    if (page().isStreaming()) {
        ASSERT_TRUE(clickOn(liveButton()));
    }
    ASSERT_TRUE(stateIs(KIV_UI_STATE_PREVIEW));
    EXPECT_FALSE(page().isStreaming());
    QTest::qWait(2500);
    EXPECT_EQ(streamTimer(), "00:00:00");
    EXPECT_EQ(page().getCurrentUiState(), KIV_UI_STATE_PREVIEW);
}

// The streamed time stops when the stream's sink fails: it counts on neither while the stream is
// given its second to recover nor while it ends.
TEST_F(StreamInterruptionEndToEnd, AFailedStreamsTimeStopsAtTheFailure)
{
    pressLiveAndWaitForThePublish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return streamTimer() >= "00:00:02"; }, kWaitMs));
    answerTheMessage();
    nginx->stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page().recordStreamPanel().getStreamingStatus() != STREAM_STATUS_STREAMING; }, kWaitMs));
    const QString atFailure = streamTimer();
    QStringList shown;
    QTimer timerWatch;
    timerWatch.setInterval(20);
    QObject::connect(&timerWatch, &QTimer::timeout, [&] {
        if (!shown.contains(streamTimer()))
            shown << streamTimer();
    });
    timerWatch.start();
    expectToldAndBackToPreview();
    timerWatch.stop();
    shown.removeAll(atFailure);
    shown.removeAll(QStringLiteral("00:00:00"));
    EXPECT_TRUE(shown.isEmpty()) << "at the failure " << atFailure.toStdString() << ", then " << shown.join(' ').toStdString();
}

// The stream's STOP clicked while the recording's STOP is still under way ends the stream too,
// however soon after the first it comes.
TEST_F(StreamInterruptionEndToEnd, TwoStopsCloseTogetherEndTheRecordingAndTheStream)
{
    for (const int gapMs : {100, 300}) {
        SCOPED_TRACE(gapMs);
        pressLiveAndWaitForThePublish();
        ASSERT_TRUE(QTest::qWaitFor([&] { return recordButton()->isEnabled(); }, kWaitMs));
        ASSERT_TRUE(clickOn(recordButton()));
        ASSERT_TRUE(stateIs(KIV_UI_STATE_STREAM_AND_RECORD));
        ASSERT_TRUE(QTest::qWaitFor([&] { return recordButton()->isEnabled(); }, kWaitMs));
        ASSERT_TRUE(clickOn(recordButton()));
        QTest::qWait(gapMs);
        ASSERT_TRUE(clickOn(liveButton()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !page().isStreaming() && !page().isRecording(); }, kWaitMs))
            << "streaming " << page().isStreaming() << ", recording " << page().isRecording();
        EXPECT_TRUE(stateIs(KIV_UI_STATE_PREVIEW)) << page().getCurrentUiState();
    }
}
