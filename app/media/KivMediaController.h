#pragma once

#include "devices/KivDeviceManager.h"
#include "media/AudioLevelReadings.h"
#include "media/CanvasSourceCreation.h"
#include "media/CaptureOutputs.h"
#include "media/CaptureUsageReports.h"
#include "media/DeviceDefaultParameters.h"
#include "media/EncoderTexts.h"
#include "media/MeasurementDeviceChoice.h"
#include "media/MediaDeviceHost.h"
#include "media/OutputRequests.h"
#include "media/PreviewPictures.h"
#include "media/RecordPerformanceMeasurement.h"
#include "media/SourceFaceEffects.h"
#include "media/StreamAccountAccess.h"
#include "media/VersionQueries.h"
#include "models/AVSource.h"
#include "models/AVSourceController.h"
#include "models/QualityInfo.h"

#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstTypes.h"
#include "core/types/KivGstScreen.h"
#include "core/types/KivGstWindow.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class AVSourceController;
class KivGstStreamParam;
class DeleteGraphDelegate;
class KivGstEncodingProfile;
class KivGstRecordParam;
class KivGstRenderer;
class KivGstSourceInfo;
class KivMediaGraph;
class KivMediaGraphFactory;
class QNetworkReply;
class QTimer;
class RecordPerformanceMeasurement;
class QWidget;
class UserExperienceCollection;

// The capture page's media side over the device layer: its engine graph, its scenes, the version
// queries and the platform token refreshes.
class KivMediaController : public KivDeviceManager, public MediaDeviceHost {
    Q_OBJECT

public:
    explicit KivMediaController(QObject* parent = nullptr);
    ~KivMediaController() override;

    // ---- The graph
    // Where graphs come from; tests hand in a factory of fakes. Takes ownership.
    void setGraphFactory(std::unique_ptr<KivMediaGraphFactory> factory);
    KivMediaGraphFactory* graphFactory() const { return m_graphFactory.get(); }
    // Single-source graph with one capture device. False when the old graph could not be deleted
    // in time (no new graph is made beside it) or the device offers no mode for the request.
    bool startPreview(QString deviceId, int width, int height, int fpsN, int fpsD, VIDEO_FORMAT format,
                      VIDEO_DECODER decoder);
    // Empty canvas graph; false when the old graph could not be deleted in time.
    bool startPreviewEmpty(QSize canvasSize, KivGstFrameRate frameRate);
    bool runGraph(KivGstRenderer* renderer);
    // Deletes the graph from the event loop and returns once it is gone (bounded wait).
    void deleteGraph();
    void launchDeletingGraph();
    void disconnectSignals();
    bool isPreviewing();
    // Detaches a source; onSourceRemoved destroys it once the graph reports it detached.
    void deleteSource(int sourceId);
    // How long deleteGraph waits for each film and for the graph to go; tests shorten it.
    void setGraphDeletionTimeout(int ms) { m_graphDeletionTimeoutMs = ms; }
    // How long after the request the graph is deleted; tests lengthen it.
    void setGraphDeletionDelay(int ms) { m_graphDeletionDelayMs = ms; }

    // ---- Canvas placement and keying
    // What a record holds beyond its placement: a text's words and style, a film's play mode.
    void editSourceContent(const AVSource& source);
    bool enableRemoveBackground(AVSource* source);
    // The record's placement over the one its source holds, by the record's kind; false for a
    // kind without placement (audio).
    static bool placementFor(const AVSource& source, KivGstOverlayParam& overlay);
    // The record's keying, on or off, sent to the graph.
    static bool applyKeyingTo(KivMediaGraph* graph, const AVSource& source);
    void getSourceInfo(int sourceId, KivGstSourceInfo& info);
    bool getSmoothRangeSettingOfChromaKey(int& minimum, int& maximum, int& defaultValue, int& step);
    bool getSimilaritySettingOfChromaKey(int& minimum, int& maximum, int& defaultValue, int& step);
    bool getColorSpillSettingOfChromaKey(int& minimum, int& maximum, int& defaultValue, int& step);

    // ---- Source creation: the engine source of a record, its id written into the record; the
    // record's settings are applied once the graph reports the source created.
    bool createSource(AVSource* source);

