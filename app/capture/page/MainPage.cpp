/*
 * Builds the capture page from its parts, takes it down again and forwards small requests to those
 * parts. The constructor makes a host or adapter before the part that works through it, and hands
 * out lambdas so that parts read the page's current graph, canvas size and buttons at each call.
 * The destructor first silences signals, then releases what the page holds by raw pointer. Between
 * the two, the page's notices, visibility and streaming destinations are answered by the parts.
 */
#include "capture/page/MainPage.h"

#include "capture/parts/preview/CaptureControlStates.h"
#include "capture/parts/scene/ChatRoomBillboardSource.h"
#include "capture/parts/preview/FullWindowPreview.h"
#include "capture/parts/preview/InputServerLoss.h"
#include "capture/parts/preview/ScreenShareLoss.h"
#include "capture/page/ColorRangeAdapter.h"
#include "capture/page/DeviceChangeAdapter.h"
#include "capture/page/DeviceLedAdapter.h"
#include "capture/page/MainPageReactionPorts.h"
#include "capture/page/SignalPollAdapter.h"
#include "capture/page/UpdatePromptAdapter.h"
#include "capture/parts/preview/PageLayout.h"
#include "capture/page/PageWindow.h"
#include "capture/parts/preview/PreviewModeSwitch.h"
#include "capture/parts/preview/QualityProfileButtons.h"
#include "capture/parts/scene/SceneSourceChanges.h"
#include "capture/parts/scene/SceneStore.h"
#include "capture/parts/scene/SourceAddButtons.h"
#include "capture/parts/scene/SourceEditing.h"
#include "capture/parts/scene/SourceListActions.h"
#include "capture/parts/scene/SourceMenus.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "media/ScreenShares.h"
#include "chatroom/ChatKeywordEffects.h"
#include "chatroom/RestreamBillboard.h"
#include "controls/RecordStreamPanel.h"
#include "foundation/SettingFiles.h"
#include "media/CanvasSettings.h"
#include "models/AVSourceController.h"
#include "perftest/PageMeasurement.h"
#include "ui/WidgetAudioLevel.h"
#include "ui/WidgetLedTimer_macOS1013.h"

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


namespace {

// Stops and deletes a timer the page owns, and forgets it.
void dropTimer(QTimer*& timer)
{
    // A null timer is left alone, so a timer that was never started up needs no check by the
    // caller.
    if (!timer)
        return;
    timer->stop();
    // Deleting a QObject also takes it out of its parent's child list, so a parented timer is not
    // deleted a second time.
    delete timer;
    timer = nullptr;
}

} // namespace

// The order of the steps matters: several parts take references to objects made a few lines
// earlier, such as the scene, the hosts and the reaction ports. The form's widgets are still null
// here, since setRootLayout finds them later.
MainPage::MainPage()
    : KivMediaController(nullptr)
{
    qDebug() << Q_FUNC_INFO << "entry";
    m_deviceItems.clear();
    m_mainWindow = nullptr;
    m_centralWidget = nullptr;
    // Owned by the page through a raw pointer and lent to the scene; the destructor deletes it.
    m_avSourceController = new AVSourceController(BREvantNova::getCommonSettingsFilePath());
    // The lambda reads m_graph at each call, so the scene follows the graph when it is replaced; a
    // copied pointer would go stale.
    m_scene = std::make_unique<CaptureScene>(m_avSourceController, [this] { return m_graph; });
    m_scene->setCanvas([this] { return m_graphSize; });
    makeRecordStreamPanel();
    makeChatKeywords();
    makeMeasurement();
    makeModeSwitch();
    m_controlStates = std::make_unique<CaptureControlStates>(*this, m_uiState);
    makeSourceEditing();
    m_addButtons = std::make_unique<SourceAddButtons>(
        *this, [this](const KivGstAudioDevice& device) { return audioDeviceSource(device, false); });
    m_fullWindowHost = makeFullWindowHost();
    m_fullWindow = std::make_unique<FullWindowPreview>(*m_fullWindowHost, this);
    m_menuHost = makeMenuHost();
    m_sourceMenus = std::make_unique<SourceMenus>(*m_menuHost);
    m_listHost = makeListHost();
    m_sourceList = std::make_unique<SourceListActions>(*m_listHost);
    m_sceneChangeHost = makeSceneChangeHost();
    m_sceneChanges = std::make_unique<SceneSourceChanges>(*m_sceneChangeHost);
    m_canvasSettingsHost = makeCanvasSettingsHost();
    m_canvasSettings = std::make_unique<CanvasSettings>(*m_canvasSettingsHost);
    m_qualityHost = makeQualityHost();
    m_qualityButtons = std::make_unique<QualityProfileButtons>(*m_qualityHost);
    m_chatRoom = std::make_unique<ChatRoomBillboardSource>([this] { return updateRestreamToken(); });
    m_sceneStoreHost = makeSceneStoreHost();
    m_sceneStore = std::make_unique<SceneStore>(*m_sceneStoreHost);
    // The scene exists before its store, so saving is hooked in afterwards.
    m_scene->setStore([this] { m_sceneStore->save(); });
    m_layout = std::make_unique<PageLayout>();
    m_reactionPorts = std::make_unique<ReactionPorts>(*this);
    m_graphStatus = std::make_unique<GraphStatusReactions>(*m_reactionPorts, *m_scene, [this] { return m_graph; });
    // Sender and receiver are both the page, so the destructor's disconnect of the page from
    // itself cuts this one too.
    connect(this, &KivMediaController::sourceJoinAnswered, this,
            [this](ADD_SOURCE_STATUS status, int id) { m_graphStatus->onSourceJoined(status, id); });
    // The mixer button is fetched by lambda because it is still null at this point.
    m_inputServerLoss = std::make_unique<InputServerLoss>(*m_scene, [this] { return m_btnVoiceMixer; });
    m_inputServerLoss->follow(*this);
    m_screenShareLoss = std::make_unique<ScreenShareLoss>(*m_scene);
    m_screenShareLoss->follow(*this);
    // A screen share that the desktop ended marks its row as a gone device's is marked.
    connect(&ScreenShares::instance(), &ScreenShares::shareEnded, this, [this] { updateListWidgetOfPipSrc(); });
    m_devicePlug = std::make_unique<DevicePlugHandling>(*m_reactionPorts, *this, *m_scene, [this] { return m_graph; });
    m_deviceList = std::make_unique<CaptureDeviceList>(*m_reactionPorts, *this, *m_scene);
    // Shares the page's device state mutex by reference, so both sides lock the same object.
    m_inputSignals = std::make_unique<InputSignalReactions>(*m_reactionPorts, *this, *m_scene, m_deviceStateMutex);
    m_deviceEdits = std::make_unique<DeviceSourceEdits>(*m_reactionPorts, *this, *m_scene, [this] { return m_graph; });
    m_updatePromptAdapter = std::make_unique<UpdatePromptAdapter>(*this);
    m_updatePrompts = std::make_unique<UpdatePrompts>(*m_updatePromptAdapter);
    m_deviceChangeAdapter = std::make_unique<DeviceChangeAdapter>(*this);
    m_deviceChanges = std::make_unique<DeviceChangeIntake>(*m_deviceChangeAdapter);
    m_deviceLedAdapter = std::make_unique<DeviceLedAdapter>(*this);
    m_deviceLeds = std::make_unique<DeviceLedControl>(*m_deviceLedAdapter);
    m_colorRangeAdapter = std::make_unique<ColorRangeAdapter>(*this);
    // Uses the same settings file as the source controller above.
    m_colorRanges = std::make_unique<ColorRangeMemory>(*m_colorRangeAdapter, BREvantNova::getCommonSettingsFilePath());
    m_signalPollAdapter = std::make_unique<SignalPollAdapter>(*this);
    m_signalPoll = std::make_unique<InputSignalPoll>(*m_signalPollAdapter);
    queryAppVersion();
    requestLatestAppVersion();
    // Queued, so the slot runs from the event loop of the page's thread, not inside the emitting
    // call.
    connect(this, &MainPage::queryAppVersionFinish, this, &MainPage::onQueryAppVersionFinish, Qt::QueuedConnection);
    qDebug() << Q_FUNC_INFO << "leave";
}

