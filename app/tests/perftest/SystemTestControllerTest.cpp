/*
 * Runs DelegateSystemTest through its screens against a scripted agent, so the choice of items,
 * the grading, the stored scores and the preset can be checked without recording anything. The
 * controller asks the agent to measure an item, the agent answers with its result signal, and that
 * answer decides which item comes next. Helpers find the windows by object name and click their
 * buttons while running the event loop, which the delayed results need in order to arrive. The
 * tests then compare the agent's logs, the settings file and the visible windows.
 */
#include "perftest/DelegateSystemTest.h"
#include "perftest/KivSystemTestSettings.h"
#include "perftest/SystemTestAgent.h"
#include "perftest/SystemTestResults.h"
#include "perftest/SystemTestScreens.h"

#include "foundation/SettingFiles.h"

#include "support/AppTestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

constexpr qint64 kPlentyOfDisk = 100000000000LL;

// The capture page as the test scripts it: which items start, and the means each one reports.
class ScriptedAgent : public QObject, public SystemTestAgent {
    Q_OBJECT

public:
    // The third field stays 0 because the result signal carries only the other four values; the
    // disk figure reaches the controller through setFreeDiskSpace.
    std::function<TestScore(TestItem)> scoreOf = [](TestItem) { return TestScore{10, 10, 0, 60, 60}; };
    std::function<bool(TestItem)> starts = [](TestItem) { return true; };
    bool answers = true;
    // Holds started items in order; a refused item returns before the append and is missing here.
    QList<TestItem> measured;
    QList<QString> defaults;
    int stops = 0;
    int idles = 0;

    void change2IdleMode() override { ++idles; }
    bool measureRecordPerformance(PREVIEW_MODE mode, int width, int height, int fpsN, int fpsD) override
    {
        const TestItem item = itemOf(mode, width, height, fpsN, fpsD);
        if (!starts(item))
            return false;
        measured.append(item);
        if (answers) {
            const TestScore score = scoreOf(item);
            // The zero timer sends the result from the event loop, after this call has returned
            // true. Emitting it right here would re-enter the controller before it knows that the
            // item started. The score is captured by value because the local is gone by then.
            QTimer::singleShot(0, this, [this, score] { Q_EMIT result(score.cpu, score.mem, score.framerate, score.frameBase); });
        }
        return true;
    }
    void stopRecordPerformanceMeasurement() override { ++stops; }
    void changeRecordMultiDefaultProfile(int quality) override { defaults << QStringLiteral("multi %1").arg(quality); }
    void changeRecordSingleDefaultProfile(int quality) override { defaults << QStringLiteral("single %1").arg(quality); }
    QMetaObject::Connection connectMeasurementResult(QObject* receiver, MeasurementResult onResult) override
    {
        return connect(this, &ScriptedAgent::result, receiver, std::move(onResult));
    }

Q_SIGNALS:
    void result(int cpu, int mem, double framerate, double settingFramerate);

private:
    static TestItem itemOf(PREVIEW_MODE mode, int width, int height, int fpsN, int fpsD)
    {
        for (int i = 0; i < kTestItemCount; ++i) {
            const auto& m = DelegateSystemTest::kMeasurements[i];
            if (m.mode == mode && m.width == width && m.height == height && m.fpsN == fpsN && m.fpsD == fpsD)
                return TestItem(i);
        }
        // ADD_FAILURE records the failure without returning, as a function with a return value
        // needs; the item below only satisfies the signature.
        ADD_FAILURE() << "no such measurement";
        return SINGLE_4KP60;
    }
};

QWidget* visibleWindow(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    }
    return nullptr;
}

// Looks before running events, so a window already open is returned at once; gives null after ms
// milliseconds.
QWidget* waitForWindow(const char* name, int ms = 5000)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms) {
        if (QWidget* w = visibleWindow(name))
            return w;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return nullptr;
}

// The button's slots run inside click(), and the event pass after it delivers what they queued.
// True means that the button was found, not that the screen changed.
bool click(const char* window, const char* button)
{
    QWidget* w = waitForWindow(window);
    auto* b = w ? w->findChild<QPushButton*>(QLatin1String(button)) : nullptr;
    if (!b)
        return false;
    b->click();
    QCoreApplication::processEvents();
    return true;
}

TestScore idealScore()
{
    return TestScore{10, 10, 0, 60, 60};
}

TestScore poorScore()
{
    return TestScore{90, 10, 0, 60, 60};
}

class SystemTestController : public testing::Test {
protected:
    // Members are destroyed in reverse order, so the controller goes first, while the agent whose
    // address it was given and the environment still exist.
    AppTestEnvironment env;
    ScriptedAgent agent;
    DelegateSystemTest test;
    bool finished = false;