    // ---- Pictures over the preview: one slot for warning icons, the copy-protection picture and
    // the snapshot flash
    void showWarningIcon(bool show, QString icon, QRect area) { m_pictures->showWarningIcon(show, icon, area); }
    void updateWarningIcon(QRect rect) { m_pictures->updateWarningIcon(rect); }
    bool showMacrovisionWarningIcon(QString file) { return m_pictures->showMacrovisionWarningIcon(file); }
    bool hideMacrovisionWarningIcon() { return m_pictures->hideMacrovisionWarningIcon(); }
    void createImageOnVideo(QRect rect, QString file, float opacity) { m_pictures->createImageOnVideo(rect, file, opacity); }
    void updateImageOnVideo(QRect rect, float opacity) { m_pictures->updateImageOnVideo(rect, opacity); }
    void removeImageOnVideo() { m_pictures->removeImageOnVideo(); }
    // The icon square centred in a source's area: the smaller side, at most 512.
    static QRect warningIconSquare(const QRect& area) { return PreviewPictures::warningIconSquare(area); }

    // ---- Graph queries and small operations
    double getDisplayFps();
    double getSourceFps(int sourceId);
    double getStreamingUploadBitrate(int sinkId);
    bool getFilmState(int sourceId, FILM_STATE& state);
    bool setAudioDelay(int sourceId, int delayMs);
    bool getAudioDelay(int sourceId, int& delayMs);
    int addAnimationEffect(QString file);
    bool removeAnimationEffect(int effectId);
    // Waits for the graph's report up to 10 s, handling events.
    bool captureVideoSource(int sourceId, IMAGE_FORMAT format, QString path);
    QString addSnapshotInfo(QString path);

    // ---- Window, screen and audio-level queries
    QList<KivGstWindow> getWindowApplicationList();
    QList<KivGstScreen> getScreenList();
    // (internal, external): the highest level of each kind; empty without a graph.
    QList<double> getMaxAudioLevels(const QList<AVSource>* sources);
    double getAudioLevels(int sourceId) { return m_audioLevels->levelOf(sourceId); }
    // A dB reading on the meters' scale: (dB + 60) x 0.0167, never below 0.
    static double audioLevelOf(double decibels) { return AudioLevelReadings::meterValueOf(decibels); }

    // ---- Face effects and skin filter of a capture source
    void editFaceEffect(AVSource& source) { m_faceEffects->editFaceEffect(source); }
    void editSkinFilter(AVSource& source) { m_faceEffects->editSkinFilter(source); }
    void getFaceDetectionPerformanceSetting(int& minimum, int& maximum, int& defaultValue, int& step)
    { m_faceEffects->getFaceDetectionPerformanceSetting(minimum, maximum, defaultValue, step); }
    bool setFaceDetectionPerformance(int sourceId, int performance)
    { return m_faceEffects->setFaceDetectionPerformance(sourceId, performance); }

    // ---- Encoder and quality texts of the record and stream panels
    QList<QString> getVideoEncoderListTrForStream(bool withDeviceEncoding) { return EncoderTexts::offered(withDeviceEncoding); }
    QList<QString> getVideoEncoderListTrForRecord(bool withDeviceEncoding) { return EncoderTexts::offered(withDeviceEncoding); }
    QString convertVideoEncoder(VIDEO_ENCODER encoder) { return EncoderTexts::textOf(encoder); }
    int convertVideoEncoder(QString text) { return EncoderTexts::encoderOf(text); }
    QList<QString> getQualityListTr(QList<QString> names) { return EncoderTexts::qualityTexts(names); }
    // Twitch's bandwidth test: 1080p30 H.264 and AAC to the account's server with the test key.
    bool addStreamForBandwidthMeasure(int& encoderId, int& sinkId)
    { return m_outputRequests->addStreamForBandwidthMeasure(encoderId, sinkId); }

