#include "capture/page/MainPage.h"
#include "controls/RecordStreamPanel.h"

#include "capture/devices/ColorRangeMemory.h"
#include "capture/page/PageWindow.h"
#include "capture/parts/preview/RunFailureNotice.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "media/CanvasSettings.h"
#include "media/KivMediaGraph.h"

#include <QDebug>
#include <QListWidget>

namespace {

constexpr int kStopLockWaitMs = 5000;
constexpr int kOutputStopWaitMs = 5000;

} // namespace

// Waits, handling events, until the graph runs with no run pending.
bool MainPage::waitForGraphRun(int deadlineMs) { return m_graphWaits.waitForRun(deadlineMs); }

// The two models that keep a colour range apply the stored one again.
void MainPage::reapplyColorRange(const QString& deviceId, bool logFailure) { m_colorRanges->reapply(getVideoDeviceById(deviceId), logFailure); }

bool MainPage::stopPreview()
{
    qDebug() << "void MainPage::stopPreview()" << "entry";
    if (!m_deviceStateMutex.tryLock(kStopLockWaitMs)) {
        qDebug() << "void MainPage::stopPreview()" << "Leave, cannot get lock";
        return false;
    }
    stopDetection();
    m_recordStream->stopOutputs([this](const bool& flag) { return waitOutput(flag); });
    if (m_previewMode == PREVIEW_MODE_MULTIPLE) {
        m_canvasSettings->forgetPrevious();
        if (m_videoWidget) {
            m_videoWidget->hideBorder();
            m_videoWidget->hideCropBorder();
        }
        hideSourceMessage();
    }
    deleteGraph();
    InputSignalDetection::disconnectResults(this, detectionResults().mid(0, 3));
    m_deviceStateMutex.unlock();
    return true;
}

// Waits, handling events, until an output's flag clears, the graph is gone or the time is up.
bool MainPage::waitOutput(const bool& flag) { return m_graphWaits.waitForClear(flag, kOutputStopWaitMs); }

void MainPage::displayFaqMsgBoxAndCloseAP() { RunFailureNotice::show(m_mainWindow ? m_mainWindow->widget() : nullptr); }
