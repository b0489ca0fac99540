// A capture card pulled out and plugged in again while the canvas records, the user's way: the
// real capture page and engine in a shown window, the card's picture from a test pattern.
#include "KivTestDeviceProvider.h"
#include "KivTestWindow.h"
#include "capture/CapturePageFixture.h"
#include "capture/devices/DeviceChangeIntake.h"
#include "media/RecordSettingManager.h"
#include "models/AVSourceController.h"
#include "models/PlaybackListManager.h"
#include "support/TestCaptureDevices.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>

namespace {

// Canvas coordinates, which showsCard samples in. The saved source covers all of it, so the card's
// 640x480 picture is stretched to 1280x720. The recording test's sense_resolution setting has to
// name the same size.
const QSize kCanvas(1280, 720);
const QString kCardCaps = QStringLiteral("video/x-raw, format=YUY2, width=640, height=480, framerate=30/1");
// A maker capture card (LB25) and its audio half, tied by their unique id.
constexpr int kMaker = 0x0D5B;
constexpr int kCardProduct = 0x2A47;

// Makes a new device on each call. The tests call it again for the return, so the card comes back
// as another object with the same ids, and the page has to recognise it by those.
GstDevice* cardVideo()
{
    return TestCaptureDevices::camera(QStringLiteral("Test card"), kMaker, kCardProduct, 1, kCardCaps,
                                      QStringLiteral("CARD"), QStringLiteral("videotestsrc"));
}

GstDevice* cardAudio()
{
    return TestCaptureDevices::microphone(QStringLiteral("Test card audio"), 1, kMaker, kCardProduct,
                                          QStringLiteral("CARD"));
}

// The limits leave room for colour conversion and scaling. For example (200, 190, 60) passes,
// while white fails on its blue part and black on its red.
bool isYellow(const QColor& color)
{
    return color.red() > 180 && color.green() > 180 && color.blue() < 80;
}

bool isBlue(const QColor& color)
{
    return color.red() < 80 && color.green() < 80 && color.blue() > 180;
}

// ffprobe's answer for the video stream: duration in seconds and the frames read.
bool probe(const QString& file, double& seconds, int& frames, QString& problem)
{
    // Counting frames makes ffprobe decode the whole stream, hence the generous 60 s limit. A
    // program that cannot start or does not end in time fails the same way as a non-zero exit
    // code.
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
                                              "stream=nb_read_frames:format=duration", "-of", "default=nw=1", file});
    if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0) {
        problem = QString::fromUtf8(ffprobe.readAllStandardError());
        return false;
    }
    // The output has one key=value pair per line, so "duration=5.96" gives 5.96 after its
    // nine-character key. A key that is absent leaves the caller's initial value as it was.
    for (const QString& line : QString::fromUtf8(ffprobe.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(QLatin1String("duration=")))
            seconds = line.mid(9).toDouble();
        if (line.startsWith(QLatin1String("nb_read_frames=")))
            frames = line.mid(15).toInt();
    }
    return true;
}