    // ---- Record and stream outputs
    // The recording of the capture page; the key of its recordings-list entry, empty on failure.
    // The entry is written with the engine's path once the sink reports that it runs.
    QString addRecord(int& encoderId, int& sinkId, RecordQualityRd4xInfo rd4xQuality,
                      RecordQualityRm22Info rm22Quality, KivGstVideoDevice currentDevice)
    { return m_outputRequests->addRecord(encoderId, sinkId, rd4xQuality, rm22Quality, currentDevice); }
    bool addRecord(KivGstEncodingProfile& profile, int& encoderId, KivGstRecordParam& param, int& sinkId,
                   bool reuseEncoder)
    { return m_outputRequests->addRecord(profile, encoderId, param, sinkId, reuseEncoder); }
    // The stream of the selected account, after the platform's token refresh.
    bool addStream(int& encoderId, int& sinkId) { return m_outputRequests->addStream(encoderId, sinkId); }
    bool addStream(KivGstEncodingProfile& profile, int& encoderId, KivGstStreamParam& param, int& sinkId)
    { return m_outputRequests->addStream(profile, encoderId, param, sinkId); }
    int getStreamingStatus(const int& sinkId) { return m_outputRequests->getStreamingStatus(sinkId); }
    // "rtmp://<host>/live2", the host a setting ("youtube_primary_ingest_host").
    static QString youtubeIngestUrl() { return StreamAccountAccess::youtubeIngestUrl(); }
    // An account's rate in hundredths as the engine takes it: whole rates over 1 and the NTSC
    // rates (29.97, 59.94, 23.98) as their /1001 fractions.
    static KivGstFrameRate streamFrameRate(const KivGstFrameRate& rate) { return OutputRequests::streamFrameRate(rate); }

    // ---- Default capture parameters of a device without saved settings
    AVSource getDefaultParameterOfVideoDevice(QString deviceId) { return m_defaults->defaultsOf(deviceId); }
    // The device's rate for a signal rate in hundredths (2997 -> 30000/1001); 0/0 when none.
    KivGstFrameRate convertFrameRate(QString deviceId, VIDEO_FORMAT format, QSize size, int hundredths)
    { return m_defaults->convertFrameRate(deviceId, format, size, hundredths); }

    // ---- Usage reports of recording and streaming starts; nothing without a collector
    void addStreamForUec(UserExperienceCollection* collector, int previewMode, QString deviceId,
                         QList<AVSource> sources)
    { m_usageReports->addStream(collector, previewMode, deviceId, sources); }
    void addRecordForUec(UserExperienceCollection* collector, int previewMode, QString deviceId,
                         RecordQualityRd4xInfo rd4xQuality, RecordQualityRm22Info rm22Quality,
                         QList<AVSource> sources, QString tag)
    { m_usageReports->addRecord(collector, previewMode, deviceId, rd4xQuality, rm22Quality, sources, tag); }

    // ---- Platform token refreshes of the current streaming account; each waits for its client's
    // completion, handling events, up to the completion time-out. A failed refresh stores nothing.
    bool updateYoutubeToken() { return m_accountAccess->updateYoutubeToken(); }
    bool updateYoutubeStreamingKey() { return m_accountAccess->updateYoutubeStreamingKey(); }
    bool updateFacebookToken() { return m_accountAccess->updateFacebookToken(); }
    bool updateRestreamToken() { return m_accountAccess->updateRestreamToken(); }
    bool updateMixerToken() { return m_accountAccess->updateMixerToken(); }
    void setCdnCompletionTimeout(int ms) { m_accountAccess->setCompletionTimeout(ms); }

    // ---- Version queries
    void queryAppVersion() { m_versionQueries->queryAppVersion(); }
    void requestLatestAppVersion() { m_versionQueries->requestLatestAppVersion(); }
    void requestLatestFirmwareVersion() { m_versionQueries->requestLatestFirmwareVersion(); }
    void queryDeviceFirmwareVersion(QString devicePath, int product)
    { m_versionQueries->queryDeviceFirmwareVersion(devicePath, product); }
    void clearDeviceFirmwareVersion() { m_versionQueries->clearDeviceFirmwareVersion(); }
    // "1.2.80" -> 12080; parts beyond the third are ignored, a part that is no number counts 0.
    static int appVersionNumber(const QString& text) { return VersionQueries::appVersionNumber(text); }
    // "1.0.2.5" -> 1025; parts beyond the fourth are ignored, a part that is no number counts 0.
    static int firmwareVersionNumber(const QString& text) { return VersionQueries::firmwareVersionNumber(text); }

Q_SIGNALS:
    void recordPerformanceMeasurementResult(int, int, double, double);
    void queryDeviceFirmwareFinish();
    void queryAppVersionFinish();
    // Every graph's finished animations, delivered on the GUI thread.
    void animationEffectCompeleted(int effectId);
    // A new graph replaced the old one: ids of the old graph's effects mean nothing now.
    void graphReplaced();
    // A created source joined the running canvas, or the canvas refused it; on the GUI thread.
    void sourceJoinAnswered(ADD_SOURCE_STATUS status, int sourceId);
    // A source of the canvas failed while it ran (an audio input's sound server went away), and
    // came back; on the GUI thread.
    void sourceLost(int sourceId);
    void sourceBack(int sourceId);

public Q_SLOTS:
    void onfinish(QNetworkReply* reply) { m_versionQueries->onfinish(reply); }
    // The graph's statuses, connected queued; the capture page overrides them and calls these first.
    virtual void onGraphRan(RUN_GRAPH_STATUS status);
    virtual void onSourceCreated(SOURCE_STATUS status, int id);
    virtual void onSourceRemoved(REMOVE_SOURCE_STATUS status, int id);
    virtual void onSinkAdded(ADD_SINK_STATUS status, int sinkId);
    virtual void onSinkDeleted(DELETE_SINK_STATUS status, int sinkId);
    void onFilmSourcePlayed(PLAY_FILM_SOURCE_STATUS status, int id);
    void onFilmSourcePaused(PAUSE_FILM_SOURCE_STATUS status, int id);
    void onFilmSourceStopped(STOP_FILM_SOURCE_STATUS status, int id);
    void onSnapshotStatus(SNAPSHOT_STATUS status, int id);
    void onMediaReady(int id);

protected:
    using InputSignal = CaptureInputSignal;

