// What is heard, on the real engine and the PulseAudio server: a tone played into a null sink is
// captured through the sink's monitor as an external input.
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
#include "support/TestAccounts.h"
#include "ui/WidgetAudioLevel.h"
#include "window/MainWindow.h"
#include "window/Ui_mainWindow.h"

#include "KivTestEngine.h"
#include "PulseTestServer.h"

#include <QDir>
#include <QGuiApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// A null sink of the test's own, its monitor remapped into an input that the device provider lists
// as a sound card's, and a -20 dBFS tone played into the sink while asked.
class ToneInput {
public:
    // The process id in the name keeps two runs on one server from taking each other's input.
    // Members are built in the order they are declared, so name is ready when the sink takes its
    // own name from it.
    ToneInput()
        : name(QStringLiteral("kiv_heard_%1").arg(QCoreApplication::applicationPid())), m_sink(name + "_sink")
    {
        // Loading a module makes pactl print the module's index, which is kept without its line
        // break because unloading needs it. An empty answer is read as a failed load by
        // isLoaded().
        m_module = PulseTestServer::pactl({QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                                           QStringLiteral("master=") + m_sink.monitor(),
                                           QStringLiteral("source_name=") + name,
                                           QStringLiteral("source_properties='device.class=sound alsa.card=9 "
                                                          "alsa.device=0 device.description=%1'")
                                               .arg(name)})
                       .trimmed();
    }
    ~ToneInput()
    {
        // Taken down against the flow of sound: first the player, then the remapped input that
        // reads the sink's monitor, and last the sink itself, destroyed as a member once this body
        // has ended.
        stop();
        if (!m_module.isEmpty())
            PulseTestServer::pactl({QStringLiteral("unload-module"), m_module});
    }
    bool isLoaded() const { return m_sink.isLoaded() && !m_module.isEmpty(); }

    void play()
    {
        // A sine of amplitude 0.1 peaks at 20 * log10(0.1) = -20 dBFS. The live source gives out
        // its samples at clock speed, so the tone goes on until stop() ends the process.
        m_tone.start(QStringLiteral("gst-launch-1.0"),
                     {"-q", "audiotestsrc", "is-live=true", "wave=sine", "freq=440", "volume=0.1", "!",
                      "audio/x-raw,rate=48000,channels=2", "!", "pulsesink", "device=" + m_sink.name()});
        // This waits for the process to exist, not for sound to arrive at the sink. The tests
        // therefore wait for a meter to move after calling play().
        m_tone.waitForStarted(5000);
    }
    // Ended by its process id.
    void stop()
    {
        // A second call does nothing, so a test may stop the tone itself and leave the destructor
        // to call this again.
        if (m_tone.state() == QProcess::NotRunning)
            return;
        m_tone.kill();
        m_tone.waitForFinished(5000);
    }

    // Must stay declared above m_sink, whose initialiser reads it.
    const QString name;

private:
    PulseTestServer::NullSink m_sink;
    QString m_module;
    QProcess m_tone;
};

// The sound streams this process plays audibly on the server: the monitors of its sources. The
// engine keeps a monitor's stream while monitoring is off and plays it at volume 0.
int ownPlaybackStreams()
{
    // One listing is cut into a piece per stream. The text before the first "Sink Input #" holds
    // no process id and so counts for nothing.
    const QString list = PulseTestServer::pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")});
    const QString pid = QStringLiteral("application.process.id = \"%1\"").arg(QCoreApplication::applicationPid());
    // Takes the first percentage on the Volume line, which is the first channel's: "Volume:
    // front-left: 65536 / 100% / 0.00 dB" gives 100. Excluding line breaks keeps the match from
    // running on into a later line.
    const QRegularExpression volume(QStringLiteral("Volume: [^\\n]*?/\\s*(\\d+)%"));
    int audible = 0;
    for (const QString& stream : list.split(QStringLiteral("Sink Input #"))) {
        const QRegularExpressionMatch level = volume.match(stream);
        // The tone's player is a process of its own with another id, so its stream is left out
        // even while it plays. A monitor held at volume 0 matches the id but fails the last
        // condition.
        if (stream.contains(pid) && level.hasMatch() && level.captured(1).toInt() > 0)
            ++audible;
    }
    return audible;
}

