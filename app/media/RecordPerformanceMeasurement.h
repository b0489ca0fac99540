#pragma once

#include "models/AVSource.h"

#include "core/types/KivGstTypes.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

class KivGstEncodingProfile;
class KivGstRecordParam;
class KivMediaController;
class QTimer;
class QWidget;

// One recording run of the performance test on the controller's graph: it builds the graph,
// records, samples the machine and the frame rates once a second, and reports the averages
// through the controller's recordPerformanceMeasurementResult.
class RecordPerformanceMeasurement : public QObject {
    Q_OBJECT

public:
    explicit RecordPerformanceMeasurement(KivMediaController& controller);

    // Each run builds a fresh graph, records into the given file and returns once recording runs;
    // the result follows after the run length (seconds, more than 7).
    bool measureRecordPerformanceAtSingle(QString deviceId, int width, int height, int fpsN, int fpsD,
                                          VIDEO_FORMAT format, VIDEO_DECODER decoder, QWidget* videoWidget,
                                          KivGstEncodingProfile& profile, KivGstRecordParam& recordParam,
                                          int measurementTime);
    bool measureRecordPerformanceAtMultiple(QList<AVSource> sources, QWidget* videoWidget,
                                            KivGstEncodingProfile& profile, KivGstRecordParam& recordParam,
                                            int measurementTime);
    // Ends the sampling of a run in progress; no result follows. The graph is the caller's to delete.
    void cancelMeasurement();
    // Sets the measurement state up and starts the one-second timer.
    void startMeasurementTimer(int runLength, double settingFramerate, const QString& singleDeviceId,
                               int sourceId);
    void onTimerEmitMeasurementResult();

    // The snow pattern of the bandwidth and performance tests, over the canvas at the given size;
    // its source id, -1 without a graph.
    int addSnowSource(QSize size);
    void removeSnowSource(int sourceId);
    // The machine's CPU usage in percent and its memory pressure in whole percent (-1 unreadable).
    static double machineCpuUsage();
    static int machineMemoryPressure();

    QTimer* timer() const { return m_measurementTimer; }
    int runLength() const { return m_measurementTime; }
    int ticks() const { return m_measurementCounter; }
    int cpuTotal() const { return m_totalCpuUsage; }

private:
    bool canStartMeasurement(QWidget* videoWidget, const KivGstEncodingProfile& profile, int measurementTime);
    bool waitForMeasurementGraph();
    bool startMeasurementRecording(KivGstEncodingProfile& profile, KivGstRecordParam& recordParam);
    void findMeasurementSource();
    int takeCpuSample();
    void takeMeasurementSample();
    void finishMeasurement();
    bool stopMeasurementRecording();
    void releaseMeasurementTimer();
    void chooseReportedFramerates(double& framerate, double& settingFramerate, double averageDisplay,
                                  double averageSource);

    KivMediaController& m_controller;
    QTimer* m_measurementTimer = nullptr;
    int m_measurementTime = 0;
    int m_measurementCounter = 0;
    int m_totalCpuUsage = 0;
    int m_totalMemoryPressure = 0;
    double m_totalDisplayFramerate = 0.0;
    double m_totalSourceFramerate = 0.0;
    double m_settingFramerate = 0.0;
    QString m_measurementDeviceIdforSingleMode;
    int m_measurementSourceId = -1;
    // Failed readings (-1) are left out of the averages, so each sum has its own count.
    int m_cpuSampleCount = 0;
    int m_memorySampleCount = 0;
    // Held while the final step waits for the recording and the graph, so a tick then does nothing.
    bool m_measurementFinishing = false;
};
