/*
 * Drives the capture page inside a real main window and checks preview geometry, the full-screen
 * menu, dragging of sources, messages over the canvas and the panel that opens beside a button.
 * The fixture swaps in a fake graph factory before the window is shown, so a test can count the
 * calls a preview would have made to the engine. Tests put the page into a state with changeState
 * or canvasWith, act through Qt events or page methods, then read widget geometry, the scene list
 * and the fake graph. Calls that block in a popup are steered by timers queued before the call.
 * One test needs a window manager and runs itself again in a child process.
 */
#include "capture/CaptureSceneTestAccess.h"
#include "capture/page/MainPage.h"
#include "capture/parts/preview/FullWindowPreview.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "controls/RecordStreamPanel.h"
#include "capture/PreviewTestSupport.h"
#include "window/MainWindow.h"
#include "models/AVSourceController.h"
#include "support/AppTestEnvironment.h"
#include "support/FakeMediaGraph.h"
#include "ui/DialogCaptureModeInfo.h"
#include "ui/WidgetAudioLevel.h"

#include "KivTestEngine.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The scene list of the page, which the page core fills from the stored scene.
struct SceneOf : MainPage {
    // Hands out the live list by reference, so a test can replace the scene as well as read what a
    // drag did to it.
    static QList<AVSource>& of(MainPage& page)
    {
        return CaptureSceneTestAccess::records(page.scene());
    }
};

// Members are destroyed in reverse order, so env and the translator outlive the window even when a
// test stops early.
class MainPagePreviewTest : public testing::Test {
protected:
    AppTestEnvironment env;
    QTranslator english;
    // Reset by TearDown while the translator is still installed.
    std::unique_ptr<MainWindow> window;
    // Not owned: the page takes the factory over in SetUp, so this pointer is good only while the
    // window exists.
    FakeMediaGraphFactory* graphs = nullptr;

    // The order matters. The engine, the English texts and the settings have to be in place before
    // MainWindow is constructed, and the fake factory before the window is shown. A failed ASSERT
    // here skips the test body, but TearDown still runs, and resetting an empty window pointer
    // does nothing.
    void SetUp() override
    {
        KivTestEngine::start();
        ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
        QCoreApplication::installTranslator(&english);
        qputenv("BREVANT_NOVA_TEST_ANSWERS", "");
        // The temporary QSettings writes the value out when it is destroyed at the end of this
        // statement, so the window constructed next finds it stored.
        QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue("is_first_run", false);
        window = std::make_unique<MainWindow>();
        // The start's own preview runs on the recording fake too, so no engine graph outlives the test.
        auto factory = std::make_unique<FakeMediaGraphFactory>();
        // The plain pointer is taken before the move, because the unique_ptr is empty afterwards.
        graphs = factory.get();
        page().setGraphFactory(std::move(factory));
        window->move(0, 0);
        window->show();
        // Start-up continues in the event loop after show(), so the tests begin only once it has
        // ended, or fail after ten seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, 10000));
    }

    void TearDown() override
    {
        window.reset();
        QCoreApplication::removeTranslator(&english);
    }

    MainPage& page() { return window->getMainPage(); }
    template <typename T = QWidget>
    T* child(const char* name)
    {
        // Yields null for a name that is not found or whose widget is not a T; callers dereference
        // the result directly, so a renamed widget stops the test here.
        return window->findChild<T*>(QLatin1String(name));
    }

    // A canvas with sources in multiple mode over the fake graph; rows as the page core makes them.
    void canvasWith(const QList<AVSource>& sources)
    {
        ASSERT_TRUE(page().startPreviewEmpty(QSize(1920, 1080), KivGstFrameRate(30, 1)));
        // The state change comes before the scene is replaced, so the sources given by the test
        // are the ones that remain.
        page().changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, false);
        SceneOf::of(page()) = sources;
        auto* list = child<QListWidget>("listAVSource");
        list->clear();
        // Rows are added from the last source to the first, because the last source lies on top of
        // the canvas and belongs in the first row. Sources A, B give the rows B, A.
        for (auto it = sources.crbegin(); it != sources.crend(); ++it) {
            auto* item = new QListWidgetItem(it->title, list);
            // A row names its source by id and creation time, both as strings, not by its position
            // in the scene.
            item->setData(Qt::UserRole, QStringList{QString::number(it->srcId), QString::number(it->createdTime)});
        }
        page().resizeVideoWidget(window->width(), window->height());
        QCoreApplication::processEvents();
    }

    // Turns a point of the 1920x1080 canvas into a point on the preview widget. The division
    // rounds up, so the widget point never lies left of or above the canvas point. With a preview
    // 1000 pixels wide, x = 600 gives 312.5 and becomes 313, which is about 601 on the canvas.
    QPoint surface(QPoint canvas)
    {
        WidgetVideo* video = page().getVideoWidget();
        return QPoint((canvas.x() * video->width() + 1919) / 1920, (canvas.y() * video->height() + 1079) / 1080);
    }

    // The texts of the full-screen menu's entries for the page's state, "" for the separator.
    QStringList fullScreenMenu()
    {
        QStringList texts;
        // Queued before the menu is opened, because showing the menu blocks in its own event loop;
        // the timer fires there, reads the entries and closes the menu, which lets the call below
        // return.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                texts.append(action->text());
            menu->close();
        });
        page().showPopupMenuOfFullScreen(QPoint(10, 10));
        // When the state opens no menu, the timer is still pending here. It has to run before this
        // method returns, since it holds a reference to the local list; it then finds no popup and
        // the list stays empty.
        QCoreApplication::processEvents();
        return texts;
    }
};

} // namespace

