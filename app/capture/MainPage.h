/*
 * Holds the state of the page on which a scene of devices, images, text, captures and a chat room
 * is put together, previewed, recorded and streamed. Slots for buttons and menus turn clicks into
 * requests to the media graph inherited from KivMediaController; the answers arrive later, so
 * several helpers pump the event loop while they wait. The preview mode and the UI state decide
 * what an operation may do. The scene's records, the current source and the list widget describe
 * the same scene and have to change together. The main window and the form's root are handed in
 * after construction.
 */
#pragma once

#include "media/KivMediaController.h"
#include "capture/PreviewTypes.h"

#include <QMutex>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <memory>

// Forward declarations are enough because the header holds these classes by pointer or names them
// in signatures; a source file that calls into one of them has to include its header itself.
class MainWindow;
class QCheckBox;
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
class WidgetAudioLevel;
class WidgetLedTimer_macOS1013;
class WidgetVideo;

// The capture page: its state, its widgets of the main window's form (found by object name) and,
// through its bases, the media graph and the devices.
class MainPage : public KivMediaController {
    Q_OBJECT

public:
    MainPage();
    // The override compiles because the base destructor is virtual, so deleting the page through a
    // base pointer also runs this destructor.
    ~MainPage() override;

    void setMainWindow(MainWindow* window);
    // Finds the capture page's widgets below root by object name and wires them.
    void setRootLayout(QWidget* root);

    KIV_UI_STATE getCurrentUiState() const { return m_currentUiState; }
    PREVIEW_MODE getPreviewMode() const { return m_previewMode; }
    // Takes mode and state together; a caller that wants to change the state alone passes the
    // current preview mode again, as the add methods do when they enter KIV_UI_STATE_CHANGING.
    void changeState(PREVIEW_MODE mode, KIV_UI_STATE state, bool setCursor);
    // Takes a plain int, so the compiler accepts values outside PREVIEW_MODE; callers pass the
    // enum's constants. A changed canvas is applied by going to PREVIEW_MODE_NONE and back to
    // PREVIEW_MODE_MULTIPLE.
    void changePreviewMode(int mode);
    // One listed video device that is a KIV device but not a KIV webcam is enough for true; with
    // webcams alone, or no device, the answer is false.
    bool canChange2SinglePreviewMode();
    void change2IdleMode();
    void stopPreview();
    void stopRecording();
    void changeDeviceLed(int state);
    void destroyChatRoomSource();

    void setVisible(bool visible);
    // Expects the size of the whole main window, not of the video area: the multiple mode add
    // passes the window's own width and height.
    void reSizeTo(int width, int height);
    void updateVideoWidgetPosition();
    void mousePressFromWindow(QMouseEvent* event);

    void addCdnItem(const QString& name);
    void removeCdnItem(int index);
    void setCurrentIndexOfCdnItem(int index);

    bool isAppLastestVersion() const;
    void showAppUpgradeList();
    void showDeviceFirmwareUpgradeList();

    QSize getPreviousMiltiplePreviewResolution() const { return m_previousMultiplePreviewResolution; }
    void setPreviousMiltiplePreviewResolution(QSize size) { m_previousMultiplePreviewResolution = size; }

    // ---- Scene sources: editing, removing, device effects, order and the source menus
    // Virtual so that the source dialogs can be tested against a page that records the calls.
    virtual void editAVSource(AVSource& source);
    void deleteCurrentVideoSource();
    // Works on a copy of the record, so fields changed inside do not reach the caller's AVSource,
    // unlike the methods here that take a reference or a pointer.
    bool removeAudioSource(AVSource source);
    void resetAVSource4Device(AVSource source);
    bool setOverlay(AVSource* source);
    bool enableRemoveBackground(AVSource* source);
    void editFaceEffect(AVSource& source);
    void editSkinFilter(AVSource& source);
    void compareSkinFilter(AVSource& source);
    void initVideoEffect();
    void showWC07MacrovisionWarningForSingleMode(QString tip);
    void hideWC07MacrovisionWarningForSingleMode();
    void increaseZIndexOfCurrentVideoSource();
    void decreaseZIndexOfCurrentVideoSource();
    void swapAVSource(int lower, int higher);
    void editCurrentVideoSource();
    // The source menu for the current video source; the list menu offers Effects by device.
    std::unique_ptr<QMenu> buildSourceMenu(bool forListWidget);
    void showPopupMenuOfNormalWindow(const QPoint& pos);
    float getVideoAspectRatio() const { return m_videoApsectRatio; }
    // Returns a copy; changing it alters neither the page's current source nor the scene.
    AVSource currentVideoSource() const { return m_videoSource; }
    // Returned by value, so a caller can loop over it while the scene changes. QList shares its
    // data until one side writes, which keeps the copy cheap.
    QList<AVSource> getAVSources() const { return m_avSources; }

