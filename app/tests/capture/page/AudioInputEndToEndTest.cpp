// A microphone the user's way, on a sound server of the test's own: a plain sine input (no sound
// card behind it) is offered by its name, added with the picker, recorded whole, and started
// again with the scene at the next start of the program.
#include "capture/CanvasWindowStart.h"
#include "capture/devices/DialogListAddAudioInput.h"
#include "capture/dialogs/DialogVoiceMixer.h"
#include "capture/page/MainPage.h"
#include "capture/MainPageTestAccess.h"
#include "capture/SourcesTestPage.h"
#include "capture/dialogs/WidgetAudioSourceVolumeControl.h"
#include "media/KivMediaGraph.h"
#include "media/RecordSettingManager.h"
#include "models/PlaybackListManager.h"
#include "support/AppTestEnvironment.h"
#include "support/KeepScreenshot.h"
#include "support/ProbedMedia.h"
#include "support/TestAccounts.h"
#include "ui/KivMessageDialog.h"
#include "ui/WidgetStatusbarInfo_macOS1013.h"
#include "window/MainWindow.h"

#include "KivTestEngine.h"
#include "PipeWireTestDesktop.h"
#include "PulseTestServer.h"
#include "SoundMeasure.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

const QString kInputName = QStringLiteral("Sine source at 440 Hz");
// A half-scale tone: -9.03 dB of full scale at a gain of 1.
constexpr double kToneDb = -9.03;

// What the mixer shows for an input whose device is gone.
struct GoneStrip {
    WidgetAudioSourceVolumeControl* strip = nullptr;
    bool markShown = false;
    // Pixels of the mark that stand out from the strip's dark ground.
    int markPixels = 0;
    QString markTip;
    bool sliderEnabled = true;
    int stripsLeft = -1;
};

GoneStrip lookAtTheGoneStrip(DialogVoiceMixer& mixer)
{
    GoneStrip seen;
    for (auto* strip : mixer.findChildren<WidgetAudioSourceVolumeControl*>()) {
        if (strip->findChild<QLabel*>(QStringLiteral("textAudioSource"))->text() == kInputName)
            seen.strip = strip;
    }
    if (!seen.strip)
        return seen;
    seen.sliderEnabled = seen.strip->findChild<QSlider*>()->isEnabled();
    auto* mark = seen.strip->findChild<QLabel*>(QStringLiteral("labelSourceWarning"));
    if (!mark)
        return seen;
    seen.markShown = QTest::qWaitForWindowExposed(&mixer) && mark->isVisible();
    seen.markTip = mark->toolTip();
    const QImage drawn = seen.strip->grab(mark->geometry()).toImage();
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            seen.markPixels += qGray(drawn.pixel(x, y)) > 100;
    }
    keepScreenshot(mixer.grab().toImage(), QStringLiteral("mixer-gone-input"));
    return seen;
}