    void SetUp() override
    {
        // The test clicks the screens itself.
        qputenv("BREVANT_NOVA_TEST_ANSWERS", "systemtest=manual");
        test.setFreeDiskSpace(kPlentyOfDisk);
        test.setTestAgent(&agent);
        QObject::connect(&test, &DelegateSystemTest::testDidFinish, [this] { finished = true; });
    }

    // TestScene::Start, intro OK: the measurements run.
    void runToMeasurements()
    {
        test.enterSence(TestScene::Start);
        ASSERT_TRUE(click("WidgetSystemTestStart", "btnRunTest"));
        ASSERT_TRUE(click("WidgetSystemTest", "btn_1"));
    }

    // TestScene::Result OK, report OK, closing OK.
    void finishNormally()
    {
        // Result and report are two scenes of one frame with the same OK button, hence the same
        // click twice.
        ASSERT_TRUE(click("WidgetSystemTest", "btn_1"));
        ASSERT_TRUE(click("WidgetSystemTest", "btn_1"));
        ASSERT_TRUE(click("WidgetTestPhase8", "btnOK"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(finished);
    }

    // The variable belongs to the whole process and would otherwise reach later tests.
    void TearDown() override { qunsetenv("BREVANT_NOVA_TEST_ANSWERS"); }

    QString file() const { return BREvantNova::getPerformanceTestSettingsFilePath(); }
};

TEST_F(SystemTestController, AMachineWithoutProblemsMeasuresTheFastestItemsAndGetsTheOptimalPreset)
{
    agent.scoreOf = [](TestItem) { return idealScore(); };
    runToMeasurements();
    ASSERT_NE(waitForWindow("WidgetSystemTest"), nullptr);
    // A good 1080p60 leads up to 4K30 and then 4K60, so 1080p30 and 720p are skipped in both
    // modes. Six items are measured, yet the loop below expects the CPU value 10 for the skipped
    // ones too.
    EXPECT_EQ(agent.measured, (QList<TestItem>{SINGLE_1080P60, SINGLE_4KP30, SINGLE_4KP60, MULTI_1080P60,
                                               MULTI_4KP30, MULTI_4KP60}));
    EXPECT_EQ(test.totalScore(), 110);
    auto* frame = qobject_cast<WidgetSystemTest*>(visibleWindow("WidgetSystemTest"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->currentScene(), TestScene::Result);
    EXPECT_EQ(frame->findChild<QPushButton*>("btn_2")->isVisible(), false);
    for (int i = 0; i < kTestItemCount; ++i)
        EXPECT_EQ(KivSystemTestSettings::getTestScore(TestItem(i)).cpu, 10) << i;
    EXPECT_TRUE(KivSystemTestSettings::isSystemTested());
    finishNormally();
    EXPECT_EQ(agent.defaults, (QList<QString>{"multi 0", "single 0"}));
}

TEST_F(SystemTestController, APoorMachineMeasuresTheSlowestItemsAndGetsTheNormalPreset)
{
    agent.scoreOf = [](TestItem) { return poorScore(); };
    runToMeasurements();
    ASSERT_NE(waitForWindow("WidgetSystemTest"), nullptr);
    // A poor 1080p60 leads down instead, to 1080p30 and then 720p, and no 4K item is tried.
    EXPECT_EQ(agent.measured, (QList<TestItem>{SINGLE_1080P60, SINGLE_1080P30, SINGLE_720P, MULTI_1080P60,
                                               MULTI_1080P30, MULTI_720P}));
    EXPECT_EQ(test.totalScore(), 0);
    finishNormally();
    EXPECT_EQ(agent.defaults, (QList<QString>{"multi 2", "single 2"}));
}

TEST_F(SystemTestController, SkippedItemsTakeTheScoreOfTheItemThatStandsForThem)
{
    // 4K30 in multiple mode fails: its score also stands for 4K60; 1080p30 in multiple mode passes.
    agent.scoreOf = [](TestItem item) { return item == MULTI_4KP30 ? poorScore() : idealScore(); };
    runToMeasurements();
    ASSERT_NE(waitForWindow("WidgetSystemTest"), nullptr);
    EXPECT_EQ(KivSystemTestSettings::getTestScore(MULTI_4KP60).cpu, 90);
    EXPECT_FALSE(agent.measured.contains(MULTI_4KP60));
}

TEST_F(SystemTestController, TotalsGiveTheirRecordQuality)
{
    // Both ends of each band are tested: 70 to 110 gives 0, 45 to 69 gives 1, and 0 to 44 gives 2.
    const std::pair<int, int> cases[] = {{110, 0}, {70, 0}, {69, 1}, {45, 1}, {44, 2}, {0, 2}};
    for (auto [total, quality] : cases)
        EXPECT_EQ(DelegateSystemTest::recordQualityForTotal(total), quality) << total;
}

TEST_F(SystemTestController, AnItemThatCannotStartIsPoorNowWhateverAnEarlierRunStored)
{
    // With good scores already stored for every item, a controller that merely passed over the
    // refused item would still read it as good.
    for (int i = 0; i < kTestItemCount; ++i)
        KivSystemTestSettings::setTestScore(TestItem(i), TestScore{5, 5, kPlentyOfDisk, 60, 60});
    agent.starts = [](TestItem item) { return item != SINGLE_1080P60; };
    runToMeasurements();
    ASSERT_NE(waitForWindow("WidgetSystemTest"), nullptr);
    // The refusal counts as a poor 1080p60, so the run goes down to 1080p30 and 4K60 is graded
    // poor untried.
    EXPECT_EQ(agent.measured.first(), SINGLE_1080P30);
    EXPECT_EQ(KivSystemTestSettings::calculateScores(KivSystemTestSettings::getTestScore(SINGLE_1080P60)), POOR);
    EXPECT_EQ(KivSystemTestSettings::calculateScores(KivSystemTestSettings::getTestScore(SINGLE_4KP60)), POOR);
}

TEST_F(SystemTestController, ARunThatMeasuredNothingEndsTerminatedAndWritesNothing)
{
    KivSystemTestSettings::setTestScore(SINGLE_720P, TestScore{5, 5, kPlentyOfDisk, 60, 60});
    KivSystemTestSettings::setSystemTested(true);
    const QByteArray before = AppTestEnvironment::readFile(file());
    agent.starts = [](TestItem) { return false; };
    test.enterSence(TestScene::Start);
    ASSERT_TRUE(click("WidgetSystemTestStart", "btnRunTest"));
    const QByteArray afterIntro = AppTestEnvironment::readFile(file());
    ASSERT_TRUE(click("WidgetSystemTest", "btn_1"));
    ASSERT_TRUE(click("WidgetTestTerminated", "btnOK"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(agent.defaults.isEmpty());
    EXPECT_NE(before, afterIntro) << "the intro writes the test date";
    // Reading the keys directly tells a score that was never written from one that reads back as a
    // default. The earlier 720p value 5 has to survive.
    QSettings settings(file(), QSettings::IniFormat);
    EXPECT_EQ(settings.value("SINGLE_720P/TEST_SCORE_CPU").toInt(), 5);
    EXPECT_FALSE(settings.contains("SINGLE_1080P60/TEST_SCORE_CPU"));
    EXPECT_TRUE(KivSystemTestSettings::isSystemTested());
}

TEST_F(SystemTestController, TheWatchdogStopsTheMeasurementAndALateResultChangesNothing)
{
    agent.answers = false;
    // 200 ms is far below the five seconds waitForWindow allows, so the watchdog fires within the
    // wait.
    test.setWatchdogInterval(200);
    runToMeasurements();
    ASSERT_NE(waitForWindow("WidgetTestTerminated"), nullptr);
    EXPECT_EQ(agent.stops, 1);
    EXPECT_EQ(agent.measured, QList<TestItem>{SINGLE_1080P60});
    // Sent by hand once the watchdog has ended the run. A controller still listening would store
    // this score or start a second item, which the checks below rule out.
    Q_EMIT agent.result(10, 10, 60, 60);
    QCoreApplication::processEvents();
    EXPECT_EQ(agent.measured.size(), 1);
    EXPECT_FALSE(QSettings(file(), QSettings::IniFormat).contains("SINGLE_1080P60/TEST_SCORE_CPU"));
    ASSERT_TRUE(click("WidgetTestTerminated", "btnOK"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(KivSystemTestSettings::isSystemTested());
}

TEST_F(SystemTestController, LeavingAtTheStartEndsAtOnceAndCancelAtTheIntroAsksAgain)
{
    test.enterSence(TestScene::Start);
    ASSERT_TRUE(click("WidgetSystemTestStart", "btnRunTest"));
    ASSERT_TRUE(click("WidgetSystemTest", "btn_2"));
    EXPECT_FALSE(finished);
    // The date is already stored when the intro is cancelled, although nothing was measured.
    EXPECT_FALSE(KivSystemTestSettings::getTestDate().isEmpty());
    ASSERT_TRUE(click("WidgetSystemTestStart", "btnLeave"));
    EXPECT_TRUE(finished);
    EXPECT_TRUE(agent.measured.isEmpty());
    EXPECT_FALSE(KivSystemTestSettings::isSystemTested());
}

} // namespace

#include "SystemTestControllerTest.moc"
