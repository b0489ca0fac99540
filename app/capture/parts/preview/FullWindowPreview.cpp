/*
 * Moves the preview surface between the capture page and a full-screen window of its own, and runs
 * the pointer hiding, Escape key and menu that belong to it. setOn records the mode in m_on before
 * it calls enter or leave, and resizePreview, fitToCanvas and filterEvent branch on that flag, so
 * one resize call fits the surface to a screen or to the canvas. enter keeps the main window's
 * geometry and hides the window; leave brings it back through restoreMainWindow. Work that would
 * disturb an event still being handled is queued.
 */
#include "capture/parts/preview/FullWindowPreview.h"

#include "capture/parts/preview/WidgetVideo.h"
#include "capture/parts/preview/WindowManagerRelease.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

constexpr int kCursorHideDelayMs = 3500;
constexpr int kWindowManagerReleaseMs = 2000;
const QSize kPreviewAspect(16, 9);

const char kFullWindowMenuStyle[] =
    "QMenu {\n   background-color:#1e1f1f;\n   color:#a1a1a1;\n   font-size:12pt;   padding:3px;}\n"
    "QMenu::item {\n   background-color: transparent;\n   padding:3px 24px;\n}\n"
    "QMenu::item:selected {\n   color: #ffaa00;\n   border: 1px solid #ffaa00;\n   background-color: #1F1F1F\n}\n"
    "QMenu::separator {\n    height: 2px;\n    background-color:#474747;;\n    margin: 5px;\n}\n";

// Valid for state values 0 to 31, since a shift by the width of the type is undefined;
// addMenuEntry checks the range first. A state of value 3 gives 1 << 3 = 8.
constexpr unsigned fullWindowStateBit(KIV_UI_STATE state)
{
    return 1u << state;
}

// The values are the row numbers of kFullWindowMenuEntries, so both must keep the same order:
// SNAPSHOT_ENTRY is 2 and picks the third row.
enum FullWindowMenuEntry { STREAM_ENTRY, RECORD_ENTRY, SNAPSHOT_ENTRY, EXIT_ENTRY };

// One entry of the full-screen menu: its label and icon in the start and stop looks, and the
// states (bit per KIV_UI_STATE) that show the stop look.
struct FullWindowMenuLook {
    const char* startText;
    const char* startIcon;
    const char* stopText;
    const char* stopIcon;
    // 0 means the stop look is never chosen, which is what lets such a row leave stopText and
    // stopIcon null.
    unsigned stopStates;
};

// The stream and record rows share the bit for streaming and recording together, so both show
// their stop look in that state. The labels are translation keys, looked up in the MainPage
// context.
const FullWindowMenuLook kFullWindowMenuEntries[] = {
    {"LAB_TIP_START_STREAM", ":/images/stream_btn_stream_n.png", "LAB_TIP_STOP_STREAM", ":/images/stream_btn_stop_n.png",
     fullWindowStateBit(KIV_UI_STATE_STREAM) | fullWindowStateBit(KIV_UI_STATE_STREAM_AND_RECORD)},
    {"LAB_TIP_START_RECORD", ":/images/rec_btn_rec_n.png", "LAB_TIP_STOP_RECORD", ":/images/rec_btn_stop_n.png",
     fullWindowStateBit(KIV_UI_STATE_RECORD) | fullWindowStateBit(KIV_UI_STATE_STREAM_AND_RECORD)},
    {"LAB_TIP_SNAPSHOT", ":/images/rec_btn_snapshot_n.png", nullptr, nullptr, 0},
    {"LAB_TIP_EXIT", ":/images/component_btn_screen_n.png", nullptr, nullptr, 0},
};

// Qt stacks override cursors. Taking one off before putting the arrow on keeps repeated calls from
// piling them up; with an empty stack the first call does nothing.
void showArrowPointer()
{
    QApplication::restoreOverrideCursor();
    QApplication::setOverrideCursor(Qt::ArrowCursor);
}

} // namespace

FullWindowPreview::FullWindowPreview(FullWindowHost& host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
}

FullWindowPreview::~FullWindowPreview()
{
    dropCursorTimer();
}

QRect FullWindowPreview::fitPreviewRect(QSize picture, const QRect& area)
{
    // A picture with a side of zero or less counts as empty. For 640x480 in a 1920x1080 area at
    // (100, 50), the fit is 1440x1080 and half the spare width, 240, goes to the left: the result
    // starts at (340, 50).
    const QSize fitted = (picture.isEmpty() ? kPreviewAspect : picture).scaled(area.size(), Qt::KeepAspectRatio);
    const QPoint topLeft(area.x() + (area.width() - fitted.width()) / 2,
                         area.y() + (area.height() - fitted.height()) / 2);
    return QRect(topLeft, fitted);
}

