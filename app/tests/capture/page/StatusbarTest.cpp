/*
 * Checks the colour rules of the status bar, first as plain calls with values on both sides of
 * each limit, then through a real window. The second test follows one path: the fake graph answers
 * a frame rate, the window's update reads it, and the bar's fields hold the text and colour that
 * are compared. The answer must be set before the update runs, because the fields are read
 * straight after it.
 */
#include "capture/page/MainPage.h"
#include "capture/MainPageTestAccess.h"
#include "window/MainWindow.h"
#include "ui/WidgetStatusbarInfo_macOS1013.h"

#include "core/display/KivGstQWidgetRenderer.h"
#include "support/AppTestEnvironment.h"
#include "support/FakeMediaGraph.h"

#include "KivTestEngine.h"

#include <gtest/gtest.h>

namespace {

const QColor kGrey(161, 161, 161);
const QColor kOrange(210, 145, 50);
const QColor kRed(255, 0, 0);

using Field = StatusbarFields::Field;

} // namespace

TEST(StatusbarTest, ColoursFollowTheirThresholds)
{
    // Both CPU limits are exclusive: 80 is still orange and 60 is still grey, so turning > into >=
    // fails here.
    const struct {
        double cpu;
        QColor color;
    } cpu[] = {{81, kRed}, {80, kOrange}, {61, kOrange}, {60, kGrey}, {0, kGrey}};
    for (const auto& c : cpu)
        EXPECT_EQ(MainWindow::cpuColor(c.cpu), c.color) << c.cpu;
    // An unknown volume (-1 bytes) counts as below the limit.
    EXPECT_EQ(MainWindow::volumeColor(1999999999), kRed);
    EXPECT_EQ(MainWindow::volumeColor(2000000000), kGrey);
    EXPECT_EQ(MainWindow::volumeColor(-1), kRed);
    // A 29.97 canvas has the target 29: 23.2 and 26.1 are the limits.
    const struct {
        // The limits are 80 and 90 percent of the target: 29 * 0.8 = 23.2 and 29 * 0.9 = 26.1. A
        // target of 0 gives grey even at 5 fps.
        double fps;
        int target;
        QColor color;
    } fps[] = {{23.1, 29, kRed}, {23.3, 29, kOrange}, {26.0, 29, kOrange}, {26.2, 29, kGrey},
               {5.0, 0, kGrey}, {59.0, 60, kGrey}};
    for (const auto& c : fps)
        EXPECT_EQ(MainWindow::frameRateColor(c.fps, c.target), c.color) << c.fps << " of " << c.target;
}

TEST(StatusbarTest, AnIdlePageHidesEveryItemAndAPreviewShowsThemInTheirColours)
{
    AppTestEnvironment environment;
    KivTestEngine::start();
    MainWindow window;
    auto* bar = window.findChild<WidgetStatusbarInfo_macOS1013*>();
    ASSERT_NE(bar, nullptr);
    window.onTimerUpdateStatusbar();
    for (int i = 0; i < StatusbarFields::FIELD_COUNT; ++i)
        EXPECT_TRUE(bar->fields().text(Field(i)).isEmpty()) << i;

    MainPage& page = window.getMainPage();
    auto factory = std::make_unique<FakeMediaGraphFactory>();
    // The move below hands the factory to the page, so the plain pointer is taken first to reach
    // the graph later.
    FakeMediaGraphFactory* graphs = factory.get();
    page.setGraphFactory(std::move(factory));
    ASSERT_TRUE(page.startPreviewEmpty(QSize(1920, 1080), KivGstFrameRate(30, 1)));
    KivGstQWidgetRenderer renderer(nullptr);
    page.runGraph(&renderer);
    // The mode as the mode switch leaves it: the frame rate is judged against the canvas rate.
    MainPageTestAccess(page).mode() = PREVIEW_MODE_MULTIPLE;
    page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, false);
    graphs->last()->answer(QStringLiteral("getDisplayFps"), 20.0);
    window.onTimerUpdateStatusbar();
    EXPECT_TRUE(bar->fields().text(StatusbarFields::UPLOAD).isEmpty());
    EXPECT_FALSE(bar->fields().text(StatusbarFields::CPU).isEmpty());
    EXPECT_EQ(bar->fields().colour(StatusbarFields::RAM), kGrey);
    EXPECT_TRUE(bar->fields().text(StatusbarFields::FRAME_RATE).contains(QStringLiteral("20")));
    // Against a rate of 30 the limits are 24 and 27, so 20 is red and the 26.5 below is orange.
    EXPECT_EQ(bar->fields().colour(StatusbarFields::FRAME_RATE), kRed);
    graphs->last()->answer(QStringLiteral("getDisplayFps"), 26.5);
    window.onTimerUpdateStatusbar();
    EXPECT_EQ(bar->fields().colour(StatusbarFields::FRAME_RATE), kOrange);
}
