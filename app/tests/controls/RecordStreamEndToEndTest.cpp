#include "accounts/store/CdnStreamingManager.h"
#include "accounts/signin/KIVCdnSettings.h"
#include "capture/page/MainPage.h"
#include "controls/RecordStreamPanel.h"
#include "capture/MainPageTestAccess.h"
#include "devices/QtLogCapture.h"
#include "foundation/SettingFiles.h"
#include "media/RecordSettingManager.h"
#include "models/PlaybackListManager.h"
#include "output/encoder/VideoEncodingProfile.h"
#include "support/AppTestEnvironment.h"
#include "support/ProbedMedia.h"
#include "support/RtmpTestServer.h"
#include "support/TestAccounts.h"
#include "support/WhenShown.h"
#include "settings/DialogEditRecordQuality.h"
#include "ui/WidgetLedTimer_macOS1013.h"
#include "ui/WidgetStatusbarInfo_macOS1013.h"
#include "window/MainWindow.h"

#include "KivTestEngine.h"
#include "KivoFakeService.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTime>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Every frame decodes: ffmpeg reports no error.
QString decodeErrors(const QString& path)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-i", path, "-f", "null", "-"});
    if (!ffmpeg.waitForFinished(60000))
        return QStringLiteral("ffmpeg did not finish");
    const QString errors = QString::fromUtf8(ffmpeg.readAllStandardError()).trimmed();
    return ffmpeg.exitCode() == 0 ? errors : QStringLiteral("exit %1: %2").arg(ffmpeg.exitCode()).arg(errors);
}

bool namesTheKey(const QString& text)
{
    return text.contains(QRegularExpression(QStringLiteral("(^|[^A-Za-z0-9_])k1($|[^A-Za-z0-9_])")));
}

// Where the first packet of each stream of a file starts and its last one ends, in seconds.
struct StreamEdges {
    double videoStart = -1, videoEnd = -1, audioStart = -1, audioEnd = -1;
};

StreamEdges streamEdges(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-show_entries", "packet=codec_type,pts_time,duration_time", "-of",
                              "csv=p=0", path});
    StreamEdges edges;
    if (!ffprobe.waitForFinished(30000))
        return edges;
    for (const QString& line : QString::fromUtf8(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.trimmed().split(',');
        if (fields.size() < 3)
            continue;
        const bool video = fields[0] == "video";
        double& start = video ? edges.videoStart : edges.audioStart;
        double& end = video ? edges.videoEnd : edges.audioEnd;
        const double at = fields[1].toDouble();
        start = start < 0 ? at : std::min(start, at);
        end = std::max(end, at + fields[2].toDouble());
    }
    return edges;
}

QStringList filesIn(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

} // namespace

