// The capture page's layout for the window size, the on-preview messages and the full-screen menu.
#include "capture/MainPage.h"

#include "capture/WidgetVideo.h"
#include "foundation/MainWindow.h"
#include "foundation/SystemInfo4Macos.h"
#include "ui/DialogCaptureModeInfo.h"
#include "ui/WidgetAudioLevel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMetaObject>
#include <QPushButton>
#include <QSlider>

namespace {

const char kFullScreenMenuStyle[] =
    "QMenu {\n   background-color:#1e1f1f;\n   color:#a1a1a1;\n   font-size:12pt;   padding:3px;}\n"
    "QMenu::item {\n   background-color: transparent;\n   padding:3px 24px;\n}\n"
    "QMenu::item:selected {\n   color: #ffaa00;\n   border: 1px solid #ffaa00;\n   background-color: #1F1F1F\n}\n"
    "QMenu::separator {\n    height: 2px;\n    background-color:#474747;;\n    margin: 5px;\n}\n";

// One entry of the full-screen menu: its slot, and its label and icon in the start and stop looks.
struct FullScreenEntry {
    // Connected to the action's triggered signal with the page as receiver. The same slot serves
    // both looks, so starting or stopping is decided behind it and not by the menu.
    void (MainPage::*slot)();
    // The texts here are translation keys; tr() looks them up each time the menu is built, so a
    // language change needs no new table.
    const char* startText;
    const char* startIcon;
    const char* stopText;
    const char* stopIcon;
    // The states (bit per KIV_UI_STATE) that show the stop look.
    unsigned stopStates;
};

// Turns a state into a one-bit mask, so an entry can name several states and one AND tests them
// all. The state's value has to lie between 0 and 31 for the shift to be defined.
constexpr unsigned stateBit(KIV_UI_STATE state)
{
    return 1u << state;
}

// The combined stream-and-record state is in this mask and in the record entry's, so both entries
// show their stop look while it lasts.
const FullScreenEntry kStreamEntry = {&MainPage::onPopMenuStream, "LAB_TIP_START_STREAM", ":/images/stream_btn_stream_n.png",
                                      "LAB_TIP_STOP_STREAM", ":/images/stream_btn_stop_n.png",
                                      stateBit(KIV_UI_STATE_STREAM) | stateBit(KIV_UI_STATE_STREAM_AND_RECORD)};
const FullScreenEntry kRecordEntry = {&MainPage::onPopMenuRecord, "LAB_TIP_START_RECORD", ":/images/rec_btn_rec_n.png",
                                      "LAB_TIP_STOP_RECORD", ":/images/rec_btn_stop_n.png",
                                      stateBit(KIV_UI_STATE_RECORD) | stateBit(KIV_UI_STATE_STREAM_AND_RECORD)};
// An empty mask matches no state, so the null stop text and icon are never read. An entry that
// gains a stop state needs both strings as well.
const FullScreenEntry kSnapshotEntry = {&MainPage::onPopMenuSnapshot, "LAB_TIP_SNAPSHOT", ":/images/rec_btn_snapshot_n.png",
                                        nullptr, nullptr, 0};
const FullScreenEntry kExitEntry = {&MainPage::onPopMenuExit, "LAB_TIP_EXIT", ":/images/component_btn_screen_n.png",
                                    nullptr, nullptr, 0};

// Half of each pixel beyond a 1240-pixel window goes to the strip: 1240 gives 232, 1440 gives 332.
// The result falls to zero at a width of 776.
int sliderWidth(int windowWidth)
{
    return (windowWidth - 1240) / 2 + 232;
}

} // namespace

