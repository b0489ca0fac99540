#include "capture/MainPage.h"

#include "accounts/CdnStreamingManager.h"
#include "capture/WidgetVideo.h"
#include "ui/WidgetAudioLevel.h"
#include "ui/WidgetLedTimer_macOS1013.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QAbstractSlider>
#include <QPushButton>
#include <QSlider>
#include <QWindow>

#include <initializer_list>
#include <utility>

namespace {

// One connection of the page: its number, the sender's object name (empty for the preview
// widget), whether it is queued, and the typed connection of the sender's signal to the page's slot.
struct Wire {
    int number;
    const char* sender;
    bool queued;
    QMetaObject::Connection (*link)(QObject* sender, MainPage* page, Qt::ConnectionType type);
};

// Connects Signal of a sender of its class to Slot of the page; no connection for a sender of another class.
template <auto Signal, auto Slot>
QMetaObject::Connection wireOf(QObject* sender, MainPage* page, Qt::ConnectionType type)
{
    using Sender = typename QtPrivate::FunctionPointer<decltype(Signal)>::Object;
    auto* typed = qobject_cast<Sender*>(sender);
    if (!typed)
        return {};
    return QObject::connect(typed, Signal, page, Slot, type);
}

const Wire kWires[] = {
    {1, "btn_single", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnSingleClicked>},
    {2, "btn_multi", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnMultiClicked>},
    {3, "btnShowCaptureInfo", true, wireOf<&QAbstractButton::clicked, &MainPage::onShowCaptureInformation>},
    {4, "listDevice1", true, wireOf<&QListWidget::itemClicked, &MainPage::onListDeviceClicked>},
    {5, "btnEditVideoSrouce", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnEditVideoSrouceClicked>},
    {6, "listAVSource", true, wireOf<&QListWidget::itemClicked, &MainPage::onListSourceClicked>},
    {7, "listAVSource", false, wireOf<&QWidget::customContextMenuRequested, &MainPage::onShowSourceContextMenuOfListWidget>},
    {8, "btnAddDevice", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnAddDeviceClicked>},
    {9, "btnAddAudioInput", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnAddAudioInputClicked>},
    {10, "btnAddText", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnAddTextClicked>},
    {11, "btnIAddmage", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnAddImageClicked>},
    {12, "btnAddFilm", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnAddVideoClicked>},
    {13, "btnAddCapture", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnAddCaptureClicked>},
    {14, "btnAddChatRoom", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnAddChatRoomClicked>},
    {15, "btnEffectPipSBar", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnEffectAVSourceClicked>},
    {16, "btnEditPipSBar", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnEditAVSourceClicked>},
    {17, "btnDeletePipSBar", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnDeleteAVSourceClicked>},
    {18, "tab_record", true, wireOf<&QAbstractButton::clicked, &MainPage::onTabRecordClicked>},
    {19, "tab_streaming", true, wireOf<&QAbstractButton::clicked, &MainPage::onTabStreamingClicked>},
    {20, "btnStream", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnStreamingClicked>},
    {21, "btnRecord", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnRecordClicked>},
    {22, "btnFullscreen", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnFullscreenClicked>},
    {23, "btnShowChatRoom", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnShowChatRoomClicked>},
    {24, "btnEditChatRoom", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnEditChatRoomClicked>},
    {25, "sliderVolume", true, wireOf<&QAbstractSlider::valueChanged, &MainPage::onMainVolumeValueChanged>},
    {26, "sliderMic", true, wireOf<&QAbstractSlider::valueChanged, &MainPage::onExternalVolumeValueChanged>},
    {27, "btnExternalMute", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnExternalMuteClicked>},
    {28, "btnMainMute", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnMainMuteClicked>},
    {29, "btnVoiceMixer", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnVoiceMixerClicked>},
    {30, "btnMainMonitor", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnMainMonitorClicked>},
    {31, "cbCdnSelect", true, wireOf<&QComboBox::currentIndexChanged, &MainPage::onCbCdnChanged>},
    {32, "btnAddCdn", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnAddCdnClicked>},
    {33, "btnEditCdn", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnEditCdnClicked>},
    {34, "btnRemoveCdn", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnRemoveCdnClicked>},
    {35, "cbStremingVideoEncoder", true, wireOf<&QComboBox::currentIndexChanged, &MainPage::onCbStreamingVideoEncoderChanged>},
    {36, "cbStreamQuality", true, wireOf<&QComboBox::currentIndexChanged, &MainPage::onCbStreamQualityChanged>},
    {37, "btnAddStreamQuality", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnAddCustomStreamingQualityClicked>},
    {38, "btnEditStreamQuality", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnEditCustomStreamingQualityClicked>},
    {39, "btnRemoveStreamQuality", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnRemoveStreamQualityClicked>},
    {40, "checkBoxStreamWithRecord", true, wireOf<&QAbstractButton::toggled, &MainPage::onBtnStreamWithRecordClicked>},
    {41, "cbSameAsStream", true, wireOf<&QComboBox::currentIndexChanged, &MainPage::onCbStreamingBackupChanged>},
    {42, "btnStreamEncodeInfo", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnStreamEncodeInfoClicked>},
    {43, "btnAddRecordQuality", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnAddRecordQualityClicked>},
    {44, "btnEditRecordQuality", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnEditCustomRecordQualityClicked>},
    {45, "btnRemoveRecordQuality", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnRemoveRecordQualityClicked>},
    {46, "btnAddVideoCategory", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnAddVideoCategoryClicked>},
    {47, "btnRemoveVideoCategory", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnRemoveVideoCategoryClicked>},
    {48, "btnRecordEncodeInfo", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnRecordEncodeInfoClicked>},
    {49, "btnSnapshot", true, wireOf<&QAbstractButton::clicked, &MainPage::onBtnSnapshotClicked>},
    {50, "", false, wireOf<&WidgetVideo::customContextMenuRequested, &MainPage::onShowSourceContextMenuOfVideoWidget>},
    {51, "", false, wireOf<&WidgetVideo::enteredEvent, &MainPage::mouseEnteredFromVideoWidget>},
    {52, "", false, wireOf<&WidgetVideo::leavedEvent, &MainPage::mouseLeavedFromVideoWidget>},
    {53, "", false, wireOf<&WidgetVideo::mouseMovedEvent, &MainPage::mouseMovedFromVideoWidget>},
    {54, "", false, wireOf<&WidgetVideo::mousePressedEvent, &MainPage::mousePressedFromVideoWidget>},
    {55, "", false, wireOf<&WidgetVideo::mouseDoubleClickedEvent, &MainPage::mouseDoubleClickedFromVideoWidget>},
    {56, "", false, wireOf<&WidgetVideo::mouseReleasedEvent, &MainPage::mouseReleasedFromVideoWidget>},
    {57, "", false, wireOf<&WidgetVideo::widgetClosedEvent, &MainPage::widgetClosedFromVideoWidget>},
};

constexpr int kCanvasSettleMs = 100;
constexpr int kStreamEncoderH265 = 3;

template <typename T>
void findAll(QWidget* root, std::initializer_list<std::pair<const char*, T**>> members)
{
    for (const auto& [name, member] : members) {
        *member = root->findChild<T*>(QLatin1String(name));
        if (!*member)
            qCritical() << "void MainPage::setRootLayout(QWidget*)" << "widget not found:" << name;
    }
}

void setUpLevelMeter(WidgetAudioLevel* meter)
{
    if (!meter)
        return;
    meter->setRange(0, 100);
    meter->setImagePathOfAudioLevel(QStringLiteral(":/images/component_bg_level.png"));
    meter->setImagePathOfAudioTick(QStringLiteral(":/images/component_pic_level_indicator.png"));
    meter->setDecrementInterval(5);
}

void giveListView(QComboBox* combo)
{
    if (combo)
        combo->setView(new QListView());
}

} // namespace

