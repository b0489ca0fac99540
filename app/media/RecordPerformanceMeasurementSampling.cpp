/*
 * Samples a running measurement once a second and turns the sums into one reported result.
 * startMeasurementTimer resets the state, ticks arrive in onTimerEmitMeasurementResult, and after
 * the warm-up takeMeasurementSample adds to the totals. The last tick calls finishMeasurement,
 * which stops the recording, deletes the graph, forms the averages and emits the controller's
 * signal. Stopping runs the event loop while the timer is still active, so m_measurementFinishing
 * and the null check on the timer keep late ticks out.
 */
#include "media/RecordPerformanceMeasurement.h"

#include "media/KivMediaController.h"

#include "foundation/SystemInfo4Macos.h"
#include "media/KivMediaGraph.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

namespace {

// One tick a second makes the run length in seconds equal to the number of ticks to count.
constexpr int kMeasurementPeriodMs = 1000;
// The first ticks of a run are left out: the graph and the encoder are still settling.
constexpr int kWarmUpTicks = 7;
// Ten pauses of 100 ms block the thread for about one second, a whole timer period, when the
// readings stay bad.
constexpr int kCpuRepeats = 10;
constexpr int kCpuRepeatPauseMs = 100;
// Longer than the engine gives a stopping recording whose picture or sound lags (five seconds),
// so that a busy machine's measurement is not taken for a failed one.
constexpr int kStopRecordingWaitMs = 10000;
constexpr int kSamplingWaitPassMs = 100;
constexpr int kFrameRateModeUnknown = 0;
constexpr int kFrameRateModeConstant = 1;
constexpr int kFrameRateModeVariable = 2;

} // namespace

void RecordPerformanceMeasurement::startMeasurementTimer(int runLength, double settingFramerate, const QString& singleDeviceId,
                                               int sourceId)
{
    // An earlier timer goes first: two timers on the same slot would count each second twice.
    releaseMeasurementTimer();
    m_measurementTime = runLength;
    m_measurementCounter = 0;
    m_totalCpuUsage = 0;
    m_totalMemoryPressure = 0;
    m_totalDisplayFramerate = 0.0;
    m_totalSourceFramerate = 0.0;
    m_cpuSampleCount = 0;
    m_memorySampleCount = 0;
    m_measurementFinishing = false;
    m_settingFramerate = settingFramerate;
    m_measurementDeviceIdforSingleMode = singleDeviceId;
    m_measurementSourceId = sourceId;
    m_measurementTimer = new QTimer(this);
    connect(m_measurementTimer, &QTimer::timeout, this, &RecordPerformanceMeasurement::onTimerEmitMeasurementResult);
    m_measurementTimer->start(kMeasurementPeriodMs);
}

void RecordPerformanceMeasurement::releaseMeasurementTimer()
{
    if (!m_measurementTimer)
        return;
    m_measurementTimer->stop();
    // The timer may be the sender of the running slot: it goes once control is back in the loop.
    m_measurementTimer->deleteLater();
    m_measurementTimer = nullptr;
}

void RecordPerformanceMeasurement::onTimerEmitMeasurementResult()
{
    qDebug() << Q_FUNC_INFO << "entry, counter:" << m_measurementCounter << "time:" << m_measurementTime;
    if (m_measurementFinishing || !m_measurementTimer) {
        qDebug() << Q_FUNC_INFO << "measurement is finishing";
        return;
    }
    // The post-increment compares the old count. With a run length of 10, ticks 1 to 7 just count,
    // ticks 8, 9 and 10 take a sample, and tick 10 brings the counter to 10 and ends the run.
    if (m_measurementCounter++ >= kWarmUpTicks)
        takeMeasurementSample();
    if (m_measurementTime > m_measurementCounter)
        return;
    // finishMeasurement can wait up to ten seconds in the event loop with the timer still running;
    // without the flag those ticks would sample again and enter a second finish.
    m_measurementFinishing = true;
    finishMeasurement();
    m_measurementFinishing = false;
}

