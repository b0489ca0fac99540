// The capture page's reactions to the graph's run, source and sink reports.
#include "capture/parts/preview/GraphStatusReactions.h"

#include "capture/parts/scene/CaptureScene.h"
#include "core/param/KivGstVideoMixerParam.h"
#include "media/KivMediaGraph.h"
#include "media/ScreenShares.h"
#include "models/AVSourceController.h"
#include "models/SourceKind.h"

#include <QDebug>
#include <QDir>
#include <QThread>

#include <utility>

#include <algorithm>

namespace {

// How long onSinkAdded waits after a sink was added before it acts on the new output.
constexpr int kSinkSettleMs = 1000;
constexpr int kAudioMixerRate = 48000;
constexpr int kAudioMixerChannels = 2;

} // namespace

// The graph is held as a callable, so every use asks for the graph of the moment. It can be null,
// or another one than a moment ago, which the share restoring below checks for.
GraphStatusReactions::GraphStatusReactions(GraphStatusHost& host, CaptureScene& scene, GraphAccess graph)
    : m_host(host)
    , m_scene(scene)
    , m_graph(std::move(graph))
{
}

// The signature is the caller's Q_FUNC_INFO, so the log names the reaction that was given up.
bool GraphStatusReactions::hasGraph(const char* signature)
{
    if (m_graph())
        return true;
    qCritical() << signature << "graph dosen't not exist.";
    return false;
}

void GraphStatusReactions::onGraphRan(RUN_GRAPH_STATUS status)
{
    qDebug() << Q_FUNC_INFO << "status" << status;
    if (!hasGraph(Q_FUNC_INFO))
        return;
    // A failed run puts the page back to idle before the failure is reported.
    if (status == RUN_GRAPH_STATUS_FAILURE) {
        qCritical() << Q_FUNC_INFO << "return value is failed!";
        m_host.changeState(m_host.previewMode(), KIV_UI_STATE_IDLE);
        m_host.reportGraphFailure();
        return;
    }
    m_host.fitPreviewToWindow();
    // A measurement run needs nothing beyond the fitted preview: no detection, state change,
    // meters or saving.
    if (m_host.previewMode() == PREVIEW_MODE_MEASUREMENT)
        return;
    m_host.startDetection();
    m_host.changeState(m_host.previewMode(), KIV_UI_STATE_PREVIEW);
    m_host.restoreAllAudioSettings();
    m_host.startAudioMeters();
    m_host.saveScene();
    // Comes last, when the graph runs and the page is in the preview state, because these shares
    // are added as to a running canvas.
    createSharesBack();
}

void GraphStatusReactions::onSourceCreated(SOURCE_STATUS status, int id)
{
    qDebug("%s entry, status:%d id:%d", Q_FUNC_INFO, int(status), id);
    if (!hasGraph(Q_FUNC_INFO))
        return;
    m_host.setLastSourceStatus(status);
    // A failure takes its own path through onSourceFailed, which decides whether the remaining
    // waiting sources go on.
    if (status != SOURCE_STATUS_SUCCESS) {
        onSourceFailed(status, id);
        return;
    }
    // While sources are still pending the flag stays up, since the next one is started further
    // down.
    if (!m_host.hasPendingSources())
        m_host.setWaitingForSource(false);
    // An unconfirmed record marks this source as the user's own add. The question is asked before
    // placeConfirmed changes the scene, and the id is stored before the join starts, because
    // onSourceJoined uses it to tell a user's add from a saved scene's source.
    if (m_scene.hasUnconfirmed())
        m_usersJoins.insert(id);
    m_scene.placeConfirmed(id);
    const bool attached = m_graph()->addSourceToGraphAsync(id);
    qDebug("%s source id(%d) add result: %d", Q_FUNC_INFO, id, int(attached));
    // Sources are made one at a time: while another one was started, the graph is not run, and
    // that source's own report leads back here. Once none is left to start, the graph runs.
    runGraphWhenNothingWaits(createNextWaitingSource());
}

