/*
 * Receives the media graph's reports on its run, its sources and its sinks, and turns them into
 * page states. The sources of a scene are created one at a time: each onSourceCreated report
 * starts the next waiting one, and when none is left the graph is run. onGraphRan then starts
 * detection and enters the preview. Sink reports are matched by id with the record or stream sink,
 * and the last state tells whether the other output is active too. m_waitingForSource is shared
 * with waitForSourceStatus, which waits until these slots lower it.
 */
#include "capture/MainPage.h"

#include "capture/WidgetVideo.h"
#include "core/KivGstQWidgetRenderer.h"
#include "core/param/KivGstVideoMixerParam.h"
#include "foundation/MainWindow.h"
#include "media/KivMediaGraph.h"

#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kAudioLevelIntervalMs = 100;
// Held in onSinkAdded between the success report and the change of state.
constexpr int kSinkSettleMs = 1000;
constexpr int kAudioMixerRate = 48000;
constexpr int kAudioMixerChannels = 2;

} // namespace

// The page's signals that report the detection thread's findings, and the page's slots for them;
// a stop of the preview drops the first three.
const QList<InputSignalDetection::ResultConnection>& MainPage::detectionResults()
{
    static const QList<InputSignalDetection::ResultConnection> results = {
        InputSignalDetection::result<&MainPage::inputStatesChanged, &MainPage::onInputStatesChanged>(),
        InputSignalDetection::result<&MainPage::removeAndAddAudioSourceBySourceId,
                                     &MainPage::onRemoveAndAddAudioSourceBySourceId>(),
        InputSignalDetection::result<&MainPage::removeAndAddRT62VideoSource, &MainPage::onRemoveAndAddRT62VideoSource>(),
        InputSignalDetection::result<&KivDeviceController::inputMacrovisionSource, &MainPage::onInputMacrovisionSource>(),
    };
    return results;
}

// Callers pass their own Q_FUNC_INFO, so that the log names the slot that was called and not this
// helper.
bool MainPage::hasGraph(const char* signature)
{
    if (m_graph)
        return true;
    qCritical() << signature << "graph dosen't not exist.";
    return false;
}

void MainPage::onGraphRan(RUN_GRAPH_STATUS status)
{
    qDebug() << Q_FUNC_INFO << "status" << status;
    KivMediaController::onGraphRan(status);
    if (!hasGraph(Q_FUNC_INFO))
        return;
    if (status == RUN_GRAPH_STATUS_FAILURE) {
        qCritical() << Q_FUNC_INFO << "return value is failed!";
        // The page is put back to idle before the message appears, so the busy cursor and the
        // changing state do not stay behind it.
        changeState(m_previewMode, KIV_UI_STATE_IDLE, true);
        displayFaqMsgBoxAndCloseAP();
        return;
    }
    if (m_mainWindow)
        resizeVideoWidget(m_mainWindow->width(), m_mainWindow->height());
    // A measurement run ends here: it gets no detection, no preview state and no audio timer, and
    // the sources are not saved.
    if (m_previewMode == PREVIEW_MODE_MEASUREMENT)
        return;
    startDetection();
    changeState(m_previewMode, KIV_UI_STATE_PREVIEW, true);
    restoreAllAudioSettings();
    // A second run report finds the timer and adds no other. stopDetection deletes it and clears
    // the pointer, which lets the next start make a new one.
    if (!m_timerAudioLevels) {
        m_timerAudioLevels = new QTimer(this);
        connect(m_timerAudioLevels, &QTimer::timeout, this, &MainPage::onTimerUpdateMaxAudioLevels);
        m_timerAudioLevels->start(kAudioLevelIntervalMs);
    }
    saveAVSources();
}

// A new detection thread and worker in place of any earlier ones; each finding is connected once.
void MainPage::startDetection()
{
    m_detection.start(this, this, detectionResults());
}

