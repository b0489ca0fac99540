#pragma once

#include "models/PreviewTypes.h"
#include "perftest/SystemTestTypes.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <array>
#include <optional>

class QTimer;
class QWidget;
class SystemTestAgent;
class WidgetSystemTest;
class WidgetSystemTestStart;
class WidgetTestPhase1;
class WidgetTestPhase8;
class WidgetTestTerminated;

// The guided system performance test: leads the user through its screens, measures recording
// performance on the capture page for the configurations the grades call for, stores and grades
// the scores, and sets the default record quality from the total.
class DelegateSystemTest : public QObject {
    Q_OBJECT

public:
    explicit DelegateSystemTest(QObject* parent = nullptr);
    ~DelegateSystemTest() override;

    void setTestAgent(SystemTestAgent* agent);
    void enterSence(TestScene scene);
    void execute(TestItem item);
    void nextTest();

    // TestScene::Phase1's limit; tests shorten it.
    void setWatchdogInterval(int ms) { m_watchdogMs = ms; }
    // The free space every score of the run carries; read from the root volume at construction.
    void setFreeDiskSpace(qint64 bytes) { m_diskSpace = bytes; }
    int totalScore() const { return m_totalScore; }
    // The record quality a total gives: 0 from 70, 1 from 45, else 2.
    static int recordQualityForTotal(int total);
    // The item's entry of the measurement table.
    struct Measurement {
        const char* name;
        PREVIEW_MODE mode;
        int width, height, fpsN, fpsD;
    };
    static const Measurement kMeasurements[kTestItemCount];

public Q_SLOTS:
    void sceneDidFinish(TestScene scene, int result);
    void measurementResult(int cpu, int mem, double framerate, double settingFramerate);

Q_SIGNALS:
    void testDidFinish();

private:
    void runSceneStart();
    void runScenePhase0();
    void runScenePhase1();
    void runScenePhase6();
    void runScenePhase7();
    void runScenePhase8();
    void runSceneTerminated();
    void finishScene(TestScene scene, int result);
    void onWatchdogTimeout();
    void endPhase1();
    void showCentred(QWidget* screen) const;
    void centre(QWidget* screen) const;
    void closeScreen(QWidget* screen);
    WidgetSystemTest* frame();

    // This run's scores; written to the file once one item of this run was really measured.
    void storeScore(TestItem item, const TestScore& score);
    TestScore runScore(TestItem item) const;
    void copyScore(TestItem from, std::initializer_list<TestItem> to);
    int computeTotalScore() const;

    SystemTestAgent* m_agent = nullptr;
    QMetaObject::Connection m_resultConnection;
    QRect m_screenGeometry;
    qint64 m_diskSpace = 0;
    TestScene m_currentScene = TestScene::Start;
    TestItem m_currentItem = SINGLE_1080P60;
    int m_totalScore = 0;
    QTimer* m_watchdog = nullptr;
    int m_watchdogMs = 180000;
    bool m_phase1Finished = false;
    bool m_measuring = false;
    bool m_measuredAny = false;
    std::array<std::optional<TestScore>, kTestItemCount> m_scores;

    QPointer<WidgetSystemTest> m_frame;
    QPointer<WidgetSystemTestStart> m_start;
    QPointer<WidgetTestPhase1> m_analysing;
    QPointer<WidgetTestPhase8> m_closing;
    QPointer<WidgetTestTerminated> m_terminated;
};
