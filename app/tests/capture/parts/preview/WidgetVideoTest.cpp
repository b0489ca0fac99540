/*
 * Exercises the preview surface in a window that is really shown: the outline of a source, the
 * separate border window that draws it, the corner hit areas, tooltips, cursor, close requests and
 * pointer signals. The surface is 960x540 and the canvas 1920x1080, so canvas sizes are halved on
 * screen. Rectangles given to showBorder and read back from getBorderRect are in canvas pixels,
 * while those of the border window and the corner tests are in widget pixels. The fixture shows
 * the window first because global positions and stacking mean something only for shown windows.
 * Tests that depend on a real X server skip themselves elsewhere.
 */
#include "capture/parts/scene/DialogSourceBorder.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "capture/PreviewTestSupport.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

const QSize kCanvas(1920, 1080);

// Places of the X server's top-level windows, bottom first; -1 for a window not among them.
QList<qint64> stackingPlaces(const QList<WId>& windows)
{
    // The interface is null when Qt does not run on X11; the places then all stay -1.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    QList<qint64> places(windows.size(), -1);
    if (!connection)
        return places;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // The reply lists the children of the root from bottom to top, so the index of a window is its
    // stacking place. The reply is allocated by xcb and belongs to the caller, hence the free
    // below.
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    if (!tree)
        return places;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        const qsizetype which = windows.indexOf(WId(children[i]));
        if (which >= 0)
            places[which] = i;
    }
    std::free(tree);
    return places;
}

class WidgetVideoTest : public testing::Test {
protected:
    QWidget window;
    WidgetVideo* video = nullptr;

    void SetUp() override
    {
        window.setGeometry(100, 100, 960, 540);
        // The window owns the surface as its parent, so the plain pointer needs no delete.
        video = new WidgetVideo(&window);
        video->setGeometry(0, 0, 960, 540);
        // A fatal failure here keeps the test body from running, so no test works on a window that
        // never appeared.
        ASSERT_TRUE(showAndWait(window));
    }

    QString borderStyle() const
    {
        // The colour of the outline is set through the style sheet of this child, so reading the
        // text tells red from blue without looking at pixels.
        return video->borderWindow()->findChild<QWidget*>("WidgetSourceBorder")->styleSheet();
    }

    // Whether the surface took the tooltip event as one to show.
    bool tooltipAt(QPoint p)
    {
        QHelpEvent help(QEvent::ToolTip, p, video->mapToGlobal(p));
        // A new event starts out accepted; without this reset a surface that left it alone would
        // look as if it had taken it.
        help.setAccepted(false);
        QCoreApplication::sendEvent(video, &help);
        return help.isAccepted();
    }
};

} // namespace

TEST_F(WidgetVideoTest, OutlinesTheSelectionInRedAtThePreviewScale)
{
    // QRect built from two points includes both, so this source is 1000x500 and not 999x499.
    const QRect source(QPoint(100, 50), QPoint(1099, 549));
    video->showBorder(source, kCanvas);
    DialogSourceBorder* border = video->borderWindow();
    EXPECT_TRUE(border->isVisible());
    // Position and size are halved: (100, 50) becomes (50, 25) and 1000x500 becomes 500x250, whose
    // last pixel is 50 + 500 - 1 = 549 and 25 + 250 - 1 = 274.
    EXPECT_EQ(border->getBorderRect(), QRect(QPoint(50, 25), QPoint(549, 274)));
    // The border window covers the whole surface and not just the outline. It is a top-level
    // window, so its geometry is in global coordinates.
    EXPECT_EQ(border->geometry(), QRect(video->mapToGlobal(QPoint(0, 0)), video->size()));
    EXPECT_TRUE(borderStyle().contains("rgb(255, 0, 0)"));
    EXPECT_EQ(video->getBorderRect(), source);
    EXPECT_EQ(video->convertBorderRectFromWidgetToCanvas(border->getBorderRect()), source);
    // The border window lies over the surface, so it has to let mouse input through to it.
    EXPECT_TRUE(border->windowFlags() & Qt::WindowTransparentForInput);
    EXPECT_TRUE(border->windowFlags() & Qt::Tool);
}

