/*
 * Runs the real main window under Qt's event loop and checks its form, the order of its start,
 * page changes, refused and accepted closes, and what it stores. The fixture loads the English
 * texts and sends the process log into a string list, so tests prove that a step ran, or ran
 * before another, by the index of its first log line. Most tests write settings first, then get a
 * window from a helper that puts in a fake media graph, shows the window and waits for its start
 * step. The log target, translators, environment answers and device monitor belong to the process,
 * so windows are made one at a time and the fixture puts back what it hooked.
 */
#include "window/MainWindow.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "KivTestEngine.h"
#include "support/AppTestEnvironment.h"
#include "support/FakeMediaGraph.h"
#include "support/FileWrites.h"
#include "support/KeepScreenshot.h"
#include "support/TestAccounts.h"
#include "accounts/store/CdnStreamingManager.h"
#include "device/KivGstDeviceMonitor.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QTcpServer>
#include <QTimer>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// One expected row of the form. The class name is compared as text with the widget's own
// meta-object, so a subclass with its own Q_OBJECT does not pass for its base: a promoted level
// meter has to be listed as WidgetAudioLevel, not as QWidget.
struct FormWidget {
    const char* name;
    const char* className;
    // Object name of the direct parent widget, not of an ancestor further up. The entry for
    // widgetRotation is not compared, because that widget has moved into the dial's scene.
    const char* parent;
};