// Selects the strip with the mouse, presses the section's delete button and confirms.
void removeTheStrip(DialogVoiceMixer& mixer, QWidget& strip)
{
    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.rect().center());
    QPushButton* remove = nullptr;
    for (const char* name : {"btnDeleteExternalAudioSource", "btnDeleteDefaultAudioSource"}) {
        auto* button = mixer.findChild<QPushButton*>(QLatin1String(name));
        if (button && button->isEnabled())
            remove = button;
    }
    if (!remove)
        return;
    whenModal<KivMessageDialog>([](KivMessageDialog* confirm) {
        QTest::mouseClick(confirm->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    QTest::mouseClick(remove, Qt::LeftButton);
}

// The sound server of the tests: PulseAudio, or a PipeWire desktop in the program built for one.
#ifdef KIV_TEST_ON_PIPEWIRE
using SoundServer = PipeWireTestDesktop;
#else
using SoundServer = PulseTestServer::PrivateServer;
#endif

// Why the server did not start, where it says so.
template <typename Server>
std::string whyNotStarted(const Server& server)
{
    if constexpr (requires { server.failure(); })
        return server.failure().toStdString();
    return {};
}

// What the capture page shows of an input whose sound server is away: the mark beside the
// mixer button, and the status bar's line.
struct LossShown {
    bool markShown = false;
    QString markTip;
    QString statusbar;
    bool shown() const { return markShown && !statusbar.isEmpty(); }
    bool cleared() const { return !markShown && statusbar.isEmpty(); }
};

LossShown lookAtTheLoss(MainWindow& window)
{
    LossShown seen;
    auto* mixerButton = window.findChild<QPushButton*>("btnVoiceMixer");
    auto* mark = mixerButton && mixerButton->parentWidget()
                     ? mixerButton->parentWidget()->findChild<QLabel*>(QStringLiteral("labelSoundServerLost"))
                     : nullptr;
    if (mark) {
        seen.markShown = mark->isVisible();
        seen.markTip = mark->toolTip();
    }
    if (auto* bar = window.findChild<WidgetStatusbarInfo_macOS1013*>(QStringLiteral("widgetStatusbarInfo")))
        seen.statusbar = bar->notice();
    return seen;
}

class AudioInputEndToEnd : public testing::Test {
protected:
    const QString engineLog = KivTestEngine::start();
    std::unique_ptr<SoundServer> server;
    AppTestEnvironment env;
    QTemporaryDir records;
    int recordings = 0;
    QString lastRecording;

    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs an X display";
        if (!SoundServer::canRun())
            GTEST_SKIP() << "no sound server to run";
        server = std::make_unique<SoundServer>();
        ASSERT_TRUE(server->start()) << whyNotStarted(*server);
        // The device list is read again from this server.
        KivGstDeviceMonitor::destroyInstance();
        qputenv("BREVANT_NOVA_TEST_ANSWERS", "faq=accept");
        TestAccounts::use({});
        common().setValue("is_first_run", false);
        common().setValue("sense_resolution", "640x360");
        common().setValue("sense_framerate", "30");
        // The external master at its full value.
        common().setValue("external_volume", 100);
        recordCanvasInto(records.path() + "/");
    }
    void TearDown() override { KivGstDeviceMonitor::destroyInstance(); }

    QSettings common() { return QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat); }

    std::unique_ptr<MainWindow> start() { return startCanvasWindow(); }

    // The one input of the scene runs, and no dialog is open.
    static bool runsAlone(MainPage& page)
    {
        return page.getAVSources().size() == 1 && page.getAVSources()[0].srcId >= 0 && !QApplication::activeModalWidget();
    }

    // The input's own level at the gain of the master and of its strip; NaN without a gain.
    double toneLevel(MainPage& page)
    {
        const double gain = common().value("external_volume").toInt() / 100.0 * page.getAVSources()[0].volume / 100.0;
        return gain > 0 ? kToneDb + 20 * std::log10(gain) : std::nan("");
    }

    static bool offered(MainPage& page)
    {
        for (const QString& id : page.getAudioDeviceIdList()) {
            if (page.getAudioDeviceById(id).name == kInputName)
                return true;
        }
        return false;
    }

    // The picker of the capture page lists the input by its name; whether OK waited for a row is
    // known once the picker has closed. The mixer that opens after the add is handed to onMixer,
    // which closes it by default.
    void addWithThePicker(MainWindow& window, const QString& name = kInputName,
                          std::function<void(DialogVoiceMixer*)> onMixer = closeTheMixer)
    {
        whenModal<DialogListAddAudioInput>([this, name, onMixer](DialogListAddAudioInput* picker) {
            auto* list = picker->findChild<QListWidget*>();
            auto* ok = picker->findChild<QPushButton*>(QStringLiteral("btnOk"));
            const QList<QListWidgetItem*> items = list ? list->findItems(name, Qt::MatchContains) : QList<QListWidgetItem*>();
            if (items.isEmpty() || !ok)
                return picker->reject();
            okWaitedForARow = !ok->isEnabled();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
            whenModal<DialogVoiceMixer>(onMixer);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        QTest::mouseClick(window.findChild<QPushButton*>("btnAddAudioInput"), Qt::LeftButton);
    }
    bool okWaitedForARow = false;

    static void closeTheMixer(DialogVoiceMixer* mixer)
    {
        QTest::mouseClick(mixer->findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
    }

    static QStringList stripNames(DialogVoiceMixer& mixer)
    {
        QStringList names;
        for (auto* strip : mixer.findChildren<WidgetAudioSourceVolumeControl*>())
            names << strip->findChild<QLabel*>(QStringLiteral("textAudioSource"))->text();
        return names;
    }

    // Seconds of the canvas recorded to MP4, the sound decoded.
    QByteArray record(MainPage& page, int ms)
    {
        const int sinkId = startRecording(page);
        if (sinkId < 0)
            return {};
        QTest::qWait(ms);
        return stopRecording(page, sinkId);
    }
    // The recording's sink; -1 when it did not start.
    static int startRecording(MainPage& page)
    {
        int encoderId = -1;
        int sinkId = -1;
        if (page.addRecord(encoderId, sinkId, {}, {}, KivGstVideoDevice()).isEmpty())
            return -1;
        return sinkId;
    }
    // The recording's sound, decoded once it has ended.
    QByteArray stopRecording(MainPage& page, int sinkId)
    {
        QSignalSpy deleted(MainPageTestAccess(page).graph(), &KivMediaGraph::deleteSinkStatus);
        MainPageTestAccess(page).graph()->deleteSink(sinkId);
        if (!QTest::qWaitFor([&] { return !deleted.isEmpty(); }, 30000))
            return {};
        const QStringList files = QDir(records.path()).entryList({"*.mp4"}, QDir::Files);
        if (files.isEmpty())
            return {};
        // Each recording moves aside so that the next one is the only file.
        const QString kept = records.filePath(QStringLiteral("take%1.keep").arg(++recordings));
        QFile::rename(records.filePath(files.first()), kept);
        lastRecording = kept;
        return SoundMeasure::decodeAudio(kept);
    }

    // The engine's log without the meters' ticks, which would crowd out everything else.
    static QString engineLines()
    {
        QStringList lines = KivTestEngine::logText().split(QLatin1Char('\n'));
        lines.removeIf([](const QString& line) { return line.contains(QLatin1String("Levels")); });
        return lines.join(QLatin1Char('\n'));
    }

    static QList<double> innerLevels(const QByteArray& samples)
    {
        QList<double> levels = SoundMeasure::windowLevels(samples);
        return levels.size() > 4 ? levels.mid(2, levels.size() - 4) : QList<double>();
    }

    // A recording of that many ms, of at least that many windows, holds the input's tone at the
    // level given. The page sets the volume once the input runs; this input hands its sound over
    // two seconds ahead, so what it gave before goes first.
    void expectTheToneRecorded(MainPage& page, double expectedDb, int ms, qsizetype leastWindows)
    {
        QTest::qWait(3000);
        const QList<double> levels = innerLevels(record(page, ms));
        EXPECT_GE(levels.size(), leastWindows);
        EXPECT_GE(SoundMeasure::shareNear(levels, expectedDb), 0.99)
            << expectedDb << " " << SoundMeasure::profile(levels, expectedDb).toStdString() << " median "
            << (levels.isEmpty() ? std::nan("") : levels.value(levels.size() / 2)) << "\n"
            << engineLines().right(6000).toStdString();
    }
};

TEST_F(AudioInputEndToEnd, APlainInputIsOfferedRecordedWholeAndStartsAgainWithTheScene)
{
    auto window = start();
    MainPage& page = window->getMainPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return offered(page); }, 10000)) << "the sine input is not offered";
    addWithThePicker(*window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runsAlone(page); }, 30000))
        << KivTestEngine::logText().right(3000).toStdString();
    EXPECT_TRUE(okWaitedForARow) << "OK is enabled before a row is chosen";
    const double expectedDb = toneLevel(page);
    ASSERT_FALSE(std::isnan(expectedDb));
    expectTheToneRecorded(page, expectedDb, 10000, 60);
    // The stop ends the picture and the sound together.
    const Probed file = probeMedia(lastRecording);
    EXPECT_GT(file.videoEnd, 9.0);
    EXPECT_NEAR(file.audioEnd, file.videoEnd, 0.1);

    window->close();
    window.reset();
    window = start();
    MainPage& again = window->getMainPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.getAVSources().value(0).srcId >= 0; }, 20000))
        << KivTestEngine::logText().right(3000).toStdString();
    EXPECT_FALSE(common().value("is_running_failed").toBool());
    QTest::qWait(3000);
    const QList<double> restarted = innerLevels(record(again, 4000));
    EXPECT_GE(restarted.size(), 15);
    EXPECT_GE(SoundMeasure::shareNear(restarted, expectedDb), 0.99)
        << SoundMeasure::profile(restarted, expectedDb).toStdString();
    window->close();
}