TEST_F(WidgetVideoTest, CropOutlineIsBlueAndEitherHideClearsBothQueries)
{
    video->showBorder(QRect(100, 50, 1000, 500), kCanvas);
    video->showCropBorder(QRect(200, 100, 400, 200), kCanvas);
    EXPECT_TRUE(borderStyle().contains("rgb(0, 0, 255)"));
    EXPECT_EQ(video->getCropBorderRect(), QRect(200, 100, 400, 200));
    // The crop outline recolours the border but keeps its own rectangle; the selection's is still
    // known beside it.
    EXPECT_EQ(video->getBorderRect(), QRect(100, 50, 1000, 500));
    video->hideCropBorder();
    EXPECT_EQ(video->getCropBorderRect(), QRect());
    EXPECT_EQ(video->getBorderRect(), QRect());
    // Hiding the crop outline has cleared the selection too, so it is shown again before the other
    // way of hiding is tried.
    video->showBorder(QRect(100, 50, 1000, 500), kCanvas);
    video->hideBorder();
    EXPECT_EQ(video->getBorderRect(), QRect());
}

TEST_F(WidgetVideoTest, TheBorderWindowFollowsThePreviewWhenItsWindowMoves)
{
    video->showBorder(QRect(100, 50, 1000, 500), kCanvas);
    window.move(window.pos() + QPoint(40, 30));
    // The move may take effect later. Waiting until the two positions differ makes sure that
    // updatePosition has something to correct.
    EXPECT_TRUE(QTest::qWaitFor([&] { return video->mapToGlobal(QPoint(0, 0)) != video->borderWindow()->pos(); }, 2000));
    video->updatePosition();
    EXPECT_EQ(video->borderWindow()->pos(), video->mapToGlobal(QPoint(0, 0)));
}