// The user's road in the real main window on the real engine: a canvas with a picture and a
// text, recorded, streamed to a loopback nginx with a backup recording, snapshots, and a
// bandwidth test during a recording.
class RecordStreamEndToEnd : public testing::Test {
protected:
    AppTestEnvironment env;
    const QString engineLog = KivTestEngine::start();
    QtLogCapture log;
    PublishListener listener;
    int port = freeLoopbackPort();
    RtmpServer nginx{port, listener.serverPort()};
    KivoFakeService platformSite;
    QString records;
    QString snapshots;
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        if (!nginx.started())
            GTEST_SKIP() << "nginx with the RTMP module is not available: " << nginx.failure().toStdString();
        env.useReturningUser();
        // A refused recording's message closes at once: the test then fails on the state it waits
        // for, where the open message would hold the press until the test's time ran out.
        qputenv("BREVANT_NOVA_TEST_ANSWERS", "diskfull=accept;save-path-not-found=accept");
        QSettings common(env.settingsFile("common_setting"), QSettings::NativeFormat);
        common.setValue(QLatin1String(KIVCdnSettings::TwitchSite.key), platformSite.baseUrl());
        common.sync();
        platformSite.route("GET", "/", 200, "<html></html>");
        records = env.useRecordsFolder();
        if (const QString full = AppTestEnvironment::noRoomToRecord(records); !full.isEmpty())
            GTEST_SKIP() << full.toStdString();
        snapshots = env.root() + "/pictures/";
        PlaybackListManager::getInstance()->updateCurrentSnapshotPath(snapshots);
        TestAccounts::useLoopbackRtmp(port);
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, 30000));
        if (page().getPreviewMode() != PREVIEW_MODE_MULTIPLE)
            page().changePreviewMode(PREVIEW_MODE_MULTIPLE);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page().getPreviewMode() == PREVIEW_MODE_MULTIPLE; }, 30000));
        addPictureAndText();
    }

    void TearDown() override
    {
        if (HasFailure())
            QFile::copy(engineLog, QStringLiteral("/tmp/i40-engine-%1.log").arg(QCoreApplication::applicationPid()));
        if (window)
            page().stopPreview();
        window.reset();
        qunsetenv("BREVANT_NOVA_TEST_ANSWERS");
    }

    MainPage& page() { return window->getMainPage(); }

    template <typename T = QWidget>
    T* child(const char* name)
    {
        return window->findChild<T*>(QLatin1String(name));
    }

    void addPictureAndText()
    {
        const AVSource image = env.savedPicture("picture", Qt::darkCyan);
        ASSERT_FALSE(image.filePath.isEmpty());
        ASSERT_TRUE(page().addAVSourceToMultipleMode(image));
        AVSource text;
        text.type = AVSource::TEXT;
        text.text = "Brevant";
        text.title = "text";
        ASSERT_TRUE(page().addAVSourceToMultipleMode(text));
    }

    bool stateIs(KIV_UI_STATE state, int ms = 20000)
    {
        return QTest::qWaitFor([&] { return page().getCurrentUiState() == state; }, ms);
    }

    // The captured log lines that mention a word, for a failure's message.
    QString linesAbout(const char* word)
    {
        QStringList found;
        for (const QtLogCapture::Line& line : log.lines()) {
            if (line.text.contains(QLatin1String(word)))
                found << line.text;
        }
        return found.join('\n');
    }

    QString timerText(const char* name) { return child<WidgetLedTimer_macOS1013>(name)->timeText(); }

    QSize presetSize()
    {
        const RecordQualityParam param = page().recordStreamPanel().choices().getCurrentRecordQualityParam();
        return param.profile.getVideoProfileCount() > 0 ? param.profile.getVideoProfile(0)->getResolution() : QSize();
    }
};