// Every widget of the window's form, with its class and parent widget.
const FormWidget kFormWidgets[] = {
    {"mainbutton", "QWidget", "centralwidget"},
    {"graphicsView", "QGraphicsView", "mainbutton"},
    {"textButtonStatus", "QLabel", "mainbutton"},
    {"label_28", "QLabel", "mainbutton"},
    {"btn_file", "QPushButton", "mainbutton"},
    {"btn_main", "QPushButton", "mainbutton"},
    {"btn_setting", "QPushButton", "mainbutton"},
    {"label_33", "QLabel", "mainbutton"},
    {"widget_4", "QWidget", "mainbutton"},
    {"btnUploadStatus", "QPushButton", "mainbutton"},
    {"widgetRotation", "QWidget", "mainbutton"},
    {"btnLogo", "QPushButton", "mainbutton"},
    {"labelUpdateTip", "QLabel", "mainbutton"},
    {"widgetRotation_2", "QWidget", "mainbutton"},
    {"widgetCaptureModeBar", "QWidget", "centralwidget"},
    {"labelCaptureMode", "QLabel", "widgetCaptureModeBar"},
    {"btnShowCaptureInfo", "QPushButton", "widgetCaptureModeBar"},
    {"widgetSwitchMode", "QWidget", "centralwidget"},
    {"btn_multi", "QPushButton", "widgetSwitchMode"},
    {"btn_single", "QPushButton", "widgetSwitchMode"},
    {"widgetSwitchContent", "QWidget", "centralwidget"},
    {"widgetMultiple", "QWidget", "widgetSwitchContent"},
    {"widgetCaptureDeviceBar", "QWidget", "widgetMultiple"},
    {"labelCaptureDevice_2", "QLabel", "widgetCaptureDeviceBar"},
    {"widgetAVSource", "QWidget", "widgetMultiple"},
    {"btnAddFilm", "QPushButton", "widgetAVSource"},
    {"btnIAddmage", "QPushButton", "widgetAVSource"},
    {"btnAddText", "QPushButton", "widgetAVSource"},
    {"btnAddDevice", "QPushButton", "widgetAVSource"},
    {"btnAddAudioInput", "QPushButton", "widgetAVSource"},
    {"btnAddCapture", "QPushButton", "widgetAVSource"},
    {"btnAddChatRoom", "QPushButton", "widgetAVSource"},
    {"widgetAVSourceBar", "QWidget", "widgetMultiple"},
    {"labelAVSource", "QLabel", "widgetAVSourceBar"},
    {"btnDeletePipSBar", "QPushButton", "widgetAVSourceBar"},
    {"btnEffectPipSBar", "QPushButton", "widgetAVSourceBar"},
    {"btnEditPipSBar", "QPushButton", "widgetAVSourceBar"},
    {"listAVSource", "QListWidget", "widgetMultiple"},
    {"widgetSingle", "QWidget", "widgetSwitchContent"},
    {"listDevice1", "QListWidget", "widgetSingle"},
    {"widgetNoDevice", "QWidget", "widgetSingle"},
    {"labelNoDevice", "QLabel", "widgetNoDevice"},
    {"labelNoDevice_2", "QLabel", "widgetNoDevice"},
    {"widgetSingleDeviceBar", "QWidget", "widgetSingle"},
    {"labelCaptureDevice", "QLabel", "widgetSingleDeviceBar"},
    {"btnEditVideoSrouce", "QPushButton", "widgetSingleDeviceBar"},
    {"widgetCanvas", "QWidget", "centralwidget"},
    {"widgetNoDeviceDesc", "QWidget", "widgetCanvas"},
    {"labelNoDeviceDesc", "QLabel", "widgetNoDeviceDesc"},
    {"widgetChatRoom", "QWidget", "centralwidget"},
    {"widgetChatRoomTitle", "QWidget", "widgetChatRoom"},
    {"btnEditChatRoom", "QPushButton", "widgetChatRoomTitle"},
    {"labelChatRoomTitle", "QLabel", "widgetChatRoomTitle"},
    {"widgetChatroomEnable", "QWidget", "widgetChatRoom"},
    {"checkBoxKeywards", "QCheckBox", "widgetChatroomEnable"},
    {"widgetChatRoomContent", "QWidget", "widgetChatRoom"},
    {"widgetMainControl", "QWidget", "centralwidget"},
    {"labelSplitLine_2", "QLabel", "widgetMainControl"},
    {"labelSplitLine_4", "QLabel", "widgetMainControl"},
    {"tab_record", "QPushButton", "widgetMainControl"},
    {"tab_streaming", "QPushButton", "widgetMainControl"},
    {"widget_right_stream", "QWidget", "widgetMainControl"},
    {"widget_left_record", "QWidget", "widgetMainControl"},
    {"widgetRightBasic", "QWidget", "widgetMainControl"},
    {"textCdn", "QLabel", "widget_right_stream"},
    {"cbCdnSelect", "QComboBox", "widget_right_stream"},
    {"btnAddCdn", "QPushButton", "widget_right_stream"},
    {"btnRemoveCdn", "QPushButton", "widget_right_stream"},
    {"btnEditCdn", "QPushButton", "widget_right_stream"},
    {"textEncodeCodec", "QLabel", "widget_right_stream"},
    {"cbStreamQuality", "QComboBox", "widget_right_stream"},
    {"btnEditStreamQuality", "QPushButton", "widget_right_stream"},
    {"textStreamQuality", "QLabel", "widget_right_stream"},
    {"btnRemoveStreamQuality", "QPushButton", "widget_right_stream"},
    {"btnAddStreamQuality", "QPushButton", "widget_right_stream"},
    {"checkBoxStreamWithRecord", "QCheckBox", "widget_right_stream"},
    {"textStreamEncodeInfo", "QLabel", "widget_right_stream"},
    {"btnStreamEncodeInfo", "QPushButton", "widget_right_stream"},
    {"cbStremingVideoEncoder", "QComboBox", "widget_right_stream"},
    {"labelSplitLine_5", "QLabel", "widget_right_stream"},
    {"labelSplitLine_6", "QLabel", "widget_right_stream"},
    {"cbSameAsStream", "QComboBox", "widget_right_stream"},
    {"textRecordQuality", "QLabel", "widget_left_record"},
    {"cbRecordQuality", "QComboBox", "widget_left_record"},
    {"textRecordEncodeInfo", "QLabel", "widget_left_record"},
    {"label_4", "QLabel", "widget_left_record"},
    {"btnAddRecordQuality", "QPushButton", "widget_left_record"},
    {"btnRemoveRecordQuality", "QPushButton", "widget_left_record"},
    {"btnEditRecordQuality", "QPushButton", "widget_left_record"},
    {"cbVideoEncoder", "QComboBox", "widget_left_record"},
    {"textVideoEncorder", "QLabel", "widget_left_record"},
    {"labelSplitLine_1", "QLabel", "widget_left_record"},
    {"btnAddVideoCategory", "QPushButton", "widget_left_record"},
    {"btnRecordEncodeInfo", "QPushButton", "widget_left_record"},
    {"labelSplitLine_3", "QLabel", "widget_left_record"},
    {"btnRemoveVideoCategory", "QPushButton", "widget_left_record"},
    {"cbVideoCategory", "QComboBox", "widget_left_record"},
    {"widgetMainAudioLevel", "WidgetAudioLevel", "widgetRightBasic"},
    {"sliderMic", "QSlider", "widgetRightBasic"},
    {"widgetRightControl", "QWidget", "widgetRightBasic"},
    {"btnRecord", "QPushButton", "widgetRightControl"},
    {"btnStream", "QPushButton", "widgetRightControl"},
    {"label_12", "QLabel", "widgetRightControl"},
    {"btnSnapshot", "QPushButton", "widgetRightControl"},
    {"btnFullscreen", "QPushButton", "widgetRightControl"},
    {"btnShowChatRoom", "QPushButton", "widgetRightControl"},
    {"widgetStreamTimer", "WidgetLedTimer_macOS1013", "widgetRightControl"},
    {"btnExternalMute", "QPushButton", "widgetRightBasic"},
    {"label_13", "QLabel", "widgetRightBasic"},
    {"btnMainMonitor", "QPushButton", "widgetRightBasic"},
    {"btnMainMute", "QPushButton", "widgetRightBasic"},
    {"widgetExternalnAudioLevel", "WidgetAudioLevel", "widgetRightBasic"},
    {"sliderVolume", "QSlider", "widgetRightBasic"},
    {"widgetRecordTimer", "WidgetLedTimer_macOS1013", "widgetRightBasic"},
    {"btnVoiceMixer", "QPushButton", "widgetRightBasic"},
    {"widgetStatusbar", "QWidget", "centralwidget"},
    {"labelLogo", "QLabel", "widgetStatusbar"},
    {"widgetStatusbarInfo", "WidgetStatusbarInfo_macOS1013", "widgetStatusbar"},
};

// Collects the log so that tests can see which steps ran, in order.
QStringList* gLog = nullptr;

// While this handler is installed it replaces Qt's own output, so messages end up in the list and
// are not printed. Type and context are dropped; tests look at the text alone.
void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (gLog)
        gLog->append(message);
}

// Gives the index of the first match, or -1 when no line holds the text. Tests read ">= 0" as "it
// ran" and "< 0" as "it did not run". A comparison of two indexes needs the smaller one checked
// against 0 first, since -1 would pass as "earlier".
int firstLineWith(const QStringList& log, const QString& text)
{
    for (int i = 0; i < log.size(); ++i) {
        if (log[i].contains(text))
            return i;
    }
    return -1;
}

// Searches every widget of the application instead of the window's children, because a widget
// embedded in a graphics scene has no parent widget and findChild() on the window does not reach
// it. With two windows alive the same name could match either of them.
QWidget* widgetNamed(const QString& name)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

// Searches the window's whole object tree. The result is null both when the name is missing and
// when the widget is not a T; the tests of the hidden pages use that null as "not built yet",
// while other callers dereference it and so need the name to exist.
template <typename T = QWidget>
T* child(QWidget& window, const char* name)
{
    return window.findChild<T*>(QLatin1String(name));
}

