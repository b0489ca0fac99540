/*
 * Runs the system test as a chain of screens: start, introduction, measuring, result, report and
 * closing, with a separate screen for a test that was cut short. enterSence shows a scene, the
 * screen reports back through sceneDidFinish, and finishScene closes it and picks the next one. In
 * the measuring scene, execute asks the agent for a measurement, measurementResult stores the
 * answer, and nextTest chooses the next item from the grade until endPhase1. A watchdog limits
 * that scene. The agent has to be set beforehand, since without one nothing is measured.
 */
#include "perftest/DelegateSystemTest.h"

#include "foundation/KivTestAnswers.h"
#include "perftest/KivSystemTestSettings.h"
#include "perftest/SystemTestAgent.h"
#include "perftest/SystemTestScreens.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QStorageInfo>
#include <QTimer>

namespace {

// The scene's value is used as the index, so the names must stay in the order of the enum, with
// Start at 0.
const char* sceneName(TestScene scene)
{
    static const char* const kNames[] = {"Start",  "Phase0", "Phase1", "Phase2", "Phase3",        "Phase4",
                                         "Phase5", "Result", "Report", "Phase8", "TestTerminated"};
    return (scene >= TestScene::Start && scene <= TestScene::TestTerminated) ? kNames[int(scene)] : "";
}

// Relies on Start and TestTerminated being the first and last scenes; a scene added outside that
// range would be ignored everywhere.
bool isKnownScene(TestScene scene)
{
    return scene >= TestScene::Start && scene <= TestScene::TestTerminated;
}

} // namespace

// Indexed by the TestItem value, so a row's place must match the enum: the single rows list 4K at
// 60 first, the multi rows 4K at 30 first. The last two numbers are the frame rate as a fraction,
// 60 over 1 for 60 frames per second.
const DelegateSystemTest::Measurement DelegateSystemTest::kMeasurements[kTestItemCount] = {
    {"SINGLE_4KP60", PREVIEW_MODE_SINGLE, 3840, 2160, 60, 1},
    {"SINGLE_4KP30", PREVIEW_MODE_SINGLE, 3840, 2160, 30, 1},
    {"SINGLE_1080P60", PREVIEW_MODE_SINGLE, 1920, 1080, 60, 1},
    {"SINGLE_1080P30", PREVIEW_MODE_SINGLE, 1920, 1080, 30, 1},
    {"SINGLE_720P", PREVIEW_MODE_SINGLE, 1280, 720, 30, 1},
    {"MULTI_4KP30", PREVIEW_MODE_MULTIPLE, 3840, 2160, 30, 1},
    {"MULTI_4KP60", PREVIEW_MODE_MULTIPLE, 3840, 2160, 60, 1},
    {"MULTI_1080P60", PREVIEW_MODE_MULTIPLE, 1920, 1080, 60, 1},
    {"MULTI_1080P30", PREVIEW_MODE_MULTIPLE, 1920, 1080, 30, 1},
    {"MULTI_720P", PREVIEW_MODE_MULTIPLE, 1280, 720, 30, 1},
};

DelegateSystemTest::DelegateSystemTest(QObject* parent)
    : QObject(parent)
{
    // Without a primary screen the geometry keeps its initial value, and centre works from that.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_screenGeometry = screen->geometry();
    // Read once and put into every measured score, so recordings made during the test don't alter
    // it from item to item.
    m_diskSpace = QStorageInfo::root().bytesAvailable();
    qInfo() << "Available bytes: " << m_diskSpace / 1000 / 1000 / 1000 << " GB";
}

DelegateSystemTest::~DelegateSystemTest()
{
    // Cut first, so that no result can call into this object while its screens are being deleted.
    QObject::disconnect(m_resultConnection);
    // The screens have no parent widget, so this object must delete them. Those already closed are
    // null here, and deleting null does nothing.
    for (QWidget* screen : std::initializer_list<QWidget*>{m_frame, m_start, m_analysing, m_closing, m_terminated})
        delete screen;
}