TEST_F(RecordStreamEndToEnd, RecordFiveSecondsThenStreamWithItsBackupThenSnapshots)
{
    // Record: click, watch the timer reach five seconds, click again.
    const QSize size = presetSize();
    ASSERT_TRUE(size.isValid());
    QElapsedTimer sincePress;
    sincePress.start();
    child<QPushButton>("btnRecord")->click();
    ASSERT_TRUE(stateIs(KIV_UI_STATE_RECORD)) << KivTestEngine::logText().right(4000).toStdString();
    const QString key = MainPageTestAccess(page()).recordVideoKey();
    // The clock starts once the file holds media: on a busy machine the recording's start may come
    // a while after the press.
    const QString recording = PlaybackListManager::getInstance()->getFileNameByGroupKey(key);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(recording).size() > 0; }, 30000)) << recording.toStdString();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return timerText("widgetRecordTimer") >= "00:00:05" && clock.elapsed() >= 5000; },
                                30000));
    const double ran = sincePress.elapsed() / 1000.0;
    child<QPushButton>("btnRecord")->click();
    ASSERT_TRUE(stateIs(KIV_UI_STATE_PREVIEW));
    QTest::qWait(1000);
    PlaybackListManager* list = PlaybackListManager::getInstance();
    const QString recorded = list->getFileNameByGroupKey(key);
    ASSERT_TRUE(QFile::exists(recorded)) << recorded.toStdString();
    const Probed file = probeMedia(recorded);
    EXPECT_TRUE(file.format.contains("mp4")) << file.format.toStdString();
    EXPECT_EQ(file.video, "h264");
    EXPECT_EQ(file.audio, "aac");
    EXPECT_EQ(QSize(file.width, file.height), size);
    // The file holds the five seconds the timer showed, and no more than the recording ran.
    EXPECT_GE(file.seconds, 4.5);
    EXPECT_LE(file.seconds, ran + 0.5) << ran << " s ran; the picture to " << file.videoEnd << " s, the sound to "
                                       << file.audioEnd << " s";
    EXPECT_EQ(decodeErrors(recorded), QString());
    // The list's length is the file's in whole seconds, read from the file once it is closed. Readers
    // differ by a few tenths on where a file written in fragments ends, when its tracks end apart.
    const auto listedSeconds = [&] {
        return QTime::fromString(list->entry(key).value("Length").toString(), "hh:mm:ss").msecsSinceStartOfDay() / 1000.0;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return listedSeconds() <= file.seconds + 0.4; }, 20000))
        << list->entry(key).value("Length").toString().toStdString() << " for " << file.seconds << " s\n"
        << linesAbout("RecordedLength").toStdString();
    EXPECT_GT(listedSeconds(), file.seconds - 1.05) << list->entry(key).value("Length").toString().toStdString();
    EXPECT_NE(list->entry(key).value("Size").toString(), "0 Kb");

    // Stream with the backup on: nginx is asked for k1, the timer counts and the rate shows.
    child<QCheckBox>("checkBoxStreamWithRecord")->click();
    QTest::qWait(200);
    child<QPushButton>("btnStream")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !listener.bodies.isEmpty(); }, 20000));
    EXPECT_TRUE(listener.bodies.first().contains("name=k1&")) << listener.bodies.first().toStdString();
    ASSERT_TRUE(stateIs(KIV_UI_STATE_STREAM_AND_RECORD));
    ASSERT_TRUE(QTest::qWaitFor([&] { return timerText("widgetStreamTimer") >= "00:00:03"; }, 10000));
    // The rate is measured over windows of half a second: on a slow machine the first may still run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return page().recordStreamPanel().getStreamingUploadBitrate() > 0.0; }, 5000));
    const QString backupKey = MainPageTestAccess(page()).recordVideoKey();
    child<QPushButton>("btnStream")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page().isStreaming() && !page().isRecording(); }, 20000));
    ASSERT_TRUE(stateIs(KIV_UI_STATE_PREVIEW));
    QTest::qWait(1000);
    const QString backup = list->getFileNameByGroupKey(backupKey);
    EXPECT_EQ(probeMedia(backup).video, "h264") << backup.toStdString();
    EXPECT_EQ(decodeErrors(backup), QString());
    nginx.stop();
    const QString flv = nginx.recordDir() + "/k1.flv";
    EXPECT_EQ(probeMedia(flv).video, "h264");
    EXPECT_EQ(decodeErrors(flv), QString());
    for (const QtLogCapture::Line& line : log.lines())
        EXPECT_FALSE(namesTheKey(line.text)) << line.text.toStdString();
    child<QCheckBox>("checkBoxStreamWithRecord")->click();
    QTest::qWait(200);

    // A snapshot: a PNG at the canvas size with its entry, and the flash over the preview ends.
    const int entries = list->getPlaybackListKey().size();
    child<QPushButton>("btnSnapshot")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return filesIn(snapshots, "*.png").size() == 1; }, 15000))
        << linesAbout("napshot").toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return child<QPushButton>("btnSnapshot")->isEnabled() && !MainPageTestAccess(page()).snapshotTimer(); },
        5000));
    const QString shot = snapshots + filesIn(snapshots, "*.png").first();
    EXPECT_EQ(QImage(shot).size(), QSize(1280, 720));
    ASSERT_EQ(list->getPlaybackListKey().size(), entries + 1);
    const QString shotKey = list->getPlaybackListKey().last();
    EXPECT_EQ(list->getFileNameByGroupKey(shotKey), shot);
    EXPECT_EQ(list->entry(shotKey).value("Resolution").toString(), "1280x720");
    EXPECT_EQ(MainPageTestAccess(page()).snapshotShown(), 0) << "the flash ends removed";
    // The status bar names the file written.
    auto* bar = child<WidgetStatusbarInfo_macOS1013>("widgetStatusbarInfo");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->notice().contains(shot); }, 5000)) << bar->notice().toStdString();

    // A second snapshot after the first one's flash: its own file, also at the canvas size.
    child<QPushButton>("btnSnapshot")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return filesIn(snapshots, "*.png").size() == 2; }, 15000))
        << linesAbout("napshot").toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return child<QPushButton>("btnSnapshot")->isEnabled() && !MainPageTestAccess(page()).snapshotTimer(); },
        5000));
    ASSERT_EQ(list->getPlaybackListKey().size(), entries + 2);
    const QString second = list->getFileNameByGroupKey(list->getPlaybackListKey().last());
    EXPECT_NE(second, shot);
    EXPECT_EQ(QImage(second).size(), QSize(1280, 720)) << second.toStdString();
}

