/*
 * Builds, runs and tears down the one media graph held in m_graph. Both start methods check the
 * requested mode, remove the old graph, take a new one from the factory and connect its signals;
 * runGraph is a separate call. Teardown holds its caller while pumping events: deleteGraph waits
 * for loading films, arms a timer on a delegate and loops until m_graph is null or time runs out.
 * Other handlers can therefore run inside a start or delete call.
 */
#include "media/KivMediaController.h"

#include "core/param/KivGstVideoMixerParam.h"
#include "media/DeleteGraphDelegate.h"
#include "media/KivMediaGraph.h"
#include "media/KivMediaGraphFactory.h"
#include "media/MediaCallChecks.h"
#include "models/SourceKind.h"

#include <atomic>
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QTimer>

namespace {

// Upper bound for one round of event handling, not a sleep: processEvents returns earlier once no
// events are left.
constexpr int kWaitPassMs = 10;

// The two models whose capture request is checked against what the device lists.
bool checksCaptureModes(KivGstDevice::PRODUCT product)
{
    return product == KivGstDevice::PRODUCT_LB27 || product == KivGstDevice::PRODUCT_RT60B;
}

} // namespace

void KivMediaController::setGraphFactory(std::unique_ptr<KivMediaGraphFactory> factory)
{
    // A null factory is ignored and the current one stays, because the start methods call
    // m_graphFactory without a check.
    if (factory)
        m_graphFactory = std::move(factory);
}

// The answer comes from m_graph, not from deleteGraph, which returns nothing: a pointer still set
// after the wait means that the teardown did not finish in time.
bool KivMediaController::deleteGraphBeforeNew()
{
    deleteGraph();
    if (!m_graph)
        return true;
    // Holding the device, the old graph would leak beside a new one: the start fails instead.
    qCritical() << Q_FUNC_INFO << "old graph still exist, no new graph is made!";
    return false;
}

bool KivMediaController::startPreview(QString deviceId, int width, int height, int fpsN, int fpsD,
                                      VIDEO_FORMAT format, VIDEO_DECODER decoder)
{
    qDebug() << Q_FUNC_INFO << "entry, format:" << format << "width:" << width << "height:" << height
             << "fpsN:" << fpsN << "fpsD:" << fpsD;
    if (deviceId.isEmpty()) {
        qDebug() << Q_FUNC_INFO << "leave";
        return false;
    }
    // The mode check comes first and short-circuits, so a refused request leaves the running graph
    // untouched.
    if (!MediaCallChecks::videoMode(Q_FUNC_INFO, QSize(width, height), fpsN, fpsD) || !deleteGraphBeforeNew())
        return false;
    m_graph = m_graphFactory->createSingleGraph(true);
    m_graph->setVideoOutput(VIDEO_OUTPUT_VULKAN);
    connectSingleGraphSignals();

    const KivGstVideoDevice device = getVideoDeviceById(deviceId);
    // Local copies of the request go through the mode check; the log, the capture call and
    // m_graphSize below all read these copies, not the arguments.
    QSize size(width, height);
    KivGstFrameRate rate(fpsN, fpsD);
    if (checksCaptureModes(device.product) && !m_sourceCreation->checkedCaptureMode(device, format, size, rate))
        return false;
    qDebug() << Q_FUNC_INFO << "device:" << device.getPath() << "resolution:" << size << "format:" << format
             << "fps:" << rate.getFrameRate() << "decoder:" << decoder;
    const int id = m_graph->createVideoCaptureDeviceAsync(device.getPath(), size, format, rate, decoder,
                                                         QStringLiteral("default"), false);
    // Must follow deleteGraphBeforeNew, since deleteGraph resets m_graphSize to -1 x -1.
    m_graphSize = size;
    m_captureSourceId = id;
    qDebug() << Q_FUNC_INFO << "leave";
    // True means only that the graph gave out an id, 0 included. The outcome of the asynchronous
    // creation reaches onSourceCreated later, through the event loop.
    return id >= 0;
}

bool KivMediaController::startPreviewEmpty(QSize canvasSize, KivGstFrameRate frameRate)
{
    // A wrong canvas is refused before the running graph is taken down.
    if (!MediaCallChecks::videoMode(Q_FUNC_INFO, canvasSize, frameRate.getFrameRateN(), frameRate.getFrameRateD()) ||
        !deleteGraphBeforeNew())
        return false;
    qDebug() << Q_FUNC_INFO << "entry, resolution(" << canvasSize.width() << ", " << canvasSize.height()
             << "), framerate:" << frameRate.getFrameRate();
    m_graph = m_graphFactory->createCanvasGraph(canvasSize, true);
    m_graph->setVideoOutput(VIDEO_OUTPUT_VULKAN);
    m_graphSize = canvasSize;
    ZuririVEV::Graph::KivGstVideoMixerParam mixer;
    mixer.frameRate = frameRate;
    mixer.background = ZuririVEV::KivGstBackground();
    m_graph->setVideoMixerOutputProperty(mixer);
    connectCanvasGraphSignals();
    // The canvas starts without a capture device, so an id left by an earlier startPreview must
    // not survive here.
    m_captureSourceId = -1;
    return true;
}

