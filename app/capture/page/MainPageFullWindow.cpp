// The capture page's side of the full-window preview: the page as its host, and the forwards of
// the page's full-window operations.
#include "capture/page/MainPage.h"
#include "controls/RecordStreamPanel.h"

#include "capture/parts/preview/FullWindowPreview.h"
#include "capture/page/PageWindow.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "media/CanvasSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>

namespace {

// Used where a device id is expected, which gives the canvas record settings of its own beside
// those of the devices.
const char* const kMultipleModeDeviceId = "DeviceMulti";

} // namespace

// The page's widgets and state as the full-window preview sees them.
class MainPage::PageFullWindowHost : public FullWindowHost {
public:
    explicit PageFullWindowHost(MainPage& page)
        : m_page(page)
    {
    }

    WidgetVideo* previewSurface() override { return m_page.m_videoWidget; }
    // Null when the page has no main window, so callers have to check.
    QWidget* mainWindow() override { return m_page.m_mainWindow ? m_page.m_mainWindow->widget() : nullptr; }
    QWidget* canvasWidget() override { return m_page.m_widgetCanvas; }
    QLayout* canvasLayout() override { return m_page.m_canvasLayout; }
    QListWidget* sourceList() override { return m_page.m_listWidgetAVSource; }
    void hideSelectionBorder() override { m_page.hideBorder(); }
    // In single mode the picture is the device's own: a 1920x1080 source gives 1920x1080 even if
    // the canvas was last 1280x720. In other modes the canvas's last resolution counts.
    QSize pictureSize() override
    {
        const AVSource& source = m_page.m_videoSource;
        if (m_page.m_previewMode == PREVIEW_MODE_SINGLE)
            return QSize(source.deviceSourceWidth, source.deviceSourceHeight);
        return m_page.m_canvasSettings->lastResolution();
    }
    bool isChangingState() override { return m_page.m_uiState.current() == KIV_UI_STATE_CHANGING; }
    // Changes to the mode and state the page already has, so neither moves and the call serves to
    // set the controls again.
    void refreshControls() override { m_page.changeState(m_page.m_previewMode, m_page.m_uiState.current(), true); }
    KIV_UI_STATE uiState() override { return m_page.m_uiState.current(); }
    // A combo box without a selection has index -1, so index 0 is already a chosen account. A
    // missing box counts as none chosen.
    bool streamAccountChosen() override { return m_page.m_recordStream->form().cbCdnSelect && m_page.m_recordStream->form().cbCdnSelect->currentIndex() >= 0; }
    bool streamsWithRecord() override
    {
        return m_page.m_recordStream->form().checkBoxStreamWithRecord && m_page.m_recordStream->form().checkBoxStreamWithRecord->isChecked();
    }
    // These three end in the same handlers as the page's own stream, record and snapshot buttons.
    void streamClicked() override { m_page.onPopMenuStream(); }
    void recordClicked() override { m_page.onPopMenuRecord(); }
    void snapshotClicked() override { m_page.onPopMenuSnapshot(); }

private:
    MainPage& m_page;
};

// The caller owns the host, which refers to this page and must not outlive it.
std::unique_ptr<FullWindowHost> MainPage::makeFullWindowHost() { return std::make_unique<PageFullWindowHost>(*this); }

// Answers false while there is no full-window part. The forwards below use the pointer directly
// and need it made first.
bool MainPage::isFullWindowMode() const { return m_fullWindow && m_fullWindow->isOn(); }

void MainPage::setFullWindowMode(bool enable) { m_fullWindow->setOn(enable); }

void MainPage::restartCursorHideTimer() { m_fullWindow->restartCursorHiding(); }

void MainPage::onTimerCursorStartHiding() { m_fullWindow->hideCursor(); }

void MainPage::resizeVideoWidget(int width, int height) { m_fullWindow->resizePreview(width, height); }

bool MainPage::eventFilter(QObject* watched, QEvent* event)
{
    // The full-window part looks first, and an event it consumes never reaches the base class. The
    // null check lets events through that arrive before that part is made.
    return (m_fullWindow && m_fullWindow->filterEvent(watched, event)) || KivMediaController::eventFilter(watched, event);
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
    // Comes after the possible mode change, and runs without one too, because the record device
    // was set above in either case.
    setRecordVideoEncoderStatus(PREVIEW_MODE_MULTIPLE);
}

int MainPage::getCurrentScreenIndex() { return FullWindowPreview::currentScreenIndex(); }

QRect MainPage::getScreenRect(int index, bool available) { return FullWindowPreview::screenRect(index, available); }