// H.265 chosen in the record panel's codec list records: REC, some of the recording written, REC, and the file
// decodes as H.265 with its sound.
TEST_F(RecordStreamEndToEnd, H265ChosenOnTheRecordPanelRecordsAndDecodes)
{
    auto* codec = child<QComboBox>("cbVideoEncoder");
    ASSERT_NE(codec, nullptr);
    const int h265 = codec->findText("H.265");
    ASSERT_GE(h265, 0) << "H.265 is not offered";
    codec->setCurrentIndex(h265);
    // A failure's message box would wait for the user: it is noted and closed.
    QString failureShown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            failureShown = box->objectName() + " " + box->windowTitle();
            box->close();
        }
    });
    closer.start(200);
    child<QPushButton>("btnRecord")->click();
    ASSERT_TRUE(stateIs(KIV_UI_STATE_RECORD)) << failureShown.toStdString();
    const QString key = MainPageTestAccess(page()).recordVideoKey();
    const QString recorded = PlaybackListManager::getInstance()->getFileNameByGroupKey(key);
    // Some hundreds of kilobytes of the recording written, however slow the machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(recorded).size() > 200 * 1024; }, 60000))
        << QFileInfo(recorded).size() << " bytes written to " << recorded.toStdString();
    child<QPushButton>("btnRecord")->click();
    ASSERT_TRUE(stateIs(KIV_UI_STATE_PREVIEW));
    QTest::qWait(1000);
    ASSERT_TRUE(QFile::exists(recorded)) << recorded.toStdString();
    const Probed file = probeMedia(recorded);
    EXPECT_EQ(file.video, "hevc");
    EXPECT_EQ(file.audio, "aac");
    EXPECT_GT(file.seconds, 0.0);
    EXPECT_EQ(decodeErrors(recorded), QString());
    EXPECT_FALSE(KivTestEngine::logText().contains("failed to create element"));
    EXPECT_EQ(failureShown.toStdString(), "");
}

// The record folder removed while the recording runs: the user is told while it runs, the page
// goes back to its preview, and REC then makes the folder again and records a clean file.
TEST_F(RecordStreamEndToEnd, ARecordFolderRemovedWhileRecordingIsToldAndTheNextRecordingIsClean)
{
    child<QPushButton>("btnRecord")->click();
    ASSERT_TRUE(stateIs(KIV_UI_STATE_RECORD));
    const auto recordingOf = [&] {
        return PlaybackListManager::getInstance()->getFileNameByGroupKey(MainPageTestAccess(page()).recordVideoKey());
    };
    const QString lost = recordingOf();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(lost).size() > 0; }, 30000)) << lost.toStdString();
    const QString folder = QFileInfo(lost).absolutePath();
    ASSERT_TRUE(QDir(folder).removeRecursively());

    EXPECT_TRUE(QTest::qWaitFor([&] { return log.count("test answers: save-path-not-found shown") == 1; }, 30000))
        << linesAbout("recording").toStdString();
    EXPECT_TRUE(stateIs(KIV_UI_STATE_PREVIEW));

    child<QPushButton>("btnRecord")->click();
    ASSERT_TRUE(stateIs(KIV_UI_STATE_RECORD));
    const QString next = recordingOf();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(next).size() > 100 * 1024; }, 60000)) << next.toStdString();
    child<QPushButton>("btnRecord")->click();
    ASSERT_TRUE(stateIs(KIV_UI_STATE_PREVIEW));
    EXPECT_EQ(decodeErrors(next), QString());
    EXPECT_GT(probeMedia(next).seconds, 0.0);
    EXPECT_EQ(log.count("test answers: save-path-not-found shown"), 1);
}

