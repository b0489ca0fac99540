/*
 * Starts the real main window with one test capture card and lets a timer-driven walker click
 * through the guided system test while the window is still starting. The walker also notes what
 * the result and report screens show before it leaves them. Afterwards the test works out the
 * grades and the total again from the stored scores and compares them with the noted screens, the
 * record settings and the preset box on the capture page. The settings, the card and the walker
 * have to be in place before the window is created.
 */
#include "capture/page/MainPage.h"
#include "foundation/SettingFiles.h"
#include "media/RecordSettingManager.h"
#include "perftest/DelegateSystemTest.h"
#include "perftest/KivSystemTestSettings.h"
#include "perftest/SystemTestResults.h"
#include "perftest/SystemTestScreens.h"
#include "window/MainWindow.h"

#include "support/AppTestEnvironment.h"
#include "support/TestCaptureDevices.h"

#include "KivTestDeviceProvider.h"
#include "device/KivGstDeviceMonitor.h"
#include "KivTestEngine.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

QWidget* shownTopLevel(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    }
    return nullptr;
}

// Clicks through the test's screens as the user does, step by step once each screen shows; the
// steps run from a timer, as the test runs inside the main window's own wait.
class ScreenDriver : public QObject {
public:
    // The walker waits until window is visible and ready agrees, calls look, then clicks button.
    // An empty ready or look is skipped. The names are kept as bare pointers, so they must outlive
    // the walk, as string literals do.
    struct Step {
        const char* window;
        const char* button;
        std::function<bool(QWidget*)> ready;
        std::function<void(QWidget*)> look;
    };

    explicit ScreenDriver(QList<Step> steps)
        : m_steps(std::move(steps))
    {
        connect(&m_poll, &QTimer::timeout, this, &ScreenDriver::poll);
        m_poll.start(50);
    }
    // Also true after a terminated run, which clears the steps, so the test has to check seen as
    // well.
    bool done() const { return m_steps.isEmpty(); }
    QStringList seen;

private:
    void poll()
    {
        if (m_steps.isEmpty())
            return m_poll.stop();
        // A run that ends terminated ends the walk; the test reports what it saw.
        if (QWidget* terminated = shownTopLevel("WidgetTestTerminated")) {
            seen << QStringLiteral("WidgetTestTerminated");
            m_steps.clear();
            if (auto* ok = terminated->findChild<QPushButton*>(QStringLiteral("btnOK")))
                ok->click();
            return;
        }
        const Step& step = m_steps.first();
        QWidget* window = shownTopLevel(step.window);
        // Nothing is lost by returning, as the next tick tries the same step again; the only time
        // limit is the one in the test's wait.
        if (!window || (step.ready && !step.ready(window)))
            return;
        seen << QString::fromLatin1(step.window);
        if (step.look)
            step.look(window);
        auto* button = window->findChild<QPushButton*>(QLatin1String(step.button));
        // The step goes before the click, because the click may run events and so bring poll back
        // in, which would then repeat the step. From here on the reference step is dangling, so
        // the button is looked up first.
        m_steps.removeFirst();
        if (button)
            button->click();
    }

    QList<Step> m_steps;
    QTimer m_poll;
};

// Three steps share one window name and one button, so only the scene tells them apart. A loaded
// screen is required too, since the frame can be empty between scenes.
bool frameShows(QWidget* window, TestScene scene)
{
    auto* frame = qobject_cast<WidgetSystemTest*>(window);
    return frame && frame->currentScene() == scene && frame->loadedScreen();
}

} // namespace