QString MainPage::soundServerNotice() const { return m_inputServerLoss->notice(); }

QString MainPage::screenShareNotice() const { return m_screenShareLoss->notice(); }

QString MainPage::snapshotNotice() const { return m_recordStream->snapshotNotice(); }

// Connections go first, then detection, then calls already queued; only after that are parts and
// timers touched, so no late signal can reach a half-dismantled page.
MainPage::~MainPage()
{
    // The page's own slots are virtual: nothing may reach them once the page is only its base.
    for (const QMetaObject::Connection& wire : std::as_const(m_wireConnections))
        disconnect(wire);
    disconnect(this, nullptr, this, nullptr);
    m_detection.stop();
    InputSignalDetection::disconnectResults(this, detectionResults());
    // Disconnecting does not withdraw queued slot calls that were already posted, so they are
    // removed here.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    // Leaves full window mode while the page and its host are still whole.
    if (m_fullWindow->isOn())
        m_fullWindow->setOn(false);
    if (m_chatRoom->billboard())
        qDebug() << Q_FUNC_INFO << "Delete Chat Room Source";
    m_chatRoom->destroy();
    dropTimer(m_ledBreathingTimer);
    dropTimer(m_timerAudioLevels);
    dropTimer(m_deviceUpdateTimer);
    delete m_avSourceController;
    m_avSourceController = nullptr;
}

void MainPage::setMainWindow(PageWindow* window)
{
    qDebug() << Q_FUNC_INFO;
    m_mainWindow = window;
    // A null window clears both pointers.
    m_centralWidget = window ? window->centralArea() : nullptr;
    // Qt deletes the central area when its close is accepted.
    if (m_centralWidget)
        m_centralWidget->setAttribute(Qt::WA_DeleteOnClose);
}

void MainPage::onBtnFullscreenClicked()
{
    qDebug() << Q_FUNC_INFO << "entry";
    setFullWindowMode(true);
}

void MainPage::destroyChatRoomSource() { m_chatRoom->destroy(); }

QList<QWidget*> MainPage::pageWidgets() const
{
    return {m_widgetCaptureModeBar, m_widgetSwitchMode, m_widgetSwitchContent, m_widgetCanvas, m_widgetMainControl};
}

void MainPage::setVisible(bool visible)
{
    for (QWidget* widget : pageWidgets()) {
        // Widgets are null until the form has been searched, so a call before that skips them.
        if (widget)
            widget->setVisible(visible);
    }
    // The chat panel needs both conditions: with panelShown true, hiding the page hides it and
    // showing the page brings it back, while a panel switched off stays hidden in both cases.
    if (QWidget* panel = m_chatKeywords->form().chatRoom)
        panel->setVisible(visible && m_chatKeywords->panelShown());
}

void MainPage::addCdnItem(const QString& name) { m_recordStream->destinations().addCdnItem(name); }

void MainPage::removeCdnItem(int index) { m_recordStream->destinations().removeCdnItem(index); }

void MainPage::setCurrentIndexOfCdnItem(int index) { m_recordStream->destinations().setCurrentIndexOfCdnItem(index); }
