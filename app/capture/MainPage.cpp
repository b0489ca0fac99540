/*
 * Runs the capture page: it binds the widgets of a loaded form to members, tracks preview mode and
 * UI state, and takes the preview down. setMainWindow and setRootLayout supply the window and the
 * widgets after construction, and a widget that was not found stays null, so the methods check
 * before use. Button clicks arrive queued and lead to changePreviewMode or full window mode.
 * changeState is where the UI state is recorded and the mode controls are locked. Shutdown runs
 * through change2IdleMode, which ends recording, then the preview, then sets the idle state.
 */
#include "capture/MainPage.h"

#include "capture/WidgetVideo.h"
#include "foundation/MainWindow.h"
#include "ui/WidgetAudioLevel.h"
#include "ui/WidgetLedTimer_macOS1013.h"
#include "models/AVSourceController.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// Looks up each name at any depth below root and stores the result through the member's address. A
// missing widget is logged and leaves its member null, so the remaining names are still bound.
template <typename T>
void findAll(QWidget* root, std::initializer_list<std::pair<const char*, T**>> members)
{
    for (const auto& [name, member] : members) {
        *member = root->findChild<T*>(QLatin1String(name));
        if (!*member)
            qCritical() << "MainPage::setRootLayout" << "widget not found:" << name;
    }
}

// Stops and deletes a timer the page owns, and forgets it.
void dropTimer(QTimer*& timer)
{
    // The pointer comes in by reference and is nulled after the delete, so a second call for the
    // same timer does nothing. The destructor relies on this for a level timer that stopPreview
    // has already dropped.
    if (!timer)
        return;
    timer->stop();
    delete timer;
    timer = nullptr;
}

} // namespace

MainPage::MainPage()
    : KivMediaController(nullptr)
{
    qDebug() << Q_FUNC_INFO << "entry";
    m_deviceItems.clear();
    m_mainWindow = nullptr;
    m_centralWidget = nullptr;
    m_pressPoint = QPoint(-1, -1);
    // The page owns this controller, and the destructor deletes it.
    m_avSourceController = new AVSourceController(MainWindow::getCommonSettingsFilePath());
    queryAppVersion();
    requestLatestAppVersion();
    connect(this, SIGNAL(queryAppVersionFinish()), this, SLOT(onQueryAppVersionFinish()), Qt::QueuedConnection);
    qDebug() << Q_FUNC_INFO << "leave";
}

MainPage::~MainPage()
{
    // Full window mode is left first, while the timers and the other members are still there.
    if (m_fullWindowMode)
        setFullWindowMode(false);
    if (m_chatRoomBillboard) {
        qDebug() << Q_FUNC_INFO << "Delete Chat Room Source";
        delete m_chatRoomBillboard;
        m_chatRoomBillboard = nullptr;
    }
    dropTimer(m_cursorHideTimer);
    dropTimer(m_ledBreathingTimer);
    dropTimer(m_snapshotAnimationTimer);
    dropTimer(m_audioLevelTimer);
    dropTimer(m_deviceUpdateTimer);
    delete m_avSourceController;
    m_avSourceController = nullptr;
}

void MainPage::setMainWindow(MainWindow* window)
{
    qDebug() << Q_FUNC_INFO;
    m_mainWindow = window;
    // A null window is allowed and clears the central widget too.
    m_centralWidget = window ? window->centralWidget() : nullptr;
    // With this attribute Qt deletes the central widget once it accepts a close, so
    // m_centralWidget must not be used after that.
    if (m_centralWidget)
        m_centralWidget->setAttribute(Qt::WA_DeleteOnClose);
}