void DelegateSystemTest::setTestAgent(SystemTestAgent* agent)
{
    // A null agent is ignored and the previous one stays connected.
    if (!agent)
        return;
    qDebug() << Q_FUNC_INFO << "Add the test agent";
    // Without this, a replaced agent would go on delivering results next to the new one.
    QObject::disconnect(m_resultConnection);
    m_agent = agent;
    m_resultConnection = agent->connectMeasurementResult(
        this, [this](int cpu, int mem, double framerate, double base) { measurementResult(cpu, mem, framerate, base); });
}

void DelegateSystemTest::enterSence(TestScene scene)
{
    if (!isKnownScene(scene))
        return;
    qDebug().noquote() << "Load Scene::" + QLatin1String(sceneName(scene));
    switch (scene) {
    case TestScene::Start:
        return runSceneStart();
    case TestScene::Phase0:
        return runScenePhase0();
    case TestScene::Phase1:
        return runScenePhase1();
    case TestScene::Result:
        return runScenePhase6();
    case TestScene::Report:
        return runScenePhase7();
    case TestScene::Phase8:
        return runScenePhase8();
    case TestScene::TestTerminated:
        return runSceneTerminated();
    // Phase2 to Phase5 are known scenes without a screen of their own, so entering them does
    // nothing beyond the log line.
    default:
        return;
    }
}

// ---- Scenes

void DelegateSystemTest::runSceneStart()
{
    // closeScreen resets the pointer, so coming back from Phase0 builds and connects a fresh
    // screen.
    if (!m_start) {
        m_start = new WidgetSystemTestStart();
        connect(m_start, &WidgetSystemTestStart::sceneDidFinish, this, &DelegateSystemTest::sceneDidFinish);
    }
    centre(m_start);
    // Test runs of the program leave the test unless they ask for it.
    KivTestAnswers::show(*m_start, "systemtest", "btnLeave");
}

void DelegateSystemTest::runScenePhase0()
{
    frame()->load(TestScene::Phase0);
    showCentred(m_frame);
    KivSystemTestSettings::setTestDate();
}

void DelegateSystemTest::runScenePhase1()
{
    m_phase1Finished = false;
    m_currentScene = TestScene::Phase1;
    // Empties the scores of an earlier run; together with m_measuredAny this lets nextTest tell a
    // missing score from a measured one.
    m_scores.fill(std::nullopt);
    m_measuredAny = false;
    if (!m_analysing)
        m_analysing = new WidgetTestPhase1();
    showCentred(m_analysing);
    // Removes the timer of an earlier run, so that it can't cut this one short.
    delete m_watchdog;
    m_watchdog = new QTimer(this);
    m_watchdog->setSingleShot(true);
    connect(m_watchdog, &QTimer::timeout, this, &DelegateSystemTest::onWatchdogTimeout, Qt::QueuedConnection);
    m_watchdog->start(m_watchdogMs);
    // Has to come last. If no measurement can be started, execute and nextTest call each other
    // straight through to endPhase1, which stops the watchdog and closes the screen before this
    // call returns. The first item is the middle load, from which the test goes up or down.
    execute(SINGLE_1080P60);
}

void DelegateSystemTest::runScenePhase6()
{
    KivSystemTestSettings::setSystemTested(true);
    frame()->load(TestScene::Result);
    // Kept in a member because runScenePhase8 later derives the record quality from it.
    m_totalScore = computeTotalScore();
    m_frame->setResultScore(m_totalScore);
    showCentred(m_frame);
}

void DelegateSystemTest::runScenePhase7()
{
    frame()->load(TestScene::Report);
    QList<TestResult> results;
    // Reads the saved scores, which endPhase1 guarantees are those of this run: each of the ten
    // items was measured or had a score copied to it.
    for (TestItem item : kReportOrder)
        results.append(KivSystemTestSettings::calculateScores(KivSystemTestSettings::getTestScore(item)));
    m_frame->setResults(results);
    showCentred(m_frame);
}

