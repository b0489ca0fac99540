#include "capture/CapturePageFixture.h"
#include "KivTestWindow.h"
#include "support/OpenGlEngineGraphFactory.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWindow>

namespace {

const QSize kCanvas(1280, 720);


// The page over the real form in a shown window, with the engine's own graphs.
class CaptureEngine : public testing::Test {
protected:
    const QString engineLog = KivTestEngine::start();
    AppTestEnvironment env;
    QMainWindow window;
    Ui_mainWindow ui;
    PageUnderTest page;
    MainPageTestAccess state{page};

    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs an X display";
        CdnStreamingManager::getInstance()->setCurrentAccount({});
        ASSERT_TRUE(ui.setupUi(&window));
        page.setGraphFactory(std::make_unique<OpenGlEngineGraphFactory>());
        window.resize(1300, 950);
        placeTestWindow(window);
        window.show();
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return window.windowHandle()->isExposed(); }));
        page.setRootLayout(window.centralWidget());
    }

    void setCommon(const char* key, const QVariant& value)
    {
        QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue(key, value);
    }

    QWidget* preview() { return window.centralWidget()->findChild<QWidget*>("widgetVideo"); }

    // What the preview shows at a canvas point: the canvas is fitted into the preview keeping its
    // aspect, centred.
    static QColor canvasPixel(const QImage& shot, QPoint canvasPoint)
    {
        const double scale = std::min(double(shot.width()) / kCanvas.width(), double(shot.height()) / kCanvas.height());
        const double left = (shot.width() - kCanvas.width() * scale) / 2;
        const double top = (shot.height() - kCanvas.height() * scale) / 2;
        return shot.pixelColor(int(left + canvasPoint.x() * scale), int(top + canvasPoint.y() * scale));
    }

    QImage grabPreview()
    {
        window.raise();
        QCoreApplication::processEvents();
        return preview()->screen()->grabWindow(preview()->winId()).toImage();
    }
};

bool isRed(const QColor& color)
{
    return color.red() > 180 && color.green() < 80 && color.blue() < 80;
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

    QImage shot;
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
            shot = grabPreview();
            return !shot.isNull() && isRed(canvasPixel(shot, QPoint(320, 180))) && whiteIn(660) > 40;
        },
        15000);
    ASSERT_TRUE(drawn) << "the picture or the text never showed in its quarter";
    EXPECT_FALSE(isRed(canvasPixel(shot, QPoint(960, 180)))) << "nothing was placed in the top right quarter";
    EXPECT_LT(qGray(canvasPixel(shot, QPoint(960, 180)).rgb()), 60);
    EXPECT_EQ(whiteIn(20), 0) << "the bottom left quarter stays empty";

    ASSERT_TRUE(page.stopPreview());
    EXPECT_EQ(state.graph(), nullptr);
}

TEST_F(CaptureEngine, SingleDevicePreviewRunsAndStopsWithoutLeftovers)
{
    const QList<QString> devices = page.getVideoDeviceIdList();
    if (devices.isEmpty())
        GTEST_SKIP() << "no capture device on this machine";
    page.deviceUpdate();
    state.mode() = PREVIEW_MODE_SINGLE;
    const QString id = devices.first();
    const QList<QSize> sizes = page.getSupportResolution(id, VIDEO_FORMAT_YUY2);
    const QSize size = sizes.isEmpty() ? QSize(640, 480) : sizes.first();
    const QList<KivGstFrameRate> rates = page.getSupportFrameRate(id, size, VIDEO_FORMAT_YUY2);
    const KivGstFrameRate rate = rates.isEmpty() ? KivGstFrameRate(30, 1) : rates.first();
    ASSERT_TRUE(page.startSinglePreviewByDeviceId(id, size.width(), size.height(), rate.getFrameRateN(),
                                                  rate.getFrameRateD(), VIDEO_FORMAT_YUY2, VIDEO_DECODER_SOFTWARE));
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    EXPECT_NE(state.detectionThread(), nullptr);
    EXPECT_NE(state.levelTimer(), nullptr);
    QElapsedTimer stopping;
    stopping.start();
    ASSERT_TRUE(page.stopPreview());
    EXPECT_LT(stopping.elapsed(), 5000);
    EXPECT_EQ(state.graph(), nullptr);
    EXPECT_EQ(state.detectionThread(), nullptr);
    EXPECT_EQ(state.levelTimer(), nullptr);
}
