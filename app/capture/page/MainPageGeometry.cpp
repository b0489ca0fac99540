// The capture page's layout for the window size and the forwards of its on-preview messages and
// full-screen menu.
#include "capture/page/MainPage.h"

#include "capture/parts/preview/FullWindowPreview.h"
#include "capture/parts/preview/PageLayout.h"
#include "capture/parts/scene/SourceListActions.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "foundation/SettingFiles.h"
#include "foundation/SystemInfo4Macos.h"
#include "ui/DialogCaptureModeInfo.h"

#include <QDebug>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

void MainPage::reSizeTo(int width, int height)
{
    const double menuBar = getHeightOfMenubar4Macos();
    // The preview gets the height left under the menu bar, with the fraction cut off: 900 less a
    // bar of 24.5 gives 875.
    const int videoHeight = int(height - menuBar);
    qDebug() << Q_FUNC_INFO << "Titlebar Height:" << menuBar << "resize to =" << width << "," << videoHeight;
    resizeVideoWidget(width, videoHeight);
    m_layout->fitTo(width);
    // The rest concerns the selection border, which needs multiple mode and a selected source; the
    // preview and layout are already fitted by now.
    if (m_previewMode != PREVIEW_MODE_MULTIPLE || !m_listWidgetAVSource ||
        m_listWidgetAVSource->selectedItems().isEmpty())
        return;
    // The full window shows no selection marks, so border and message are hidden and not redrawn.
    if (isFullWindowMode()) {
        if (m_videoWidget)
            m_videoWidget->hideBorder();
        hideSourceMessage();
        return;
    }
    qDebug() << Q_FUNC_INFO << "update border's retangle";
    // The source's rectangle is unchanged, but the preview it is drawn on has a new size, so the
    // border is shown again.
    showBorder(QRect(m_videoSource.x, m_videoSource.y, m_videoSource.width, m_videoSource.height));
}

void MainPage::showFullscreenMessage(QString title, QString message)
{
    if (m_widgetNoDeviceDesc)
        m_widgetNoDeviceDesc->setVisible(true);
    // Title and message share one label, the title on its own first line.
    if (m_labelNoDeviceDesc)
        m_labelNoDeviceDesc->setText(title + QLatin1Char('\n') + message);
}

void MainPage::hideFullscreenMessage() { if (m_widgetNoDeviceDesc) m_widgetNoDeviceDesc->hide(); }

void MainPage::showSourceMessage(QString text) { m_sourceList->showSourceMessage(text); }

void MainPage::hideSourceMessage() { m_sourceList->hideSourceMessage(); }

void MainPage::showPopupMenuOfFullScreen(const QPoint& pos)
{
    // The position is relative to the preview and the menu wants screen coordinates, so without a
    // preview no menu opens.
    if (m_videoWidget)
        m_fullWindow->showMenu(m_videoWidget->mapToGlobal(pos));
}

void MainPage::onPopMenuStream() { onBtnStreamingClicked(); }

void MainPage::onPopMenuRecord() { onBtnRecordClicked(); }

void MainPage::onPopMenuSnapshot() { onBtnSnapshotClicked(); }

void MainPage::widgetClosedFromVideoWidget(QCloseEvent*)
{
    qDebug() << Q_FUNC_INFO << "entry";
    m_fullWindow->surfaceClosed();
}

void MainPage::onShowCaptureInformation()
{
    qDebug() << Q_FUNC_INFO << "click show";
    DialogCaptureModeInfo dialog;
    // Puts the dialog's top left corner at the button's top right: for a button 40 wide, the point
    // (40, 0) is mapped to the screen.
    if (m_btnShowCaptureInfo)
        dialog.move(m_btnShowCaptureInfo->mapToGlobal(QPoint(m_btnShowCaptureInfo->width(), 0)));
    dialog.show();
    dialog.exec();
}

QString MainPage::getCommonSettingsFilePath() { return BREvantNova::getCommonSettingsFilePath(); }

// Leaves the full window; the application keeps running.
void MainPage::onPopMenuExit() { setFullWindowMode(false); }
