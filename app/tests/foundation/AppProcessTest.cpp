#include "foundation/SettingsFileMark.h"
#include "media/RecordSettingManager.h"
#include "models/AVSourceController.h"
#include "models/PlaybackListManager.h"
#include "support/AppTestEnvironment.h"
#include "support/TestAccounts.h"
#include "support/TinyDisk.h"

#include "KivTestEngine.h"
#include "PulseTestServer.h"
#include "device/KivGstDeviceMonitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>

#include <gtest/gtest.h>

#include <QLockFile>
#include <map>
#include <QMap>

#include <algorithm>
#include <tuple>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Record settings that already hold the canvas's record, so that a run leaves them as they are.
const QByteArray kGoodPresets = "[General]\nCurrentDeviceId=DeviceMulti\nMarker=good\n\n"
                                "[DeviceMulti_VideoEncoderType]\nVideoEncoderType=2\n";
const QByteArray kDamagedPresets = "[General]\nCurrentDeviceId=DeviceMulti\nMarker=damaged\n\n"
                                   "[DeviceMulti_VideoEncoderType]\nVideoEncoderType=2\n";

// Stands in for the desktop's screen saver on a private session bus and notes the calls it gets.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    static constexpr uint kCookie = 42;
    QStringList calls;

public Q_SLOTS:
    uint Inhibit(const QString& application, const QString&)
    {
        calls.append("Inhibit " + application);
        return kCookie;
    }
    void UnInhibit(uint cookie) { calls.append("UnInhibit " + QString::number(cookie)); }
};

// Keeps this process's event loop turning, so that its D-Bus objects answer, until done() holds.
template <typename Done>
bool serveUntil(Done done, int milliseconds = 20000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

const QString kAcceptAgreement =
    "agreement=checkBoxAcceptEndUserLicenseAgressment+checkBoxAcceptPrivacyPolicy+btnOk";
const QByteArray kEveryLevel = "debug_info_warning_critical";

// An X server of its own (and, when asked, openbox on it), ended with the test.
class PrivateDisplay {
public:
    PrivateDisplay() = default;
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;
    ~PrivateDisplay()
    {
        end(mWindowManager);
        end(mServer);
    }

    // Starts the server; what went wrong, or nothing.
    QString start()
    {
        // Without -noreset the server resets when its last client goes, and refuses the next one meanwhile.
        mServer.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"});
        if (!mServer.waitForStarted(10000))
            return QStringLiteral("Xvfb did not start");
        QDeadlineTimer deadline(20000);
        while (!mServer.canReadLine() && !deadline.hasExpired())
            mServer.waitForReadyRead(500);
        const QByteArray number = mServer.readLine().trimmed();
        if (number.isEmpty())
            return QStringLiteral("Xvfb gave no display number");
        mName = ":" + QString::fromLatin1(number);
        // The number comes before the server may take connections: wait until one is answered.
        QDeadlineTimer answered(20000);
        while (!xdotool({"getmouselocation"})) {
            if (answered.hasExpired() || mServer.state() == QProcess::NotRunning)
                return "Xvfb on " + mName + " answers no client: " + QString::fromLocal8Bit(mServer.readAllStandardError());
            QThread::msleep(100);
        }
        return QString();
    }

    // Starts openbox on the server; true once it runs.
    bool startWindowManager()
    {
        mWindowManager.setProcessEnvironment(environment());
        mWindowManager.start("openbox", {"--sm-disable"});
        return mWindowManager.waitForStarted(5000);
    }

    QString name() const { return mName; }

    // Runs xdotool on this display; true when it succeeded.
    bool xdotool(const QStringList& arguments) const
    {
        QProcess tool;
        tool.setProcessEnvironment(environment());
        tool.start("xdotool", arguments);
        const bool done = tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
        if (!done && tool.state() != QProcess::NotRunning) {
            tool.kill();
            tool.waitForFinished();
        }
        return done;
    }

private:
    QProcessEnvironment environment() const
    {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert("DISPLAY", mName);
        return variables;
    }

    static void end(QProcess& process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
        }
    }

    QProcess mServer;
    QProcess mWindowManager;
    QString mName;
};

// Whole runs of the program in a private home, on the offscreen platform.
class AppProcessTest : public testing::Test {
protected:
    void SetUp() override { writeLogLevel(kEveryLevel); }

    void writeLogLevel(const QByteArray& words)
    {
        AppTestEnvironment::writeFile(env.settingsFile("log_level"), words);
    }

    void start(QProcess& program, const QString& answers)
    {
        startWithBus(program, answers, "unix:path=/nonexistent/bus");
    }

    void startWithBus(QProcess& program, const QString& answers, const QString& busAddress,
                      const QString& executable = QStringLiteral(BREVANT_NOVA_PROGRAM))
    {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert("HOME", env.root() + "/home");
        variables.insert("XDG_CONFIG_HOME", env.configFolder());
        variables.insert("XDG_DATA_HOME", env.dataFolder());
        variables.insert("XDG_RUNTIME_DIR", env.root() + "/runtime");
        variables.insert("TMPDIR", env.tempFolder());
        variables.insert("QT_QPA_PLATFORM", mPlatform);
        variables.insert("LANG", "C");
        variables.remove("LC_ALL");
        variables.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
        variables.insert("BREVANT_NOVA_TEST_ANSWERS", answers);
        for (auto it = mExtraVariables.cbegin(); it != mExtraVariables.cend(); ++it)
            variables.insert(it.key(), it.value());
        for (const QString& name : mRemovedVariables)
            variables.remove(name);
        program.setProcessEnvironment(variables);
        program.setProcessChannelMode(QProcess::SeparateChannels);
        program.start(executable, QStringList());
        ASSERT_TRUE(program.waitForStarted(5000));
    }

    // Runs the program to its end and gives its exit code (-1 when it does not end in time).
    int run(const QString& answers)
    {
        QProcess program;
        start(program, answers);
        if (!program.waitForFinished(30000)) {
            program.kill();
            program.waitForFinished();
            return -1;
        }
        mLastStderr = QString::fromLocal8Bit(program.readAllStandardError());
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

    // Starts the program and waits until its main window is up.
    void startRunning(QProcess& program, const QString& answers = QString())
    {
        QFile::remove(logPath());
        start(program, answers);
        ASSERT_TRUE(waitForLog("Screen Size:")) << log().toStdString();
    }

    // Answers that close the main window once the test calls closeMainWindow().
    QString closedByTheTest() const { return "mainwindow=close-when:" + closeTrigger(); }
    QString closeTrigger() const { return env.root() + "/close-main-window"; }

    // Closes the main window of a program started with closedByTheTest() and waits for the end.
    int closeMainWindow(QProcess& program)
    {
        AppTestEnvironment::writeFile(closeTrigger(), "");
        const bool ended = program.waitForFinished(30000);
        QFile::remove(closeTrigger());
        if (!ended) {
            program.kill();
            program.waitForFinished();
            mLastStderr = QString::fromLocal8Bit(program.readAllStandardError());
            return -1;
        }
        mLastStderr = QString::fromLocal8Bit(program.readAllStandardError());
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

    static unsigned modeOf(const QString& path)
    {
        struct stat status {};
        return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
    }

    bool waitForLog(const QString& text)
    {
        QDeadlineTimer deadline(20000);
        while (!log().contains(text)) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(20);
        }
        return true;
    }

    QString log() const { return QString::fromUtf8(AppTestEnvironment::readFile(logPath())); }
    QString logPath() const { return env.dataFolder() + "/Brevant Nova/logs/BrevantNova.log"; }

    QVariant setting(const QString& key) const
    {
        return QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).value(key);
    }

    QString cacheFolder() const { return env.root() + "/cache"; }

    // A returning user's canvas of a text and a picture, started on the test's X display (the
    // preview runs in a window there) with no plug-in registry anywhere: what the program printed
    // of its phases until the named one, or until the bound.
    QString startWithoutARegistryUntil(QProcess& program, const char* phase, int boundMs)
    {
        acceptAgreementBeforehand();
        storeCanvasOfTwoSources();
        QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue("is_first_run", false);
        mPlatform = QStringLiteral("xcb");
        mExtraVariables["XDG_CACHE_HOME"] = cacheFolder();
        mRemovedVariables = {"GST_REGISTRY", "GST_REGISTRY_1_0"};
        mExtraVariables["KIV_BENCH_PHASES"] = QStringLiteral("1");
        startRunning(program, closedByTheTest());
        program.setReadChannel(QProcess::StandardError);
        QString phases;
        QDeadlineTimer deadline(boundMs);
        while (!phases.contains(phase) && !deadline.hasExpired()) {
            program.waitForReadyRead(50);
            phases += QString::fromLocal8Bit(program.readAllStandardError());
        }
        return phases;
    }

    void acceptAgreementBeforehand()
    {
        QSettings common(env.settingsFile("common_setting"), QSettings::NativeFormat);
        common.setValue("check_License_agressment_version", 1);
    }

    // A canvas of a text and a picture, stored as the capture page stores the user's scene.
    void storeCanvasOfTwoSources()
    {
        QImage red(320, 180, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(env.root() + "/red.png"));
        AVSource text;
        text.type = AVSource::TEXT;
        text.text = QStringLiteral("Hello");
        text.title = QStringLiteral("text");
        text.zOrder = 2;
        text.x = 100;
        text.y = 80;
        text.width = 400;
        text.height = 120;
        AVSource image;
        image.type = AVSource::IMAGE;
        image.filePath = env.root() + "/red.png";
        image.title = QStringLiteral("red");
        image.zOrder = 1;
        image.x = 600;
        image.y = 300;
        image.width = 320;
        image.height = 180;
        ASSERT_TRUE(AVSourceController(env.settingsFile("common_setting"))
                        .saveAVSourcesByName(QStringLiteral("multiple_default"), {image, text}));
        QSettings common(env.settingsFile("common_setting"), QSettings::NativeFormat);
        common.setValue("sense_resolution", "1280x720");
        common.setValue("sense_framerate", "30");
        common.setValue("display_mode", 1);
    }

    QList<AVSource> storedScene() const
    {
        return AVSourceController(env.settingsFile("common_setting")).loadAVSources(true, "multiple_default");
    }

    // An X server of this test alone for the program's windows, so that the pointer, the keys and
    // a window manager reach no other test's window.
    void startPrivateDisplay()
    {
        mPlatform = QStringLiteral("xcb");
        const QString failure = mDisplay.start();
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        mExtraVariables["DISPLAY"] = mDisplay.name();
    }