// Scene items come topmost first, so the first one is the dial's proxy as long as nothing is
// stacked above it. An empty scene or another kind of item on top gives null.
QGraphicsProxyWidget* dialOf(QWidget& window)
{
    const QList<QGraphicsItem*> items = child<QGraphicsView>(window, "graphicsView")->scene()->items();
    return items.isEmpty() ? nullptr : dynamic_cast<QGraphicsProxyWidget*>(items.first());
}

// A test's windows are locals of its body, so they are destroyed before TearDown() and what they
// log while closing still reaches the list.
class MainWindowTest : public testing::Test {
protected:
    AppTestEnvironment env;
    QTranslator english;
    // Starts empty for each test, as the test framework makes a new fixture every time. A test
    // that starts two windows has to clear it between them, or lines of the first start count for
    // the second.
    QStringList log;

    // A failed load ends this function early and the test body is skipped, but TearDown() still
    // runs, so everything there has to work when the handler was never installed.
    void SetUp() override
    {
        KivTestEngine::start();
        ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
        QCoreApplication::installTranslator(&english);
        // The environment outlives a test: without this, the "reject" answers that the recording
        // test sets would still be there for the tests after it.
        qputenv("BREVANT_NOVA_TEST_ANSWERS", "");
        gLog = &log;
        qInstallMessageHandler(collect);
    }

    // The handler goes first and the pointer second, so no message can reach the list once the
    // fixture, which owns it, is being destroyed.
    void TearDown() override
    {
        qInstallMessageHandler(nullptr);
        gLog = nullptr;
        QCoreApplication::removeTranslator(&english);
    }

    // The temporary QSettings is destroyed at the end of the statement and writes its change to
    // the file then. Tests call this before they build the window whose start should see the
    // value.
    void setCommon(const char* key, const QVariant& value)
    {
        QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue(key, value);
    }

    // Opens the file anew on each call. Settings objects of one process on the same file see each
    // other's changes at once, so a value the window has just set is found here. A missing key
    // gives an invalid value, which reads as false or as an empty string.
    QVariant common(const char* key)
    {
        return QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).value(key);
    }

    // Shows the window and waits for its start step (show timer, show step, single shot).
    std::unique_ptr<MainWindow> startedWindow()
    {
        auto window = std::make_unique<MainWindow>();
        // The window's tests do not need the engine's pipelines: its previews run on recording fakes.
        window->getMainPage().setGraphFactory(std::make_unique<FakeMediaGraphFactory>());
        // The factory has to be in place by now, since the start step that follows the showing
        // sets up the preview.
        window->show();
        const bool started = QTest::qWaitFor([&] { return !window->isStarting(); }, 10000);
        // A function that returns a value cannot use the ASSERT macros, so a start that times out
        // is recorded as a failure and the test still gets its window.
        EXPECT_TRUE(started);
        return window;
    }

    // Turns the dial with a click and returns every angle the dial showed, until it stops.
    QList<qreal> turnWith(MainWindow& window, const char* button)
    {
        QGraphicsProxyWidget* dial = dialOf(window);
        QList<qreal> angles;
        child<QPushButton>(window, button)->click();
        // Waits for the turn to begin, which shows as btn_main being disabled. Without this the
        // next wait could find the button still enabled right after the click and end with the
        // starting angle alone.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !child<QPushButton>(window, "btn_main")->isEnabled(); }, 5000));
        const bool stopped = QTest::qWaitFor(
            [&] {
                // Each poll takes a sample before it looks at the button, so the angle at which
                // the dial stops is always the last entry. An angle seen twice in a row is stored
                // once.
                if (angles.isEmpty() || angles.last() != dial->rotation())
                    angles.append(dial->rotation());
                return child<QPushButton>(window, "btn_main")->isEnabled();
            },
            10000);
        EXPECT_TRUE(stopped);
        return angles;
    }
};

} // namespace

TEST_F(MainWindowTest, FormHasEveryNamedWidgetWithItsClassAndParent)
{
    // The window is built but never shown, so sizes, stacking and enabled states are those its
    // constructor leaves behind.
    MainWindow window;
    EXPECT_EQ(window.size(), QSize(1300, 950));
    EXPECT_EQ(window.minimumSize(), QSize(1200, 750));
    EXPECT_EQ(window.windowTitle(), "Brevant Nova");
    for (const FormWidget& expected : kFormWidgets) {
        QWidget* widget = widgetNamed(QLatin1String(expected.name));
        ASSERT_NE(widget, nullptr) << expected.name;
        EXPECT_STREQ(widget->metaObject()->className(), expected.className) << expected.name;
        // An embedded widget has no parent widget, so the parent check below would fail for this
        // one; its proxy is checked instead and the loop moves on.
        if (qstrcmp(expected.name, "widgetRotation") == 0) {
            EXPECT_NE(widget->graphicsProxyWidget(), nullptr) << "the dial turns it inside its scene";
            continue;
        }
        ASSERT_NE(widget->parentWidget(), nullptr) << expected.name;
        EXPECT_EQ(widget->parentWidget()->objectName(), QLatin1String(expected.parent)) << expected.name;
    }
    EXPECT_EQ(window.centralWidget()->objectName(), "centralwidget");

    // In a window that was never shown isVisible() is false for every widget and would prove
    // nothing, so the height is what tells that these buttons take no room.
    for (const char* flat : {"btnUploadStatus", "btnAddChatRoom", "btnShowChatRoom"})
        EXPECT_EQ(child(window, flat)->height(), 0) << flat;
    for (const char* off : {"btnDeletePipSBar", "btnEffectPipSBar", "btnEditPipSBar", "btnEditStreamQuality",
                            "btnRemoveStreamQuality"})
        EXPECT_FALSE(child(window, off)->isEnabled()) << off;
    auto* backup = child<QComboBox>(window, "cbSameAsStream");
    ASSERT_EQ(backup->count(), 2);
    EXPECT_EQ(backup->itemText(0), "Same as Streaming Quality");
    EXPECT_EQ(backup->itemText(1), "Same as Recording Quality");
    EXPECT_EQ(child(window, "sliderVolume")->toolTip(), "Audio Volume") << "its key ends in a blank";
    EXPECT_EQ(child<QLabel>(window, "textButtonStatus")->text(), "Capture / Stream");

    // Stacking, bottom to top; the dial's turning area has left for the dial's scene.
    QStringList stacked;
    // Qt keeps sibling widgets in their parent's child list from bottom to top, and raise() or
    // lower() moves them within it, so the order of this list is the stacking order. Layouts are
    // in the list too and are skipped.
    for (QObject* object : child(window, "mainbutton")->children()) {
        if (object->isWidgetType())
            stacked.append(object->objectName());
    }
    EXPECT_EQ(stacked, QStringList({"widgetRotation_2", "label_33", "graphicsView", "textButtonStatus", "label_28",
                                    "btn_file", "btn_main", "btn_setting", "widget_4", "btnUploadStatus", "btnLogo",
                                    "labelUpdateTip"}));
    const QObjectList panels = child(window, "widgetMainControl")->children();
    EXPECT_GT(panels.indexOf(child(window, "widget_left_record")), panels.indexOf(child(window, "widget_right_stream")))
        << "the record panel lies on top";
    // The same rule for the two capture modes: the higher index is drawn on top, so the multiple
    // page covers the single one where both are shown.
    const QObjectList modes = child(window, "widgetSwitchContent")->children();
    EXPECT_GT(modes.indexOf(child(window, "widgetMultiple")), modes.indexOf(child(window, "widgetSingle")));
    EXPECT_TRUE(child(window, "tab_record")->styleSheet().contains(":/images/mainpage_tab_rec_c.png"));
}

