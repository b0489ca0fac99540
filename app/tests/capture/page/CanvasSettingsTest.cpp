/*
 * Drives the capture page through its canvas settings and checks which size and frame rate it
 * settles on. Tests put the page into a preview mode, store setting texts or a stream profile,
 * then query the page or trigger a resize and compare the result with the fixture's shared state
 * and the captured Qt log. The previous canvas and rate in that state matter most: they are what a
 * resize compares against, so tests set them before the call. The mode comes first too, since the
 * canvas queries give real values only in multiple mode.
 */
#include "capture/CapturePageFixture.h"
#include "devices/QtLogCapture.h"
#include "support/TestAccounts.h"

namespace {

// A denominator of 1 is written as a whole number, any other rate with two decimals: 60/1 becomes
// "60", 30000/1001 becomes "29.97".
void streamQuality(int width, int height, int fpsN, int fpsD)
{
    const QString fps = fpsD == 1 ? QString::number(fpsN) : QString::number(double(fpsN) / fpsD, 'f', 2);
    TestAccounts::use(
        {{"Resolution", QStringLiteral("%1x%2").arg(width).arg(height)}, {"FPS", fps}});
}

} // namespace

// Going from 1920 to 1280 wide scales by two thirds, so the image at 960,540 sized 960x540 lands
// at 640,360 sized 640x360.
TEST_F(CapturePageTest, SenseResolutionChangeRescalesTheCanvasSourcesAndRebuilds)
{
    state.mode() = PREVIEW_MODE_MULTIPLE;
    setCommon("sense_resolution", "1280x720");
    setCommon("sense_framerate", "30");
    // A page with a canvas from before: the rebuild restores the saved scene, not the first run's default one.
    setCommon("is_first_run", false);
    state.previousCanvas() = QSize(1920, 1080);
    // 3000/100 is the form the setting "30" is read into, so the size is the only change here.
    state.previousFps() = KivGstFrameRate(3000, 100);
    AVSource audio = record(AVSource::AUDIO_DEVICE, 10, 10, 20, 20);
    state.sources() = {record(AVSource::IMAGE, 960, 540, 960, 540), audio};
    // The edits reach the canvas that runs, so that no edit has to build one first.
    ASSERT_TRUE(page.startPreviewEmpty(QSize(1920, 1080), KivGstFrameRate(30, 1)));
    graphs->last()->running = true;
    // Created after the first canvas is started, so that only messages of the resize count.
    QtLogCapture log;
    page.resizeMiltipleAVSourceBySetting();
    ASSERT_EQ(state.sources().size(), 2) << "the rebuilt canvas restores the rescaled scene";
    const AVSource image = state.sources().first();
    EXPECT_EQ(QRect(image.x, image.y, image.width, image.height), QRect(640, 360, 640, 360));
    EXPECT_EQ(state.sources().last().x, 10) << "audio devices have no place on the canvas";
    EXPECT_EQ(state.sources().last().width, 20);
    EXPECT_TRUE(log.has(QtDebugMsg, "changePreviewMode")) << "the canvas is built again";
    // Called for its side effect, the stored previous canvas; the returned size is not needed.
    page.getMiltiplePreviewResolution();
    EXPECT_EQ(state.previousCanvas(), QSize(1280, 720)) << "the rebuilt canvas defines the previous one";
    EXPECT_EQ(page.getPreviewMode(), PREVIEW_MODE_MULTIPLE);
}

TEST_F(CapturePageTest, SameCanvasAndRateOnlyLogs)
{
    state.mode() = PREVIEW_MODE_MULTIPLE;
    setCommon("sense_resolution", "1920x1080");
    setCommon("sense_framerate", "60");
    state.previousCanvas() = QSize(1920, 1080);
    state.sources() = {record(AVSource::TEXT, 50, 60, 70, 80)};
    QtLogCapture log;
    page.resizeMiltipleAVSourceBySetting();
    EXPECT_TRUE(log.has(QtDebugMsg, "resolution & framerate not change"));
    EXPECT_FALSE(log.has(QtDebugMsg, "changePreviewMode"));
    // The test sets no previous rate, yet the resize must not take that for a change.
    EXPECT_EQ(state.previousFps().getFrameRate(), "60.00") << "a default previous rate takes the current";
    EXPECT_EQ(state.sources().first().x, 50);
}

