#pragma once

#include "models/AVSource.h"

#include <memory>

class CaptureScene;
class ChangingStateScope;
class KivMediaGraph;
class QListWidget;
class QPushButton;

// What adding and taking out sources needs of the page that owns it: the scene, the graph and
// the report flags its status handlers set, the page's state, and the page's follow-up work.
class SceneChangeHost {
public:
    virtual ~SceneChangeHost() = default;

    virtual CaptureScene& scene() = 0;
    // Null without a graph.
    virtual KivMediaGraph* graph() = 0;
    // The canvas runs and is not starting any more.
    virtual bool canvasRunning() = 0;
    // An empty canvas of the canvas settings' size and rate.
    virtual void startEmptyCanvas() = 0;
    // No stored source waits for its turn to be made any more.
    virtual void clearPendingSources() = 0;
    // The highest z-order of the scene's records.
    virtual int topZOrder() = 0;
    // The engine source of the record, its id written into it.
    virtual bool createEngineSource(AVSource& source) = 0;
    virtual void deleteEngineSource(int sourceId) = 0;
    // The report flags of the source being made or taken out, set by the graph's status handlers.
    virtual bool isWaitingForSource() = 0;
    virtual void setWaitingForSource(bool waiting) = 0;
    virtual int lastSourceStatus() = 0;
    virtual void setLastSourceStatus(int status) = 0;
    // Handles events until the removal's report came; false when the graph went away meanwhile.
    virtual bool waitForRemoval() = 0;
    virtual bool isMultipleMode() = 0;
    virtual bool isChangingState() = 0;
    // The changing state in the page's mode, or back to the state before it.
    virtual void enterChangingState() = 0;
    virtual void leaveChangingState() = 0;
    // The changing state of multiple mode for one operation, left when the scope ends.
    virtual std::unique_ptr<ChangingStateScope> holdChangingState() = 0;
    // The page laid out for its window's size again.
    virtual void fitToWindow() = 0;
    virtual bool isWindowClosing() = 0;
    virtual bool isVideoDeviceAvailable(const QString& deviceId) = 0;
    virtual bool allAudioDevicesInUse() = 0;
    virtual bool allVideoDevicesInUse() = 0;
    // The add button of a source kind (AVSource::TYPE); the chat room's for CHAT_ROOM.
    virtual QPushButton* addButton(int type) = 0;
    virtual AVSource currentSource() = 0;
    virtual void setCurrentSource(const AVSource& source) = 0;
    virtual QListWidget* sourceList() = 0;
    virtual int selectedRow() = 0;
    virtual int sceneIndexOfRow(int row) = 0;
    virtual void showBorderOf(const AVSource& source) = 0;
    virtual void hideSourceMarks() = 0;
    virtual void runCanvasWhenNothingWaits() = 0;
    virtual void showFaqAndClose() = 0;
    virtual void reapplyColorRange(const QString& deviceId) = 0;
    virtual void restoreAudioSettings() = 0;
    virtual void refreshSourceList() = 0;
    virtual void rebuildSourceList() = 0;
    virtual void saveScene() = 0;
    // The audio mixer, when it is open, shows the scene's inputs again.
    virtual void refreshOpenMixer() = 0;
};

// Adding a source to the scene and taking one out: the engine source made or removed, the answer
// awaited within a bound, and the scene, its file and the list agreeing with the graph after.
class SceneSourceChanges {
public:
    explicit SceneSourceChanges(SceneChangeHost& host);

    bool addToMultipleMode(AVSource source);
    bool addToSingleMode(AVSource source);
    void deleteSelected();
    bool removeAudioSource(const AVSource& source);
    // The user's new audio input that the canvas refused: it leaves the scene, and the user is told.
    void dropRefusedAudioInput(int sourceId);
    // Takes the record's engine source out and waits for the report; false keeps the record.
    bool detachForRemoval(int index);
    // Each add button enabled while the scene holds fewer sources of its kind than the canvas takes.
    void refreshAddButtons();

private:
    bool createCanvasRecord(AVSource& source);
    bool finishCanvasAdd(bool graphExisted);
    void dropFailedCanvasRecord();
    bool waitForSourceReport();
    void leaveChangingOnFailure();
    void selectLastRow();
    void muteDeviceAudio(const QString& deviceId);

    SceneChangeHost& m_host;
};
