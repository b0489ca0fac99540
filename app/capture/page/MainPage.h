#pragma once

#include "capture/devices/AudioFormatChoice.h"
#include "capture/parts/scene/CanvasPointer.h"
#include "capture/parts/preview/CaptureAccountPage.h"
#include "capture/parts/preview/CaptureAudioSettings.h"
#include "capture/parts/preview/CapturePageKeyboard.h"
#include "capture/parts/scene/CaptureScene.h"
#include "capture/parts/preview/GraphStatusReactions.h"
#include "capture/parts/preview/GraphWaits.h"
#include "chatroom/ChatRoomSourceTarget.h"
#include "chatroom/KeywordEffectParam.h"
#include "chatroom/RestreamBillboard.h"
#include "devices/InputSignalDetection.h"
#include "devices/KivInputSignalStep.h"
#include "media/KivMediaController.h"
#include "models/PreviewTypes.h"
#include "models/QualityInfo.h"
#include "perftest/SystemTestAgent.h"
#include "settings/DialogAddVideoCategory.h"
#include "settings/SettingsCapturePage.h"
#include "ui/CaptureStateMachine.h"

#include <QDateTime>
#include <QMutex>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>

class CaptureControlStates;
class CaptureDeviceList;
class DevicePlugHandling;
class DeviceSourceEdits;
class UpdatePrompts;
class InputSignalReactions;
class ChatKeywordEffects;
class ChatKeywordHost;
class PageMeasurement;
class PageMeasurementHost;
class RecordSpace;
class RecordStreamPanel;
class RecordStreamPanelHost;
struct RecordStreamForm;
class ColorRangeMemory;
class DeviceChangeIntake;
class FullWindowHost;
class FullWindowPreview;
class SourceMenuHost;
class SourceMenus;
class InputServerLoss;
class SourceListHost;
class SourceListActions;
class SceneChangeHost;
class SceneSourceChanges;
class CanvasSettingsHost;
class CanvasSettings;
class QualityProfileHost;
class QualityProfileButtons;
class ChatRoomBillboardSource;
class SceneStoreHost;
class SceneStore;
class PageLayout;
class DeviceLedControl;
class InputSignalPoll;
class PageWindow;
class PreviewModeSwitch;
class PreviewModeSwitchHost;
class QCloseEvent;
class QCheckBox;
class QSettings;
class QComboBox;
class QLabel;
class QLayout;
class QMouseEvent;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QSlider;
class QThread;
class QTimer;
class QWidget;
class SourceEditing;
class SourceEditingHost;
class SourceAddButtons;
class KivGstEncodingProfile;
class QJsonObject;
struct CdnStreamingQualityParam;
struct RecordQualityParam;
class WidgetAudioLevel;
class WidgetLedTimer_macOS1013;
class WidgetVideo;