void MainPage::connectWires(QWidget* root, int first, int last)
{
    for (const Wire& wire : kWires) {
        if (wire.number < first || wire.number > last)
            continue;
        QObject* sender = *wire.sender ? root->findChild<QObject*>(QLatin1String(wire.sender)) : m_videoWidget;
        const QMetaObject::Connection made =
            sender ? wire.link(sender, this, wire.queued ? Qt::QueuedConnection : Qt::AutoConnection)
                   : QMetaObject::Connection();
        if (!made) {
            qWarning() << "void MainPage::setRootLayout(QWidget*)" << "connection" << wire.number
                       << "not made, its sender is not there or not of its class:" << wire.sender;
            continue;
        }
        m_wireConnections.append(made);
    }
}

void MainPage::findPageWidgets(QWidget* root)
{
    findAll<QWidget>(root, {
        {"widgetCaptureModeBar", &m_widgetCaptureModeBar},
        {"widgetSwitchMode", &m_widgetSwitchMode},
        {"widgetMultiple", &m_widgetMultiple},
        {"widgetSingle", &m_widgetSingle},
        {"widgetSwitchContent", &m_widgetSwitchContent},
        {"widgetNoDevice", &m_widgetNoDevice},
        {"widgetSingleDeviceBar", &m_widgetSingleDeviceBar},
        {"widgetNoDeviceDesc", &m_widgetNoDeviceDesc},
        {"widgetChatroomEnable", &m_widgetChatroomEnable},
        {"widgetChatRoom", &m_widgetChatRoom},
        {"widgetMainControl", &m_widgetMainControl},
        {"widget_right_stream", &m_widget_right_stream},
        {"widget_left_record", &m_widget_left_record},
        {"widgetRightControl", &m_widgetRightControl},
        {"widgetRightBasic", &m_widgetRightBasic},
        {"widgetCanvas", &m_widgetCanvas},
    });
    findAll<QPushButton>(root, {
        {"btn_single", &m_btn_single},
        {"btn_multi", &m_btn_multi},
        {"btnEditVideoSrouce", &m_btnEditVideoSrouce},
        {"btnShowCaptureInfo", &m_btnShowCaptureInfo},
        {"btnAddDevice", &m_btnAddDevice},
        {"btnAddAudioInput", &m_btnAddAudioInput},
        {"btnAddText", &m_btnAddText},
        {"btnIAddmage", &m_btnIAddmage},
        {"btnAddFilm", &m_btnAddFilm},
        {"btnAddCapture", &m_btnAddCapture},
        {"btnAddChatRoom", &m_btnAddChatRoom},
        {"btnEffectPipSBar", &m_btnEffectPipSBar},
        {"btnEditPipSBar", &m_btnEditPipSBar},
        {"btnDeletePipSBar", &m_btnDeletePipSBar},
        {"tab_record", &m_tab_record},
        {"tab_streaming", &m_tab_streaming},
        {"btnFullscreen", &m_btnFullscreen},
        {"btnShowChatRoom", &m_btnShowChatRoom},
        {"btnEditChatRoom", &m_btnEditChatRoom},
        {"btnExternalMute", &m_btnExternalMute},
        {"btnMainMute", &m_btnMainMute},
        {"btnVoiceMixer", &m_btnVoiceMixer},
        {"btnMainMonitor", &m_btnMainMonitor},
        {"btnStream", &m_btnStream},
        {"btnRecord", &m_btnRecord},
        {"btnAddCdn", &m_btnAddCdn},
        {"btnEditCdn", &m_btnEditCdn},
        {"btnRemoveCdn", &m_btnRemoveCdn},
        {"btnAddStreamQuality", &m_btnAddStreamQuality},
        {"btnEditStreamQuality", &m_btnEditStreamQuality},
        {"btnRemoveStreamQuality", &m_btnRemoveStreamQuality},
        {"btnStreamEncodeInfo", &m_btnStreamEncodeInfo},
        {"btnAddRecordQuality", &m_btnAddRecordQuality},
        {"btnEditRecordQuality", &m_btnEditRecordQuality},
        {"btnRemoveRecordQuality", &m_btnRemoveRecordQuality},
        {"btnAddVideoCategory", &m_btnAddVideoCategory},
        {"btnRemoveVideoCategory", &m_btnRemoveVideoCategory},
        {"btnRecordEncodeInfo", &m_btnRecordEncodeInfo},
        {"btnSnapshot", &m_btnSnapshot},
    });
    findAll<QListWidget>(root, {{"listDevice1", &m_listDevice1}, {"listAVSource", &m_listWidgetAVSource}});
    findAll<QLabel>(root, {
        {"labelNoDeviceDesc", &m_labelNoDeviceDesc},
        {"labelSplitLine_4", &m_labelSplitLine_4},
        {"textStreamEncodeInfo", &m_textStreamEncodeInfo},
        {"textRecordEncodeInfo", &m_textRecordEncodeInfo},
    });
    findAll<QComboBox>(root, {
        {"cbCdnSelect", &m_cbCdnSelect},
        {"cbStremingVideoEncoder", &m_cbStremingVideoEncoder},
        {"cbStreamQuality", &m_cbStreamQuality},
        {"cbSameAsStream", &m_cbSameAsStream},
        {"cbVideoEncoder", &m_cbVideoEncoder},
        {"cbRecordQuality", &m_cbRecordQuality},
        {"cbVideoCategory", &m_cbVideoCategory},
    });
    findAll<QCheckBox>(root, {{"checkBoxStreamWithRecord", &m_checkBoxStreamWithRecord}});
    findAll<QSlider>(root, {{"sliderVolume", &m_sliderVolume}, {"sliderMic", &m_sliderMic}});
    findAll<WidgetAudioLevel>(root, {{"widgetMainAudioLevel", &m_widgetMainAudioLevel},
                                     {"widgetExternalnAudioLevel", &m_widgetExternalnAudioLevel}});
    findAll<WidgetLedTimer_macOS1013>(root, {{"widgetRecordTimer", &m_widgetRecordTimer},
                                             {"widgetStreamTimer", &m_widgetStreamTimer}});
}