    // ---- Stand-ins for the capture page core, preview surface and audio controls, in their
    // least form until those land (MainPageStandIns.cpp)
    virtual bool addAVSourceToMultipleMode(AVSource source);
    // Takes a pointer because the record is filled in on the way: a chat room source gets its
    // widget here. Callers store the record after this call, not before it.
    bool createAVSource(AVSource* source);
    // The add methods call this as their last step, after the engine has answered, so an add that
    // failed is not written by them.
    void saveAVSources();
    QSize getMiltiplePreviewResolution() const { return m_multiplePreviewResolution; }
    KivGstFrameRate getMiltiplePreviewFrameRate() const { return KivGstFrameRate(30, 1); }
    // Gives the state a failed add goes back to when the page is still in KIV_UI_STATE_CHANGING.
    KIV_UI_STATE getLastUiState();
    // Runs after each successful add and before the scene is saved.
    void restoreAllAudioSettings();
    void onBtnVoiceMixerClicked();
    bool isAllVideoDevicesUsing();
    bool isAllAudioDevicesUsing();
    bool isAudioDeviceUsing(QString deviceId);
    // Reached when a newly started canvas does not run within the waiting time; a timeout on a
    // canvas that was already there only fails the add.
    void displayFaqMsgBoxAndCloseAP();
    void hideSourceMessage();
    int findSrcIndexByListIndex(int row);
    int findListIdxBySrcId(int id, qint64 createdTime);
    int getSeletectedIndexOfSourceListWidget();
    // QRect counts its right and bottom edges as inside, so a rectangle built from two corners has
    // to use x + width - 1 and y + height - 1.
    void showBorder(QRect rect);
    void showAVSourceShortcut();
    void showPopupMenuOfFullScreen(const QPoint& pos);

public Q_SLOTS:
    // The add methods handle events while they wait, so a queued call of this slot can run in the
    // middle of an add, with the new record not yet confirmed.
    void onSourceCreated(SOURCE_STATUS status, int id);
    void onSourceRemoved(REMOVE_SOURCE_STATUS status, int id);

public:

Q_SIGNALS:
    void inputStatesChanged(QString, int, bool, int, int, bool, int, int);
    void inputStatesUpdated(int, int, bool, int, int, bool, int, int, int, bool);
    void removeAndAddAudioSourceBySourceId(int, int, int);
    void removeAndAddRT62VideoSource(QString, int, int, int, int, int);

public Q_SLOTS:
    void onBtnMultiClicked();
    void onBtnSingleClicked();
    void onBtnFullscreenClicked();
    void onQueryAppVersionFinish();