// The presentation times of the file's video frames, in seconds; empty when ffprobe fails.
QList<double> framePts(const QString& file)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                              "frame=pts_time", "-of", "csv=p=0", file});
    QList<double> times;
    if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0)
        return times;
    for (const QString& line : QString::fromUtf8(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        times << line.toDouble();
    // longestGap subtracts neighbours, so the times have to rise. An unsorted pair would give a
    // negative step and hide the real gap.
    std::sort(times.begin(), times.end());
    return times;
}

// For 0, 0.5 and 2.0 the result is 1.5. Fewer than two times give 0, which would pass any upper
// limit, so the caller checks the number of frames first.
double longestGap(const QList<double>& times)
{
    double longest = 0;
    for (qsizetype i = 1; i < times.size(); ++i)
        longest = std::max(longest, times[i] - times[i - 1]);
    return longest;
}

// The page as the user runs it; only the engine's availability probe, which opens the V4L2 node
// that a test device lacks, answers from the page's own use of the device.
class EndToEndPage : public PageUnderTest {
public:
    // A device counts as taken only while a scene record with a live engine source (srcId 0 or
    // above) uses it. After a removal the record stays with srcId -1, so it does not block its own
    // card from starting again.
    bool isDeviceAvailable(KivGstDevice::TYPE, QString id, bool) override
    {
        for (const AVSource& source : getAVSources()) {
            if (source.srcId >= 0 && source.deviceId == id)
                return false;
        }
        return true;
    }
};

// Members are built in this order and destroyed in reverse: the engine starts before the rest, and
// the page goes before the window whose widgets it uses. The page is a pointer because it may only
// be made once the test's devices and settings are in place.
class DeviceReturnEndToEnd : public testing::Test {
protected:
    const QString engineLog = KivTestEngine::start();
    AppTestEnvironment env;
    QMainWindow window;
    Ui_mainWindow ui;
    std::unique_ptr<EndToEndPage> page;

    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs an X display";
        qputenv("BREVANT_NOVA_TEST_ANSWERS", "faq=accept");
        TestAccounts::use({});
        KivTestDeviceProvider::prepare();
        KivTestDeviceProvider::clear();
        ASSERT_TRUE(ui.setupUi(&window));
        window.resize(1300, 950);
        placeTestWindow(window);
        window.show();
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return window.windowHandle()->isExposed(); }));
    }
    // Runs after a skipped or failed SetUp too, when no page was made yet, hence the null check.
    void TearDown() override
    {
        if (page) {
            page->stopPreview();
            page->destroyDeviceMonitor();
        }
    }
    // The devices have to be added before this call. Dropping the monitor instance first keeps the
    // page from starting with one that an earlier test left behind.
    void startPage()
    {
        KivTestDeviceProvider::start();
        KivGstDeviceMonitor::destroyInstance();
        page = std::make_unique<EndToEndPage>();
        page->deviceChanges().setIntervals({300, 900});
        page->setRootLayout(window.centralWidget());
    }
    // The temporary QSettings writes the value out when it is destroyed at the end of the
    // statement, so the page can read it from the file afterwards.
    void setCommon(const char* key, const QVariant& value)
    {
        QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue(key, value);
    }
    // Looks the id up by the device's name, since the page assigns it. It is empty when the card
    // is not listed, and the tests stop on that before using it.
    QString cardId()
    {
        for (const QString& id : page->getVideoDeviceIdList()) {
            if (page->getVideoDeviceById(id).name == QLatin1String("Test card"))
                return id;
        }
        return {};
    }
    // Reads the pixels from the screen, so a window lying on top would be in the picture; the
    // window is raised and pending events handled first. A missing preview widget gives a null
    // image, which showsCard takes as no card.
    QImage grabPreview()
    {
        window.raise();
        QCoreApplication::processEvents();
        QWidget* preview = window.centralWidget()->findChild<QWidget*>("widgetVideo");
        return preview ? preview->screen()->grabWindow(preview->winId()).toImage() : QImage();
    }
    // The card fills the canvas: the test pattern's yellow bar second from the left, blue at the right.
    static bool showsCard(const QImage& shot)
    {
        if (shot.isNull())
            return false;
        // The canvas is scaled to fit and centred. In a 1000x600 shot the scale is 0.78125, left
        // is 0 and top is 18, so canvas point (275, 200) is read at (214, 174).
        const double scale = std::min(double(shot.width()) / kCanvas.width(), double(shot.height()) / kCanvas.height());
        const int left = int((shot.width() - kCanvas.width() * scale) / 2);
        const int top = int((shot.height() - kCanvas.height() * scale) / 2);
        const auto at = [&](int x, int y) { return shot.pixelColor(left + int(x * scale), top + int(y * scale)); };
        // Seven bars across 1280 are about 183 wide, so x=275 is near the middle of the second and
        // x=1190 near the middle of the last. A card drawn at its own 640 width would leave the
        // second point uncovered.
        return isYellow(at(275, 200)) && isBlue(at(1190, 200));
    }
    // The condition never holds, so waitFor uses up its whole limit, and its false result is
    // dropped.
    static void runFor(int ms) { KivTestEngine::waitFor([] { return false; }, ms); }
};

} // namespace

