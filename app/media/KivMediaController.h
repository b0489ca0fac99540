#pragma once

#include "media/CaptureOutputs.h"
#include "devices/KivDeviceManager.h"
#include "models/AVSource.h"
#include "models/QualityInfo.h"

#include "core/KivGstFrameRate.h"
#include "core/KivGstTypes.h"
#include "core/KivGstScreen.h"
#include "core/KivGstWindow.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class AVSourceController;
class KivGstEncodingProfile;
class KivGstRecordParam;
class KivGstStreamParam;
struct CdnStreamingQualityParam;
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
class KivMediaController : public KivDeviceManager {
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
    // Applies a record to a source that exists in the graph (placement, keying, text, play mode).
    void editSource(AVSource* source);
    // What a record holds beyond its placement: a text's words and style, a film's play mode.
    void editSourceContent(const AVSource& source);
    // False without a canvas graph or when a capture source's device is gone.
    bool setOverlay(AVSource* source);
    bool enableRemoveBackground(AVSource* source);
    void resetZOrder(int sourceId, int zOrder);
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
    void showWarningIcon(bool show, QString icon, QRect area);
    void updateWarningIcon(QRect rect);
    bool showMacrovisionWarningIcon(QString file);
    bool hideMacrovisionWarningIcon();
    void createImageOnVideo(QRect rect, QString file, float opacity);
    void updateImageOnVideo(QRect rect, float opacity);
    void removeImageOnVideo();
    // The icon square centred in a source's area: the smaller side, at most 512.
    static QRect warningIconSquare(const QRect& area);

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
    QList<double> getMaxAudioLevels(QList<AVSource>* sources);
    double getAudioLevels(int sourceId);
    // A dB reading on the meters' scale: (dB + 60) x 0.0167, never below 0.
    static double audioLevelOf(double decibels);

    // ---- Face effects and skin filter of a capture source
    void editFaceEffect(AVSource& source);
    void editSkinFilter(AVSource& source);
    void getFaceDetectionPerformanceSetting(int& minimum, int& maximum, int& defaultValue, int& step);
    bool setFaceDetectionPerformance(int sourceId, int performance);

    // ---- Encoder and quality texts of the record and stream panels
    QList<QString> getVideoEncoderListTrForStream(bool withDeviceEncoding);
    QList<QString> getVideoEncoderListTrForRecord(bool withDeviceEncoding);
    QString convertVideoEncoder(VIDEO_ENCODER encoder);
    int convertVideoEncoder(QString text);
    QList<QString> getQualityListTr(QList<QString> names);
    // Twitch's bandwidth test: 1080p30 H.264 and AAC to the account's server with the test key.
    bool addStreamForBandwidthMeasure(int& encoderId, int& sinkId);

    // ---- Record and stream outputs
    // The recording of the capture page; the key of its recordings-list entry, empty on failure.
    // The entry is written with the engine's path once the sink reports that it runs.
    QString addRecord(int& encoderId, int& sinkId, RecordQualityRd4xInfo rd4xQuality,
                      RecordQualityRm22Info rm22Quality, KivGstVideoDevice currentDevice);
    bool addRecord(KivGstEncodingProfile& profile, int& encoderId, KivGstRecordParam& param, int& sinkId,
                   bool reuseEncoder);
    // The stream of the selected account, after the platform's token refresh.
    bool addStream(int& encoderId, int& sinkId);
    bool addStream(KivGstEncodingProfile& profile, int& encoderId, KivGstStreamParam& param, int& sinkId);
    int getStreamingStatus(const int& sinkId);
    // "rtmp://<host>/live2", the host a setting ("youtube_primary_ingest_host").
    static QString youtubeIngestUrl();
    // An account's rate in hundredths as the engine takes it: whole rates over 1 and the NTSC
    // rates (29.97, 59.94, 23.98) as their /1001 fractions.
    static KivGstFrameRate streamFrameRate(const KivGstFrameRate& rate);

    // ---- Default capture parameters of a device without saved settings
    AVSource getDefaultParameterOfVideoDevice(QString deviceId);
    // The device's rate for a signal rate in hundredths (2997 -> 30000/1001); 0/0 when none.
    KivGstFrameRate convertFrameRate(QString deviceId, VIDEO_FORMAT format, QSize size, int hundredths);

    // ---- Usage reports of recording and streaming starts; nothing without a collector
    void addStreamForUec(UserExperienceCollection* collector, int previewMode, QString deviceId,
                         QList<AVSource> sources);
    void addRecordForUec(UserExperienceCollection* collector, int previewMode, QString deviceId,
                         RecordQualityRd4xInfo rd4xQuality, RecordQualityRm22Info rm22Quality,
                         QList<AVSource> sources, QString tag);

