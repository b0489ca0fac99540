// The capture page's form: its widgets found by name, its connections and its preview surface.
#include "capture/page/MainPage.h"

#include "accounts/store/CdnStreamingManager.h"
#include "capture/parts/preview/CaptureControlStates.h"
#include "capture/parts/preview/CapturePageWiring.h"
#include "capture/parts/preview/PageLayout.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "chatroom/ChatKeywordEffects.h"
#include "controls/RecordStreamPanel.h"
#include "ui/WidgetAudioLevel.h"
#include "ui/WidgetLedTimer_macOS1013.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>

#include <type_traits>
#include <utility>

// One row of the form table: an object name and the function that looks it up. Every instantiation
// of findFormWidget has this same signature, which lets members of different widget classes share
// one array.
struct MainPage::FormWidget {
    const char* name;
    bool (*find)(MainPage& page, QWidget* root, const char* name);
};

namespace {

// Finds the widget of the member's class by name and keeps it in the member; false when none is there.
template <auto Member>
bool findFormWidget(MainPage& page, QWidget* root, const char* name)
{
    using Widget = std::remove_pointer_t<std::remove_reference_t<decltype(page.*Member)>>;
    // The class searched for is taken from the member's declaration: for a member declared as
    // QSlider*, this is findChild<QSlider*>. A widget with the right name but an unrelated class
    // is therefore not found, and the member becomes null.
    page.*Member = root->findChild<Widget*>(QLatin1String(name));
    return page.*Member != nullptr;
}

void setUpLevelMeter(WidgetAudioLevel* meter)
{
    // A meter that the form lacks is only logged by findPageWidgets, so null can arrive here and
    // is passed over.
    if (!meter)
        return;
    meter->setRange(0, 100);
    meter->setImagePathOfAudioLevel(QStringLiteral(":/images/component_bg_level.png"));
    meter->setImagePathOfAudioTick(QStringLiteral(":/images/component_pic_level_indicator.png"));
    meter->setDecrementInterval(5);
}

} // namespace

// Connects a numbered range of wires and adds the connections to those already kept. Both ends
// belong to the range: setRootLayout goes 1 to 6, 7 to 17 and so on up to 57, and 49 to 49 is a
// single wire. m_videoWidget is passed as it stands at the call, so a wire that needs the preview
// surface belongs in a range after createVideoWidget.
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
    {"widgetMainControl", &findFormWidget<&MainPage::m_widgetMainControl>},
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
    {"btnFullscreen", &findFormWidget<&MainPage::m_btnFullscreen>},
    {"btnExternalMute", &findFormWidget<&MainPage::m_btnExternalMute>},
    {"btnMainMute", &findFormWidget<&MainPage::m_btnMainMute>},
    {"btnVoiceMixer", &findFormWidget<&MainPage::m_btnVoiceMixer>},
    {"btnMainMonitor", &findFormWidget<&MainPage::m_btnMainMonitor>},
    {"listDevice1", &findFormWidget<&MainPage::m_listDevice1>},
    {"listAVSource", &findFormWidget<&MainPage::m_listWidgetAVSource>},
    {"labelNoDeviceDesc", &findFormWidget<&MainPage::m_labelNoDeviceDesc>},
    {"labelSplitLine_4", &findFormWidget<&MainPage::m_labelSplitLine_4>},
    {"sliderVolume", &findFormWidget<&MainPage::m_sliderVolume>},
    {"sliderMic", &findFormWidget<&MainPage::m_sliderMic>},
    {"widgetMainAudioLevel", &findFormWidget<&MainPage::m_widgetMainAudioLevel>},
    {"widgetExternalnAudioLevel", &findFormWidget<&MainPage::m_widgetExternalnAudioLevel>},
};

// A missing widget is logged and the search goes on, which leaves that member null; code that uses
// these members has to allow for it.
void MainPage::findPageWidgets(QWidget* root)
{
    for (const FormWidget& widget : kFormWidgets) {
        if (!widget.find(*this, root, widget.name))
            qCritical() << "void MainPage::setRootLayout(QWidget*)" << "widget not found:" << widget.name;
    }
}

// Passes the pointers as they are at this moment, so it must run after the widgets are found and
// again once m_videoWidget is set. The order in the braces has to match the fields of each view,
// because two widgets of the same class swapped by mistake would still compile.
void MainPage::giveControlsView()
{
    m_audio.setView({m_sliderVolume, m_sliderMic, m_btnMainMute, m_btnExternalMute, m_btnMainMonitor,
                     m_widgetMainAudioLevel, m_widgetExternalnAudioLevel});
    m_controlStates->setView({m_btnAddAudioInput, m_btnAddCapture, m_btnAddChatRoom, m_btnAddDevice, m_btnAddFilm,
                              m_btnAddText, m_btnDeletePipSBar, m_btnEditPipSBar, m_btnEditVideoSrouce,
                              m_btnEffectPipSBar, m_btnExternalMute, m_btnFullscreen, m_btnIAddmage, m_btnMainMonitor,
                              m_btnMainMute, m_btnVoiceMixer, m_btn_multi, m_btn_single, m_listDevice1,
                              m_listWidgetAVSource, m_sliderMic, m_sliderVolume, m_videoWidget, m_widgetMultiple,
                              m_widgetNoDeviceDesc, m_widgetSingle, m_recordStream->form()});
}

