#include "media/KivMediaController.h"

#include "media/KivMediaGraph.h"

#include <QDebug>

void KivMediaController::onGraphRan(RUN_GRAPH_STATUS status)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return;
    }
    if (status == RUN_GRAPH_STATUS_SUCCESS) {
        m_graph->startPreview();
        qDebug("%s run graph ok", Q_FUNC_INFO);
    } else {
        qDebug("%s run graph failed", Q_FUNC_INFO);
    }
    m_graphStarting = false;
}

void KivMediaController::onSourceCreated(SOURCE_STATUS status, int id)
{
    qDebug() << Q_FUNC_INFO << "Entry" << status << id;
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return;
    }
    // A canvas without a capture card's source has no range to follow.
    if (m_captureSourceId >= 0)
        m_graph->enableYuvFullToLimited(m_captureSourceId, isYuvFullToLimited());
    // The pending content goes to its source whatever the status: a failed source ignores it. The
    // placement is the scene's to send.
    if (m_sourceInEdit.srcId == id)
        editSourceContent(m_sourceInEdit);
    else
        qWarning() << Q_FUNC_INFO << "wiil editing source id not found";
    m_sourceInEdit.srcId = -1;
}

void KivMediaController::onSourceRemoved(REMOVE_SOURCE_STATUS status, int id)
{
    qDebug() << Q_FUNC_INFO << "Entry" << status << id;
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return;
    }
    if (status != REMOVE_SOURCE_STATUS_SUCCESS)
        return;
    if (m_graph->deleteSource(id))
        qDebug("%s delete source id:%d succeed!", Q_FUNC_INFO, id);
    else
        qDebug("%s delete video source failed", Q_FUNC_INFO);
}

void KivMediaController::onSinkAdded(ADD_SINK_STATUS status, int sinkId)
{
    qDebug() << Q_FUNC_INFO << "Entry" << status << sinkId;
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return;
    }
    m_addedSinkId = status == ADD_SINK_STATUS_SUCCESS ? sinkId : -1;
}

void KivMediaController::onSinkDeleted(DELETE_SINK_STATUS status, int sinkId)
{
    qDebug() << Q_FUNC_INFO << "Entry" << status << sinkId;
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return;
    }
    if (status == DELETE_SINK_STATUS_SUCCESS && sinkId == m_addedSinkId)
        m_addedSinkId = -1;
}

void KivMediaController::onFilmSourcePlayed(PLAY_FILM_SOURCE_STATUS status, int id)
{
    qDebug() << Q_FUNC_INFO << "Entry" << status << id;
    if (!m_graph)
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
}

void KivMediaController::onFilmSourcePaused(PAUSE_FILM_SOURCE_STATUS status, int id)
{
    qDebug() << Q_FUNC_INFO << "Entry" << status << id;
    if (!m_graph)
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
}

void KivMediaController::onFilmSourceStopped(STOP_FILM_SOURCE_STATUS status, int id)
{
    qDebug() << Q_FUNC_INFO << "Entry" << status << id;
    if (!m_graph)
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
}

void KivMediaController::onSnapshotStatus(SNAPSHOT_STATUS status, int id)
{
    qDebug() << Q_FUNC_INFO << "entry, status:" << status << id;
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return;
    }
    m_snapshotPending = false;
    m_snapshotSucceeded = status == SNAPSHOT_STATUS_SUCCESS;
}

void KivMediaController::onMediaReady(int id)
{
    qDebug() << Q_FUNC_INFO << "entry, source id:" << id;
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return;
    }
    markMediaReady(id);
}

void KivMediaController::deleteSource(int sourceId)
{
    if (!m_graph) {
        qWarning() << Q_FUNC_INFO << "graph is not exist!";
        return;
    }
    qDebug("%s delete source id:%d", Q_FUNC_INFO, sourceId);
    if (!m_graph->removeSourceFromGraphAsync(sourceId))
        qCritical() << Q_FUNC_INFO << "refused by the graph, source" << sourceId;
}