TEST_F(MainPagePreviewTest, ThePageIsLaidOutForTheWindowWidth)
{
    // The width is read from the widget rather than written down. The fixed 1380 below fits a
    // column of 220, as 1600 - 220 = 1380.
    const int content = child("widgetSwitchContent")->width();
    page().reSizeTo(1600, 900);
    EXPECT_EQ(child("labelSplitLine_4")->size(), QSize(1600 - content, 2));
    EXPECT_EQ(child("widgetMainControl")->x(), content);
    EXPECT_EQ(child("widgetMainControl")->width(), 1380);
    EXPECT_EQ(child("widgetRightControl")->pos(), QPoint(714, 0));
    EXPECT_EQ(child("widgetRightBasic")->width(), 1102);
    for (const char* strip : {"sliderVolume", "widgetMainAudioLevel", "sliderMic", "widgetExternalnAudioLevel"})
        EXPECT_EQ(child(strip)->size(), QSize(412, 10)) << strip;
    // The window is 600 pixels narrower than before and the slider loses half of that: 412 - 300 =
    // 112.
    page().reSizeTo(1000, 700);
    EXPECT_EQ(child("sliderVolume")->width(), 112);
}

TEST_F(MainPagePreviewTest, ThePreviewIsFittedIntoTheCanvasArea)
{
    // The cases cover an area that is too wide, one that is too high and one that fits exactly.
    // For 1000x500 the height limits the preview: 500 * 16 / 9 is cut to 888, and half of the
    // remaining 112 gives x = 56. For 1280x800 the width limits it: 720 high, with 40 above and
    // below.
    const struct {
        QSize canvas;
        QRect preview;
    } cases[] = {{{1000, 500}, {56, 0, 888, 500}}, {{1280, 800}, {0, 40, 1280, 720}}, {{1600, 900}, {0, 0, 1600, 900}}};
    for (const auto& c : cases) {
        child("widgetCanvas")->resize(c.canvas);
        page().resizeVideoWidget(c.canvas.width(), c.canvas.height());
        EXPECT_EQ(page().getVideoWidget()->geometry(), c.preview) << c.canvas.width();
    }
    // A layout run may give the canvas another size; the preview is fitted into it again, never stretched.
    QWidget* canvas = child("widgetCanvas");
    canvas->resize(1000, 500);
    // Invalidating first makes activate() do a real layout pass instead of keeping the cached
    // result.
    canvas->layout()->invalidate();
    canvas->layout()->activate();
    QWidget* video = page().getVideoWidget();
    // Tests the shape rather than fixed numbers, because the layout decides the canvas size.
    const auto fitted = [&] {
        const QRect area(QPoint(0, 0), canvas->size());
        // Cross-multiplied to stay in integers. The limit of 16 is the weight of one pixel of
        // height, so only rounding passes: 888x500 gives 7992 against 8000, a difference of 8.
        const bool sixteenByNine = qAbs(video->width() * 9 - video->height() * 16) < 16;
        const bool touchesTwoSides = video->width() == area.width() || video->height() == area.height();
        return sixteenByNine && touchesTwoSides && area.contains(video->geometry()) &&
               qAbs(video->geometry().center().x() - area.center().x()) <= 1;
    };
    // Polled, since the new fit may arrive only with later events.
    EXPECT_TRUE(QTest::qWaitFor(fitted, 5000)) << "canvas " << canvas->width() << "x" << canvas->height() << ", preview "
                                               << video->width() << "x" << video->height();
}

