#include "capture/page/MainPage.h"
#include "controls/RecordStreamPanel.h"

#include "capture/page/PageWindow.h"
#include "capture/parts/preview/RunFailureNotice.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "media/CanvasSettings.h"
#include "media/KivMediaGraph.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QListWidget>

namespace {

constexpr int kStopLockWaitMs = 5000;
constexpr int kOutputStopWaitMs = 5000;
constexpr int kSingleEventRoundMs = 100;

} // namespace

// Waits, handling events, until the graph runs with no run pending. A graph that is gone or a
// run that does not come within the time is a failure.
bool MainPage::waitForGraphRun(int deadlineMs)
{
    QElapsedTimer waited;
    waited.start();
    while (m_graph && !(m_graph->isGraphRunning() && !m_graphStarting) && waited.elapsed() < deadlineMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kSingleEventRoundMs);
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return false;
    }
    if (!m_graph->isGraphRunning() || m_graphStarting) {
        qCritical() << Q_FUNC_INFO << "timeout, run graph failed!!";
        return false;
    }
    return true;
}

// The two models that keep a colour range apply the stored one again.
void MainPage::reapplyColorRange(const QString& deviceId, bool logFailure)
{
    const KivGstVideoDevice device = getVideoDeviceById(deviceId);
    if (device.product != KivGstDevice::PRODUCT_RT61 && device.product != KivGstDevice::PRODUCT_RT62)
        return;
    COLOR_RANGE_FORMULA range{};
    if (!getColorRange(device.getPath(), device.product, range)) {
        if (logFailure)
            qCritical() << Q_FUNC_INFO
                        << (device.product == KivGstDevice::PRODUCT_RT61 ? "get RT61 Color Range failed"
                                                                         : "get RT62 Color Range failed");
        return;
    }
    setColorRange(device.getPath(), device.product, range);
}

bool MainPage::stopPreview()
{
    qDebug() << "void MainPage::stopPreview()" << "entry";
    if (!m_deviceStateMutex.tryLock(kStopLockWaitMs)) {
        qDebug() << "void MainPage::stopPreview()" << "Leave, cannot get lock";
        return false;
    }
    stopDetection();
    const RecordStreamPanel& panel = *m_recordStream;
    qDebug() << Q_FUNC_INFO << "m_streamSinkId" << panel.streamSinkId() << "m_streaming" << (isStreaming() ? "true" : "false");
    if (panel.streamSinkId() != -1 && isStreaming()) {
        stopStreaming();
        waitOutput(panel.streamingFlag());
    }
    qDebug() << Q_FUNC_INFO << "m_recordSinkId" << panel.recordSinkId() << "m_recording" << (isRecording() ? "true" : "false");
    if (panel.recordSinkId() != -1 && isRecording()) {
        stopRecording();
        waitOutput(panel.recordingFlag());
    }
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
bool MainPage::waitOutput(const bool& flag)
{
    qDebug() << Q_FUNC_INFO << "Waiting for deleting sources finished";
    QElapsedTimer waited;
    waited.start();
    while (flag && m_graph && waited.elapsed() < kOutputStopWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kSingleEventRoundMs);
    return !flag;
}

void MainPage::displayFaqMsgBoxAndCloseAP()
{
    RunFailureNotice::show(m_mainWindow ? m_mainWindow->widget() : nullptr);
}