// The mean and the highest level of the recording's sound, in dB; -200 when there is none.
struct Loudness {
    // The floor of -200 lies far below the limits the tests use, so a recording that could not be
    // made or read fails a check such as a mean above -60.
    double mean = -200;
    double max = -200;
};
Loudness loudnessOf(const QString& file)
{
    QProcess ffmpeg;
    // The volumedetect filter reports on standard error when the input ends. The null output
    // decodes the whole file without writing one, -vn leaves the picture out and -nostats keeps
    // progress lines out of the text that is searched.
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-hide_banner", "-nostats", "-i", file, "-vn", "-af", "volumedetect", "-f",
                                            "null", "-"});
    // Also false when ffmpeg could not be started, so a missing program gives the -200 defaults as
    // a timeout does.
    if (!ffmpeg.waitForFinished(60000))
        return {};
    const QString text = QString::fromUtf8(ffmpeg.readAllStandardError());
    Loudness loudness;
    const auto read = [&text](const char* key, double& value) {
        // For the key mean_volume, the text "mean_volume: -20.3 dB" gives -20.3 and "-inf" gives
        // -200. Without a match the value keeps its default.
        const QRegularExpressionMatch match =
            QRegularExpression(QLatin1String(key) + QStringLiteral(": (-?[0-9.]+|-inf) dB")).match(text);
        if (match.hasMatch())
            value = match.captured(1) == QLatin1String("-inf") ? -200 : match.captured(1).toDouble();
    };
    read("mean_volume", loudness.mean);
    read("max_volume", loudness.max);
    return loudness;
}

// The test's private home hides where the sound server listens: its address and cookie are kept
// from the user's environment first.
bool keepPulseServer()
{
    // pactl names the server it is connected to in its info text. No such line means that no
    // server answered, and the fixture then skips its tests.
    const QString info = PulseTestServer::pactl({QStringLiteral("info")});
    const QRegularExpressionMatch server = QRegularExpression(QStringLiteral("Server String: (\\S+)")).match(info);
    if (!server.hasMatch())
        return false;
    // Set in the process environment, so the engine's later connections and the child processes,
    // pactl and gst-launch, all inherit the same address.
    qputenv("PULSE_SERVER", server.captured(1).toLocal8Bit());
    // The home path has to be read here, while it is still the user's own. A missing cookie file
    // is no failure, since a server may accept clients without one.
    const QString cookie = QDir::homePath() + QStringLiteral("/.config/pulse/cookie");
    if (QFile::exists(cookie))
        qputenv("PULSE_COOKIE", cookie.toLocal8Bit());
    return true;
}

// Member order matters in this fixture: the engine starts and the server's address is kept before
// env sets up the private home. Destruction runs the other way, so input stops its tone and
// unloads its module while env still exists.
class CaptureAudioEngine : public testing::Test {
protected:
    const QString engineLog = KivTestEngine::start();
    const bool pulseFound = keepPulseServer();
    AppTestEnvironment env;
    std::unique_ptr<ToneInput> input;

    void SetUp() override
    {
        // GTEST_SKIP returns from this function alone. A derived SetUp has to ask IsSkipped()
        // before it goes on, as CaptureAudioEndToEnd does.
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs an X display";
        if (!pulseFound || !PulseTestServer::available())
            GTEST_SKIP() << "no PulseAudio server";
        qputenv("BREVANT_NOVA_TEST_ANSWERS", "faq=accept");
        TestAccounts::use({});
        input = std::make_unique<ToneInput>();
        ASSERT_TRUE(input->isLoaded());
        // Dropped once the input is loaded and before a test makes its page, so that a monitor
        // created later starts with the input already on the server.
        KivGstDeviceMonitor::destroyInstance();
        common().setValue("is_first_run", false);
        common().setValue("sense_resolution", "640x360");
        common().setValue("sense_framerate", "30");
    }