void MainPage::reSizeTo(int width, int height)
{
    const double menuBar = getHeightOfMenubar4Macos();
    // The bar height is a double, so the difference is cut to whole pixels: 900 less 22.5 gives
    // 877.
    const int videoHeight = int(height - menuBar);
    qDebug() << Q_FUNC_INFO << "Titlebar Height:" << menuBar << "resize to =" << width << "," << videoHeight;
    // In full-window mode the call ignores these numbers and fits the surface to the screen.
    // Otherwise they are only checked for being negative, and the preview is fitted to the canvas
    // widget's own size.
    resizeVideoWidget(width, videoHeight);
    const QSize content = m_widgetSwitchContent ? m_widgetSwitchContent->size() : QSize();
    const int canvasHeight = m_widgetCanvas ? m_widgetCanvas->height() : 0;
    qDebug() << Q_FUNC_INFO << " m_widgetSwitchContent:" << content;
    if (m_labelSplitLine_4)
        m_labelSplitLine_4->resize(width - content.width(), 2);
    if (m_widgetMainControl) {
        // The strip starts at the right edge of the source panel and directly below the canvas, so
        // it depends on the sizes those two widgets have at this moment.
        m_widgetMainControl->move(content.width(), canvasHeight);
        m_widgetMainControl->resize(width - 220, m_widgetMainControl->height());
    }
    if (m_widgetRightControl)
        m_widgetRightControl->move(width - 886, 0);
    if (m_widgetRightBasic)
        m_widgetRightBasic->resize(width - 498, m_widgetRightBasic->height());
    // The casts give the braced list a single element type; with pointers to different widget
    // classes the loop's list type could not be deduced.
    for (QWidget* strip : {static_cast<QWidget*>(m_sliderVolume), static_cast<QWidget*>(m_widgetMainAudioLevel),
                           static_cast<QWidget*>(m_sliderMic), static_cast<QWidget*>(m_widgetExternalnAudioLevel)}) {
        if (strip)
            strip->resize(sliderWidth(width), 10);
    }
    if (m_widgetMultiple) {
        m_widgetMultiple->resize(content);
        qDebug() << Q_FUNC_INFO << "m_widgetMultiple" << content << " multiple source widget:" << content;
    }
    if (m_widgetSingle) {
        m_widgetSingle->resize(content);
        const int barHeight = m_widgetSingleDeviceBar ? m_widgetSingleDeviceBar->height() : 0;
        // The list takes what the device bar leaves plus 4 pixels: a content height of 600 with a
        // bar of 40 gives 564.
        if (m_listDevice1)
            m_listDevice1->resize(content.width(), content.height() - barHeight + 4);
        qDebug() << Q_FUNC_INFO << " single source widget:" << content;
    }
    // What follows concerns only the selection border, which needs multiple mode and a selected
    // row. The layout work above is finished by then, so returning here skips none of it.
    if (m_previewMode != PREVIEW_MODE_MULTIPLE || !m_listWidgetAVSource ||
        m_listWidgetAVSource->selectedItems().isEmpty())
        return;
    if (m_fullWindowMode) {
        if (m_videoWidget)
            m_videoWidget->hideBorder();
        hideSourceMessage();
        return;
    }
    qDebug() << Q_FUNC_INFO << "update border's retangle";
    // The rectangle is in canvas units, not widget pixels, so it stays the same whatever size the
    // window takes.
    showBorder(QRect(m_videoSource.x, m_videoSource.y, m_videoSource.width, m_videoSource.height));
}

void MainPage::showFullscreenMessage(QString title, QString message)
{
    if (m_widgetNoDeviceDesc)
        m_widgetNoDeviceDesc->setVisible(true);
    if (m_labelNoDeviceDesc)
        m_labelNoDeviceDesc->setText(title + QLatin1Char('\n') + message);
}

// The label keeps its text; the next showFullscreenMessage replaces it.
void MainPage::hideFullscreenMessage()
{
    if (m_widgetNoDeviceDesc)
        m_widgetNoDeviceDesc->hide();
}