void GraphStatusReactions::onSourceJoined(ADD_SOURCE_STATUS status, int id)
{
    // Taken out whatever the status, so that no id stays behind after its join was reported.
    const bool usersOwn = m_usersJoins.remove(id);
    if (status == ADD_SOURCE_STATUS_SUCCESS || !hasGraph(Q_FUNC_INFO))
        return;
    const QList<AVSource>& records = m_scene.sources();
    // Only a refused audio input is acted on; for another kind of source, or an id no longer in
    // the scene, the reaction ends below.
    const auto record = std::find_if(records.cbegin(), records.cend(), [id](const AVSource& source) {
        return source.srcId == id && isAudioInputKind(source.type);
    });
    if (record == records.cend())
        return;
    qWarning() << Q_FUNC_INFO << "the canvas refused the audio input" << record->title;
    // The user's own add is removed again, while a saved scene's input stays in the scene, marked
    // as failed.
    if (usersOwn) {
        m_host.dropRefusedAudioInput(id);
        return;
    }
    markSourceFailed(id);
    m_host.refreshSourceList();
}

void GraphStatusReactions::onSourceFailed(SOURCE_STATUS status, int id)
{
    // Cleared before anything else, because createNextWaitingSource may raise it again for the
    // next source.
    m_host.setWaitingForSource(false);
    // The user's own add that failed is taken away by its caller; a saved scene's source stays.
    const bool sceneSource = !m_scene.hasUnconfirmed() && markSourceFailed(id);
    // Three outcomes follow. Without a running graph, a failed add of the user's is just logged,
    // and a scene source lets the next waiting one start. With a running graph, the list is
    // refreshed and the changing state is left.
    if (!m_graph()->isGraphRunning() && !sceneSource) {
        qDebug("%s Failed to add source %d", Q_FUNC_INFO, int(status));
        return;
    }
    if (!m_graph()->isGraphRunning()) {
        // One source of a saved scene that cannot be made never stops the scene: it keeps its warning.
        qWarning("%s Failed to add source %d, id %d; the scene goes on without it", Q_FUNC_INFO, int(status), id);
        runGraphWhenNothingWaits(createNextWaitingSource());
        return;
    }
    if (m_host.previewMode() == PREVIEW_MODE_MULTIPLE)
        m_host.refreshSourceList();
    leaveChangingState();
    qDebug("%s Failed to add source %d", Q_FUNC_INFO, int(status));
}

// Those whose device or file is gone, or that cannot be made, join the scene uncreated.
bool GraphStatusReactions::createNextWaitingSource()
{
    // Each round takes the pending list from the host, moves the sources that no longer exist into
    // the scene and tries the one lowest in z-order. It ends with true once a creation is under
    // way, or with false when nothing is left, which tells the caller that the graph may run.
    while (true) {
        QList<AVSource> pending = m_host.takePendingSources();
        int lowest = -1;
        for (int i = 0; i < pending.size();) {
            AVSource& source = pending[i];
            if (!m_host.sourceExists(source)) {
                qDebug() << Q_FUNC_INFO << "source:" << source.title << "not exist!";
                m_scene.append(source);
                // The index stays, since the next entry has moved into this place. lowest remains
                // valid because it is smaller than i.
                pending.removeAt(i);
                continue;
            }
            // Z-orders 3, 1, 2 pick the middle entry and leave 3 and 2 for later rounds; among
            // equal values the first in the list wins.
            if (lowest < 0 || source.zOrder < pending[lowest].zOrder)
                lowest = i;
            ++i;
        }
        if (lowest < 0) {
            m_host.setPendingSources(pending);
            return false;
        }
        AVSource next = pending.takeAt(lowest);
        // The rest is handed back before the source is started, so that hasPendingSources()
        // answers for what is left.
        m_host.setPendingSources(pending);
        next.deviceState = 0;
        if (startSceneSource(next))
            return true;
    }
}

bool GraphStatusReactions::startSceneSource(AVSource source)
{
    // False here means that no creation is under way, not that the share failed: the loop goes on
    // with the next source while the desktop is asked.
    if (ScreenShares::instance().needsRestore(source)) {
        restoreSceneShare(source);
        return false;
    }
    // Raised before the creation and lowered again if it cannot start, since a source that never
    // started brings no report to lower it.
    m_host.setWaitingForSource(true);
    const bool started = m_host.createSource(&source);
    if (!started) {
        qWarning() << Q_FUNC_INFO << "source" << source.title << "cannot be made; it stays in the scene";
        m_host.setWaitingForSource(false);
        // A negative srcId marks a record as uncreated; isFailedSource and the share lookups rely
        // on it.
        source.srcId = -1;
    }
    qDebug() << Q_FUNC_INFO << "save pip source to list:" << source.title;
    // Appended after createSource, so anything it wrote into this copy reaches the scene. A source
    // that could not be made is appended as well.
    m_scene.append(source);
    qDebug() << Q_FUNC_INFO << "pip source count:" << m_scene.sources().size();
    return started;
}