    AppTestEnvironment env;
    QString mLastStderr;
    // The platform of the program's windows; "xcb" shows them on the test's X display.
    QString mPlatform = QStringLiteral("offscreen");
    QMap<QString, QString> mExtraVariables;
    QStringList mRemovedVariables;
    PrivateDisplay mDisplay;
};

} // namespace

TEST_F(AppProcessTest, FirstStartShowsTheAgreementAndRecordsAcceptance)
{
    ASSERT_EQ(run(kAcceptAgreement + ";mainwindow=close"), 0) << mLastStderr.toStdString();
    EXPECT_TRUE(log().contains("test answers: agreement shown")) << log().toStdString();
    EXPECT_EQ(setting("check_License_agressment_version").toInt(), 1);
    EXPECT_EQ(setting("user_experience").toBool(), true);
    EXPECT_EQ(setting("user_language").toString(), QStringLiteral("en_US"));
    EXPECT_TRUE(log().contains("int main(int, char **) COMMON_SETTING_USER_EXPERIENCE: true"));
    EXPECT_FALSE(log().contains("recovery shown")) << "a first start is no unclean end";

    // Accepted once, the agreement is not asked again; a refusal would end the run at once.
    ASSERT_EQ(run("agreement=btnCancel;mainwindow=close"), 0);
    EXPECT_FALSE(log().contains("agreement shown"));
    EXPECT_TRUE(log().contains("Screen Size:"));
}

TEST_F(AppProcessTest, RefusingTheAgreementEndsTheRunWithoutMarkingIt)
{
    ASSERT_EQ(run("agreement=btnCancel"), 0);
    EXPECT_TRUE(log().contains("agreement shown"));
    EXPECT_FALSE(setting("check_License_agressment_version").isValid());
    EXPECT_FALSE(setting("finished_close").isValid());
    EXPECT_FALSE(log().contains("Screen Size:"));
}

// A first start refused at its agreement while the plug-in scan still runs: the scan's thread ends
// before the program does, not beside its static destructors.
TEST_F(AppProcessTest, RefusingTheAgreementDuringTheFirstScanEndsTheScanBeforeTheProgram)
{
    mExtraVariables["XDG_CACHE_HOME"] = env.root() + "/cache";
    mRemovedVariables = {"GST_REGISTRY", "GST_REGISTRY_1_0"};
    mExtraVariables["KIV_BENCH_PHASES"] = QStringLiteral("1");
    ASSERT_EQ(run("agreement=btnCancel"), 0) << mLastStderr.toStdString();
    EXPECT_TRUE(log().contains("agreement shown"));
    const qsizetype scanned = mLastStderr.indexOf("phase engine: base plug-ins (its thread)");
    EXPECT_GE(scanned, 0) << mLastStderr.toStdString();
    EXPECT_GT(mLastStderr.indexOf("phase engine: ended before it started"), scanned) << mLastStderr.toStdString();
}

TEST_F(AppProcessTest, AgreementWithoutConsentAndEscapeEachKeepTheirRecord)
{
    // Escape refuses like Quit: the run ends well and nothing is written.
    ASSERT_EQ(run("agreement=reject"), 0);
    EXPECT_FALSE(setting("check_License_agressment_version").isValid());
    EXPECT_FALSE(setting("user_experience").isValid());

    ASSERT_EQ(run("agreement=checkBoxAcceptEndUserLicenseAgressment+btnOk;mainwindow=close"), 0)
        << mLastStderr.toStdString();
    EXPECT_EQ(setting("check_License_agressment_version").toInt(), 1);
    EXPECT_EQ(setting("user_experience").isValid(), true);
    EXPECT_EQ(setting("user_experience").toBool(), false);
}

TEST_F(AppProcessTest, UsageDataLeavesOnlyAfterConsent)
{
    // The real main window on the X display, as the user sees it.
    mPlatform = QStringLiteral("xcb");
    // Any hit would open a connection here, whether or not its TLS handshake then succeeds.
    QTcpServer analytics;
    ASSERT_TRUE(analytics.listen(QHostAddress::LocalHost, 0));
    QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat)
        .setValue("analytics_host", QStringLiteral("127.0.0.1:%1").arg(analytics.serverPort()));
    QProcess first;
    QFile::remove(logPath());
    start(first, "agreement=checkBoxAcceptEndUserLicenseAgressment+btnOk;" + closedByTheTest());
    ASSERT_TRUE(waitForLog("Screen Size:")) << log().toStdString();
    EXPECT_FALSE(analytics.waitForNewConnection(3000)) << "nothing leaves without consent";
    ASSERT_EQ(closeMainWindow(first), 0) << mLastStderr.toStdString();
    EXPECT_EQ(setting("user_experience").toBool(), false);

    // The consent as the settings page stores it: the next run reports the machine's facts.
    QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue("user_experience", true);
    QProcess second;
    startRunning(second, closedByTheTest());
    EXPECT_TRUE(analytics.waitForNewConnection(30000));
    EXPECT_EQ(closeMainWindow(second), 0);
}

// Every connection of the window and its pages is made: none is refused by Qt for a missing
// signal or slot, and the capture page makes all of its own. The browser engine, which no first
// screen shows, is not mapped.
TEST_F(AppProcessTest, AStartMakesEveryConnectionAndMapsNoBrowserEngine)
{
    acceptAgreementBeforehand();
    mPlatform = QStringLiteral("xcb");
    QProcess program;
    startRunning(program, closedByTheTest());
    // The page's wiring and the first preview come after the window is up.
    QThread::msleep(3000);
    const QByteArray maps = AppTestEnvironment::readFile(QStringLiteral("/proc/%1/maps").arg(program.processId()));
    EXPECT_FALSE(maps.isEmpty());
    EXPECT_FALSE(maps.contains("libQt6WebEngine")) << "the web module loads with the first web page";
    ASSERT_EQ(closeMainWindow(program), 0) << mLastStderr.toStdString();
    const QString everything = log() + mLastStderr;
    ASSERT_TRUE(everything.contains("Screen Size:"));
    for (const char* refusal : {"No such slot", "No such signal", "not made, its sender", "QObject::connect"})
        EXPECT_FALSE(everything.contains(QLatin1String(refusal))) << refusal << "\n" << everything.toStdString();
}

// The start's order as a user meets it: the devices are listed and the window is up before the
// canvas starts, its first frame is drawn, and the GL context made while the window was built is
// ready before the canvas needs it.
TEST_F(AppProcessTest, TheWindowShowsBeforeTheCanvasStartsAndTheFirstFrameIsDrawn)
{
    acceptAgreementBeforehand();
    QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue("is_first_run", false);
    mPlatform = QStringLiteral("xcb");
    mExtraVariables["KIV_BENCH_PHASES"] = QStringLiteral("1");
    QProcess program;
    startRunning(program, closedByTheTest());
    program.setReadChannel(QProcess::StandardError);
    QString phases;
    QDeadlineTimer deadline(60000);
    while (!phases.contains("phase engine: first preview frame drawn") && !deadline.hasExpired()) {
        program.waitForReadyRead(200);
        phases += QString::fromLocal8Bit(program.readAllStandardError());
    }
    ASSERT_EQ(closeMainWindow(program), 0) << mLastStderr.toStdString();
    phases += mLastStderr;
    qsizetype previous = -1;
    for (const char* step : {"engine: devices listed", "main window built", "main window exposed", "capture page started",
                             "engine: first preview frame drawn"}) {
        const qsizetype at = phases.indexOf(QLatin1String("phase ") + QLatin1String(step));
        ASSERT_GT(at, previous) << step << "\n" << phases.toStdString();
        previous = at;
    }
    const qsizetype made = phases.indexOf("phase engine: GL context made ahead");
    EXPECT_GT(made, phases.indexOf("phase engine ready")) << phases.toStdString();
    EXPECT_LT(made, phases.indexOf("phase capture page started")) << phases.toStdString();
    // With a registry to read there is no scan to wait for: nothing is made ahead of its use.
    EXPECT_FALSE(phases.contains("phase OpenGL share context made")) << phases.toStdString();
}

// A user's first start: no plug-in registry anywhere. The program loads the first screen's
// plug-ins, draws its first preview frame, and only then completes its registry of every plug-in,
// whose file a process of its own writes, leaving the one other GStreamer programs share untouched.
// The next start reads that file and finds nothing to scan.
TEST_F(AppProcessTest, AStartWithoutAnyRegistryReachesItsPreviewAndKeepsARegistryOfItsOwn)
{
    QProcess program;
    // Scanning every installed plug-in takes seconds on a busy machine.
    QString phases = startWithoutARegistryUntil(program, "phase engine: plug-in registry written", 120000);
    const QString cache = cacheFolder();
    EXPECT_TRUE(log().contains("run graph finished!!")) << log().right(3000).toStdString();
    ASSERT_EQ(closeMainWindow(program), 0) << mLastStderr.toStdString();
    phases += mLastStderr;
    qsizetype previous = -1;
    for (const char* step : {"engine: first screen's plug-ins", "main window exposed", "engine: first preview frame drawn",
                             "engine: plug-in registry complete", "engine: plug-in registry written"}) {
        const qsizetype at = phases.indexOf(QLatin1String("phase ") + QLatin1String(step));
        ASSERT_GT(at, previous) << step << "\n" << phases.toStdString();
        previous = at;
    }
    // The picture and the text need nothing outside the first screen's plug-ins.
    const qsizetype waited = phases.indexOf("phase engine: first wait for the plug-in registry");
    EXPECT_TRUE(waited < 0 || waited > phases.indexOf("phase engine: first preview frame drawn")) << phases.toStdString();
    EXPECT_FALSE(log().contains("failed to create")) << log().right(3000).toStdString();
    const QString own = cache + "/brevant-nova/gstreamer-1.0/registry.bin";
    const QFileInfo written(own);
    EXPECT_TRUE(written.size() > 0) << own.toStdString();
    EXPECT_EQ(modeOf(written.absolutePath()), 0700u);
    EXPECT_FALSE(QFileInfo::exists(cache + "/gstreamer-1.0")) << "the shared registry was written";

    // A registry that missed a plug-in would be scanned again and written anew.
    QProcess second;
    QFile::remove(logPath());
    startRunning(second, closedByTheTest());
    ASSERT_TRUE(waitForLog("run graph finished!!")) << log().right(3000).toStdString();
    ASSERT_EQ(closeMainWindow(second), 0) << mLastStderr.toStdString();
    EXPECT_FALSE(mLastStderr.contains("phase engine: first screen's plug-ins")) << mLastStderr.toStdString();
    const QFileInfo again(own);
    EXPECT_EQ(again.size(), written.size());
    EXPECT_EQ(again.lastModified(), written.lastModified()) << "the second start wrote the registry again";
}