    // A QSettings cannot be copied, but a temporary may be returned directly. It lives until the
    // end of the calling statement, and its destruction writes a changed value to the file, so
    // each setValue() made through it is stored at once.
    QSettings common() { return QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat); }

    // Empty while the input is not listed, which lets the tests poll this until the device
    // provider has found it.
    static QString inputId(MainPage& page, const QString& name)
    {
        for (const QString& id : page.getAudioDeviceIdList()) {
            if (page.getAudioDeviceById(id).name == name)
                return id;
        }
        return {};
    }
    static int level(QWidget* root, const char* meter)
    {
        // The meter must exist under root, as the result of the search is used directly.
        return root->findChild<WidgetAudioLevel*>(QLatin1String(meter))->shownLevel();
    }
};

// Works on a bare page in a plain window, without the main window's start. The sound goes from the
// tone through the sink's monitor into the source, and is then looked for in two places: the level
// meters and the server's list of playback streams.
TEST_F(CaptureAudioEngine, TheToneMovesTheMetersAndMonitoringPlaysIt)
{
    QMainWindow window;
    Ui_mainWindow ui;
    ASSERT_TRUE(ui.setupUi(&window));
    window.resize(1300, 950);
    window.show();
    // Created after the window and the form, so it is destroyed before the widgets it was given.
    auto page = std::make_unique<MainPage>();
    MainPageTestAccess state(*page);
    page->setRootLayout(window.centralWidget());
    // Devices are found asynchronously, so the id may still be missing right after the page is
    // made. The source below needs a real one.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !inputId(*page, input->name).isEmpty(); }, 10000));
    common().setValue("external_volume", 99);
    state.mode() = PREVIEW_MODE_MULTIPLE;
    AVSource source;
    source.type = AVSource::AUDIO_DEVICE;
    source.deviceId = inputId(*page, input->name);
    source.title = input->name;
    source.audioSubtype = AVSource::AUDIO_SUBTYPE_EXTERNAL;
    source.volume = 100;
    ASSERT_TRUE(page->addAVSourceToMultipleMode(source)) << KivTestEngine::logText().right(3000).toStdString();
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return page->getCurrentUiState() == KIV_UI_STATE_PREVIEW; }, 20000));
    ASSERT_EQ(state.sources().size(), 1);
    // The tests read an id of 0 or more as a source that the graph has taken in. Being listed is
    // not enough.
    ASSERT_GE(state.sources()[0].srcId, 0);

    // The mixer is never shown. Its strips are built for the page it is given, so the page is set
    // before loadUi() and the strips are read after it.
    DialogVoiceMixer mixer;
    mixer.setMainPage(page.get());
    mixer.loadUi();
    ASSERT_EQ(mixer.otherStrips().size(), 1);
    QWidget* strip = mixer.otherStrips()[0];
    input->play();
    // Both meters have to be above 40 in the same poll, so the page and the strip are shown to
    // follow the tone together.
    EXPECT_TRUE(KivTestEngine::waitFor(
        [&] { return level(window.centralWidget(), "widgetExternalnAudioLevel") > 40 && level(strip, "widgetAudioLevel") > 40; },
        5000))
        << "page " << level(window.centralWidget(), "widgetExternalnAudioLevel") << " strip "
        << level(strip, "widgetAudioLevel");
    EXPECT_EQ(level(window.centralWidget(), "widgetMainAudioLevel"), 0) << "no internal source";
    input->stop();
    // The meters must also fall back to 0, which rules out a level that merely stays at its last
    // value.
    EXPECT_TRUE(KivTestEngine::waitFor(
        [&] { return level(window.centralWidget(), "widgetExternalnAudioLevel") == 0 && level(strip, "widgetAudioLevel") == 0; },
        5000));

    // One source is on the canvas, so one audible stream is expected with monitoring on and none
    // with it off. The count is polled because the server learns of a change some time after the
    // call returns.
    EXPECT_TRUE(KivTestEngine::waitFor([] { return ownPlaybackStreams() == 1; }, 5000)) << "monitoring is on at first";
    ASSERT_TRUE(page->audio().setMasterMonitor(false));
    EXPECT_TRUE(KivTestEngine::waitFor([] { return ownPlaybackStreams() == 0; }, 5000));
    ASSERT_TRUE(page->audio().setMasterMonitor(true));
    EXPECT_TRUE(KivTestEngine::waitFor([] { return ownPlaybackStreams() == 1; }, 5000));
    ASSERT_TRUE(page->stopPreview());
}