// Binds the form and sets up the video area. It is meant to run once per page: a second call would
// connect the buttons again, so that one click ran its slot twice, and would create another
// WidgetVideo.
void MainPage::setRootLayout(QWidget* root)
{
    if (!root) {
        qCritical() << Q_FUNC_INFO << "no root widget";
        return;
    }
    // The strings have to match the form's object names letter for letter, odd spellings included.
    // Correcting one here alone would leave its member null.
    findAll<QWidget>(root, {
        {"widgetCaptureModeBar", &m_widgetCaptureModeBar},
        {"widgetSwitchMode", &m_widgetSwitchMode},
        {"widgetSwitchContent", &m_widgetSwitchContent},
        {"widgetMultiple", &m_widgetMultiple},
        {"widgetSingle", &m_widgetSingle},
        {"widgetNoDevice", &m_widgetNoDevice},
        {"widgetSingleDeviceBar", &m_widgetSingleDeviceBar},
        {"widgetCanvas", &m_widgetCanvas},
        {"widgetNoDeviceDesc", &m_widgetNoDeviceDesc},
        {"widgetChatRoom", &m_widgetChatRoom},
        {"widgetChatroomEnable", &m_widgetChatroomEnable},
        {"widgetMainControl", &m_widgetMainControl},
        {"widget_right_stream", &m_widget_right_stream},
        {"widget_left_record", &m_widget_left_record},
        {"widgetRightBasic", &m_widgetRightBasic},
        {"widgetRightControl", &m_widgetRightControl},
    });
    findAll<QPushButton>(root, {
        {"btnShowCaptureInfo", &m_btnShowCaptureInfo},
        {"btn_multi", &m_btn_multi},
        {"btn_single", &m_btn_single},
        {"btnAddFilm", &m_btnAddFilm},
        {"btnIAddmage", &m_btnIAddmage},
        {"btnAddText", &m_btnAddText},
        {"btnAddDevice", &m_btnAddDevice},
        {"btnAddAudioInput", &m_btnAddAudioInput},
        {"btnAddCapture", &m_btnAddCapture},
        {"btnAddChatRoom", &m_btnAddChatRoom},
        {"btnDeletePipSBar", &m_btnDeletePipSBar},
        {"btnEffectPipSBar", &m_btnEffectPipSBar},
        {"btnEditPipSBar", &m_btnEditPipSBar},
        {"btnEditVideoSrouce", &m_btnEditVideoSrouce},
        {"btnEditChatRoom", &m_btnEditChatRoom},
        {"tab_record", &m_tab_record},
        {"tab_streaming", &m_tab_streaming},
        {"btnAddCdn", &m_btnAddCdn},
        {"btnRemoveCdn", &m_btnRemoveCdn},
        {"btnEditCdn", &m_btnEditCdn},
        {"btnEditStreamQuality", &m_btnEditStreamQuality},
        {"btnRemoveStreamQuality", &m_btnRemoveStreamQuality},
        {"btnAddStreamQuality", &m_btnAddStreamQuality},
        {"btnStreamEncodeInfo", &m_btnStreamEncodeInfo},
        {"btnAddRecordQuality", &m_btnAddRecordQuality},
        {"btnRemoveRecordQuality", &m_btnRemoveRecordQuality},
        {"btnEditRecordQuality", &m_btnEditRecordQuality},
        {"btnAddVideoCategory", &m_btnAddVideoCategory},
        {"btnRecordEncodeInfo", &m_btnRecordEncodeInfo},
        {"btnRemoveVideoCategory", &m_btnRemoveVideoCategory},
        {"btnRecord", &m_btnRecord},
        {"btnStream", &m_btnStream},
        {"btnSnapshot", &m_btnSnapshot},
        {"btnFullscreen", &m_btnFullscreen},
        {"btnShowChatRoom", &m_btnShowChatRoom},
        {"btnExternalMute", &m_btnExternalMute},
        {"btnMainMonitor", &m_btnMainMonitor},
        {"btnMainMute", &m_btnMainMute},
        {"btnVoiceMixer", &m_btnVoiceMixer},
    });
    findAll<QListWidget>(root, {
        {"listAVSource", &m_listWidgetAVSource},
        {"listDevice1", &m_listDevice1},
    });
    findAll<QLabel>(root, {
        {"labelNoDeviceDesc", &m_labelNoDeviceDesc},
        {"labelSplitLine_4", &m_labelSplitLine_4},
        {"textStreamEncodeInfo", &m_textStreamEncodeInfo},
        {"textRecordEncodeInfo", &m_textRecordEncodeInfo},
    });
    findAll<QComboBox>(root, {
        {"cbCdnSelect", &m_cbCdnSelect},
        {"cbStreamQuality", &m_cbStreamQuality},
        {"cbStremingVideoEncoder", &m_cbStremingVideoEncoder},
        {"cbSameAsStream", &m_cbSameAsStream},
        {"cbRecordQuality", &m_cbRecordQuality},
        {"cbVideoEncoder", &m_cbVideoEncoder},
        {"cbVideoCategory", &m_cbVideoCategory},
    });
    findAll<QCheckBox>(root, {
        {"checkBoxStreamWithRecord", &m_checkBoxStreamWithRecord},
    });
    findAll<WidgetAudioLevel>(root, {
        {"widgetMainAudioLevel", &m_widgetMainAudioLevel},
        {"widgetExternalnAudioLevel", &m_widgetExternalnAudioLevel},
    });
    findAll<QSlider>(root, {
        {"sliderMic", &m_sliderMic},
        {"sliderVolume", &m_sliderVolume},
    });
    findAll<WidgetLedTimer_macOS1013>(root, {
        {"widgetStreamTimer", &m_widgetStreamTimer},
        {"widgetRecordTimer", &m_widgetRecordTimer},
    });
    // Queued, so the slot runs from the event loop after the button has finished handling the
    // click.
    if (m_btn_multi)
        connect(m_btn_multi, SIGNAL(clicked(bool)), this, SLOT(onBtnMultiClicked()), Qt::QueuedConnection);
    if (m_btn_single)
        connect(m_btn_single, SIGNAL(clicked(bool)), this, SLOT(onBtnSingleClicked()), Qt::QueuedConnection);
    if (m_btnFullscreen)
        connect(m_btnFullscreen, SIGNAL(clicked(bool)), this, SLOT(onBtnFullscreenClicked()), Qt::QueuedConnection);
    // Without a canvas layout there is no place for the video, so neither m_videoWidget nor the
    // preview surface is set up. The widgets and buttons bound above stay usable.
    if (!m_widgetCanvas || !m_widgetCanvas->layout()) {
        qCritical() << Q_FUNC_INFO << "no canvas layout";
        return;
    }
    m_canvasLayout = m_widgetCanvas->layout();
    m_videoWidget = new WidgetVideo(m_widgetCanvas);
    m_videoWidget->setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,0);"));
    // Index 0 puts the video ahead of whatever the box layout already holds. In a layout of
    // another kind the widget is just a child of the canvas, and the layout does not manage it.
    if (auto* box = qobject_cast<QBoxLayout*>(m_canvasLayout))
        box->insertWidget(0, m_videoWidget);
    // This comes last because m_videoWidget has to exist by then.
    initPreviewSurface();
}