TEST_F(MainPagePreviewTest, ACanvasOtherThanSixteenByNineKeepsItsShapeInTheWindow)
{
    page().changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, false);
    page().setPreviousMiltiplePreviewResolution(QSize(1440, 1080));
    child("widgetCanvas")->resize(1000, 500);
    page().resizeVideoWidget(1000, 500);
    // The 1440x1080 canvas is 4:3, so 500 pixels of height give 666 of width, and half of the
    // remaining 334 is the left margin of 167.
    EXPECT_EQ(page().getVideoWidget()->geometry(), QRect(167, 0, 666, 500));
}

TEST_F(MainPagePreviewTest, TheFullScreenMenuFollowsTheState)
{
    // The streaming entry depends on a selected destination, so one is added and selected before
    // the first menu is read; removing it further down takes the entry away again.
    page().recordStreamPanel().destinations().addCdnItem(QStringLiteral("account"));
    page().recordStreamPanel().destinations().setCurrentIndexOfCdnItem(0);
    page().changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_RECORD, false);
    EXPECT_EQ(fullScreenMenu(), QStringList({"Start Streaming", "Stop Recording", "Snapshot", "", "Quit"}));
    page().changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_STREAM_AND_RECORD, false);
    EXPECT_EQ(fullScreenMenu(), QStringList({"Stop Streaming", "Stop Recording", "Snapshot", "", "Quit"}));
    // With this box ticked the preview state offers streaming and no separate entry to start
    // recording.
    child<QCheckBox>("checkBoxStreamWithRecord")->setChecked(true);
    page().changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, false);
    EXPECT_EQ(fullScreenMenu(), QStringList({"Start Streaming", "Snapshot", "", "Quit"}));
    page().recordStreamPanel().destinations().removeCdnItem(0);
    EXPECT_EQ(fullScreenMenu(), QStringList({"Snapshot", "", "Quit"}));
    page().changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_CHANGING, false);
    // Between states, and with the device missing, there is nothing to choose, so the helper's
    // timer collects no texts.
    EXPECT_TRUE(fullScreenMenu().isEmpty());
    page().changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_DEVICE_MISSING, false);
    EXPECT_TRUE(fullScreenMenu().isEmpty());
}

