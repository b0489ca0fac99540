#pragma once

#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstTypes.h"
#include "models/AVSource.h"
#include "models/PreviewTypes.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <utility>

class CaptureScene;
class KivMediaGraph;

// What the graph's status reactions need of the capture page: its mode and state, the scene's
// creation chain, the preview surface and the record and stream sinks it started.
class GraphStatusHost {
public:
    // The sinks of the record and stream panel, as the page holds them.
    struct OutputSinks {
        int recordSinkId = -1;
        int streamSinkId = -1;
        int bandwidthSinkId = -1;
        bool measuringBandwidth = false;
        bool streaming = false;
        bool streamWithRecord = false;
    };

    virtual PREVIEW_MODE previewMode() = 0;
    virtual KIV_UI_STATE uiState() = 0;
    virtual KIV_UI_STATE lastUiState() = 0;
    virtual void changeState(PREVIEW_MODE mode, KIV_UI_STATE state) = 0;
    // Tells the user that the preview could not start and closes the page's dialogs.
    virtual void reportGraphFailure() = 0;
    virtual void fitPreviewToWindow() = 0;
    virtual void startDetection() = 0;
    virtual void startAudioMeters() = 0;
    virtual void restoreAllAudioSettings() = 0;
    virtual void saveScene() = 0;
    virtual void setWaitingForSource(bool waiting) = 0;
    virtual void setLastSourceStatus(int status) = 0;
    // The scene sources still to be created, taken out of the page; setPendingSources gives back the rest.
    virtual QList<AVSource> takePendingSources() = 0;
    virtual void setPendingSources(const QList<AVSource>& sources) = 0;
    virtual bool hasPendingSources() = 0;
    virtual bool sourceExists(AVSource& source) = 0;
    virtual bool createSource(AVSource* source) = 0;
    virtual void refreshSourceList() = 0;
    virtual KivGstFrameRate canvasFrameRate() = 0;
    // Runs the graph onto the preview surface.
    virtual bool runGraphOnPreview() = 0;
    // The measurement's own handling of a sink report.
    virtual void measurementSinkAdded(ADD_SINK_STATUS status, int id) = 0;
    virtual void measurementSinkDeleted(DELETE_SINK_STATUS status, int id) = 0;
    virtual OutputSinks outputSinks() = 0;
    virtual void recordSinkGone() = 0;
    // The recording's output failed: the user hears why, where that can be told.
    virtual void recordFailed() = 0;
    virtual void streamSinkGone() = 0;
    // The bandwidth test's sink went; the stream sink id too when it was that one.
    virtual void bandwidthSinkGone() = 0;
    virtual void startRecording() = 0;
    // The user's own audio input that the canvas refused: out of the scene and its list, and told.
    virtual void dropRefusedAudioInput(int sourceId) = 0;
    virtual QString temporaryFolder() = 0;

protected:
    ~GraphStatusHost() = default;
};

// The capture page's reactions to the graph's reports after the controller's own handling: the
// run of the graph, the scene's creation chain (one source at a time, lowest z-order first; one
// that cannot be made stays in the scene uncreated), and the record and stream sinks, which move
// the page between its preview, record and stream states.
class GraphStatusReactions {
public:
    using GraphAccess = std::function<KivMediaGraph*()>;

    GraphStatusReactions(GraphStatusHost& host, CaptureScene& scene, GraphAccess graph);

    void onGraphRan(RUN_GRAPH_STATUS status);
    void onSourceCreated(SOURCE_STATUS status, int id);
    void onSourceRemoved(REMOVE_SOURCE_STATUS status, int id);
    // An audio input the user just added that the canvas refused leaves the scene, and the user is
    // told; one of the saved scene keeps its record, uncreated, with its warning.
    void onSourceJoined(ADD_SOURCE_STATUS status, int id);
    void onSinkAdded(ADD_SINK_STATUS status, int id);
    void onSinkDeleted(DELETE_SINK_STATUS status, int id);

    // Creates the waiting source of the lowest z-order; true when a creation was started.
    bool createNextWaitingSource();
    // Starts one source of the scene; false, with the source kept uncreated, when it cannot be made
    // or when it is a share that the desktop is asked for first (made once the desktop answers).
    bool startSceneSource(AVSource source);
    // Runs the graph once no creation is under way, and leaves the changing state once it runs.
    void runGraphWhenNothingWaits(bool created);
    // A text, picture or film of the scene that could not be made: it is kept, with its warning.
    static bool isFailedSource(const AVSource& source);

private:
    bool hasGraph(const char* signature);
    bool markSourceFailed(int id);
    void leaveChangingState();
    void onSourceFailed(SOURCE_STATUS status, int id);
    void removeMeasurementFiles();
    void restoreSceneShare(AVSource source);
    void onShareRestored(const KivMediaGraph* graph, const AVSource& asked, const AVSource& answered);
    void createRestoredShare(int key);
    void createSharesBack();

    GraphStatusHost& m_host;
    CaptureScene& m_scene;
    GraphAccess m_graph;
    // Sources the user added whose joining the canvas has not answered yet.
    QSet<int> m_usersJoins;
    // The share keys of restored records that wait for their graph to run before they are made.
    QList<std::pair<const KivMediaGraph*, int>> m_sharesBack;
};