void MainPage::setRootLayout(QWidget* root)
{
    if (!root) {
        qCritical() << Q_FUNC_INFO << "no root widget";
        return;
    }
    findPageWidgets(root);
    m_uiState.setRows(controlRows());
    if (m_listDevice1)
        m_listDevice1->setIconSize(QSize(50, 24));
    connectWires(root, 1, 6);
    if (m_listWidgetAVSource)
        m_listWidgetAVSource->setContextMenuPolicy(Qt::CustomContextMenu);
    connectWires(root, 7, 17);
    if (m_btnShowChatRoom)
        m_btnShowChatRoom->setEnabled(false);
    connectWires(root, 18, 30);
    setUpLevelMeter(m_widgetMainAudioLevel);
    setUpLevelMeter(m_widgetExternalnAudioLevel);
    if (m_widget_right_stream)
        m_widget_right_stream->hide();
    const int cdnIndex = CdnStreamingManager::getInstance()->getCurrentLoginCdnIndex();
    connectWires(root, 31, 34);
    fillStreamEncoderCombo();
    connectWires(root, 35, 39);
    restoreStreamSettings(root, cdnIndex);
    connectWires(root, 43, 48);
    for (QComboBox* combo : {m_cbVideoEncoder, m_cbRecordQuality, m_cbVideoCategory})
        giveListView(combo);
    initRecordPanelContent();
    connectWires(root, 49, 49);
    createVideoWidget();
    connectWires(root, 50, 57);
    m_keyboard = std::make_unique<CapturePageKeyboard>(
        root,
        QList<QAbstractButton*>{m_btn_single, m_btn_multi, m_btnAddDevice, m_btnAddAudioInput, m_btnAddText,
                                m_btnIAddmage, m_btnAddFilm, m_btnAddCapture, m_btnAddChatRoom, m_btnEffectPipSBar,
                                m_btnEditPipSBar, m_btnDeletePipSBar, m_btnFullscreen, m_btnRecord, m_btnStream,
                                m_btnSnapshot},
        m_listWidgetAVSource, m_btnDeletePipSBar);
    showChatRoom(m_chatRoomShown);
    deviceUpdate();
}

