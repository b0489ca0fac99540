/*
 * Gives tests direct access to the capture page's internal state. Most accessors return
 * references, so a test can both read a value and force the page into a state without going
 * through the interface. Recording, streaming and snapshot state is reached through the page's
 * record panel, the canvas history through its settings object, and the list of sources through
 * the scene's own access class.
 */
#pragma once

#include "capture/CaptureSceneTestAccess.h"
#include "capture/page/MainPage.h"
#include "capture/page/SignalPollAdapter.h"
#include "controls/RecordStreamPanel.h"
#include "media/CanvasSettings.h"
#include "models/AVSourceController.h"

// The capture page's state, open to its tests.
class MainPageTestAccess {
public:
    // Keeps only a reference, so the page must outlive this object.
    explicit MainPageTestAccess(MainPage& page) : p(page) {}
    PREVIEW_MODE& mode() { return p.m_previewMode; }
    KIV_UI_STATE& current() { return p.m_uiState.m_current; }
    KIV_UI_STATE& last() { return p.m_uiState.m_last; }
    // The scene's live list, not a copy: a change here bypasses whatever the page does when
    // sources change.
    QList<AVSource>& sources() { return CaptureSceneTestAccess::records(*p.m_scene); }
    QList<AVSource>& waiting() { return p.m_pendingAvSources; }
    AVSource& currentSource() { return p.m_videoSource; }
    int& recordSinkId() { return panel().m_recordSinkId; }
    int& streamSinkId() { return panel().m_streamSinkId; }
    bool& recording() { return panel().m_recording; }
    bool& streaming() { return panel().m_streaming; }
    bool& measuringBandwidth() { return panel().m_measuringBandwidth; }
    bool& waitingForSource() { return p.m_waitingForSource; }
    int& lastSourceStatus() { return p.m_lastSourceStatus; }
    QTimer* levelTimer() { return p.m_timerAudioLevels; }
    QThread* detectionThread() { return p.m_detection.thread(); }
    // Dereferences the adapter, so the page must have created it before this is called.
    InputSignalPollPort& signalPollPort() { return *p.m_signalPollAdapter; }
    RecordTab& recordChoices() { return panel().choices(); }
    // Writing this changes the remembered size only; no canvas change is triggered.
    QSize& previousCanvas() { return p.m_canvasSettings->m_previousSize; }
    KivGstFrameRate& previousFps() { return p.m_canvasSettings->m_previousFps; }
    KivMediaGraph* graph() { return p.m_graph; }
    bool& graphStarting() { return p.m_graphStarting; }
    WidgetVideo* videoWidget() { return p.m_videoWidget; }
    QListWidget* sourceList() { return p.m_listWidgetAVSource; }
    bool fullWindow() const { return p.isFullWindowMode(); }
    // The canvas scene as it was last saved.
    QList<AVSource> storedSources() { return p.m_avSourceController->loadAVSources(true, QStringLiteral("multiple_default")); }
    unsigned int& recordRunTime() { return panel().m_recordRunTime; }
    unsigned int& streamRunTime() { return panel().m_streamRunTime; }
    QString& recordVideoKey() { return panel().m_recordVideoKey; }
    int& snapshotShown() { return panel().m_snapshotAnimating; }
    QTimer* snapshotTimer() { return panel().m_snapshotAnimationTimer; }

private:
    // Each panel accessor passes through here and needs the page's panel to exist.
    RecordStreamPanel& panel() { return *p.m_recordStream; }
    MainPage& p;
};
