/*
 * Builds the preview graph for a timed recording run, starts the recording on it and hands over to
 * the one-second sampling timer. Both measuring entry points keep one order: canStartMeasurement,
 * building the sources, waitForMeasurementGraph, startMeasurementRecording, then
 * startMeasurementTimer; a step that fails returns false and the timer does not start. The two
 * waits run the event loop on the calling thread, so handlers can change m_graph, m_graphStarting
 * and m_addedSinkId meanwhile. The snow source and the machine readings stand apart from a run.
 */
#include "media/RecordPerformanceMeasurement.h"

#include "media/KivMediaController.h"

#include "core/param/KivGstRecordParam.h"
#include "foundation/SystemInfo4Macos.h"
#include "media/KivMediaGraph.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "models/SourceKind.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>

namespace {

// Upper limits, not fixed delays: the waits end as soon as their condition holds. processEvents
// also returns early once nothing is pending, so a pass may take far less than kWaitPassMs.
constexpr int kGraphWaitMs = 10000;
constexpr int kSinkWaitMs = 3000;
constexpr int kWaitPassMs = 100;
// The first ticks are left out of the averages, so a shorter run has nothing to report.
constexpr int kShortestRun = 8;
// The snow pattern of the bandwidth and performance tests, drawn over the canvas.
const QSize kSnowSize(1920, 1080);
const KivGstFrameRate kSnowRate(60, 1);

// A frame rate as its two-decimal text reads back: 30000/1001 gives 29.97.
double twoDecimalRate(const KivGstFrameRate& rate)
{
    return rate.getFrameRate().toDouble();
}

// Prints for the encoder values 2, 3 and 8 and stays silent for others, so a log without this
// block does not mean that the profile was missing.
void logProfile(const char* signature, const ZuririVEV::Encoder::VideoEncodingProfile& video)
{
    const int encoder = int(video.getEncoder());
    if (encoder != 2 && encoder != 3 && encoder != 8)
        return;
    qDebug().noquote() << signature << "record param:\n"
                       << "keep source aspect ratio:" << (video.getKeepAspectRatio() ? "true" : "false")
                       << "\nvideo encoder:" << encoder << "\nvideo bitrate:" << video.getBitrate()
                       << "\nresolution:" << video.getResolution() << "\nframe rate:"
                       << video.getFrameRate().getFrameRate() << "\nkey frame interval:"
                       << video.getKeyFrameInterval();
}

} // namespace

RecordPerformanceMeasurement::RecordPerformanceMeasurement(KivMediaController& controller)
    : m_controller(controller)
{
}

// The pattern is generated at kSnowSize whatever size is asked for; size sets just the rectangle
// it fills. With 1280x720 the overlay covers 1280x720 from 0,0 while the source is still created
// at 1920x1080. On a negative result nothing has been placed.
int RecordPerformanceMeasurement::addSnowSource(QSize size)
{
    KivMediaGraph* graph = m_controller.m_graph;
    if (!graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return -1;
    }
    const int id = graph->createVideoTestSourceAsync(VIDEO_PATTERN(0), kSnowSize, kSnowRate);
    if (id < 0) {
        qCritical() << Q_FUNC_INFO << "the graph made no snow source";
        return id;
    }
    // Its turn, flip and crop stay as the graph holds them; the page's scene sends the placement.
    KivGstOverlayParam overlay = graph->getOverlayInfo(id);
    overlay.x = 0;
    overlay.y = 0;
    overlay.width = size.width();
    overlay.height = size.height();
    overlay.alpha = 1.0;
    overlay.zOrder = 0;
    m_controller.placeOutsideSource(id, overlay);
    return id;
}

void RecordPerformanceMeasurement::removeSnowSource(int sourceId)
{
    if (!m_controller.m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return;
    }
    m_controller.m_graph->removeSourceFromGraphAsync(sourceId);
}

double RecordPerformanceMeasurement::machineCpuUsage()
{
    return getCpuUsage4Macos();
}

int RecordPerformanceMeasurement::machineMemoryPressure()
{
    return int(getAvailableMemory4Macos());
}

