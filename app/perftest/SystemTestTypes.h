#pragma once

#include <QMetaType>
#include <QtGlobal>

// The ten configurations the performance test can measure; the value indexes score groups and
// report cells.
enum TestItem {
    SINGLE_4KP60 = 0,
    SINGLE_4KP30 = 1,
    SINGLE_1080P60 = 2,
    SINGLE_1080P30 = 3,
    SINGLE_720P = 4,
    MULTI_4KP30 = 5,
    MULTI_4KP60 = 6,
    MULTI_1080P60 = 7,
    MULTI_1080P30 = 8,
    MULTI_720P = 9,
};
constexpr int kTestItemCount = 10;

// The order in which results are summed and reported: single, then multiple, each from 4K at 60
// down to 720p.
constexpr TestItem kReportOrder[kTestItemCount] = {
    SINGLE_4KP60, SINGLE_4KP30,  SINGLE_1080P60, SINGLE_1080P30, SINGLE_720P,
    MULTI_4KP60,  MULTI_4KP30,   MULTI_1080P60,  MULTI_1080P30,  MULTI_720P,
};

// One measurement.
struct TestScore {
    int cpu = 0;
    int mem = 0;
    qint64 diskspace = 0;
    double framerate = 0;
    // The rate the recording was set to; 0 or less when unknown.
    double frameBase = 0;
};

enum TestResult {
    NO_PROBLEM = 0,
    ACCEPTABLE = 1,
    POOR = 2,
};

// Points a grade adds to the total score.
int testResultPoints(TestResult result);

enum class TestScene : int {
    Start = 0,
    Phase0 = 1,
    Phase1 = 2,
    Phase2 = 3,
    Phase3 = 4,
    Phase4 = 5,
    Phase5 = 6,
    Result = 7,
    Report = 8,
    Phase8 = 9,
    TestTerminated = 10,
};

Q_DECLARE_METATYPE(TestScene)