// The first screen does without the hidden pages: each is built when its region first shows, the
// settings page also at a first use from elsewhere.
// The window is built without running the event loop: what was queued before waits for the loop,
// and the build spends no time waiting for a preview that cannot be placed before the window shows.
TEST_F(MainWindowTest, BuildingTheWindowRunsNoEventsAndItsPreviewIsPlacedOnceShown)
{
    bool ranInside = false;
    // Queued before the window is built, so any turn of the event loop inside the constructor
    // would run it and set the flag.
    QTimer::singleShot(0, [&ranInside] { ranInside = true; });
    auto window = std::make_unique<MainWindow>();
    EXPECT_FALSE(ranInside) << "a queued event ran inside the window's constructor";
    window->getMainPage().setGraphFactory(std::make_unique<FakeMediaGraphFactory>());
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, 10000));
    // Shows that the queued event was able to run, without which the check after the constructor
    // would pass for the wrong reason.
    EXPECT_TRUE(ranInside);
    QWidget* preview = child(*window, "widgetVideo");
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_FALSE(preview->size().isEmpty());
}

TEST_F(MainWindowTest, HiddenPagesAreBuiltWhenTheirRegionFirstShowsOrAtTheirFirstUse)
{
    // One widget of each page's outer frame and one from deeper inside it, so that an empty frame
    // alone does not count as a built page.
    const char* const settings[] = {"widgetPageSetting", "listDevice"};
    const char* const library[] = {"widgetLeftbarShare", "treeWidgetVideoCategory"};
    {
        MainWindow window;
        EXPECT_EQ(child(window, "widgetPageSetting"), nullptr) << "built before the window shows";
        // Region 2 is the settings page, 1 the library and 0 the capture page, as the checks after
        // each call show.
        window.refreshChoseRegion(2);
        for (const char* page : settings)
            ASSERT_NE(child(window, page), nullptr) << page;
        // The window itself is not on the screen, so the question is whether the page would show
        // if the window did, which isVisibleTo() answers and isVisible() does not.
        EXPECT_TRUE(child(window, "widgetPageSetting")->isVisibleTo(&window));
        for (const char* page : library)
            EXPECT_EQ(child(window, page), nullptr) << page << " built with the settings";
        window.refreshChoseRegion(1);
        for (const char* page : library)
            ASSERT_NE(child(window, page), nullptr) << page;
        EXPECT_TRUE(child(window, "widgetLeftbarShare")->isVisibleTo(&window));
        EXPECT_FALSE(child(window, "widgetPageSetting")->isVisibleTo(&window));
        window.refreshChoseRegion(0);
        EXPECT_FALSE(child(window, "widgetLeftbarShare")->isVisibleTo(&window));
    }
    {
        // A fresh window that goes to the library first, since in the one above the settings page
        // was already there and could not show whether the library builds it too.
        MainWindow window;
        window.refreshChoseRegion(1);
        EXPECT_NE(child(window, "widgetLeftbarShare"), nullptr);
        EXPECT_EQ(child(window, "widgetPageSetting"), nullptr) << "built with the library";
    }
    auto window = startedWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstLineWith(log, "MainWindow::applyDeviceChoices") >= 0; }, 10000));
    // The pages must stay absent, which no condition can wait for, so steps still queued after the
    // cards' choices get a moment to run before the check.
    QTest::qWait(300);
    for (const char* page : settings)
        EXPECT_EQ(child(*window, page), nullptr) << page << " built before its region shows";
    for (const char* page : library)
        EXPECT_EQ(child(*window, page), nullptr) << page << " built before its region shows";
    EXPECT_TRUE(child(*window, "widgetMultiple")->isVisible());
    // The update mark reaches the settings page while the capture page shows.
    window->updateAppUpgardeBtnState();
    for (const char* page : settings) {
        ASSERT_NE(child(*window, page), nullptr) << page;
        EXPECT_FALSE(child(*window, page)->isVisible()) << page << " shows over the capture page";
    }
    EXPECT_TRUE(child(*window, "widgetMultiple")->isVisible());
}