// The outcome of each source the canvas asked for, as the controller reports it, in order.
QStringList sourceOutcomes(const QString& log)
{
    static const QRegularExpression created("onSourceCreated\\(SOURCE_STATUS, int\\) Entry (\\S+) ");
    QStringList outcomes;
    for (auto match = created.globalMatch(log); match.hasNext();)
        outcomes.append(match.next().captured(1));
    return outcomes;
}

// A user who clears the cache folder starts with the saved scene of every kind that runs here: it
// comes up as it does on the next, warm start, although it is restored before the registry is whole.
TEST_F(AppProcessTest, AStartWithoutAnyRegistryRestoresEverySavedSourceAsAWarmStartDoes)
{
    acceptAgreementBeforehand();
    storeCanvasOfTwoSources();
    const QString film = env.root() + "/film.mp4";
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=30",
                                           "-f", "lavfi", "-i", "sine=frequency=440", "-t", "3", "-c:v", "libx264",
                                           "-pix_fmt", "yuv420p", "-c:a", "aac", film}),
              0);
    QList<AVSource> scene = storedScene();
    // A microphone of the test's sound server, known by the id the engine gives it.
    const QString description = QStringLiteral("KivSceneMic%1").arg(QCoreApplication::applicationPid());
    PulseTestServer::Microphone microphone(QStringLiteral("kiv_scene_mic_%1").arg(QCoreApplication::applicationPid()),
                                           description);
    ASSERT_TRUE(microphone.isLoaded());
    KivTestEngine::start();
    AVSource voice;
    ASSERT_TRUE(KivTestEngine::waitFor([&] {
        KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
        for (int i = 0; i < monitor->audioDeviceSize(); ++i) {
            if (monitor->audioDevice(i).name == description)
                voice.deviceId = monitor->audioDevice(i).id;
        }
        return !voice.deviceId.isEmpty();
    }, 10000));
    voice.type = AVSource::AUDIO_DEVICE;
    voice.title = description;
    voice.audioSubtype = AVSource::AUDIO_SUBTYPE_EXTERNAL;
    voice.volume = 100;
    voice.zOrder = 5;
    scene << voice;
    AVSource movie;
    movie.type = AVSource::FILM;
    movie.title = QStringLiteral("film");
    movie.filePath = film;
    movie.isPlaybackAtLoading = true;
    movie.zOrder = 3;
    movie.width = 320;
    movie.height = 240;
    AVSource screen;
    screen.type = AVSource::SCREEN_CAPTURE;
    screen.title = QStringLiteral("screen");
    screen.screenCaptureMode = AVSource::CAPTURE_FULL_SCREEN;
    screen.screenCaptureFullId = 0;
    screen.screenCaptureFullName = QStringLiteral("0");
    screen.zOrder = 4;
    screen.x = 700;
    screen.width = 480;
    screen.height = 270;
    scene << movie << screen;
    ASSERT_TRUE(AVSourceController(env.settingsFile("common_setting")).saveAVSourcesByName("multiple_default", scene));
    QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue("is_first_run", false);
    mPlatform = QStringLiteral("xcb");
    mExtraVariables["XDG_CACHE_HOME"] = env.root() + "/cache";
    mRemovedVariables = {"GST_REGISTRY", "GST_REGISTRY_1_0"};
    mExtraVariables["KIV_BENCH_PHASES"] = QStringLiteral("1");

    QStringList outcomes[2];
    QString logs[2];
    for (int run = 0; run < 2; ++run) {
        QProcess program;
        startRunning(program, closedByTheTest());
        program.setReadChannel(QProcess::StandardError);
        QString phases;
        // The first run ends once its registry is written, so that the second one starts warm.
        QDeadlineTimer deadline(120000);
        while ((sourceOutcomes(log()).size() < scene.size() || (run == 0 && !phases.contains("plug-in registry written")))
               && !deadline.hasExpired()) {
            program.waitForReadyRead(200);
            phases += QString::fromLocal8Bit(program.readAllStandardError());
        }
        // A film's first frames come a moment after its creation is reported.
        QThread::msleep(1500);
        ASSERT_EQ(closeMainWindow(program), 0) << mLastStderr.toStdString();
        logs[run] = log();
        outcomes[run] = sourceOutcomes(logs[run]);
        std::sort(outcomes[run].begin(), outcomes[run].end());
        EXPECT_EQ(run == 0, (phases + mLastStderr).contains("phase engine: first screen's plug-ins")) << run;
    }
    EXPECT_EQ(outcomes[1].size(), scene.size()) << logs[1].right(4000).toStdString();
    EXPECT_EQ(outcomes[0], outcomes[1]) << logs[0].right(4000).toStdString();
    for (const QString& outcome : outcomes[1])
        EXPECT_EQ(outcome, QString::number(SOURCE_STATUS_SUCCESS)) << logs[1].right(4000).toStdString();
    for (const char* failure : {"failed to create", "no decoder", "missing plugin", "Missing element"})
        EXPECT_FALSE(logs[0].contains(failure, Qt::CaseInsensitive)) << failure << "\n" << logs[0].right(4000).toStdString();
}

// The processes of this user whose environment names the given folder.
QList<int> processesNaming(const QString& folder)
{
    QList<int> found;
    const QByteArray wanted = "XDG_CACHE_HOME=" + QFile::encodeName(folder);
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const int pid = entry.toInt(&number);
        if (!number || pid == getpid())
            continue;
        QFile environment("/proc/" + entry + "/environ");
        if (environment.open(QIODevice::ReadOnly) && environment.readAll().split('\0').contains(wanted))
            found.append(pid);
    }
    return found;
}

// Closed as soon as its first frame is drawn, while the registry is still being written: the
// writer ends with the program, and the cache holds a whole registry file or none, nothing else.
TEST_F(AppProcessTest, AFirstStartClosedAtItsFirstFrameLeavesNoWriterAndNoPartOfARegistry)
{
    QProcess program;
    const QString phases = startWithoutARegistryUntil(program, "phase engine: first preview frame drawn", 60000);
    const QString cache = cacheFolder();
    ASSERT_TRUE(phases.contains("phase engine: first preview frame drawn")) << phases.toStdString();
    ASSERT_EQ(closeMainWindow(program), 0) << mLastStderr.toStdString();

    EXPECT_EQ(processesNaming(cache), QList<int>()) << "a registry writer outlived the program";
    const QString folder = cache + "/brevant-nova/gstreamer-1.0";
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    EXPECT_TRUE(left.isEmpty() || left == QStringList{"registry.bin"}) << left.join(' ').toStdString();
    if (!left.isEmpty()) {
        // A whole file: the next start reads it and scans nothing.
        QProcess second;
        startRunning(second, closedByTheTest());
        ASSERT_TRUE(waitForLog("run graph finished!!")) << log().right(3000).toStdString();
        ASSERT_EQ(closeMainWindow(second), 0) << mLastStderr.toStdString();
        EXPECT_FALSE(mLastStderr.contains("phase engine: first screen's plug-ins")) << mLastStderr.toStdString();
    }
}

