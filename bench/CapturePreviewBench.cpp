// The time from exec to the capture page's first preview frame drawn in its window, the page
// started as the main window starts it (once its window is exposed): in multiple mode with a picture and a text source on
// the canvas, and in single mode with the first capture device of the machine, or a test camera (a
// live test pattern) on a machine without one. Each run is a fresh process (the benchmark started
// again with --child), timed from before its exec; it also reports when its window was mapped and
// its resident memory at the first frame. The program prints every run and the medians. Needs an
// X display.
//
//   brevant_capture_preview_bench [runs] [--trace]      (default 5 runs)
//
// --trace prints the child's page and engine log lines and the preview's lit share against the
// time since its exec.

#include "capture/page/MainPage.h"
#include "graph/KivGstStreamCore.h"
#include "window/Ui_mainWindow.h"
#include "CaptureTestElements.h"
#include "KivTestDeviceProvider.h"
#include "platform/KivVideoDeviceReader.h"
#include "support/TestCaptureDevices.h"
#include "ui/KivGlShareContext.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QListWidget>
#include <QMainWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <time.h>

#include <algorithm>
#include <functional>
#include <string>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kFrameWaitMs = 20000;

// Where the parent passes the monotonic time taken just before it started the child.
const char* const kSpawnTimeVariable = "KIV_BENCH_SPAWN_NS";

bool gTrace = false;

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Milliseconds since the parent started this process (since this call's first use without one).
qint64 sinceExecMs()
{
    static const qint64 spawned = [] {
        const QByteArray passed = qgetenv(kSpawnTimeVariable);
        return passed.isEmpty() ? monotonicNs() : passed.toLongLong();
    }();
    return (monotonicNs() - spawned) / 1000000;
}

// A trace line: milliseconds since exec, the text.
void traceLine(const QString& text)
{
    std::fprintf(stderr, "[%6lld ms] %s\n", static_cast<long long>(sinceExecMs()), qUtf8Printable(text));
}

void waitMs(int ms)
{
    QEventLoop pause;
    QTimer::singleShot(ms, &pause, &QEventLoop::quit);
    pause.exec();
}

// Checks the condition every kPollMs, the event loop running in between: a tighter poll would
// grab the screen so often that it takes the CPU from the start it measures (and from the X
// server, which runs on the same two cores).
constexpr int kPollMs = 10;

void spinUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        waitMs(kPollMs);
}

// The share of the preview's pixels that are not black, sampled on a grid.
double litShare(QWidget* preview)
{
    const QImage image = preview->screen()->grabWindow(preview->winId()).toImage();
    if (image.isNull())
        return 0.0;
    int lit = 0;
    int all = 0;
    for (int y = 0; y < image.height(); y += 8) {
        for (int x = 0; x < image.width(); x += 8, ++all)
            lit += qGray(image.pixel(x, y)) > 24 ? 1 : 0;
    }
    const double share = all ? double(lit) / all : 0.0;
    if (gTrace)
        traceLine(QStringLiteral("lit share %1").arg(share, 0, 'f', 3));
    return share;
}

// One window with the capture page over its form, started as the main window starts it.
struct Run {
    QMainWindow window;
    Ui_mainWindow ui;
    MainPage page;
    qint64 mappedMs = -1;

    bool show()
    {
        if (!ui.setupUi(&window))
            return false;
        window.resize(1300, 950);
        window.show();
        spinUntil([&] { return window.windowHandle()->isExposed(); }, 5000);
        mappedMs = sinceExecMs();
        // The main window starts its page as soon as its window is exposed.
        page.setRootLayout(window.centralWidget());
        return true;
    }

    // Milliseconds from exec to the first frame with this much lit, or -1.
    qint64 firstFrame(double share)
    {
        QWidget* preview = window.centralWidget()->findChild<QWidget*>(QStringLiteral("widgetVideo"));
        spinUntil([&] { return litShare(preview) >= share; }, kFrameWaitMs);
        return litShare(preview) >= share ? sinceExecMs() : -1;
    }
};

// What one child reports: exec to window mapped, exec to first frame, resident kB then.
struct Times {
    qint64 mappedMs = -1;
    qint64 frameMs = -1;
    qint64 residentKb = -1;
};

qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

Times timesOf(const Run& run, qint64 frameMs)
{
    return Times{run.mappedMs, frameMs, frameMs < 0 ? -1 : residentKb()};
}