void MainPage::onSourceCreated(SOURCE_STATUS status, int id)
{
    qDebug("%s entry, status:%d id:%d", Q_FUNC_INFO, int(status), id);
    KivMediaController::onSourceCreated(status, id);
    if (!hasGraph(Q_FUNC_INFO))
        return;
    m_lastSourceStatus = status;
    if (status != SOURCE_STATUS_SUCCESS) {
        // Lowered on every failure, so that a caller in waitForSourceStatus goes on at once
        // instead of using up its time limit.
        m_waitingForSource = false;
        // The user's own add that failed is taken away by its caller; a saved scene's source stays.
        const bool sceneSource = !m_scene->hasUnconfirmed() && markSourceFailed(id);
        // Before the graph runs, a failure that belongs to no saved record ends here, and the
        // caller deals with it.
        if (!m_graph->isGraphRunning() && !sceneSource) {
            qDebug("%s Failed to add source %d", Q_FUNC_INFO, int(status));
            return;
        }
        if (!m_graph->isGraphRunning()) {
            // One source of a saved scene that cannot be made never stops the scene: it keeps its warning.
            qWarning("%s Failed to add source %d, id %d; the scene goes on without it", Q_FUNC_INFO, int(status), id);
            // The failed source no longer blocks the scene: the next waiting one is started, or
            // the graph is run if there is none.
            runGraphWhenNothingWaits(createNextWaitingSource());
            return;
        }
        if (m_previewMode == PREVIEW_MODE_MULTIPLE)
            updateListWidgetOfPipSrc();
        // With the graph running, a failure only ends the changing state; what was already shown
        // goes on.
        leaveChangingState();
        qDebug("%s Failed to add source %d", Q_FUNC_INFO, int(status));
        return;
    }
    // While sources are pending the flag stays up, so a waiting caller sees the scene as one piece
    // of work. With two sources, the first report leaves the flag up as one is still pending; the
    // second finds the list empty and lowers it.
    if (m_pendingAvSources.isEmpty())
        m_waitingForSource = false;
    const bool attached = m_graph->addSourceToGraphAsync(id);
    qDebug("%s source id(%d) add result: %d", Q_FUNC_INFO, id, int(attached));
    // The argument is evaluated first: if another creation was started, the graph is not run yet,
    // and the report for that source comes back through here.
    runGraphWhenNothingWaits(createNextWaitingSource());
}

// Creates the waiting source of the lowest z-order; those whose device or file is gone, or that
// cannot be made, join the scene uncreated. True when a creation was started.
bool MainPage::createNextWaitingSource()
{
    // Repeats when the chosen source could not be started, until one starts or the list is empty.
    while (true) {
        int lowest = -1;
        // No step in the loop header: after a removal the next entry has moved to index i, and
        // advancing would skip it. Removals happen only behind the lowest entry found so far, so
        // its index stays right.
        for (int i = 0; i < m_pendingAvSources.size();) {
            AVSource& source = m_pendingAvSources[i];
            if (!isAVSourceExist(source)) {
                qDebug() << Q_FUNC_INFO << "source:" << source.title << "not exist!";
                m_scene->records().append(source);
                m_pendingAvSources.removeAt(i);
                continue;
            }
            // For the z-orders 5, 2, 2 this picks index 1, as an equal value does not replace the
            // earlier one.
            if (lowest < 0 || source.zOrder < m_pendingAvSources[lowest].zOrder)
                lowest = i;
            ++i;
        }
        if (lowest < 0)
            return false;
        // Taken off the list before its creation starts, so that its report no longer counts it as
        // pending.
        AVSource next = m_pendingAvSources.takeAt(lowest);
        next.deviceState = 0;
        if (startSceneSource(next))
            return true;
    }
}

// Starts the creation of one source of the scene; one that cannot be made is kept, uncreated.
bool MainPage::startSceneSource(AVSource source)
{
    // Raised before the call. Were it raised afterwards, a report that came in during
    // createAVSource would be overridden, and a waiting caller would have nothing left to wait
    // for.
    m_waitingForSource = true;
    const bool started = createAVSource(&source);
    if (!started) {
        qWarning() << Q_FUNC_INFO << "source" << source.title << "cannot be made; it stays in the scene";
        m_waitingForSource = false;
        // An id of -1 marks the record as not created; isFailedSource goes by it.
        source.srcId = -1;
    }
    qDebug() << Q_FUNC_INFO << "save pip source to list:" << source.title;
    // Appended whether or not the creation started, so a source that failed stays in the saved
    // scene.
    m_scene->records().append(source);
    qDebug() << Q_FUNC_INFO << "pip source count:" << m_scene->records().size();
    return started;
}