TEST_F(MainWindowTest, ScreenshotShowsTheCapturePageWithItsControlsWhereTheFormPutsThem)
{
    setCommon("is_first_run", false);
    auto window = startedWindow();
    window->resize(1300, 950);
    QTest::qWait(200);
    const QImage shot = window->grab().toImage();
    // The grabbed picture is measured in device pixels, so the expected size is scaled by the
    // picture's own ratio.
    ASSERT_EQ(shot.size(), QSize(1300, 950) * shot.devicePixelRatio());

    // The record button sits in the control panel below the canvas, its red mark in its middle; the
    // page's layout keeps the right controls 886 pixels from the window's right edge.
    QWidget* record = child(*window, "btnRecord");
    // Worked out, x is 220 + 414 + 278 = 912 and y is 950 - 25 - 258 + 20 = 687. The 414 depends
    // on the window being 1300 wide, which is why the test resizes it first.
    EXPECT_EQ(record->mapTo(window.get(), QPoint(0, 0)), QPoint(220 + (1300 - 886) + 278, 950 - 25 - 258 + 20));
    const QColor mark = shot.pixelColor(record->mapTo(window.get(), QPoint(90, 62)));
    EXPECT_GT(mark.red(), 180);
    EXPECT_LT(mark.green(), 100);
    // The canvas shows its grey, not black, beside the fitted preview, and the left bar its source buttons.
    // The preview is a native window the engine draws in, which a grab of the widgets cannot read.
    QWidget* canvas = child(*window, "widgetCanvas");
    const QRect preview = window->getMainPage().getVideoWidget()->geometry();
    ASSERT_GT(canvas->height(), preview.height()) << "a 16:9 preview leaves a bar of the canvas";
    // Half of the preview's top offset lies in the middle of the grey bar above it, whatever
    // height the bar has. The check before this one makes sure that such a bar exists.
    EXPECT_EQ(shot.pixelColor(canvas->mapTo(window.get(), QPoint(300, preview.top() / 2))), QColor(0x30, 0x30, 0x30));
    QWidget* addDevice = child(*window, "btnAddDevice");
    EXPECT_EQ(addDevice->mapTo(window.get(), QPoint(0, 0)), QPoint(3, 120 + 30 + 65 + 30));
    EXPECT_TRUE(addDevice->isVisible());
    // The preview's place in window coordinates, the same ones the loop below walks through, so
    // that its unreadable pixels can be left out of the count.
    const QRect surface(canvas->mapTo(window.get(), preview.topLeft()), preview.size());
    int lit = 0;
    int counted = 0;
    // Every tenth pixel in both directions is enough: a 1300 by 950 picture gives 130 by 95 =
    // 12350 samples, less those on the preview. The canvas grey 0x30 is 48, above the limit of 24,
    // so it counts as lit while black does not.
    for (int y = 0; y < shot.height(); y += 10) {
        for (int x = 0; x < shot.width(); x += 10) {
            if (surface.contains(x, y))
                continue;
            ++counted;
            lit += qGray(shot.pixel(x, y)) > 24 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, counted / 2) << "more than half of the window beside the preview is not black";
}

TEST_F(MainWindowTest, AddDeviceWithNoneConnectedSaysNoneIsConnected)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    QCoreApplication::installTranslator(&english);
    setCommon("is_first_run", false);
    auto window = startedWindow();
    auto* addDevice = child<QPushButton>(*window, "btnAddDevice");
    // The button gets its state and its text some time after the start step, so both are awaited
    // together. If the wait times out, the next check still runs and reports the text that was
    // there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !addDevice->toolTip().isEmpty() && !addDevice->isEnabled(); }, 10000));
    EXPECT_EQ(addDevice->toolTip().toStdString(), "No device of this kind is connected.");
    QCoreApplication::removeTranslator(&english);
}

TEST_F(MainWindowTest, FirstRunTestsPerformanceBeforeMultipleMode)
{
    auto window = startedWindow();
    const int test = firstLineWith(log, "Load Scene::Start");
    const int multiple = firstLineWith(log, "MainPage::onBtnMultiClicked");
    // Only the first index needs this check: a second index greater than one that is at least 0
    // was found as well.
    ASSERT_GE(test, 0);
    EXPECT_GT(multiple, test);
    EXPECT_EQ(window->getMainPage().getPreviewMode(), PREVIEW_MODE_MULTIPLE);
}

TEST_F(MainWindowTest, SavedSingleModeGoesThroughTheSingleButtonWithoutATest)
{
    setCommon("is_first_run", false);
    // The stored 2 stands for single mode here: the start then logs the single button's handler
    // and not the multiple one's.
    setCommon("display_mode", 2);
    auto window = startedWindow();
    EXPECT_GE(firstLineWith(log, "MainPage::onBtnSingleClicked"), 0);
    EXPECT_LT(firstLineWith(log, "Load Scene::Start"), 0);
    EXPECT_LT(firstLineWith(log, "MainPage::onBtnMultiClicked"), 0);
}

// No start timers: the exposed window starts the page, in the order its steps depend on, and gives
// the cards their stored choices.
TEST_F(MainWindowTest, ExposedWindowStartsThePageInItsOrderThenAppliesTheCardsChoices)
{
    setCommon("is_first_run", false);
    auto window = startedWindow();
    // The cards get their choices after the window has stopped starting, so the helper's wait does
    // not cover this step.
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstLineWith(log, "MainWindow::applyDeviceChoices") >= 0; }, 10000));
    const int exposed = firstLineWith(log, "MainWindow::onExposed");
    const int shown = firstLineWith(log, "MainWindow::slotShowEvent");
    const int led = firstLineWith(log, "MainPage::changeDeviceLed");
    const int multiple = firstLineWith(log, "MainPage::onBtnMultiClicked");
    const int choices = firstLineWith(log, "MainWindow::applyDeviceChoices");
    // Without this, an exposure that was never logged would give -1 and pass as earlier than
    // everything. With it, each comparison below also proves that the later step was logged.
    ASSERT_GE(exposed, 0) << "the page was started by the fallback timer, not by the exposure";
    EXPECT_LT(exposed, shown);
    EXPECT_LT(shown, led);
    EXPECT_LT(led, multiple);
    EXPECT_LT(exposed, choices);
    EXPECT_EQ(window->getMainPage().getPreviewMode(), PREVIEW_MODE_MULTIPLE);
}