// The sound server restarts while the program runs, as a desktop's server does after an update:
// its input leaves the picker with it, is offered again once the server is back, and added with
// the picker it is heard in the recording.
TEST_F(AudioInputEndToEnd, TheInputOfARestartedServerIsOfferedAgainAndHeard)
{
    auto window = start();
    MainPage& page = window->getMainPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return offered(page); }, 10000)) << "the sine input is not offered";
    server->stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !offered(page); }, 15000)) << "the input of the server that went is still offered";
    ASSERT_TRUE(server->start()) << whyNotStarted(*server);
    ASSERT_TRUE(QTest::qWaitFor([&] { return offered(page); }, 15000))
        << "the input is not offered again\n" << engineLines().right(3000).toStdString();

    addWithThePicker(*window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runsAlone(page); }, 30000))
        << KivTestEngine::logText().right(3000).toStdString();
    const double expectedDb = toneLevel(page);
    ASSERT_FALSE(std::isnan(expectedDb));
    expectTheToneRecorded(page, expectedDb, 4000, 15);
    window->close();
}

// The sound server ends mid-recording and comes back, as a desktop's server restarts: while it is
// away the capture page marks the input beside its mixer button and the status bar says so; once
// it is back both are clear, and the recording, which went on throughout, holds the input's tone
// again after the return.
TEST_F(AudioInputEndToEnd, ALostSoundServerIsShownUntilItComesBackAndTheRecordingGoesOn)
{
    auto window = start();
    MainPage& page = window->getMainPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return offered(page); }, 10000)) << "the sine input is not offered";
    addWithThePicker(*window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runsAlone(page); }, 30000))
        << KivTestEngine::logText().right(3000).toStdString();
    const double expectedDb = toneLevel(page);
    ASSERT_FALSE(std::isnan(expectedDb));
    QTest::qWait(3000);
    const int sinkId = startRecording(page);
    ASSERT_GE(sinkId, 0);
    QTest::qWait(3000);
    EXPECT_TRUE(lookAtTheLoss(*window).cleared()) << lookAtTheLoss(*window).statusbar.toStdString();

    server->stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lookAtTheLoss(*window).shown(); }, 15000))
        << "the lost server is not shown\n" << engineLines().right(3000).toStdString();
    const LossShown lost = lookAtTheLoss(*window);
    keepScreenshot(window->grab().toImage(), QStringLiteral("sound-server-lost"));
    EXPECT_EQ(lost.statusbar.toStdString(),
              "Sound server lost: " + kInputName.toStdString() + " is silent");
    EXPECT_EQ(lost.markTip, lost.statusbar);
    QTest::qWait(2000);
    EXPECT_TRUE(lookAtTheLoss(*window).shown()) << "the mark went while the server is still away";

    ASSERT_TRUE(server->start());
    ASSERT_TRUE(QTest::qWaitFor([&] { return lookAtTheLoss(*window).cleared(); }, 20000))
        << "the returned server is still shown as lost: " << lookAtTheLoss(*window).statusbar.toStdString() << "\n"
        << engineLines().right(3000).toStdString();
    QTest::qWait(6000);
    const QList<double> levels = SoundMeasure::windowLevels(stopRecording(page, sinkId));
    const std::string profile = SoundMeasure::profile(levels, expectedDb).toStdString();
    ASSERT_GE(levels.size(), 120) << profile;
    // The loss is in the file, and the last three seconds before its end hold the tone again.
    EXPECT_GE(std::count_if(levels.begin(), levels.end(), [](double level) { return level < -60; }), 3) << profile;
    EXPECT_GE(SoundMeasure::shareNear(levels.mid(levels.size() - 32, 30), expectedDb), 0.99) << profile;
    window->close();
}

