#include "capture/MainPage.h"

#include "accounts/CdnStreamingManager.h"
#include "capture/WidgetVideo.h"
#include "ui/WidgetAudioLevel.h"
#include "ui/WidgetLedTimer_macOS1013.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMetaMethod>
#include <QPushButton>
#include <QSlider>
#include <QWindow>

#include <initializer_list>
#include <utility>

namespace {

// One connection of the page: its number, the sender's object name (empty for the preview
// widget), the signal, the page's slot, and whether it is queued.
struct Wire {
    int number;
    const char* sender;
    const char* signal;
    const char* slot;
    bool queued;
};

// Runtime-initialised: SIGNAL and SLOT carry the source location in debug builds.
const Wire kWires[] = {
    {1, "btn_single", SIGNAL(clicked(bool)), SLOT(onBtnSingleClicked()), true},
    {2, "btn_multi", SIGNAL(clicked(bool)), SLOT(onBtnMultiClicked()), true},
    {3, "btnShowCaptureInfo", SIGNAL(clicked(bool)), SLOT(onShowCaptureInformation()), true},
    {4, "listDevice1", SIGNAL(itemClicked(QListWidgetItem*)), SLOT(onListDeviceClicked(QListWidgetItem*)), true},
    {5, "btnEditVideoSrouce", SIGNAL(clicked(bool)), SLOT(onBtnEditVideoSrouceClicked()), true},
    {6, "listAVSource", SIGNAL(itemClicked(QListWidgetItem*)), SLOT(onListSourceClicked(QListWidgetItem*)), true},
    {7, "listAVSource", SIGNAL(customContextMenuRequested(const QPoint&)),
     SLOT(onShowSourceContextMenuOfListWidget(const QPoint&)), false},
    {8, "btnAddDevice", SIGNAL(clicked(bool)), SLOT(onBtnAddDeviceClicked()), true},
    {9, "btnAddAudioInput", SIGNAL(clicked(bool)), SLOT(onBtnAddAudioInputClicked()), true},
    {10, "btnAddText", SIGNAL(clicked(bool)), SLOT(onBtnAddTextClicked()), true},
    {11, "btnIAddmage", SIGNAL(clicked(bool)), SLOT(onBtnAddImageClicked()), true},
    {12, "btnAddFilm", SIGNAL(clicked(bool)), SLOT(onBtnAddVideoClicked()), true},
    {13, "btnAddCapture", SIGNAL(clicked(bool)), SLOT(onBtnAddCaptureClicked()), true},
    {14, "btnAddChatRoom", SIGNAL(clicked(bool)), SLOT(onBtnAddChatRoomClicked()), true},
    {15, "btnEffectPipSBar", SIGNAL(clicked(bool)), SLOT(onBtnEffectAVSourceClicked()), true},
    {16, "btnEditPipSBar", SIGNAL(clicked(bool)), SLOT(onBtnEditAVSourceClicked()), true},
    {17, "btnDeletePipSBar", SIGNAL(clicked(bool)), SLOT(onBtnDeleteAVSourceClicked()), true},
    {18, "tab_record", SIGNAL(clicked(bool)), SLOT(onTabRecordClicked()), true},
    {19, "tab_streaming", SIGNAL(clicked(bool)), SLOT(onTabStreamingClicked()), true},
    {20, "btnStream", SIGNAL(clicked(bool)), SLOT(onBtnStreamingClicked()), true},
    {21, "btnRecord", SIGNAL(clicked(bool)), SLOT(onBtnRecordClicked()), true},
    {22, "btnFullscreen", SIGNAL(clicked(bool)), SLOT(onBtnFullscreenClicked()), true},
    {23, "btnShowChatRoom", SIGNAL(clicked(bool)), SLOT(onBtnShowChatRoomClicked()), true},
    {24, "btnEditChatRoom", SIGNAL(clicked(bool)), SLOT(onBtnEditChatRoomClicked()), true},
    {25, "sliderVolume", SIGNAL(valueChanged(int)), SLOT(onMainVolumeValueChanged(int)), true},
    {26, "sliderMic", SIGNAL(valueChanged(int)), SLOT(onExternalVolumeValueChanged(int)), true},
    {27, "btnExternalMute", SIGNAL(clicked(bool)), SLOT(onBtnExternalMuteClicked()), true},
    {28, "btnMainMute", SIGNAL(clicked(bool)), SLOT(onBtnMainMuteClicked()), true},
    {29, "btnVoiceMixer", SIGNAL(clicked(bool)), SLOT(onBtnVoiceMixerClicked()), true},
    {30, "btnMainMonitor", SIGNAL(clicked(bool)), SLOT(onBtnMainMonitorClicked()), true},
    {31, "cbCdnSelect", SIGNAL(currentIndexChanged(int)), SLOT(onCbCdnChanged(int)), true},
    {32, "btnAddCdn", SIGNAL(clicked(bool)), SLOT(onBtnAddCdnClicked()), true},
    {33, "btnEditCdn", SIGNAL(clicked(bool)), SLOT(onBtnEditCdnClicked()), true},
    {34, "btnRemoveCdn", SIGNAL(clicked(bool)), SLOT(onBtnRemoveCdnClicked()), true},
    {35, "cbStremingVideoEncoder", SIGNAL(currentIndexChanged(int)), SLOT(onCbStreamingVideoEncoderChanged(int)),
     true},
    {36, "cbStreamQuality", SIGNAL(currentIndexChanged(int)), SLOT(onCbStreamQualityChanged(int)), true},
    {37, "btnAddStreamQuality", SIGNAL(clicked(bool)), SLOT(onBtnAddCustomStreamingQualityClicked()), true},
    {38, "btnEditStreamQuality", SIGNAL(clicked(bool)), SLOT(onBtnEditCustomStreamingQualityClicked()), true},
    {39, "btnRemoveStreamQuality", SIGNAL(clicked(bool)), SLOT(onBtnRemoveStreamQualityClicked()), true},
    {40, "checkBoxStreamWithRecord", SIGNAL(toggled(bool)), SLOT(onBtnStreamWithRecordClicked(bool)), true},
    {41, "cbSameAsStream", SIGNAL(currentIndexChanged(int)), SLOT(onCbStreamingBackupChanged(int)), true},
    {42, "btnStreamEncodeInfo", SIGNAL(clicked(bool)), SLOT(onBtnStreamEncodeInfoClicked()), true},
    {43, "btnAddRecordQuality", SIGNAL(clicked(bool)), SLOT(onBtnAddRecordQualityClicked()), true},
    {44, "btnEditRecordQuality", SIGNAL(clicked(bool)), SLOT(onBtnEditCustomRecordQualityClicked()), true},
    {45, "btnRemoveRecordQuality", SIGNAL(clicked(bool)), SLOT(onBtnRemoveRecordQualityClicked()), true},
    {46, "btnAddVideoCategory", SIGNAL(clicked(bool)), SLOT(onBtnAddVideoCategoryClicked()), true},
    {47, "btnRemoveVideoCategory", SIGNAL(clicked(bool)), SLOT(onBtnRemoveVideoCategoryClicked()), true},
    {48, "btnRecordEncodeInfo", SIGNAL(clicked(bool)), SLOT(onBtnRecordEncodeInfoClicked()), true},
    {49, "btnSnapshot", SIGNAL(clicked(bool)), SLOT(onBtnSnapshotClicked()), true},
    {50, "", SIGNAL(customContextMenuRequested(const QPoint&)), SLOT(onShowSourceContextMenuOfVideoWidget(const QPoint&)),
     false},
    {51, "", SIGNAL(enteredEvent(QEvent*)), SLOT(mouseEnteredFromVideoWidget(QEvent*)), false},
    {52, "", SIGNAL(leavedEvent(QEvent*)), SLOT(mouseLeavedFromVideoWidget(QEvent*)), false},
    {53, "", SIGNAL(mouseMovedEvent(QMouseEvent*)), SLOT(mouseMovedFromVideoWidget(QMouseEvent*)), false},
    {54, "", SIGNAL(mousePressedEvent(QMouseEvent*)), SLOT(mousePressedFromVideoWidget(QMouseEvent*)), false},
    {55, "", SIGNAL(mouseDoubleClickedEvent(QMouseEvent*)), SLOT(mouseDoubleClickedFromVideoWidget(QMouseEvent*)),
     false},
    {56, "", SIGNAL(mouseReleasedEvent(QMouseEvent*)), SLOT(mouseReleasedFromVideoWidget(QMouseEvent*)), false},
    {57, "", SIGNAL(widgetClosedEvent(QCloseEvent*)), SLOT(widgetClosedFromVideoWidget(QCloseEvent*)), false},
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

// Whether the object has the method named by a SIGNAL() or SLOT() text.
bool hasMethod(const QObject* object, const char* code)
{
    const QByteArray normalized = QMetaObject::normalizedSignature(code + 1);
    return object->metaObject()->indexOfMethod(normalized.constData()) >= 0;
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
        if (!sender || !hasMethod(sender, wire.signal) || !hasMethod(this, wire.slot)) {
            qWarning() << "void MainPage::setRootLayout(QWidget*)" << "connection" << wire.number
                       << "not made, its sender, signal or slot is not there:" << wire.sender << wire.slot + 1;
            continue;
        }
        connect(sender, wire.signal, this, wire.slot, wire.queued ? Qt::QueuedConnection : Qt::AutoConnection);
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