// The stream encoders without the device's own encoding, and never H.265.
void MainPage::fillStreamEncoderCombo()
{
    if (!m_cbStremingVideoEncoder)
        return;
    giveListView(m_cbStremingVideoEncoder);
    for (const QString& name : getVideoEncoderListTrForStream(false)) {
        const int encoder = convertVideoEncoder(name);
        if (encoder == kStreamEncoderH265)
            continue;
        m_cbStremingVideoEncoder->addItem(QIcon(), name, encoder);
    }
    m_cbStremingVideoEncoder->setCurrentIndex(CdnStreamingManager::getInstance()->getCurrentVideoEncordIndex());
}

// The stored stream-with-record choice and the stored accounts; the account combo and the check
// box are already connected, so their changes reach the page afterwards.
void MainPage::restoreStreamSettings(QWidget* root, int cdnIndex)
{
    CdnStreamingManager* accounts = CdnStreamingManager::getInstance();
    const bool withRecord = accounts->getStreamingWithRecordStatus();
    connectWires(root, 40, 40);
    if (m_checkBoxStreamWithRecord)
        m_checkBoxStreamWithRecord->setChecked(withRecord);
    if (m_cbSameAsStream) {
        giveListView(m_cbSameAsStream);
        m_cbSameAsStream->setEnabled(withRecord);
        m_cbSameAsStream->setCurrentIndex(accounts->getCurrentStreamingBackupIndex());
    }
    connectWires(root, 41, 42);
    if (m_cbCdnSelect) {
        m_cbCdnSelect->addItems(accounts->getCdnLoginUserNameList());
        m_cbCdnSelect->setCurrentIndex(cdnIndex);
    }
    for (QComboBox* combo : {m_cbCdnSelect, m_cbStreamQuality, m_cbSameAsStream})
        giveListView(combo);
}