void MainPage::showSourceMessage(QString text)
{
    qDebug() << Q_FUNC_INFO << text;
    if (!m_videoWidget)
        return;
    const QRect border = m_videoWidget->getBorderRect();
    const QSize canvas = getMiltiplePreviewResolution();
    // Without a border there is no source to attach the message to, and a canvas without a size
    // would make the scaling below divide by zero.
    if (border.isNull() || canvas.width() <= 0 || canvas.height() <= 0)
        return;
    // The icon is given the border in canvas units, unlike the tooltip, whose rectangle is
    // converted to widget pixels below.
    showWarningIcon(true, QStringLiteral(":/images/component_pic_warning512.png"), border);
    m_videoWidget->setTooltipString(text);
    const int w = m_videoWidget->width();
    const int h = m_videoWidget->height();
    // Multiplying before dividing keeps the integer arithmetic from rounding the scale to zero.
    // With a 1920x1080 canvas on a 960x540 widget, a border at (480, 270) of 960x540 becomes (240,
    // 135) of 480x270.
    m_videoWidget->setTooltipDisplayRect(QRect(w * border.left() / canvas.width(), h * border.top() / canvas.height(),
                                               border.width() * w / canvas.width(),
                                               border.height() * h / canvas.height()));
}

void MainPage::hideSourceMessage()
{
    showWarningIcon(false, QString(), QRect());
    if (m_videoWidget)
        m_videoWidget->setTooltipString(QString());
}

QString MainPage::getCommonSettingsFilePath()
{
    return MainWindow::getCommonSettingsFilePath();
}

void MainPage::showPopupMenuOfFullScreen(const QPoint& pos)
{
    // Read once, so the looks of all entries match the moment the menu opened.
    const KIV_UI_STATE state = m_uiState.current();
    // The first test relies on the enum's order: states numbered below the preview state get no
    // menu.
    if (state < KIV_UI_STATE_PREVIEW || state == KIV_UI_STATE_CHANGING || !m_videoWidget)
        return;
    QMenu menu;
    menu.setStyleSheet(QLatin1String(kFullScreenMenuStyle));
    qDebug() << Q_FUNC_INFO << "clicked pip source:" << m_videoSource.title;
    const auto add = [&](const FullScreenEntry& entry) {
        const bool stop = entry.stopStates & stateBit(state);
        QAction* action = menu.addAction(QIcon(QLatin1String(stop ? entry.stopIcon : entry.startIcon)),
                                         tr(stop ? entry.stopText : entry.startText));
        connect(action, &QAction::triggered, this, entry.slot);
    };
    // A combo box without a chosen entry has index -1, so the stream entry appears only when a
    // target is selected.
    if (m_cbCdnSelect && m_cbCdnSelect->currentIndex() >= 0)
        add(kStreamEntry);
    if (!m_checkBoxStreamWithRecord || !m_checkBoxStreamWithRecord->isChecked())
        add(kRecordEntry);
    add(kSnapshotEntry);
    menu.addSeparator();
    add(kExitEntry);
    // exec() blocks until the menu closes and returns null when it is dismissed. The chosen slot
    // has already run when the line below logs the text.
    if (QAction* chosen = menu.exec(m_videoWidget->mapToGlobal(pos)))
        qDebug() << Q_FUNC_INFO << "selected item:" << chosen->text();
}

void MainPage::onPopMenuStream()
{
    onBtnStreamingClicked();
}

void MainPage::onPopMenuRecord()
{
    onBtnRecordClicked();
}

void MainPage::onPopMenuSnapshot()
{
    onBtnSnapshotClicked();
}

// Runs while the menu's exec() is still on the stack. The menu has no parent widget, so moving the
// preview surface back into the page does not destroy it.
void MainPage::onPopMenuExit()
{
    setFullWindowMode(false);
}

void MainPage::widgetClosedFromVideoWidget(QCloseEvent*)
{
    qDebug() << Q_FUNC_INFO << "entry";
    // Leaving full window first puts the surface back into the page and shows the main window
    // again at its saved place, so the close below acts on a restored window.
    setFullWindowMode(false);
    if (m_mainWindow)
        m_mainWindow->close();
    qDebug() << Q_FUNC_INFO << "leave";
}

void MainPage::onShowCaptureInformation()
{
    qDebug() << Q_FUNC_INFO << "click show";
    DialogCaptureModeInfo dialog;
    // Placed before it is shown, with its top left corner at the button's top right corner, so the
    // dialog opens there without a jump.
    if (m_btnShowCaptureInfo)
        dialog.move(m_btnShowCaptureInfo->mapToGlobal(QPoint(m_btnShowCaptureInfo->width(), 0)));
    dialog.show();
    dialog.exec();
}