// Readable texts become hundredths, so "30" gives 3000/100, while the fallback keeps the record
// rate's 30/1; the denominator tells which path was taken.
TEST_F(CapturePageTest, SenseFrameRateTexts)
{
    state.mode() = PREVIEW_MODE_MULTIPLE;
    page.recordRate = KivGstFrameRate(30, 1);
    const struct {
        const char* text;
        int numerator;
        int denominator;
    } cases[] = {
        {"29.97", 2997, 100},
        {"59.94", 5994, 100},
        {"30", 3000, 100},
        // Unusable texts fall back to the automatic rate: never a canvas of 0 frames a second.
        {"abc", 30, 1},
        {"0", 30, 1},
        {"", 30, 1},
    };
    for (const auto& c : cases) {
        setCommon("sense_framerate", c.text);
        const KivGstFrameRate rate = page.getMiltiplePreviewFrameRate();
        EXPECT_EQ(rate.getFrameRateN(), c.numerator) << c.text;
        EXPECT_EQ(rate.getFrameRateD(), c.denominator) << c.text;
    }
}

// Both halves must be usable numbers, otherwise the record size stands in: "abcx720" gives
// 1280x720, not a canvas 720 high.
TEST_F(CapturePageTest, SenseResolutionTexts)
{
    state.mode() = PREVIEW_MODE_MULTIPLE;
    page.recordSize = QSize(1280, 720);
    const struct {
        const char* text;
        QSize size;
    } cases[] = {
        {"1280x720", {1280, 720}},
        {"3840x2160", {3840, 2160}},
        {"Auto Detection", {1280, 720}},
        {"", {1280, 720}},
        // A corrupt text never makes a canvas of 0 pixels.
        {"0x0", {1280, 720}},
        {"abcx720", {1280, 720}},
        {"x", {1280, 720}},
    };
    for (const auto& c : cases) {
        setCommon("sense_resolution", c.text);
        EXPECT_EQ(page.getMiltiplePreviewResolution(), c.size) << c.text;
    }
}

// With no sense settings stored by the test, the record profile competes with the stream profile:
// 1920 beats 1280, and 60 beats 30.
TEST_F(CapturePageTest, AutomaticCanvasTakesTheWiderProfileAndTheFasterRate)
{
    state.mode() = PREVIEW_MODE_MULTIPLE;
    page.recordSize = QSize(1280, 720);
    page.recordRate = KivGstFrameRate(30, 1);
    streamQuality(1920, 1080, 60, 1);
    EXPECT_EQ(page.getMiltiplePreviewResolution(), QSize(1920, 1080));
    EXPECT_EQ(page.getMiltiplePreviewFrameRate(), KivGstFrameRate(60, 1));
    EXPECT_EQ(state.previousFps(), KivGstFrameRate(60, 1)) << "the automatic rate is remembered";
    // The stream is taller here, 1080 against 720, but only widths are compared.
    streamQuality(1280, 1080, 30, 1);
    EXPECT_EQ(page.getMiltiplePreviewResolution(), QSize(1280, 720)) << "equal widths give the record profile";
    EXPECT_EQ(page.getMiltiplePreviewFrameRate(), KivGstFrameRate(30, 1));
}

// Outside multiple mode the getters return an invalid size and a default rate, and the setter
// drops its value, so 5x5 never reaches the state.
TEST_F(CapturePageTest, CanvasValuesOutsideMultipleModeAreRefused)
{
    state.mode() = PREVIEW_MODE_SINGLE;
    QtLogCapture log;
    EXPECT_EQ(page.getMiltiplePreviewResolution(), QSize(-1, -1));
    EXPECT_EQ(page.getMiltiplePreviewFrameRate(), KivGstFrameRate());
    page.setPreviousMiltiplePreviewResolution(QSize(5, 5));
    EXPECT_EQ(state.previousCanvas(), QSize(-1, -1));
    EXPECT_TRUE(log.has(QtCriticalMsg, ") not multiple!"));
}

TEST_F(CapturePageTest, FirstCanvasQueryAfterAStopDefinesThePreviousCanvas)
{
    state.mode() = PREVIEW_MODE_MULTIPLE;
    setCommon("sense_resolution", "1280x720");
    // An empty size marks the previous canvas as undefined, which lets the next query fill it in.
    state.previousCanvas() = QSize(0, 0);
    EXPECT_EQ(page.getMiltiplePreviewResolution(), QSize(1280, 720));
    EXPECT_EQ(state.previousCanvas(), QSize(1280, 720));
    setCommon("sense_resolution", "1920x1080");
    page.getMiltiplePreviewResolution();
    EXPECT_EQ(state.previousCanvas(), QSize(1280, 720)) << "only the first query defines it";
}

// The mode is not set beforehand, so the refused click must leave the page without a preview mode.
TEST_F(CapturePageTest, SingleButtonWithoutAMakerCaptureDeviceStaysInItsMode)
{
    wire();
    QtLogCapture log;
    page.onBtnSingleClicked();
    EXPECT_EQ(page.getPreviewMode(), PREVIEW_MODE_NONE);
    EXPECT_TRUE(log.has(QtWarningMsg, "unsupport webcam or kiv device not found!"));
}