int RecordPerformanceMeasurement::takeCpuSample()
{
    int usage = int(m_controller.getCpuUsage());
    if (usage >= 0 && usage <= 100)
        return usage;
    // The first reading may be 0, but a repeat ends the loop early only on 1 to 100. The value
    // left after the last repeat can still be out of range, so the caller checks it again.
    for (int repeat = 0; repeat < kCpuRepeats; ++repeat) {
        QThread::msleep(kCpuRepeatPauseMs);
        qWarning() << Q_FUNC_INFO << "incorrect cpu usage:" << usage;
        usage = int(m_controller.getCpuUsage());
        if (usage >= 1 && usage <= 100)
            break;
    }
    return usage;
}

void RecordPerformanceMeasurement::takeMeasurementSample()
{
    const int usage = takeCpuSample();
    qDebug() << Q_FUNC_INFO << "cpu usage:" << usage;
    // Readings of 40, -1 and 50 give a sum of 90 with a count of 2, so an average of 45; dividing
    // by the three ticks would give 30.
    if (usage >= 0 && usage <= 100) {
        m_totalCpuUsage += usage;
        ++m_cpuSampleCount;
    }
    const int pressure = m_controller.getMemoryPressure();
    qDebug() << Q_FUNC_INFO << "memory pressure:" << pressure;
    if (pressure >= 0) {
        m_totalMemoryPressure += pressure;
        ++m_memorySampleCount;
    }
    const double display = m_controller.measuredDisplayFps();
    qDebug() << Q_FUNC_INFO << "display fps:" << display;
    // Both frame rates are added unchecked on each sampled tick, which is why finishMeasurement
    // divides them by the tick count and not by a count of good readings.
    m_totalDisplayFramerate += display;
    const double source = m_controller.measuredSourceFps(m_measurementSourceId);
    qDebug() << Q_FUNC_INFO << "source fps:" << source;
    m_totalSourceFramerate += source;
}

bool RecordPerformanceMeasurement::stopMeasurementRecording()
{
    // Without a sink there is nothing to stop. Otherwise the deleteSink call is not yet the end:
    // the recording counts as stopped once m_addedSinkId turns negative, which can happen while
    // the loop below handles events.
    if (m_controller.m_addedSinkId < 0)
        return true;
    qDebug() << Q_FUNC_INFO << "stop recording, id:" << m_controller.m_addedSinkId;
    if (m_controller.m_graph)
        m_controller.m_graph->deleteSink(m_controller.m_addedSinkId);
    QElapsedTimer waited;
    waited.start();
    while (m_controller.m_addedSinkId >= 0 && waited.elapsed() < kStopRecordingWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kSamplingWaitPassMs);
    return m_controller.m_addedSinkId < 0;
}

void RecordPerformanceMeasurement::finishMeasurement()
{
    // A failed stop still releases the timer and the graph and sends -1 for each value, so a
    // listener gets an answer for this run too.
    if (!stopMeasurementRecording()) {
        qCritical() << Q_FUNC_INFO << "stop recording failed!!!";
        releaseMeasurementTimer();
        m_controller.deleteGraph();
        Q_EMIT m_controller.recordPerformanceMeasurementResult(-1, -1, -1.0, -1.0);
        return;
    }
    if (m_controller.m_graph)
        m_controller.deleteGraph();
    // Has to be worked out before the counter is zeroed below. A run of 10 ticks gives 10 - 7 = 3
    // samples.
    const int samples = m_measurementCounter - kWarmUpTicks;
    // A quantity without a single good reading reports -1, as a failed run does.
    const int averageCpu = m_cpuSampleCount > 0 ? m_totalCpuUsage / m_cpuSampleCount : -1;
    const int averageMemory = m_memorySampleCount > 0 ? m_totalMemoryPressure / m_memorySampleCount : -1;
    const double averageDisplay = samples > 0 ? m_totalDisplayFramerate / samples : -1.0;
    const double averageSource = samples > 0 ? m_totalSourceFramerate / samples : -1.0;
    qDebug() << Q_FUNC_INFO << "emit measurement result signal";
    qDebug() << Q_FUNC_INFO << "averageCpuUsage:" << averageCpu << "averageMemoryPressure" << averageMemory
             << "averageDisplayFramerate" << averageDisplay << "averageSourceFramerate" << averageSource
             << "setting framerate" << m_settingFramerate;
    m_measurementTime = 0;
    m_measurementCounter = 0;
    m_totalCpuUsage = 0;
    m_totalMemoryPressure = 0;
    m_totalDisplayFramerate = 0.0;
    // Released before the signal goes out: a directly connected listener may start a new run, and
    // a later release would stop that run's timer instead.
    releaseMeasurementTimer();
    double framerate = averageDisplay;
    double settingFramerate = m_settingFramerate;
    chooseReportedFramerates(framerate, settingFramerate, averageDisplay, averageSource);
    Q_EMIT m_controller.recordPerformanceMeasurementResult(averageCpu, averageMemory, framerate, settingFramerate);
}

