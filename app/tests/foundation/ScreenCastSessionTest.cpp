// The screen of a Wayland desktop the user's way: the program runs as an X client through
// Xwayland on weston's headless desktop, with that desktop's session bus, PipeWire and the tests'
// ScreenCast portal; the monitor is a PipeWire stream of videotestsrc's bars. The program clicks
// its own buttons when the test says so, since no tool moves Xwayland's pointer there.
#include "models/AVSourceController.h"
#include "support/AppTestEnvironment.h"
#include "support/HeadlessWayland.h"

#include "PipeWireTestDesktop.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QSize kMonitor(320, 240);
const QSize kCanvas(1280, 720);
const QRgb kBars[] = {0xffffff, 0xffff00, 0x00ffff, 0x00ff00, 0xff00ff, 0xff0000, 0x0000ff};

QImage frameAt(const QString& path, double seconds)
{
    QProcess ffmpeg;
    // In the canvas's pixels, whatever size the recording was encoded at.
    ffmpeg.start("ffmpeg", {"-v", "error", "-ss", QString::number(seconds), "-i", path, "-frames:v", "1", "-vf",
                            QStringLiteral("scale=%1:%2").arg(kCanvas.width()).arg(kCanvas.height()), "-f", "rawvideo",
                            "-pix_fmt", "rgb24", "-"});
    if (!ffmpeg.waitForFinished(30000))
        return {};
    const QByteArray frame = ffmpeg.readAllStandardOutput();
    if (frame.size() < qsizetype(kCanvas.width()) * kCanvas.height() * 3)
        return {};
    return QImage(reinterpret_cast<const uchar*>(frame.constData()), kCanvas.width(), kCanvas.height(), kCanvas.width() * 3,
                  QImage::Format_RGB888)
        .copy();
}

// The presentation times of the file's video frames, in seconds.
QList<double> frameTimes(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "v", "-show_entries", "frame=pts_time", "-of", "csv=p=0", path});
    ffprobe.waitForFinished(60000);
    QList<double> times;
    for (const QString& line : QString::fromUtf8(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        times << QString(line).remove(',').toDouble();
    return times;
}

// What ffmpeg says while it decodes the whole file; empty for a clean one.
QString decodingErrors(const QString& path)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start("ffmpeg", {"-v", "error", "-i", path, "-f", "null", "-"});
    if (!ffmpeg.waitForFinished(60000))
        return QStringLiteral("ffmpeg did not finish");
    return QString::fromUtf8(ffmpeg.readAll()).trimmed();
}

bool near(const QColor& colour, const QColor& expected)
{
    const int tolerance = 56;
    return qAbs(colour.red() - expected.red()) < tolerance && qAbs(colour.green() - expected.green()) < tolerance
        && qAbs(colour.blue() - expected.blue()) < tolerance;
}

class ScreenCastSessionTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const QString& missing : {HeadlessWayland::missingPiece(), PipeWireTestDesktop::missingPiece()}) {
            if (!missing.isEmpty())
                GTEST_SKIP() << "no Wayland desktop to share: " << missing.toStdString();
        }
        for (const char* tool : {"ffmpeg", "ffprobe"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed";
        }
        const QString failure = mWayland.start();
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        ASSERT_TRUE(mDesktop.start()) << mDesktop.failure().toStdString();
        mNode = mDesktop.startScreen(kMonitor.width(), kMonitor.height());
        ASSERT_NE(mNode, 0u) << mDesktop.failure().toStdString();
        mRecords = env.useRecordsFolder();
        QSettings common(env.settingsFile("common_setting"), QSettings::NativeFormat);
        common.setValue("check_License_agressment_version", 1);
        common.setValue("is_first_run", false);
        common.setValue("sense_resolution", "1280x720");
        common.setValue("sense_framerate", "30");
        common.setValue("display_mode", 1);
        common.sync();
        AppTestEnvironment::writeFile(env.settingsFile("log_level"), "debug_info_warning_critical");
    }

    void TearDown() override
    {
        if (mProgram.state() == QProcess::NotRunning)
            return;
        mProgram.kill();
        mProgram.waitForFinished();
    }

    void startPortal(const QStringList& switches = {})
    {
        ASSERT_TRUE(mDesktop.startPortal(mNode, kMonitor.width(), kMonitor.height(), switches)) << mDesktop.failure().toStdString();
    }

    void startProgram(const QString& answers)
    {
        QProcessEnvironment variables = mDesktop.environment();
        variables.insert("HOME", env.root() + "/home");
        variables.insert("XDG_CONFIG_HOME", env.configFolder());
        variables.insert("XDG_DATA_HOME", env.dataFolder());
        variables.insert("XDG_RUNTIME_DIR", env.root() + "/runtime");
        variables.insert("TMPDIR", env.tempFolder());
        variables.insert("LANG", "C");
        variables.remove("LC_ALL");
        variables.insert("QT_QPA_PLATFORM", "xcb");
        variables.insert("WAYLAND_DISPLAY", mWayland.socket());
        variables.insert("DISPLAY", mWayland.xDisplay());
        variables.insert("PULSE_SERVER", qEnvironmentVariable("PULSE_SERVER"));
        variables.insert("BREVANT_NOVA_TEST_ANSWERS", answers + "+close-when:" + trigger("close"));
        mProgram.setProcessEnvironment(variables);
        mProgram.setProcessChannelMode(QProcess::MergedChannels);
        mProgram.setStandardOutputFile(env.root() + "/output.log");
        mProgram.start(QStringLiteral(BREVANT_NOVA_PROGRAM), QStringList());
        ASSERT_TRUE(mProgram.waitForStarted(10000));
    }

    QString trigger(const QString& name) const { return env.root() + "/trigger-" + name; }

    bool waitForLog(const QString& text, int ms = 60000)
    {
        QDeadlineTimer deadline(ms);
        while (!log().contains(text)) {
            if (deadline.hasExpired() || mProgram.state() == QProcess::NotRunning)
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    // Has the program click its main window's button: no tool moves the pointer of Xwayland on a
    // headless compositor (xdotool's warp is refused there).
    bool click(const QString& button, const QString& step)
    {
        const QString said = "test answers: clicking " + button;
        const qsizetype before = log().count(said);
        AppTestEnvironment::writeFile(trigger(step), "");
        QDeadlineTimer deadline(20000);
        while (log().count(said) == before) {
            if (deadline.hasExpired() || mProgram.state() == QProcess::NotRunning)
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    // Has the program click the top row of its source list, the newest source, as the user
    // chooses a source before its Edit or Delete button.
    bool chooseTop(const QString& step)
    {
        const QString said = QStringLiteral("test answers: choosing");
        const qsizetype before = log().count(said);
        AppTestEnvironment::writeFile(trigger(step), "");
        QDeadlineTimer deadline(20000);
        while (log().count(said) == before) {
            if (deadline.hasExpired() || mProgram.state() == QProcess::NotRunning)
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    int closeProgram(int boundMs = 60000)
    {
        AppTestEnvironment::writeFile(trigger("close"), "");
        const bool ended = mProgram.waitForFinished(boundMs);
        // The next start of the program looks for its triggers afresh.
        for (const QString& file : QDir(env.root()).entryList({"trigger-*"}, QDir::Files))
            QFile::remove(env.root() + "/" + file);
        if (!ended)
            return -1;
        return mProgram.exitStatus() == QProcess::NormalExit ? mProgram.exitCode() : -1;
    }

    QList<AVSource> storedScreens() const
    {
        QList<AVSource> screens;
        for (const AVSource& source : AVSourceController(env.settingsFile("common_setting")).loadAVSources(true, "multiple_default")) {
            if (source.type == AVSource::SCREEN_CAPTURE)
                screens << source;
        }
        return screens;
    }

    bool waitForStoredScreen()
    {
        QDeadlineTimer deadline(30000);
        while (storedScreens().isEmpty() && !deadline.hasExpired())
            QThread::msleep(100);
        return !storedScreens().isEmpty();
    }

    // The recording that the record button made, once the program names its file.
    QString recordingFile()
    {
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            const QStringList found = QDir(mRecords).entryList(QDir::Files);
            if (!found.isEmpty())
                return mRecords + found.first();
            QThread::msleep(100);
        }
        return {};
    }

    // Records for the seconds through the window's record button; the file once it is closed.
    // Whether the growing file comes to hold that many seconds of frames, within a generous bound.
    static bool holds(const QString& file, double seconds)
    {
        QDeadlineTimer deadline(180000);
        while (!deadline.hasExpired()) {
            const QList<double> times = frameTimes(file);
            if (times.size() > 1 && times.last() - times.first() >= seconds)
                return true;
            QThread::msleep(500);
        }
        return false;
    }

    QString record(int seconds, const std::function<void()>& meanwhile = {})
    {
        if (!click("btnRecord", "record"))
            return {};
        const QString file = recordingFile();
        if (file.isEmpty())
            return {};
        // The recording's fragments are read as they come: its first half, then the whole.
        if (!holds(file, seconds / 2.0))
            return {};
        // The last frame the file held when the meanwhile began: the recording is to go on past it.
        const QList<double> sofar = frameTimes(file);
        mMidway = sofar.isEmpty() ? 0.0 : sofar.last();
        if (meanwhile)
            meanwhile();
        if (!holds(file, seconds))
            return {};
        if (!click("btnRecord", "stop"))
            return {};
        // Closed once ffprobe reads its frames.
        QDeadlineTimer deadline(60000);
        while (frameTimes(file).isEmpty() && !deadline.hasExpired())
            QThread::msleep(250);
        return file;
    }

    // The monitor anew, its bars scrolling four pixels a frame, and the portal sharing its node.
    void startScrollingScreen()
    {
        mDesktop.stopScreen();
        mNode = mDesktop.startScreen(kMonitor.width(), kMonitor.height(), 25, {QStringLiteral("horizontal-speed=4")});
        ASSERT_NE(mNode, 0u) << mDesktop.failure().toStdString();
        startPortal();
    }

    // The scrolling bars at the place, live: across a row nearly every pixel is a bar's in both
    // frames, and the frames differ there.
    static void expectLiveBarsAt(const QString& file, double first, double second, const QRect& place)
    {
        const QImage one = frameAt(file, first);
        const QImage two = frameAt(file, second);
        ASSERT_FALSE(one.isNull() || two.isNull());
        const int y = place.y() + place.height() / 4;
        int inBars = 0;
        int moved = 0;
        for (int x = place.left() + 2; x < place.right() - 2; ++x) {
            const QColor a = one.pixelColor(x, y);
            const QColor b = two.pixelColor(x, y);
            inBars += isABar(a) && isABar(b);
            moved += !near(a, b);
        }
        const int width = place.width() - 4;
        EXPECT_GE(inBars, width * 8 / 10) << "pixels of the row in a bar's colour at " << first << " and " << second << " s";
        EXPECT_GE(moved, width / 10) << "pixels of the row that changed from " << first << " to " << second << " s";
    }

    static bool isABar(const QColor& colour)
    {
        return std::any_of(std::begin(kBars), std::end(kBars), [&](QRgb bar) { return near(colour, QColor(bar)); });
    }

    static QRect placeOf(const AVSource& source) { return QRect(source.x, source.y, source.width, source.height); }

    bool waitForStoredScreens(qsizetype count)
    {
        QDeadlineTimer deadline(30000);
        while (storedScreens().size() != count && !deadline.hasExpired())
            QThread::msleep(100);
        return storedScreens().size() == count;
    }

    static void expectBarsAt(const QImage& frame, const QRect& place)
    {
        ASSERT_FALSE(frame.isNull());
        for (int bar = 0; bar < 7; ++bar) {
            const QPoint point(place.x() + (2 * bar + 1) * place.width() / 14, place.y() + place.height() / 4);
            const QColor colour = frame.pixelColor(point);
            EXPECT_TRUE(near(colour, QColor(kBars[bar]))) << "bar " << bar << " at " << point.x() << "," << point.y() << ": "
                                                         << colour.name().toStdString();
        }
    }

    QString log() const { return QString::fromUtf8(AppTestEnvironment::readFile(env.dataFolder() + "/Brevant Nova/logs/BrevantNova.log")); }
    QString said() const { return log().right(6000) + QString::fromLocal8Bit(AppTestEnvironment::readFile(env.root() + "/output.log")).right(3000); }

    // Declared first: the program ends before its desktops do.
    HeadlessWayland mWayland;
    PipeWireTestDesktop mDesktop{QList<PipeWireTestDesktop::Sine>{}};
    AppTestEnvironment env;
    QProcess mProgram;
    quint32 mNode = 0;
    double mMidway = 0;
    QString mRecords;
};

const QString kAddAndRecord = QStringLiteral(
    "add-capture=btnOk;mainwindow=click-when:btnAddCapture@%1+click-when:btnRecord@%2+click-when:btnRecord@%3");

} // namespace

// Added by its dialog through the desktop's picker, the screen is recorded ten seconds with the
// bars at the source's place; the scene then starts again with its token, without the picker.
TEST_F(ScreenCastSessionTest, AWaylandScreenIsAddedRecordedAndStartsAgainWithItsToken)
{
    startPortal();
    startProgram(kAddAndRecord.arg(trigger("add"), trigger("record"), trigger("stop")));
    ASSERT_TRUE(waitForLog("run graph")) << said().toStdString();
    ASSERT_TRUE(click("btnAddCapture", "add")) << said().toStdString();
    ASSERT_TRUE(waitForStoredScreen()) << said().toStdString();
    const AVSource added = storedScreens().first();
    EXPECT_FALSE(added.screenCaptureRestoreToken.isEmpty());
    EXPECT_EQ(mDesktop.portalLines().filter("Start picker").size(), 1);
    const QRect place(added.x, added.y, added.width, added.height);
    ASSERT_TRUE(place.width() > 40 && place.height() > 40) << place.width() << "x" << place.height();

    const QString file = record(10);
    ASSERT_FALSE(file.isEmpty()) << said().toStdString();
    const QList<double> times = frameTimes(file);
    ASSERT_FALSE(times.isEmpty());
    EXPECT_GT(times.last(), mMidway) << times.size() << " frames, the last at " << times.last();
    expectBarsAt(frameAt(file, 5.0), place);
    EXPECT_EQ(closeProgram(), 0) << said().toStdString();

    // The next start asks the desktop with the stored token, and the picker stays closed.
    startPortal();
    startProgram("mainwindow=click-when:btnRecord@" + trigger("unused"));
    EXPECT_TRUE(waitForLog("restored")) << said().toStdString();
    EXPECT_TRUE(waitForLog("run graph")) << said().toStdString();
    EXPECT_EQ(mDesktop.portalLines().filter("Start restored").size(), 1) << mDesktop.portalLines().join('\n').toStdString();
    EXPECT_EQ(mDesktop.portalLines().filter("Start picker").size(), 0);
    EXPECT_EQ(closeProgram(), 0) << said().toStdString();
    ASSERT_EQ(storedScreens().size(), 1);
    EXPECT_EQ(QRect(storedScreens().first().x, storedScreens().first().y, storedScreens().first().width,
                    storedScreens().first().height),
              place);
}

TEST_F(ScreenCastSessionTest, ACancelledPickerAddsNothing)
{
    startPortal({"--cancel"});
    startProgram("add-capture=btnOk+btnCancel;mainwindow=click-when:btnAddCapture@" + trigger("add"));
    ASSERT_TRUE(waitForLog("run graph")) << said().toStdString();
    ASSERT_TRUE(click("btnAddCapture", "add")) << said().toStdString();
    EXPECT_TRUE(waitForLog("the screen share was cancelled, nothing is added")) << said().toStdString();
    EXPECT_EQ(closeProgram(), 0) << said().toStdString();
    EXPECT_TRUE(storedScreens().isEmpty());
    EXPECT_EQ(mDesktop.portalLines().filter("Start cancelled").size(), 1);
}

// The desktop ends the share mid-recording: the source is marked as gone, the recording goes on
// and its file holds every second of it.
TEST_F(ScreenCastSessionTest, AShareClosedMidRecordingIsMarkedAndTheRecordingGoesOn)
{
    startPortal();
    startProgram(kAddAndRecord.arg(trigger("add"), trigger("record"), trigger("stop")));
    ASSERT_TRUE(waitForLog("run graph")) << said().toStdString();
    ASSERT_TRUE(click("btnAddCapture", "add")) << said().toStdString();
    ASSERT_TRUE(waitForStoredScreen()) << said().toStdString();

    const QString file = record(10, [this] {
        EXPECT_TRUE(mDesktop.closeShares());
        mDesktop.stopScreen();
    });
    ASSERT_FALSE(file.isEmpty()) << said().toStdString();
    EXPECT_TRUE(log().contains("the desktop ended screen share")) << said().toStdString();
    EXPECT_TRUE(log().contains("is not drawn: \"The desktop ended the screen share")) << said().toStdString();
    const QList<double> times = frameTimes(file);
    ASSERT_FALSE(times.isEmpty());
    EXPECT_GT(times.last(), mMidway) << times.size() << " frames, the last at " << times.last();
    EXPECT_EQ(decodingErrors(file), QString());
    EXPECT_EQ(closeProgram(), 0) << said().toStdString();
}

// A second share beside the first starts, a third in place of a deleted one, and one added after
// the desktop ended them: each takes handle tokens of its own, which the portal refuses to see
// twice. The last one's recording shows the desktop's bars moving at its place.
TEST_F(ScreenCastSessionTest, ASecondAThirdAndAShareAddedAfterTheyEndedRecordTheDesktop)
{
    startScrollingScreen();
    QString steps = "add-capture=btnOk;mainwindow=";
    for (const char* step : {"add1", "add2", "add3", "add4"})
        steps += "click-when:btnAddCapture@" + trigger(step) + "+";
    for (const char* step : {"delete1", "delete2"}) {
        steps += "choose-top-when:listAVSource@" + trigger(QStringLiteral("choose-") + step) + "+";
        steps += "click-when:btnDeletePipSBar@" + trigger(step) + "+";
    }
    startProgram(steps + "click-when:btnRecord@" + trigger("record") + "+click-when:btnRecord@" + trigger("stop"));
    ASSERT_TRUE(waitForLog("run graph")) << said().toStdString();
    ASSERT_TRUE(click("btnAddCapture", "add1")) << said().toStdString();
    ASSERT_TRUE(waitForStoredScreens(1)) << said().toStdString();
    ASSERT_TRUE(click("btnAddCapture", "add2")) << said().toStdString();
    ASSERT_TRUE(waitForStoredScreens(2)) << said().toStdString() << mDesktop.portalLines().join('\n').toStdString();
    // The canvas holds two screens: the third share takes a deleted one's place.
    ASSERT_TRUE(chooseTop("choose-delete1")) << said().toStdString();
    ASSERT_TRUE(click("btnDeletePipSBar", "delete1")) << said().toStdString();
    ASSERT_TRUE(waitForStoredScreens(1)) << said().toStdString();
    ASSERT_TRUE(click("btnAddCapture", "add3")) << said().toStdString();
    ASSERT_TRUE(waitForStoredScreens(2)) << said().toStdString() << mDesktop.portalLines().join('\n').toStdString();

    ASSERT_TRUE(mDesktop.closeShares());
    QDeadlineTimer deadline(30000);
    while (log().count("the desktop ended screen share") < 2 && !deadline.hasExpired())
        QThread::msleep(100);
    ASSERT_EQ(log().count("the desktop ended screen share"), 2) << said().toStdString();
    ASSERT_TRUE(chooseTop("choose-delete2")) << said().toStdString();
    ASSERT_TRUE(click("btnDeletePipSBar", "delete2")) << said().toStdString();
    ASSERT_TRUE(waitForStoredScreens(1)) << said().toStdString();
    ASSERT_TRUE(click("btnAddCapture", "add4")) << said().toStdString();
    ASSERT_TRUE(waitForStoredScreens(2)) << said().toStdString() << mDesktop.portalLines().join('\n').toStdString();
    const QStringList lines = mDesktop.portalLines();
    EXPECT_EQ(lines.filter("Start picker").size(), 4) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.filter("refused").size(), 0) << lines.join('\n').toStdString();

    const QString file = record(6);
    ASSERT_FALSE(file.isEmpty()) << said().toStdString();
    expectLiveBarsAt(file, 2.0, 4.0, placeOf(storedScreens().last()));
    EXPECT_EQ(decodingErrors(file), QString());
    EXPECT_EQ(closeProgram(), 0) << said().toStdString();
}

// The monitor's node goes away mid-recording without a word from the portal: the source is marked
// as gone and the status bar names it, the recording goes on and decodes whole. Choosing the source
// again asks the picker, and the new share's bars move at the source's place.
TEST_F(ScreenCastSessionTest, AShareWhoseNodeGoesAwayIsMarkedAndChosenAgainInThePicker)
{
    startScrollingScreen();
    startProgram("add-capture=btnOk;edit-capture=btnOk;mainwindow=click-when:btnAddCapture@" + trigger("add")
                 + "+click-when:btnRecord@" + trigger("record") + "+click-when:btnRecord@" + trigger("stop")
                 + "+choose-top-when:listAVSource@" + trigger("choose") + "+click-when:btnEditPipSBar@" + trigger("edit")
                 + "+click-when:btnRecord@" + trigger("record2")
                 + "+click-when:btnRecord@" + trigger("stop2"));
    ASSERT_TRUE(waitForLog("run graph")) << said().toStdString();
    ASSERT_TRUE(click("btnAddCapture", "add")) << said().toStdString();
    ASSERT_TRUE(waitForStoredScreens(1)) << said().toStdString();
    const AVSource added = storedScreens().first();

    const QString file = record(10, [this] { mDesktop.stopScreen(); });
    ASSERT_FALSE(file.isEmpty()) << said().toStdString();
    EXPECT_TRUE(waitForLog("is not drawn: \"The desktop ended the screen share")) << said().toStdString();
    EXPECT_TRUE(waitForLog("status bar notice: Screen share ended: " + added.title)) << said().toStdString();
    const QList<double> times = frameTimes(file);
    ASSERT_FALSE(times.isEmpty());
    EXPECT_GT(times.last(), mMidway) << times.size() << " frames, the last at " << times.last();
    EXPECT_EQ(decodingErrors(file), QString());
    EXPECT_EQ(mDesktop.portalLines().filter("Close").size(), 1) << mDesktop.portalLines().join('\n').toStdString();

    startScrollingScreen();
    ASSERT_TRUE(chooseTop("choose")) << said().toStdString();
    ASSERT_TRUE(click("btnEditPipSBar", "edit")) << said().toStdString();
    EXPECT_TRUE(waitForLog("status bar notice: none")) << said().toStdString();
    EXPECT_EQ(mDesktop.portalLines().filter("Start picker").size(), 1) << mDesktop.portalLines().join('\n').toStdString();
    ASSERT_TRUE(QFile::remove(file));
    const QString again = [this] {
        if (!click("btnRecord", "record2"))
            return QString();
        const QString found = recordingFile();
        if (found.isEmpty() || !holds(found, 4))
            return QString();
        if (!click("btnRecord", "stop2"))
            return QString();
        QDeadlineTimer deadline(60000);
        while (frameTimes(found).isEmpty() && !deadline.hasExpired())
            QThread::msleep(250);
        return found;
    }();
    ASSERT_FALSE(again.isEmpty()) << said().toStdString();
    ASSERT_EQ(storedScreens().size(), 1);
    EXPECT_EQ(placeOf(storedScreens().first()), placeOf(added));
    expectLiveBarsAt(again, 1.0, 3.0, placeOf(added));
    EXPECT_EQ(closeProgram(), 0) << said().toStdString();
}

namespace {

// How a restore's wait ends: the window's close, or the session's SIGTERM.
enum class Ending { Close, Terminate };

struct WaitRow {
    const char* name;
    QStringList portal;
    // The portal's line once the program waits for its answer to the restore.
    const char* waiting;
    Ending ending;
};

void PrintTo(const WaitRow& row, std::ostream* out)
{
    *out << row.name;
}

class ScreenCastRestoreTest : public ScreenCastSessionTest {
protected:
    // The scene a run left: one screen of the desktop's share, with the token that restores it.
    void saveSharedScreen()
    {
        AVSource screen;
        screen.type = AVSource::SCREEN_CAPTURE;
        screen.title = QStringLiteral("Wayland");
        screen.screenCaptureMode = AVSource::CAPTURE_FULL_SCREEN;
        screen.screenCaptureFullWidth = kMonitor.width();
        screen.screenCaptureFullHeight = kMonitor.height();
        screen.screenCaptureRestoreToken = QStringLiteral("kiv-test-token-1");
        screen.x = 100;
        screen.y = 50;
        screen.width = 640;
        screen.height = 480;
        screen.zOrder = 1;
        ASSERT_TRUE(AVSourceController(env.settingsFile("common_setting")).saveAVSourcesByName("multiple_default", {screen}));
    }

    bool waitForPortalLine(const QString& line)
    {
        QDeadlineTimer deadline(60000);
        while (!mDesktop.portalLines().contains(line)) {
            if (deadline.hasExpired() || mProgram.state() == QProcess::NotRunning)
                return false;
        }
        return true;
    }

    // The exit status once the program ended by that road, -1 when it crashed or did not end.
    int endProgram(Ending ending, int boundMs = 60000)
    {
        if (ending == Ending::Close)
            return closeProgram(boundMs);
        mProgram.terminate();
        if (!mProgram.waitForFinished(boundMs))
            return -1;
        return mProgram.exitStatus() == QProcess::NormalExit ? mProgram.exitCode() : -1;
    }

    void expectSceneKept()
    {
        const QList<AVSource> screens = storedScreens();
        ASSERT_EQ(screens.size(), 1);
        EXPECT_EQ(screens.first().screenCaptureRestoreToken, QStringLiteral("kiv-test-token-1"));
        EXPECT_EQ(QRect(screens.first().x, screens.first().y, screens.first().width, screens.first().height),
                  QRect(100, 50, 640, 480));
    }
};

class ScreenCastRestoreWaitTest : public ScreenCastRestoreTest, public testing::WithParamInterface<WaitRow> {};

const WaitRow kWaitRows[] = {
    {"SlowPortalWindowClosed", {"--slow", "600000"}, "Start restored", Ending::Close},
    {"SlowPortalTerminated", {"--slow", "600000"}, "Start restored", Ending::Terminate},
    {"SilentPortalWindowClosed", {"--silent"}, "Start unanswered", Ending::Close},
    {"SilentPortalTerminated", {"--silent"}, "Start unanswered", Ending::Terminate},
};

} // namespace

// The program ends while a saved scene's share waits for the portal: it exits cleanly and keeps
// the scene, its token and its place, for the next run to restore.
TEST_P(ScreenCastRestoreWaitTest, EndingDuringTheWaitExitsCleanlyAndKeepsTheScene)
{
    saveSharedScreen();
    startPortal(GetParam().portal);
    startProgram("mainwindow=click-when:btnRecord@" + trigger("unused"));
    ASSERT_TRUE(waitForPortalLine(QString::fromLatin1(GetParam().waiting))) << said().toStdString();
    EXPECT_EQ(endProgram(GetParam().ending), 0) << said().toStdString();
    expectSceneKept();
}

INSTANTIATE_TEST_SUITE_P(Rows, ScreenCastRestoreWaitTest, testing::ValuesIn(kWaitRows),
                         [](const testing::TestParamInfo<WaitRow>& info) { return std::string(info.param.name); });

namespace {

struct RemoteRow {
    const char* name;
    Ending ending;
    // The log line the program is ended after; while the stream still starts when empty.
    const char* after;
};

void PrintTo(const RemoteRow& row, std::ostream* out)
{
    *out << row.name;
}

class ScreenCastDeadRemoteTest : public ScreenCastRestoreTest, public testing::WithParamInterface<RemoteRow> {};

const RemoteRow kRemoteRows[] = {
    {"ClosedWhileItStarts", Ending::Close, ""},
    {"TerminatedWhileItStarts", Ending::Terminate, ""},
    {"ClosedOnceItFailed", Ending::Close, "the desktop's stream did not start"},
};

} // namespace

// The restored share's PipeWire connection leads nowhere: the canvas runs without it, the source
// ends as failed, and a close or SIGTERM while it starts or after ends the program cleanly.
TEST_P(ScreenCastDeadRemoteTest, ARemoteThatLeadsNowhereNeitherStallsTheStartNorHoldsTheEnd)
{
    saveSharedScreen();
    startPortal({"--dead-remote"});
    startProgram("mainwindow=click-when:btnRecord@" + trigger("unused"));
    ASSERT_TRUE(waitForPortalLine("OpenPipeWireRemote")) << said().toStdString();
    ASSERT_TRUE(waitForLog("run graph")) << said().toStdString();
    if (*GetParam().after) {
        ASSERT_TRUE(waitForLog(QString::fromUtf8(GetParam().after))) << said().toStdString();
    }
    // Generous against the end's own two seconds, and short of the connection's thirty.
    EXPECT_EQ(endProgram(GetParam().ending, 20000), 0) << said().toStdString();
    expectSceneKept();
}

INSTANTIATE_TEST_SUITE_P(Rows, ScreenCastDeadRemoteTest, testing::ValuesIn(kRemoteRows),
                         [](const testing::TestParamInfo<RemoteRow>& info) { return std::string(info.param.name); });

// The desktop answers the restore only once the canvas runs: the share's source joins the running
// canvas then, and the scene keeps the share's new token.
TEST_F(ScreenCastRestoreTest, AShareRestoredLateJoinsTheRunningCanvas)
{
    saveSharedScreen();
    startPortal({"--slow", "3000"});
    startProgram("mainwindow=click-when:btnRecord@" + trigger("unused"));
    ASSERT_TRUE(waitForLog("run graph!!!!")) << said().toStdString();
    ASSERT_TRUE(waitForLog("restored")) << said().toStdString();
    EXPECT_TRUE(log().indexOf("run graph!!!!") < log().indexOf("restored")) << said().toStdString();
    QDeadlineTimer deadline(60000);
    while (!log().mid(log().indexOf("restored")).contains("add result: 1") && !deadline.hasExpired())
        QThread::msleep(100);
    EXPECT_TRUE(log().mid(log().indexOf("restored")).contains("add result: 1")) << said().toStdString();
    // Every answer the portal sent was taken: none was waited out.
    EXPECT_FALSE(log().contains("did not answer")) << said().toStdString();
    EXPECT_EQ(closeProgram(), 0) << said().toStdString();
    ASSERT_EQ(storedScreens().size(), 1);
    EXPECT_FALSE(storedScreens().first().screenCaptureRestoreToken.isEmpty());
}