// Each write of a settings file syncs the disk: a start that changes no setting writes none of
// them again, while the first start writes what it makes.
TEST_F(MainWindowTest, AStartThatChangesNoSettingWritesNoSettingsFileAgain)
{
    setCommon("is_first_run", false);
    // Hands the window back so that the caller decides how long it lives: the first is destroyed
    // at once, the second stays while the writes are counted.
    const auto startAndWaitForTheCards = [&] {
        auto window = startedWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return firstLineWith(log, "MainWindow::applyDeviceChoices") >= 0; }, 10000));
        return window;
    };
    const char* const names[] = {"common_setting", "record_setting", "playback_list"};
    // The first start creates the files, and its window is gone before the watching begins, so
    // neither its start nor its end adds to the counts.
    startAndWaitForTheCards().reset();
    for (const char* name : names)
        EXPECT_TRUE(QFileInfo::exists(env.settingsFile(name))) << name << " was not made";

    // Held by pointer, so a watcher stays at its address while the vector grows.
    std::vector<std::unique_ptr<FileWrites>> writes;
    for (const char* name : names) {
        writes.push_back(std::make_unique<FileWrites>(env.settingsFile(name)));
        ASSERT_TRUE(writes.back()->watching());
    }
    // The line about the cards' choices from the first start is still in the log and would end the
    // second wait before that start had done its work.
    log.clear();
    auto second = startAndWaitForTheCards();
    EXPECT_EQ(second->getMainPage().getPreviewMode(), PREVIEW_MODE_MULTIPLE);
    for (size_t i = 0; i < writes.size(); ++i)
        EXPECT_EQ(writes[i]->count(), 0) << names[i] << " was written again";
}

TEST_F(MainWindowTest, StartStepThatFindsTheModeShownStillEndsStarting)
{
    setCommon("is_first_run", false);
    auto window = startedWindow();
    // Runs the start step a second time with multiple mode already shown, so there is no mode
    // change left for it to make. The flag is read right after the call, without a turn of the
    // event loop.
    window->slotShowEvent();
    EXPECT_FALSE(window->isStarting()) << "hot-plug handling must not stay off";
}

TEST_F(MainWindowTest, EmptyClientIdIsReplacedOnceByABracedUuid)
{
    setCommon("user_experience", true);
    setCommon("user_uuid", QString());
    QString first;
    {
        MainWindow window;
        // Read while the window still lives, so the id has to be in the settings by the end of the
        // constructor and not only when the window closes.
        first = common("user_uuid").toString();
        ASSERT_NE(window.getUec(), nullptr);
    }
    // Between the braces stand 36 characters: the 32 lower-case hex digits of a UUID and its 4
    // dashes.
    EXPECT_TRUE(QRegularExpression("^\\{[0-9a-f-]{36}\\}$").match(first).hasMatch()) << first.toStdString();
    // One window at a time: the windows share the engine's one device monitor.
    {
        MainWindow again;
        EXPECT_EQ(common("user_uuid").toString(), first);
    }
    setCommon("user_experience", false);
    MainWindow withoutTelemetry;
    EXPECT_EQ(withoutTelemetry.getUec(), nullptr);
}

TEST_F(MainWindowTest, UsageDataNeedsAStoredConsentAndItsWithdrawalStopsAtOnce)
{
    {
        MainWindow unanswered;
        EXPECT_EQ(unanswered.getUec(), nullptr) << "no answer is no consent";
    }
    setCommon("user_experience", true);
    MainWindow window;
    ASSERT_NE(window.getUec(), nullptr);
    // Both calls change the stored answer, but only the withdrawal acts on the running window; the
    // object that was dropped does not come back with the later consent.
    window.setUserExperience(false);
    EXPECT_EQ(window.getUec(), nullptr);
    EXPECT_FALSE(common("user_experience").toBool());
    window.setUserExperience(true);
    EXPECT_EQ(window.getUec(), nullptr) << "a new consent takes effect at the next start";
    EXPECT_TRUE(common("user_experience").toBool());
}

TEST_F(MainWindowTest, DialTurnsClockwiseAndItsLastStepLandsOnTheTarget)
{
    setCommon("is_first_run", false);
    auto window = startedWindow();
    const QList<qreal> toSettings = turnWith(*window, "btn_setting");
    // The checks below read the entry before the last, and at least three entries mean that the
    // dial passed through an angle between its start and its target.
    ASSERT_GE(toSettings.size(), 3);
    EXPECT_EQ(toSettings.last(), 240.0);
    EXPECT_NE(toSettings[toSettings.size() - 2], 240.0);
    // The step before the last is close to the target but not on it: within 2 degrees of 240. The
    // last step then sets the exact angle, so no rounding is carried into the next turn.
    EXPECT_NEAR(toSettings[toSettings.size() - 2], 240.0, 2.0);
    EXPECT_EQ(child<QLabel>(*window, "textButtonStatus")->text(), "Settings");
    EXPECT_FALSE(child(*window, "widgetCanvas")->isVisible());

    // Angles add up and are not wrapped at 360: 0 to 240 for the settings, +120 to 360 for the
    // capture page, +120 to 480 for the library and +240 to 720. Each multiple of 360 is the
    // capture page again.
    EXPECT_EQ(turnWith(*window, "btn_main").last(), 360.0) << "back to the capture page is +120";
    EXPECT_EQ(child<QLabel>(*window, "textButtonStatus")->text(), "Capture / Stream");
    EXPECT_TRUE(child(*window, "widgetCanvas")->isVisible());

    EXPECT_EQ(turnWith(*window, "btn_file").last(), 480.0);
    EXPECT_TRUE(child(*window, "btnUploadStatus")->isVisible()) << "only the library shows it";
    EXPECT_EQ(turnWith(*window, "btn_main").last(), 720.0) << "library to capture page is +240";
}

