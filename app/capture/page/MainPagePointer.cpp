// The capture page's side of the pointer on the canvas: the page as the canvas pointer's host,
// the pointer slots of the preview surface, and the selection services other parts call.
#include "capture/page/MainPage.h"

#include "capture/parts/scene/CanvasPointer.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "core/param/KivGstSourceInfo.h"

#include <QApplication>
#include <QDebug>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

// The page's widgets, modes and graph as the canvas pointer sees them.
class MainPage::PageCanvasHost : public CanvasPointerHost {
public:
    // The host keeps only a reference, so it must not outlive the page. initPreviewSurface()
    // stores it in a member of the same page it refers to.
    explicit PageCanvasHost(MainPage& page)
        : m_page(page)
    {
    }

    WidgetVideo* previewSurface() override { return m_page.m_videoWidget; }
    QListWidget* sourceListWidget() override { return m_page.m_listWidgetAVSource; }
    QWidget* sourceButton(SourceButton which) override
    {
        // DELETE_BUTTON leaves the switch and shares the return below it, so a value outside the
        // listed ones also gets the delete button and every path returns a widget pointer.
        switch (which) {
        case EFFECT_BUTTON:
            return m_page.m_btnEffectPipSBar;
        case EDIT_BUTTON:
            return m_page.m_btnEditPipSBar;
        case DELETE_BUTTON:
            break;
        }
        return m_page.m_btnDeletePipSBar;
    }
    // Asks the page on each call and keeps no copy, so a change of canvas resolution is seen by
    // the next pointer event that asks.
    QSize canvasSize() override { return m_page.getMiltiplePreviewResolution(); }
    bool isMultipleMode() override { return m_page.m_previewMode == PREVIEW_MODE_MULTIPLE; }
    bool isChangingState() override { return m_page.m_uiState.current() == KIV_UI_STATE_CHANGING; }
    bool isFullWindow() override { return m_page.isFullWindowMode(); }
    void restartCursorHiding() override
    {
        // Qt keeps override cursors on a stack. The restore takes off the top entry before the
        // arrow goes on, so repeated calls replace the entry instead of piling up arrows that
        // would each need their own restore. With an empty stack the restore does nothing.
        m_page.restartCursorHideTimer();
        QApplication::restoreOverrideCursor();
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    QSize nativeSourceSize(int sourceId) override
    {
        KivGstSourceInfo info;
        // A negative id stands for no source: the lookup is skipped and the size of a
        // default-constructed info is returned. Id 0 is a valid id and is looked up.
        if (sourceId >= 0)
            m_page.getSourceInfo(sourceId, info);
        return info.getSize();
    }
    bool sourceAvailable(AVSource& source) override
    {
        return m_page.isSourceShown(source);
    }
    bool isMakerVideoDevice(const QString& deviceId) override
    {
        // Any non-zero product code counts as a match; a product of 0 answers false.
        return m_page.getVideoDeviceById(deviceId).product != 0;
    }
    // Dereferences the page's scene pointer without a test, so the scene has to exist before the
    // canvas pointer asks for it.
    CaptureScene& scene() override { return *m_page.m_scene; }
    // Returns a copy. Editing it leaves the page unchanged until it is handed back through
    // setCurrentSource().
    AVSource currentSource() override { return m_page.m_videoSource; }
    void setCurrentSource(const AVSource& source) override { m_page.m_videoSource = source; }
    void showSourceMessage(const QString& text) override { m_page.showSourceMessage(text); }
    void hideSourceMessage() override { m_page.hideSourceMessage(); }

private:
    MainPage& m_page;
};

void MainPage::initPreviewSurface()
{
    // The host comes first because CanvasPointer is built on a reference to it and reaches the
    // page's widgets and modes through it.
    m_canvasHost = std::make_unique<PageCanvasHost>(*this);
    m_canvasPointer = std::make_unique<CanvasPointer>(*m_canvasHost);
}

void MainPage::mousePressedFromVideoWidget(QMouseEvent* event)
{
    // Until initPreviewSurface() has run there is no canvas pointer, and the event is dropped
    // here. The other forwards below use the same test.
    if (m_canvasPointer)
        m_canvasPointer->mousePressed(event);
}

void MainPage::mouseMovedFromVideoWidget(QMouseEvent* event)
{
    if (m_canvasPointer)
        m_canvasPointer->mouseMoved(event);
}

void MainPage::mouseReleasedFromVideoWidget(QMouseEvent* event)
{
    if (m_canvasPointer)
        m_canvasPointer->mouseReleased(event);
}

// Double click, enter and leave have empty bodies, so these three never reach the canvas pointer.
void MainPage::mouseDoubleClickedFromVideoWidget(QMouseEvent*) {}

void MainPage::mouseEnteredFromVideoWidget(QEvent*) {}

void MainPage::mouseLeavedFromVideoWidget(QEvent*) {}

void MainPage::mousePressFromWindow(QMouseEvent* event)
{
    // Presses from the window go to their own handler, separate from mousePressed(), which gets
    // presses made on the preview surface.
    if (m_canvasPointer)
        m_canvasPointer->mousePressFromWindow(event);
}

void MainPage::updateVideoWidgetPosition() { if (m_videoWidget) m_videoWidget->updatePosition(); }

int MainPage::getSeletectedIndexOfSourceListWidget()
{
    // Without a canvas pointer the answer is -1, the same as for the two lookups below, so callers
    // must test for a negative result before using it as an index.
    return m_canvasPointer ? m_canvasPointer->getSeletectedIndexOfSourceListWidget() : -1;
}

int MainPage::findSrcIndexByListIndex(int row) { return m_canvasPointer ? m_canvasPointer->findSrcIndexByListIndex(row) : -1; }

int MainPage::findListIdxBySrcId(int srcId, qint64 createdTime)
{
    return m_canvasPointer ? m_canvasPointer->findListIdxBySrcId(srcId, createdTime) : -1;
}

void MainPage::showBorder(QRect rect) { if (m_canvasPointer) m_canvasPointer->showBorder(rect); }

void MainPage::hideBorder() { if (m_canvasPointer) m_canvasPointer->hideBorder(); }

// The fallback is a null rectangle, with width and height 0, so callers can test isNull() instead
// of asking whether the canvas pointer exists.
QRect MainPage::getBorderRect() { return m_canvasPointer ? m_canvasPointer->getBorderRect() : QRect(); }

void MainPage::showAVSourceShortcut() { if (m_canvasPointer) m_canvasPointer->showAVSourceShortcut(); }

void MainPage::updateBorder(QRect rect) { if (m_canvasPointer) m_canvasPointer->updateBorder(rect); }

void MainPage::moveSourceBorder(int x, int y) { if (m_canvasPointer) m_canvasPointer->moveSourceBorder(x, y); }

void MainPage::resizeSourceBorder(int width, int height)
{
    if (m_canvasPointer)
        m_canvasPointer->resizeSourceBorder(width, height);
}

void MainPage::showCropBorder(QRect rect) { if (m_canvasPointer) m_canvasPointer->showCropBorder(rect); }

void MainPage::hideCropBorder() { if (m_canvasPointer) m_canvasPointer->hideCropBorder(); }

// Falls back to a null rectangle in the same way as getBorderRect().
QRect MainPage::getCropBorderRect() { return m_canvasPointer ? m_canvasPointer->getCropBorderRect() : QRect(); }
