/*
 * Gives KivMediaController its part in the performance measurement. The calls that start, cancel
 * or time a measurement go straight to m_measurement, which must exist before they are made. The
 * remaining methods use the controller's own state or pass on system readings: they create a
 * source, put a test pattern on m_graph or take it off again, and return CPU, memory and
 * frame-rate figures. Adding and removing the pattern are a pair joined by the source id.
 */
#include "media/KivMediaController.h"

#include "foundation/SystemInfo4Macos.h"
#include "media/KivMediaGraph.h"
#include "media/RecordPerformanceMeasurement.h"

#include <QDebug>

namespace {

// The snow pattern of the bandwidth and performance tests, drawn over the canvas.
const QSize kSnowSize(1920, 1080);
const KivGstFrameRate kSnowRate(60, 1);

} // namespace

// profile and recordParam go on by non-const reference, so anything the measurement writes to them
// lands in the caller's objects.
bool KivMediaController::measureRecordPerformanceAtSingle(QString deviceId, int width, int height, int fpsN,
                                                          int fpsD, VIDEO_FORMAT format, VIDEO_DECODER decoder,
                                                          QWidget* videoWidget, KivGstEncodingProfile& profile,
                                                          KivGstRecordParam& recordParam, int measurementTime)
{
    return m_measurement->measureRecordPerformanceAtSingle(deviceId, width, height, fpsN, fpsD, format, decoder,
                                                           videoWidget, profile, recordParam, measurementTime);
}

bool KivMediaController::measureRecordPerformanceAtMultiple(QList<AVSource> sources, QWidget* videoWidget,
                                                            KivGstEncodingProfile& profile,
                                                            KivGstRecordParam& recordParam, int measurementTime)
{
    return m_measurement->measureRecordPerformanceAtMultiple(sources, videoWidget, profile, recordParam,
                                                             measurementTime);
}

void KivMediaController::cancelMeasurement()
{
    m_measurement->cancelMeasurement();
}

void KivMediaController::onTimerEmitMeasurementResult()
{
    m_measurement->onTimerEmitMeasurementResult();
}

void KivMediaController::startMeasurementTimer(int runLength, double settingFramerate, const QString& singleDeviceId,
                                               int sourceId)
{
    m_measurement->startMeasurementTimer(runLength, settingFramerate, singleDeviceId, sourceId);
}

bool KivMediaController::createMeasurementSource(AVSource* source)
{
    return createSource(source);
}

// size only scales the overlay; the source itself is made at kSnowSize and kSnowRate. With a size
// of 1280 x 720, a 1920 x 1080 picture at 60/1 is shown in a 1280 x 720 rectangle at the origin.
// The returned id is what removeSnowVideoTestSource needs; -1 means no source was created.
int KivMediaController::addSnowVideoTestSource(QSize size)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return -1;
    }
    const int id = m_graph->createVideoTestSourceAsync(VIDEO_PATTERN(0), kSnowSize, kSnowRate);
    // The overlay is read first and written back whole, so fields not set here keep the values
    // they had.
    KivGstOverlayParam overlay = m_graph->getOverlayInfo(id);
    overlay.x = 0;
    overlay.y = 0;
    overlay.width = size.width();
    overlay.height = size.height();
    overlay.alpha = 1.0;
    overlay.zOrder = 0;
    m_graph->setOverlayInfo(id, overlay);
    return id;
}

void KivMediaController::removeSnowVideoTestSource(int sourceId)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return;
    }
    m_graph->removeSourceFromGraphAsync(sourceId);
}

double KivMediaController::getCpuUsage()
{
    return getCpuUsage4Macos();
}

int KivMediaController::getMemoryPressure()
{
    return int(getAvailableMemory4Macos());
}

double KivMediaController::measuredDisplayFps()
{
    return getDisplayFps();
}

double KivMediaController::measuredSourceFps(int sourceId)
{
    return getSourceFps(sourceId);
}