Times multipleModeRun(const QString& picture)
{
    Run run;
    if (!run.show())
        return {};
    run.page.changePreviewMode(PREVIEW_MODE_MULTIPLE);
    AVSource image;
    image.type = AVSource::IMAGE;
    image.filePath = picture;
    image.title = QStringLiteral("picture");
    image.x = 0;
    image.y = 0;
    image.width = 960;
    image.height = 540;
    AVSource text;
    text.type = AVSource::TEXT;
    text.text = QStringLiteral("Brevant Nova");
    text.title = QStringLiteral("text");
    text.x = 960;
    text.y = 540;
    text.width = 960;
    text.height = 540;
    if (!run.page.addAVSourceToMultipleMode(image) || !run.page.addAVSourceToMultipleMode(text))
        return {};
    // The picture fills a quarter of the canvas.
    const Times times = timesOf(run, run.firstFrame(0.2));
    run.page.stopPreview();
    return times;
}

// The page's first capture device in single mode; false when the machine has none.
bool singleModeRun(Times& times)
{
    Run run;
    if (!run.show())
        return true;
    run.page.changePreviewMode(PREVIEW_MODE_SINGLE);
    const QList<QString> devices = run.page.getVideoDeviceIdList();
    if (devices.isEmpty())
        return false;
    const QString deviceId = devices.first();
    // The page lists its devices once its first device query has answered; the device is started
    // from that list, as a user starts it.
    const auto* list = run.window.centralWidget()->findChild<QListWidget*>(QStringLiteral("listDevice1"));
    spinUntil([&] { return list && list->count() > 0; }, kFrameWaitMs);
    const QList<QSize> sizes = run.page.getSupportResolution(deviceId, VIDEO_FORMAT_YUY2);
    const QSize size = sizes.isEmpty() ? QSize(640, 480) : sizes.first();
    const QList<KivGstFrameRate> rates = run.page.getSupportFrameRate(deviceId, size, VIDEO_FORMAT_YUY2);
    const KivGstFrameRate rate = rates.isEmpty() ? KivGstFrameRate(30, 1) : rates.first();
    // The page refuses a start while it still adds the device it listed; the start is tried again.
    bool started = false;
    spinUntil([&] {
        started = run.page.startSinglePreviewByDeviceId(deviceId, size.width(), size.height(), rate.getFrameRateN(),
                                                        rate.getFrameRateD(), VIDEO_FORMAT_YUY2, VIDEO_DECODER_SOFTWARE);
        return started;
    }, kFrameWaitMs);
    if (!started)
        return true;
    times = timesOf(run, run.firstFrame(0.05));
    run.page.stopPreview();
    return true;
}

// A machine without video nodes gets a test camera, one of the maker's capture cards (the single
// mode lists those only): the device layer's test provider reports it and its reader is a live
// test pattern. Before the engine starts, whose first scan finds it.
bool installTestCamera()
{
    if (!QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System).isEmpty())
        return false;
    KivTestDeviceProvider::prepare();
    KivTestDeviceProvider::add(TestCaptureDevices::camera(
        QStringLiteral("Test card"), 0x2B6E, 0x00A6, 0,
        QStringLiteral("video/x-raw, format=YUY2, width=1280, height=720, framerate=30/1")));
    KivVideoDeviceReader::setFactory(
        [](int, void*) {
            GstElement* pattern = gst_element_factory_make("videotestsrc", nullptr);
            if (pattern)
                g_object_set(pattern, "is-live", TRUE, nullptr);
            return pattern;
        },
        nullptr);
    return true;
}

// Traced, the engine's log goes to Qt's message output (it has no file) and that to stderr;
// else the log goes to its file and the page's messages nowhere.
void startEngine(const QString& logPath)
{
    if (gTrace) {
        KivGstStreamCore::init(LOG_LEVEL_DEBUG, LOG_TYPE_IMMEDIATE, QString());
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { traceLine(text); });
        return;
    }
    KivGstStreamCore::init(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE, logPath);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

void report(const char* what, const std::vector<Times>& runs)
{
    std::vector<qint64> mapped, frames, resident;
    for (size_t i = 0; i < runs.size(); ++i) {
        std::printf("%s run %zu: window mapped %lld ms, first frame %lld ms, %lld MB resident\n", what, i + 1,
                    static_cast<long long>(runs[i].mappedMs), static_cast<long long>(runs[i].frameMs),
                    static_cast<long long>(runs[i].residentKb / 1024));
        mapped.push_back(runs[i].mappedMs);
        frames.push_back(runs[i].frameMs);
        resident.push_back(runs[i].residentKb);
    }
    std::printf("%s median from exec: window mapped %lld ms (target at most 600 ms), first frame %lld ms "
                "(target at most 1000 ms), %lld MB resident\n",
                what, static_cast<long long>(median(mapped)), static_cast<long long>(median(frames)),
                static_cast<long long>(median(resident) / 1024));
}