void MainPage::changeState(PREVIEW_MODE mode, KIV_UI_STATE state, bool setCursor)
{
    qDebug() << Q_FUNC_INFO << "mode:" << mode << "state:" << state;
    m_previewMode = mode;
    // The old state must be saved before the next line overwrites it.
    m_lastUiState = m_currentUiState;
    m_currentUiState = state;
    const bool busy = state == KIV_UI_STATE_CHANGING;
    // The casts give the list one common element type. The pointers may be null, hence the check
    // inside the loop.
    for (QWidget* button : {static_cast<QWidget*>(m_btn_multi), static_cast<QWidget*>(m_btn_single),
                            static_cast<QWidget*>(m_listWidgetAVSource), static_cast<QWidget*>(m_listDevice1)}) {
        if (button)
            button->setEnabled(!busy);
    }
    if (!setCursor)
        return;
    // Taking off the previous override before setting the next keeps Qt's cursor stack from
    // growing with each change. On an empty stack the restore does nothing.
    QApplication::restoreOverrideCursor();
    QApplication::setOverrideCursor(busy ? Qt::BusyCursor : Qt::ArrowCursor);
}

// The preview itself is built by the mode switch; until it is in the tree the page records the
// mode it was asked for.
void MainPage::changePreviewMode(int mode)
{
    qDebug() << Q_FUNC_INFO << "mode:" << mode;
    // Asking for the current mode again is refused, except for PREVIEW_MODE_NONE, which goes on to
    // stopPreview even when that mode is already recorded.
    if (mode == m_previewMode && mode != PREVIEW_MODE_NONE) {
        qWarning() << Q_FUNC_INFO << "already previewing in mode" << mode;
        return;
    }
    if (mode == PREVIEW_MODE_NONE)
        stopPreview();
    m_previewMode = PREVIEW_MODE(mode);
}

bool MainPage::canChange2SinglePreviewMode()
{
    const QList<QString> ids = getVideoDeviceIdList();
    // One device accepted by isKivDevice is enough; an empty device list gives false.
    return std::any_of(ids.cbegin(), ids.cend(), [this](const QString& id) { return isKivDevice(id); });
}

