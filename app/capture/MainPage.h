#pragma once

#include "media/KivMediaController.h"
#include "capture/CanvasPointer.h"
#include "capture/PreviewTypes.h"

#include <QMutex>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <memory>

class MainWindow;
class QCloseEvent;
class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QMouseEvent;
class QListWidget;
class QListWidgetItem;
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
    ~MainPage() override;

    void setMainWindow(MainWindow* window);
    // Finds the capture page's widgets below root by object name and wires them.
    void setRootLayout(QWidget* root);

    KIV_UI_STATE getCurrentUiState() const { return m_currentUiState; }
    PREVIEW_MODE getPreviewMode() const { return m_previewMode; }
    void changeState(PREVIEW_MODE mode, KIV_UI_STATE state, bool setCursor);
    void changePreviewMode(int mode);
    bool canChange2SinglePreviewMode();
    void change2IdleMode();
    void stopPreview();
    void stopRecording();
    void changeDeviceLed(int state);
    void destroyChatRoomSource();

    void setVisible(bool visible);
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

    // ---- Full window and screen choice
public:
    void setFullWindowMode(bool enable);
    int getCurrentScreenIndex();
    QRect getScreenRect(int index, bool available);
    void resizeVideoWidget(int width, int height);
    bool isFullWindowMode() const { return m_fullWindowMode; }
    // The largest rectangle of the picture's aspect inside area, centred (16:9 for an empty picture).
    static QRect fitPreviewRect(QSize picture, const QRect& area);

public Q_SLOTS:
    void onTimerCursorStartHiding();

private:
    // The picture that the full-window preview shows: the canvas, or the single device's capture size.
    QSize fullWindowPictureSize() const;
    void restartCursorHideTimer();

    // ---- Preview surface: geometry, on-preview messages, the full-screen menu and the pointer on
    // the canvas (MainPageGeometry.cpp, MainPagePointer.cpp)
public:
    void hideFullscreenMessage();
    void showFullscreenMessage(QString title, QString message);
    void showSourceMessage(QString text);
    void hideSourceMessage();
    void showPopupMenuOfFullScreen(const QPoint& pos);
    QString getCommonSettingsFilePath();
    int getSeletectedIndexOfSourceListWidget();
    int findSrcIndexByListIndex(int row);
    int findListIdxBySrcId(int srcId, qint64 createdTime);
    void showBorder(QRect rect);
    void updateBorder(QRect rect);
    void hideBorder();
    QRect getBorderRect();
    void moveSourceBorder(int x, int y);
    void resizeSourceBorder(int width, int height);
    void showAVSourceShortcut();
    void showCropBorder(QRect rect);
    void hideCropBorder();
    QRect getCropBorderRect();
    WidgetVideo* getVideoWidget() const { return m_videoWidget; }
    // Least forms of the page core's scene operations (MainPagePreviewStandIns.cpp)
    QSize getMiltiplePreviewResolution();
    void saveAVSources();
    bool isAVSourceExist(AVSource& source);

public Q_SLOTS:
    void onPopMenuStream();
    void onPopMenuRecord();
    void onPopMenuSnapshot();
    void onPopMenuExit();
    void onShowCaptureInformation();
    void widgetClosedFromVideoWidget(QCloseEvent* event);
    void mousePressedFromVideoWidget(QMouseEvent* event);
    void mouseMovedFromVideoWidget(QMouseEvent* event);
    void mouseReleasedFromVideoWidget(QMouseEvent* event);
    void mouseDoubleClickedFromVideoWidget(QMouseEvent* event);
    void mouseEnteredFromVideoWidget(QEvent* event);
    void mouseLeavedFromVideoWidget(QEvent* event);

private:
    friend class MainPageCanvasHost;
    // Connects the preview surface's signals and gives the canvas pointer its page.
    void initPreviewSurface();
    void runPageSlot(const char* slot);
    std::unique_ptr<CanvasPointerHost> m_canvasHost;
    std::unique_ptr<CanvasPointer> m_canvasPointer;

private:
    QList<QWidget*> pageWidgets() const;

    QSize m_previousMultiplePreviewResolution;
    MainWindow* m_mainWindow = nullptr;
    QWidget* m_centralWidget = nullptr;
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
    QThread* m_detectThread = nullptr;
    QObject* m_inputSignalDetector = nullptr;
    QMutex m_deviceStateMutex;
    QTimer* m_cursorHideTimer = nullptr;
    QTimer* m_ledBreathingTimer = nullptr;
    QTimer* m_snapshotAnimationTimer = nullptr;
    QTimer* m_audioLevelTimer = nullptr;
    QPoint m_pressPoint{-1, -1};
    int m_dragHandle = 0;
    bool m_cropMode = false;
    float m_videoApsectRatio = 0.0f;
    bool m_fullWindowMode = false;
    int m_ledBreathingPhase = 1;
    int m_snapshotAnimationStep = 0;
    int m_snapshotAnimating = 0;
    KIV_UI_STATE m_currentUiState = KIV_UI_STATE_IDLE;
    KIV_UI_STATE m_lastUiState = KIV_UI_STATE_IDLE;
    PREVIEW_MODE m_previewMode = PREVIEW_MODE_NONE;
    AVSource m_videoSource;
    QStringList m_deviceIds;
    QList<QListWidgetItem*> m_deviceItems;
    bool m_waitingSourceStatus = false;
    int m_lastSourceStatus = 0;
    bool m_recording = false;
    int m_recordSinkId = -1;
    bool m_streaming = false;
    int m_streamSinkId = -1;
    bool m_measuringBandwidth = false;
    QString m_recordFilePath;
    int m_lastRecordEncoderIndex = -1;
    int m_lastRecordQualityIndex = -1;
    bool m_updatingStreamCombos = false;
    bool m_chatRoomShown = false;
    bool m_keywordEffectsEnabled = false;
    QTimer* m_deviceUpdateTimer = nullptr;
};