void FullWindowPreview::setOn(bool on)
{
    // Set before the switch because enter and leave both call resizePreview, which reads it to
    // choose between screen and canvas.
    m_on = on;
    WidgetVideo* surface = m_host.previewSurface();
    if (!surface) {
        qCritical() << Q_FUNC_INFO << "no preview surface";
        return;
    }
    if (on)
        enter(surface);
    else
        leave(surface);
}

void FullWindowPreview::enter(WidgetVideo* surface)
{
    qDebug() << Q_FUNC_INFO << "change to fullscreen mode";
    m_host.refreshControls();
    QWidget* window = m_host.mainWindow();
    // The geometry of a maximized or full-screen window is not its normal place, so it is not
    // kept; restoreMainWindow then finds an invalid rectangle and just shows the window.
    if (window && !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        m_windowGeometryBefore = window->geometry();
    // Without a parent the surface becomes a top-level window, which showFullScreen needs to cover
    // a screen.
    surface->setParent(nullptr);
    QScreen* primary = QGuiApplication::primaryScreen();
    const QRect screen = primary ? primary->geometry() : QRect();
    surface->move(screen.topLeft());
    // With m_on set the two sizes are not used: the surface is fitted to the available area of the
    // screen under the pointer.
    resizePreview(screen.width(), screen.height());
    surface->showFullScreen();
    // The surface is the window now: it takes the keys (Escape leaves) without a click first.
    surface->activateWindow();
    if (window)
        window->hide();
    // No row selects a source in full window, so no frame marks one.
    m_host.hideSelectionBorder();
    if (QListWidget* list = m_host.sourceList())
        list->clearSelection();
    restartCursorHiding();
}

void FullWindowPreview::leave(WidgetVideo* surface)
{
    qDebug() << Q_FUNC_INFO << "change to normal mode";
    // The surface goes back into the page only once the window manager has let go of it.
    WindowManagerRelease::hideAndWait(surface, kWindowManagerReleaseMs);
    // Index 0 puts the surface ahead of the layout's other items. If the canvas layout is not a
    // box layout, the surface just gets the canvas as its parent.
    if (auto* box = qobject_cast<QBoxLayout*>(m_host.canvasLayout()))
        box->insertWidget(0, surface);
    surface->setParent(m_host.canvasWidget());
    // Clears the full-screen state and shows the surface again, which a change of parent had
    // hidden.
    surface->showNormal();
    if (QWidget* window = m_host.mainWindow()) {
        restoreMainWindow();
        resizePreview(window->width(), window->height());
    }
    // The timer goes first, so that it cannot later hide the pointer over the page. The arrow is
    // set here even in the changing state, where resizePreview leaves the pointer alone.
    dropCursorTimer();
    showArrowPointer();
}

// A window shown again without a place of its own is placed anew by the window manager, wherever
// it finds room: the native window is given its old place explicitly before it is mapped again.
void FullWindowPreview::restoreMainWindow()
{
    QWidget* window = m_host.mainWindow();
    if (!window)
        return;
    // The saved place is used once: a second call without a new enter finds an invalid rectangle
    // and leaves the window where it is.
    const QRect saved = std::exchange(m_windowGeometryBefore, QRect());
    if (saved.isValid()) {
        window->setGeometry(saved);
        if (QWindow* handle = window->windowHandle())
            handle->setGeometry(saved);
    }
    window->show();
}

void FullWindowPreview::dropCursorTimer()
{
    if (!m_cursorHideTimer)
        return;
    m_cursorHideTimer->stop();
    // m_cursorHideTimer is a QPointer and turns null by itself here, so a repeated call returns
    // early.
    delete m_cursorHideTimer;
}

void FullWindowPreview::restartCursorHiding()
{
    // A new timer replaces the old one, so every call starts the full delay again.
    dropCursorTimer();
    m_cursorHideTimer = new QTimer(this);
    connect(m_cursorHideTimer, &QTimer::timeout, this, &FullWindowPreview::hideCursor, Qt::QueuedConnection);
    m_cursorHideTimer->start(kCursorHideDelayMs);
}

void FullWindowPreview::hideCursor()
{
    qDebug() << Q_FUNC_INFO << "set Override Cursor";
    QApplication::restoreOverrideCursor();
    QApplication::setOverrideCursor(QCursor(QPixmap(QStringLiteral(":/images/empty.cur")), 5, 30));
    // The timer repeats by default; stopping it makes the hiding happen once per restart. The
    // pointer is cleared at once because deleteLater leaves the object alive until the event loop
    // gets to it.
    if (m_cursorHideTimer) {
        m_cursorHideTimer->stop();
        m_cursorHideTimer->deleteLater();
        m_cursorHideTimer = nullptr;
    }
}

int FullWindowPreview::currentScreenIndex()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        return 0;
    const QPoint position = QCursor::pos();
    // With two screens side by side, each 1920 wide, a pointer at x = 2000 gives index 1.
    for (int i = 0; i < screens.size(); ++i) {
        if (screens[i]->geometry().contains(position))
            return i;
    }
    return 0;
}