// LIVE pressed three times in a row, each stream stopped with LIVE: what the server received of
// each begins its picture within a frame of its sound and ends both within a tenth of a second.
TEST_F(RecordStreamEndToEnd, StreamsInARowBeginAndEndTheirPictureWithTheirSound)
{
    for (int round = 0; round < 3; ++round) {
        child<QPushButton>("btnStream")->click();
        ASSERT_TRUE(stateIs(KIV_UI_STATE_STREAM)) << "round " << round;
        // The stream flows once the server takes it, which may be a while after the press.
        ASSERT_TRUE(QTest::qWaitFor([&] { return page().recordStreamPanel().getStreamingUploadBitrate() > 0.0; }, 30000));
        QElapsedTimer flowing;
        flowing.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return flowing.elapsed() >= 3000; }, 30000));
        child<QPushButton>("btnStream")->click();
        ASSERT_TRUE(stateIs(KIV_UI_STATE_PREVIEW)) << "round " << round;
        // The server closes its file once the publisher has gone; the stream begins at a key frame.
        const QString flv = nginx.recordDir() + "/k1.flv";
        StreamEdges edges;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            edges = streamEdges(flv);
            return edges.videoEnd > 1.0 && edges.audioEnd > 1.0;
        }, 20000)) << "round " << round << ": " << QDir(nginx.recordDir()).entryList(QDir::Files).join(' ').toStdString()
                   << " video " << edges.videoStart << "-" << edges.videoEnd << " audio " << edges.audioStart << "-"
                   << edges.audioEnd;
        EXPECT_NEAR(edges.videoStart, edges.audioStart, 0.034) << "round " << round;
        EXPECT_NEAR(edges.videoEnd, edges.audioEnd, 0.1) << "round " << round;
        EXPECT_EQ(decodeErrors(flv), QString()) << "round " << round;
        ASSERT_TRUE(QFile::remove(flv));
    }
}