// Runs before either entry point touches the controller, so a refusal leaves its source lists as
// they were. An existing graph is a refusal too: the previous one has to be deleted before a new
// run.
bool RecordPerformanceMeasurement::canStartMeasurement(QWidget* videoWidget, const KivGstEncodingProfile& profile,
                                             int measurementTime)
{
    qDebug() << Q_FUNC_INFO << "video widget:" << videoWidget;
    if (profile.getVideoProfile(0))
        logProfile(Q_FUNC_INFO, *profile.getVideoProfile(0));
    qDebug() << Q_FUNC_INFO << "measurement time" << measurementTime;
    if (m_controller.m_graph) {
        qCritical() << Q_FUNC_INFO << "graph exist!!";
        return false;
    }
    if (!videoWidget) {
        qCritical() << Q_FUNC_INFO << "video widget not exist!!";
        return false;
    }
    // measureRecordPerformanceAtMultiple relies on this check when it dereferences video profile
    // 0. A length of 7 is refused; 8 passes and gives exactly one sample.
    if (!profile.getVideoProfile(0) || measurementTime < kShortestRun) {
        qCritical() << Q_FUNC_INFO << "no video profile or a run too short:" << measurementTime;
        return false;
    }
    return true;
}

bool RecordPerformanceMeasurement::measureRecordPerformanceAtSingle(QString deviceId, int width, int height, int fpsN,
                                                          int fpsD, VIDEO_FORMAT format, VIDEO_DECODER decoder,
                                                          QWidget* videoWidget, KivGstEncodingProfile& profile,
                                                          KivGstRecordParam& recordParam, int measurementTime)
{
    qDebug().noquote() << Q_FUNC_INFO << "entry" << "device info:\n"
                       << "id:" << deviceId << "\nw X h:" << width << "X" << height << "\nfps N X D:" << fpsN
                       << "X" << fpsD << "\nVideo Format:" << format;
    if (!canStartMeasurement(videoWidget, profile, measurementTime))
        return false;
    qDebug() << Q_FUNC_INFO << "start building single graph";
    // The pending list has to be cleared and filled before startPreview, because the
    // source-created handler works from it during the wait. Leftovers of an earlier preview would
    // otherwise join the measurement.
    m_controller.m_pendingAvSources.clear();
    for (const QString& id : m_controller.getAudioDeviceIdList()) {
        const KivGstAudioDevice audio = m_controller.getAudioDeviceById(id);
        if (audio.id != deviceId)
            continue;
        const AVSource source = m_controller.audioDeviceSource(audio, true);
        const bool external = source.audioSubtype == AVSource::AUDIO_SUBTYPE_EXTERNAL;
        qDebug() << Q_FUNC_INFO << source.title << (external ? "is external device!" : "is internal device!");
        m_controller.m_pendingAvSources.append(source);
        qDebug() << Q_FUNC_INFO << "will be added source count:" << m_controller.m_pendingAvSources.size();
    }
    m_controller.startPreview(deviceId, width, height, fpsN, fpsD, format, decoder);
    // The || stops at the first failure, so recording is not attempted without a graph. On false a
    // graph already built is not deleted here, and canStartMeasurement refuses another run while
    // it exists.
    if (!waitForMeasurementGraph() || !startMeasurementRecording(profile, recordParam))
        return false;
    // The non-empty device id marks single mode for chooseReportedFramerates; the target is the
    // device's own rate, not the profile's.
    startMeasurementTimer(measurementTime, twoDecimalRate(KivGstFrameRate(fpsN, fpsD)), deviceId, m_controller.m_captureSourceId);
    return true;
}

