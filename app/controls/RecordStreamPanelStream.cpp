// Streaming start and stop, the platform's reachability probe and the bandwidth test stream.
#include "controls/RecordStreamPanel.h"

#include "media/KivMediaController.h"
#include "media/KivMediaGraph.h"
#include "ui/CaptureStateMachine.h"

#include "accounts/dialogs/CdnReachability.h"
#include "accounts/store/CdnStreamingManager.h"
#include "controls/OutputMessages.h"
#include "models/PlaybackListManager.h"
#include "telemetry/UserExperienceCollection.h"

#include <QDebug>
#include <QPushButton>
#include <QTimer>

namespace {

// The wait between a stream's stop and the reading of the running recording's size.
constexpr int kStreamSizeDelayMs = 500;

} // namespace

void RecordStreamPanel::onBtnStreamingClicked()
{
    qDebug() << "void MainPage::onBtnStreamingClicked()" << "<======";
    if (!m_form.btnStream || !m_form.btnStream->isEnabled()) {
        qDebug() << "stream button is disable";
        return;
    }
    // While the page is changing, a click is passed on as a STOP and does not start a stream. The
    // argument false means the stream; true would mean the recording.
    if (m_host.uiState().isChanging())
        queueStop(false);
    else if (m_streaming)
        stopStreaming();
    else
        startStreaming();
    qDebug() << "======>";
}

// The probe goes to the platform type currently selected. Both the real stream and the bandwidth
// test ask it before they add a sink.
bool RecordStreamPanel::isServerAvailable()
{
    return CdnReachability::isServerAvailable(CdnStreamingManager::getInstance()->getCurrentCdnType());
}

// "Streaming Interrupted" with LED 7, then the LED of the state the page is in.
void RecordStreamPanel::showNetworkBroken()
{
    m_host.changeDeviceLed(KIV_DEVICE_LED_NETWORK_BROKEN);
    qCritical() << "Network connection is broken!!";
    OutputMessages::show(OutputMessages::Warning::NetworkBroken);
    // In a state other than these two, the network-broken LED stays on.
    if (m_host.uiState().current() == KIV_UI_STATE_RECORD)
        m_host.changeDeviceLed(KIV_DEVICE_LED_RECORDING);
    else if (m_host.uiState().current() == KIV_UI_STATE_PREVIEW)
        m_host.changeDeviceLed(KIV_DEVICE_LED_PREVIEW);
}

// Checks the platform, then the backup recording's folder and room, then the graph, and adds the
// sink last. The page is in its changing state from before the probe on, so a click meanwhile goes
// to queueStop.
void RecordStreamPanel::startStreaming()
{
    if (m_streaming)
        return;
    m_host.changeState(m_host.previewMode(), KIV_UI_STATE_CHANGING, true);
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
        // Zero minutes left counts as full; one minute is enough to start.
        if (getRecordReaminMin() <= 0) {
            warnDiskFull();
            return;
        }
    }
    qDebug() << "void MainPage::startStreaming()" << "start streaming";
    if (!m_host.graph()) {
        qCritical() << Q_FUNC_INFO << "Error: Graph not exist!";
        restoreStateFound();
        return;
    }
    if (m_form.btnStream)
        m_form.btnStream->setEnabled(false);
    m_host.changeState(m_host.previewMode(), KIV_UI_STATE_CHANGING, true);
    // The panel's encoder and sink ids are handed over here, and stopStreaming later deletes the
    // sink by the same id.
    if (!m_host.media().addStream(m_streamEncoderId, m_streamSinkId)) {
        restoreStateFound();
        return;
    }
    UserExperienceCollection* collector = m_host.experience();
    m_host.media().addStreamForUec(collector, m_host.previewMode(), m_host.currentVideoSource().deviceId, m_host.sceneRecords());
    // The flag is set after the sink was accepted, so a failed start leaves isStreaming() false.
    // The interruption watch starts last because its callback ends in stopStreaming, which returns
    // at once while m_streaming is false.
    m_streaming = true;
    m_streamStopAsked = false;
    m_streamRunTime = 0;
    m_interruption.start();
}

