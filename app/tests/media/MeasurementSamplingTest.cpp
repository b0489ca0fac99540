/*
 * Checks how a performance measurement run collects CPU, memory and frame rate readings tick by
 * tick and reports them once in a signal. A subclass of the controller replaces the readings with
 * scripted values, and most tests call the tick handler directly instead of waiting for the timer.
 * The first seven ticks of a run are warm-up and give no samples. In the result, -1 stands for a
 * figure that could not be given. The last test lets the real timer run, to cover a recording that
 * does not stop.
 */
#include "media/KivMediaController.h"
#include "media/RecordPerformanceMeasurement.h"

#include "devices/QtLogCapture.h"
#include "support/AppTestEnvironment.h"

#include "KivTestDeviceProvider.h"
#include "KivTestEngine.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The controller with scripted machine readings and frame rates, and no graph.
class SampledController : public KivMediaController {
public:
    using KivMediaController::m_avSources;
    using KivMediaController::m_addedSinkId;
    QTimer* measurementTimer() { return measurement().timer(); }
    int measurementCounter() { return measurement().ticks(); }
    int measurementTime() { return measurement().runLength(); }
    int totalCpuUsage() { return measurement().cpuTotal(); }
    using KivMediaController::startMeasurementTimer;

    QList<double> cpuReadings;
    QList<int> memoryReadings;
    double displayFps = 0.0;
    double sourceFps = 0.0;
    int cpuReads = 0;

    double getCpuUsage() override
    {
        // Counts rejected readings too, which lets a test see how often a tick read again.
        ++cpuReads;
        // Once the script is used up, a plausible 50 is returned, so tests that do not care about
        // the CPU need no list. Memory does the same with 40.
        return cpuReadings.isEmpty() ? 50.0 : cpuReadings.takeFirst();
    }
    int getMemoryPressure() override { return memoryReadings.isEmpty() ? 40 : memoryReadings.takeFirst(); }

protected:
    double measuredDisplayFps() override { return displayFps; }
    double measuredSourceFps(int) override { return sourceFps; }
};

// The fields follow the order of the signal's arguments, which resultOf() reads by position.
struct Result {
    int cpu;
    int memory;
    double framerate;
    double settingFramerate;
};

Result resultOf(const QSignalSpy& spy)
{
    // Needs at least one recorded signal, so the tests check the count first.
    const QList<QVariant> args = spy.first();
    return {args.at(0).toInt(), args.at(1).toInt(), args.at(2).toDouble(), args.at(3).toDouble()};
}

class MeasurementSamplingTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestDeviceProvider::prepare();
        KivTestDeviceProvider::clear();
    }
    // Called by the tests themselves and not by SetUp(), so that a test can add its devices first.
    // The old monitor instance is dropped before the controller is built, so that the controller
    // does not work with one left from an earlier test.
    void startController()
    {
        KivTestDeviceProvider::start();
        KivGstDeviceMonitor::destroyInstance();
        controller = std::make_unique<SampledController>();
    }
    void TearDown() override
    {
        // Null when a test ended before it called startController().
        if (controller)
            controller->destroyDeviceMonitor();
    }
    // Runs every tick of a run at once, without the timer's second between them.
    void tick(int times)
    {
        for (int i = 0; i < times; ++i)
            controller->onTimerEmitMeasurementResult();
    }

    AppTestEnvironment environment;
    std::unique_ptr<SampledController> controller;
};

} // namespace

TEST_F(MeasurementSamplingTest, WarmUpTicksAreLeftOutAndFailedReadingsSkipped)
{
    startController();
    QSignalSpy results(controller.get(), &KivMediaController::recordPerformanceMeasurementResult);
    // Ten ticks with seven of warm-up leave ticks 8, 9 and 10 as samples.
    controller->startMeasurementTimer(10, 30.0, QString(), -1);
    // Tick 8: 150 is rejected, a repeated 0 too, then 40; tick 9: a first 0 is taken; tick 10: 20.
    controller->cpuReadings = {150, 0, 40, 0, 20};
    controller->memoryReadings = {-1, 50, 70};
    controller->displayFps = 29.0;
    tick(9);
    EXPECT_EQ(results.count(), 0);
    // Tick 8 used three readings and tick 9 one. A count above 4 would mean that the warm-up ticks
    // had read the CPU as well.
    EXPECT_EQ(controller->cpuReads, 4);
    tick(1);
    ASSERT_EQ(results.count(), 1);
    const Result r = resultOf(results);
    EXPECT_EQ(r.cpu, 20); // (40 + 0 + 20) / 3
    // Tick 8 fails with -1, so the mean is (50 + 70) / 2 = 60.
    EXPECT_EQ(r.memory, 60); // the failed reading counts neither in the sum nor in the number
    EXPECT_DOUBLE_EQ(r.framerate, 29.0);
    EXPECT_DOUBLE_EQ(r.settingFramerate, 30.0);
    // The run clears its state when it reports: the timer is gone and the counters are 0, so the
    // extra tick below must not report again.
    EXPECT_EQ(controller->measurementTimer(), nullptr);
    EXPECT_EQ(controller->measurementCounter(), 0);
    EXPECT_EQ(controller->measurementTime(), 0);
    EXPECT_EQ(controller->totalCpuUsage(), 0);
    tick(1);
    EXPECT_EQ(results.count(), 1);
}