// Wires the signals that both kinds of graph share. Queued delivery means that no slot runs inside
// the graph call that emits; each waits for the receiver's event loop, which is why the blocking
// waits in this class pump events. A new graph needs this call again, as the connections end with
// the old object.
void KivMediaController::connectSingleGraphSignals()
{
    const auto queued = Qt::QueuedConnection;
    connect(m_graph, &KivMediaGraph::createSourceStatus, this, &KivMediaController::onSourceCreated, queued);
    connect(m_graph, &KivMediaGraph::removeSourceStatus, this, &KivMediaController::onSourceRemoved, queued);
    connect(m_graph, &KivMediaGraph::runGraphStatus, this, &KivMediaController::onGraphRan, queued);
    connect(m_graph, &KivMediaGraph::addSinkStatus, this, &KivMediaController::onSinkAdded, queued);
    connect(m_graph, &KivMediaGraph::deleteSinkStatus, this, &KivMediaController::onSinkDeleted, queued);
    connect(m_graph, &KivMediaGraph::takeSnapshotStatus, this, &KivMediaController::onSnapshotStatus, queued);
    // The same signal also goes to m_outputs. Qt calls slots in the order they were connected, so
    // the controller's own handler is queued first.
    connect(m_graph, &KivMediaGraph::addSinkStatus, m_outputs.get(), &CaptureOutputs::onSinkAdded, queued);
    connect(m_graph, &KivMediaGraph::compeleteAnimationEffect, this, &KivMediaController::animationEffectCompeleted,
            queued);
    // Emitted before the start methods create a source or return, so a directly connected listener
    // runs in the middle of the start.
    Q_EMIT graphReplaced();
}

void KivMediaController::connectCanvasGraphSignals()
{
    const auto queued = Qt::QueuedConnection;
    // Emits graphReplaced on its way, so directly connected listeners run before the film, media
    // and source error signals below are connected.
    connectSingleGraphSignals();
    connect(m_graph, &KivMediaGraph::playFilmSourceStatus, this, &KivMediaController::onFilmSourcePlayed, queued);
    connect(m_graph, &KivMediaGraph::pauseFilmSourceStatus, this, &KivMediaController::onFilmSourcePaused, queued);
    connect(m_graph, &KivMediaGraph::stopFilmSourceStatus, this, &KivMediaController::onFilmSourceStopped, queued);
    connect(m_graph, &KivMediaGraph::mediaReady, this, &KivMediaController::onMediaReady, queued);
    connect(m_graph, &KivMediaGraph::addSourceStatus, this, &KivMediaController::sourceJoinAnswered, queued);
    connect(m_graph, &KivMediaGraph::sourceError, this, &KivMediaController::sourceLost, queued);
    connect(m_graph, &KivMediaGraph::sourceRecovery, this, &KivMediaController::sourceBack, queued);
}

bool KivMediaController::runGraph(KivGstRenderer* renderer)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph not exist!";
        return false;
    }
    // Raised before the call, so the flag is already set for whatever runs during it; the result
    // arrives later in onGraphRan.
    m_graphStarting = true;
    return m_graph->runGraph(renderer);
}

bool KivMediaController::isPreviewing()
{
    if (!m_graph) {
        // The status bar asks every second, also while no graph runs, which is a normal state.
        static std::atomic_bool told{false};
        // exchange returns the previous value, so only the first call without a graph logs, once
        // per process and not once per graph.
        if (!told.exchange(true))
            qInfo() << Q_FUNC_INFO << "graph is not exist!";
        return false;
    }
    return m_graph->isGraphRunning();
}

