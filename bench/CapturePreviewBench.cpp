// The time from the capture page's window showing to the first preview frame drawn in it:
// in multiple mode with a picture and a text source on the canvas, and in single mode with the
// first capture device of the machine, or a test camera (a live test pattern) on a machine without
// one. Each is measured N times in a fresh window and page; the program prints every run and the
// median. Needs an X display.
//
//   brevant_capture_preview_bench [runs] [--trace]      (default 5 runs)
//
// --trace prints the page's and the engine's log
// lines and the preview's lit share against the time since the window showed.

#include "capture/MainPage.h"
#include "graph/KivGstStreamCore.h"
#include "foundation/Ui_mainWindow.h"
#include "KivTestDeviceProvider.h"
#include "platform/KivVideoDeviceReader.h"
#include "support/TestCaptureDevices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QMainWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kFrameWaitMs = 20000;

bool gTrace = false;
// Started when a run's window is shown; the trace prints its messages against it.
QElapsedTimer gTraceClock;

// A trace line: milliseconds since the run's window showed (-1 before the first), the text.
void traceLine(const QString& text)
{
    std::fprintf(stderr, "[%6lld ms] %s\n", static_cast<long long>(gTraceClock.isValid() ? gTraceClock.elapsed() : -1),
                 qUtf8Printable(text));
}

// Checks the condition every kPollMs, the event loop running in between: a tighter poll would
// grab the screen so often that it takes the CPU from the start it measures (and from the X
// server, which runs on the same two cores).
constexpr int kPollMs = 10;

void spinUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms) {
        QEventLoop pause;
        QTimer::singleShot(kPollMs, &pause, &QEventLoop::quit);
        pause.exec();
    }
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

// One window with the capture page over its form; the clock starts when the window is shown.
struct Run {
    QMainWindow window;
    Ui_mainWindow ui;
    MainPage page;
    QElapsedTimer clock;

    bool show()
    {
        if (!ui.setupUi(&window))
            return false;
        window.resize(1300, 950);
        window.show();
        spinUntil([&] { return window.windowHandle()->isExposed(); }, 5000);
        clock.start();
        gTraceClock.start();
        page.setRootLayout(window.centralWidget());
        return true;
    }

    // Milliseconds from the show to the first frame with this much lit, or -1.
    qint64 firstFrame(double share)
    {
        QWidget* preview = window.centralWidget()->findChild<QWidget*>(QStringLiteral("widgetVideo"));
        spinUntil([&] { return litShare(preview) >= share; }, kFrameWaitMs);
        return litShare(preview) >= share ? clock.elapsed() : -1;
    }
};

qint64 multipleModeRun(const QString& picture)
{
    Run run;
    if (!run.show())
        return -1;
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
        return -1;
    // The picture fills a quarter of the canvas.
    const qint64 ms = run.firstFrame(0.2);
    run.page.stopPreview();
    return ms;
}

qint64 singleModeRun(const QString& deviceId)
{
    Run run;
    if (!run.show())
        return -1;
    run.page.changePreviewMode(PREVIEW_MODE_SINGLE);
    const QList<QSize> sizes = run.page.getSupportResolution(deviceId, VIDEO_FORMAT_YUY2);
    const QSize size = sizes.isEmpty() ? QSize(640, 480) : sizes.first();
    const QList<KivGstFrameRate> rates = run.page.getSupportFrameRate(deviceId, size, VIDEO_FORMAT_YUY2);
    const KivGstFrameRate rate = rates.isEmpty() ? KivGstFrameRate(30, 1) : rates.first();
    if (!run.page.startSinglePreviewByDeviceId(deviceId, size.width(), size.height(), rate.getFrameRateN(),
                                               rate.getFrameRateD(), VIDEO_FORMAT_YUY2, VIDEO_DECODER_SOFTWARE))
        return -1;
    const qint64 ms = run.firstFrame(0.05);
    run.page.stopPreview();
    return ms;
}

// A machine without video nodes gets a test camera: the device layer's test provider reports it
// and its reader is a live test pattern. Before the engine starts, whose first scan finds it.
bool installTestCamera()
{
    if (!QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System).isEmpty())
        return false;
    KivTestDeviceProvider::prepare();
    KivTestDeviceProvider::add(TestCaptureDevices::camera(
        QStringLiteral("Test camera"), 0x1b3f, 0x2247, 0,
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

void report(const char* what, std::vector<qint64> times)
{
    for (size_t i = 0; i < times.size(); ++i)
        std::printf("%s run %zu: %lld ms\n", what, i + 1, static_cast<long long>(times[i]));
    std::sort(times.begin(), times.end());
    std::printf("%s median: %lld ms (target at most 1000 ms)\n", what,
                static_cast<long long>(times[times.size() / 2]));
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--trace")
            gTrace = true;
        else
            runs = std::max(1, atoi(argv[i]));
    }
    // A private home: the page's settings land there, not in the user's.
    QTemporaryDir home;
    setenv("XDG_CONFIG_HOME", qPrintable(home.filePath("config")), 1);
    setenv("XDG_DATA_HOME", qPrintable(home.filePath("data")), 1);
    QDir().mkpath(home.filePath("runtime"));
    QFile::setPermissions(home.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", qPrintable(home.filePath("runtime")), 1);
    setenv("QT_NO_GLIB", "1", 1);
    // A failed start's message box is answered, so the run ends with -1 instead of waiting.
    setenv("BREVANT_NOVA_TEST_ANSWERS", "faq=accept", 1);
    setenv("GST_PLUGIN_SYSTEM_PATH_1_0", KIV_PLUGIN_PATH, 0);
    QApplication app(argc, argv);
    const bool testCamera = installTestCamera();
    startEngine(home.filePath("engine.log"));

    QImage picture(640, 360, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    const QString picturePath = home.filePath("picture.png");
    picture.save(picturePath);

    std::printf("Window shown to first preview frame drawn, %d runs\n", runs);
    std::vector<qint64> multiple;
    for (int i = 0; i < runs; ++i)
        multiple.push_back(multipleModeRun(picturePath));
    report("multiple mode, picture and text:", multiple);

    QList<QString> devices;
    {
        MainPage probe;
        devices = probe.getVideoDeviceIdList();
    }
    if (devices.isEmpty()) {
        std::printf("single mode: no capture device on this machine, not measured\n");
    } else {
        std::vector<qint64> single;
        for (int i = 0; i < runs; ++i)
            single.push_back(singleModeRun(devices.first()));
        report(testCamera ? "single mode, test camera:" : "single mode, first capture device:", single);
    }
    KivGstStreamCore::uninit();
    return 0;
}