bool MainPage::markSourceFailed(int id)
{
    for (AVSource& source : m_scene->records()) {
        // Records that were not created carry -1, so without the test on id a report with id -1
        // would match one of them.
        if (id >= 0 && source.srcId == id) {
            source.srcId = -1;
            return true;
        }
    }
    return false;
}

bool MainPage::isFailedSource(const AVSource& source) const
{
    // Only texts, images and films count as failed. An image with id -1 gives true, while a video
    // device with id -1 gives false.
    const bool made = source.type == AVSource::TEXT || source.type == AVSource::IMAGE || source.type == AVSource::FILM;
    return made && source.srcId < 0;
}

void MainPage::runGraphWhenNothingWaits(bool created)
{
    if (!m_graph->isGraphRunning() && !created) {
        qDebug() << Q_FUNC_INFO << "will run graph";
        // The canvas background and frame rate are needed in multiple mode only, and are set
        // before the graph is run.
        if (m_previewMode == PREVIEW_MODE_MULTIPLE) {
            ZuririVEV::Graph::KivGstVideoMixerParam mixer;
            mixer.background.color = ZuririVEV::KivGstBackground::COLOR_NONE;
            mixer.frameRate = getMiltiplePreviewFrameRate();
            m_graph->setVideoMixerOutputProperty(mixer);
        }
        m_graph->setAudioMixerOutputProperty(kAudioMixerRate, kAudioMixerChannels);
        KivGstQWidgetRenderer renderer(m_videoWidget);
        if (!runGraph(&renderer)) {
            qCritical() << Q_FUNC_INFO << "call runGraph function failed!";
            displayFaqMsgBoxAndCloseAP();
            return;
        }
        qDebug() << Q_FUNC_INFO << "run graph!!!!";
        if (m_previewMode == PREVIEW_MODE_MULTIPLE)
            updateListWidgetOfPipSrc();
    }
    // If the graph is not running yet, the page stays in its present state, and onGraphRan enters
    // the preview later.
    if (!m_graph || !m_graph->isGraphRunning()) {
        qDebug("%s leave", Q_FUNC_INFO);
        return;
    }
    if (m_previewMode == PREVIEW_MODE_MULTIPLE)
        updateListWidgetOfPipSrc();
    leaveChangingState();
    qDebug("%s leave", Q_FUNC_INFO);
}

// Back from the changing state to the state before it (preview when that was idle); any other
// state is applied again.
void MainPage::leaveChangingState()
{
    if (m_uiState.current() != KIV_UI_STATE_CHANGING) {
        changeState(m_previewMode, m_uiState.current(), true);
        return;
    }
    // If the page was streaming before the change, it returns to the stream state; if it was idle,
    // it goes to preview, since idle would not fit a running graph.
    changeState(m_previewMode, m_uiState.last() != KIV_UI_STATE_IDLE ? m_uiState.last() : KIV_UI_STATE_PREVIEW, true);
}

void MainPage::onSourceRemoved(REMOVE_SOURCE_STATUS status, int id)
{
    qDebug() << Q_FUNC_INFO << "Entry, status" << status << "source id" << id;
    KivMediaController::onSourceRemoved(status, id);
    if (!hasGraph(Q_FUNC_INFO))
        return;
    if (status == REMOVE_SOURCE_STATUS_SUCCESS) {
        // The record is dropped before the flag is lowered, so a caller that was waiting finds the
        // list already up to date. On any other status both stay as they are.
        m_scene->forgetSource(id);
        m_waitingForSource = false;
    }
}