TEST_F(AppProcessTest, CleanQuitLeavesTheCleanExitFlagAndTheBackups)
{
    acceptAgreementBeforehand();
    AppTestEnvironment::writeFile(env.settingsFile("cdn_streaming"), "[General]\nCdnLoginKey=secret\n");

    ASSERT_EQ(run("mainwindow=close"), 0) << mLastStderr.toStdString();

    EXPECT_EQ(setting("finished_close").toBool(), true);
    EXPECT_EQ(setting("is_running_failed").toBool(), false);
    EXPECT_EQ(setting("main_window_width").toInt() > 0, true);
    EXPECT_TRUE(log().contains("int main(int, char **) backup configuration file!"));
    for (const QString name : {"common_setting", "cdn_streaming"}) {
        const QString backup = env.settingsFile(name + "_backup");
        ASSERT_TRUE(QFileInfo(backup).isFile()) << name.toStdString();
        struct stat status {};
        ASSERT_EQ(stat(QFile::encodeName(backup).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u) << name.toStdString();
    }
    EXPECT_EQ(AppTestEnvironment::readFile(env.settingsFile("cdn_streaming_backup")),
              QByteArray("[General]\nCdnLoginKey=secret\n"));
}

TEST_F(AppProcessTest, KilledRunIsFollowedByTheOfferToRecover)
{
    acceptAgreementBeforehand();
    AppTestEnvironment::writeFile(env.settingsFile("record_setting"), kGoodPresets);
    ASSERT_EQ(run("mainwindow=close"), 0);

    QProcess crashing;
    startRunning(crashing);
    EXPECT_EQ(setting("finished_close").toBool(), false) << "a running program is marked unfinished";
    AppTestEnvironment::writeFile(env.settingsFile("record_setting"), kDamagedPresets);
    crashing.kill();
    crashing.waitForFinished();

    ASSERT_EQ(run("recovery=btnOk;mainwindow=close"), 0) << mLastStderr.toStdString();
    EXPECT_TRUE(log().contains("test answers: recovery shown")) << log().toStdString();
    EXPECT_TRUE(log().contains("Restore setting files"));
    EXPECT_EQ(AppTestEnvironment::readFile(env.settingsFile("record_setting")), kGoodPresets);
    EXPECT_EQ(setting("finished_close").toBool(), true);
}

TEST_F(AppProcessTest, DecliningTheRecoveryChangesNoFile)
{
    acceptAgreementBeforehand();
    AppTestEnvironment::writeFile(env.settingsFile("record_setting"), kGoodPresets);
    ASSERT_EQ(run("mainwindow=close"), 0);
    QProcess crashing;
    startRunning(crashing);
    AppTestEnvironment::writeFile(env.settingsFile("record_setting"), kDamagedPresets);
    crashing.kill();
    crashing.waitForFinished();

    QProcess program;
    startRunning(program, "recovery=btnCancel;" + closedByTheTest());
    EXPECT_TRUE(log().contains("test answers: recovery shown")) << log().toStdString();
    EXPECT_FALSE(log().contains("Restore setting files"));
    EXPECT_EQ(AppTestEnvironment::readFile(env.settingsFile("record_setting")), kDamagedPresets);
    EXPECT_EQ(AppTestEnvironment::readFile(env.settingsFile("record_setting_backup")), kGoodPresets);
    EXPECT_EQ(closeMainWindow(program), 0) << mLastStderr.toStdString();
}

// The session may end the program while it asks whether to recover: the run ends there, before
// any window, and the question comes again at the next start.
TEST_F(AppProcessTest, ASignalWhileTheRecoveryIsAskedEndsTheRun)
{
    acceptAgreementBeforehand();
    ASSERT_EQ(run("mainwindow=close"), 0);
    QProcess crashing;
    startRunning(crashing);
    crashing.kill();
    crashing.waitForFinished();

    QProcess asking;
    QFile::remove(logPath());
    mExtraVariables["KIV_BENCH_PHASES"] = QStringLiteral("1");
    start(asking, QString());
    ASSERT_TRUE(waitForLog("did not end cleanly")) << log().toStdString();
    ::kill(static_cast<pid_t>(asking.processId()), SIGTERM);
    const bool ended = asking.waitForFinished(10000);
    if (!ended) {
        asking.kill();
        asking.waitForFinished();
    }
    ASSERT_TRUE(ended) << "still asking 10 s after the signal\n" << log().right(3000).toStdString();
    EXPECT_EQ(asking.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(asking.exitCode(), 0);
    EXPECT_FALSE(log().contains("Screen Size:")) << log().toStdString();
    // The engine that started before the question ends with the run.
    const QString phases = QString::fromLocal8Bit(asking.readAllStandardError());
    EXPECT_TRUE(phases.contains(QRegularExpression("phase engine: ended +[0-9]"))) << phases.toStdString();
    mExtraVariables.remove("KIV_BENCH_PHASES");

    ASSERT_EQ(run("recovery=btnOk;mainwindow=close"), 0);
    EXPECT_TRUE(log().contains("test answers: recovery shown")) << log().toStdString();
}

TEST_F(AppProcessTest, RunEndedByAGraphFailureMakesNoBackupsAndStaysUnfinished)
{
    acceptAgreementBeforehand();
    QProcess program;
    startRunning(program, closedByTheTest());
    // What the capture page writes when it gives up after a graph failure.
    QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue("is_running_failed", true);

    ASSERT_EQ(closeMainWindow(program), 0) << mLastStderr.toStdString();
    EXPECT_TRUE(log().contains("int main(int, char **) graph is running failed!")) << log().toStdString();
    EXPECT_FALSE(log().contains("backup configuration file!"));
    EXPECT_FALSE(QFileInfo::exists(env.settingsFile("common_setting_backup")));
    EXPECT_EQ(setting("finished_close").toBool(), false);
    EXPECT_EQ(setting("is_running_failed").toBool(), true);
}

TEST_F(AppProcessTest, SettingsDeletedDuringTheRunGetNoGeometryAndStayPrivate)
{
    acceptAgreementBeforehand();
    QProcess program;
    startRunning(program, closedByTheTest());
    // The settings page's reset to defaults deletes common_setting while the program runs.
    QFile::remove(env.settingsFile("common_setting"));

    ASSERT_EQ(closeMainWindow(program), 0) << mLastStderr.right(3000).toStdString();
    EXPECT_FALSE(log().contains("Main Window Geometry")) << log().toStdString();
    EXPECT_FALSE(setting("main_window_width").isValid());
    EXPECT_EQ(setting("finished_close").toBool(), true);
    EXPECT_EQ(modeOf(env.settingsFile("common_setting")), 0600u) << "the file that the exit writes anew";
}

// An unclean end loses nothing that was written whole: only a file that does not read goes aside,
// and the user is told which.
TEST_F(AppProcessTest, KilledRunWithoutBackupsKeepsTheFilesThatReadAndSetsAsideOnlyTheOneThatDoesNot)
{
    acceptAgreementBeforehand();
    AppTestEnvironment::writeFile(env.settingsFile("record_setting"), kGoodPresets);
    QProcess crashing;
    startRunning(crashing);
    AppTestEnvironment::writeFile(env.settingsFile("cdn_streaming"), "accounts");
    crashing.kill();
    crashing.waitForFinished();

    ASSERT_EQ(run("recovery=btnOk;settingsrepaired=accept;mainwindow=close"), 0) << mLastStderr.toStdString();
    EXPECT_FALSE(log().contains("recovery shown"));
    EXPECT_TRUE((log() + mLastStderr).contains("test answers: settingsrepaired shown")) << "the user is told";
    EXPECT_TRUE(log().contains(QRegularExpression("cdn_streaming\\S* moved aside to"))) << log().toStdString();
    const QStringList aside = QDir(env.settingsFolder()).entryList({"*_unclean_*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1) << QDir(env.settingsFolder()).entryList().join(' ').toStdString();
    EXPECT_TRUE(aside.first().startsWith("cdn_streaming_unclean_"));
    EXPECT_EQ(AppTestEnvironment::readFile(env.settingsFile(aside.first())), QByteArray("accounts"));
    EXPECT_EQ(AppTestEnvironment::readFile(env.settingsFile("record_setting")), kGoodPresets);
    EXPECT_EQ(setting("check_License_agressment_version").toInt(), 1);
}

// A settings file damaged after a clean close comes back from its backup, and the user is told;
// the next clean close then backs up the file restored, never defaults.
TEST_F(AppProcessTest, ADamagedSettingsFileAfterACleanCloseIsRestoredFromItsBackupWithANotice)
{
    acceptAgreementBeforehand();
    storeCanvasOfTwoSources();
    QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue("user_language", "de_DE");
    ASSERT_EQ(run("mainwindow=close"), 0) << mLastStderr.toStdString();
    ASSERT_EQ(storedScene().size(), 2);
    const QByteArray backup = AppTestEnvironment::readFile(env.settingsFile("common_setting_backup"));
    ASSERT_TRUE(backup.contains("user_language=de_DE")) << backup.toStdString();

    const QByteArray whole = AppTestEnvironment::readFile(env.settingsFile("common_setting"));
    ASSERT_EQ(SettingsFileMark::markOf(whole), SettingsFileMark::Mark::Matching) << whole.toStdString();
    ASSERT_EQ(SettingsFileMark::markOf(backup), SettingsFileMark::Mark::Matching) << backup.toStdString();
    QList<QByteArray> lines = whole.split('\n');
    lines = lines.mid(0, lines.size() - 3);
    const struct {
        const char* name;
        QByteArray damaged;
    } cases[] = {
        {"cut at a line end, its last value gone with its check line", lines.join('\n') + '\n'},
        {"truncated", whole.left(whole.size() / 2)},
        {"garbled", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18) + whole.mid(40)},
        {"emptied", QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppTestEnvironment::writeFile(env.settingsFile("common_setting"), c.damaged);
        ASSERT_EQ(run("agreement=btnCancel;settingsrepaired=accept;mainwindow=close"), 0) << mLastStderr.toStdString();
        const QString everything = log() + mLastStderr;
        EXPECT_TRUE(everything.contains("test answers: settingsrepaired shown")) << everything.toStdString();
        // The program's own dark dialog tells it, not a system box with a title bar.
        const QRegularExpression ownDialog(QStringLiteral("settingsrepaired shown, answering [^\n]* in KivMessageDialog"));
        EXPECT_TRUE(everything.contains(ownDialog)) << everything.toStdString();
        EXPECT_TRUE(log().contains("restored from its backup")) << log().toStdString();
        EXPECT_FALSE(everything.contains("agreement shown")) << "the licence was accepted before";
        EXPECT_EQ(setting("user_language").toString(), "de_DE");
        EXPECT_EQ(storedScene().size(), 2) << "the scene comes back from the backup";
        EXPECT_EQ(setting("finished_close").toBool(), true);
        const QByteArray backupNow = AppTestEnvironment::readFile(env.settingsFile("common_setting_backup"));
        EXPECT_TRUE(backupNow.contains("user_language=de_DE")) << backupNow.toStdString();
        EXPECT_TRUE(backupNow.contains("check_License_agressment_version=1")) << backupNow.toStdString();
    }
}

TEST_F(AppProcessTest, SecondInstanceEndsWithoutTouchingTheFirstOnesLog)
{
    acceptAgreementBeforehand();
    QProcess first;
    startRunning(first);
    const QByteArray logBefore = AppTestEnvironment::readFile(logPath());
    struct stat before {};
    ASSERT_EQ(stat(QFile::encodeName(logPath()).constData(), &before), 0);

    EXPECT_EQ(run("instance=accept"), 0);
    EXPECT_TRUE(mLastStderr.contains("test answers: instance shown")) << mLastStderr.toStdString();

    struct stat after {};
    ASSERT_EQ(stat(QFile::encodeName(logPath()).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    const QByteArray logAfter = AppTestEnvironment::readFile(logPath());
    EXPECT_TRUE(logAfter.startsWith(logBefore)) << logAfter.toStdString();
    EXPECT_FALSE(logAfter.contains("instance shown")) << logAfter.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(setting("finished_close").toBool(), false);
    first.kill();
    first.waitForFinished();
}

TEST_F(AppProcessTest, DisplayStaysAwakeFromStartUpToShutDown)
{
    // A D-Bus address escapes the space that the private home's name holds once the application is named.
    const QByteArray socket = QFile::encodeName(env.root() + "/session-bus").toPercentEncoding("/");
    QProcess bus;
    bus.start("dbus-daemon", {"--session", "--nofork", "--print-address", "--address=unix:path=" + QString::fromLatin1(socket)});
    ASSERT_TRUE(bus.waitForStarted(5000));
    ASSERT_TRUE(bus.waitForReadyRead(5000));
    const QString address = QString::fromLatin1(bus.readLine()).trimmed();
    FakeScreenSaver screenSaver;
    {
        QDBusConnection connection = QDBusConnection::connectToBus(address, "fake-screen-saver");
        ASSERT_TRUE(connection.isConnected()) << address.toStdString();
        ASSERT_TRUE(connection.registerService("org.freedesktop.ScreenSaver"));
        ASSERT_TRUE(connection.registerObject("/org/freedesktop/ScreenSaver", &screenSaver,
                                              QDBusConnection::ExportAllSlots));
    }
    acceptAgreementBeforehand();

    QProcess program;
    QFile::remove(logPath());
    startWithBus(program, closedByTheTest(), address);
    EXPECT_TRUE(serveUntil([&] { return log().contains("Screen Size:"); })) << log().toStdString();
    EXPECT_EQ(screenSaver.calls, QStringList{"Inhibit Brevant Nova"});

    AppTestEnvironment::writeFile(closeTrigger(), "");
    EXPECT_TRUE(serveUntil([&] { return program.state() == QProcess::NotRunning; }));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(screenSaver.calls, QStringList({"Inhibit Brevant Nova", "UnInhibit 42"}));
    EXPECT_FALSE(log().contains("disableScreensaver")) << log().toStdString();

    QDBusConnection::disconnectFromBus("fake-screen-saver");
    bus.kill();
    bus.waitForFinished();
}

TEST_F(AppProcessTest, LogLinesHaveTheirFormatAndFollowTheLevelFilter)
{
    acceptAgreementBeforehand();
    ASSERT_EQ(run("mainwindow=close"), 0);
    const QRegularExpression line(R"(^\[\d\d:\d\d:\d\d \d{3}\] \[(Debug|Info|Warning|Critical|Fatal)\] .*$)");
    const QStringList lines = log().split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& text : lines)
        EXPECT_TRUE(line.match(text).hasMatch()) << text.toStdString();
    EXPECT_TRUE(log().contains("[Debug] int main(int, char **) SDK Version: \"4.1.17.1\""));
    EXPECT_FALSE(log().contains("virtual MainWindow::~MainWindow()")) << "the log is closed before the window goes";
    EXPECT_TRUE(mLastStderr.contains("virtual MainWindow::~MainWindow() entry"));

    QFile::remove(env.settingsFile("log_level"));
    ASSERT_EQ(run("mainwindow=close"), 0);
    EXPECT_FALSE(log().contains("[Debug]")) << log().toStdString();
    EXPECT_FALSE(log().contains("[Info]"));
    EXPECT_FALSE(log().contains("SDK Version")) << "the previous run's lines are gone";
}

TEST_F(AppProcessTest, TerminationSignalsRunTheNormalShutDown)
{
    acceptAgreementBeforehand();
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(number);
        QFile::remove(env.settingsFile("common_setting_backup"));
        QProcess program;
        startRunning(program);
        ::kill(static_cast<pid_t>(program.processId()), number);
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_TRUE(log().contains("received, shutting down")) << log().toStdString();
        EXPECT_EQ(setting("finished_close").toBool(), true);
        EXPECT_TRUE(QFileInfo(env.settingsFile("common_setting_backup")).isFile());
    }
    ASSERT_EQ(run("recovery=btnOk;mainwindow=close"), 0);
    EXPECT_FALSE(log().contains("recovery shown")) << log().toStdString();
}

// At logout the session ends the program while its canvas runs: the graph is stopped before the
// engine goes, the run ends in time and is marked clean.
TEST_F(AppProcessTest, TerminationSignalsStopARunningCanvasAndEndTheRunCleanly)
{
    acceptAgreementBeforehand();
    storeCanvasOfTwoSources();
    QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue("is_first_run", false);
    mPlatform = QStringLiteral("xcb");
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(number);
        QProcess program;
        startRunning(program);
        ASSERT_TRUE(waitForLog("run graph finished!!")) << log().toStdString();
        // The second source joins the running canvas.
        QThread::msleep(2000);
        QElapsedTimer ending;
        ending.start();
        ::kill(static_cast<pid_t>(program.processId()), number);
        const bool ended = program.waitForFinished(10000);
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        ASSERT_TRUE(ended) << "still running 10 s after the signal\n" << log().right(3000).toStdString();
        EXPECT_LT(ending.elapsed(), 10000);
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(setting("finished_close").toBool(), true);
        EXPECT_FALSE(QFileInfo::exists(env.settingsFile("run_in_progress")));
    }
    ASSERT_EQ(run("recovery=btnOk;mainwindow=close"), 0);
    EXPECT_FALSE(log().contains("recovery shown")) << log().toStdString();
    EXPECT_FALSE(log().contains("did not end cleanly"));
    EXPECT_EQ(storedScene().size(), 2);
}

// The session may end the program at any moment of its start, its canvas's start included: each
// run ends in time, marked clean, and no object is left to another thread's care on the way out.
TEST_F(AppProcessTest, ASignalAtAnyMomentOfTheStartEndsTheRunCleanly)
{
    acceptAgreementBeforehand();
    storeCanvasOfTwoSources();
    QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue("is_first_run", false);
    mPlatform = QStringLiteral("xcb");
    for (int moment : {300, 500, 700, 900, 1200, 1600, 2000, 3000}) {
        SCOPED_TRACE(moment);
        QProcess program;
        QFile::remove(logPath());
        start(program, QString());
        QThread::msleep(moment);
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        const bool ended = program.waitForFinished(15000);
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        ASSERT_TRUE(ended) << "still running 15 s after the signal\n" << log().right(3000).toStdString();
        EXPECT_FALSE(errors.contains("another thread")) << errors.toStdString();
        if (!log().contains("received, shutting down"))
            continue; // Ended by the signal before its handler was in place.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(setting("finished_close").toBool(), true);
    }
}

// The session ends the program while the first start's prompt waits for the user: the start goes
// no further, so no canvas is built to be torn down again, the run ends clean, and the first start
// with its prompt and the user's scene are there again at the next start.
TEST_F(AppProcessTest, ASignalWhileTheFirstStartPromptWaitsBuildsNoCanvas)
{
    acceptAgreementBeforehand();
    storeCanvasOfTwoSources();
    QProcess program;
    QFile::remove(logPath());
    start(program, "systemtest=manual");
    ASSERT_TRUE(waitForLog("Load Scene::Start")) << log().toStdString();
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    const bool ended = program.waitForFinished(15000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    ASSERT_TRUE(ended) << "still running 15 s after the signal\n" << log().right(3000).toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(log().contains("received, shutting down")) << log().toStdString();
    EXPECT_FALSE(log().contains("change preview mode:")) << log().toStdString();
    EXPECT_FALSE(log().contains("create empty graph"));
    EXPECT_FALSE(log().contains("startPreviewEmpty"));
    EXPECT_EQ(setting("finished_close").toBool(), true);
    EXPECT_TRUE(QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).value("is_first_run", true).toBool());
    EXPECT_EQ(storedScene().size(), 2);
    EXPECT_EQ(setting("check_License_agressment_version").toInt(), 1);

    QProcess next;
    startRunning(next, closedByTheTest());
    EXPECT_TRUE(waitForLog("Load Scene::Start")) << "the next start asks again\n" << log().toStdString();
    ASSERT_EQ(closeMainWindow(next), 0) << mLastStderr.toStdString();
}

// Killed on the first day, before any backup exists: the settings set aside keep neither the
// licence acceptance nor the scene from the user.
TEST_F(AppProcessTest, AKillOnTheFirstDayKeepsTheLicenceAndTheScene)
{
    storeCanvasOfTwoSources();
    mPlatform = QStringLiteral("xcb");
    QProcess killed;
    startRunning(killed, kAcceptAgreement);
    ASSERT_TRUE(waitForLog("run graph finished!!")) << log().toStdString();
    killed.kill();
    killed.waitForFinished();
    ASSERT_EQ(setting("check_License_agressment_version").toInt(), 1);

    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        QProcess program;
        startRunning(program, "agreement=btnCancel;" + closedByTheTest());
        ASSERT_TRUE(waitForLog("run graph finished!!")) << log().toStdString();
        EXPECT_FALSE(log().contains("agreement shown"));
        EXPECT_TRUE(log().contains("add source( \"red\" ) to graph")) << log().toStdString();
        EXPECT_FALSE(log().contains("create empty graph")) << "the stored scene runs, not an empty default";
        ASSERT_EQ(closeMainWindow(program), 0) << mLastStderr.toStdString();
        EXPECT_EQ(storedScene().size(), 2);
        EXPECT_EQ(setting("check_License_agressment_version").toInt(), 1);
    }
    EXPECT_EQ(QDir(env.settingsFolder()).entryList({"*_unclean_*"}, QDir::Files), QStringList())
        << "settings written whole are never set aside";
}

namespace {

// The entry of the recordings list that names a file, empty when there is none.
QVariantMap entryOfFile(const QString& list, const QString& file)
{
    QSettings settings(list, QSettings::IniFormat);
    for (const QString& key : settings.childGroups()) {
        settings.beginGroup(key);
        const QString named = settings.value("Path").toString() + settings.value("Name").toString() + "." +
                              settings.value("Format").toString();
        QVariantMap values;
        for (const QString& name : settings.childKeys())
            values.insert(name, settings.value(name));
        settings.endGroup();
        if (named == file)
            return values;
    }
    return {};
}

// The packets of one stream of the file ("v:0", "a:0") as ffprobe reads them: how many, the first
// and last times (both -1 when it reads none).
struct PacketSpan {
    int count = 0;
    double first = -1;
    double last = -1;
};

PacketSpan packetSpan(const QString& file, const char* stream)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", stream, "-show_entries", "packet=pts_time", "-of",
                              "csv=p=0", file});
    // An ffprobe that did not run reads nothing: that is no measure of the file.
    if (!ffprobe.waitForFinished(30000)) {
        ADD_FAILURE() << "ffprobe did not run on " << file.toStdString() << ": " << ffprobe.errorString().toStdString();
        return {};
    }
    PacketSpan span;
    for (const QByteArray& line : ffprobe.readAllStandardOutput().split('\n')) {
        bool number = false;
        const double seconds = line.trimmed().toDouble(&number);
        if (!number)
            continue;
        ++span.count;
        span.first = span.first < 0 ? seconds : std::min(span.first, seconds);
        span.last = std::max(span.last, seconds);
    }
    return span;
}