// The preview surface at the front of the canvas, after the canvas has settled.
void MainPage::createVideoWidget()
{
    if (!m_widgetCanvas || !qobject_cast<QBoxLayout*>(m_widgetCanvas->layout())) {
        qCritical() << Q_FUNC_INFO << "no canvas layout";
        return;
    }
    m_canvasLayout = m_widgetCanvas->layout();
    m_videoWidget = new WidgetVideo(m_widgetCanvas);
    m_videoWidget->setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,0);"));
    static_cast<QBoxLayout*>(m_canvasLayout)->insertWidget(0, m_videoWidget, 0, Qt::Alignment());
    initPreviewSurface();
    m_widgetCanvas->installEventFilter(this);
    m_videoWidget->installEventFilter(this);
    settleVideoWidget();
    m_videoWidget->setContextMenuPolicy(Qt::CustomContextMenu);
}

// Lets the layout place the preview widget: events run until its window shows on screen with a
// size, at most kCanvasSettleMs (all of it when the page's window is not shown yet).
void MainPage::settleVideoWidget()
{
    const auto placed = [this] {
        const QWindow* window = m_videoWidget->windowHandle();
        return m_videoWidget->isVisible() && !m_videoWidget->size().isEmpty() && window && window->isExposed();
    };
    QElapsedTimer settle;
    settle.start();
    do {
        QCoreApplication::processEvents();
    } while (!placed() && settle.elapsed() < kCanvasSettleMs);
}