// The desktop may take long to answer: the record waits in the scene uncreated (and is saved so)
// while the scene goes on, and its source is made from the answer, while the same graph lives.
void GraphStatusReactions::restoreSceneShare(AVSource source)
{
    KivMediaGraph* graph = m_graph();
    source.srcId = -1;
    m_scene.append(source);
    // Without a graph nothing is asked; the record just stays in the scene uncreated.
    if (!graph)
        return;
    qInfo() << Q_FUNC_INFO << "the share of" << source.title << "is asked back; the scene goes on meanwhile";
    // The graph pointer is kept as a mark of identity: the answer is compared with the current
    // graph and the old pointer is not followed. The copy of the source serves to find its record
    // again.
    ScreenShares::instance().restore(source, graph, [this, graph, asked = source](const AVSource& answered) {
        onShareRestored(graph, asked, answered);
    });
}

void GraphStatusReactions::onShareRestored(const KivMediaGraph* graph, const AVSource& asked, const AVSource& answered)
{
    const QList<AVSource>& records = m_scene.sources();
    // The record is searched for by its content rather than by a remembered index, because the
    // scene may have changed during the wait. It must still be uncreated and carry the type, key
    // and token that were asked with.
    const auto waiting = std::find_if(records.cbegin(), records.cend(), [&asked](const AVSource& record) {
        return record.srcId < 0 && record.type == asked.type && record.screenShareKey == asked.screenShareKey
            && record.screenCaptureRestoreToken == asked.screenCaptureRestoreToken;
    });
    if (waiting == records.cend() || m_graph() != graph) {
        qInfo() << Q_FUNC_INFO << "the scene moved on while the share of" << answered.title << "was asked back";
        // Nobody is left to use the granted share, so it is given back.
        ScreenShares::instance().release(answered);
        return;
    }
    // Starts from the record as it is now and takes over just the share's key, size and token, so
    // other changes made during the wait are kept.
    AVSource record = *waiting;
    record.screenShareKey = answered.screenShareKey;
    record.screenCaptureFullWidth = answered.screenCaptureFullWidth;
    record.screenCaptureFullHeight = answered.screenCaptureFullHeight;
    record.screenCaptureRestoreToken = answered.screenCaptureRestoreToken;
    m_scene.replace(int(waiting - records.cbegin()), record);
    if (m_graph()->isGraphRunning())
        createRestoredShare(record.screenShareKey);
    else
        m_sharesBack.append({graph, record.screenShareKey});
}

// Only those asked back for the graph that now runs: a record of an earlier graph went with it.
void GraphStatusReactions::createSharesBack()
{
    // The list is emptied before the loop, so an entry added while a share is being made goes into
    // the new list and does not disturb the iteration.
    for (const auto& [graph, key] : std::exchange(m_sharesBack, {})) {
        if (graph == m_graph())
            createRestoredShare(key);
    }
}

// Made as the user's add to a running canvas is; one that cannot be made stays uncreated.
void GraphStatusReactions::createRestoredShare(int key)
{
    const QList<AVSource>& records = m_scene.sources();
    // The key alone is not enough: the negative id keeps a share that already has its source from
    // being made twice.
    const auto found = std::find_if(records.cbegin(), records.cend(), [key](const AVSource& record) {
        return record.srcId < 0 && record.screenShareKey == key;
    });
    if (found == records.cend() || !m_graph())
        return;
    const int index = int(found - records.cbegin());
    // The creation works on a copy, so a failure leaves the scene's record untouched and
    // uncreated; only success writes it back.
    AVSource made = *found;
    m_host.setWaitingForSource(true);
    if (!m_host.createSource(&made)) {
        qWarning() << Q_FUNC_INFO << "source" << made.title << "cannot be made; it stays in the scene";
        m_host.setWaitingForSource(false);
        return;
    }
    m_scene.replace(index, made);
}

// The scene record whose source the engine could not make keeps no engine id; false when none is.
bool GraphStatusReactions::markSourceFailed(int id)
{
    // A negative id is not searched for, because it would match some other record that is already
    // uncreated.
    const int index = id < 0 ? -1 : AVSourceController::findIndexbySrcId(m_scene.sources(), id, -1);
    return index >= 0 && m_scene.setEngineId(index, -1);
}

bool GraphStatusReactions::isFailedSource(const AVSource& source)
{
    const SourceKind* kind = sourceKindOf(source.type);
    // An unknown type or a kind not made from content is never counted as failed, even with a
    // negative srcId.
    return kind && kind->madeFromContent && source.srcId < 0;
}