void DelegateSystemTest::runScenePhase8()
{
    if (!m_closing) {
        m_closing = new WidgetTestPhase8();
        connect(m_closing, &WidgetTestPhase8::sceneDidFinish, this, &DelegateSystemTest::sceneDidFinish);
    }
    showCentred(m_closing);
    // Comes after the screen is shown and before the agent check, so the closing screen appears
    // even when there is no agent to receive the new default.
    const int quality = recordQualityForTotal(m_totalScore);
    if (!m_agent)
        return;
    m_agent->changeRecordMultiDefaultProfile(quality);
    m_agent->changeRecordSingleDefaultProfile(quality);
}

void DelegateSystemTest::runSceneTerminated()
{
    qDebug() << "Run Scene Terminated.";
    if (!m_terminated) {
        m_terminated = new WidgetTestTerminated();
        connect(m_terminated, &WidgetTestTerminated::sceneDidFinish, this, &DelegateSystemTest::sceneDidFinish);
    }
    showCentred(m_terminated);
}

void DelegateSystemTest::sceneDidFinish(TestScene scene, int result)
{
    if (!isKnownScene(scene))
        return;
    finishScene(scene, result);
}

// The result counts in three scenes: Start goes on with 1 and ends the test otherwise, Phase0 goes
// back with 0 and on otherwise, and Phase1 counts as cut short with -1. The other scenes have one
// way on.
void DelegateSystemTest::finishScene(TestScene scene, int result)
{
    switch (scene) {
    case TestScene::Start:
        closeScreen(m_start);
        if (result == 1) {
            qDebug() << "Enter scene::Phase0";
            return enterSence(TestScene::Phase0);
        }
        qDebug() << "Sys Test Finish";
        return Q_EMIT testDidFinish();
    case TestScene::Phase0:
        qDebug() << "Scene::Phase0 finished";
        closeScreen(m_frame);
        return enterSence(result == 0 ? TestScene::Start : TestScene::Phase1);
    case TestScene::Phase1:
        qDebug() << "Scene::Phase1 finished";
        closeScreen(m_analysing);
        // Leaving Phase1 here makes measurementResult and onWatchdogTimeout ignore whatever still
        // arrives late.
        m_currentScene = TestScene::Start;
        if (result == -1)
            return enterSence(TestScene::TestTerminated);
        m_phase1Finished = true;
        return enterSence(TestScene::Result);
    case TestScene::Result:
        qDebug() << "Scene::Result finished";
        closeScreen(m_frame);
        return enterSence(TestScene::Report);
    case TestScene::Report:
        qDebug() << "Scene::Report finished";
        closeScreen(m_frame);
        return enterSence(TestScene::Phase8);
    case TestScene::Phase8:
        closeScreen(m_closing);
        return Q_EMIT testDidFinish();
    case TestScene::TestTerminated:
        closeScreen(m_terminated);
        return Q_EMIT testDidFinish();
    default:
        return;
    }
}

// ---- Measurements

void DelegateSystemTest::execute(TestItem item)
{
    if (!m_agent) {
        qWarning() << Q_FUNC_INFO << "no test agent";
        return;
    }
    // Set before the measurement starts, because both the result and the failure path look up the
    // item here.
    m_currentItem = item;
    m_agent->change2IdleMode();
    if (item >= 0 && item < kTestItemCount) {
        const Measurement& m = kMeasurements[item];
        qDebug() << Q_FUNC_INFO << m.name;
        // True means that the answer comes later through measurementResult. The flag is set only
        // once the call has returned, so a result delivered during the call would be ignored.
        m_measuring = m_agent->measureRecordPerformance(m.mode, m.width, m.height, m.fpsN, m.fpsD);
        if (m_measuring)
            return;
    }
    qDebug() << "Failed to Execute test items";
    // An item that can't be started is handled like one with an empty score, so the test goes on
    // instead of waiting for a result.
    nextTest();
}

