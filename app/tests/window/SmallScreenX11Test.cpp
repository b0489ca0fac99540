// A small screen the user's way: a private X server of 1280x720 with openbox, the pointer given by
// xdotool. Every dialog and post-editing window opens within the screen's available area.
#include "postediting/DelegatePostEditing.h"
#include "postediting/PostEditingLauncher.h"
#include "ui/DialogEndUserLicenseAgreement.h"
#include "ui/ScreenFit.h"

#include "KivTestEngine.h"
#include "postediting/PostEditingTestSupport.h"
#include "support/AppTestEnvironment.h"
#include "support/KeepScreenshot.h"
#include "support/WindowPlace.h"
#include "support/XdoTool.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

using WindowPlace::described;

namespace {

constexpr int kWaitMs = 20000;

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The window's frame lies within the screen's available area, as Qt and the X server see it.
void expectWithinTheScreen(QWidget* window, const char* what)
{
    ASSERT_TRUE(WindowPlace::settled(window)) << what;
    const QRect area = screenArea();
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << what << ": frame " << described(window->frameGeometry()) << " on " << described(area);
    const QRect client = WindowPlace::placeOf(window->winId());
    EXPECT_TRUE(area.contains(client)) << what << ": the X server has it at " << described(client);
    keepScreenshot(window->screen()->grabWindow(0).toImage(), QStringLiteral("small-screen-%1").arg(what));
}

// Clicks the widget by the X server's pointer at a point of its own (its middle by default).
bool clickByPointer(QWidget* widget, QPoint at = QPoint(-1, -1))
{
    const QPoint point = at.x() < 0 ? widget->rect().center() : at;
    const bool sent = XdoTool::clickAt(widget->mapToGlobal(point));
    QTest::qWait(200);
    return sent;
}

} // namespace

TEST(SmallScreenX11Test, TheScreenIsTheSmallOne)
{
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 720));
}

// The licence is given with the pointer: its boxes and OK are on the screen.
TEST(SmallScreenX11Test, TheLicenceOpensWithinTheScreenAndOkTakesAClick)
{
    AppTestEnvironment env;
    DialogEndUserLicenseAgreement licence;
    licence.open();
    ASSERT_NO_FATAL_FAILURE(expectWithinTheScreen(&licence, "licence"));
    auto* accept = licence.findChild<QCheckBox*>("checkBoxAcceptEndUserLicenseAgressment");
    auto* ok = licence.findChild<QPushButton*>("btnOk");
    for (QWidget* widget : std::initializer_list<QWidget*>{accept, ok, licence.findChild<QPushButton*>("btnCancel")})
        EXPECT_TRUE(screenArea().contains(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size())))
            << widget->objectName().toStdString();
    // A check box takes the click on its box.
    ASSERT_TRUE(clickByPointer(accept, QPoint(8, accept->height() / 2)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ok->isEnabled(); }, kWaitMs));
    ASSERT_TRUE(clickByPointer(ok));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !licence.isVisible(); }, kWaitMs));
    EXPECT_EQ(licence.result(), QDialog::Accepted);
}

// The media center and the clip editor: their window with its title bar on the screen, the
// page scrolled where it does not fit.
TEST(SmallScreenX11Test, TheMediaCenterAndTheEditorOpenWithinTheScreen)
{
    AppTestEnvironment env;
    KivTestEngine::start();
    const QString film = env.root() + "/films/film.mp4";
    ASSERT_TRUE(PostEditingTest::makeSecondsFilm(film, 2));
    struct Release {
        ~Release() { PostEditingLauncher::release(); }
    } release;

    DelegatePostEditing* center = PostEditingLauncher::open(nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(center->window(), kWaitMs));
    ASSERT_NO_FATAL_FAILURE(expectWithinTheScreen(center->window(), "media-center"));
    PostEditingLauncher::release();

    DelegatePostEditing* editor = PostEditingLauncher::open(nullptr, film);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor->window(), kWaitMs));
    ASSERT_EQ(editor->window()->currentIndex(), 1);
    ASSERT_NO_FATAL_FAILURE(expectWithinTheScreen(editor->window(), "editor"));
}

// A frame that sticks out of the area moves in; one larger than the area keeps its top-left corner in it.
TEST(SmallScreenX11Test, AFrameIsPlacedWithinTheArea)
{
    const QRect area(0, 0, 1280, 720);
    const struct {
        QRect frame;
        QPoint placed;
    } cases[] = {
        {{100, 100, 400, 300}, {100, 100}},  // within: stays
        {{1000, 600, 400, 300}, {880, 420}}, // beyond the right and the bottom: moves in
        {{-50, -20, 400, 300}, {0, 0}},      // above and left of the area
        {{200, -30, 775, 764}, {200, 0}},    // taller than the area: its top in the area
        {{-10, 10, 1400, 300}, {0, 10}},     // wider than the area: its left edge in the area
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScreenFit::placedWithin(c.frame, area), c.placed) << described(c.frame);
}