// Each page's caption beside the dial lies clear of the dial's orange line, and where it takes two
// lines it breaks between words only, in English and in Japanese alike.
TEST_F(MainWindowTest, ThePageCaptionLiesClearOfTheDialAndBreaksBetweenWordsOnly)
{
    setCommon("is_first_run", false);
    for (const char* code : {"en", "ja"}) {
        SCOPED_TRACE(code);
        QTranslator language;
        ASSERT_TRUE(language.load(QStringLiteral(":/brevant_%1.qm").arg(QLatin1String(code))));
        QCoreApplication::installTranslator(&language);
        // Built after the translator is installed, so the window takes its texts in this language
        // from the start.
        auto window = startedWindow();
        auto* caption = child<QLabel>(*window, "textButtonStatus");
        // The window starts on the capture page, so with btn_main last every click leads to
        // another page. That matters because turnWith() reports a failure when the dial does not
        // move.
        for (const char* page : {"btn_setting", "btn_file", "btn_main"}) {
            SCOPED_TRACE(page);
            turnWith(*window, page);
            // The dial's lines are drawn by the window around the dial, not by the dial's own widget.
            const QImage shot = window->grab(QRect(0, 0, 220, 120)).toImage().convertToFormat(QImage::Format_RGB32);
            keepScreenshot(shot, QStringLiteral("page-caption-%1-%2").arg(QLatin1String(code), QLatin1String(page)));
            int orange = 0;
            const QRect box(caption->mapTo(window.get(), QPoint(0, 0)), caption->size());
            // The bottom and right of a QRect are its last pixels, not one past them, so the loops
            // include both.
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    // Counts strong red with middling green and little blue. A pixel of 255, 165,
                    // 0 counts, while white does not because its green and blue are too high, so a
                    // light caption text is not taken for the line.
                    orange += c.red() > 180 && c.green() > 90 && c.green() < 190 && c.blue() < 90 ? 1 : 0;
                }
            }
            EXPECT_EQ(orange, 0) << "orange pixels under the caption " << caption->text().toStdString();
            // The caption's lines as the label lays them out.
            QTextLayout layout(caption->text(), caption->font());
            QTextOption wrapping;
            wrapping.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(wrapping);
            layout.beginLayout();
            // A line takes its share of the text when its width is set, so each one needs its
            // width before the next is created. The line that comes after the end of the text is
            // invalid and ends the loop.
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
                line.setLineWidth(caption->contentsRect().width());
            layout.endLayout();
            const QString text = caption->text();
            // Leaves out the last line, which ends with the text and not at a break; a caption on
            // one line has nothing to check.
            for (int i = 0; i + 1 < layout.lineCount(); ++i) {
                // A line's length includes the blank it breaks after. If "Capture / Stream" breaks
                // before "Stream", the first line starts at 0 with length 10, and the character at
                // 9 is that blank.
                const int end = layout.lineAt(i).textStart() + layout.lineAt(i).textLength();
                EXPECT_TRUE(text.at(end - 1).isSpace()) << "a line break inside a word: " << text.left(end).toStdString();
            }
        }
        // The window goes before its translator, so the removal does not send it a language
        // change, and the next round again has a single window.
        window.reset();
        QCoreApplication::removeTranslator(&language);
    }
}

TEST_F(MainWindowTest, LeavingOrClosingWhileRecordingAsksAndCancelKeepsRecording)
{
    setCommon("is_first_run", false);
    auto window = startedWindow();
    MainPage& page = window->getMainPage();
    // Sets the recording state directly, so the guards can be tested without a pipeline or a file
    // being written.
    page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_RECORD, false);
    // One answer for each question, by its name: the first for leaving the page with the dial, the
    // second for closing the window.
    qputenv("BREVANT_NOVA_TEST_ANSWERS", "switchmode=reject;quit=reject");

    child<QPushButton>(*window, "btn_setting")->click();
    // A wrongly started turn would show only after some time, so the test lets it happen before it
    // checks that the dial still stands at 0.
    QTest::qWait(600);
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_RECORD);
    EXPECT_EQ(dialOf(*window)->rotation(), 0.0);
    EXPECT_TRUE(child(*window, "widgetCanvas")->isVisible());
    EXPECT_TRUE(child(*window, "btn_setting")->isEnabled());
    // Shows that the question was asked and refused; a click that did nothing at all would pass
    // the checks above as well.
    EXPECT_GE(firstLineWith(log, "click rejected button!"), 0);

    // close() returns false when the window refuses its close event, which is how the rejected
    // question shows here.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isClosing());
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_RECORD);
}

// A closed window hears no more hot-plug: the engine's device monitor goes with the close and
// nothing the window runs afterwards makes it anew.
TEST_F(MainWindowTest, ClosingTakesTheDeviceMonitorDownForGood)
{
    setCommon("is_first_run", false);
    auto window = startedWindow();
    // Makes sure there was a monitor to take down, as otherwise the null after the close would say
    // nothing.
    ASSERT_NE(KivGstDeviceMonitor::existing(), nullptr);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(window->isClosing());
    EXPECT_EQ(KivGstDeviceMonitor::existing(), nullptr);
    // The status bar and the cards' choices still have their timers and queued steps.
    QTest::qWait(1500);
    EXPECT_EQ(KivGstDeviceMonitor::existing(), nullptr);
}