    // ---- Scene sources: menus, list, buttons
    void onShowSourceContextMenuOfVideoWidget(const QPoint& pos);
    void onShowSourceContextMenuOfListWidget(const QPoint& pos);
    void onPopMenuOpenEditDialog();
    void onPopMenuPlaySource();
    void onPopMenuPauseSource();
    void onPopMenuStopSource();
    void onPopMenuCropSource();
    void onPopMenuResetCropSource();
    void onPopMenuUpperSource();
    void onPopMenuLowerSource();
    void onPopMenuOpenMixerDialog();
    void onPopMenuDeleteSource();
    void onPopMenuSwitchKeepAspectRatio();
    void onPopMenuSwitchFaceEffect();
    void onListSourceClicked(QListWidgetItem* item);
    void onBtnEffectAVSourceClicked();
    void onBtnEditAVSourceClicked();
    void onBtnDeleteAVSourceClicked();
    void onBtnAddDeviceClicked();
    void onBtnAddTextClicked();
    void onBtnAddImageClicked();
    void onBtnAddVideoClicked();
    void onBtnAddCaptureClicked();
    void onBtnAddChatRoomClicked();
    void onBtnAddAudioInputClicked();

private:
    QList<QWidget*> pageWidgets() const;

protected:
    // ---- Scene sources: helpers
    // Pumps events while a source report is awaited; false when the graph went away meanwhile.
    bool waitForSourceStatus(bool checkGraph);
    // Until the graph runs and no run is pending; false when the graph went away meanwhile.
    bool waitForGraphRun();
    // Replaces the list entry of the record (by id, else creation time) and saves the scene.
    void storeAVSource(const AVSource& source);
    void showBorderOf(const AVSource& source);
    void rebuildAVSourceListWidget(bool logRows);
    void refreshAddButtons();
    bool isBusyForMenu(const char* signature, const char* firstLine);
    bool recreateMediaSource(int index, int oldId, AVSource& source);
    bool recreateDeviceSource(int index, int oldId, AVSource& source);
    bool replaceDeviceEngineSource(int oldId, AVSource& source);
    void applyInPlace(AVSource& source, const AVSource& old);
    void refreshChatRoomPage(const AVSource& source);
    void selectEditedSource(AVSource& source, bool restoreAudio);
    bool startEmptyCanvas();
    void addDeviceAudioInputs(const QString& masterId);
    bool detachSourceForRemoval(int index);
    bool recreateReturnedDevice(AVSource& source);
    void openOtherSourceEditor(const AVSource& entry, QSize canvas);
    // The slot is named by text, so the compiler does not notice when a slot is renamed and the
    // string at the call is left behind.
    void addMenuAction(QMenu* menu, const char* text, const char* icon, const char* slot);
    void addFilmMenuActions(QMenu* menu);
    bool canShowSourceMenu();
    void runSourceMenu(bool forListWidget, const QPoint& globalPos);

private:
    void reapplyColorRange(const QString& deviceId);
    bool takeLiveEdit(const AVSource* source, const char* signature);
    void muteDeviceAudio(const QString& deviceId);

