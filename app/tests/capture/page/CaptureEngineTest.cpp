/*
 * Runs the capture page on the real media engine and judges it by pixels, both those on the screen
 * and those in a recorded file. The fixture starts the engine, shows the real form and hands it to
 * the page. Each test then sets the preview mode, adds sources or starts a device, and polls until
 * the picture appears, because frames arrive some time after the calls return. Canvas coordinates
 * are the common measure: helpers map them to the preview or to a decoded frame. The tests end by
 * stopping the preview, and two of them check that the graph is gone.
 */
#include "KivTestDeviceProvider.h"
#include "KivTestWindow.h"
#include "capture/CapturePageFixture.h"
#include "capture/dialogs/DialogAddText.h"
#include "capture/SourcesTestPage.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "media/RecordSettingManager.h"
#include "models/PlaybackListManager.h"
#include "support/TestAccounts.h"
#include "support/TestCaptureDevices.h"

#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWindow>

namespace {

// Has to agree with the sense_resolution that the tests store, since places on the preview and in
// recorded frames are scaled by this size.
const QSize kCanvas(1280, 720);
const QSize kCameraSize(640, 480);


// The page over the real form in a shown window, with the engine's own graphs.
class CaptureEngine : public testing::Test {
protected:
    // The engine is started before the other members are built. The page comes after the window
    // and the form and so is destroyed before them, and state refers to page and must follow it.
    const QString engineLog = KivTestEngine::start();
    AppTestEnvironment env;
    QMainWindow window;
    Ui_mainWindow ui;
    PageUnderTest page;
    MainPageTestAccess state{page};

    void SetUp() override
    {
        // The checks read pixels back from the screen, which a platform without a real display
        // cannot give.
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs an X display";
        // A graph that fails to run shows its message box answered, so the test fails instead of waiting.
        qputenv("BREVANT_NOVA_TEST_ANSWERS", "faq=accept");
        TestAccounts::use({});
        ASSERT_TRUE(ui.setupUi(&window));
        window.resize(1300, 950);
        placeTestWindow(window);
        window.show();
        // The window has to be on the screen before the page gets its widgets, as the preview
        // draws into a native window that is grabbed later.
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return window.windowHandle()->isExposed(); }));
        page.setRootLayout(window.centralWidget());
    }

    void setCommon(const char* key, const QVariant& value)
    {
        // The temporary object writes the value to the file when it is destroyed at the end of
        // this statement. The tests store their settings before they add a source or start a
        // preview.
        QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue(key, value);
    }

    QWidget* preview() { return window.centralWidget()->findChild<QWidget*>("widgetVideo"); }

    // What the preview shows at a canvas point: the canvas is fitted into the preview keeping its
    // aspect, centred.
    static QColor canvasPixel(const QImage& shot, QPoint canvasPoint, QSize canvas = kCanvas)
    {
        // A 1000x600 preview of the 1280x720 canvas has the scale min(0.781, 0.833) = 0.781. The
        // picture is then 562.5 high with a band of 18.75 above it, so the canvas point (320, 180)
        // is read at (250, 159).
        const double scale = std::min(double(shot.width()) / canvas.width(), double(shot.height()) / canvas.height());
        const double left = (shot.width() - canvas.width() * scale) / 2;
        const double top = (shot.height() - canvas.height() * scale) / 2;
        return shot.pixelColor(int(left + canvasPoint.x() * scale), int(top + canvasPoint.y() * scale));
    }

    // The grab reads the screen, where a part of the preview beyond the edge reads black.
    bool previewOnScreen()
    {
        const QRect placed(preview()->mapToGlobal(QPoint(0, 0)), preview()->size());
        return preview()->screen()->geometry().contains(placed);
    }

    // Where a failed grab is kept for the reader of the test's output.
    static QString keepShot(const QImage& shot)
    {
        // The process id keeps the pictures of parallel runs apart.
        const QString file = QDir::temp().filePath(
            QStringLiteral("capture-engine-shot-%1.png").arg(QCoreApplication::applicationPid()));
        return shot.save(file) ? file : QStringLiteral("(not saved)");
    }

    QImage grabPreview()
    {
        // Raised first, with the pending events handled, so that another window does not cover the
        // preview when the screen is read.
        window.raise();
        QCoreApplication::processEvents();
        return preview()->screen()->grabWindow(preview()->winId()).toImage();
    }
};