void RecordPerformanceMeasurement::chooseReportedFramerates(double& framerate, double& settingFramerate,
                                                  double averageDisplay, double averageSource)
{
    if (!m_measurementDeviceIdforSingleMode.isEmpty()) {
        KivGstVideoDevice device = m_controller.getVideoDeviceById(m_measurementDeviceIdforSingleMode);
        qDebug().noquote() << Q_FUNC_INFO << "\nVideo device display name: " << m_controller.getDeviceProductName(device)
                           << "\nVideo device id: " << device.id;
        const int mode = device.getFrameRateMode();
        if (mode == kFrameRateModeVariable) {
            qDebug() << Q_FUNC_INFO << "frame rate mode is variable";
            // A variable rate has no fixed target to compare with, so -1 is reported in its place.
            // The other modes keep the target given at the start; the measured value stays the
            // display average in each case.
            settingFramerate = -1.0;
        } else if (mode == kFrameRateModeConstant) {
            qDebug() << Q_FUNC_INFO << "frame rate mode: FRAME_RATE_MODE::CONSTANT";
        } else if (mode == kFrameRateModeUnknown) {
            qDebug() << Q_FUNC_INFO << "frame rate mode: FRAME_RATE_MODE::UNKNOWN";
        }
        return;
    }
    qDebug() << Q_FUNC_INFO << "m_measurementDeviceIdforSingleMode.isEmpty == true !!";
    qDebug() << Q_FUNC_INFO << "try to find measurement device";
    qDebug() << Q_FUNC_INFO << "m_avSources count:" << m_controller.m_avSources.size();
    if (m_measurementSourceId == 0 || m_controller.m_avSources.isEmpty())
        return;
    for (const AVSource& source : m_controller.m_avSources) {
        if (source.srcId != m_measurementSourceId)
            continue;
        // The saved rate as its two-decimal text reads back: 30000/1001 gives 29.97.
        const double nominal =
            KivGstFrameRate(source.deviceSourceFpsN, source.deviceSourceFpsD).getFrameRate().toDouble();
        // The canvas and the measured source each against their own target; the weaker share is reported.
        if (m_settingFramerate > 0 && nominal > 0
            && averageDisplay / m_settingFramerate > averageSource / nominal) {
            // With a canvas target of 60 and a display average of 57 the canvas reaches 0.95; a
            // 29.97 source averaging 24 reaches about 0.80, so 24 and 29.97 are reported. On equal
            // shares the canvas pair stays.
            qDebug() << Q_FUNC_INFO << "change framerate:" << framerate << " & " << settingFramerate;
            framerate = averageSource;
            settingFramerate = nominal;
        }
    }
}

void RecordPerformanceMeasurement::cancelMeasurement()
{
    qDebug() << Q_FUNC_INFO << "measurement timer:" << m_measurementTimer;
    // Does nothing when no timer exists. The recording is not stopped here, and the totals keep
    // their values until the next start resets them.
    releaseMeasurementTimer();
    m_measurementFinishing = false;
}