    // ---- Platform token refreshes of the current streaming account; each waits for its client's
    // completion, handling events, up to the completion time-out. A failed refresh stores nothing.
    bool updateYoutubeToken();
    bool updateYoutubeStreamingKey();
    bool updateFacebookToken();
    bool updateRestreamToken();
    bool updateMixerToken();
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
    void recordPerformanceMeasurementResult(int, int, double, double);
    void queryDeviceFirmwareFinish();
    void queryAppVersionFinish();
    // Every graph's finished animations, delivered on the GUI thread.
    void animationEffectCompeleted(int effectId);
    // A new graph replaced the old one: ids of the old graph's effects mean nothing now.
    void graphReplaced();

public Q_SLOTS:
    void onfinish(QNetworkReply* reply);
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
    // What a capture card receives, as the source creation and the default parameters read it.
    struct InputSignal {
        bool locked = false;
        int width = 0;
        int height = 0;
        int framerate = 0;
        int sampleRate = 0;
        int channels = 0;
    };

    // The device layer's answers, which tests replace.
    virtual QString deviceProductType(int product) const;
    virtual QString deviceFirmwareVersion(const QString& devicePath, int product);
    virtual bool readInputSignal(const QString& path, KivGstDevice::PRODUCT product, InputSignal& signal);
    // The audio device's record with its formats; the capture card's come from its driver.
    virtual KivGstAudioDevice audioDeviceOf(const QString& deviceId);

    // Owned; set when a preview starts and cleared only by launchDeletingGraph.
    KivMediaGraph* m_graph = nullptr;
    // The capture size of the single-source graph or the canvas size; invalid without a graph.
    QSize m_graphSize{-1, -1};
    AVSourceController* m_avSourceController = nullptr;
    // The scene's records: the capture page's scene owns them; a controller alone keeps its own.
    virtual QList<AVSource>& sceneRecords() { return m_avSources; }
    // The records of a controller without a page (measurement runs, tests).
    QList<AVSource> m_avSources;
    // The sources waiting to join the canvas.
    QList<AVSource> m_pendingAvSources;
    // Settings applied to a source as soon as the graph reports it created.
    AVSource m_sourceInEdit;
    // The capture source whose full-to-limited conversion follows the device's flag.
    int m_captureSourceId = -1;
    bool m_imageShown = false;
    bool m_graphStarting = false;
    bool m_snapshotPending = false;
    bool m_snapshotSucceeded = false;
    int m_currentFaceEffectId = -1;
    QHash<int, int> m_faceEffectIds;
    int m_addedSinkId = -1;
    // The recordings started on this controller's graphs, until their sinks report.
    std::unique_ptr<CaptureOutputs> m_outputs;

private:
    // The device names and source counts that the usage reports carry.
    struct UsageFacts {
        QList<QString> devices;
        unsigned deviceCount = 0;
        unsigned videos = 0;
        unsigned images = 0;
        unsigned texts = 0;
    };
    // The parameters of a recording as the usage report writes them.
    struct RecordUsage {
        QString format;
        QString encoder;
        QString profile;
        unsigned width = 0;
        unsigned height = 0;
        QString frameRate;
        int videoBitrate = 0;
        double keyFrameInterval = 0;
        int audioBitrate = 0;
    };
    bool defaultSignalOf(const KivGstVideoDevice& device, InputSignal& signal);
    VIDEO_FORMAT defaultFormatOf(const QString& deviceId);
    QSize defaultResolutionOf(const KivGstVideoDevice& device, VIDEO_FORMAT format);
    KivGstFrameRate defaultRateOf(const KivGstVideoDevice& device, VIDEO_FORMAT format, QSize size);
    KivGstFrameRate signalRateOf(const QString& deviceId, VIDEO_FORMAT format, QSize size, int hundredths);
    QString usageDeviceName(const QString& deviceId);
    UsageFacts usageFacts(int previewMode, const QString& deviceId, const QList<AVSource>& sources);
    RecordUsage streamRecordUsage();
    RecordUsage deviceRecordUsage(const QString& deviceId, const RecordQualityRd4xInfo& rd4x,
                                  const RecordQualityRm22Info& rm22);

