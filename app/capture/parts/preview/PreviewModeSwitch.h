#pragma once

#include "core/types/KivGstTypes.h"
#include "core/types/KivGstDevice.h"
#include "device/KivGstAudioDevice.h"
#include "models/AVSource.h"
#include "models/PreviewTypes.h"

#include <QList>
#include <QString>

class CaptureStateMachine;
class ChatKeywordEffects;
class GraphStatusReactions;
class KivMediaGraph;
class MainPage;
class PageWindow;
class QListWidget;
class QPushButton;
class WidgetVideo;

// What the mode switch needs of the page beyond its public operations: the current source and
// the sources waiting for the graph, the mode, the graph and the widgets it switches.
class PreviewModeSwitchHost {
public:
    virtual ~PreviewModeSwitchHost() = default;

    virtual AVSource& videoSource() = 0;
    virtual QList<AVSource>& pendingSources() = 0;
    virtual void setPreviewMode(PREVIEW_MODE mode) = 0;
    // The running graph, null without one.
    virtual KivMediaGraph* graph() = 0;
    virtual bool& graphStarting() = 0;
    virtual bool& waitingForSource() = 0;
    virtual int& captureSourceId() = 0;
    virtual CaptureStateMachine& uiState() = 0;
    virtual GraphStatusReactions& graphStatus() = 0;
    virtual ChatKeywordEffects& chatKeywords() = 0;
    virtual PageWindow* window() = 0;
    virtual WidgetVideo* videoWidget() = 0;
    virtual QListWidget* deviceList() = 0;
    virtual QListWidget* sourceList() = 0;
    virtual QPushButton* fullscreenButton() = 0;
    virtual AVSource audioDeviceSource(const KivGstAudioDevice& device, bool automatic) = 0;
    virtual bool deviceInputSignal(const QString& path, KivGstDevice::PRODUCT product, bool& locked, int& width,
                                   int& height, int& rate) = 0;
    virtual bool waitForGraphRun(int deadlineMs) = 0;
    virtual int deviceRowOf(const QString& id) const = 0;
    virtual void reapplyColorRange(const QString& deviceId, bool logFailure) = 0;
    // The record quality of a card that encodes itself, read again for the size now captured.
    virtual void readDeviceRecordInfo() = 0;
};
class QSettings;
class KivGstAudioDevice;
class KivGstVideoDevice;

// The capture page's switch between the single-device and the multiple-source preview: it saves
// the scene of the mode left, builds the new mode's graph (the default scene on a first run, the
// stored scene otherwise, or the remembered card) and leaves the page in its preview or idle state.
class PreviewModeSwitch {
public:
    // The page's public operations and what the host gives of the rest.
    PreviewModeSwitch(MainPage& page, PreviewModeSwitchHost& host);

    // Builds or rebuilds the preview; a switch to the mode already previewing is refused.
    void changePreviewMode(PREVIEW_MODE mode);
    void showDeviceOccupiedMessage();
    // The single-mode preview of one card at the given capture settings; false leaves the state as it was.
    bool startSinglePreviewByDeviceId(QString deviceId, int width, int height, int fpsN, int fpsD, VIDEO_FORMAT format,
                                      VIDEO_DECODER decoder);

private:
    enum class SwitchEnd { Finish, Leave };
    // Waits, bounded, for the scene's creation chain to end in a running graph.
    SwitchEnd waitForSwitchGraphRun();
    void hideSelectionAndMessage();
    SwitchEnd switchToMultipleMode(bool firstRun);
    SwitchEnd buildDefaultScene();
    SwitchEnd restoreSavedScene();
    // The first run is over once the default scene was tried, or a saved scene was found instead.
    void endFirstRun();
    // The source that starts the creation chain; the others stay pending or are set aside.
    int takeFirstSourceIndex();
    void runEmptyCanvas();
    SwitchEnd waitForFilmReady();
    void finishMultipleRun();
    void finishPreviewModeSwitch(PREVIEW_MODE mode);
    void appendAudioSource(const KivGstAudioDevice& device, bool automatic);
    SwitchEnd switchToSingleMode(QSettings& settings);
    SwitchEnd restoreSingleDevice(QSettings& settings, const QList<AVSource>& loadedScene);
    bool findSavedSingleSource(const QString& rememberedId);
    bool searchDefaultSingleDevice(bool& busy, int& row);
    void addCompanionAudioSources(const QString& masterId, bool onlyMissing);
    void leaveSingleMode(bool occupied, const QList<AVSource>& loadedScene, bool saveScene);
    void dropOtherCaptureDevices(const QString& shownId);
    void applyVrrSignal(const KivGstVideoDevice& device);
    SwitchEnd startSingleGraph(const KivGstVideoDevice& device, int row);
    void completeSingleStart(const KivGstVideoDevice& device);
    void prepareSingleScene(const QString& deviceId, const KivGstVideoDevice& device);
    void addDeviceAudio(const KivGstVideoDevice& device);
    void followVrrSignal(const KivGstVideoDevice& device, int& width, int& height, int& fpsN, int& fpsD,
                         VIDEO_FORMAT& format);
    void fillSingleVideoSource(const QString& deviceId, const QString& title, int width, int height, int fpsN,
                               int fpsD, VIDEO_FORMAT format);

    MainPage& m_page;
    PreviewModeSwitchHost& m_host;
};