TEST_F(DeviceReturnEndToEnd, ACardPulledOutAndBackWhileRecordingReturnsToItsPlaceAndTheRecordingGoesOn)
{
    setCommon("sense_resolution", "1280x720");
    setCommon("sense_framerate", "30");
    setCommon("is_first_run", false);
    setCommon("display_mode", 1);
    QTemporaryDir records;
    PlaybackListManager::getInstance()->updateCurrentRecordPath(records.path() + "/");
    RecordSettingManager* store = RecordSettingManager::getInstance();
    store->createRecordSettingFile();
    store->createRecordInfoByDevice("DeviceMulti", KivGstDevice::PRODUCT_NONE);
    store->updateCurrentDeviceId("DeviceMulti");
    store->updateRecordQualitySelectedIndex(2);
    GstDevice* video = cardVideo();
    KivTestDeviceProvider::add(video);
    KivTestDeviceProvider::add(cardAudio());
    const TestCaptureDevices::DeviceReader reader(1, video);
    startPage();
    const QString id = cardId();
    ASSERT_FALSE(id.isEmpty());
    AVSource source;
    source.type = AVSource::VIDEO_DEVICE;
    source.deviceId = id;
    source.masterDeviceId = page->getVideoDeviceById(id).masterId;
    source.title = QStringLiteral("Test card");
    source.zOrder = 1;
    source.createdTime = 777;
    source.x = 0;
    source.y = 0;
    source.width = kCanvas.width();
    source.height = kCanvas.height();
    source.deviceSourceWidth = 640;
    source.deviceSourceHeight = 480;
    source.deviceSourceFpsN = 30;
    source.deviceSourceFpsD = 1;
    source.deviceSourceFormat = VIDEO_FORMAT_YUY2;
    // Saved before the mode change, so that the multiple mode finds this one-source scene. The
    // live srcId awaited below shows that the page has created the engine source from it.
    AVSourceController(env.settingsFile("common_setting")).saveAVSourcesByName("multiple_default", {source});

    page->changePreviewMode(PREVIEW_MODE_MULTIPLE);
    MainPageTestAccess state(*page);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return state.sources().value(0).srcId >= 0; }, 15000));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return showsCard(grabPreview()); }, 15000))
        << KivTestEngine::logText().right(3000).toStdString();

    int encoderId = -1;
    int sinkId = -1;
    // Two clocks bracket the length of the file. This one starts before the request and gives the
    // upper limit; the later one starts when the file has bytes and gives the lower limit.
    QElapsedTimer sinceAdd;
    sinceAdd.start();
    ASSERT_FALSE(page->addRecord(encoderId, sinkId, {}, {}, KivGstVideoDevice()).isEmpty())
        << KivTestEngine::logText().right(4000).toStdString();
    // The clock starts once the recording holds media: its start may take a while on a busy machine.
    ASSERT_TRUE(KivTestEngine::waitFor([&] {
        const QFileInfoList files = QDir(records.path()).entryInfoList({"*.mp4", "*.mov", "*.mkv"}, QDir::Files);
        return !files.isEmpty() && files.first().size() > 0;
    }, 30000));
    QElapsedTimer recording;
    recording.start();
    // The card leaves at 2 s, returns at 5 s and is looked for at 8 s. Each reaction may take 2.8
    // s, so it ends by about 4.8 s or 7.8 s, before the next step is due.
    runFor(2000);
    KivTestDeviceProvider::remove(QStringLiteral("Test card"));
    KivTestDeviceProvider::remove(QStringLiteral("Test card audio"));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return state.sources().value(0).srcId == -1; }, 2800));
    // value(0) gives a default record for an empty list, so the wait above does not prove that the
    // record survived. This does.
    EXPECT_EQ(state.sources().size(), 1);
    runFor(int(5000 - recording.elapsed()));
    KivTestDeviceProvider::add(cardVideo());
    KivTestDeviceProvider::add(cardAudio());
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return state.sources().value(0).srcId >= 0; }, 2800));
    runFor(int(8000 - recording.elapsed()));
    // Kept in a variable and checked later, so that a missing picture does not stop the recording
    // from being closed and examined.
    const bool back = KivTestEngine::waitFor([&] { return showsCard(grabPreview()); }, 5000);

    // The spy has to listen before deleteSink is called, or an early status could be missed. The
    // file is read only after that status.
    QSignalSpy deleted(state.graph(), &KivMediaGraph::deleteSinkStatus);
    const double ran = recording.elapsed() / 1000.0;
    const double ranSinceAdd = sinceAdd.elapsed() / 1000.0;
    ASSERT_TRUE(state.graph()->deleteSink(sinkId));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !deleted.isEmpty(); }, 20000));
    EXPECT_TRUE(back) << "the card's picture is not back at its place";
    EXPECT_EQ(state.sources().value(0).x, 0);
    EXPECT_EQ(state.sources().value(0).width, kCanvas.width());

    const QStringList files = QDir(records.path()).entryList({"*.mp4", "*.mov", "*.mkv"}, QDir::Files);
    // One file means that the card's absence did not split the recording.
    ASSERT_EQ(files.size(), 1) << records.path().toStdString();
    double seconds = 0;
    int frames = 0;
    QString problem;
    ASSERT_TRUE(probe(records.filePath(files.first()), seconds, frames, problem)) << problem.toStdString();
    // The recording holds the whole time it ran, the card's absence included, and no more.
    const QList<double> times = framePts(records.filePath(files.first()));
    // Guards first() and last() against an empty list, and keeps a failed ffprobe from passing the
    // gap check with 0. With ran at 9.0, the frames must span at least 8.0 s.
    ASSERT_GE(times.size(), 2);
    EXPECT_GE(times.last() - times.first(), ran - 1.0) << ran << " s ran";
    EXPECT_LE(seconds, ranSinceAdd + 0.5) << ranSinceAdd << " s since the recording was asked for";
    // Frames throughout: the canvas went on while the card was away.
    EXPECT_LE(longestGap(times), 1.0) << frames << " frames in " << seconds << " s";
}