TEST_F(MainPagePreviewTest, ADragOnThePreviewMovesTheHigherSourceAndReachesTheGraphOnceAtTheRelease)
{
    // The two rectangles overlap, and the press at 600,400 lies inside both. The second source is
    // the higher one and must take the drag.
    canvasWith({canvasSource(0, 1, {100, 100, 640, 360}), canvasSource(1, 2, {400, 300, 640, 360})});
    FakeMediaGraph* graph = graphs->last();
    ASSERT_NE(graph, nullptr);
    WidgetVideo* video = page().getVideoWidget();
    QTest::mousePress(video, Qt::LeftButton, Qt::NoModifier, surface({600, 400}));
    EXPECT_EQ(page().getBorderRect(), QRect(400, 300, 640, 360));
    for (const char* button : {"btnEditPipSBar", "btnDeletePipSBar"})
        EXPECT_TRUE(child(button)->isEnabled()) << button;
    EXPECT_FALSE(child("btnEffectPipSBar")->isEnabled());
    QTest::mouseMove(video, surface({700, 450}));
    QTest::mouseMove(video, surface({800, 500}));
    // While the button is held, neither the graph nor the scene list changes; both get the new
    // position once, at the release.
    EXPECT_EQ(graph->count("setOverlayInfo"), 0);
    EXPECT_EQ(SceneOf::of(page())[1].x, 400);
    QTest::mouseRelease(video, Qt::LeftButton, Qt::NoModifier, surface({800, 500}));
    EXPECT_EQ(graph->count("setOverlayInfo"), 1);
    const QRect moved = CanvasPointer::sourceRect(SceneOf::of(page())[1]);
    // The pointer went 200 right and 100 down, from 400,300 to 600,400. Widget pixels are coarser
    // than canvas pixels, so the result may be a few pixels off.
    EXPECT_NEAR(moved.x(), 600, 4);
    EXPECT_NEAR(moved.y(), 400, 4);
    EXPECT_EQ(moved.size(), QSize(640, 360));
    // Read back through a controller of its own, which shows that the release also wrote the new
    // position to the settings file.
    const QList<AVSource> stored =
        AVSourceController(MainWindow::getCommonSettingsFilePath()).loadAVSources(true, "multiple_default");
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(CanvasPointer::sourceRect(stored[1]), moved);
    EXPECT_EQ(CanvasPointer::sourceRect(SceneOf::of(page())[0]), QRect(100, 100, 640, 360));

    // A press that reaches the page from the window, beside the preview, drops the selection: the
    // border becomes empty and the source buttons are disabled.
    QMouseEvent outside(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    page().mousePressFromWindow(&outside);
    for (const char* button : {"btnEffectPipSBar", "btnEditPipSBar", "btnDeletePipSBar"})
        EXPECT_FALSE(child(button)->isEnabled()) << button;
    EXPECT_EQ(page().getBorderRect(), QRect());
}

TEST_F(MainPagePreviewTest, TheSourceMessageShowsItsTooltipOverTheBorderedSource)
{
    canvasWith({canvasSource(0, 1, {960, 540, 480, 270})});
    // The engine draws pictures on a graph that has run.
    Q_EMIT graphs->last()->runGraphStatus(RUN_GRAPH_STATUS_SUCCESS);
    // Lets anything the status signal has queued reach the page before the message is shown.
    QCoreApplication::processEvents();
    page().showBorder(QRect(960, 540, 480, 270));
    page().showSourceMessage(QStringLiteral("Device Unplugged"));
    // The warning picture is drawn over the bordered source, in the canvas's own coordinates.
    EXPECT_EQ(graphs->last()->count(QStringLiteral("drawImage")), 1);
    WidgetVideo* video = page().getVideoWidget();
    EXPECT_EQ(video->tooltipString(), "Device Unplugged");
    // The source starts at half of the 1920x1080 canvas and covers a quarter of it each way, so
    // the tooltip has the same fractions of the widget.
    EXPECT_EQ(video->tooltipDisplayRect(),
              QRect(video->width() / 2, video->height() / 2, video->width() / 4, video->height() / 4));
    page().hideSourceMessage();
    EXPECT_TRUE(video->tooltipString().isEmpty());
    EXPECT_EQ(graphs->last()->count(QStringLiteral("stopDrawImage")), 1);
    page().showFullscreenMessage(QStringLiteral("Title"), QStringLiteral("Message"));
    EXPECT_TRUE(child("widgetNoDeviceDesc")->isVisible());
    EXPECT_EQ(child<QLabel>("labelNoDeviceDesc")->text(), "Title\nMessage");
    page().hideFullscreenMessage();
    EXPECT_FALSE(child("widgetNoDeviceDesc")->isVisible());
}

TEST_F(MainPagePreviewTest, AfterTheWindowIsResizedThePreviewKeepsItsShapeInsideTheCanvas)
{
    for (const QSize size : {QSize(1500, 900), QSize(1250, 1000), QSize(1300, 950)}) {
        window->resize(size);
        // The resize reaches the canvas and the preview through events, so the geometry is read
        // only after they have had time to run.
        QTest::qWait(200);
        const QRect preview = page().getVideoWidget()->geometry();
        const QSize canvas = child("widgetCanvas")->size();
        // The expected rectangle comes from the page's own fitting function and the canvas size at
        // hand, so this checks that the preview follows the canvas, not how the fit is rounded;
        // fixed numbers for that are in the fitting test above.
        EXPECT_EQ(preview, FullWindowPreview::fitPreviewRect(QSize(16, 9), QRect(QPoint(0, 0), canvas)))
            << size.width() << "x" << size.height();
    }
}

TEST_F(MainPagePreviewTest, ClosingTheFullScreenPreviewLeavesFullScreenAndClosesTheWindow)
{
    page().setFullWindowMode(true);
    WidgetVideo* video = page().getVideoWidget();
    // In full-window mode the preview is a top-level widget without a parent, which is why it can
    // receive a close of its own.
    ASSERT_EQ(video->parentWidget(), nullptr);
    // The close is refused, and the preview goes back into the canvas while the main window closes
    // in its place. Were the close accepted, the page would be left with a closed preview.
    EXPECT_FALSE(video->close()) << "the preview never closes itself";
    EXPECT_FALSE(page().isFullWindowMode());
    EXPECT_EQ(video->parentWidget(), child("widgetCanvas"));
    EXPECT_TRUE(window->isClosing());
}

namespace {

DialogCaptureModeInfo* openPanel()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Hidden panels are passed over, so null means that none is open.
        if (auto* panel = qobject_cast<DialogCaptureModeInfo*>(widget); panel && panel->isVisible())
            return panel;
    }
    return nullptr;
}

// Activation needs a window manager, which would rearrange every other test's windows on a shared
// X server: the test runs again in a child on an X server of its own with openbox.
constexpr char kPrivateDisplayVariable[] = "KIV_TEST_PRIVATE_DISPLAY";

