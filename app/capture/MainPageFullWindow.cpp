#include "capture/MainPage.h"

#include "capture/WidgetVideo.h"
#include "capture/WindowManagerRelease.h"
#include "foundation/MainWindow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

constexpr int kCursorHideDelayMs = 3500;
constexpr int kWindowManagerReleaseMs = 2000;
const QSize kPreviewAspect(16, 9);
const char* const kMultipleModeDeviceId = "DeviceMulti";

} // namespace

QRect MainPage::fitPreviewRect(QSize picture, const QRect& area)
{
    const QSize fitted = (picture.isEmpty() ? kPreviewAspect : picture).scaled(area.size(), Qt::KeepAspectRatio);
    const QPoint topLeft(area.x() + (area.width() - fitted.width()) / 2,
                         area.y() + (area.height() - fitted.height()) / 2);
    return QRect(topLeft, fitted);
}

void MainPage::setFullWindowMode(bool enable)
{
    m_fullWindowMode = enable;
    if (!m_videoWidget) {
        qCritical() << Q_FUNC_INFO << "no preview surface";
        return;
    }
    if (enable) {
        qDebug() << Q_FUNC_INFO << "change to fullscreen mode";
        changeState(m_previewMode, m_uiState.current(), true);
        if (m_mainWindow && !(m_mainWindow->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            m_windowGeometryBeforeFullWindow = m_mainWindow->geometry();
        m_videoWidget->setParent(nullptr);
        QScreen* primary = QGuiApplication::primaryScreen();
        const QRect screen = primary ? primary->geometry() : QRect();
        m_videoWidget->move(screen.topLeft());
        resizeVideoWidget(screen.width(), screen.height());
        m_videoWidget->showFullScreen();
        // The surface is the window now: it takes the keys (Escape leaves) without a click first.
        m_videoWidget->activateWindow();
        if (m_mainWindow)
            m_mainWindow->hide();
        if (m_listWidgetAVSource)
            m_listWidgetAVSource->clearSelection();
        restartCursorHideTimer();
        return;
    }
    qDebug() << Q_FUNC_INFO << "change to normal mode";
    // The surface goes back into the page only once the window manager has let go of it.
    WindowManagerRelease::hideAndWait(m_videoWidget, kWindowManagerReleaseMs);
    if (auto* box = qobject_cast<QBoxLayout*>(m_canvasLayout))
        box->insertWidget(0, m_videoWidget);
    m_videoWidget->setParent(m_widgetCanvas);
    m_videoWidget->showNormal();
    if (m_mainWindow) {
        restoreMainWindowAfterFullWindow();
        resizeVideoWidget(m_mainWindow->width(), m_mainWindow->height());
    }
    if (m_cursorHideTimer) {
        m_cursorHideTimer->stop();
        delete m_cursorHideTimer;
        m_cursorHideTimer = nullptr;
    }
    QApplication::restoreOverrideCursor();
    QApplication::setOverrideCursor(Qt::ArrowCursor);
}

// A window shown again without a place of its own is placed anew by the window manager, wherever
// it finds room: the native window is given its old place explicitly before it is mapped again.
void MainPage::restoreMainWindowAfterFullWindow()
{
    const QRect saved = std::exchange(m_windowGeometryBeforeFullWindow, QRect());
    if (saved.isValid()) {
        m_mainWindow->setGeometry(saved);
        if (QWindow* handle = m_mainWindow->windowHandle())
            handle->setGeometry(saved);
    }
    m_mainWindow->show();
}

void MainPage::restartCursorHideTimer()
{
    if (m_cursorHideTimer) {
        m_cursorHideTimer->stop();
        delete m_cursorHideTimer;
    }
    m_cursorHideTimer = new QTimer(this);
    connect(m_cursorHideTimer, &QTimer::timeout, this, &MainPage::onTimerCursorStartHiding, Qt::QueuedConnection);
    m_cursorHideTimer->start(kCursorHideDelayMs);
}

void MainPage::onTimerCursorStartHiding()
{
    qDebug() << Q_FUNC_INFO << "entry";
    qDebug() << Q_FUNC_INFO << "set Override Cursor";
    QApplication::restoreOverrideCursor();
    QApplication::setOverrideCursor(QCursor(QPixmap(QStringLiteral(":/images/empty.cur")), 5, 30));
    if (m_cursorHideTimer) {
        m_cursorHideTimer->stop();
        m_cursorHideTimer->deleteLater();
        m_cursorHideTimer = nullptr;
    }
}

int MainPage::getCurrentScreenIndex()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        return 0;
    const QPoint position = QCursor::pos();
    for (int i = 0; i < screens.size(); ++i) {
        if (screens[i]->geometry().contains(position))
            return i;
    }
    return 0;
}

QRect MainPage::getScreenRect(int index, bool available)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (index < 0 || index >= screens.size()) {
        qWarning() << Q_FUNC_INFO << "no screen at index" << index;
        return QRect();
    }
    return available ? screens[index]->availableGeometry() : screens[index]->geometry();
}

QSize MainPage::fullWindowPictureSize() const
{
    if (m_previewMode == PREVIEW_MODE_SINGLE)
        return QSize(m_videoSource.deviceSourceWidth, m_videoSource.deviceSourceHeight);
    return m_previousMiltiplePreviewResolution;
}

void MainPage::resizeVideoWidget(int width, int height)
{
    if (!m_videoWidget)
        return;
    if (m_fullWindowMode) {
        const QRect area = getScreenRect(getCurrentScreenIndex(), true);
        m_videoWidget->setGeometry(fitPreviewRect(fullWindowPictureSize(), area));
        return;
    }
    if (width < 0 || height < 0 || !m_widgetCanvas)
        return;
    // While the engine works the busy cursor stays: it is the page's only sign of the wait.
    if (m_uiState.current() != KIV_UI_STATE_CHANGING) {
        QApplication::restoreOverrideCursor();
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    fitVideoWidgetToCanvas();
}

void MainPage::fitVideoWidgetToCanvas()
{
    if (!m_videoWidget || !m_widgetCanvas || m_fullWindowMode)
        return;
    // The window keeps the picture's shape too, so a canvas other than 16:9 is not stretched.
    m_videoWidget->setGeometry(fitPreviewRect(fullWindowPictureSize(), QRect(QPoint(0, 0), m_widgetCanvas->size())));
}

bool MainPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_videoWidget && m_fullWindowMode && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Queued: leaving full window re-parents the surface that is handling this key.
        QMetaObject::invokeMethod(this, [this] { setFullWindowMode(false); }, Qt::QueuedConnection);
        return true;
    }
    const bool relaid = event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest;
    if (watched == m_widgetCanvas && relaid && !m_fullWindowMode) {
        // Queued: the canvas layout sets the preview's geometry after this filter has run.
        QMetaObject::invokeMethod(this, &MainPage::fitVideoWidgetToCanvas, Qt::QueuedConnection);
    }
    return KivMediaController::eventFilter(watched, event);
}

// Also in multiple mode already: a run that made another device's record settings current (the
// system test leaves them at the last card) hands the record panel back to the canvas's own.
void MainPage::onBtnMultiClicked()
{
    updateCurrentRecordDeviceId(QLatin1String(kMultipleModeDeviceId));
    if (m_previewMode != PREVIEW_MODE_MULTIPLE) {
        qDebug("%s: change preview mode to multiple", Q_FUNC_INFO);
        changePreviewMode(PREVIEW_MODE_MULTIPLE);
    }
    setRecordVideoEncoderStatus(PREVIEW_MODE_MULTIPLE);
}