// The user's own quality made under H.264 in MKV stays chosen when the codec becomes H.265, and
// REC writes an MKV of H.265: each codec has its own preset list, and the choice goes along.
TEST_F(RecordStreamEndToEnd, AnMkvQualityMadeUnderH264StaysChosenWhenTheCodecBecomesH265)
{
    auto* codec = child<QComboBox>("cbVideoEncoder");
    auto* qualities = child<QComboBox>("cbRecordQuality");
    ASSERT_NE(codec, nullptr);
    ASSERT_NE(qualities, nullptr);
    const int h264 = codec->findText("H.264");
    const int h265 = codec->findText("H.265");
    ASSERT_GE(h264, 0);
    ASSERT_GE(h265, 0) << "H.265 is not offered";
    codec->setCurrentIndex(h264);
    ASSERT_TRUE(QTest::qWaitFor([] { return RecordSettingManager::getInstance()->getSelectedVideoEncoderType() ==
                                            VIDEO_ENCODER_VTENC_HARDWARE_H264; }, 20000));
    bool added = false;
    WhenShown::modal<DialogEditRecordQuality>([&](DialogEditRecordQuality* dialog) {
        dialog->findChild<QComboBox*>("cbFileFormat")->setCurrentText("mkv");
        dialog->findChild<QComboBox*>("cbResolution")->setCurrentText("1280x720");
        QTest::keyClicks(dialog->findChild<QLineEdit*>("editProfileName"), "Mine");
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        added = true;
    });
    child<QPushButton>("btnAddRecordQuality")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return added && !QApplication::activeModalWidget(); }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return qualities->currentText() == "Mine"; }, 20000)) << qualities->currentText().toStdString();

    codec->setCurrentIndex(h265);
    ASSERT_TRUE(QTest::qWaitFor([] { return RecordSettingManager::getInstance()->getSelectedVideoEncoderType() ==
                                            VIDEO_ENCODER_VTENC_H265; }, 20000));
    QTest::qWait(200);
    EXPECT_EQ(qualities->currentText().toStdString(), "Mine");
    EXPECT_EQ(qualities->count(), 4);
    child<QPushButton>("btnRecord")->click();
    ASSERT_TRUE(stateIs(KIV_UI_STATE_RECORD));
    const QString recorded =
        PlaybackListManager::getInstance()->getFileNameByGroupKey(MainPageTestAccess(page()).recordVideoKey());
    EXPECT_TRUE(recorded.endsWith(".mkv")) << recorded.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(recorded).size() > 200 * 1024; }, 60000))
        << QFileInfo(recorded).size() << " bytes written to " << recorded.toStdString();
    child<QPushButton>("btnRecord")->click();
    ASSERT_TRUE(stateIs(KIV_UI_STATE_PREVIEW));
    ASSERT_TRUE(QTest::qWaitFor([&] { return probeMedia(recorded).seconds > 0; }, 20000)) << recorded.toStdString();
    const Probed file = probeMedia(recorded);
    EXPECT_TRUE(file.format.contains("matroska")) << file.format.toStdString();
    EXPECT_EQ(file.video, "hevc");
    EXPECT_EQ(file.audio, "aac");
    EXPECT_EQ(QSize(file.width, file.height), QSize(1280, 720));

    // Back to H.264 and again to H.265: the preset is not copied a second time.
    codec->setCurrentIndex(h264);
    ASSERT_TRUE(QTest::qWaitFor([&] { return qualities->currentText() == "Mine" &&
        RecordSettingManager::getInstance()->getSelectedVideoEncoderType() == VIDEO_ENCODER_VTENC_HARDWARE_H264; }, 20000));
    codec->setCurrentIndex(h265);
    ASSERT_TRUE(QTest::qWaitFor([] { return RecordSettingManager::getInstance()->getSelectedVideoEncoderType() ==
                                            VIDEO_ENCODER_VTENC_H265; }, 20000));
    QTest::qWait(200);
    EXPECT_EQ(qualities->currentText().toStdString(), "Mine");
    EXPECT_EQ(qualities->count(), 4);
}

TEST_F(RecordStreamEndToEnd, ABandwidthTestDuringARecordingKeepsTheRecording)
{
    TestAccounts::use({{"CdnType", 3},
                       {"ServerUrl", QStringLiteral("rtmp://127.0.0.1:%1/live").arg(port)},
                       {"StreamKey", "k1"}});
    child<QPushButton>("btnRecord")->click();
    ASSERT_TRUE(stateIs(KIV_UI_STATE_RECORD));
    const QString key = MainPageTestAccess(page()).recordVideoKey();
    page().recordStreamPanel().startMeasureStreamingBandwidth();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !listener.bodies.isEmpty(); }, 20000));
    EXPECT_FALSE(page().isStreaming());
    QTest::qWait(2000);
    page().recordStreamPanel().stopMeasureStreamingBandwidth();
    QTest::qWait(2000);
    EXPECT_EQ(page().getCurrentUiState(), KIV_UI_STATE_RECORD);
    EXPECT_TRUE(page().isRecording());
    child<QPushButton>("btnRecord")->click();
    ASSERT_TRUE(stateIs(KIV_UI_STATE_PREVIEW));
    QTest::qWait(1000);
    const QString recorded = PlaybackListManager::getInstance()->getFileNameByGroupKey(key);
    EXPECT_EQ(probeMedia(recorded).video, "h264") << recorded.toStdString();
    EXPECT_EQ(decodeErrors(recorded), QString());
}