// Callers have checked that a graph exists. created is true while another source is being made,
// and a graph that does not run yet then keeps waiting.
void GraphStatusReactions::runGraphWhenNothingWaits(bool created)
{
    KivMediaGraph* graph = m_graph();
    if (!graph->isGraphRunning() && !created) {
        qDebug() << Q_FUNC_INFO << "will run graph";
        // The mixer settings go to the graph before it is run. Only the multiple mode sets up the
        // video mixer; the audio mixer is set in any mode.
        if (m_host.previewMode() == PREVIEW_MODE_MULTIPLE) {
            ZuririVEV::Graph::KivGstVideoMixerParam mixer;
            mixer.background.color = ZuririVEV::KivGstBackground::COLOR_NONE;
            mixer.frameRate = m_host.canvasFrameRate();
            graph->setVideoMixerOutputProperty(mixer);
        }
        graph->setAudioMixerOutputProperty(kAudioMixerRate, kAudioMixerChannels);
        if (!m_host.runGraphOnPreview()) {
            qCritical() << Q_FUNC_INFO << "call runGraph function failed!";
            m_host.reportGraphFailure();
            return;
        }
        qDebug() << Q_FUNC_INFO << "run graph!!!!";
        if (m_host.previewMode() == PREVIEW_MODE_MULTIPLE)
            m_host.refreshSourceList();
    }
    // A successful call may return before the graph is running; the page then stays as it is and
    // onGraphRan moves it to the preview state.
    if (!m_graph() || !m_graph()->isGraphRunning()) {
        qDebug("%s leave", Q_FUNC_INFO);
        return;
    }
    if (m_host.previewMode() == PREVIEW_MODE_MULTIPLE)
        m_host.refreshSourceList();
    leaveChangingState();
    qDebug("%s leave", Q_FUNC_INFO);
}

// Back from the changing state to the state before it (preview when that was idle); any other
// state is applied again.
void GraphStatusReactions::leaveChangingState()
{
    const KIV_UI_STATE current = m_host.uiState();
    if (current != KIV_UI_STATE_CHANGING) {
        m_host.changeState(m_host.previewMode(), current);
        return;
    }
    const KIV_UI_STATE last = m_host.lastUiState();
    // If the page was recording when the change began, it returns to recording; from idle it goes
    // to preview, since callers come here with a running graph.
    m_host.changeState(m_host.previewMode(), last != KIV_UI_STATE_IDLE ? last : KIV_UI_STATE_PREVIEW);
}

void GraphStatusReactions::onSourceRemoved(REMOVE_SOURCE_STATUS status, int id)
{
    qDebug() << Q_FUNC_INFO << "Entry, status" << status << "source id" << id;
    if (!hasGraph(Q_FUNC_INFO))
        return;
    // With another status the scene keeps its record and the waiting flag is not touched.
    if (status == REMOVE_SOURCE_STATUS_SUCCESS) {
        m_scene.forgetSource(id);
        m_host.setWaitingForSource(false);
    }
}

void GraphStatusReactions::onSinkAdded(ADD_SINK_STATUS status, int id)
{
    qDebug() << Q_FUNC_INFO << "status" << status << "sink id" << id;
    if (!hasGraph(Q_FUNC_INFO))
        return;
    const PREVIEW_MODE mode = m_host.previewMode();
    if (mode == PREVIEW_MODE_MEASUREMENT) {
        qDebug() << Q_FUNC_INFO << "in measurement mode!";
        m_host.measurementSinkAdded(status, id);
        return;
    }
    const GraphStatusHost::OutputSinks sinks = m_host.outputSinks();
    // Sinks added during a bandwidth test do not change the page's state.
    if (sinks.measuringBandwidth)
        return;
    if (status != ADD_SINK_STATUS_SUCCESS) {
        // The output did not start, so the page takes its previous state again.
        m_host.changeState(mode, m_host.lastUiState());
        qCritical() << Q_FUNC_INFO << "record failed!";
        return;
    }
    qDebug() << Q_FUNC_INFO << "record sink id" << sinks.recordSinkId << "streaming sink id" << sinks.streamSinkId;
    // Holds the calling thread for the wait. The streamWithRecord choice and the last state are
    // read afterwards, while the sink ids come from before it.
    QThread::msleep(kSinkSettleMs);
    const bool withRecord = m_host.outputSinks().streamWithRecord;
    const KIV_UI_STATE last = m_host.lastUiState();
    // -1 stands for no sink. A record sink that arrives when the last state was streaming, or when
    // the stream brings its recording along, gives the combined state; otherwise recording alone.
    if (sinks.recordSinkId != -1 && sinks.recordSinkId == id) {
        const bool both = last == KIV_UI_STATE_STREAM || withRecord;
        m_host.changeState(m_host.previewMode(), both ? KIV_UI_STATE_STREAM_AND_RECORD : KIV_UI_STATE_RECORD);
    } else if (sinks.streamSinkId != -1 && sinks.streamSinkId == id) {
        // Here the state is not changed yet: the recording is started first, and the report of its
        // sink sets the combined state in the branch above.
        if (withRecord) {
            m_host.startRecording();
            return;
        }
        const bool both = last == KIV_UI_STATE_RECORD;
        m_host.changeState(m_host.previewMode(), both ? KIV_UI_STATE_STREAM_AND_RECORD : KIV_UI_STATE_STREAM);
    }
}