QRect FullWindowPreview::screenRect(int index, bool available)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // With no screens at all currentScreenIndex still answers 0, which ends here as an empty
    // rectangle.
    if (index < 0 || index >= screens.size()) {
        qWarning() << Q_FUNC_INFO << "no screen at index" << index;
        return QRect();
    }
    return available ? screens[index]->availableGeometry() : screens[index]->geometry();
}

void FullWindowPreview::resizePreview(int width, int height)
{
    WidgetVideo* surface = m_host.previewSurface();
    if (!surface)
        return;
    if (m_on) {
        surface->setGeometry(fitPreviewRect(m_host.pictureSize(), screenRect(currentScreenIndex(), true)));
        return;
    }
    // The sizes serve as a check alone; fitToCanvas measures the canvas itself.
    if (width < 0 || height < 0 || !m_host.canvasWidget())
        return;
    // While the engine works the busy cursor stays: it is the page's only sign of the wait.
    if (!m_host.isChangingState())
        showArrowPointer();
    fitToCanvas();
}

void FullWindowPreview::fitToCanvas()
{
    WidgetVideo* surface = m_host.previewSurface();
    QWidget* canvas = m_host.canvasWidget();
    // Checked again here because a queued call from filterEvent may run after the mode has changed
    // or the widgets have gone.
    if (!surface || !canvas || m_on)
        return;
    // The window keeps the picture's shape too, so a canvas other than 16:9 is not stretched.
    surface->setGeometry(fitPreviewRect(m_host.pictureSize(), QRect(QPoint(0, 0), canvas->size())));
}

bool FullWindowPreview::filterEvent(QObject* watched, QEvent* event)
{
    WidgetVideo* surface = m_host.previewSurface();
    if (watched == surface && m_on && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Queued: leaving full window re-parents the surface that is handling this key.
        QMetaObject::invokeMethod(this, [this] { setOn(false); }, Qt::QueuedConnection);
        return true;
    }
    // The canvas event is only observed: the filter returns false for it, so the canvas still
    // handles it.
    const bool relaid = event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest;
    if (watched == m_host.canvasWidget() && relaid && !m_on) {
        // Queued: the canvas layout sets the preview's geometry after this filter has run.
        QMetaObject::invokeMethod(this, &FullWindowPreview::fitToCanvas, Qt::QueuedConnection);
    }
    return false;
}

// The look is fixed when the menu is built, and a click calls the same host method in either look.
// While only streaming, the stream entry reads as stop and the record entry as start.
void FullWindowPreview::addMenuEntry(QMenu& menu, int entry, KIV_UI_STATE state)
{
    const FullWindowMenuLook& look = kFullWindowMenuEntries[entry];
    // A state beyond the bits (the changing state) never shows the stop look.
    const bool stop = state < 32 && (look.stopStates & fullWindowStateBit(state));
    QAction* action = menu.addAction(QIcon(QLatin1String(stop ? look.stopIcon : look.startIcon)),
                                     QCoreApplication::translate("MainPage", stop ? look.stopText : look.startText));
    connect(action, &QAction::triggered, this, [this, entry] {
        if (entry == STREAM_ENTRY)
            m_host.streamClicked();
        else if (entry == RECORD_ENTRY)
            m_host.recordClicked();
        else if (entry == SNAPSHOT_ENTRY)
            m_host.snapshotClicked();
        else
            setOn(false);
    });
}

void FullWindowPreview::showMenu(const QPoint& globalPos)
{
    const KIV_UI_STATE state = m_host.uiState();
    // Relies on the order of KIV_UI_STATE: values below the preview state get no menu.
    if (state < KIV_UI_STATE_PREVIEW || state == KIV_UI_STATE_CHANGING || !m_host.previewSurface())
        return;
    QMenu menu;
    menu.setStyleSheet(QLatin1String(kFullWindowMenuStyle));
    if (m_host.streamAccountChosen())
        addMenuEntry(menu, STREAM_ENTRY, state);
    // When streaming brings recording along, recording gets no entry of its own.
    if (!m_host.streamsWithRecord())
        addMenuEntry(menu, RECORD_ENTRY, state);
    addMenuEntry(menu, SNAPSHOT_ENTRY, state);
    menu.addSeparator();
    addMenuEntry(menu, EXIT_ENTRY, state);
    if (QAction* chosen = menu.exec(globalPos))
        qDebug() << Q_FUNC_INFO << "selected item:" << chosen->text();
}

void FullWindowPreview::surfaceClosed()
{
    // Leaving first puts the surface back into the page and shows the main window, so close() acts
    // on a window that is whole again.
    setOn(false);
    if (QWidget* window = m_host.mainWindow())
        window->close();
}
