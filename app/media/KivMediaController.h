#pragma once

#include "devices/KivDeviceManager.h"
#include "models/AVSource.h"

#include <QList>
#include <QObject>
#include <QString>

class AVSourceController;
class KivGstBaseGraph;
class QNetworkReply;
class QTimer;

// The capture page's media side over the device layer: its engine graph, its scenes, the version
// queries and the platform token refreshes.
class KivMediaController : public KivDeviceManager {
    Q_OBJECT

public:
    explicit KivMediaController(QObject* parent = nullptr);
    ~KivMediaController() override;

    // ---- The graph
    // Deletes the graph from the event loop and returns once it is gone (bounded wait).
    void deleteGraph();
    void launchDeletingGraph();
    void disconnectSignals();
    bool isPreviewing();

    // ---- Platform token refreshes of the current streaming account; each waits for its client's
    // completion, handling events, up to the completion time-out. A failed refresh stores nothing.
    bool updateYoutubeToken();
    bool updateYoutubeStreamingKey();
    bool updateFacebookToken();
    bool updateRestreamToken();
    void setCdnCompletionTimeout(int ms) { m_cdnCompletionTimeoutMs = ms; }

    // ---- Version queries
    void queryAppVersion();
    void requestLatestAppVersion();
    void requestLatestFirmwareVersion();
    void queryDeviceFirmwareVersion(QString devicePath, int product);
    void clearDeviceFirmwareVersion();
    // "1.2.80" -> 12080; parts beyond the third are ignored, a part that is no number counts 0.
    static int appVersionNumber(const QString& text);
    // "1.0.2.5" -> 1025; parts beyond the fourth are ignored, a part that is no number counts 0.
    static int firmwareVersionNumber(const QString& text);

Q_SIGNALS:
    void queryAppVersionFinish();
    void queryDeviceFirmwareFinish();

public Q_SLOTS:
    void onfinish(QNetworkReply* reply);

protected:
    // The device layer's answers, which tests replace.
    virtual QString deviceProductType(int product) const;
    virtual QString deviceFirmwareVersion(const QString& devicePath, int product);

    // Owned; set when a preview starts and cleared only by launchDeletingGraph.
    KivGstBaseGraph* m_graph = nullptr;
    AVSourceController* m_avSourceController = nullptr;
    QList<AVSource> m_avSources;
    QList<AVSource> m_pendingAvSources;
    int m_singleVideoSourceId = -1;
    int m_lastSinkId = -1;
    bool m_isGraphRunPending = false;

private:
    void postVersionQuery(int kind);
    bool waitForCompletion(const bool& done, int passMs) const;
    bool requestFacebookStreamKey();

    static constexpr int kQueryAppVersion = 0;
    static constexpr int kQueryFirmwareVersion = 1;
    int m_pendingQuery = -1;
    int m_cdnCompletionTimeoutMs = 60000;

    // ---- Performance measurement (app/perftest/): the device to measure with, the recording runs
    // and their one-second sampling.
public:
    // The device's default capture record: its first format, size and frame rate.
    AVSource getDefaultParameterOfVideoDevice(QString deviceId);
    QString getMeasurementDeviceId(VIDEO_FORMAT& format, int& width, int& height, int& fpsN, int& fpsD);
    bool isSupportDeviceSetting(QString deviceId, VIDEO_FORMAT& format, int& width, int& height, int& fpsN,
                                int& fpsD);
    bool isSupportRT61DeviceSetting(KivGstVideoDevice* device, VIDEO_FORMAT& format, int& width, int& height,
                                    int& fpsN, int& fpsD);
    // The machine's CPU usage in percent and its memory pressure in whole percent (-1 unreadable).
    virtual double getCpuUsage();
    virtual int getMemoryPressure();

Q_SIGNALS:
    void recordPerformanceMeasurementResult(int cpuUsage, int memoryPressure, double framerate,
                                            double settingFramerate);

public Q_SLOTS:
    void onTimerEmitMeasurementResult();

protected:
    // The live input signal of a capture card: locked, size and rate in hundredths of a frame per second.
    virtual bool deviceInputSignal(const QString& devicePath, KivGstDevice::PRODUCT product, bool& locked,
                                   int& width, int& height, int& framerate);
    // Sets the measurement state up and starts the one-second timer.
    void startMeasurementTimer(int runLength, double settingFramerate, const QString& singleDeviceId,
                               int sourceId);
    virtual double measuredDisplayFps();
    virtual double measuredSourceFps(int sourceId);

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

private:
    int takeCpuSample();
    void takeMeasurementSample();
    void finishMeasurement();
    bool stopMeasurementRecording();
    void releaseMeasurementTimer();
    void chooseReportedFramerates(double& framerate, double& settingFramerate, double averageDisplay,
                                  double averageSource);

    // Failed readings (-1) are left out of the averages, so each sum has its own count.
    int m_cpuSampleCount = 0;
    int m_memorySampleCount = 0;
    // Held while the final step waits for the recording and the graph, so a tick then does nothing.
    bool m_measurementFinishing = false;
};