std::pair<double, double> packetTimes(const QString& file, const char* stream)
{
    const PacketSpan span = packetSpan(file, stream);
    return {span.first, span.last};
}

// What the file holds of a stream, for a failure's message.
std::string describeStream(const QString& file, const char* stream)
{
    const PacketSpan span = packetSpan(file, stream);
    return QStringLiteral("%1: %2 packets from %3 s to %4 s").arg(stream).arg(span.count).arg(span.first).arg(span.last)
        .toStdString();
}

// The time of the last video packet in the file, as ffprobe reads it; -1 when it reads none.
double lastVideoPacketSeconds(const QString& file)
{
    return packetTimes(file, "v:0").second;
}

// The seconds of one stream that the file holds, from its first packet to its last.
double heldSeconds(const QString& file, const char* stream)
{
    const auto [first, last] = packetTimes(file, stream);
    return first < 0 ? 0 : last - first;
}

int secondsOf(const QString& length)
{
    const QStringList parts = length.split(':');
    return parts.size() == 3 ? parts[0].toInt() * 3600 + parts[1].toInt() * 60 + parts[2].toInt() : -1;
}

} // namespace

// A user's setup on the first day or after clean closes: a scene, a streaming destination, record
// qualities and a record folder. A recording runs, the program is killed, and it starts again.
class KilledWhileRecording : public AppProcessTest {
protected:
    void SetUp() override
    {
        AppProcessTest::SetUp();
        storeCanvasOfTwoSources();
        mPlatform = QStringLiteral("xcb");
        if (QStandardPaths::findExecutable("xdotool").isEmpty() || QStandardPaths::findExecutable("Xvfb").isEmpty())
            GTEST_SKIP() << "xdotool or Xvfb is not installed: the record button cannot be clicked";
        startPrivateDisplay();
        if (HasFatalFailure())
            return;
        records = env.useRecordsFolder();
        if (const QString full = AppTestEnvironment::noRoomToRecord(records); !full.isEmpty())
            GTEST_SKIP() << full.toStdString();
        TestAccounts::use({{"ServerUrl", "rtmp://127.0.0.1:1935/live"}, {"StreamKey", "k-4711"}});
    }