bool RecordPerformanceMeasurement::measureRecordPerformanceAtMultiple(QList<AVSource> sources, QWidget* videoWidget,
                                                            KivGstEncodingProfile& profile,
                                                            KivGstRecordParam& recordParam, int measurementTime)
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (!canStartMeasurement(videoWidget, profile, measurementTime))
        return false;
    if (sources.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "no source to measure with";
        return false;
    }
    m_controller.m_avSources.clear();
    m_controller.m_pendingAvSources = sources;
    // The first source is created directly below, the rest stay pending for the source-created
    // handler: of three sources, one is made here and two wait. takeFirst needs a non-empty list,
    // which the isEmpty check above ensures.
    AVSource first = m_controller.m_pendingAvSources.takeFirst();
    const ZuririVEV::Encoder::VideoEncodingProfile* video = profile.getVideoProfile(0);
    if (!m_controller.startPreviewEmpty(video->getResolution(), video->getFrameRate())) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return false;
    }
    if (!m_controller.createMeasurementSource(&first)) {
        qCritical() << Q_FUNC_INFO << "create source:" << first.title << "failed!";
        return false;
    }
    // Appended after creation, so the list entry includes whatever createMeasurementSource wrote
    // through the pointer; findMeasurementSource reads srcId from this list.
    m_controller.m_avSources.append(first);
    if (!waitForMeasurementGraph() || !startMeasurementRecording(profile, recordParam))
        return false;
    findMeasurementSource();
    startMeasurementTimer(measurementTime, twoDecimalRate(video->getFrameRate()), QString(), m_measurementSourceId);
    return true;
}

// The capture page's source-created handler creates the pending sources and runs the graph meanwhile.
bool RecordPerformanceMeasurement::waitForMeasurementGraph()
{
    qDebug() << Q_FUNC_INFO << "Waiting for adding sources finished";
    QElapsedTimer waited;
    waited.start();
    // m_graph is read anew in each pass because a handler run by processEvents may delete it.
    // Running out of time is not a failure by itself: false comes only from a missing graph.
    while (m_controller.m_graph && waited.elapsed() < kGraphWaitMs) {
        if (m_controller.isPreviewing() && !m_controller.m_graphStarting)
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, kWaitPassMs);
    }
    if (!m_controller.m_graph) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return false;
    }
    return true;
}

bool RecordPerformanceMeasurement::startMeasurementRecording(KivGstEncodingProfile& profile, KivGstRecordParam& recordParam)
{
    qDebug() << Q_FUNC_INFO << "record path:" << recordParam.getOutputPath();
    qDebug() << Q_FUNC_INFO << "start recording";
    // Needs a graph, which waitForMeasurementGraph has just confirmed. The sink id is only logged;
    // success is judged by m_addedSinkId turning non-negative, so a refused encoder or sink is not
    // reported here but through the wait below.
    const int encoderId = m_controller.m_graph->addEncoder(profile);
    const int sinkId = encoderId >= 0 ? m_controller.m_graph->addRecord(recordParam, encoderId) : -1;
    qDebug() << Q_FUNC_INFO << "encoder id:" << encoderId << "sink id:" << sinkId;
    // The sink's addition is reported later, during the wait below.
    m_controller.m_addedSinkId = -1;
    QElapsedTimer waited;
    waited.start();
    while (m_controller.m_addedSinkId < 0 && waited.elapsed() < kSinkWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kWaitPassMs);
    if (m_controller.m_addedSinkId < 0) {
        qCritical() << Q_FUNC_INFO << "start recording failed!!!";
        return false;
    }
    return true;
}

void RecordPerformanceMeasurement::findMeasurementSource()
{
    qDebug() << Q_FUNC_INFO << "try to find measurement device";
    qDebug() << Q_FUNC_INFO << "m_avSources count:" << m_controller.m_avSources.size();
    for (int i = 0; i < m_controller.m_avSources.size(); ++i) {
        const AVSource& source = m_controller.m_avSources[i];
        qDebug() << Q_FUNC_INFO << "m_avSources[" << i << "] title:" << source.title;
        // The first match wins, so the order of m_avSources decides between several such devices.
        // Its srcId is what measuredSourceFps is asked for at each sample.
        if (isVideoDeviceKind(source.type) && m_controller.isKivDevice(source.deviceId)) {
            m_measurementSourceId = source.srcId;
            qDebug() << Q_FUNC_INFO << "find measurement device:" << source.title;
            return;
        }
    }
}