// The first start on a machine with a capture card: the user runs the guided test from its start
// screen, the capture page measures with the real engine, and the result, the report, the stored
// scores and the record preset follow from what was measured.
TEST(SystemTestEndToEnd, TheFirstStartMeasuresGradesAndSetsTheRecordPreset)
{
    AppTestEnvironment env;
    KivTestEngine::start();
    qputenv("BREVANT_NOVA_TEST_ANSWERS", "systemtest=manual");
    QSettings common(env.settingsFile("common_setting"), QSettings::NativeFormat);
    common.setValue("performance_test_run_seconds", 8);
    common.setValue("sense_resolution", "1280x720");
    common.setValue("sense_framerate", "30");
    // Writes the values to disk now, so that the application finds them when it reads its settings
    // through an object of its own.
    common.sync();

    KivTestDeviceProvider::prepare();
    KivTestDeviceProvider::clear();
    GstDevice* card = TestCaptureDevices::camera(
        QStringLiteral("LB24 box"), 0x0D5B, 0x2A46, 1,
        QStringLiteral("video/x-raw, format=YUY2, width=1280, height=720, framerate=30/1"), QStringLiteral("BOX"),
        QStringLiteral("videotestsrc"));
    KivTestDeviceProvider::add(card);
    const TestCaptureDevices::DeviceReader reader(1, card);
    KivTestDeviceProvider::start();
    KivGstDeviceMonitor::destroyInstance();

    // No run can total -1, so a result screen that was never looked at fails the comparison below.
    // The walker's lambdas hold these locals by reference, so they are declared before it.
    int shownTotal = -1;
    QColor shownColour;
    QStringList faces;
    ScreenDriver driver({
        {"WidgetSystemTestStart", "btnRunTest", nullptr, nullptr},
        {"WidgetSystemTest", "btn_1", [](QWidget* w) { return frameShows(w, TestScene::Phase0); }, nullptr},
        {"WidgetSystemTest", "btn_1", [](QWidget* w) { return frameShows(w, TestScene::Result); },
         [&](QWidget* w) {
             auto* content = w->findChild<WidgetTestResultContent*>();
             shownColour = content->ringColour();
             // The ring holds the total divided by 100, so 55 points read 0.55; rounding removes
             // the floating-point error that a plain cast could turn into a lost point.
             shownTotal = qRound(content->ringValue() * 100);
         }},
        {"WidgetSystemTest", "btn_1", [](QWidget* w) { return frameShows(w, TestScene::Report); },
         [&](QWidget* w) {
             auto* report = w->findChild<WidgetTestReport*>();
             for (int item = 0; item < kTestItemCount; ++item)
                 faces << report->itemFace(item);
         }},
        {"WidgetTestPhase8", "btnOK", nullptr, nullptr},
    });

    MainWindow window;
    window.show();
    // The wait runs the event loop, which lets the walker's timer fire during the start. On a
    // timeout the message shows how far the walk came.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isStarting(); }, 300000))
        << "the test's screens went " << driver.seen.join(" > ").toStdString() << "\n"
        << KivTestEngine::logText().right(4000).toStdString();
    ASSERT_TRUE(driver.done()) << driver.seen.join(" > ").toStdString();
    ASSERT_FALSE(driver.seen.contains("WidgetTestTerminated")) << KivTestEngine::logText().right(6000).toStdString();
    qunsetenv("BREVANT_NOVA_TEST_ANSWERS");

    // What is stored: the date, the tested mark and a score for every item.
    EXPECT_TRUE(KivSystemTestSettings::isSystemTested());
    EXPECT_FALSE(KivSystemTestSettings::getTestDate().isEmpty());
    // Summed from the store independently of the screens, so that a mismatch between what was
    // saved and what was shown is caught.
    int total = 0;
    QSettings stored(BREvantNova::getPerformanceTestSettingsFilePath(), QSettings::IniFormat);
    for (int item = 0; item < kTestItemCount; ++item) {
        const QString group = QLatin1String(KivSystemTestSettings::kTestItemGroup[item]);
        EXPECT_TRUE(stored.contains(group + "/TEST_SCORE_CPU")) << group.toStdString();
        const TestResult grade = KivSystemTestSettings::calculateScores(KivSystemTestSettings::getTestScore(TestItem(item)));
        total += testResultPoints(grade);
        const char* face = grade == NO_PROBLEM ? "smile_1.png" : grade == ACCEPTABLE ? "medium_2.png" : "cry_3.png";
        EXPECT_EQ(faces.value(item), face) << group.toStdString();
    }
    // Real measurements differ between machines, so only their possible range is checked.
    const TestScore measured = KivSystemTestSettings::getTestScore(SINGLE_1080P60);
    EXPECT_GE(measured.cpu, 0);
    EXPECT_LE(measured.cpu, 100);
    EXPECT_GT(measured.framerate, 0);
    EXPECT_EQ(shownTotal, total);
    EXPECT_EQ(shownColour, total >= 70 ? QColor(43, 209, 0) : total >= 45 ? QColor(229, 118, 9) : QColor(198, 33, 30));

    // The run's files are gone from the private folder.
    const QString folder = MainPage::applicationTempFolder();
    EXPECT_FALSE(QFile::exists(folder + "/temp.mp4"));
    EXPECT_EQ(QFile::permissions(folder) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    // The record preset the total gives, in the store and on the capture page.
    const int quality = DelegateSystemTest::recordQualityForTotal(total);
    // The store answers for its current device, so the multiple-source entry is selected before
    // the index is read.
    RecordSettingManager* store = RecordSettingManager::getInstance();
    store->updateCurrentDeviceId("DeviceMulti");
    EXPECT_EQ(store->getRecordQualitySelectedIndex(), quality);
    MainPage& page = window.getMainPage();
    // The preset box is compared with the multiple-source quality, so the page has to be in that
    // mode first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.getPreviewMode() == PREVIEW_MODE_MULTIPLE; }, 20000));
    auto* presets = window.findChild<QComboBox*>("cbRecordQuality");
    ASSERT_NE(presets, nullptr);
    EXPECT_EQ(presets->currentIndex(), quality);
    window.close();
    KivTestDeviceProvider::clear();
}