// The capture page: its state, its widgets of the main window's form (found by object name) and,
// through its bases, the media graph and the devices.
class MainPage : public KivMediaController,
                 public KivInputSignalStep,
                 public SystemTestAgent,
                 public VideoCategoryTarget,
                 public ChatRoomSourceTarget,
                 public SettingsCapturePage {
    Q_OBJECT

public:
    MainPage();
    ~MainPage() override;

    void setMainWindow(PageWindow* window);
    // Finds the capture page's widgets below root by object name and wires them.
    void setRootLayout(QWidget* root);

    KIV_UI_STATE getCurrentUiState() const { return m_uiState.current(); }
    PREVIEW_MODE getPreviewMode() const { return m_previewMode; }
    void changeState(PREVIEW_MODE mode, KIV_UI_STATE state, bool setCursor);
    bool canChange2SinglePreviewMode();
    void change2IdleMode() override;
    // False, with nothing stopped, when the devices cannot be had within 5 s.
    bool stopPreview();
    void stopRecording();
    // The page's state on the cards' LEDs (KIV_DEVICE_LED); 6 breathes between recording and streaming.
    bool changeDeviceLed(int state);
    bool changeDeviceLed(QString deviceId, int state);
    void destroyChatRoomSource();

    void setVisible(bool visible);
    void reSizeTo(int width, int height);
    void updateVideoWidgetPosition();
    void mousePressFromWindow(QMouseEvent* event);

    bool isAppLastestVersion() const;
    void showAppUpgradeList();
    void showDeviceFirmwareUpgradeList();


    // ---- State machine
    void refreshState();
    KIV_UI_STATE getLastUiState();

    // ---- Canvas settings of multiple mode
    QSize getMiltiplePreviewResolution();
    KivGstFrameRate getMiltiplePreviewFrameRate();
    void setPreviousMiltiplePreviewResolution(QSize size);
    void setPreviousMiltiplePreviewFps(KivGstFrameRate fps);
    void resizeMiltipleAVSourceBySetting();


    // ---- Canvas rescaling of the source list
    void resizeAVSourcebyCanvas(QSize storedCanvas);

    // ---- Scene source list
    void loadAVSources();
    void saveAVSources();
    int hasDeviceSourceSaved(AVSource source);
    bool isAVSourceExist(AVSource& source);
    // A text, picture or film of the scene that could not be made: it is kept, with its warning.
    bool isFailedSource(const AVSource& source) const { return GraphStatusReactions::isFailedSource(source); }
    // Drawn on the canvas: its device or file is there and the engine made it.
    bool isSourceShown(AVSource source) { return isAVSourceExist(source) && !isFailedSource(source); }
    const QList<AVSource>& getAVSources() const { return m_scene->sources(); }
    // What the status bar says of audio inputs whose sound server is away; empty for none.
    QString soundServerNotice() const;
    // What the status bar says of the snapshot just written; empty a few seconds after.
    QString snapshotNotice() const;
    CaptureScene& scene() { return *m_scene; }
    AVSource currentVideoSource() const { return m_videoSource; }
    QString currentDeviceId() const
    {
        return m_previewMode == PREVIEW_MODE_NONE ? QString() : m_videoSource.deviceId;
    }
    void updateListWidgetOfPipSrc();
    void updateVideoSourceToList(AVSource& source);

    // ---- Single-device preview
    bool startSinglePreviewByDeviceId(QString deviceId, int width, int height, int fpsN, int fpsD,
                                      VIDEO_FORMAT format, VIDEO_DECODER decoder);
    void displayFaqMsgBoxAndCloseAP();

    // ---- Adding sources
    bool createAVSource(AVSource* source);
    // Virtual so that the source dialogs can be tested against a page that records the adds.
    virtual bool addAVSourceToMultipleMode(AVSource source);
    bool addAVSourceToSingleleMode(AVSource source);
    RestreamBillboard* chatRoomPage() const;
    // The application's private folder for temporary recordings and pictures.
    static QString applicationTempFolder();

    // ---- The performance test's operations (app/perftest/)
    bool measureRecordPerformance(PREVIEW_MODE mode, int width, int height, int fpsN, int fpsD) override;
    void stopRecordPerformanceMeasurement() override;
    QMetaObject::Connection connectMeasurementResult(QObject* receiver, MeasurementResult onResult) override;
    // Quality 0 optimal, 1 good, 2 normal: the selected record preset of every listed card, or of
    // the multiple-source mode.
    void changeRecordSingleDefaultProfile(int quality) override;
    void changeRecordMultiDefaultProfile(int quality) override;
    bool removeSnowVideoTestSource(int id);

private:
    class MeasurementHost;
    void makeMeasurement();
    std::unique_ptr<PageMeasurementHost> m_measurementHost;
    std::unique_ptr<PageMeasurement> m_measurement;

public:

    // ---- Neighbours in their least form until their own work lands: devices, record and
    // stream panel, preview messages.
    void deviceUpdate();
    bool isAllVideoDevicesUsing();
    bool isAllAudioDevicesUsing();
    bool hasVideoDevices();
    bool hasAudioDevices();
    // A device in use by a source of the page is not available; a busy one may be watched.
    virtual bool isDeviceAvailable(KivGstDevice::TYPE type, QString id, bool keepChecking);
    void onTimerKivDeviceInputSignalProcessing() override;
    // A watched device can be opened again: it comes back into the preview.
    void onDeviceAvailable(CheckedDeviceInfo device) override;
    void showChatRoom(bool show);
    bool getMainMuteFromSetting();
    bool getExternalMuteFormSetting();
    bool getMainMonitorFromSetting();
    virtual int getRecordReaminMin();
    virtual KivGstEncodingProfile getCurrentRecordParam();
    virtual bool isUsingVrrRecord();
    void setRecordVideoEncoderStatus(PREVIEW_MODE mode);
    void stopStreaming();
    void restoreAllAudioSettings();
    // ---- Scene sources: editing, removing, device effects, order and the source menus
    // Virtual so that the source dialogs can be tested against a page that records the calls.
    virtual void editAVSource(AVSource& source);
    void deleteCurrentVideoSource();
    bool removeAudioSource(AVSource source);
    bool setOverlay(AVSource* source);
    // A live record's placement, and its keying when that changed, sent by the scene; false when
    // the capture source's device is gone or no graph exists.
    bool placeSource(const AVSource& source);
    // The whole live record: its content (text, play mode) and its placement.
    void editLiveSource(const AVSource& source);
    bool enableRemoveBackground(AVSource* source);
    void editFaceEffect(AVSource& source);
    void editSkinFilter(AVSource& source);
    void compareSkinFilter(AVSource& source);
    void initVideoEffect();
    void showWC07MacrovisionWarningForSingleMode(QString tip);
    void hideWC07MacrovisionWarningForSingleMode();
    // The order, editing and removal of the listed sources.
    SourceListActions& sourceList() { return *m_sourceList; }
    // The source menus of the current video source and their actions.
    SourceMenus& sourceMenus() { return *m_sourceMenus; }
    float getVideoAspectRatio() const { return m_canvasPointer ? m_canvasPointer->state().aspectRatio : 0.0f; }

    bool isAudioDeviceUsing(QString deviceId);

    // ---- What is heard: master values, master controls, each source's audio settings and the
    // audio mixer (MainPageAudio.cpp; the work is CaptureAudioSettings').
    int getMainVolumeFromSetting();
    int getExternalVolumeFromSetting();
    // The master controls and each source's volume, mute, monitor and delay.
    CaptureAudioSettings& audio() { return m_audio; }
    // The current source's own volume and mute; callers reach them by name.
    Q_INVOKABLE int getCurrentSourceVolume();
    Q_INVOKABLE bool getCurrentSourceMute();
    // Takes a film out of the graph and the scene, the list saved; false keeps it.
    bool removeFilmSource(AVSource source);

Q_SIGNALS:
    void inputStatesChanged(QString, int, bool, int, int, bool, int, int);
    void inputStatesUpdated(int, int, bool, int, int, bool, int, int, int, bool);
    void removeAndAddAudioSourceBySourceId(int, int, int);
    void removeAndAddRT62VideoSource(QString, int, int, int, int, int);

public Q_SLOTS:
    virtual void onBtnMultiClicked();
    virtual void onBtnSingleClicked();
    virtual void onBtnFullscreenClicked();
    void onQueryAppVersionFinish();

    // ---- Preview surface: geometry, on-preview messages, the full-screen menu and the pointer on
    // the canvas (MainPageGeometry.cpp, MainPagePointer.cpp)
public:
    void hideFullscreenMessage();
    void showFullscreenMessage(QString title, QString message);
    void showSourceMessage(QString text);
    void hideSourceMessage();
    void showPopupMenuOfFullScreen(const QPoint& pos);
    int getSeletectedIndexOfSourceListWidget();
    int findSrcIndexByListIndex(int row);
    int findListIdxBySrcId(int srcId, qint64 createdTime);
    void showBorder(QRect rect);
    void hideBorder();
    QRect getBorderRect();
    void showAVSourceShortcut();
    WidgetVideo* getVideoWidget() const { return m_videoWidget; }

public Q_SLOTS:
    void onPopMenuStream();
    void onPopMenuRecord();
    void onPopMenuSnapshot();
    virtual void onShowCaptureInformation();
    virtual void widgetClosedFromVideoWidget(QCloseEvent* event);
    virtual void mousePressedFromVideoWidget(QMouseEvent* event);
    virtual void mouseMovedFromVideoWidget(QMouseEvent* event);
    virtual void mouseReleasedFromVideoWidget(QMouseEvent* event);
    virtual void mouseDoubleClickedFromVideoWidget(QMouseEvent* event);
    virtual void mouseEnteredFromVideoWidget(QEvent* event);
    virtual void mouseLeavedFromVideoWidget(QEvent* event);

private:
    class PageCanvasHost;
    // Gives the canvas pointer its page, once the preview surface exists.
    void initPreviewSurface();
    std::unique_ptr<CanvasPointerHost> m_canvasHost;
    std::unique_ptr<CanvasPointer> m_canvasPointer;
    std::unique_ptr<CapturePageKeyboard> m_keyboard;

public Q_SLOTS:
    // ---- Engine status handlers
    void onGraphRan(RUN_GRAPH_STATUS status) override;
    void onSourceCreated(SOURCE_STATUS status, int id) override;
    void onSourceRemoved(REMOVE_SOURCE_STATUS status, int id) override;
    void onSinkAdded(ADD_SINK_STATUS status, int id) override;
    void onSinkDeleted(DELETE_SINK_STATUS status, int id) override;

    // ---- Adding sources
    // The FILM_STATE of the current source when it is a ready film, else 0; callers reach it by name.
    int getCurrentFilmStatus();

    // ---- Neighbours in their least form: the record, stream and audio panel, the chat room and
    // the device list.
    void onTimerUpdateMaxAudioLevels();
    virtual void onTabRecordClicked();
    virtual void onTabStreamingClicked();
    virtual void onBtnStreamingClicked();
    virtual void onBtnRecordClicked();
    virtual void onBtnSnapshotClicked();
    virtual void onMainVolumeValueChanged(int value);
    virtual void onExternalVolumeValueChanged(int value);
    virtual void onBtnMainMuteClicked();
    virtual void onBtnExternalMuteClicked();
    virtual void onBtnMainMonitorClicked();
    virtual void onBtnVoiceMixerClicked();
    virtual void onCbCdnChanged(int index);
    virtual void onBtnAddCdnClicked();
    virtual void onBtnEditCdnClicked();
    virtual void onBtnRemoveCdnClicked();
    virtual void onCbStreamingVideoEncoderChanged(int index);
    virtual void onCbStreamQualityChanged(int index);
    virtual void onCbStreamingBackupChanged(int index);
    virtual void onBtnAddCustomStreamingQualityClicked();
    virtual void onBtnEditCustomStreamingQualityClicked();
    virtual void onBtnRemoveStreamQualityClicked();
    virtual void onBtnStreamWithRecordClicked(bool checked);
    virtual void onBtnStreamEncodeInfoClicked();
    virtual void onBtnRecordEncodeInfoClicked();
    virtual void onBtnAddRecordQualityClicked();
    virtual void onBtnEditCustomRecordQualityClicked();
    virtual void onBtnRemoveRecordQualityClicked();
    virtual void onBtnAddVideoCategoryClicked();
    virtual void onBtnRemoveVideoCategoryClicked();
    virtual void onBtnShowChatRoomClicked();
    virtual void onBtnEditChatRoomClicked();
    // The single-mode device's settings dialog, in its least form until the device dialogs land.
    virtual void onBtnEditVideoSrouceClicked();
    virtual void onListDeviceClicked(QListWidgetItem* item);
    void onInputStatesChanged(QString id, int product, bool locked, int width, int height, bool progressive,
                              int framerate, int states);
    void onRemoveAndAddAudioSourceBySourceId(int sourceId, int sampleRate, int channels);
    void onRemoveAndAddRT62VideoSource(QString id, int width, int height, int fpsN, int fpsD, int format);
    void onInputMacrovisionSource(bool protectedInput);

    // ---- Scene sources: menus, list, buttons
    virtual void onShowSourceContextMenuOfVideoWidget(const QPoint& pos);
    virtual void onShowSourceContextMenuOfListWidget(const QPoint& pos);
    virtual void onListSourceClicked(QListWidgetItem* item);
    virtual void onBtnEffectAVSourceClicked();
    virtual void onBtnEditAVSourceClicked();
    virtual void onBtnDeleteAVSourceClicked();
    virtual void onBtnAddDeviceClicked();
    virtual void onBtnAddTextClicked();
    virtual void onBtnAddImageClicked();
    virtual void onBtnAddVideoClicked();
    virtual void onBtnAddCaptureClicked();
    virtual void onBtnAddChatRoomClicked();
    virtual void onBtnAddAudioInputClicked();

protected:
    // The capture page's tests read and set its state through this.
    friend class MainPageTestAccess;
    // ---- Engine status handlers
    bool m_waitingForSource = false;
    int m_lastSourceStatus = 0;
    QTimer* m_timerAudioLevels = nullptr;
    InputSignalDetection m_detection;
    // ---- Preview mode switch and single-mode device restoration
public:
    // Builds or rebuilds the preview; a switch to the mode already previewing is refused.
    void changePreviewMode(PREVIEW_MODE mode);
    // A device in use by a source of the page is not available; a busy one may be watched.

public Q_SLOTS:
    // The graph's statuses after the controller's own handling: the creation chain and the run.

private:
    class PageModeSwitchHost;
    void makeModeSwitch();
    std::unique_ptr<PreviewModeSwitchHost> m_modeSwitchHost;
    std::unique_ptr<PreviewModeSwitch> m_modeSwitch;
    // Tells the user that the stored scene was too large to load and is kept as it is.
    int deviceRowOf(const QString& id) const;

    // ---- Scene, device and audio services that the mode switch uses
public:
    void reloadDeviceItem();
    void onBtnEnableFilterKeywordClicked(bool enable);

    // ---- Chat keywords and their animations (the chat-room files)
public:
    // Its stored rules read at the first use.
    ChatKeywordEffects& chatKeywords();

private:
    class ChatKeywordsHost;
    void makeChatKeywords();
    std::unique_ptr<ChatKeywordHost> m_chatKeywordsHost;
    std::unique_ptr<ChatKeywordEffects> m_chatKeywords;

public:
    // Makes that device's record settings the current ones ("DeviceMulti" in multiple mode).
    static void updateCurrentRecordDeviceId(const QString& id);

    // ---- Recording and streaming facts that the status bar and the record-button poll read
public:
    bool isRecording() const;
    bool isStreaming() const;
    bool isVideoDeviceUsing(QString id);
    int getRd4xHotkeyPressOnceAction(QString id);
    bool getRd4xHotkeyPressLongAction(QString id);

    // ---- Full window and screen choice
public:
    void setFullWindowMode(bool enable);
    void resizeVideoWidget(int width, int height);
    bool isFullWindowMode() const;
    // A layout run of the canvas stretches the preview over it; the fit is made again after it.
    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    void onTimerCursorStartHiding();

private:
    void restartCursorHideTimer();

    // Parts for menus, adding, order and window
    class PageFullWindowHost;
    std::unique_ptr<FullWindowHost> makeFullWindowHost();
    std::unique_ptr<FullWindowHost> m_fullWindowHost;
    std::unique_ptr<FullWindowPreview> m_fullWindow;
    class PageMenuHost;
    std::unique_ptr<SourceMenuHost> makeMenuHost();
    std::unique_ptr<SourceMenuHost> m_menuHost;
    std::unique_ptr<SourceMenus> m_sourceMenus;
    class PageListHost;
    std::unique_ptr<SourceListHost> makeListHost();
    std::unique_ptr<SourceListHost> m_listHost;
    std::unique_ptr<SourceListActions> m_sourceList;
    std::unique_ptr<SourceAddButtons> m_addButtons;
    std::unique_ptr<InputServerLoss> m_inputServerLoss;
    class PageSceneChangeHost;
    std::unique_ptr<SceneChangeHost> makeSceneChangeHost();
    std::unique_ptr<SceneChangeHost> m_sceneChangeHost;
    std::unique_ptr<SceneSourceChanges> m_sceneChanges;
    class PageCanvasSettingsHost;
    std::unique_ptr<CanvasSettingsHost> makeCanvasSettingsHost();
    std::unique_ptr<CanvasSettingsHost> m_canvasSettingsHost;
    std::unique_ptr<CanvasSettings> m_canvasSettings;
    class PageQualityHost;
    std::unique_ptr<QualityProfileHost> makeQualityHost();
    std::unique_ptr<QualityProfileHost> m_qualityHost;
    std::unique_ptr<QualityProfileButtons> m_qualityButtons;
    std::unique_ptr<ChatRoomBillboardSource> m_chatRoom;
    class PageSceneStoreHost;
    std::unique_ptr<SceneStoreHost> makeSceneStoreHost();
    std::unique_ptr<SceneStoreHost> m_sceneStoreHost;
    std::unique_ptr<SceneStore> m_sceneStore;
    std::unique_ptr<PageLayout> m_layout;
    // The form's widgets that the page keeps: an object name and the finder of its member.
    struct FormWidget;
    static const FormWidget kFormWidgets[];

    // ---- Record and stream panel: the tabs, the record, stream and snapshot buttons, their
    // choices and the streaming accounts, each handed to the RecordStreamPanel
public:
    using KivMediaController::captureVideoSource;
    // One source's picture (-1 the canvas) as PNG; waits up to 10 s for the engine.
    bool captureVideoSource(int sourceId, QString path);
    void addNewVideoCategory(QString name) override;
    void addCdnItemCallback(QString name);
    // What the account dialogs see of the page.
    CdnAccountPage* accountPage();
    RecordStreamPanel& recordStreamPanel() { return *m_recordStream; }

public Q_SLOTS:

private:
    class RecordStreamHost;
    void makeRecordStreamPanel();
    std::unique_ptr<RecordStreamPanelHost> m_recordStreamHost;
    std::unique_ptr<RecordStreamPanel> m_recordStream;
    std::unique_ptr<CaptureAccountPage> m_accountPage;

protected:
    // ---- Scene sources: helpers
    // Pumps events while a source report is awaited; false when the graph went away meanwhile.
    bool waitForSourceStatus(bool checkGraph);
    // Replaces the list entry of the record (by id, else creation time) and saves the scene.
    void storeAVSource(const AVSource& source);
    void showBorderOf(const AVSource& source);
    void rebuildAVSourceListWidget(bool logRows);
    void refreshAddButtons();
    bool replaceDeviceEngineSource(int oldId, AVSource& source);
    class PageEditingHost;
    void makeSourceEditing();
    std::unique_ptr<SourceEditingHost> m_editingHost;
    std::unique_ptr<SourceEditing> m_sourceEditing;
    bool detachSourceForRemoval(int index);

private:
    QList<QWidget*> pageWidgets() const;
    // ---- Layout and wiring
    void findPageWidgets(QWidget* root);
    void giveControlsView();
    void connectWires(QWidget* root, int first, int last);
    void createVideoWidget();
    // ---- State machine
    QList<CaptureStateMachine::Row> controlRows();
    std::unique_ptr<CaptureControlStates> m_controlStates;
    void stopDetection();
    // ---- Engine status handlers
    static const QList<InputSignalDetection::ResultConnection>& detectionResults();
    void runGraphWhenNothingWaits(bool created);
    // ---- Single-device preview
    bool waitForGraphRun(int deadlineMs);
    void reapplyColorRange(const QString& deviceId, bool logFailure);
    bool waitOutput(const bool& flag);
    // ---- Adding sources

    const QList<AVSource>& sceneRecords() override { return m_scene->sources(); }
    void markMediaReady(int srcId) override { m_scene->markMediaReady(srcId); }
    // The performance test's first source is no scene record: the scene places it all the same.
    bool createMeasurementSource(AVSource* source) override;
    bool placeOutsideSource(int srcId, const KivGstOverlayParam& placement) override;

    std::unique_ptr<CaptureScene> m_scene;
    // What is heard: the master and per-source audio settings.
    CaptureAudioSettings m_audio{*this, [this] { return m_graph; }};
    GraphWaits m_graphWaits{[this] { return m_graph; }, [this] { return m_graphStarting; }};
    // The form's connections to the page, cut when the page goes.
    QList<QMetaObject::Connection> m_wireConnections;
    PageWindow* m_mainWindow = nullptr;
    QWidget* m_centralWidget = nullptr;
    QWidget* m_widgetCaptureModeBar = nullptr;
    QPushButton* m_btnShowCaptureInfo = nullptr;
    QWidget* m_widgetSwitchMode = nullptr;
    QPushButton* m_btn_multi = nullptr;
    QPushButton* m_btn_single = nullptr;
    QWidget* m_widgetSwitchContent = nullptr;
    QWidget* m_widgetMultiple = nullptr;
    QPushButton* m_btnAddFilm = nullptr;
    QPushButton* m_btnIAddmage = nullptr;
    QPushButton* m_btnAddText = nullptr;
    QPushButton* m_btnAddDevice = nullptr;
    QPushButton* m_btnAddAudioInput = nullptr;
    QPushButton* m_btnAddCapture = nullptr;
    QPushButton* m_btnAddChatRoom = nullptr;
    QPushButton* m_btnDeletePipSBar = nullptr;
    QPushButton* m_btnEffectPipSBar = nullptr;
    QPushButton* m_btnEditPipSBar = nullptr;
    QListWidget* m_listWidgetAVSource = nullptr;
    QWidget* m_widgetSingle = nullptr;
    QListWidget* m_listDevice1 = nullptr;
    QWidget* m_widgetNoDevice = nullptr;
    QWidget* m_widgetSingleDeviceBar = nullptr;
    QPushButton* m_btnEditVideoSrouce = nullptr;
    QWidget* m_widgetCanvas = nullptr;
    QWidget* m_widgetNoDeviceDesc = nullptr;
    QLabel* m_labelNoDeviceDesc = nullptr;
    QWidget* m_widgetMainControl = nullptr;
    QLabel* m_labelSplitLine_4 = nullptr;
    QWidget* m_widgetRightBasic = nullptr;
    WidgetAudioLevel* m_widgetMainAudioLevel = nullptr;
    QSlider* m_sliderMic = nullptr;
    QWidget* m_widgetRightControl = nullptr;
    QPushButton* m_btnFullscreen = nullptr;
    QPushButton* m_btnExternalMute = nullptr;
    QPushButton* m_btnMainMonitor = nullptr;
    QPushButton* m_btnMainMute = nullptr;
    WidgetAudioLevel* m_widgetExternalnAudioLevel = nullptr;
    QSlider* m_sliderVolume = nullptr;
    QPushButton* m_btnVoiceMixer = nullptr;
    QLayout* m_canvasLayout = nullptr;
    WidgetVideo* m_videoWidget = nullptr;
    QMutex m_deviceStateMutex;
    QTimer* m_ledBreathingTimer = nullptr;
    int m_ledBreathingPhase = 1;
    CaptureStateMachine m_uiState;
    PREVIEW_MODE m_previewMode = PREVIEW_MODE_NONE;
    AVSource m_videoSource;
    QStringList m_deviceIds;
    QList<QListWidgetItem*> m_deviceItems;
    QTimer* m_deviceUpdateTimer = nullptr;

    // ---- Devices that come and go: change intake, plug and unplug, input signal, LEDs, colour
    // range and update prompts (MainPageDevice*.cpp, MainPageSignalReactions.cpp)
public:
    void onDeviceUpdate(DEVICE_EVENT event, KivGstDevice::TYPE type, QString id) override;
    void onDevicePlugged(QString masterDeviceId);
    void onDeviceUnplugged(QString masterDeviceId, bool isUsingNextDevice);
    void onAudioDevicePlugged(QString deviceId);
    void onAudioDeviceUnplugged(QString deviceId);
    // The RT61 and RT62 answer from the page's memory; other models from the card.
    bool getColorRange(QString path, KivGstDevice::PRODUCT product, COLOR_RANGE_FORMULA& range);
    bool setColorRange(QString path, KivGstDevice::PRODUCT product, COLOR_RANGE_FORMULA range);
    void onQueryDeviceFirmwareFinish();
    DeviceChangeIntake& deviceChanges() { return *m_deviceChanges; }
    // The plug and unplug handling and the device list (with the clock set on devices).
    DevicePlugHandling& devicePlug() { return *m_devicePlug; }
    CaptureDeviceList& deviceList() { return *m_deviceList; }

private:
    class DeviceChangeAdapter;
    class DeviceLedAdapter;
    class ColorRangeAdapter;
    class SignalPollAdapter;
    bool isMainWindowStartingUp() const;
    void showDeviceOccupiedMessage();
    // The main window's update tip, found by name each time.
    void setUpdateTipVisible(bool visible);
    bool isMainWindowClosed() const;
    void restartPreviewMode(PREVIEW_MODE mode);

    std::unique_ptr<DeviceChangeAdapter> m_deviceChangeAdapter;
    std::unique_ptr<DeviceLedAdapter> m_deviceLedAdapter;
    std::unique_ptr<ColorRangeAdapter> m_colorRangeAdapter;
    std::unique_ptr<SignalPollAdapter> m_signalPollAdapter;
    std::unique_ptr<DeviceChangeIntake> m_deviceChanges;
    std::unique_ptr<DeviceLedControl> m_deviceLeds;
    std::unique_ptr<ColorRangeMemory> m_colorRanges;
    std::unique_ptr<InputSignalPoll> m_signalPoll;

    // Parts for status, devices and audio
    class ReactionPorts;
    std::unique_ptr<ReactionPorts> m_reactionPorts;
    class UpdatePromptAdapter;
    std::unique_ptr<UpdatePromptAdapter> m_updatePromptAdapter;
    std::unique_ptr<GraphStatusReactions> m_graphStatus;
    std::unique_ptr<DevicePlugHandling> m_devicePlug;
    std::unique_ptr<CaptureDeviceList> m_deviceList;
    std::unique_ptr<InputSignalReactions> m_inputSignals;
    std::unique_ptr<DeviceSourceEdits> m_deviceEdits;
    std::unique_ptr<UpdatePrompts> m_updatePrompts;
};