    // The files the user made, as they are now.
    QMap<QString, QByteArray> setup() const
    {
        QMap<QString, QByteArray> files;
        for (const char* name : {"record_setting", "cdn_streaming", "cdn_streaming_secrets"})
            files[name] = AppTestEnvironment::readFile(env.settingsFile(name));
        return files;
    }

    // Clicks the main window's button where the program says it lies on the screen.
    bool clickButton(const QString& name, const QString& trigger)
    {
        AppTestEnvironment::writeFile(trigger, "");
        const QRegularExpression place("test answers: " + name + " centre at (\\d+),(\\d+)");
        QRegularExpressionMatch found;
        QDeadlineTimer deadline(20000);
        while (!(found = place.match(log())).hasMatch()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(50);
        }
        const bool clicked = mDisplay.xdotool({"mousemove", found.captured(1), found.captured(2), "click", "1"});
        EXPECT_TRUE(clicked) << "xdotool could not click at " << found.captured(0).toStdString();
        return clicked;
    }

    // Records from the window until the file holds some seconds of picture, kills the program and
    // gives the recording's file.
    QString recordThenKill(const QString& answers, double seconds = 4)
    {
        const QString trigger = env.root() + "/locate-record";
        QProcess killed;
        startRunning(killed, answers + ";mainwindow=locate-when:btnRecord@" + trigger);
        if (!waitForLog("run graph finished!!") || !clickButton("btnRecord", trigger)) {
            ADD_FAILURE() << "the record button was not clicked\n" << log().right(2000).toStdString();
            return QString();
        }
        QString file;
        QDeadlineTimer deadline(30000);
        while (file.isEmpty() && !deadline.hasExpired()) {
            QThread::msleep(100);
            const QStringList found = QDir(records).entryList(QDir::Files);
            if (!found.isEmpty() && !entryOfFile(PlaybackListManager::filePath(), records + found.first()).isEmpty())
                file = records + found.first();
        }
        // Some seconds of picture in the file, as a user's recording would hold, however slow the machine.
        QDeadlineTimer recorded(90000);
        while (!file.isEmpty() && lastVideoPacketSeconds(file) < seconds && !recorded.hasExpired())
            QThread::msleep(500);
        killed.kill();
        killed.waitForFinished();
        QFile::remove(trigger);
        // The killed run's own words on its sound and picture, before the next start replaces its log.
        killedRunLines = linesAbout({"left out", "PTS reset", "sound", "Sink:", "Encoder:", "onSinkAdded"});
        return file;
    }

    // Starts again with the answers and closes; the recording's entry afterwards.
    QVariantMap restartAndClose(const QString& answers, const QString& file)
    {
        QProcess program;
        startRunning(program, answers + ";" + closedByTheTest());
        EXPECT_EQ(closeMainWindow(program), 0) << mLastStderr.toStdString();
        return entryOfFile(PlaybackListManager::filePath(), file);
    }

    void expectListedWithItsLength(const QVariantMap& entry, const QString& file)
    {
        ASSERT_FALSE(entry.isEmpty()) << "the recording is listed: " << file.toStdString() << "\n"
                                      << log().right(3000).toStdString();
        EXPECT_EQ(entry.value("Size").toString(), PlaybackListManager::convertVideoSize(QFileInfo(file).size()));
        const double held = lastVideoPacketSeconds(file);
        EXPECT_GE(held, 3.0) << "what the killed recording kept";
        EXPECT_NEAR(secondsOf(entry.value("Length").toString()), held, 1.0) << entry.value("Length").toString().toStdString();
    }

    // The log lines that mention one of the words, for a failure's message.
    QString linesAbout(const QStringList& words) const
    {
        QStringList found;
        for (const QString& line : log().split('\n')) {
            if (std::any_of(words.begin(), words.end(), [&line](const QString& word) { return line.contains(word); }))
                found << line;
        }
        return found.mid(std::max(0, int(found.size()) - 60)).join('\n');
    }

    QString records;
    QString killedRunLines;
};

TEST_F(KilledWhileRecording, OnTheFirstDayTheSetupStaysAndTheRecordingIsListedWithItsLength)
{
    const QString file = recordThenKill(kAcceptAgreement);
    ASSERT_FALSE(file.isEmpty()) << linesAbout({"test answers", "record", "Record", "sink"}).toStdString();
    const QMap<QString, QByteArray> before = setup();

    const QVariantMap entry = restartAndClose("agreement=btnCancel;recovery=btnCancel", file);
    EXPECT_FALSE(log().contains("recovery shown")) << "no backups yet";
    EXPECT_FALSE(log().contains("settingsrepaired shown"));
    EXPECT_EQ(setup(), before) << "destination and qualities stay";
    EXPECT_EQ(QSettings(PlaybackListManager::filePath(), QSettings::IniFormat).value("CurrentRecordPath").toString(), records);
    EXPECT_EQ(QDir(env.settingsFolder()).entryList({"*_unclean_*"}, QDir::Files), QStringList());
    EXPECT_EQ(storedScene().size(), 2);
    expectListedWithItsLength(entry, file);
}

// A user's very first start has no plug-in registry: a recording started as soon as the preview
// runs, before every plug-in is registered, waits for its encoders and records.
TEST_F(KilledWhileRecording, AFirstStartWithoutARegistryRecordsRightAfterItsPreview)
{
    const QString registry = env.root() + "/cache/brevant-nova/gstreamer-1.0/registry.bin";
    mExtraVariables["XDG_CACHE_HOME"] = env.root() + "/cache";
    mRemovedVariables = {"GST_REGISTRY", "GST_REGISTRY_1_0"};
    const QString file = recordThenKill(kAcceptAgreement);
    // The registry's writer outlives the killed program: its file is there before the folder goes.
    QDeadlineTimer written(60000);
    while (!QFileInfo::exists(registry) && !written.hasExpired())
        QThread::msleep(100);
    ASSERT_FALSE(file.isEmpty()) << linesAbout({"test answers", "record", "Record", "sink", "plug-in"}).toStdString();
    EXPECT_GE(lastVideoPacketSeconds(file), 3.0) << killedRunLines.toStdString();
    EXPECT_TRUE(QFileInfo::exists(registry));
}

TEST_F(KilledWhileRecording, AfterCleanClosesTheRecordingIsListedWithItsLengthWhateverTheAnswer)
{
    for (const char* answer : {"btnCancel", "btnOk"}) {
        SCOPED_TRACE(answer);
        ASSERT_EQ(run(kAcceptAgreement + ";mainwindow=close"), 0) << mLastStderr.toStdString();
        const QString file = recordThenKill(QString());
        ASSERT_FALSE(file.isEmpty()) << linesAbout({"test answers", "record", "Record", "sink"}).toStdString();
        const QVariantMap entry = restartAndClose(QStringLiteral("recovery=") + answer, file);
        EXPECT_TRUE(log().contains("recovery shown")) << log().right(3000).toStdString();
        expectListedWithItsLength(entry, file);
        QDir(records).removeRecursively();
        QDir().mkpath(records);
    }
}

// The crash question answered with OK brings the backups back: the library page then lists every
// recording on the disk, the one the killed run left with its size and length.
TEST_F(KilledWhileRecording, RestoredFromTheBackupsTheLibraryPageListsThePartialRecording)
{
    ASSERT_EQ(run(kAcceptAgreement + ";mainwindow=close"), 0) << mLastStderr.toStdString();
    const QString file = recordThenKill(QString());
    ASSERT_FALSE(file.isEmpty()) << linesAbout({"test answers", "record", "Record", "sink"}).toStdString();
    const QString trigger = env.root() + "/locate-library";
    QProcess program;
    startRunning(program, "recovery=btnOk;mainwindow=close-when:" + closeTrigger() + "+locate-when:btn_file@" + trigger);
    ASSERT_TRUE(waitForLog("run graph finished!!")) << log().right(3000).toStdString();
    ASSERT_TRUE(clickButton("btn_file", trigger));
    const bool listed = waitForLog("SharePage the library lists 1 of 1 rows");
    EXPECT_TRUE(listed) << linesAbout({"SharePage", "recovery", "InterruptedRecordings", "Restore"}).toStdString();
    EXPECT_EQ(closeMainWindow(program), 0) << mLastStderr.toStdString();
    QFile::remove(trigger);
    EXPECT_TRUE(log().contains("recovery shown")) << log().right(3000).toStdString();
    expectListedWithItsLength(entryOfFile(PlaybackListManager::filePath(), file), file);
}

// The recording's container chosen on the record panel: its selected quality's file format.
class KilledWhileRecordingInAContainer : public KilledWhileRecording,
                                         public testing::WithParamInterface<const char*> {
protected:
    void chooseContainer(const QString& format)
    {
        RecordSettingManager* store = RecordSettingManager::getInstance();
        RecordQualityInfo quality = store->selectedPreset();
        ASSERT_FALSE(quality.fileFormat.isEmpty()) << "no quality is selected";
        quality.fileFormat = format;
        store->updateCustomRecordQuality(quality);
        ASSERT_EQ(store->selectedPreset().fileFormat, format);
    }
};