// The child's side: one run in this fresh process; prints "times <mapped> <frame> <kB>", or
// "no-device" in single mode on a machine without a capture device.
int childRun(int argc, char** argv, const QString& mode, const QString& picture)
{
    sinceExecMs();
    // As the program does: GStreamer loads while the application object is made, the encoders'
    // plug-ins wait for their first use.
    KivGstStreamCore::deferEncoderPlugins();
    KivGstStreamCore::prepare();
    KivGlShareContext::reserve();
    QApplication app(argc, argv);
    KivGlShareContext::adopt(app);
    const bool testCamera = installTestCamera();
    startEngine(QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("engine.log")));
    // A maker's card is read by the maker's own capture element: its stand-in reads the test camera.
    if (testCamera)
        CaptureTestElements::registerVendorCaptureElements();
    Times times;
    if (mode == QLatin1String("multiple")) {
        times = multipleModeRun(picture);
    } else {
        if (!singleModeRun(times)) {
            std::printf("no-device\n");
            KivGstStreamCore::uninit();
            return 0;
        }
        std::printf("%s\n", testCamera ? "test-camera" : "device");
    }
    std::printf("times %lld %lld %lld\n", static_cast<long long>(times.mappedMs),
                static_cast<long long>(times.frameMs), static_cast<long long>(times.residentKb));
    std::fflush(stdout);
    KivGstStreamCore::uninit();
    return 0;
}

// The parent's side: starts the benchmark again as a child and reads what it reports; the spawn
// time is taken just before the fork, so the child's figures count its exec and its libraries.
struct ChildReport {
    Times times;
    bool noDevice = false;
    bool testCamera = false;
};

ChildReport spawnChild(const std::string& self, const std::string& mode, const std::string& picture)
{
    std::string command = "exec '" + self + "' --child " + mode + " '" + picture + "'";
    if (gTrace)
        command += " --trace";
    setenv(kSpawnTimeVariable, std::to_string(monotonicNs()).c_str(), 1);
    FILE* pipe = popen(command.c_str(), "r");
    ChildReport report;
    if (!pipe)
        return report;
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) {
        long long mapped = -1, frame = -1, resident = -1;
        if (std::sscanf(line, "times %lld %lld %lld", &mapped, &frame, &resident) == 3)
            report.times = Times{mapped, frame, resident};
        report.noDevice |= std::string(line).rfind("no-device", 0) == 0;
        report.testCamera |= std::string(line).rfind("test-camera", 0) == 0;
    }
    pclose(pipe);
    return report;
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    QString childMode;
    QString childPicture;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--trace") {
            gTrace = true;
        } else if (std::string(argv[i]) == "--child" && i + 2 < argc) {
            childMode = QString::fromLocal8Bit(argv[i + 1]);
            childPicture = QString::fromLocal8Bit(argv[i + 2]);
            i += 2;
        } else {
            runs = std::max(1, atoi(argv[i]));
        }
    }
    if (!childMode.isEmpty())
        return childRun(argc, argv, childMode, childPicture);

    // A private home for the children: the page's settings land there, not in the user's.
    QTemporaryDir home;
    setenv("XDG_CONFIG_HOME", qPrintable(home.filePath("config")), 1);
    setenv("XDG_DATA_HOME", qPrintable(home.filePath("data")), 1);
    QDir().mkpath(home.filePath("data"));
    QDir().mkpath(home.filePath("runtime"));
    QFile::setPermissions(home.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", qPrintable(home.filePath("runtime")), 1);
    setenv("QT_NO_GLIB", "1", 1);
    // A failed start's message box is answered, so the run ends with -1 instead of waiting.
    setenv("BREVANT_NOVA_TEST_ANSWERS", "faq=accept", 1);
    setenv("GST_PLUGIN_SYSTEM_PATH_1_0", KIV_PLUGIN_PATH, 0);

    QImage picture(640, 360, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    const QString picturePath = home.filePath("picture.png");
    picture.save(picturePath);
    const std::string self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toStdString();

    std::printf("From exec to first preview frame drawn, the page started once its window is exposed, %d runs\n", runs);
    std::vector<Times> multiple;
    for (int i = 0; i < runs; ++i)
        multiple.push_back(spawnChild(self, "multiple", picturePath.toStdString()).times);
    report("multiple mode, picture and text:", multiple);

    std::vector<Times> single;
    bool testCamera = false;
    for (int i = 0; i < runs; ++i) {
        const ChildReport child = spawnChild(self, "single", picturePath.toStdString());
        if (child.noDevice) {
            std::printf("single mode: no capture device on this machine, not measured\n");
            return 0;
        }
        testCamera = child.testCamera;
        single.push_back(child.times);
    }
    report(testCamera ? "single mode, test camera:" : "single mode, first capture device:", single);
    return 0;
}