// The stored input is gone at the next start: the scene runs without it, the failure box stays away
// and the program goes on.
TEST_F(AudioInputEndToEnd, AStoredInputThatIsGoneLeavesTheSceneRunning)
{
    {
        auto window = start();
        MainPage& page = window->getMainPage();
        ASSERT_TRUE(QTest::qWaitFor([&] { return offered(page); }, 10000));
        addWithThePicker(*window);
        ASSERT_TRUE(QTest::qWaitFor([&] { return runsAlone(page); }, 30000));
        window->close();
    }
    server->stop();
    server->setSines({{QStringLiteral("kiv_other"), 1000, {}}});
    ASSERT_TRUE(server->start()) << whyNotStarted(*server);
    KivGstDeviceMonitor::destroyInstance();

    auto window = start();
    MainPage& page = window->getMainPage();
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    EXPECT_FALSE(common().value("is_running_failed").toBool());
    EXPECT_TRUE(window->isVisible());
    // The scene keeps the input for when it comes back; it runs nothing for it meanwhile.
    ASSERT_EQ(page.getAVSources().size(), 1);
    EXPECT_EQ(page.getAVSources()[0].title, kInputName);
    EXPECT_LT(page.getAVSources()[0].srcId, 0);

    // The mixer shows its strip marked as gone, in English, and the user removes it there.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    QCoreApplication::installTranslator(&english);
    GoneStrip seen;
    whenModal<DialogVoiceMixer>([&seen](DialogVoiceMixer* mixer) {
        seen = lookAtTheGoneStrip(*mixer);
        if (seen.strip)
            removeTheStrip(*mixer, *seen.strip);
        seen.stripsLeft = int(mixer->findChildren<WidgetAudioSourceVolumeControl*>().size());
        QTest::mouseClick(mixer->findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
    });
    auto* mixerButton = window->findChild<QPushButton*>("btnVoiceMixer");
    ASSERT_TRUE(QTest::qWaitFor([&] { return mixerButton->isEnabled() && mixerButton->isVisible(); }, 20000));
    // The page opens the mixer on its next turn of the event loop.
    QTest::mouseClick(mixerButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.stripsLeft >= 0 && !QApplication::activeModalWidget(); }, 30000))
        << "the mixer did not open and close";
    ASSERT_NE(seen.strip, nullptr) << "no strip for the input that is gone";
    EXPECT_TRUE(seen.markShown) << "the strip has no warning icon";
    EXPECT_GT(seen.markPixels, 40) << "the warning icon is not drawn on the strip";
    EXPECT_EQ(seen.markTip.toStdString(), "Device Removed\nCheck if the device is connected properly.");
    EXPECT_FALSE(seen.sliderEnabled);
    EXPECT_EQ(seen.stripsLeft, 0);
    EXPECT_TRUE(page.getAVSources().isEmpty());

    // Removed for good: the next start has no trace of it.
    window->close();
    window.reset();
    window = start();
    EXPECT_TRUE(window->getMainPage().getAVSources().isEmpty());
    window->close();
}