// Eight seconds into a recording from the window the program is killed: started again, it lists
// the recording with its length, and the file keeps all but the last second of picture and sound.
TEST_P(KilledWhileRecordingInAContainer, KeepsAllButTheLastSecondOfPictureAndSound)
{
    const QString format = QString::fromLatin1(GetParam());
    ASSERT_EQ(run(kAcceptAgreement + ";mainwindow=close"), 0) << mLastStderr.toStdString();
    chooseContainer(format);
    const QString file = recordThenKill(QString(), 8.0);
    ASSERT_FALSE(file.isEmpty()) << linesAbout({"test answers", "record", "Record", "sink"}).toStdString();
    EXPECT_TRUE(file.endsWith("." + format)) << file.toStdString();
    const QVariantMap entry = restartAndClose("recovery=btnCancel", file);
    expectListedWithItsLength(entry, file);
    EXPECT_GE(heldSeconds(file, "v:0"), 7.0) << "picture kept of 8 s; " << describeStream(file, "v:0") << "\n"
                                             << killedRunLines.toStdString();
    EXPECT_GE(heldSeconds(file, "a:0"), 7.0) << "sound kept of 8 s; " << describeStream(file, "a:0") << ", "
                                             << describeStream(file, "v:0") << "\n"
                                             << killedRunLines.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Containers, KilledWhileRecordingInAContainer, testing::Values("mp4", "mov", "mkv"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A display that does not exist: the program says why and ends with a failure, not an abort.
TEST_F(AppProcessTest, AMissingDisplayIsReportedAndEndsTheRunWithAFailure)
{
    acceptAgreementBeforehand();
    mPlatform = QStringLiteral("xcb");
    for (const QString& display : {QStringLiteral(":987"), QString()}) {
        SCOPED_TRACE(display.toStdString());
        mExtraVariables["DISPLAY"] = display;
        QProcess program;
        start(program, QStringLiteral("mainwindow=close"));
        ASSERT_TRUE(program.waitForFinished(30000));
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors.toStdString();
        EXPECT_EQ(program.exitCode(), 1) << errors.toStdString();
        EXPECT_TRUE(errors.contains("brevant-nova: cannot start:")) << errors.toStdString();
        EXPECT_TRUE(errors.contains(display.isEmpty() ? QStringLiteral("no X display") : display)) << errors.toStdString();
        EXPECT_TRUE(log().contains("cannot start:")) << log().toStdString();
    }
}

TEST_F(AppProcessTest, TheShippedProgramAnswersNoDialogByItself)
{
    QProcess program;
    startWithBus(program, kAcceptAgreement + ";mainwindow=close", "unix:path=/nonexistent/bus",
                 QStringLiteral(BREVANT_NOVA_SHIPPED_PROGRAM));
    EXPECT_FALSE(program.waitForFinished(3000)) << "the agreement waits for the user";
    program.kill();
    program.waitForFinished();
    EXPECT_FALSE(setting("check_License_agressment_version").isValid());
    EXPECT_FALSE(log().contains("test answers"));
}

TEST_F(AppProcessTest, ALockPlantedInTheSharedTemporaryFolderDoesNotStopTheStart)
{
    acceptAgreementBeforehand();
    QLockFile planted(env.tempFolder() + QStringLiteral("/brevant-nova-%1.lock").arg(getuid()));
    ASSERT_TRUE(planted.tryLock(0));
    ASSERT_EQ(run("instance=accept;mainwindow=close"), 0) << mLastStderr.toStdString();
    EXPECT_TRUE(log().contains("Screen Size:")) << log().toStdString();
    EXPECT_FALSE(mLastStderr.contains("instance shown"));
}

// A run killed between making the lock of a settings write and writing its name in it leaves an empty
// lock: the next start neither waits for it to age nor leaves it behind.
TEST_F(AppProcessTest, ASettingsLockLeftEmptyByAKilledRunDoesNotHoldTheStart)
{
    acceptAgreementBeforehand();
    const QString lock = env.settingsFile("common_setting") + ".lock";
    AppTestEnvironment::writeFile(lock, "");
    QProcess program;
    startRunning(program, closedByTheTest());
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_EQ(setting("user_language").toString(), "en_US") << "the language is stored at the start";
    ASSERT_EQ(closeMainWindow(program), 0) << mLastStderr.toStdString();
}

// Without a runtime folder of the session the program's private folder lies in the shared temporary
// folder, where another user may have made it first: the start goes on in a private folder of ours.
TEST_F(AppProcessTest, ARuntimeFolderPlantedByAnotherUserDoesNotStopTheStart)
{
    acceptAgreementBeforehand();
    const QString planted = env.tempFolder() + QStringLiteral("/kivzuririvev-%1").arg(getuid());
    ASSERT_TRUE(QDir().mkpath(planted));
    const uid_t nobody = 65534;
    ASSERT_EQ(chown(QFile::encodeName(planted).constData(), nobody, nobody), 0);
    mExtraVariables["XDG_RUNTIME_DIR"] = QString();
    mExtraVariables["XDG_CACHE_HOME"] = env.root() + "/cache";

    ASSERT_EQ(run("instance=accept;mainwindow=close"), 0) << mLastStderr.toStdString();
    EXPECT_TRUE(log().contains("Screen Size:")) << log().toStdString();
    EXPECT_TRUE((log() + mLastStderr).contains(QStringLiteral("The runtime folder %1 is refused").arg(planted)))
        << mLastStderr.toStdString();
    EXPECT_EQ(modeOf(env.root() + "/cache/kivzuririvev-runtime"), 0700u);
    EXPECT_TRUE(QDir(planted).isEmpty()) << "nothing of ours goes into the planted folder";
}

// With the cache in a folder shared with another user, who made the program's registry folder open
// to all and put a FIFO at the registry's name: the program says which folder it refused, starts
// its window on a registry of its private folder and ends on SIGTERM; the planted FIFO stays.
TEST_F(AppProcessTest, ARegistryFolderOfAnotherUserWithAFifoNeitherHoldsTheStartNorTheSignal)
{
    acceptAgreementBeforehand();
    const QString planted = cacheFolder() + "/brevant-nova/gstreamer-1.0";
    const QString fifo = planted + "/registry.bin";
    ASSERT_TRUE(QDir().mkpath(planted));
    ASSERT_EQ(::chmod(QFile::encodeName(planted).constData(), 0777), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    const uid_t nobody = 65534;
    ASSERT_EQ(::lchown(QFile::encodeName(fifo).constData(), nobody, nobody), 0);
    ASSERT_EQ(::chown(QFile::encodeName(planted).constData(), nobody, nobody), 0);
    mExtraVariables["XDG_CACHE_HOME"] = cacheFolder();
    mRemovedVariables = {"GST_REGISTRY", "GST_REGISTRY_1_0"};

    QProcess program;
    QFile::remove(logPath());
    start(program, QString());
    const bool shown = waitForLog("Screen Size:");
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    const bool ended = program.waitForFinished(30000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    ASSERT_TRUE(ended) << "still running 30 s after SIGTERM\n" << errors.right(3000).toStdString();
    EXPECT_TRUE(shown) << log().right(3000).toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(errors.contains(QStringLiteral("The registry cache folder %1 is refused: gstreamer-1.0 was made by another user").arg(planted)))
        << errors.toStdString();
    EXPECT_TRUE(errors.contains("the registry goes to " + env.root() + "/runtime/kivzuririvev/gstreamer-1.0/registry.bin"))
        << errors.toStdString();
    const QFileInfo left(fifo);
    EXPECT_TRUE(left.exists() && !left.isFile() && left.ownerId() == nobody) << "the planted FIFO is left as it was";
}

// A registry writer killed during its write leaves its unfinished file beside the registry: the next
// start removes it, and leaves the registry it reads.
TEST_F(AppProcessTest, AnUnfinishedRegistryWriteIsRemovedAtTheNextStart)
{
    acceptAgreementBeforehand();
    const QString folder = cacheFolder() + "/brevant-nova/gstreamer-1.0";
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
    // The tests' own registry, so that the start reads one and scans nothing.
    const QString tests = qEnvironmentVariable("GST_REGISTRY_1_0", qEnvironmentVariable("GST_REGISTRY"));
    ASSERT_FALSE(tests.isEmpty());
    ASSERT_TRUE(QFile::copy(tests, folder + "/registry.bin"));
    AppTestEnvironment::writeFile(folder + "/registry.bin.tmpQ7xK2a", QByteArray(4096, 'r'));
    mExtraVariables["XDG_CACHE_HOME"] = cacheFolder();
    mRemovedVariables = {"GST_REGISTRY", "GST_REGISTRY_1_0"};

    ASSERT_EQ(run("instance=accept;mainwindow=close"), 0) << mLastStderr.toStdString();
    EXPECT_TRUE(log().contains("Screen Size:")) << log().toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"registry.bin"});
    EXPECT_TRUE(mLastStderr.contains("Removed 1 unfinished plug-in registry writes left in " + folder)) << mLastStderr.toStdString();
}

// Every form one user can give the runtime folder's name in the shared temporary folder (a folder
// open to everybody, a link, a file), alone and with the cache's name taken as well: the program
// starts, says which folder it refused, and leaves the planted name as it found it.
TEST_F(AppProcessTest, EveryPlantedFormOfTheRuntimeFolderLeavesTheStartWhole)
{
    acceptAgreementBeforehand();
    mExtraVariables["XDG_RUNTIME_DIR"] = QString();
    const QString planted = env.tempFolder() + QStringLiteral("/kivzuririvev-%1").arg(getuid());
    const QString cache = env.root() + "/cache";
    const QString inCache = cache + "/kivzuririvev-runtime";
    const QString target = env.root() + "/link-target";
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_TRUE(QDir().mkpath(cache));
    mExtraVariables["XDG_CACHE_HOME"] = cache;
    const auto plant = [&](const char* form, const QString& path) {
        if (qstrcmp(form, "open folder") == 0)
            return QDir().mkpath(path) && QFile::setPermissions(path, QFileDevice::Permissions(0x7777));
        if (qstrcmp(form, "link") == 0)
            return QFile::link(target, path);
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    };
    for (const char* form : {"open folder", "link", "file"}) {
        for (const bool cacheTaken : {false, true}) {
            SCOPED_TRACE(std::string(form) + (cacheTaken ? ", the cache's name taken too" : ""));
            QFile::remove(planted);
            QDir(planted).removeRecursively();
            QFile::remove(inCache);
            QDir(inCache).removeRecursively();
            ASSERT_TRUE(plant(form, planted));
            if (cacheTaken) {
                ASSERT_TRUE(QFile::link(target, inCache));
            }
            const auto kind = [&] {
                const QFileInfo info(planted);
                return std::tuple(info.isSymLink(), info.isDir(), modeOf(planted));
            };
            const auto plantedKind = kind();
            QFile::remove(logPath());

            ASSERT_EQ(run("instance=accept;mainwindow=close"), 0) << mLastStderr.toStdString();
            EXPECT_TRUE(log().contains("Screen Size:")) << log().toStdString();
            EXPECT_TRUE((log() + mLastStderr).contains(QStringLiteral("The runtime folder %1 is refused").arg(planted)))
                << mLastStderr.toStdString();
            if (!cacheTaken) {
                EXPECT_EQ(modeOf(inCache), 0700u);
            }
            EXPECT_TRUE(QDir(target).isEmpty()) << "nothing of ours goes where a planted link points";
            EXPECT_EQ(kind(), plantedKind) << "the planted name is left as it was";
        }
    }
}

// The settings hold tokens and stream keys: while the program runs and after it, every file of the
// settings folder is the user's alone, also one that an older run left readable to others.
TEST_F(AppProcessTest, EverySettingsFileIsTheUsersAloneWhileTheProgramRuns)
{
    acceptAgreementBeforehand();
    AppTestEnvironment::writeFile(env.settingsFile("cdn_streaming"), "[General]\n");
    ASSERT_TRUE(QFile::setPermissions(env.settingsFile("cdn_streaming"), QFile::ReadOwner | QFile::WriteOwner |
                                                                         QFile::ReadOther | QFile::ReadGroup));
    mPlatform = QStringLiteral("xcb");
    QProcess program;
    startRunning(program, closedByTheTest());
    QThread::msleep(3000);
    const auto checkFolder = [this](const char* when) {
        const QStringList names = QDir(env.settingsFolder()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_TRUE(names.contains("record_setting")) << names.join(' ').toStdString();
        for (const QString& name : names)
            EXPECT_EQ(modeOf(env.settingsFile(name)), 0600u) << when << " " << name.toStdString();
        EXPECT_EQ(modeOf(env.settingsFolder()), 0700u) << when;
    };
    checkFolder("running");
    ASSERT_EQ(closeMainWindow(program), 0) << mLastStderr.toStdString();
    checkFolder("ended");
}

TEST_F(AppProcessTest, TheLogIsTheUsersAlone)
{
    acceptAgreementBeforehand();
    ASSERT_EQ(run("mainwindow=close"), 0);
    EXPECT_EQ(modeOf(logPath()), 0600u);
    EXPECT_EQ(modeOf(QFileInfo(logPath()).absolutePath()), 0700u);
}

TEST_F(AppProcessTest, SettingsThatCannotBeWrittenAtTheEndKeepTheBackupsAsTheyWere)
{
    acceptAgreementBeforehand();
    ASSERT_EQ(run("mainwindow=close"), 0);
    const QByteArray backup = AppTestEnvironment::readFile(env.settingsFile("common_setting_backup"));
    ASSERT_FALSE(backup.isEmpty());

    QProcess program;
    startRunning(program, "settingsnotsaved=accept;" + closedByTheTest());
    // Something in the way of the settings file: nothing can be written there any more.
    QFile::remove(env.settingsFile("common_setting"));
    ASSERT_TRUE(QDir().mkpath(env.settingsFile("common_setting") + "/in-the-way"));

    ASSERT_EQ(closeMainWindow(program), 0) << mLastStderr.toStdString();
    EXPECT_TRUE(log().contains("failed to write the settings")) << log().toStdString();
    EXPECT_FALSE(log().contains("backup configuration file!"));
    EXPECT_TRUE((log() + mLastStderr).contains("test answers: settingsnotsaved shown")) << "the user is told";
    EXPECT_EQ(AppTestEnvironment::readFile(env.settingsFile("common_setting_backup")), backup);

    // The settings could not be kept: the run mark stays, so that the next start offers the backups.
    ASSERT_TRUE(QDir(env.settingsFile("common_setting")).removeRecursively());
    acceptAgreementBeforehand();
    ASSERT_EQ(run("recovery=btnOk;mainwindow=close"), 0) << mLastStderr.toStdString();
    EXPECT_TRUE(log().contains("did not end cleanly")) << log().toStdString();
    EXPECT_TRUE(log().contains("recovery shown")) << log().toStdString();
}

// When the disk that holds the settings has no room left: while the program runs, or already when
// it starts; and how the user closes the main window.
struct FullDisk {
    enum Moment { WhileRunning, AtTheStart } moment;
    enum Close { ByTheProgram, ByTheWindowManager } close;
    const char* name;
};

void PrintTo(const FullDisk& disk, std::ostream* out)
{
    *out << disk.name;
}

class AFullDisk : public AppProcessTest, public testing::WithParamInterface<FullDisk> {
protected:
    // The real window on an X display of the test's own with openbox, closed as the user does:
    // Alt+F4. On a shared display the keys would close another test's window of the program.
    void useWindowManager()
    {
        for (const char* tool : {"Xvfb", "openbox", "xdotool"}) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << "needs Xvfb, openbox and xdotool";
        }
        startPrivateDisplay();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(mDisplay.startWindowManager());
    }

    QString answersClosing() const
    {
        return GetParam().close == FullDisk::ByTheProgram ? closedByTheTest() : QString();
    }

    int closeTheWindow(QProcess& program)
    {
        if (GetParam().close == FullDisk::ByTheProgram)
            return closeMainWindow(program);
        // A dialog of the start may hold the keys for a moment: the keys go again until the program ends.
        bool ended = false;
        for (int attempt = 0; attempt < 5 && !ended; ++attempt) {
            mDisplay.xdotool({"search", "--sync", "--onlyvisible", "--name", "^Brevant Nova$", "windowactivate",
                              "--sync", "key", "--clearmodifiers", "alt+F4"});
            ended = program.waitForFinished(6000);
        }
        mLastStderr = QString::fromLocal8Bit(program.readAllStandardError());
        if (!ended) {
            program.kill();
            program.waitForFinished();
            return -1;
        }
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

    // The settings files that matter and their backups: name -> content.
    std::map<QString, QByteArray> filesThatMatter() const
    {
        std::map<QString, QByteArray> files;
        for (const QString name : {"common_setting", "record_setting", "cdn_streaming", "playback_list"}) {
            for (const QString& file : {name, name + "_backup"}) {
                if (QFileInfo(env.settingsFile(file)).isFile())
                    files[file] = AppTestEnvironment::readFile(env.settingsFile(file));
            }
        }
        return files;
    }
};

// The settings keep what they held, their backups stay, and the next start offers them, with the
// licence and the scene still there, whichever settings object wrote on the full disk.
TEST_P(AFullDisk, LeavesTheSettingsAndTheirBackupsWhole)
{
    if (TinyDisk::ranInOwnMountNamespace())
        return;
    TinyDisk disk(env.settingsFolder(), 512);
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here: " << disk.failure().toStdString();
    if (GetParam().close == FullDisk::ByTheWindowManager)
        useWindowManager();
    if (IsSkipped())
        return;
    writeLogLevel(kEveryLevel);
    acceptAgreementBeforehand();
    storeCanvasOfTwoSources();
    QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue("is_first_run", false);
    ASSERT_EQ(run("mainwindow=close"), 0) << mLastStderr.toStdString();
    const QByteArray backup = AppTestEnvironment::readFile(env.settingsFile("common_setting_backup"));
    ASSERT_TRUE(backup.contains("check_License_agressment_version=1")) << backup.toStdString();
    const std::map<QString, QByteArray> before = filesThatMatter();
    ASSERT_TRUE(before.count("record_setting_backup"));

    QProcess program;
    if (GetParam().moment == FullDisk::AtTheStart) {
        ASSERT_TRUE(disk.leaveOneFreeBlock()) << disk.freeBlocks();
    }
    // A licence asked again ends the run before the window.
    startRunning(program, "agreement=btnCancel;settingsnotsaved=accept;" + answersClosing());
    EXPECT_FALSE(log().contains("agreement shown"));
    const QByteArray running = AppTestEnvironment::readFile(env.settingsFile("common_setting"));
    if (GetParam().moment == FullDisk::WhileRunning) {
        ASSERT_TRUE(disk.leaveOneFreeBlock()) << disk.freeBlocks();
    }
    ASSERT_EQ(closeTheWindow(program), 0) << mLastStderr.toStdString();

    const QByteArray closed = AppTestEnvironment::readFile(env.settingsFile("common_setting"));
    EXPECT_TRUE(closed.contains("check_License_agressment_version=1")) << closed.size() << " bytes";
    EXPECT_EQ(storedScene().size(), 2);
    const std::map<QString, QByteArray> after = filesThatMatter();
    for (const auto& [name, content] : before) {
        if (name.endsWith("_backup")) {
            EXPECT_EQ(after.count(name) ? after.at(name) : QByteArray(), content) << name.toStdString();
        } else if (!content.isEmpty()) {
            EXPECT_TRUE(after.count(name) && after.at(name).endsWith('\n')) << name.toStdString() << " is cut";
        }
    }
    EXPECT_TRUE(QFileInfo::exists(env.settingsFile("run_in_progress"))) << "the run mark stays when the save failed";
    const QString everything = log() + mLastStderr;
    EXPECT_TRUE(everything.contains("test answers: settingsnotsaved shown")) << log().right(4000).toStdString();
    EXPECT_FALSE(log().contains("backup configuration file!"));
    // The settings of the running program are all there: the user is told they are kept.
    EXPECT_EQ(closed, running);
    EXPECT_TRUE(log().contains("previous copy kept")) << log().right(4000).toStdString();

    disk.makeRoom();
    QProcess next;
    startRunning(next, "agreement=btnCancel;settingsrepaired=accept;recovery=btnCancel;" + answersClosing());
    EXPECT_TRUE(log().contains("recovery shown")) << log().toStdString();
    EXPECT_FALSE(log().contains("agreement shown"));
    ASSERT_EQ(closeTheWindow(next), 0) << mLastStderr.toStdString();
    EXPECT_EQ(storedScene().size(), 2);
    const QByteArray backupAfter = AppTestEnvironment::readFile(env.settingsFile("common_setting_backup"));
    EXPECT_TRUE(backupAfter.contains("check_License_agressment_version=1")) << backupAfter.toStdString();
    EXPECT_FALSE(QFileInfo::exists(env.settingsFile("run_in_progress")));
}

INSTANTIATE_TEST_SUITE_P(Settings, AFullDisk,
                         testing::Values(FullDisk{FullDisk::WhileRunning, FullDisk::ByTheProgram, "WhileRunning"},
                                         FullDisk{FullDisk::AtTheStart, FullDisk::ByTheProgram, "AtTheStart"},
                                         FullDisk{FullDisk::AtTheStart, FullDisk::ByTheWindowManager,
                                                  "AtTheStartClosedWithTheWindow"}),
                         [](const testing::TestParamInfo<FullDisk>& info) { return std::string(info.param.name); });

#include "AppProcessTest.moc"