// Asks the graph to delete the sink and does not wait for it. m_streaming stays true on return,
// and m_streamStopAsked marks the time until the sink is reported gone.
void RecordStreamPanel::stopStreaming()
{
    if (!m_streaming)
        return;
    qDebug() << "void MainPage::stopStreaming()" << "stop streaming";
    if (!m_host.graph()) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return;
    }
    // The watch ends before the sink is deleted, so a wanted stop is not taken for an
    // interruption.
    m_interruption.stop();
    if (m_form.btnStream)
        m_form.btnStream->setEnabled(false);
    m_host.changeState(m_host.previewMode(), KIV_UI_STATE_CHANGING, true);
    if (m_host.graph()->deleteSink(m_streamSinkId)) {
        m_streamStopAsked = true;
        if (m_recording) {
            m_host.changeState(m_host.previewMode(), KIV_UI_STATE_PREVIEW, true);
            // A recording that goes on has its list entry brought up to date: the length so far at
            // once, the size half a second later.
            PlaybackListManager::getInstance()->updateVideoInfoLength(m_recordVideoKey, recordedSeconds());
            // The key is copied into the lambda because m_recordVideoKey may name another
            // recording when the timer fires. With this as context object, the call is dropped if
            // the panel is destroyed first.
            QTimer::singleShot(kStreamSizeDelayMs, this, [this, key = m_recordVideoKey] { updateRecordedSize(key); });
        }
        if (UserExperienceCollection* collector = m_host.experience())
            collector->streamDuration(m_host.previewMode() == PREVIEW_MODE_SINGLE, m_streamRunTime);
    } else {
        // The deletion was refused, so the page returns to the state it had before changing, and
        // m_streamStopAsked is not set.
        m_host.changeState(m_host.previewMode(), m_host.uiState().last(), true);
    }
    ledByStateAfterStop(false);
}

void RecordStreamPanel::onStreamInterrupted()
{
    qCritical() << Q_FUNC_INFO << "the stream's sink stays failed: the stream ends";
    // The stop goes first: it ends by setting the LED for the page's state, which would otherwise
    // replace the LED that showNetworkBroken turns on.
    stopStreaming();
    showNetworkBroken();
}

// ---- The bandwidth test stream of the Twitch account dialog

void RecordStreamPanel::startMeasureStreamingBandwidth()
{
    // The test uses the same encoder and sink id members as a real stream, so it does not start
    // beside one, nor beside another test.
    if (m_streaming || m_measuringBandwidth)
        return;
    if (!isServerAvailable()) {
        qCritical() << "void MainPage::startMeasureStreamingBandwidth()";
        showNetworkBroken();
        return;
    }
    if (!m_host.graph()) {
        qCritical() << "void MainPage::startMeasureStreamingBandwidth()" << "Error: Graph not exist!";
        return;
    }
    // The LED shows streaming while the page state and m_streaming stay as they are.
    // stopMeasureStreamingBandwidth sets the LED back by the same two states.
    if (m_host.uiState().current() == KIV_UI_STATE_PREVIEW)
        m_host.changeDeviceLed(KIV_DEVICE_LED_STREAMING);
    else if (m_host.uiState().current() == KIV_UI_STATE_RECORD)
        m_host.changeDeviceLed(KIV_DEVICE_LED_STREAMING_RECORDING);
    m_measuringBandwidth = true;
    m_host.media().addStreamForBandwidthMeasure(m_streamEncoderId, m_streamSinkId);
    // The id is copied because m_streamSinkId is also the member a real stream uses.
    m_bandwidthSinkId = m_streamSinkId;
}

void RecordStreamPanel::stopMeasureStreamingBandwidth()
{
    if (!m_measuringBandwidth)
        return;
    if (m_host.uiState().current() == KIV_UI_STATE_PREVIEW)
        m_host.changeDeviceLed(KIV_DEVICE_LED_PREVIEW);
    else if (m_host.uiState().current() == KIV_UI_STATE_RECORD)
        m_host.changeDeviceLed(KIV_DEVICE_LED_RECORDING);
    m_measuringBandwidth = false;
    // Without a graph, or with the id at -1, there is no sink to delete; the LED and the flag have
    // been reset by then.
    if (m_host.graph() && m_streamSinkId != -1)
        m_host.graph()->deleteSink(m_streamSinkId);
}