void DelegateSystemTest::measurementResult(int cpu, int mem, double framerate, double settingFramerate)
{
    qInfo() << "Receive the measurement result: " << cpu << mem << framerate << settingFramerate;
    // Results can also arrive from recordings that don't belong to the test, or after the watchdog
    // has ended it.
    if (m_currentScene != TestScene::Phase1 || !m_measuring) {
        qWarning() << Q_FUNC_INFO << "no measurement of this test runs: the result is ignored";
        return;
    }
    // Cleared before nextTest, which may start the next measurement and set it again.
    m_measuring = false;
    // Until something has been measured, scores stay in memory, so a run that measures nothing
    // leaves the saved ones untouched. The first real result writes out what was held back. For
    // example, if SINGLE_1080P60 can't start and is graded as a problem, its empty score and the
    // two 4K copies wait until SINGLE_1080P30 delivers.
    if (!m_measuredAny) {
        m_measuredAny = true;
        for (int i = 0; i < kTestItemCount; ++i) {
            if (m_scores[i])
                KivSystemTestSettings::setTestScore(TestItem(i), *m_scores[i]);
        }
    }
    storeScore(m_currentItem, TestScore{cpu, mem, m_diskSpace, framerate, settingFramerate});
    if (m_agent)
        m_agent->change2IdleMode();
    nextTest();
}

// Walks a decision tree for single mode and then the same one for multi mode, measuring two or
// three items in each and filling the rest by copying. If 1080P60 is good and 4KP30 is not, two
// measurements settle all five items of the mode.
void DelegateSystemTest::nextTest()
{
    qInfo() << "current item:" << m_currentItem;
    const TestResult grade = KivSystemTestSettings::calculateScores(runScore(m_currentItem));
    if (m_currentScene != TestScene::Phase1)
        return;
    // An item that failed to start has no score yet; the empty one stands for it, so that
    // copyScore and the report have something to read.
    if (!m_scores[m_currentItem])
        storeScore(m_currentItem, TestScore{});
    qInfo() << kMeasurements[m_currentItem].name;
    const bool good = grade == NO_PROBLEM;
    switch (m_currentItem) {
    // A good grade also covers the lighter items, and the test moves up to 4K. Any other grade is
    // handed to the heavier 4K items, and the test moves down.
    case SINGLE_1080P60:
        copyScore(SINGLE_1080P60, good ? std::initializer_list<TestItem>{SINGLE_1080P30, SINGLE_720P}
                                       : std::initializer_list<TestItem>{SINGLE_4KP60, SINGLE_4KP30});
        return execute(good ? SINGLE_4KP30 : SINGLE_1080P30);
    case SINGLE_4KP30:
        if (good)
            return execute(SINGLE_4KP60);
        // If 30 frames are too much, 60 would be too, so the heavier item takes over this score
        // unmeasured.
        copyScore(SINGLE_4KP30, {SINGLE_4KP60});
        return execute(MULTI_1080P60);
    case SINGLE_4KP60:
    case SINGLE_720P:
        return execute(MULTI_1080P60);
    case SINGLE_1080P30:
        if (!good)
            return execute(SINGLE_720P);
        copyScore(SINGLE_1080P30, {SINGLE_720P});
        return execute(MULTI_1080P60);
    case MULTI_1080P60:
        copyScore(MULTI_1080P60, good ? std::initializer_list<TestItem>{MULTI_1080P30, MULTI_720P}
                                      : std::initializer_list<TestItem>{MULTI_4KP60, MULTI_4KP30});
        return execute(good ? MULTI_4KP30 : MULTI_1080P30);
    case MULTI_4KP30:
        if (good)
            return execute(MULTI_4KP60);
        copyScore(MULTI_4KP30, {MULTI_4KP60});
        return endPhase1();
    case MULTI_1080P30:
        if (!good)
            return execute(MULTI_720P);
        copyScore(MULTI_1080P30, {MULTI_720P});
        return endPhase1();
    case MULTI_4KP60:
    case MULTI_720P:
        return endPhase1();
    }
}