// A close before the start step ran: the queued show step, start step and cards' choices stand
// down, so no preview, no record-button poll and no device monitor follow the close.
TEST_F(MainWindowTest, AStartStepStillQueuedAtTheCloseStandsDown)
{
    setCommon("is_first_run", false);
    // The shared helper cannot be used, since it waits for the very step that must still be queued
    // here.
    auto window = std::make_unique<MainWindow>();
    window->getMainPage().setGraphFactory(std::make_unique<FakeMediaGraphFactory>());
    window->show();
    // No event loop runs between show() and close(), so what the showing queued is still waiting
    // when the close comes.
    EXPECT_TRUE(window->close());
    ASSERT_TRUE(window->isClosing());
    // Longer than the start's fallback timer and its single shot together.
    QTest::qWait(2000);
    EXPECT_LT(firstLineWith(log, "change preview mode:"), 0);
    EXPECT_LT(firstLineWith(log, "MainPage::onBtnMultiClicked"), 0);
    EXPECT_EQ(window->getMainPage().getPreviewMode(), PREVIEW_MODE_NONE);
    EXPECT_EQ(KivGstDeviceMonitor::existing(), nullptr);
}

// Signing an account out takes it off the capture page's list and stores the first entry as the
// selected account, also when no entry is left.
TEST_F(MainWindowTest, RemovingAStreamingAccountStoresTheFirstEntryAsSelected)
{
    // The second case removes the selected last entry, so the stored index has to move from 1 to
    // 0. The third removes the first of two, and index 0 then means the entry that moved up. The
    // first leaves an empty list and still stores 0.
    const struct {
        QStringList users;
        int selected;
        int removed;
        int entriesLeft;
    } cases[] = {{{"only"}, 0, 0, 0}, {{"first", "second"}, 1, 1, 1}, {{"first", "second"}, 0, 0, 1}};
    setCommon("is_first_run", false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.users.join(',').toStdString() + " without " + std::to_string(c.removed));
        // The accounts are in place before the window is built, as the capture page's list is
        // filled from them by the time the start has ended.
        TestAccounts::use({{"ServerUrl", "rtmp://127.0.0.1:1935/live"}, {"StreamKey", "k"},
                           {"TotalUserName", c.users}, {"CdnLoginSelectedIndex", c.selected}});
        auto window = startedWindow();
        window->removeMainPageCdnItem(c.removed);
        EXPECT_EQ(child<QComboBox>(*window, "cbCdnSelect")->count(), c.entriesLeft);
        EXPECT_EQ(CdnStreamingManager::getInstance()->getCurrentLoginCdnIndex(), 0);
    }
}

namespace {

// Stands in for the browser. QDesktopServices calls its handler by method name through the
// meta-object, so the class needs Q_OBJECT and a slot that takes a QUrl, and this file has to
// include its own generated moc source at the end.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

TEST_F(MainWindowTest, LogoOpensTheHomePageOfTheSetting)
{
    setCommon("home_page_url", "https://home.example.test/");
    UrlCatcher catcher;
    // Takes over the scheme for the whole process, so the click hands its address to the catcher
    // and no browser opens.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    MainWindow window;
    child<QPushButton>(window, "btnLogo")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !catcher.opened.isEmpty(); }, 5000));
    // Comes before the ASSERT below, which may leave the test early: the handler must not stay
    // registered for a catcher that is gone.
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.first(), QUrl("https://home.example.test/"));
}

// With the version service's address a closed local port, the start's query gets no answer: the
// settings page's "check for updates" then says the updates could not be checked, not that the
// software is up to date.
TEST_F(MainWindowTest, CheckForUpdatesWithTheServiceUnreachableSaysTheyCouldNotBeChecked)
{
    // Port 0 lets the system choose a free port. Listening once finds its number, and after the
    // close nothing answers there, so a connection fails without any real service being involved.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = probe.serverPort();
    probe.close();
    setCommon("is_first_run", false);
    setCommon("version_service_host", QStringLiteral("127.0.0.1:%1").arg(closedPort));
    auto window = startedWindow();
    // The check by hand should meet a start whose own query has already failed, so the test waits
    // for that failure in the log before it goes to the settings.
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstLineWith(log, "version query failed") >= 0; }, 30000))
        << "the start asks the service at the closed port";

    turnWith(*window, "btn_setting");
    // Looked up only after the turn, because the settings page with this button is not built until
    // its region first shows.
    auto* about = qobject_cast<QPushButton*>(widgetNamed("btn_about"));
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return about->isVisible(); }, 10000));
    QTest::mouseClick(about, Qt::LeftButton);
    auto* check = qobject_cast<QPushButton*>(widgetNamed("btnAboutCheckUpdate"));
    ASSERT_NE(check, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return check->isVisible(); }, 10000));

    // The notice is modal: read and close it from the event loop its run turns.
    QString told;
    QTimer answer;
    // Has to be connected and running before the click, which may not return until the modal
    // notice is closed; the timer still fires inside the notice's own event loop.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* notice = QApplication::activeModalWidget();
        auto* text = notice ? notice->findChild<QLabel*>("labelDescription") : nullptr;
        // No modal window yet, or one without this label: leave the timer running and look again
        // 50 ms later.
        if (!text)
            return;
        told = text->text();
        answer.stop();
        // Queued, so the notice closes after this handler has returned and not from within it. The
        // timer is stopped first, so the notice is answered once.
        QMetaObject::invokeMethod(notice, "accept", Qt::QueuedConnection);
    });
    answer.start(50);
    QTest::mouseClick(check, Qt::LeftButton);
    // The text may already be there when the click returns, and then this ends at once; otherwise
    // it gives the notice time to come up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 10000));
    EXPECT_EQ(told.toStdString(), "The update service could not be reached, so updates were not checked. "
                                  "Check the network connection and try again.");
}

#include "MainWindowTest.moc"