// An input that gives no sound at all (a pipe nobody writes into) is offered, but the canvas
// refuses it once its first sound does not come: the user is told, its strip leaves the open mixer,
// and neither the scene nor its file keep it, while the canvas runs on.
TEST_F(AudioInputEndToEnd, ARefusedInputIsToldAndLeavesNoStrip)
{
    const QString silentName = QStringLiteral("Input that stays silent");
    QTemporaryDir fifoDir;
    const QString loaded = PulseTestServer::pactl(
        {QStringLiteral("load-module"), QStringLiteral("module-pipe-source"), QStringLiteral("source_name=kiv_silent"),
         QStringLiteral("file='%1'").arg(fifoDir.filePath(QStringLiteral("never-written"))),
         QStringLiteral("source_properties=\"device.description='%1'\"").arg(silentName)});
    ASSERT_FALSE(loaded.trimmed().isEmpty()) << "the silent input could not be loaded";

    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    QCoreApplication::installTranslator(&english);
    auto window = start();
    MainPage& page = window->getMainPage();
    auto offeredByName = [&page, &silentName] {
        for (const QString& id : page.getAudioDeviceIdList()) {
            if (page.getAudioDeviceById(id).name == silentName)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(offeredByName, 10000)) << "the silent input is not offered";

    QString told;
    QStringList stripsBefore;
    QStringList stripsAfter;
    bool mixerDone = false;
    addWithThePicker(*window, silentName, [&](DialogVoiceMixer* mixer) {
        stripsBefore = stripNames(*mixer);
        // The refusal comes while the mixer is still open, once the input's first sound is overdue.
        WhenShown::widget(
            [] { return static_cast<QWidget*>(qobject_cast<KivMessageDialog*>(QApplication::activeModalWidget())); },
            [&told](QWidget* shown) {
                told = shown->findChild<QLabel*>(QStringLiteral("labelDescription"))->text();
                QTest::mouseClick(shown->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            },
            60000);
        if (!QTest::qWaitFor([&told] { return !told.isEmpty(); }, 60000))
            ADD_FAILURE() << "no message within a minute";
        QTest::qWait(200);
        stripsAfter = stripNames(*mixer);
        mixerDone = true;
        closeTheMixer(mixer);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return mixerDone && !QApplication::activeModalWidget(); }, 90000))
        << engineLines().right(3000).toStdString();
    EXPECT_TRUE(stripsBefore.contains(silentName)) << stripsBefore.join(", ").toStdString();
    EXPECT_EQ(told.toStdString(), "The device could not be added,\nplease check that it is connected.");
    EXPECT_FALSE(stripsAfter.contains(silentName)) << stripsAfter.join(", ").toStdString();
    for (const AVSource& source : page.getAVSources())
        EXPECT_NE(source.title.toStdString(), silentName.toStdString());
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW);

    // The good input is still added after the refused one, and the next start knows nothing of the refused one.
    addWithThePicker(*window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runsAlone(page); }, 30000));
    window->close();
    window.reset();
    window = start();
    const QList<AVSource> restored = window->getMainPage().getAVSources();
    ASSERT_EQ(restored.size(), 1);
    EXPECT_EQ(restored[0].title, kInputName);
    window->close();
}

} // namespace
