/*
 * Applies control states to the page and takes it back to idle. The way to idle stops detection,
 * running outputs and the graph first, and only then forgets the sources, sinks and mode that
 * those steps may still need.
 */
#include "capture/page/MainPage.h"
#include "controls/RecordStreamPanel.h"

#include "capture/parts/preview/CaptureControlStates.h"
#include "capture/parts/preview/WidgetVideo.h"

#include <QDebug>
#include <QTimer>

QList<CaptureStateMachine::Row> MainPage::controlRows() { return m_controlStates->controlRows(); }

void MainPage::changeState(PREVIEW_MODE mode, KIV_UI_STATE state, bool setCursor)
{
    m_controlStates->changeState(mode, state, setCursor);
}

void MainPage::refreshState() { changeState(m_previewMode, m_uiState.current(), true); }

KIV_UI_STATE MainPage::getLastUiState()
{
    qDebug() << Q_FUNC_INFO << "m_lastUiState" << m_uiState.last();
    return m_uiState.last();
}

void MainPage::stopDetection()
{
    m_detection.stop();
    // Set to null after the delete, so that a repeated stop passes over the timer.
    if (m_timerAudioLevels) {
        m_timerAudioLevels->stop();
        delete m_timerAudioLevels;
        m_timerAudioLevels = nullptr;
    }
}

void MainPage::change2IdleMode()
{
    qDebug() << Q_FUNC_INFO << "entry";
    stopDetection();
    // An id of -1 means no sink, so this has to be tested before forgetSinks below.
    if (m_recordStream->streamSinkId() != -1 && isStreaming())
        stopStreaming();
    if (m_recordStream->recordSinkId() != -1 && isRecording())
        stopRecording();
    deleteGraph();
    m_scene->forgetAllSources();
    m_recordStream->forgetSinks();
    // Comes before the mode is cleared, so that idle is applied for the mode being left and not
    // for PREVIEW_MODE_NONE.
    changeState(m_previewMode, KIV_UI_STATE_IDLE, true);
    m_previewMode = PREVIEW_MODE_NONE;
    m_captureSourceId = -1;
    m_videoSource.deviceId.clear();
    if (m_videoWidget) {
        m_videoWidget->hideBorder();
        m_videoWidget->hideCropBorder();
    }
    hideSourceMessage();
}