bool isRed(const QColor& color)
{
    // Wide limits instead of an exact colour, because scaling and the conversion to video and back
    // shift the values a little. isYellow and isBlue work the same way.
    return color.red() > 180 && color.green() < 80 && color.blue() < 80;
}

bool isYellow(const QColor& color)
{
    return color.red() > 180 && color.green() > 180 && color.blue() < 80;
}

bool isBlue(const QColor& color)
{
    return color.red() < 80 && color.green() < 80 && color.blue() > 180;
}

} // namespace

TEST_F(CaptureEngine, MultipleModeShowsATextAndAnImageAtTheirPlaces)
{
    state.mode() = PREVIEW_MODE_MULTIPLE;
    setCommon("sense_resolution", "1280x720");
    setCommon("sense_framerate", "30");
    QImage red(320, 180, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString picture = env.root() + "/red.png";
    ASSERT_TRUE(red.save(picture));

    // The 320x180 picture is stretched to 640x360, the top left quarter of the canvas. The text
    // gets the bottom right one, so the other two quarters show whether something was drawn where
    // it does not belong.
    AVSource image;
    image.type = AVSource::IMAGE;
    image.filePath = picture;
    image.title = "red";
    image.x = 0;
    image.y = 0;
    image.width = 640;
    image.height = 360;
    ASSERT_TRUE(page.addAVSourceToMultipleMode(image));
    AVSource text;
    text.type = AVSource::TEXT;
    text.text = "WWWW";
    text.title = "bars";
    text.fontSize = 120;
    text.useOutline = false;
    text.x = 640;
    text.y = 360;
    text.width = 640;
    text.height = 360;
    ASSERT_TRUE(page.addAVSourceToMultipleMode(text));
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    ASSERT_EQ(state.sources().size(), 2);

    ASSERT_TRUE(previewOnScreen()) << "the preview lies partly beyond the screen";

    QImage shot;
    // Samples every fourth point of a 600x320 area, 150 by 80 or 12000 points, in the latest grab,
    // which it sees by reference. More than 40 light ones count as text, and an empty quarter must
    // have none.
    auto whiteIn = [&](int left) {
        int lit = 0;
        for (int y = 380; y < 700; y += 4) {
            for (int x = left; x < left + 600; x += 4)
                lit += qGray(canvasPixel(shot, QPoint(x, y)).rgb()) > 160 ? 1 : 0;
        }
        return lit;
    };
    const bool drawn = KivTestEngine::waitFor(
        [&] {
            // Kept outside the lambda, so the checks on the empty quarters look at the very grab
            // in which the picture and the text were found.
            shot = grabPreview();
            return !shot.isNull() && isRed(canvasPixel(shot, QPoint(320, 180))) && whiteIn(660) > 40;
        },
        15000);
    ASSERT_TRUE(drawn) << "the picture or the text never showed in its quarter; grab kept in "
                       << keepShot(shot).toStdString() << "\n"
                       << KivTestEngine::logText().right(4000).toStdString();
    EXPECT_FALSE(isRed(canvasPixel(shot, QPoint(960, 180)))) << "nothing was placed in the top right quarter";
    EXPECT_LT(qGray(canvasPixel(shot, QPoint(960, 180)).rgb()), 60);
    EXPECT_EQ(whiteIn(20), 0) << "the bottom left quarter stays empty";

    ASSERT_TRUE(page.stopPreview());
    EXPECT_EQ(state.graph(), nullptr);
}

// The single preview of a capture box of the maker's, the test provider's card, which the engine
// reads as a live test pattern (single mode lists only the maker's devices).
TEST_F(CaptureEngine, SingleDevicePreviewRunsAndStopsWithoutLeftovers)
{
    // The provider is emptied and given its one camera before it starts, and the page's monitor is
    // created after that. The page can then list exactly this device.
    KivTestDeviceProvider::prepare();
    KivTestDeviceProvider::clear();
    GstDevice* camera = TestCaptureDevices::camera(
        QStringLiteral("LB24 box"), 0x0D5B, 0x2A46, 1,
        QStringLiteral("video/x-raw, format=YUY2, width=640, height=480, framerate=30/1"), QStringLiteral("CAM"),
        QStringLiteral("videotestsrc"));
    KivTestDeviceProvider::add(camera);
    const TestCaptureDevices::DeviceReader reader(1, camera);
    KivTestDeviceProvider::start();
    page.createDeviceMonitor();
    page.deviceUpdate();
    const QList<QString> devices = page.getVideoDeviceIdList();
    ASSERT_EQ(devices.size(), 1);
    const QString id = devices.first();
    ASSERT_EQ(page.getSupportResolution(id, VIDEO_FORMAT_YUY2), QList<QSize>{kCameraSize});
    state.mode() = PREVIEW_MODE_SINGLE;

    ASSERT_TRUE(page.startSinglePreviewByDeviceId(id, kCameraSize.width(), kCameraSize.height(), 30, 1,
                                                  VIDEO_FORMAT_YUY2, VIDEO_DECODER_SOFTWARE))
        << KivTestEngine::logText().right(4000).toStdString();
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    // The device is opened once for the whole start. A second opening, for instance to probe it
    // beforehand, would raise the count.
    EXPECT_EQ(reader.openings(), 1);
    // The thread and the timer belong to the running preview: they exist now and must be null
    // again after stopPreview().
    EXPECT_NE(state.detectionThread(), nullptr);
    EXPECT_NE(state.levelTimer(), nullptr);
    // The test pattern's colour bars: yellow second from the left, blue at the right.
    ASSERT_TRUE(previewOnScreen());
    QImage shot;
    // The pattern has seven bars across 640 pixels, each about 91 wide. So x = 137 lies in the
    // middle of the second bar (91 to 183) and x = 594 in the seventh (549 to 640). The bars fill
    // the upper two thirds of the picture, which y = 150 stays within.
    const bool drawn = KivTestEngine::waitFor(
        [&] {
            shot = grabPreview();
            return !shot.isNull() && isYellow(canvasPixel(shot, {137, 150}, kCameraSize))
                && isBlue(canvasPixel(shot, {594, 150}, kCameraSize));
        },
        15000);
    EXPECT_TRUE(drawn) << "the device's picture never showed in the preview; grab kept in "
                       << keepShot(shot).toStdString();

    // The time limit catches a stop that does finish but only after waiting on something that
    // hangs.
    QElapsedTimer stopping;
    stopping.start();
    ASSERT_TRUE(page.stopPreview());
    EXPECT_LT(stopping.elapsed(), 5000);
    EXPECT_EQ(state.graph(), nullptr);
    EXPECT_EQ(state.detectionThread(), nullptr);
    EXPECT_EQ(state.levelTimer(), nullptr);
}

namespace {

// The last frame of a recording, decoded by ffmpeg; null when it cannot be read.
QImage lastFrameOf(const QString& file, const QString& folder)
{
    const QString picture = folder + QStringLiteral("/frame.png");
    QProcess ffmpeg;
    // With -update 1 every decoded frame overwrites the same picture, so the last one is left when
    // ffmpeg ends.
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-i", file, "-update", "1", "-y", picture});
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0)
        return {};
    return QImage(picture);
}

// Light pixels of a frame inside a canvas rectangle, the frame being the canvas scaled.
int lightIn(const QImage& frame, const QRect& canvasRect)
{
    int lit = 0;
    for (int y = canvasRect.top(); y <= canvasRect.bottom(); y += 2) {
        for (int x = canvasRect.left(); x <= canvasRect.right(); x += 2) {
            // In a 640x360 frame the canvas point (640, 360) is read at (320, 180). The rectangle
            // has to lie within the canvas, or the point would fall outside the frame.
            const QPoint p(x * frame.width() / kCanvas.width(), y * frame.height() / kCanvas.height());
            lit += qGray(frame.pixel(p)) > 160 ? 1 : 0;
        }
    }
    return lit;
}

} // namespace