TEST_F(MeasurementSamplingTest, ARunWithoutSamplesReportsNoFigures)
{
    startController();
    QSignalSpy results(controller.get(), &KivMediaController::recordPerformanceMeasurementResult);
    // Seven ticks are all warm-up, so the run ends with no samples; the averages must come out as
    // -1 and not be divided by zero.
    controller->startMeasurementTimer(7, 60.0, QString(), -1);
    tick(7);
    ASSERT_EQ(results.count(), 1);
    const Result r = resultOf(results);
    EXPECT_EQ(r.cpu, -1);
    EXPECT_EQ(r.memory, -1);
    EXPECT_DOUBLE_EQ(r.framerate, -1.0);
}

TEST_F(MeasurementSamplingTest, ACanvasRunReportsTheWeakerShareOfItsTarget)
{
    startController();
    // Canvas and source are each compared with their own target rate, here 30 for both. In the
    // first case 27/30 = 0.9 and 24/30 = 0.8, so the source's 24 is reported; in the second 20/30
    // is below 29/30, so the canvas's 20 is.
    const struct {
        const char* name;
        double display;
        double source;
        Result expected;
    } cases[] = {
        {"the source is further from its rate", 27.0, 24.0, {50, 40, 24.0, 30.0}},
        {"the canvas is further from its rate", 20.0, 29.0, {50, 40, 20.0, 30.0}},
        {"a tie keeps the canvas", 27.0, 27.0, {50, 40, 27.0, 30.0}},
    };
    for (const auto& c : cases) {
        AVSource measured;
        measured.type = AVSource::VIDEO_DEVICE;
        // Must equal the last argument of startMeasurementTimer() below, which names the source to
        // measure.
        measured.srcId = 3;
        measured.deviceSourceFpsN = 30;
        measured.deviceSourceFpsD = 1;
        controller->m_avSources = {measured};
        // A new spy for each case, so that the count of 1 holds for this run alone.
        QSignalSpy results(controller.get(), &KivMediaController::recordPerformanceMeasurementResult);
        controller->startMeasurementTimer(9, 30.0, QString(), 3);
        controller->displayFps = c.display;
        controller->sourceFps = c.source;
        // Nine ticks give two samples, 8 and 9. The CPU list is empty, so both read 50, as does
        // their mean.
        tick(9);
        ASSERT_EQ(results.count(), 1) << c.name;
        const Result r = resultOf(results);
        EXPECT_EQ(r.cpu, c.expected.cpu) << c.name;
        EXPECT_DOUBLE_EQ(r.framerate, c.expected.framerate) << c.name;
        EXPECT_DOUBLE_EQ(r.settingFramerate, c.expected.settingFramerate) << c.name;
    }
}

TEST_F(MeasurementSamplingTest, ASingleRunOnAVariableRateDeviceGivesNoTarget)
{
    const QString properties = QStringLiteral(
        "p, device.vendor.id=(string)0d5b, device.product.id=(string)6b70, device.uid=(string)u1, "
        "device.device-index=(int)1, device.locationId=(string)01100000, device.uniqueid=(string)CAM1");
    // Has to be added before startController(), so that the new controller finds the camera when
    // it lists the devices.
    KivTestDeviceProvider::add(KivTestDeviceProvider::makeDevice(
        QStringLiteral("SC74 cam"), QStringLiteral("Video/Source"),
        QStringLiteral("video/x-raw, format=YUY2, width=1920, height=1080, framerate=30/1"), properties));
    startController();
    const QString camera = controller->getVideoDeviceIdList().value(0);
    // The test only makes sense for a device in this mode, which the log line checked at the end
    // calls variable.
    ASSERT_EQ(controller->getVideoDeviceById(camera).getFrameRateMode(), 2);
    QtLogCapture log;
    QSignalSpy results(controller.get(), &KivMediaController::recordPerformanceMeasurementResult);
    // The run is started with 29.97, but a device with a variable rate has no fixed target to
    // compare with, so the result carries -1 in its place while the measured 25.0 is still
    // reported.
    controller->startMeasurementTimer(8, 29.97, camera, 1);
    controller->displayFps = 25.0;
    tick(8);
    ASSERT_EQ(results.count(), 1);
    EXPECT_DOUBLE_EQ(resultOf(results).framerate, 25.0);
    EXPECT_DOUBLE_EQ(resultOf(results).settingFramerate, -1.0);
    EXPECT_TRUE(log.has(QtDebugMsg, QStringLiteral("frame rate mode is variable")));
}

TEST_F(MeasurementSamplingTest, ARecordingThatNeverStopsFailsOnceAndReleasesTheTimer)
{
    startController();
    QtLogCapture log;
    QSignalSpy results(controller.get(), &KivMediaController::recordPerformanceMeasurementResult);
    // A run of one tick, left to the real timer this time.
    controller->startMeasurementTimer(1, 30.0, QString(), -1);
    // A sink that never reports its deletion: the final step waits its 3 s handling events.
    controller->m_addedSinkId = 4;
    // Waits while handling events; 10 s covers the one-second tick and the 3 s that the final step
    // spends on the sink.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return results.count() > 0; }, 10000));
    // Longer than one timer interval, so a timer that was still running would report a second time
    // and fail the count.
    QTest::qWait(1500);
    ASSERT_EQ(results.count(), 1);
    const Result r = resultOf(results);
    EXPECT_EQ(r.cpu, -1);
    EXPECT_EQ(r.memory, -1);
    EXPECT_DOUBLE_EQ(r.framerate, -1.0);
    // Even the target is -1, although the run was started with 30.0: a recording that cannot be
    // stopped gives no figures at all.
    EXPECT_DOUBLE_EQ(r.settingFramerate, -1.0);
    EXPECT_EQ(controller->measurementTimer(), nullptr);
    EXPECT_TRUE(log.has(QtCriticalMsg, QStringLiteral("stop recording failed!!!")));
}
