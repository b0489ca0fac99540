/*
 * Checks full window mode: the arithmetic that fits a picture to a screen, and the move of the
 * preview widget out of the canvas and back. The window tests switch the mode through the page and
 * then look at what it touches: the widget's parent, the main window, the timer that hides the
 * cursor, the application's override cursor and the selection frame. In each of them the
 * environment is declared before the window and so outlives it.
 */
#include "capture/page/MainPage.h"
#include "capture/parts/preview/FullWindowPreview.h"
#include "capture/parts/scene/DialogSourceBorder.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "window/MainWindow.h"

#include "support/AppTestEnvironment.h"

#include "KivTestEngine.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Finds the timer by its interval, as a running child of the page set to 3500 ms, and returns null
// when it is stopped. If the page's interval changes, this number has to change with it.
QTimer* cursorHideTimer(MainPage& page)
{
    for (QTimer* timer : page.findChildren<QTimer*>()) {
        if (timer->isActive() && timer->interval() == 3500)
            return timer;
    }
    return nullptr;
}

} // namespace

TEST(FullWindowTest, TheFitKeepsThePicturesAspectForAnyCanvas)
{
    const QRect screen(0, 0, 1920, 1080);
    // The tighter side decides the scale and the rest is split evenly. For 1080x1920 the height
    // gives 1080 * 1080 / 1920 = 607.5, cut to 607, and the left edge is (1920 - 607) / 2 = 656.
    // An empty size fills the screen.
    const struct {
        QSize picture;
        QRect expected;
    } cases[] = {
        {{1920, 1080}, {0, 0, 1920, 1080}},
        {{1280, 720}, {0, 0, 1920, 1080}},
        {{1920, 1200}, {96, 0, 1728, 1080}},
        {{1080, 1920}, {656, 0, 607, 1080}},
        {{1440, 1080}, {240, 0, 1440, 1080}},
        {{3840, 1080}, {0, 270, 1920, 540}},
        {{}, {0, 0, 1920, 1080}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FullWindowPreview::fitPreviewRect(c.picture, screen), c.expected) << c.picture.width() << "x" << c.picture.height();
    // The offset is added to the screen's own origin: 450 of 800 rows leaves 350, so the top is 50
    // + 175 = 225.
    EXPECT_EQ(FullWindowPreview::fitPreviewRect({1280, 720}, {100, 50, 800, 800}), QRect(100, 225, 800, 450));
    // A second screen to the right keeps its own origin.
    EXPECT_EQ(FullWindowPreview::fitPreviewRect(QSize(1920, 1080), QRect(1920, 0, 1280, 1024)), QRect(1920, 152, 1280, 720));
}

TEST(FullWindowTest, EnteringTakesThePreviewOutAndLeavingPutsItBackFirstInTheCanvas)
{
    AppTestEnvironment environment;
    KivTestEngine::start();
    MainWindow window;
    window.show();
    MainPage& page = window.getMainPage();
    auto* video = window.findChild<WidgetVideo*>();
    ASSERT_NE(video, nullptr);
    // Remembered before entering, because the preview has no parent while it fills the screen.
    QWidget* canvas = video->parentWidget();
    ASSERT_NE(canvas, nullptr);

    // The second round enters while the mode is already on. It must not lose the place in the
    // canvas, as a single leave afterwards has to restore it.
    for (int round = 0; round < 2; ++round) {
        page.setFullWindowMode(true);
        EXPECT_TRUE(page.isFullWindowMode());
        EXPECT_EQ(video->parentWidget(), nullptr);
        EXPECT_TRUE(video->isFullScreen());
        EXPECT_TRUE(window.isHidden());
        EXPECT_NE(cursorHideTimer(page), nullptr);
    }
    page.setFullWindowMode(false);
    EXPECT_FALSE(page.isFullWindowMode());
    EXPECT_EQ(video->parentWidget(), canvas);
    EXPECT_EQ(canvas->layout()->indexOf(video), 0);
    EXPECT_FALSE(window.isHidden());
    EXPECT_EQ(cursorHideTimer(page), nullptr);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);

    // Leaving when not on still puts the surface back.
    page.setFullWindowMode(false);
    EXPECT_EQ(canvas->layout()->indexOf(video), 0);
}

// Full window clears the list's selection, and with it the frame over the selected source: back in
// the page no frame marks a source that no row selects.
TEST(FullWindowTest, EnteringTakesTheSelectionFrameAwayWithTheSelection)
{
    AppTestEnvironment environment;
    KivTestEngine::start();
    MainWindow window;
    window.show();
    MainPage& page = window.getMainPage();
    auto* video = window.findChild<WidgetVideo*>();
    ASSERT_NE(video, nullptr);
    video->showBorder(QRect(100, 100, 640, 360), QSize(1920, 1080));
    ASSERT_NE(video->borderWindow(), nullptr);
    // The frame has to be visible first, or finding it hidden after the switch would prove
    // nothing.
    ASSERT_TRUE(video->borderWindow()->isVisible());

    page.setFullWindowMode(true);
    EXPECT_FALSE(video->borderWindow()->isVisible());
    page.setFullWindowMode(false);
    EXPECT_FALSE(video->borderWindow()->isVisible());
}

TEST(FullWindowTest, TheCursorIsHiddenOnceWithTheEmptyPicture)
{
    AppTestEnvironment environment;
    KivTestEngine::start();
    MainWindow window;
    MainPage& page = window.getMainPage();
    page.setFullWindowMode(true);
    // Called directly instead of waiting 3.5 seconds for the timer.
    page.onTimerCursorStartHiding();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    EXPECT_EQ(QApplication::overrideCursor()->hotSpot(), QPoint(5, 30));
    EXPECT_EQ(QApplication::overrideCursor()->pixmap().size(), QSize(32, 32));
    // The timer has stopped, so the cursor is not hidden a second time on top of the first.
    EXPECT_EQ(cursorHideTimer(page), nullptr);
    // The override cursor belongs to the application and not to the window, so the mode is left
    // before the test ends.
    page.setFullWindowMode(false);
}

TEST(FullWindowTest, OneScreenIsAlwaysTheCurrentOne)
{
    AppTestEnvironment environment;
    KivTestEngine::start();
    MainWindow window;
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    // A position outside the screen matches no geometry, yet the index has to be 0 and not a "not
    // found" value.
    QCursor::setPos(-5000, -5000);
    EXPECT_EQ(FullWindowPreview::currentScreenIndex(), 0);
    // The flag chooses between the full screen and the area left free by the system's bars.
    EXPECT_EQ(FullWindowPreview::screenRect(0, false), QGuiApplication::primaryScreen()->geometry());
    EXPECT_EQ(FullWindowPreview::screenRect(0, true), QGuiApplication::primaryScreen()->availableGeometry());
}
