// The capture page's form: its widgets found by name, its connections and its preview surface.
#include "capture/MainPage.h"

#include "accounts/CdnStreamingManager.h"
#include "capture/CapturePageWiring.h"
#include "capture/PageLayout.h"
#include "capture/WidgetVideo.h"
#include "ui/WidgetAudioLevel.h"
#include "ui/WidgetLedTimer_macOS1013.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>

#include <type_traits>
#include <utility>

struct MainPage::FormWidget {
    const char* name;
    bool (*find)(MainPage& page, QWidget* root, const char* name);
};

namespace {

constexpr int kStreamEncoderH265 = 3;

// Finds the widget of the member's class by name and keeps it in the member; false when none is there.
template <auto Member>
bool findFormWidget(MainPage& page, QWidget* root, const char* name)
{
    using Widget = std::remove_pointer_t<std::remove_reference_t<decltype(page.*Member)>>;
    page.*Member = root->findChild<Widget*>(QLatin1String(name));
    return page.*Member != nullptr;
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
    m_wireConnections += CapturePageWiring::connect(root, m_videoWidget, this, first, last);
}

// The form's widgets that the page keeps, by object name.
const MainPage::FormWidget MainPage::kFormWidgets[] = {
    {"widgetCaptureModeBar", &findFormWidget<&MainPage::m_widgetCaptureModeBar>},
    {"widgetSwitchMode", &findFormWidget<&MainPage::m_widgetSwitchMode>},
    {"widgetMultiple", &findFormWidget<&MainPage::m_widgetMultiple>},
    {"widgetSingle", &findFormWidget<&MainPage::m_widgetSingle>},
    {"widgetSwitchContent", &findFormWidget<&MainPage::m_widgetSwitchContent>},
    {"widgetNoDevice", &findFormWidget<&MainPage::m_widgetNoDevice>},
    {"widgetSingleDeviceBar", &findFormWidget<&MainPage::m_widgetSingleDeviceBar>},
    {"widgetNoDeviceDesc", &findFormWidget<&MainPage::m_widgetNoDeviceDesc>},
    {"widgetChatroomEnable", &findFormWidget<&MainPage::m_widgetChatroomEnable>},
    {"widgetChatRoom", &findFormWidget<&MainPage::m_widgetChatRoom>},
    {"widgetMainControl", &findFormWidget<&MainPage::m_widgetMainControl>},
    {"widget_right_stream", &findFormWidget<&MainPage::m_widget_right_stream>},
    {"widget_left_record", &findFormWidget<&MainPage::m_widget_left_record>},
    {"widgetRightControl", &findFormWidget<&MainPage::m_widgetRightControl>},
    {"widgetRightBasic", &findFormWidget<&MainPage::m_widgetRightBasic>},
    {"widgetCanvas", &findFormWidget<&MainPage::m_widgetCanvas>},
    {"btn_single", &findFormWidget<&MainPage::m_btn_single>},
    {"btn_multi", &findFormWidget<&MainPage::m_btn_multi>},
    {"btnEditVideoSrouce", &findFormWidget<&MainPage::m_btnEditVideoSrouce>},
    {"btnShowCaptureInfo", &findFormWidget<&MainPage::m_btnShowCaptureInfo>},
    {"btnAddDevice", &findFormWidget<&MainPage::m_btnAddDevice>},
    {"btnAddAudioInput", &findFormWidget<&MainPage::m_btnAddAudioInput>},
    {"btnAddText", &findFormWidget<&MainPage::m_btnAddText>},
    {"btnIAddmage", &findFormWidget<&MainPage::m_btnIAddmage>},
    {"btnAddFilm", &findFormWidget<&MainPage::m_btnAddFilm>},
    {"btnAddCapture", &findFormWidget<&MainPage::m_btnAddCapture>},
    {"btnAddChatRoom", &findFormWidget<&MainPage::m_btnAddChatRoom>},
    {"btnEffectPipSBar", &findFormWidget<&MainPage::m_btnEffectPipSBar>},
    {"btnEditPipSBar", &findFormWidget<&MainPage::m_btnEditPipSBar>},
    {"btnDeletePipSBar", &findFormWidget<&MainPage::m_btnDeletePipSBar>},
    {"tab_record", &findFormWidget<&MainPage::m_tab_record>},
    {"tab_streaming", &findFormWidget<&MainPage::m_tab_streaming>},
    {"btnFullscreen", &findFormWidget<&MainPage::m_btnFullscreen>},
    {"btnShowChatRoom", &findFormWidget<&MainPage::m_btnShowChatRoom>},
    {"btnEditChatRoom", &findFormWidget<&MainPage::m_btnEditChatRoom>},
    {"btnExternalMute", &findFormWidget<&MainPage::m_btnExternalMute>},
    {"btnMainMute", &findFormWidget<&MainPage::m_btnMainMute>},
    {"btnVoiceMixer", &findFormWidget<&MainPage::m_btnVoiceMixer>},
    {"btnMainMonitor", &findFormWidget<&MainPage::m_btnMainMonitor>},
    {"btnStream", &findFormWidget<&MainPage::m_btnStream>},
    {"btnRecord", &findFormWidget<&MainPage::m_btnRecord>},
    {"btnAddCdn", &findFormWidget<&MainPage::m_btnAddCdn>},
    {"btnEditCdn", &findFormWidget<&MainPage::m_btnEditCdn>},
    {"btnRemoveCdn", &findFormWidget<&MainPage::m_btnRemoveCdn>},
    {"btnAddStreamQuality", &findFormWidget<&MainPage::m_btnAddStreamQuality>},
    {"btnEditStreamQuality", &findFormWidget<&MainPage::m_btnEditStreamQuality>},
    {"btnRemoveStreamQuality", &findFormWidget<&MainPage::m_btnRemoveStreamQuality>},
    {"btnStreamEncodeInfo", &findFormWidget<&MainPage::m_btnStreamEncodeInfo>},
    {"btnAddRecordQuality", &findFormWidget<&MainPage::m_btnAddRecordQuality>},
    {"btnEditRecordQuality", &findFormWidget<&MainPage::m_btnEditRecordQuality>},
    {"btnRemoveRecordQuality", &findFormWidget<&MainPage::m_btnRemoveRecordQuality>},
    {"btnAddVideoCategory", &findFormWidget<&MainPage::m_btnAddVideoCategory>},
    {"btnRemoveVideoCategory", &findFormWidget<&MainPage::m_btnRemoveVideoCategory>},
    {"btnRecordEncodeInfo", &findFormWidget<&MainPage::m_btnRecordEncodeInfo>},
    {"btnSnapshot", &findFormWidget<&MainPage::m_btnSnapshot>},
    {"listDevice1", &findFormWidget<&MainPage::m_listDevice1>},
    {"listAVSource", &findFormWidget<&MainPage::m_listWidgetAVSource>},
    {"labelNoDeviceDesc", &findFormWidget<&MainPage::m_labelNoDeviceDesc>},
    {"labelSplitLine_4", &findFormWidget<&MainPage::m_labelSplitLine_4>},
    {"textStreamEncodeInfo", &findFormWidget<&MainPage::m_textStreamEncodeInfo>},
    {"textRecordEncodeInfo", &findFormWidget<&MainPage::m_textRecordEncodeInfo>},
    {"cbCdnSelect", &findFormWidget<&MainPage::m_cbCdnSelect>},
    {"cbStremingVideoEncoder", &findFormWidget<&MainPage::m_cbStremingVideoEncoder>},
    {"cbStreamQuality", &findFormWidget<&MainPage::m_cbStreamQuality>},
    {"cbSameAsStream", &findFormWidget<&MainPage::m_cbSameAsStream>},
    {"cbVideoEncoder", &findFormWidget<&MainPage::m_cbVideoEncoder>},
    {"cbRecordQuality", &findFormWidget<&MainPage::m_cbRecordQuality>},
    {"cbVideoCategory", &findFormWidget<&MainPage::m_cbVideoCategory>},
    {"checkBoxStreamWithRecord", &findFormWidget<&MainPage::m_checkBoxStreamWithRecord>},
    {"sliderVolume", &findFormWidget<&MainPage::m_sliderVolume>},
    {"sliderMic", &findFormWidget<&MainPage::m_sliderMic>},
    {"widgetMainAudioLevel", &findFormWidget<&MainPage::m_widgetMainAudioLevel>},
    {"widgetExternalnAudioLevel", &findFormWidget<&MainPage::m_widgetExternalnAudioLevel>},
    {"widgetRecordTimer", &findFormWidget<&MainPage::m_widgetRecordTimer>},
    {"widgetStreamTimer", &findFormWidget<&MainPage::m_widgetStreamTimer>},
};

void MainPage::findPageWidgets(QWidget* root)
{
    for (const FormWidget& widget : kFormWidgets) {
        if (!widget.find(*this, root, widget.name))
            qCritical() << "void MainPage::setRootLayout(QWidget*)" << "widget not found:" << widget.name;
    }
}

void MainPage::setRootLayout(QWidget* root)
{
    if (!root) {
        qCritical() << Q_FUNC_INFO << "no root widget";
        return;
    }
    findPageWidgets(root);
    m_layout->setWidgets({m_widgetSwitchContent, m_widgetCanvas, m_labelSplitLine_4, m_widgetMainControl,
                          m_widgetRightControl, m_widgetRightBasic,
                          {m_sliderVolume, m_widgetMainAudioLevel, m_sliderMic, m_widgetExternalnAudioLevel},
                          m_widgetMultiple, m_widgetSingle, m_widgetSingleDeviceBar, m_listDevice1});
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
    CapturePageWiring::settle(m_videoWidget);
    m_videoWidget->setContextMenuPolicy(Qt::CustomContextMenu);
}