// Brings the form to life in a fixed order: find the widgets, hand them to the page's parts, then
// connect the wires in batches with starting values set in between. A value set between two
// batches can reach only the slots connected so far, so moving a step across a connectWires call
// changes what reacts to it. Without a root nothing is set up.
void MainPage::setRootLayout(QWidget* root)
{
    if (!root) {
        qCritical() << Q_FUNC_INFO << "no root widget";
        return;
    }
    findPageWidgets(root);
    m_recordStream->findWidgets(root);
    m_chatKeywords->findWidgets(root);
    giveControlsView();
    m_layout->setWidgets({m_widgetSwitchContent, m_widgetCanvas, m_labelSplitLine_4, m_widgetMainControl,
                          m_widgetRightControl, m_widgetRightBasic,
                          {m_sliderVolume, m_widgetMainAudioLevel, m_sliderMic, m_widgetExternalnAudioLevel},
                          m_widgetMultiple, m_widgetSingle, m_widgetSingleDeviceBar, m_listDevice1});
    // The rows come from the control states, which got their view in giveControlsView above.
    m_uiState.setRows(controlRows());
    if (m_listDevice1)
        m_listDevice1->setIconSize(QSize(50, 24));
    connectWires(root, 1, 6);
    // With this policy the list emits customContextMenuRequested on a right click, which leaves
    // the menu to whoever is connected to that signal.
    if (m_listWidgetAVSource)
        m_listWidgetAVSource->setContextMenuPolicy(Qt::CustomContextMenu);
    connectWires(root, 7, 17);
    if (QPushButton* showChat = m_chatKeywords->form().showButton)
        showChat->setEnabled(false);
    connectWires(root, 18, 30);
    setUpLevelMeter(m_widgetMainAudioLevel);
    setUpLevelMeter(m_widgetExternalnAudioLevel);
    // Read here and used only in restoreAccounts below, so anything that the steps in between do
    // to the current login leaves the restored index unchanged.
    const int cdnIndex = CdnStreamingManager::getInstance()->getCurrentLoginCdnIndex();
    connectWires(root, 31, 34);
    // Filled before wires 35 and up are connected, so none of those see the changes made while the
    // combo gets its entries.
    m_recordStream->destinations().fillStreamEncoderCombo();
    connectWires(root, 35, 40);
    // The stored choices reach the connected check box and account combo, and through them the panel.
    m_recordStream->destinations().restoreStreamBackup();
    connectWires(root, 41, 42);
    m_recordStream->destinations().restoreAccounts(cdnIndex);
    connectWires(root, 43, 48);
    m_recordStream->choices().initRecordPanelContent();
    connectWires(root, 49, 49);
    createVideoWidget();
    // The state rules hide the preview's border too, which exists only now.
    giveControlsView();
    connectWires(root, 50, 57);
    // The helper takes the source list and the delete button as pointers, so it can be made only
    // after findPageWidgets. The page owns it, and the connection below ends when it is destroyed.
    m_keyboard = std::make_unique<CapturePageKeyboard>(root, CapturePageKeyboard::controlsOf(root), m_listWidgetAVSource,
                                                       m_btnDeletePipSBar);
    connect(m_keyboard.get(), &CapturePageKeyboard::sourceRowChosen, this, &MainPage::onListSourceClicked);
    showChatRoom(m_chatKeywords->panelShown());
    // Runs last, when the wires are connected and the preview surface has been set up.
    deviceUpdate();
}

// The preview surface at the front of the canvas, after the canvas has settled.
void MainPage::createVideoWidget()
{
    // qobject_cast gives null both for a canvas with no layout and for a layout that isn't a box,
    // so this one test also covers the static_cast further down. On failure m_videoWidget isn't
    // set here, which is why its users test it.
    if (!m_widgetCanvas || !qobject_cast<QBoxLayout*>(m_widgetCanvas->layout())) {
        qCritical() << Q_FUNC_INFO << "no canvas layout";
        return;
    }
    m_canvasLayout = m_widgetCanvas->layout();
    // The canvas is the parent and deletes the surface along with itself.
    m_videoWidget = new WidgetVideo(m_widgetCanvas);
    m_videoWidget->setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,0);"));
    // Index 0 puts the surface ahead of whatever the canvas layout already holds; the empty
    // alignment lets it fill its whole cell.
    static_cast<QBoxLayout*>(m_canvasLayout)->insertWidget(0, m_videoWidget, 0, Qt::Alignment());
    initPreviewSurface();
    // Events of the canvas and of the surface now pass through the page's eventFilter before the
    // widgets handle them.
    m_widgetCanvas->installEventFilter(this);
    m_videoWidget->installEventFilter(this);
    CapturePageWiring::settle(m_videoWidget);
    m_videoWidget->setContextMenuPolicy(Qt::CustomContextMenu);
}