// The user's way: the input added with the picker, the external slider, the mute button and the
// mixer's strip each reach the recording, and the values survive a restart.
class CaptureAudioEndToEnd : public CaptureAudioEngine {
protected:
    QTemporaryDir records;
    // Numbers the kept takes, so that recordings with the same file name do not replace one
    // another.
    int recordings = 0;

    void SetUp() override
    {
        // A skip in the base class only ends the base's SetUp, and without the check below this
        // one would carry on without an input.
        CaptureAudioEngine::SetUp();
        if (IsSkipped())
            return;
        recordCanvasInto(records.path() + "/");
    }

    std::unique_ptr<MainWindow> start() { return startCanvasWindow(); }

    // Three seconds of the canvas, decoded.
    Loudness record(MainPage& page)
    {
        int encoderId = -1;
        int sinkId = -1;
        // An empty key means that no recording began. The caller then gets -200 for both levels
        // and its comparison fails.
        if (page.addRecord(encoderId, sinkId, {}, {}, KivGstVideoDevice()).isEmpty())
            return {};
        QTest::qWait(3000);
        // The spy has to exist before deleteSink() is called, or a signal sent during the call
        // would be missed. The file is looked for after the signal, when the sink is gone.
        QSignalSpy deleted(MainPageTestAccess(page).graph(), &KivMediaGraph::deleteSinkStatus);
        MainPageTestAccess(page).graph()->deleteSink(sinkId);
        if (!QTest::qWaitFor([&] { return !deleted.isEmpty(); }, 20000))
            return {};
        const QStringList files = QDir(records.path()).entryList({"*.mp4", "*.mov", "*.mkv"}, QDir::Files);
        if (files.isEmpty())
            return {};
        // Each recording moves aside so that the next one is the only file.
        const QString kept = records.filePath(QStringLiteral("take%1-").arg(++recordings) + files.first() + ".keep");
        // "take1-x.mp4.keep" no longer matches the *.mp4 filter above, so the next call finds its
        // own file first. ffmpeg recognises the format by content and reads the renamed file just
        // the same.
        QFile::rename(records.filePath(files.first()), kept);
        return loudnessOf(kept);
    }
};

