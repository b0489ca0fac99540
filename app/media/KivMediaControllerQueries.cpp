/*
 * Answers questions about the running graph and passes small commands to it. Methods that need the
 * graph test m_graph first and return a neutral value without one: 0.0, false or -1. Window and
 * screen lists come from the factory and audio levels from their own object, so these work without
 * a graph. captureVideoSource is the one call that waits, pumping events until the snapshot report
 * or a timeout.
 */
#include "media/KivMediaController.h"

#include "media/KivMediaGraph.h"
#include "media/KivMediaGraphFactory.h"
#include "media/MediaCallChecks.h"
#include "models/PlaybackListManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>

namespace {

// Longest time captureVideoSource holds its caller, ten seconds.
constexpr int kSnapshotWaitMs = 10000;
// Limits one round of event handling and does not sleep; the total wait can overrun by about one
// round, or longer if a single handler is slow.
constexpr int kSnapshotPassMs = 100;

} // namespace

QList<double> KivMediaController::getMaxAudioLevels(const QList<AVSource>* sources)
{
    // A null list gives an empty result, as the list is dereferenced right after.
    if (!MediaCallChecks::present(Q_FUNC_INFO, sources, "source list"))
        return {};
    return m_audioLevels->maxLevels(*sources);
}

double KivMediaController::getDisplayFps()
{
    if (!m_graph) {
        // The 0.0 returned here looks the same as a measured rate of zero; callers that must tell
        // them apart need isPreviewing.
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return 0.0;
    }
    return m_graph->getDisplayFps();
}

double KivMediaController::getSourceFps(int sourceId)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return 0.0;
    }
    return m_graph->getSourceFps(sourceId);
}

double KivMediaController::getStreamingUploadBitrate(int sinkId)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return 0.0;
    }
    return m_graph->getStreamingUploadBitrate(sinkId);
}

bool KivMediaController::getFilmState(int sourceId, FILM_STATE& state)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return false;
    }
    return m_graph->getFilmState(sourceId, state);
}

bool KivMediaController::setAudioDelay(int sourceId, int delayMs)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return false;
    }
    // getAudioDelay passes the same second argument, 0; keep the two equal, or a delay set here
    // would not be the one read back.
    if (m_graph->setAudioDelay(sourceId, 0, delayMs))
        return true;
    qCritical() << Q_FUNC_INFO << "refused by the graph, source" << sourceId << "delay" << delayMs;
    return false;
}

// On false for lack of a graph, delayMs is left as the caller set it.
bool KivMediaController::getAudioDelay(int sourceId, int& delayMs)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return false;
    }
    return m_graph->getAudioDelay(sourceId, 0, delayMs);
}

int KivMediaController::addAnimationEffect(QString file)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        // The graph's first effect id is 0: no graph answers as a failed add does.
        return -1;
    }
    qDebug() << Q_FUNC_INFO << "call addAnimationEffect()";
    // Switched on before every add and not switched off here if the add fails;
    // removeAnimationEffect does not switch it off either.
    m_graph->enableAnimationEffect(true);
    const int id = m_graph->addAnimationEffect(file);
    qDebug() << Q_FUNC_INFO << "add video effect:" << id;
    return id;
}

bool KivMediaController::removeAnimationEffect(int effectId)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return false;
    }
    const bool removed = m_graph->removeAnimationEffect(effectId);
    qDebug() << Q_FUNC_INFO << "remove video effect:" << (removed ? "true" : "false");
    return removed;
}

// Turns the asynchronous snapshot into a blocking call. The graph's report is queued to
// onSnapshotStatus, which can run only when the loop below pumps events. Other handlers run there
// too, even one that deletes the graph, so m_graph must not be used after the wait without a new
// check.
bool KivMediaController::captureVideoSource(int sourceId, IMAGE_FORMAT format, QString path)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph not exist!";
        return false;
    }
    if (!MediaCallChecks::fileName(Q_FUNC_INFO, path))
        return false;
    qDebug() << Q_FUNC_INFO << "entry!";
    // A graph that refuses at once (an unknown source, a format it cannot write, a snapshot under
    // way) sends no report; the reports arrive queued, so the flags are set once it accepted.
    if (!m_graph->takeSnapshot(sourceId, format, path)) {
        qCritical() << Q_FUNC_INFO << "refused by the graph, source" << sourceId << "format" << format;
        return false;
    }
    m_snapshotPending = true;
    // Cleared for every accepted request, so the success of an earlier snapshot cannot answer for
    // this one.
    m_snapshotSucceeded = false;
    QElapsedTimer waited;
    waited.start();
    // Ends on the report or after kSnapshotWaitMs, whichever comes first; a request still pending
    // at the end counts as failed.
    while (m_snapshotPending && waited.elapsed() < kSnapshotWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kSnapshotPassMs);
    // A report after the wait does not change this call's answer.
    const bool succeeded = !m_snapshotPending && m_snapshotSucceeded;
    qDebug() << Q_FUNC_INFO << "leave!";
    return succeeded;
}

QString KivMediaController::addSnapshotInfo(QString path)
{
    return PlaybackListManager::getInstance()->insertNewSnapshotInfo(QString(), path);
}

QList<KivGstWindow> KivMediaController::getWindowApplicationList()
{
    // Asked of the factory, so sources can be offered before any graph exists.
    return m_graphFactory->getWindows();
}

QList<KivGstScreen> KivMediaController::getScreenList()
{
    return m_graphFactory->getScreens();
}