void MainPage::onSinkAdded(ADD_SINK_STATUS status, int id)
{
    qDebug() << Q_FUNC_INFO << "status" << status << "sink id" << id;
    if (!hasGraph(Q_FUNC_INFO))
        return;
    // Only in this mode is the report passed on to KivMediaController; otherwise the page handles
    // it alone.
    if (m_previewMode == PREVIEW_MODE_MEASUREMENT) {
        qDebug() << Q_FUNC_INFO << "in measurement mode!";
        KivMediaController::onSinkAdded(status, id);
        return;
    }
    if (m_measuringBandwidth)
        return;
    if (status != ADD_SINK_STATUS_SUCCESS) {
        // The output did not start, so the page returns to the state it had before.
        changeState(m_previewMode, m_uiState.last(), true);
        qCritical() << Q_FUNC_INFO << "record failed!";
        return;
    }
    qDebug() << Q_FUNC_INFO << "record sink id" << m_recordSinkId << "streaming sink id" << m_streamSinkId;
    QThread::msleep(kSinkSettleMs);
    const bool withRecord = m_checkBoxStreamWithRecord && m_checkBoxStreamWithRecord->isChecked();
    if (m_recordSinkId != -1 && m_recordSinkId == id) {
        // A recording added to a running stream, or one started together with it, gives the
        // combined state.
        const bool both = m_uiState.last() == KIV_UI_STATE_STREAM || withRecord;
        changeState(m_previewMode, both ? KIV_UI_STATE_STREAM_AND_RECORD : KIV_UI_STATE_RECORD, true);
    } else if (m_streamSinkId != -1 && m_streamSinkId == id) {
        if (withRecord) {
            // The state is not changed yet: the report for the record sink comes through this slot
            // again and sets the combined state.
            startRecording();
            return;
        }
        const bool both = m_uiState.last() == KIV_UI_STATE_RECORD;
        changeState(m_previewMode, both ? KIV_UI_STATE_STREAM_AND_RECORD : KIV_UI_STATE_STREAM, true);
    }
}

void MainPage::onSinkDeleted(DELETE_SINK_STATUS status, int id)
{
    qDebug() << Q_FUNC_INFO << "status" << status << "sink id" << id;
    if (!hasGraph(Q_FUNC_INFO))
        return;
    if (m_previewMode == PREVIEW_MODE_MEASUREMENT) {
        qDebug() << Q_FUNC_INFO << "in measurement mode!";
        KivMediaController::onSinkDeleted(status, id);
        removeMeasurementFiles();
        return;
    }
    // The bandwidth test's sink leaves the flags and the state as they are.
    if (id == m_bandwidthSinkId) {
        qDebug() << Q_FUNC_INFO << "bandwidth test sink deleted";
        m_bandwidthSinkId = -1;
        // The test's sink may also be stored as the stream sink. Clearing both keeps a later
        // report from being matched with a sink that is gone.
        if (m_streamSinkId == id)
            m_streamSinkId = -1;
        return;
    }
    if (m_measuringBandwidth && m_streaming) {
        qDebug() << Q_FUNC_INFO << "in stream measurement mode!";
        return;
    }
    if (status != DELETE_SINK_STATUS_SUCCESS) {
        qCritical() << Q_FUNC_INFO << "delete sink failed";
        changeState(m_previewMode, m_uiState.last(), true);
        return;
    }
    const bool withRecord = m_checkBoxStreamWithRecord && m_checkBoxStreamWithRecord->isChecked();
    if (id == m_recordSinkId) {
        qDebug() << Q_FUNC_INFO << "is record id";
        m_recordSinkId = -1;
        m_recording = false;
        // If both outputs were running, the stream goes on and the page falls back to the stream
        // state instead of preview.
        const bool streaming = m_uiState.last() == KIV_UI_STATE_STREAM_AND_RECORD;
        changeState(m_previewMode, streaming ? KIV_UI_STATE_STREAM : KIV_UI_STATE_PREVIEW, true);
    } else if (id == m_streamSinkId) {
        qDebug() << Q_FUNC_INFO << "is stream id";
        m_streamSinkId = -1;
        m_streaming = false;
        if (withRecord) {
            changeState(m_previewMode, KIV_UI_STATE_PREVIEW, true);
            // The stream is gone first, and then the recording that went with it is ended.
            // m_recordSinkId and m_recording are kept until the report for that sink arrives,
            // which is matched by the id.
            m_graph->deleteSink(m_recordSinkId);
            return;
        }
        const bool recording = m_uiState.last() == KIV_UI_STATE_STREAM_AND_RECORD;
        changeState(m_previewMode, recording ? KIV_UI_STATE_RECORD : KIV_UI_STATE_PREVIEW, true);
    }
}

// The measurement's temporary recording and picture, in the application's private folder.
void MainPage::removeMeasurementFiles()
{
    const QString folder = applicationTempFolder();
    qDebug() << Q_FUNC_INFO << "temp path:" << folder;
    QDir dir(folder);
    if (!dir.exists())
        return;
    // Only these two names are removed and the folder stays; a file that does not exist just makes
    // remove return false.
    dir.remove(QStringLiteral("temp.mp4"));
    dir.remove(QStringLiteral("temp.png"));
}