// The card goes while the single graph is still being built: the graph's own rescan must not
// swallow the removal that the hot-plug notification then reports.
TEST_F(DeviceReturnEndToEnd, SingleModeListsTheCardAndRestartsItsPreviewWhenItComesBack)
{
    setCommon("is_first_run", false);
    GstDevice* video = cardVideo();
    KivTestDeviceProvider::add(video);
    KivTestDeviceProvider::add(cardAudio());
    const TestCaptureDevices::DeviceReader reader(1, video);
    startPage();
    const QString id = cardId();
    ASSERT_FALSE(id.isEmpty());
    auto* list = window.centralWidget()->findChild<QListWidget*>("listDevice1");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Snaptor SDI"));
    // The id is known only once the page has listed the card, and it has to be stored before the
    // mode change that starts the preview.
    setCommon("single_mode_device_id", id);
    page->changePreviewMode(PREVIEW_MODE_SINGLE);
    MainPageTestAccess state(*page);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return page->getCurrentUiState() == KIV_UI_STATE_PREVIEW; }, 15000))
        << KivTestEngine::logText().right(3000).toStdString();

    KivTestDeviceProvider::remove(QStringLiteral("Test card"));
    KivTestDeviceProvider::remove(QStringLiteral("Test card audio"));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return page->getCurrentUiState() == KIV_UI_STATE_DEVICE_MISSING; }, 5000))
        << KivTestEngine::logText().right(3000).toStdString();
    // Unlike the canvas, which goes on without the card, the single mode gives up its graph when
    // its only device leaves.
    EXPECT_EQ(state.graph(), nullptr);
    EXPECT_EQ(list->count(), 0);

    // Nothing but the device's return happens here: the test makes no preview call, so the page
    // has to restart the preview by itself.
    KivTestDeviceProvider::add(cardVideo());
    KivTestDeviceProvider::add(cardAudio());
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return page->getCurrentUiState() == KIV_UI_STATE_PREVIEW; }, 15000))
        << KivTestEngine::logText().right(3000).toStdString();
    EXPECT_NE(state.graph(), nullptr);
    EXPECT_EQ(list->count(), 1);
}