    void connectSingleGraphSignals();
    void connectCanvasGraphSignals();
    bool deleteGraphBeforeNew();
    void waitForFilmsReady();
    void sendPlacement(const AVSource& source);
    void sendCapturePlacement(const AVSource& source);
    bool applyKeying(const AVSource& source);
    static void addStreamVideoProfile(KivGstEncodingProfile& profile, const CdnStreamingQualityParam& quality);
    static void addStreamAudioProfile(KivGstEncodingProfile& profile, AUDIO_ENCODER encoder, int bitrate);
    CaptureOutputs::RecordingPlan streamQualityPlan(const QDateTime& stamp);
    CaptureOutputs::RecordingPlan deviceQualityPlan(const RecordQualityRd4xInfo& rd4x, const RecordQualityRm22Info& rm22,
                                                    const KivGstVideoDevice& device, const QDateTime& stamp);
    bool streamAddress(int type, QString& server, QString& key);
    bool verified(bool refreshed);
    bool niconicoAddress(QString& server, QString& key);
    bool mixerAddress(QString& server, QString& key);
    bool imageSlotUsable(const char* function) const;
    bool drawPictureFile(const QString& file, const QRect& rect, double alpha);
    bool readAudioLevel(int sourceId, double& level);
    void removeFaceEffectOf(int sourceId);
    QList<QString> encoderTexts(bool withDeviceEncoding) const;
    void clampEditToCanvas();
    void keepForEdit(AVSource* source, int id);
    void placeNewSource(AVSource* source, int id);
    bool createVideoDeviceSource(AVSource* source);
    bool createAudioDeviceSource(AVSource* source);
    bool createCardAudioSource(AVSource* source, const KivGstAudioDevice& device);
    bool readCardAudioSignal(AVSource* source, const KivGstAudioDevice& device, InputSignal& signal);
    bool createGeneralAudioSource(AVSource* source, const KivGstAudioDevice& device);
    bool createTextSource(AVSource* source);
    bool createImageSource(AVSource* source);
    bool createFilmSource(AVSource* source);
    bool createScreenSource(AVSource* source);
    bool createWidgetSource(AVSource* source);
    KivGstWindow windowOf(const QString& owner, const QString& name);
    bool checkedCaptureMode(const KivGstVideoDevice& device, VIDEO_FORMAT format, QSize& size,
                            KivGstFrameRate& rate);

    std::unique_ptr<KivMediaGraphFactory> m_graphFactory;
    // Exists only while deleteGraph runs.
    DeleteGraphDelegate* m_deleteGraphDelegate = nullptr;
    int m_graphDeletionTimeoutMs = 10000;
    int m_graphDeletionDelayMs = 100;
    void postVersionQuery(int kind);
    void finishVersionQuery(const QString& releases);
    bool waitForCompletion(const bool& done, int passMs) const;
    bool requestFacebookStreamKey();

    static constexpr int kQueryAppVersion = 0;
    static constexpr int kQueryFirmwareVersion = 1;
    int m_pendingQuery = -1;
    int m_cdnCompletionTimeoutMs = 60000;

    // ---- Performance measurement (app/perftest/): the device to measure with, the recording runs
    // and their one-second sampling.
public:
    QString getMeasurementDeviceId(VIDEO_FORMAT& format, int& width, int& height, int& fpsN, int& fpsD);
    bool isSupportDeviceSetting(QString deviceId, VIDEO_FORMAT& format, int& width, int& height, int& fpsN,
                                int& fpsD);
    bool isSupportRT61DeviceSetting(KivGstVideoDevice* device, VIDEO_FORMAT& format, int& width, int& height,
                                    int& fpsN, int& fpsD);
    // The machine's CPU usage in percent and its memory pressure in whole percent (-1 unreadable).
    virtual double getCpuUsage();
    virtual int getMemoryPressure();
    // Each run builds a fresh graph, records into the given file and returns once recording runs;
    // the result follows after the run length (seconds, more than 7) by recordPerformanceMeasurementResult.
    bool measureRecordPerformanceAtSingle(QString deviceId, int width, int height, int fpsN, int fpsD,
                                          VIDEO_FORMAT format, VIDEO_DECODER decoder, QWidget* videoWidget,
                                          KivGstEncodingProfile& profile, KivGstRecordParam& recordParam,
                                          int measurementTime);
    bool measureRecordPerformanceAtMultiple(QList<AVSource> sources, QWidget* videoWidget,
                                            KivGstEncodingProfile& profile, KivGstRecordParam& recordParam,
                                            int measurementTime);
    int addSnowVideoTestSource(QSize size);
    void removeSnowVideoTestSource(int sourceId);
    // Ends the sampling of a run in progress; no result follows. The graph is the caller's to delete.
    void cancelMeasurement();

public Q_SLOTS:
    void onTimerEmitMeasurementResult();

protected:
    // The live input signal of a capture card: locked, size and rate in hundredths of a frame per second.
    virtual bool deviceInputSignal(const QString& devicePath, KivGstDevice::PRODUCT product, bool& locked,
                                   int& width, int& height, int& framerate);
    // Creates the first canvas source of a multiple run and writes its id into the record.
    virtual bool createMeasurementSource(AVSource* source);
    // Sets the measurement state up and starts the one-second timer.
    void startMeasurementTimer(int runLength, double settingFramerate, const QString& singleDeviceId,
                               int sourceId);
    virtual double measuredDisplayFps();
    virtual double measuredSourceFps(int sourceId);

    // The recording runs of the performance test and their sampling.
    RecordPerformanceMeasurement& measurement() { return *m_measurement; }
    std::unique_ptr<RecordPerformanceMeasurement> m_measurement;

private:
    friend class RecordPerformanceMeasurement;

protected:
    // The source record of an audio input; its subtype follows whether the input is external.
    AVSource audioDeviceSource(const KivGstAudioDevice& device, bool automatic);
};