TEST_F(WidgetVideoTest, CornerSquaresAreTenPixelsInclusive)
{
    // On screen the outline runs from (50, 25) to (549, 274). The top left square therefore covers
    // x 50 to 59 and y 25 to 34, and the right squares start at x 540; (550, 274) already lies
    // outside.
    video->showBorder(QRect(QPoint(100, 50), QPoint(1099, 549)), kCanvas);
    const struct {
        QPoint p;
        WidgetVideo::RESIZE_CORNER corner;
    } cases[] = {
        {{59, 34}, WidgetVideo::TOP_LEFT},       {{60, 35}, WidgetVideo::NONE},
        {{50, 25}, WidgetVideo::TOP_LEFT},       {{540, 25}, WidgetVideo::TOP_RIGHT},
        {{50, 274}, WidgetVideo::BOTTOM_LEFT},   {{549, 274}, WidgetVideo::BOTTOM_RIGHT},
        {{300, 150}, WidgetVideo::NONE},         {{550, 274}, WidgetVideo::NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(video->resizeCornerClicked(c.p), c.corner) << c.p.x() << "," << c.p.y();
}

TEST_F(WidgetVideoTest, ResizingRescalesAShownOutlineAndOnlyTheWindowOfAHiddenOne)
{
    video->showBorder(QRect(QPoint(100, 50), QPoint(1099, 549)), kCanvas);
    video->resize(480, 270);
    // The scale is now a quarter. The top is 12.5, cut to 12, and the height 500 / 4 = 125, so the
    // bottom is 12 + 125 - 1 = 136. Scaling the corner 549 by itself would give 137.
    EXPECT_EQ(video->borderWindow()->getBorderRect(), QRect(QPoint(25, 12), QPoint(274, 136)));
    EXPECT_EQ(video->borderWindow()->size(), QSize(480, 270));
    video->hideBorder();
    const QRect before = video->borderWindow()->getBorderRect();
    video->resize(960, 540);
    EXPECT_EQ(video->borderWindow()->size(), QSize(960, 540));
    // A hidden outline keeps its old rectangle; it is computed again only when it is shown.
    EXPECT_EQ(video->borderWindow()->getBorderRect(), before);
    EXPECT_FALSE(video->borderWindow()->isVisible());
}

TEST_F(WidgetVideoTest, AnEmptyCanvasDrawsNoOutline)
{
    // A canvas without width gives no scale to work with, so the request leaves nothing shown and
    // nothing remembered.
    video->showBorder(QRect(0, 0, 100, 100), QSize(0, 1080));
    EXPECT_FALSE(video->borderWindow()->isVisible());
    EXPECT_EQ(video->getBorderRect(), QRect());
}

TEST_F(WidgetVideoTest, TooltipShowsOnlyInsideItsRectangleEdgesIncluded)
{
    video->setTooltipString(QStringLiteral("Device Unplugged"));
    // Until a display rectangle is set, the text alone shows no tooltip.
    EXPECT_FALSE(tooltipAt(QPoint(10, 10)));
    video->setTooltipDisplayRect(QRect(QPoint(10, 10), QPoint(109, 59)));
    EXPECT_TRUE(tooltipAt(QPoint(109, 59)));
    EXPECT_EQ(QToolTip::text(), "Device Unplugged");
    EXPECT_TRUE(tooltipAt(QPoint(10, 10)));
    EXPECT_FALSE(tooltipAt(QPoint(110, 59)));
    EXPECT_FALSE(tooltipAt(QPoint(9, 10)));
}

TEST_F(WidgetVideoTest, CloseRequestIsRefusedAndReported)
{
    QSignalSpy closed(video, &WidgetVideo::widgetClosedEvent);
    // Without a parent the surface is a window of its own that can be asked to close. Changing the
    // parent hides it, so it has to be shown again.
    video->setParent(nullptr);
    ASSERT_TRUE(showAndWait(*video));
    // QWidget::close returns false when the close event was ignored.
    EXPECT_FALSE(video->close());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(video->isVisible());
    // Hands the surface back to the window, which deletes it at the end of the test.
    video->setParent(&window);
}

TEST_F(WidgetVideoTest, ChangeCursorOwnsTheCursorAndNullRestoresTheDefault)
{
    // The cursor is handed over and never deleted here, as the surface takes ownership of it.
    video->changeCursor(new QCursor(Qt::CrossCursor), QRect());
    EXPECT_EQ(video->cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(video->testAttribute(Qt::WA_SetCursor));
    video->changeCursor(nullptr, QRect());
    EXPECT_FALSE(video->testAttribute(Qt::WA_SetCursor));
}

TEST_F(WidgetVideoTest, PointerEventsAreForwardedAsSignals)
{
    QSignalSpy pressed(video, &WidgetVideo::mousePressedEvent);
    QSignalSpy released(video, &WidgetVideo::mouseReleasedEvent);
    QSignalSpy doubled(video, &WidgetVideo::mouseDoubleClickedEvent);
    QTest::mousePress(video, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseRelease(video, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseDClick(video, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // The double click sends presses and releases of its own, so these counts have only a lower
    // bound, while the double click itself must be reported exactly once.
    EXPECT_GE(pressed.count(), 1);
    EXPECT_GE(released.count(), 1);
    EXPECT_EQ(doubled.count(), 1);
    EXPECT_TRUE(video->testAttribute(Qt::WA_NativeWindow));
    EXPECT_TRUE(video->hasMouseTracking());
}

TEST_F(WidgetVideoTest, APressOnTheOutlinePassesThroughTheBorderWindow)
{
    if (!RealPointer::available())
        GTEST_SKIP() << "needs an X server and xdotool";
    video->showBorder(QRect(QPoint(100, 50), QPoint(1099, 549)), kCanvas);
    QSignalSpy pressed(video, &WidgetVideo::mousePressedEvent);
    // Two pixels inside the outline's top left corner at (50, 25), where the border window lies
    // over the surface. The click goes through the X server, because an event sent to the widget
    // directly would bypass the window on top.
    const QPoint corner = video->mapToGlobal(QPoint(52, 27));
    // Other test programs share the X server: a window of theirs may cover ours for a moment.
    for (int attempt = 0; attempt < 3 && pressed.isEmpty(); ++attempt) {
        window.raise();
        video->borderWindow()->raise();
        QTest::qWait(100);
        ASSERT_TRUE(RealPointer::run(RealPointer::at(corner) << "click" << "1"));
        if (QTest::qWaitFor([&] { return pressed.count() >= 1; }, 3000))
            break;
    }
    EXPECT_GE(pressed.count(), 1);
}

// Outlined again while another window of the program is in front (a live edit from a dialog), the
// border stays under that window, just above the preview's own.
// Where a window in front of the preview goes away before the engine drew, the preview shows black,
// not the picture of that window left on the screen.
TEST_F(WidgetVideoTest, APreviewUncoveredBeforeTheEngineDrewIsBlack)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    // Frameless, so that the cover fills exactly the place that is looked at later.
    QWidget cover(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    cover.setAttribute(Qt::WA_StyledBackground);
    cover.setStyleSheet(QStringLiteral("background-color: rgb(250, 0, 0);"));
    const QRect place(video->mapToGlobal(QPoint(200, 150)), QSize(300, 200));
    cover.setGeometry(place);
    ASSERT_TRUE(showAndWait(cover));
    // Gives the cover time to be drawn on the screen; otherwise there would be no picture of it to
    // be left behind.
    QTest::qWait(300);
    cover.hide();
    QTest::qWait(500);
    // The screen itself is grabbed, since leftover pixels exist only there and not in what the
    // widget would paint.
    const QImage shown =
        QGuiApplication::primaryScreen()->grabWindow(0, place.x(), place.y(), place.width(), place.height()).toImage();
    const QImage rgb = shown.convertToFormat(QImage::Format_RGB32);
    int red = 0;
    // Counts pixels close to the cover's colour (250, 0, 0) with some tolerance; one such pixel
    // fails the test.
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            red += qRed(rgb.pixel(x, y)) > 200 && qGreen(rgb.pixel(x, y)) < 60 ? 1 : 0;
    EXPECT_EQ(red, 0) << "the preview shows what the window in front left there";
    // The middle of the 300x200 area.
    EXPECT_EQ(QColor(rgb.pixel(150, 100)), QColor(Qt::black));
}

TEST_F(WidgetVideoTest, TheBorderStaysUnderAWindowInFrontOfThePreview)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    const QRect source(QPoint(100, 50), QPoint(1099, 549));
    video->showBorder(source, kCanvas);
    QWidget dialog;
    dialog.setGeometry(300, 200, 400, 300);
    ASSERT_TRUE(showAndWait(dialog));
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == dialog.windowHandle(); }, 5000));
    // As an edit made in the dialog outlines the source again.
    video->borderWindow()->raise();
    // The raise above has put the border over the dialog, so this call must move it back under it.
    video->showBorder(source, kCanvas);
    const QList<qint64> places = stackingPlaces({window.winId(), video->borderWindow()->winId(), dialog.winId()});
    EXPECT_GT(places[1], places[0]);
    EXPECT_LT(places[1], places[2]) << "the border is over the window in front";
    EXPECT_EQ(video->getBorderRect(), source);

    // Back in front, the preview's window has the border on top again.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle(); }, 5000));
    // The new stacking may come after the change of focus, so it is polled and not read once.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QList<qint64> now = stackingPlaces({dialog.winId(), video->borderWindow()->winId()});
        return now[1] > now[0];
    }, 3000));
}
