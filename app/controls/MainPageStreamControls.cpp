// Streaming start and stop, the platform's reachability probe and the bandwidth test stream.
#include "capture/MainPage.h"

#include "accounts/CdnReachability.h"
#include "accounts/CdnStreamingManager.h"
#include "controls/OutputMessages.h"
#include "foundation/MainWindow.h"
#include "library/PlaybackListManager.h"
#include "media/KivMediaGraph.h"
#include "telemetry/UserExperienceCollection.h"

#include <QDebug>
#include <QPushButton>
#include <QTimer>

namespace {

// Wait between deleting the stream's sink and refreshing the file size of a recording that still
// runs.
constexpr int kStreamSizeDelayMs = 500;

} // namespace

void MainPage::onBtnStreamingClicked()
{
    qDebug() << "void MainPage::onBtnStreamingClicked()" << "<======";
    // A missing button counts as a disabled one. startStreaming and stopStreaming both disable it
    // before they touch the graph, so a second click does not get past this test while it is off.
    if (!m_btnStream || !m_btnStream->isEnabled()) {
        qDebug() << "stream button is disable";
        return;
    }
    if (m_streaming)
        stopStreaming();
    else
        startStreaming();
    qDebug() << "======>";
}

bool MainPage::isServerAvailable()
{
    // The probe asks for the destination type the account manager holds as current, so the answer
    // can differ after the user picks another service.
    return CdnReachability::isServerAvailable(CdnStreamingManager::getInstance()->getCurrentCdnType());
}

// "Streaming Interrupted" with LED 7, then the LED of the state the page is in.
void MainPage::showNetworkBroken()
{
    // The message below blocks until the user closes it, so this LED stays on for as long as the
    // dialog is open. Only then does the LED go back to recording or preview; in any other state
    // it is left as it is.
    changeDeviceLed(KIV_DEVICE_LED_NETWORK_BROKEN);
    qCritical() << "Network connection is broken!!";
    OutputMessages::show(OutputMessages::Warning::NetworkBroken);
    if (m_uiState.current() == KIV_UI_STATE_RECORD)
        changeDeviceLed(KIV_DEVICE_LED_RECORDING);
    else if (m_uiState.current() == KIV_UI_STATE_PREVIEW)
        changeDeviceLed(KIV_DEVICE_LED_PREVIEW);
}

// The page goes to CHANGING first, then come the server probe, the backup recording's folder and
// room, and the graph. Each early return after that point first goes through a restore or warning
// method, because nothing further down would end the change. m_streaming turns true only once
// addStream has succeeded.
void MainPage::startStreaming()
{
    if (m_streaming)
        return;
    changeState(m_previewMode, KIV_UI_STATE_CHANGING, true);
    if (!isServerAvailable()) {
        restoreStateFound();
        qCritical() << "void MainPage::startStreaming()";
        showNetworkBroken();
        return;
    }
    // The backup recording starts with the stream: its folder and room are checked first, and a
    // full disk stops the stream also while another message is up.
    if (streamingWithRecord()) {
        if (!makeRecordFolder(PlaybackListManager::getInstance()->getCurrentRecordPath())) {
            warnSavePathNotFound();
            return;
        }
        if (getRecordReaminMin() <= 0) {
            warnDiskFull();
            return;
        }
    }
    qDebug() << "void MainPage::startStreaming()" << "start streaming";
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "Error: Graph not exist!";
        restoreStateFound();
        return;
    }
    if (m_btnStream)
        m_btnStream->setEnabled(false);
    changeState(m_previewMode, KIV_UI_STATE_CHANGING, true);
    if (!addStream(m_streamEncoderId, m_streamSinkId)) {
        restoreStateFound();
        return;
    }
    UserExperienceCollection* collector = m_mainWindow ? m_mainWindow->getUec() : nullptr;
    addStreamForUec(collector, m_previewMode, m_videoSource.deviceId, m_scene->records());
    m_streaming = true;
    // Counts from zero for each stream; stopStreaming hands the sum to the usage collector.
    m_streamRunTime = 0;
}

// Asks the graph to remove the stream's sink. m_streaming is not cleared here, so the flag still
// reads true when this returns.
void MainPage::stopStreaming()
{
    if (!m_streaming)
        return;
    qDebug() << "void MainPage::stopStreaming()" << "stop streaming";
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return;
    }
    if (m_btnStream)
        m_btnStream->setEnabled(false);
    changeState(m_previewMode, KIV_UI_STATE_CHANGING, true);
    if (m_graph->deleteSink(m_streamSinkId)) {
        // A recording that runs beside the stream goes on. Its list entry gets the length reached
        // so far at once, and its size after the 500 ms delay.
        if (m_recording) {
            changeState(m_previewMode, KIV_UI_STATE_PREVIEW, true);
            PlaybackListManager::getInstance()->updateVideoInfoLength(m_recordVideoKey, int(m_recordRunTime));
            QTimer::singleShot(kStreamSizeDelayMs, this, &MainPage::onTimerRecordVideoSizeUpdated);
        }
        if (UserExperienceCollection* collector = m_mainWindow ? m_mainWindow->getUec() : nullptr)
            collector->streamDuration(m_previewMode == PREVIEW_MODE_SINGLE, m_streamRunTime);
    } else {
        // The graph refused to delete the sink, so the page leaves CHANGING for the state it had
        // before.
        changeState(m_previewMode, m_uiState.last(), true);
    }
    ledByStateAfterStop(false);
}

// ---- The bandwidth test stream of the Twitch account dialog

void MainPage::startMeasureStreamingBandwidth()
{
    // The test borrows the stream's encoder and sink ids, so it must not start while a stream or
    // another test holds them.
    if (m_streaming || m_measuringBandwidth)
        return;
    if (!isServerAvailable()) {
        qCritical() << "void MainPage::startMeasureStreamingBandwidth()";
        showNetworkBroken();
        return;
    }
    if (!m_graph) {
        qCritical() << "void MainPage::startMeasureStreamingBandwidth()" << "Error: Graph not exist!";
        return;
    }
    // The test shows the streaming LEDs but leaves the page's state alone: preview stays preview
    // and recording stays recording. stopMeasureStreamingBandwidth relies on this when it picks
    // the LED to go back to.
    if (m_uiState.current() == KIV_UI_STATE_PREVIEW)
        changeDeviceLed(KIV_DEVICE_LED_STREAMING);
    else if (m_uiState.current() == KIV_UI_STATE_RECORD)
        changeDeviceLed(KIV_DEVICE_LED_STREAMING_RECORDING);
    m_measuringBandwidth = true;
    addStreamForBandwidthMeasure(m_streamEncoderId, m_streamSinkId);
    // Remembers which sink belongs to the test, so that its end can be told from the end of a real
    // stream.
    m_bandwidthSinkId = m_streamSinkId;
}

void MainPage::stopMeasureStreamingBandwidth()
{
    if (!m_measuringBandwidth)
        return;
    if (m_uiState.current() == KIV_UI_STATE_PREVIEW)
        changeDeviceLed(KIV_DEVICE_LED_PREVIEW);
    else if (m_uiState.current() == KIV_UI_STATE_RECORD)
        changeDeviceLed(KIV_DEVICE_LED_RECORDING);
    // Cleared before the sink is deleted and whether or not there is one, so a test without graph
    // or sink also ends here.
    m_measuringBandwidth = false;
    if (m_graph && m_streamSinkId != -1)
        m_graph->deleteSink(m_streamSinkId);
}