void GraphStatusReactions::onSinkDeleted(DELETE_SINK_STATUS status, int id)
{
    qDebug() << Q_FUNC_INFO << "status" << status << "sink id" << id;
    if (!hasGraph(Q_FUNC_INFO))
        return;
    const PREVIEW_MODE mode = m_host.previewMode();
    if (mode == PREVIEW_MODE_MEASUREMENT) {
        qDebug() << Q_FUNC_INFO << "in measurement mode!";
        m_host.measurementSinkDeleted(status, id);
        // The files go after the host has reacted to the deletion.
        removeMeasurementFiles();
        return;
    }
    const GraphStatusHost::OutputSinks sinks = m_host.outputSinks();
    // The bandwidth test's sink leaves the flags and the state as they are.
    if (id == sinks.bandwidthSinkId) {
        qDebug() << Q_FUNC_INFO << "bandwidth test sink deleted";
        m_host.bandwidthSinkGone();
        return;
    }
    // Any other sink deleted while a stream is being measured leaves the page as it is.
    if (sinks.measuringBandwidth && sinks.streaming) {
        qDebug() << Q_FUNC_INFO << "in stream measurement mode!";
        return;
    }
    // A failed output is reported as such when it leaves, but it has left all the same: the page
    // ends its recording or stream as for any other deletion.
    if (status != DELETE_SINK_STATUS_SUCCESS)
        qCritical() << Q_FUNC_INFO << "delete sink failed";
    const KIV_UI_STATE last = m_host.lastUiState();
    if (id == sinks.recordSinkId) {
        qDebug() << Q_FUNC_INFO << "is record id";
        m_host.recordSinkGone();
        // If both outputs ran and the recording ends, streaming remains; if only the recording
        // ran, the page falls back to preview.
        const bool streaming = last == KIV_UI_STATE_STREAM_AND_RECORD;
        m_host.changeState(mode, streaming ? KIV_UI_STATE_STREAM : KIV_UI_STATE_PREVIEW);
        // The user's failure report follows the state change, so the recording has already ended
        // for the page.
        if (status != DELETE_SINK_STATUS_SUCCESS)
            m_host.recordFailed();
    } else if (id == sinks.streamSinkId) {
        qDebug() << Q_FUNC_INFO << "is stream id";
        m_host.streamSinkGone();
        // A recording tied to the stream ends with it: its sink is deleted here, and the id is
        // read anew after streamSinkGone.
        if (sinks.streamWithRecord) {
            m_host.changeState(mode, KIV_UI_STATE_PREVIEW);
            m_graph()->deleteSink(m_host.outputSinks().recordSinkId);
            return;
        }
        const bool recording = last == KIV_UI_STATE_STREAM_AND_RECORD;
        m_host.changeState(mode, recording ? KIV_UI_STATE_RECORD : KIV_UI_STATE_PREVIEW);
    }
}

// The measurement's temporary recording and picture, in the application's private folder.
void GraphStatusReactions::removeMeasurementFiles()
{
    const QString folder = m_host.temporaryFolder();
    qDebug() << Q_FUNC_INFO << "temp path:" << folder;
    QDir dir(folder);
    if (!dir.exists())
        return;
    // Just these two names are removed, never the folder; a file that is not there is no error, as
    // the result is ignored.
    dir.remove(QStringLiteral("temp.mp4"));
    dir.remove(QStringLiteral("temp.png"));
}