    // A default QSize is -1 by -1, which marks that no earlier canvas size is known yet; 0 is not
    // needed as a second marker.
    QSize m_previousMultiplePreviewResolution;
    QSize m_multiplePreviewResolution{1920, 1080};
    MainWindow* m_mainWindow = nullptr;
    // The pointers from here on start as null, so code that can run before the form is wired has
    // to test them first, as the add methods do with the list widget.
    QWidget* m_centralWidget = nullptr;
    // Null makes createAVSource build a new billboard; otherwise the existing one is used again.
    // The widget is set to be deleted by Qt when it is closed, so its life can end before the
    // page's.
    QObject* m_chatRoomBillboard = nullptr;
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
    QWidget* m_widgetChatRoom = nullptr;
    QPushButton* m_btnEditChatRoom = nullptr;
    QWidget* m_widgetChatroomEnable = nullptr;
    QWidget* m_widgetMainControl = nullptr;
    QLabel* m_labelSplitLine_4 = nullptr;
    QPushButton* m_tab_record = nullptr;
    QPushButton* m_tab_streaming = nullptr;
    QWidget* m_widget_right_stream = nullptr;
    QWidget* m_widget_left_record = nullptr;
    QWidget* m_widgetRightBasic = nullptr;
    QComboBox* m_cbCdnSelect = nullptr;
    QPushButton* m_btnAddCdn = nullptr;
    QPushButton* m_btnRemoveCdn = nullptr;
    QPushButton* m_btnEditCdn = nullptr;
    QComboBox* m_cbStreamQuality = nullptr;
    QPushButton* m_btnEditStreamQuality = nullptr;
    QPushButton* m_btnRemoveStreamQuality = nullptr;
    QPushButton* m_btnAddStreamQuality = nullptr;
    QCheckBox* m_checkBoxStreamWithRecord = nullptr;
    QLabel* m_textStreamEncodeInfo = nullptr;
    QPushButton* m_btnStreamEncodeInfo = nullptr;
    QComboBox* m_cbStremingVideoEncoder = nullptr;
    QComboBox* m_cbSameAsStream = nullptr;
    QComboBox* m_cbRecordQuality = nullptr;
    QLabel* m_textRecordEncodeInfo = nullptr;
    QPushButton* m_btnAddRecordQuality = nullptr;
    QPushButton* m_btnRemoveRecordQuality = nullptr;
    QPushButton* m_btnEditRecordQuality = nullptr;
    QComboBox* m_cbVideoEncoder = nullptr;
    QPushButton* m_btnAddVideoCategory = nullptr;
    QPushButton* m_btnRecordEncodeInfo = nullptr;
    QPushButton* m_btnRemoveVideoCategory = nullptr;
    QComboBox* m_cbVideoCategory = nullptr;
    WidgetAudioLevel* m_widgetMainAudioLevel = nullptr;
    QSlider* m_sliderMic = nullptr;
    QWidget* m_widgetRightControl = nullptr;
    QPushButton* m_btnRecord = nullptr;
    QPushButton* m_btnStream = nullptr;
    QPushButton* m_btnSnapshot = nullptr;
    QPushButton* m_btnFullscreen = nullptr;
    QPushButton* m_btnShowChatRoom = nullptr;
    WidgetLedTimer_macOS1013* m_widgetStreamTimer = nullptr;
    QPushButton* m_btnExternalMute = nullptr;
    QPushButton* m_btnMainMonitor = nullptr;
    QPushButton* m_btnMainMute = nullptr;
    WidgetAudioLevel* m_widgetExternalnAudioLevel = nullptr;
    QSlider* m_sliderVolume = nullptr;
    WidgetLedTimer_macOS1013* m_widgetRecordTimer = nullptr;
    QPushButton* m_btnVoiceMixer = nullptr;
    QLayout* m_canvasLayout = nullptr;
    WidgetVideo* m_videoWidget = nullptr;
    // A QThread must have finished before its object is destroyed; Qt aborts the program
    // otherwise.
    QThread* m_detectThread = nullptr;
    QObject* m_inputSignalDetector = nullptr;
    // A plain QMutex is not recursive: a method that holds it must not call another one that locks
    // it, or the thread blocks on itself.
    QMutex m_deviceStateMutex;
    // Timers fire from the event loop, and that includes the rounds pumped inside a source wait,
    // so a timeout slot can run while an add is half done.
    QTimer* m_cursorHideTimer = nullptr;
    QTimer* m_ledBreathingTimer = nullptr;
    QTimer* m_snapshotAnimationTimer = nullptr;
    QTimer* m_audioLevelTimer = nullptr;
    // Starts at (-1, -1), which lies outside a widget's own area, while (0, 0) would be a real
    // pixel.
    QPoint m_pressPoint{-1, -1};
    int m_dragHandle = 0;
    bool m_cropMode = false;
    // Zero until a ratio is set, so a user of getVideoAspectRatio has to test it before dividing
    // by it.
    float m_videoApsectRatio = 0.0f;
    bool m_fullWindowMode = false;
    int m_ledBreathingPhase = 1;
    int m_snapshotAnimationStep = 0;
    int m_snapshotAnimating = 0;
    KIV_UI_STATE m_currentUiState = KIV_UI_STATE_IDLE;
    KIV_UI_STATE m_lastUiState = KIV_UI_STATE_IDLE;
    // Starts as none, and the canvas functions answer with placeholders such as -1 by -1 until
    // multiple mode is entered.
    PREVIEW_MODE m_previewMode = PREVIEW_MODE_NONE;
    // A copy of a scene record, not a link to it: a change made here has to be stored in the scene
    // as well. It is a default AVSource when a failed add leaves the scene empty.
    AVSource m_videoSource;
    QStringList m_deviceIds;
    // A QListWidget deletes its items when it is cleared or destroyed, so pointers to items it
    // owns have to be dropped from here at the same time.
    QList<QListWidgetItem*> m_deviceItems;
    bool m_waitingSourceStatus = false;
    // Set to success before a source is requested, so a different value afterwards means that a
    // report of failure came in.
    int m_lastSourceStatus = 0;
    bool m_recording = false;
    int m_recordSinkId = -1;
    bool m_streaming = false;
    int m_streamSinkId = -1;
    bool m_measuringBandwidth = false;
    QString m_recordFilePath;
    // Both indexes start at -1, the value QComboBox itself uses for no selection, because 0 is the
    // first entry.
    int m_lastRecordEncoderIndex = -1;
    int m_lastRecordQualityIndex = -1;
    bool m_updatingStreamCombos = false;
    bool m_chatRoomShown = false;
    bool m_keywordEffectsEnabled = false;
    QTimer* m_deviceUpdateTimer = nullptr;
};