// Runs the tests matching the filter in a child process and returns true only if it ended normally
// with exit code 0. A crash, a failed test, a start that fails and a timeout all give false.
bool runOnPrivateDisplay(const QString& filter)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Tells the child that it already has a display of its own; without it the child would start
    // another child.
    environment.insert(QLatin1String(kPrivateDisplayVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // The shell receives this program as $0 and the filter as $1. The pause gives openbox time to
    // take over the display, and the test's exit code is kept in rc because kill and wait would
    // overwrite it.
    const QString script = QStringLiteral("openbox --sm-disable & wm=$!; sleep 1; \"$0\" --gtest_filter=\"$1\"; "
                                          "rc=$?; kill $wm; wait $wm; exit $rc");
    // With -a, xvfb-run picks a free server number, so parallel runs don't collide.
    child.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QStringLiteral("-s"),
                                             QStringLiteral("-screen 0 1920x1080x24"), QStringLiteral("sh"),
                                             QStringLiteral("-c"), script, QCoreApplication::applicationFilePath(),
                                             filter});
    if (!child.waitForFinished(90000)) {
        child.kill();
        child.waitForFinished(5000);
        return false;
    }
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

bool canRunWithWindowManager()
{
    return !QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty() && RealPointer::available();
}

} // namespace

TEST_F(MainPagePreviewTest, TheCaptureModePanelOpensBesideItsButtonAndAClickElsewhereClosesIt)
{
    if (!canRunWithWindowManager())
        GTEST_SKIP() << "needs an X server, xvfb-run, openbox and xdotool";
    if (qEnvironmentVariableIsEmpty(kPrivateDisplayVariable)) {
        // The parent only reports the child's result; the child has the variable set and goes on
        // to the steps below.
        EXPECT_TRUE(runOnPrivateDisplay(QStringLiteral("MainPagePreviewTest.TheCaptureModePanel*")));
        return;
    }
    auto* button = child<QPushButton>("btnShowCaptureInfo");
    QPoint panelAt;
    bool clicked = false;
    // Opening the panel blocks until it closes, so the click is queued first. It goes to the lower
    // middle of the window, away from the panel, and the panel's position is noted before it
    // closes.
    QTimer::singleShot(1000, [&] {
        if (QWidget* panel = openPanel()) {
            panelAt = panel->pos();
            const QPoint elsewhere = window->mapToGlobal(QPoint(window->width() / 2, window->height() - 40));
            clicked = RealPointer::run(RealPointer::at(elsewhere) << "click" << "1");
        }
    });
    // A panel that stays open is closed by the watchdog, so the test ends either way.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* panel = openPanel())
            panel->close();
    });
    watchdog.start(10000);
    QElapsedTimer elapsed;
    elapsed.start();
    page().onShowCaptureInformation();
    EXPECT_TRUE(clicked);
    // The click comes after about one second and the watchdog after ten, so a time below nine
    // seconds means that the watchdog did not close the panel.
    EXPECT_LT(elapsed.elapsed(), 9000) << "the click elsewhere closed the panel";
    // The panel's top left corner meets the button's top right corner, in screen coordinates.
    EXPECT_EQ(panelAt, button->mapToGlobal(QPoint(button->width(), 0)));
}

// The full-screen menu's exit entry is connected by its slot's name; the call leaves full screen.
TEST_F(MainPagePreviewTest, TheFullScreenExitSlotIsReachedByName)
{
    page().changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, false);
    page().setFullWindowMode(true);
    ASSERT_TRUE(page().isFullWindowMode());
    // The call returns false if no slot of this name can be invoked, so renaming the slot fails
    // here although the code would still compile. The direct connection runs it before the next
    // line.
    ASSERT_TRUE(QMetaObject::invokeMethod(&page(), "onPopMenuExit", Qt::DirectConnection));
    EXPECT_FALSE(page().isFullWindowMode());
    EXPECT_EQ(page().getVideoWidget()->parentWidget(), child("widgetCanvas"));
    EXPECT_FALSE(window->isClosing()) << "leaving full screen keeps the window";
}

TEST_F(MainPagePreviewTest, TheFullScreenMenusQuitEntryLeavesFullScreen)
{
    page().changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, false);
    page().setFullWindowMode(true);
    ASSERT_TRUE(page().isFullWindowMode());
    // Queued first for the same reason as in fullScreenMenu. It captures nothing, so a late run
    // touches no local.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (action->text() == QLatin1String("Quit"))
                action->trigger();
        }
        // Ends the menu's loop even if no entry matched; the checks below then fail instead of the
        // test hanging.
        menu->close();
    });
    page().showPopupMenuOfFullScreen(QPoint(10, 10));
    EXPECT_FALSE(page().isFullWindowMode());
    EXPECT_EQ(page().getVideoWidget()->parentWidget(), child("widgetCanvas"));
}