void MainPage::onBtnSingleClicked()
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (!canChange2SinglePreviewMode()) {
        // With no fitting device the click leads to multiple mode. If the page is already in that
        // mode, changePreviewMode logs a warning and changes nothing.
        changePreviewMode(PREVIEW_MODE_MULTIPLE);
        return;
    }
    qDebug("%s: change preview mode to single", Q_FUNC_INFO);
    changePreviewMode(PREVIEW_MODE_SINGLE);
}

void MainPage::onBtnFullscreenClicked()
{
    qDebug() << Q_FUNC_INFO << "entry";
    setFullWindowMode(true);
}

void MainPage::change2IdleMode()
{
    qDebug() << Q_FUNC_INFO << "entry";
    // Recording ends first, while m_previewMode still holds the running mode. Stopped from
    // multiple mode, the state goes from recording to KIV_UI_STATE_PREVIEW and then, at the end,
    // to KIV_UI_STATE_IDLE, with the preview state left in m_lastUiState.
    if (m_recording)
        stopRecording();
    m_streaming = false;
    stopPreview();
    changeState(PREVIEW_MODE_NONE, KIV_UI_STATE_IDLE, true);
}

// Takes down what the preview uses but does not touch m_previewMode; both callers set the mode
// themselves afterwards.
void MainPage::stopPreview()
{
    qDebug() << Q_FUNC_INFO << "entry";
    m_recordSinkId = -1;
    m_streamSinkId = -1;
    if (m_detectThread) {
        // quit only asks the thread's event loop to end, and wait blocks until the thread has
        // finished. Deleting a running QThread would abort the program, and the detector may go
        // only when no thread can still be working in it.
        m_detectThread->quit();
        m_detectThread->wait();
        delete m_detectThread;
        m_detectThread = nullptr;
        delete m_inputSignalDetector;
        m_inputSignalDetector = nullptr;
    }
    dropTimer(m_audioLevelTimer);
    // The graph goes last, after the detector thread and the level timer have stopped.
    deleteGraph();
}

void MainPage::stopRecording()
{
    qDebug() << Q_FUNC_INFO << "entry";
    m_recording = false;
    // The state to return to depends on whether a preview is recorded, and the mode itself is
    // passed on unchanged. The cursor is left alone.
    const bool previewing = m_previewMode != PREVIEW_MODE_NONE;
    changeState(m_previewMode, previewing ? KIV_UI_STATE_PREVIEW : KIV_UI_STATE_IDLE, false);
}

void MainPage::changeDeviceLed(int state)
{
    qDebug() << Q_FUNC_INFO << "led state:" << state;
}

void MainPage::destroyChatRoomSource()
{
    // Deleting null is harmless, and clearing the pointer keeps the destructor from deleting the
    // same object again.
    delete m_chatRoomBillboard;
    m_chatRoomBillboard = nullptr;
}

QList<QWidget*> MainPage::pageWidgets() const
{
    // Entries can be null when the form lacked the widget, so callers have to check each one.
    return {m_widgetCaptureModeBar, m_widgetSwitchMode, m_widgetSwitchContent, m_widgetCanvas, m_widgetMainControl};
}

void MainPage::setVisible(bool visible)
{
    for (QWidget* widget : pageWidgets()) {
        if (widget)
            widget->setVisible(visible);
    }
    // The chat room has its own switch: showing the page brings it back only if m_chatRoomShown is
    // set, and hiding the page leaves that flag as it was.
    if (m_widgetChatRoom)
        m_widgetChatRoom->setVisible(visible && m_chatRoomShown);
}

void MainPage::addCdnItem(const QString& name)
{
    if (m_cbCdnSelect)
        m_cbCdnSelect->addItem(name);
}

void MainPage::removeCdnItem(int index)
{
    if (m_cbCdnSelect)
        m_cbCdnSelect->removeItem(index);
}

void MainPage::setCurrentIndexOfCdnItem(int index)
{
    // An index of -1 clears the selection.
    if (m_cbCdnSelect)
        m_cbCdnSelect->setCurrentIndex(index);
}

bool MainPage::isAppLastestVersion() const
{
    return true;
}

void MainPage::showAppUpgradeList()
{
    qDebug() << Q_FUNC_INFO << "entry";
}

void MainPage::showDeviceFirmwareUpgradeList()
{
    qDebug() << Q_FUNC_INFO << "entry";
}

void MainPage::onQueryAppVersionFinish()
{
    qDebug() << Q_FUNC_INFO << "entry";
}