// The user's path from end to end: a text added with its dialog, dragged on the preview to the bottom
// right quarter, then recorded; the recording shows the text there and not where it was added.
TEST_F(CaptureEngine, ATextAddedWithItsDialogAndMovedWithThePointerIsRecordedAtItsNewPlace)
{
    state.mode() = PREVIEW_MODE_MULTIPLE;
    setCommon("sense_resolution", "1280x720");
    setCommon("sense_framerate", "30");
    setCommon("is_first_run", false);
    QTemporaryDir records;
    // The recording goes into a folder of the test's own that is removed with records, so the file
    // found there later can only come from this test.
    PlaybackListManager::getInstance()->updateCurrentRecordPath(records.path() + "/");
    RecordSettingManager* store = RecordSettingManager::getInstance();
    store->createRecordSettingFile();
    store->createRecordInfoByDevice("DeviceMulti", KivGstDevice::PRODUCT_NONE);
    store->updateCurrentDeviceId("DeviceMulti");
    store->updateRecordQualitySelectedIndex(2);

    // Prepared before the button's handler is called, because that call returns only after the
    // modal dialog has closed. The source can be checked right after it without waiting.
    whenModal<DialogAddText>([](DialogAddText* dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("edOverlayText")), QStringLiteral("WWWW"));
        dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    page.onBtnAddTextClicked();
    ASSERT_EQ(state.sources().size(), 1) << "the dialog's text was not added";
    const QRect added(100, 100, 640, 360);
    EXPECT_EQ(QRect(state.sources()[0].x, state.sources()[0].y, state.sources()[0].width, state.sources()[0].height),
              added);

    // The preview shows the canvas fitted, so a canvas point maps by the preview's own scale.
    WidgetVideo* video = page.getVideoWidget();
    const auto onPreview = [&](QPoint canvas) {
        return QPoint(canvas.x() * video->width() / kCanvas.width(), canvas.y() * video->height() / kCanvas.height());
    };
    // The press at (400, 280) is inside the added text, and the pointer travels 540 to the right
    // and 260 down. That takes the corner from (100, 100) to (640, 360). Rounding between canvas
    // and widget pixels is why up to 8 is allowed.
    QTest::mousePress(video, Qt::LeftButton, Qt::NoModifier, onPreview({400, 280}));
    QTest::mouseMove(video, onPreview({700, 420}));
    QTest::mouseMove(video, onPreview({940, 540}));
    QTest::mouseRelease(video, Qt::LeftButton, Qt::NoModifier, onPreview({940, 540}));
    const AVSource moved = state.sources()[0];
    EXPECT_NEAR(moved.x, 640, 8);
    EXPECT_NEAR(moved.y, 360, 8);

    int encoderId = -1;
    int sinkId = -1;
    ASSERT_FALSE(page.addRecord(encoderId, sinkId, {}, {}, KivGstVideoDevice()).isEmpty())
        << KivTestEngine::logText().right(4000).toStdString();
    // The condition never holds, so this simply keeps the event loop running for three seconds
    // while the recording goes on.
    KivTestEngine::waitFor([] { return false; }, 3000);
    // Listens before the sink is deleted, so the signal cannot be missed. The file is read only
    // after it has come.
    QSignalSpy deleted(state.graph(), &KivMediaGraph::deleteSinkStatus);
    ASSERT_TRUE(state.graph()->deleteSink(sinkId));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !deleted.isEmpty(); }, 20000));

    const QStringList files = QDir(records.path()).entryList({"*.mp4", "*.mov", "*.mkv"}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << records.path().toStdString();
    const QImage frame = lastFrameOf(records.filePath(files.first()), records.path());
    ASSERT_FALSE(frame.isNull()) << "ffmpeg could not decode the recording";
    // Each area is the top left part of the text's box, where the letters are. The old one ends at
    // x = 499 and the new one begins near 640, so the text cannot count for both.
    const QRect newPlace(moved.x, moved.y, 400, 120);
    const QRect oldPlace(added.x(), added.y(), 400, 120);
    EXPECT_GT(lightIn(frame, newPlace), 40) << "the text is not at its new place";
    // A few light samples are let through, as compression can leave traces in an empty area.
    EXPECT_LT(lightIn(frame, oldPlace), 5) << "the text is still where it was added";

    ASSERT_TRUE(page.stopPreview());
}
