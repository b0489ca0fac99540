/*
 * Connects the page's controls and its preview widget to the slots of MainPage from one numbered
 * table, and lets a newly shown preview surface settle on screen. connect walks the table for a
 * range of numbers, finds each sender by object name and calls the typed link function of its row.
 * Rows that cannot be connected are logged and skipped, and the connections made go back to the
 * caller. settle is independent of the table: it runs the event loop for a short, bounded time
 * until the surface's window is exposed.
 */
#include "capture/parts/preview/CapturePageWiring.h"

#include "capture/page/MainPage.h"
#include "capture/parts/preview/WidgetVideo.h"

#include <QAbstractSlider>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

namespace {

// Upper bound in milliseconds for the wait in settle, which ends earlier once the surface is
// placed.
constexpr int kCanvasSettleMs = 100;

// One connection of the page: its number, the sender's object name (empty for the preview
// widget), whether it is queued, and the typed connection of the sender's signal to the page's slot.
struct Wire {
    // Selects the row in connect and names it in the warning. Callers choose rows by number range,
    // so renumbering a row can move it into or out of a caller's range.
    int number;
    // Must equal the object name on the form exactly; an empty string stands for the preview
    // widget.
    const char* sender;
    // A queued slot runs from the event loop after the sender has finished its own event handling,
    // so it can disable or rebuild the sender without disturbing it.
    bool queued;
    // Points to one instance of wireOf, which keeps the signal and slot types checked at compile
    // time although the sender arrives as a plain QObject.
    QMetaObject::Connection (*link)(QObject* sender, MainPage* page, Qt::ConnectionType type);
};

// Connects Signal of a sender of its class to Slot of the page; no connection for a sender of another class.
template <auto Signal, auto Slot>
QMetaObject::Connection wireOf(QObject* sender, MainPage* page, Qt::ConnectionType type)
{
    using Sender = typename QtPrivate::FunctionPointer<decltype(Signal)>::Object;
    // The class comes from the signal's own type. For &QAbstractButton::clicked it is
    // QAbstractButton, so the same form of row serves push buttons, tabs and any other button
    // class.
    auto* typed = qobject_cast<Sender*>(sender);
    // An empty connection tests as false, which is how connect notices a sender of the wrong
    // class.
    if (!typed)
        return {};
    return QObject::connect(typed, Signal, page, Slot, type);
}

// The controls' rows are queued, except row 7 for the list's context menu. That row and the
// preview widget's rows 50 to 57 use the automatic type, which calls the slot at once when sender
// and page live in the same thread, so the page reacts while the signal is still being emitted. A
// sender may have several rows, as listAVSource does in 6 and 7. A new row needs a number of its
// own that lies in a range some caller asks for.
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

} // namespace

// Both ends of the range are included: 50 to 57 makes the eight preview connections, and first
// above last makes none. Rows with a sender name, 1 to 49, need a root that is not null. Nothing
// here prevents duplicates, so a second call with the same range makes each slot run twice per
// signal unless the first connections were dropped.
QList<QMetaObject::Connection> CapturePageWiring::connect(QWidget* root, QObject* previewSurface, MainPage* page,
                                                          int first, int last)
{
    QList<QMetaObject::Connection> made;
    for (const Wire& wire : kWires) {
        if (wire.number < first || wire.number > last)
            continue;
        // The first character decides: an empty name takes previewSurface, another name is
        // searched through all levels below root. Either way the result may be null, which the
        // next step turns into an empty connection.
        QObject* sender = *wire.sender ? root->findChild<QObject*>(QLatin1String(wire.sender)) : previewSurface;
        const QMetaObject::Connection connection =
            sender ? wire.link(sender, page, wire.queued ? Qt::QueuedConnection : Qt::AutoConnection)
                   : QMetaObject::Connection();
        // One failed row does not stop the others, so the returned list can be shorter than the
        // range, and a position in it does not tell the row's number.
        if (!connection) {
            qWarning() << "void MainPage::setRootLayout(QWidget*)" << "connection" << wire.number
                       << "not made, its sender is not there or not of its class:" << wire.sender;
            continue;
        }
        made.append(connection);
    }
    return made;
}

// The surface must not be null and must outlive the call, because it is looked at again after each
// round of events.
void CapturePageWiring::settle(QWidget* surface)
{
    // A page built before its window is shown (the main window's construction) has nothing to wait
    // for: its window is placed only once shown, and events run here would run inside the constructor.
    if (!surface->window()->isVisible())
        return;
    // Placed means visible, with a size, and with a native window that the system has exposed.
    // windowHandle is null for a widget without a native window of its own, and the wait then
    // lasts its full time.
    const auto placed = [surface] {
        const QWindow* window = surface->windowHandle();
        return surface->isVisible() && !surface->size().isEmpty() && window && window->isExposed();
    };
    QElapsedTimer settle;
    settle.start();
    // Events run at least once, even for a surface that is already placed. If the window is
    // exposed after 30 ms the loop ends then; if that does not happen it ends after about 100 ms.
    // The time is tested between rounds, so a slow event handler can make the wait longer.
    do {
        // This also delivers user input and queued slots such as those wired above, so the caller
        // must be ready for page code to run before settle returns.
        QCoreApplication::processEvents();
    } while (!placed() && settle.elapsed() < kCanvasSettleMs);
}