    // The device layer's answers, which tests replace.
    QString deviceProductType(int product) const override;
    QString deviceFirmwareVersion(const QString& devicePath, int product) override;
    bool readInputSignal(const QString& path, KivGstDevice::PRODUCT product, InputSignal& signal) override;
    KivGstAudioDevice audioDeviceOf(const QString& deviceId) override;

    // Owned; set when a preview starts and cleared only by launchDeletingGraph.
    KivMediaGraph* m_graph = nullptr;
    // The capture size of the single-source graph or the canvas size; invalid without a graph.
    QSize m_graphSize{-1, -1};
    AVSourceController* m_avSourceController = nullptr;
    // The scene's records: the capture page's scene owns them; a controller alone keeps its own.
    virtual const QList<AVSource>& sceneRecords() { return m_avSources; }
    // A film's media is ready to play: its record says so.
    virtual void markMediaReady(int srcId) { AVSourceController::markFilmReady(m_avSources, srcId); }
    // The records of a controller without a page (measurement runs, tests).
    QList<AVSource> m_avSources;
    // The sources waiting to join the canvas.
    QList<AVSource> m_pendingAvSources;
    // Settings applied to a source as soon as the graph reports it created.
    AVSource m_sourceInEdit;
    // The capture source whose full-to-limited conversion follows the device's flag.
    int m_captureSourceId = -1;
    bool m_graphStarting = false;
    bool m_snapshotPending = false;
    bool m_snapshotSucceeded = false;
    // The picture slot over the preview and the sources' face effects, on the current graph.
    std::unique_ptr<PreviewPictures> m_pictures;
    std::unique_ptr<SourceFaceEffects> m_faceEffects;
    std::unique_ptr<AudioLevelReadings> m_audioLevels;
    int m_addedSinkId = -1;
    // The recordings started on this controller's graphs, until their sinks report.
    std::unique_ptr<CaptureOutputs> m_outputs;

private:
    void connectSingleGraphSignals();
    void connectCanvasGraphSignals();
    bool deleteGraphBeforeNew();
    void waitForFilmsReady();
    bool applyKeying(const AVSource& source);

    std::unique_ptr<KivMediaGraphFactory> m_graphFactory;
    // Exists only while deleteGraph runs.
    DeleteGraphDelegate* m_deleteGraphDelegate = nullptr;
    int m_graphDeletionTimeoutMs = 10000;
    // The teardown runs from the event loop at once: a fixed delay held every page switch that long.
    int m_graphDeletionDelayMs = 0;

    // The parts that the operations above forward to, one role each.
    std::unique_ptr<StreamAccountAccess> m_accountAccess;
    std::unique_ptr<DeviceDefaultParameters> m_defaults;
    std::unique_ptr<CaptureUsageReports> m_usageReports;
    std::unique_ptr<MeasurementDeviceChoice> m_measurementDevice;
    std::unique_ptr<CanvasSourceCreation> m_sourceCreation;
    std::unique_ptr<OutputRequests> m_outputRequests;
    std::unique_ptr<VersionQueries> m_versionQueries;

