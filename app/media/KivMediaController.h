#pragma once

#include "devices/KivDeviceManager.h"
#include "models/AVSource.h"

#include "core/KivGstFrameRate.h"
#include "core/KivGstTypes.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

class AVSourceController;
class DeleteGraphDelegate;
class KivGstRenderer;
class KivGstSourceInfo;
class KivMediaGraph;
class KivMediaGraphFactory;
class QNetworkReply;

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

    // ---- Canvas placement and keying
    // Applies a record to a source that exists in the graph (placement, keying, text, play mode).
    void editSource(AVSource* source);
    // False without a canvas graph or when a capture source's device is gone.
    bool setOverlay(AVSource* source);
    bool enableRemoveBackground(AVSource* source);
    void resetZOrder(int sourceId, int zOrder);
    void getSourceInfo(int sourceId, KivGstSourceInfo& info);
    bool getSmoothRangeSettingOfChromaKey(int& minimum, int& maximum, int& defaultValue, int& step);
    bool getSimilaritySettingOfChromaKey(int& minimum, int& maximum, int& defaultValue, int& step);
    bool getColorSpillSettingOfChromaKey(int& minimum, int& maximum, int& defaultValue, int& step);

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

    // ---- Stand-ins for source operations of the media controller, in their least form until
    // it lands (KivMediaControllerStandIns.cpp)
    bool createSource(AVSource* source);
    void editFaceEffect(AVSource& source);
    void editSkinFilter(AVSource& source);
    bool getFilmState(int id, FILM_STATE& state);
    bool showMacrovisionWarningIcon(QString picture);
    bool hideMacrovisionWarningIcon();
    int createEngineSource(const AVSource& source);

Q_SIGNALS:
    void recordPerformanceMeasurementResult(int, int, double, double);
    void queryDeviceFirmwareFinish();
    void queryAppVersionFinish();

public Q_SLOTS:
    void onfinish(QNetworkReply* reply);
    // The graph's statuses, connected queued by name, so the capture page's slots of the same
    // names receive them and call these first.
    void onGraphRan(RUN_GRAPH_STATUS status);
    void onSourceCreated(SOURCE_STATUS status, int id);
    void onSourceRemoved(REMOVE_SOURCE_STATUS status, int id);
    void onSinkAdded(ADD_SINK_STATUS status, int sinkId);
    void onSinkDeleted(DELETE_SINK_STATUS status, int sinkId);
    void onFilmSourcePlayed(PLAY_FILM_SOURCE_STATUS status, int id);
    void onFilmSourcePaused(PAUSE_FILM_SOURCE_STATUS status, int id);
    void onFilmSourceStopped(STOP_FILM_SOURCE_STATUS status, int id);
    void onSnapshotStatus(SNAPSHOT_STATUS status, int id);
    void onMediaReady(int id);

protected:
    // The device layer's answers, which tests replace.
    virtual QString deviceProductType(int product) const;
    virtual QString deviceFirmwareVersion(const QString& devicePath, int product);

    // Owned; set when a preview starts and cleared only by launchDeletingGraph.
    KivMediaGraph* m_graph = nullptr;
    // The capture size of the single-source graph or the canvas size; invalid without a graph.
    QSize m_graphSize{-1, -1};
    AVSourceController* m_avSourceController = nullptr;
    // The canvas's sources and those waiting to join it, kept by the capture page.
    QList<AVSource> m_avSources;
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

private:
    void connectSingleGraphSignals();
    void connectCanvasGraphSignals();
    bool deleteGraphBeforeNew();
    void waitForFilmsReady();
    void sendPlacement(const AVSource& source);
    void sendCapturePlacement(const AVSource& source);
    bool applyKeying(const AVSource& source);
    bool checkedCaptureMode(const KivGstVideoDevice& device, VIDEO_FORMAT format, QSize& size,
                            KivGstFrameRate& rate);

    std::unique_ptr<KivMediaGraphFactory> m_graphFactory;
    // Exists only while deleteGraph runs.
    DeleteGraphDelegate* m_deleteGraphDelegate = nullptr;
    int m_graphDeletionTimeoutMs = 10000;
    void postVersionQuery(int kind);
    bool waitForCompletion(const bool& done, int passMs) const;
    bool requestFacebookStreamKey();

    static constexpr int kQueryAppVersion = 0;
    static constexpr int kQueryFirmwareVersion = 1;
    int m_pendingQuery = -1;
    int m_cdnCompletionTimeoutMs = 60000;
};