// Each recording is compared with an earlier one, so the test depends on the change a control
// makes and not on the absolute level that capture and encoding leave.
TEST_F(CaptureAudioEndToEnd, WhatTheUserSetsReachesTheRecordingAndSurvivesARestart)
{
    auto window = start();
    MainPage& page = window->getMainPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !inputId(page, input->name).isEmpty(); }, 10000));

    const QString name = page.getDeviceProductName(page.getAudioDeviceById(inputId(page, input->name)));
    // Set up before the click, because a modal dialog runs its own event loop and the click does
    // not return until the dialog has closed. The mixer that follows the picker is prepared inside
    // it for the same reason, before OK is pressed.
    whenModal<DialogListAddAudioInput>([name](DialogListAddAudioInput* picker) {
        auto* list = picker->findChild<QListWidget*>();
        const QList<QListWidgetItem*> items = list ? list->findItems(name, Qt::MatchContains) : QList<QListWidgetItem*>();
        // Leaving the picker lets the click return. The wait for a source then fails with the
        // engine's log instead of the dialog staying open.
        if (items.isEmpty())
            return picker->reject();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
        whenModal<DialogVoiceMixer>([](DialogVoiceMixer* mixer) {
            QTest::mouseClick(mixer->findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
        });
        QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    QTest::mouseClick(window->findChild<QPushButton*>("btnAddAudioInput"), Qt::LeftButton);
    // The last condition makes sure that both dialogs are gone, since an open one would keep later
    // clicks from reaching the window.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return page.getAVSources().size() == 1 && page.getAVSources()[0].srcId >= 0 && !QApplication::activeModalWidget(); },
        30000))
        << KivTestEngine::logText().right(3000).toStdString();
    ASSERT_EQ(page.getAVSources()[0].audioSubtype, AVSource::AUDIO_SUBTYPE_EXTERNAL);

    input->play();
    // The tone's own player may take a while to start on a busy machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return level(window.get(), "widgetExternalnAudioLevel") > 0; }, 30000));
    const Loudness first = record(page);
    ASSERT_GT(first.mean, -60) << "the tone is not in the recording";

    auto* sliderMic = window->findChild<QSlider*>("sliderMic");
    ASSERT_EQ(sliderMic->value(), 40);
    // Two pages down on the slider, as the user's keyboard gives them: 40 -> 20.
    QTest::keyClick(sliderMic, Qt::Key_PageDown);
    QTest::keyClick(sliderMic, Qt::Key_PageDown);
    // The stored value shows that both key presses were handled before the next recording starts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return common().value("external_volume").toInt() == 20; }, 5000));
    const Loudness half = record(page);
    // Halving the slider halves the amplitude: 20 * log10(40 / 20) = 6.02 dB. The margin of 1 dB
    // takes up what encoding and timing add.
    EXPECT_NEAR(first.mean - half.mean, 6.0, 1.0) << first.mean << " then " << half.mean;

    auto* mute = window->findChild<QPushButton*>("btnExternalMute");
    QTest::mouseClick(mute, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return common().value("external_mute").toBool(); }, 5000));
    // Recorded once the page's meter shows the input silent, as the user does: a recording begins
    // with a picture made a little before the click, and with that picture's sound.
    ASSERT_TRUE(QTest::qWaitFor([&] { return level(window.get(), "widgetExternalnAudioLevel") == 0; }, 10000));
    // The peak is checked and not the mean, because a short piece of the tone at the start would
    // hardly move the mean.
    EXPECT_LT(record(page).max, -80);
    if (const QString shot = qEnvironmentVariable("KIV_MIXER_SHOT"); !shot.isEmpty())
        window->grab().save(shot + QStringLiteral(".page.png"));
    QTest::mouseClick(mute, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !common().value("external_mute").toBool(); }, 5000));
    const Loudness back = record(page);
    // Equal to the recording before the mute, which shows that muting left the slider's 20 in
    // force.
    EXPECT_NEAR(back.mean, half.mean, 1.0);

    // The strip at half its value: 80 -> 40.
    whenModal<DialogVoiceMixer>([](DialogVoiceMixer* mixer) {
        // Gives null when the mixer has no strip. The dialog is closed all the same, and the wait
        // for a volume of 40 fails afterwards.
        auto* strip = mixer->otherStrips().value(0);
        if (strip) {
            auto* slider = strip->findChild<QSlider*>(QStringLiteral("sliderAudioSourceVolume"));
            for (int page = 0; page < 4; ++page)
                QTest::keyClick(slider, Qt::Key_PageDown);
        }
        // KIV_MIXER_SHOT=<file.png> keeps what the user sees, for a reader of the test.
        if (const QString shot = qEnvironmentVariable("KIV_MIXER_SHOT"); !shot.isEmpty())
            mixer->grab().save(shot);
        QTest::mouseClick(mixer->findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
    });
    QTest::mouseClick(window->findChild<QPushButton*>("btnVoiceMixer"), Qt::LeftButton);
    // The volume is read from the page's source and not from the slider, so the strip's change is
    // known to have reached it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.getAVSources()[0].volume == 40 && !QApplication::activeModalWidget(); }, 10000));
    const Loudness strip = record(page);
    // Another halving, 80 to 40, takes off 6.02 dB again. The strip and the external slider
    // multiply, so this take lies about 12 dB below the first.
    EXPECT_NEAR(back.mean - strip.mean, 6.0, 1.0) << back.mean << " then " << strip.mean;
    input->stop();

    window->close();
    // The first window is destroyed before the second starts, so the values below come from the
    // saved settings. The reference page is dead from here on, and the new window is asked for its
    // own.
    window.reset();
    window = start();
    // While the list is still empty value(0) gives a default source, so polling early reads
    // nothing out of range.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->getMainPage().getAVSources().value(0).srcId >= 0; }, 20000));
    EXPECT_EQ(window->findChild<QSlider*>("sliderMic")->value(), 20);
    // This slider was not touched, so 80 shows that changing the external volume left the other
    // one alone.
    EXPECT_EQ(window->findChild<QSlider*>("sliderVolume")->value(), 80);
    EXPECT_EQ(window->findChild<QPushButton*>("btnExternalMute")->toolTip(), "LAB_TIP_AUDIO_EXTDEVICE_MUTE");
    EXPECT_EQ(window->getMainPage().getAVSources()[0].volume, 40);
    window->close();
}

} // namespace