// Each film still loading gets its own bounded wait, so its decoder is not torn down mid-probe.
void KivMediaController::waitForFilmsReady()
{
    for (int i = 0; i < sceneRecords().size(); ++i) {
        const AVSource& film = sceneRecords()[i];
        if (!isFilmKind(film.type) || film.srcId <= 0 || film.isMediaReady)
            continue;
        qDebug() << Q_FUNC_INFO << "wait for deleting graph!";
        // Id and title are copied because the film reference may dangle once events run and the
        // list changes.
        const int id = film.srcId;
        const QString title = film.title;
        QElapsedTimer waited;
        waited.start();
        // The list may change inside the event loop: the film is looked up by index each pass.
        auto ready = [this, i, id] {
            // A vanished index or another id at that index also ends the wait: the film was
            // removed or moved, so there is nothing left to wait for here.
            return i >= sceneRecords().size() || sceneRecords()[i].srcId != id || sceneRecords()[i].isMediaReady;
        };
        // m_graph is tested on each pass because a handler run by processEvents may delete the
        // graph.
        while (!ready() && m_graph && waited.elapsed() < m_graphDeletionTimeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, kWaitPassMs);
        if (!ready() && waited.elapsed() >= m_graphDeletionTimeoutMs)
            qWarning() << Q_FUNC_INFO << "timeout! waiting for source(" << id << ":" << title << ") is ready.";
    }
}

// Removes the graph and returns only when it is gone or the timeout has passed, so callers must
// test m_graph afterwards. Without a graph it just resets the state at the end.
void KivMediaController::deleteGraph()
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (m_graph) {
        waitForFilmsReady();
        m_deleteGraphDelegate = new DeleteGraphDelegate(this, nullptr);
        // The delegate is the timer's context object: if it is deleted before the timer fires, the
        // call is dropped and cannot reach a later graph.
        QTimer::singleShot(m_graphDeletionDelayMs, m_deleteGraphDelegate, &DeleteGraphDelegate::startDeleteGraph);
        qDebug() << Q_FUNC_INFO << "wait for deleting graph!";
        QElapsedTimer waited;
        waited.start();
        // The timer can fire only while events are pumped, so m_graphDeletionDelayMs counts
        // against this timeout and has to stay below it.
        while (m_graph && waited.elapsed() < m_graphDeletionTimeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, kWaitPassMs);
        if (m_graph)
            qCritical() << Q_FUNC_INFO << "graph still exist!";
        delete m_deleteGraphDelegate;
        m_deleteGraphDelegate = nullptr;
    }
    // Reached with or without a graph, and also after a timeout.
    m_pictures->forget();
    m_graphSize = QSize(-1, -1);
    qDebug() << Q_FUNC_INFO << "leave";
}

// Does the actual removal. Signals are cut and pending outputs forgotten before stopPreview, so
// that stopping does not report to handlers already disconnected. Setting m_graph to null is what
// ends the wait loops in deleteGraph and waitForFilmsReady.
void KivMediaController::launchDeletingGraph()
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (m_graph) {
        disconnectSignals();
        m_outputs->forgetPending();
        qDebug() << Q_FUNC_INFO << "stop preview";
        m_graph->stopPreview();
        qDebug() << Q_FUNC_INFO << "delect graph";
        delete m_graph;
        m_graph = nullptr;
    }
    qDebug() << Q_FUNC_INFO << "leave";
}

void KivMediaController::disconnectSignals()
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (m_graph) {
        // A null receiver drops every connection of that signal, including those made by other
        // objects.
        QObject::disconnect(m_graph, &KivMediaGraph::deleteSinkStatus, nullptr, nullptr);
        QObject::disconnect(m_graph, &KivMediaGraph::createSourceStatus, nullptr, nullptr);
        QObject::disconnect(m_graph, &KivMediaGraph::removeSourceStatus, nullptr, nullptr);
        QObject::disconnect(m_graph, &KivMediaGraph::runGraphStatus, nullptr, nullptr);
        QObject::disconnect(m_graph, &KivMediaGraph::playFilmSourceStatus, nullptr, nullptr);
        QObject::disconnect(m_graph, &KivMediaGraph::pauseFilmSourceStatus, nullptr, nullptr);
        QObject::disconnect(m_graph, &KivMediaGraph::stopFilmSourceStatus, nullptr, nullptr);
        QObject::disconnect(m_graph, &KivMediaGraph::takeSnapshotStatus, nullptr, nullptr);
        QObject::disconnect(m_graph, &KivMediaGraph::mediaReady, nullptr, nullptr);
        QObject::disconnect(m_graph, &KivMediaGraph::addSourceStatus, nullptr, nullptr);
        // With this as receiver, only the controller's own connections go; other listeners stay
        // connected until the graph is deleted.
        QObject::disconnect(m_graph, &KivMediaGraph::compeleteAnimationEffect, this, nullptr);
        QObject::disconnect(m_graph, &KivMediaGraph::sourceError, this, nullptr);
        QObject::disconnect(m_graph, &KivMediaGraph::sourceRecovery, this, nullptr);
    }
    qDebug() << Q_FUNC_INFO << "Leave";
}