    // ---- Performance measurement (app/perftest/): the device to measure with; the recording runs,
    // their one-second sampling and the snow pattern are the measurement part's.
public:
    QString getMeasurementDeviceId(VIDEO_FORMAT& format, int& width, int& height, int& fpsN, int& fpsD)
    { return m_measurementDevice->deviceFor(format, width, height, fpsN, fpsD); }
    bool isSupportDeviceSetting(QString deviceId, VIDEO_FORMAT& format, int& width, int& height, int& fpsN,
                                int& fpsD)
    { return m_measurementDevice->isSupportDeviceSetting(deviceId, format, width, height, fpsN, fpsD); }
    bool isSupportRT61DeviceSetting(KivGstVideoDevice* device, VIDEO_FORMAT& format, int& width, int& height,
                                    int& fpsN, int& fpsD)
    { return m_measurementDevice->isSupportRT61DeviceSetting(device, format, width, height, fpsN, fpsD); }
    // The machine's CPU usage in percent and its memory pressure in whole percent (-1 unreadable).
    virtual double getCpuUsage() { return RecordPerformanceMeasurement::machineCpuUsage(); }
    virtual int getMemoryPressure() { return RecordPerformanceMeasurement::machineMemoryPressure(); }
    // Each run builds a fresh graph, records into the given file and returns once recording runs;
    // the result follows after the run length (seconds, more than 7) by recordPerformanceMeasurementResult.
    bool measureRecordPerformanceAtSingle(QString deviceId, int width, int height, int fpsN, int fpsD,
                                          VIDEO_FORMAT format, VIDEO_DECODER decoder, QWidget* videoWidget,
                                          KivGstEncodingProfile& profile, KivGstRecordParam& recordParam,
                                          int measurementTime)
    {
        return m_measurement->measureRecordPerformanceAtSingle(deviceId, width, height, fpsN, fpsD, format, decoder,
                                                               videoWidget, profile, recordParam, measurementTime);
    }
    bool measureRecordPerformanceAtMultiple(QList<AVSource> sources, QWidget* videoWidget,
                                            KivGstEncodingProfile& profile, KivGstRecordParam& recordParam,
                                            int measurementTime)
    {
        return m_measurement->measureRecordPerformanceAtMultiple(sources, videoWidget, profile, recordParam,
                                                                 measurementTime);
    }
    int addSnowVideoTestSource(QSize size) { return m_measurement->addSnowSource(size); }
    void removeSnowVideoTestSource(int sourceId) { m_measurement->removeSnowSource(sourceId); }
    // Ends the sampling of a run in progress; no result follows. The graph is the caller's to delete.
    void cancelMeasurement() { m_measurement->cancelMeasurement(); }

public Q_SLOTS:
    void onTimerEmitMeasurementResult() { m_measurement->onTimerEmitMeasurementResult(); }

protected:
    // The live input signal of a capture card: locked, size and rate in hundredths of a frame per second.
    bool deviceInputSignal(const QString& devicePath, KivGstDevice::PRODUCT product, bool& locked,
                           int& width, int& height, int& framerate) override;
    // Creates the first canvas source of a multiple run and writes its id into the record.
    virtual bool createMeasurementSource(AVSource* source) { return createSource(source); }
    // Places a source that no record stands for (the snow pattern): the page's scene is the one
    // that places, so a controller alone leaves the source where the graph made it.
    virtual bool placeOutsideSource(int srcId, const KivGstOverlayParam& placement);
    // Sets the measurement state up and starts the one-second timer.
    void startMeasurementTimer(int runLength, double settingFramerate, const QString& singleDeviceId, int sourceId)
    { m_measurement->startMeasurementTimer(runLength, settingFramerate, singleDeviceId, sourceId); }
    virtual double measuredDisplayFps() { return getDisplayFps(); }
    virtual double measuredSourceFps(int sourceId) { return getSourceFps(sourceId); }

    // The recording runs of the performance test and their sampling.
    RecordPerformanceMeasurement& measurement() { return *m_measurement; }
    std::unique_ptr<RecordPerformanceMeasurement> m_measurement;

private:
    friend class RecordPerformanceMeasurement;

protected:
    // The source record of an audio input; its subtype follows whether the input is external.
    AVSource audioDeviceSource(const KivGstAudioDevice& device, bool automatic);
};
