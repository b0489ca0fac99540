#include "models/AVSourceController.h"
#include "support/AppTestEnvironment.h"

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
#include <QTcpServer>
#include <QThread>

#include <gtest/gtest.h>

#include <QLockFile>
#include <QMap>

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

    AppTestEnvironment env;
    QString mLastStderr;
    // The platform of the program's windows; "xcb" shows them on the test's X display.
    QString mPlatform = QStringLiteral("offscreen");
    QMap<QString, QString> mExtraVariables;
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

    ASSERT_EQ(closeMainWindow(program), 0) << mLastStderr.toStdString();
    EXPECT_FALSE(log().contains("Main Window Geometry")) << log().toStdString();
    EXPECT_FALSE(setting("main_window_width").isValid());
    EXPECT_EQ(setting("finished_close").toBool(), true);
    EXPECT_EQ(modeOf(env.settingsFile("common_setting")), 0600u) << "the file that the exit writes anew";
}

TEST_F(AppProcessTest, KilledRunWithoutBackupsStartsFromDefaultsAndKeepsTheOldFilesAside)
{
    acceptAgreementBeforehand();
    AppTestEnvironment::writeFile(env.settingsFile("cdn_streaming"), "accounts");
    QProcess crashing;
    startRunning(crashing);
    crashing.kill();
    crashing.waitForFinished();

    ASSERT_EQ(run("recovery=btnOk;mainwindow=close"), 0) << mLastStderr.toStdString();
    EXPECT_FALSE(log().contains("recovery shown"));
    const QStringList aside = QDir(env.settingsFolder()).entryList({"cdn_streaming_unclean_*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1) << QDir(env.settingsFolder()).entryList().join(' ').toStdString();
    EXPECT_EQ(AppTestEnvironment::readFile(env.settingsFile(aside.first())), QByteArray("accounts"));
    EXPECT_FALSE(QFileInfo::exists(env.settingsFile("cdn_streaming")));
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
    QProcess bus;
    bus.start("dbus-daemon", {"--session", "--nofork", "--print-address",
                              "--address=unix:path=" + env.root() + "/session-bus"});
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
    EXPECT_EQ(QDir(env.settingsFolder()).entryList({"common_setting_unclean_*"}, QDir::Files).size(), 1)
        << "the damaged settings stay aside for the user";
}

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

    // The run ended cleanly, though its settings could not be kept: the next start offers no recovery.
    ASSERT_TRUE(QDir(env.settingsFile("common_setting")).removeRecursively());
    acceptAgreementBeforehand();
    ASSERT_EQ(run("recovery=btnOk;mainwindow=close"), 0) << mLastStderr.toStdString();
    EXPECT_FALSE(log().contains("recovery shown")) << log().toStdString();
    EXPECT_FALSE(log().contains("did not end cleanly"));
}

#include "AppProcessTest.moc"