void DelegateSystemTest::endPhase1()
{
    // Stopped before the scene is finished, so that it can't end a test that is already complete.
    if (m_watchdog && m_watchdog->isActive()) {
        qDebug() << "Stop the watchdog";
        m_watchdog->stop();
    }
    if (!m_measuredAny) {
        qWarning() << Q_FUNC_INFO << "no test item could be measured on this machine";
        // The -1 leads to the terminated screen, so the test is not marked as done.
        return sceneDidFinish(TestScene::Phase1, -1);
    }
    sceneDidFinish(TestScene::Phase1, 0);
}

void DelegateSystemTest::onWatchdogTimeout()
{
    // The timeout is delivered through the event queue, so it can arrive after the phase has
    // ended.
    if (m_phase1Finished || m_currentScene != TestScene::Phase1)
        return;
    qWarning() << Q_FUNC_INFO << "the test ran out of time";
    if (m_measuring && m_agent) {
        // Cleared before the agent is told to stop, so a result caused by stopping is ignored.
        m_measuring = false;
        m_agent->stopRecordPerformanceMeasurement();
    }
    sceneDidFinish(TestScene::Phase1, -1);
}

// ---- Scores of this run

void DelegateSystemTest::storeScore(TestItem item, const TestScore& score)
{
    m_scores[item] = score;
    // Before the first real measurement the score stays in memory; measurementResult writes it out
    // later.
    if (m_measuredAny)
        KivSystemTestSettings::setTestScore(item, score);
}

TestScore DelegateSystemTest::runScore(TestItem item) const
{
    // An item without a score gives a default TestScore, which nextTest grades like any other.
    return m_scores[item].value_or(TestScore{});
}

void DelegateSystemTest::copyScore(TestItem from, std::initializer_list<TestItem> to)
{
    for (TestItem item : to)
        storeScore(item, runScore(from));
}

int DelegateSystemTest::computeTotalScore() const
{
    int total = 0;
    for (TestItem item : kReportOrder) {
        // Grades the saved scores and not m_scores, so total and report rest on the same values.
        total += testResultPoints(KivSystemTestSettings::calculateScores(KivSystemTestSettings::getTestScore(item)));
        qInfo() << "Current Score(" << item << "): " << total;
    }
    qInfo() << "Total Score: " << total;
    return total;
}

// Turns points into a quality number: 70 and more give 0, 45 to 69 give 1, and 44 or less give 2.
int DelegateSystemTest::recordQualityForTotal(int total)
{
    if (total >= 70)
        return 0;
    return total >= 45 ? 1 : 2;
}

// ---- Screens

WidgetSystemTest* DelegateSystemTest::frame()
{
    // One window serves Phase0, Result and Report. Connecting it just on creation keeps a finished
    // scene from being reported twice.
    if (!m_frame) {
        m_frame = new WidgetSystemTest();
        connect(m_frame, &WidgetSystemTest::sceneDidFinish, this, &DelegateSystemTest::sceneDidFinish);
    }
    return m_frame;
}

void DelegateSystemTest::showCentred(QWidget* screen) const
{
    // Moved before it is shown, so that the window doesn't appear elsewhere and jump.
    centre(screen);
    screen->show();
}

void DelegateSystemTest::centre(QWidget* screen) const
{
    // Adds the screen's own origin, which need not be 0 with several monitors. On a 1920 wide
    // screen at x 0, an 800 wide window goes to (1920 - 800) / 2 = 560.
    screen->move(m_screenGeometry.x() + (m_screenGeometry.width() - screen->width()) / 2,
                 m_screenGeometry.y() + (m_screenGeometry.height() - screen->height()) / 2);
}

void DelegateSystemTest::closeScreen(QWidget* screen)
{
    if (!screen)
        return;
    screen->close();
    // Deletion waits for the event loop, because the screen may be the sender of the signal being
    // handled. The member is reset below, so the next visit builds a new screen and the destructor
    // doesn't delete this one again.
    screen->deleteLater();
    if (screen == m_frame)
        m_frame = nullptr;
    else if (screen == m_start)
        m_start = nullptr;
    else if (screen == m_analysing)
        m_analysing = nullptr;
    else if (screen == m_closing)
        m_closing = nullptr;
    else if (screen == m_terminated)
        m_terminated = nullptr;
}
