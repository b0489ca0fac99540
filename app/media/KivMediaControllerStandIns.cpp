// The media controller's source operations in their least form: each checks the graph and answers
// as it does when the graph refuses.
#include "media/KivMediaController.h"

#include "core/param/KivGstOverlayParam.h"
#include "graph/KivGstBaseGraph.h"

#include <QDebug>

bool KivMediaController::createSource(AVSource* source)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "Error: Graph not exist!";
        return false;
    }
    qCritical() << Q_FUNC_INFO << "source creation is not available:" << (source ? source->type : -1);
    return false;
}

void KivMediaController::deleteSource(int sourceId)
{
    if (!m_graph) {
        qWarning() << Q_FUNC_INFO << "graph is not exist!";
        return;
    }
    qDebug("%s delete source id:%d", Q_FUNC_INFO, sourceId);
    m_graph->removeSourceFromGraphAsync(sourceId);
}

void KivMediaController::editSource(AVSource* source)
{
    if (!m_graph || !source) {
        qDebug() << Q_FUNC_INFO << "leave, graph is not exist!";
        return;
    }
}

bool KivMediaController::setOverlay(AVSource*)
{
    if (!m_graph)
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
    return false;
}

bool KivMediaController::enableRemoveBackground(AVSource*)
{
    if (!m_graph)
        qCritical() << Q_FUNC_INFO << "Error: Graph not exist!";
    return false;
}

void KivMediaController::editFaceEffect(AVSource&)
{
    if (!m_graph)
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
}

void KivMediaController::editSkinFilter(AVSource&)
{
    if (!m_graph)
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
}

void KivMediaController::getSourceInfo(int id, KivGstSourceInfo& info)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "Error: Graph not exist!";
        return;
    }
    if (id < 0) {
        qCritical() << Q_FUNC_INFO << "Error: Source ID is wrong!";
        return;
    }
    m_graph->getSourceInfo(id, info);
}

bool KivMediaController::getFilmState(int id, FILM_STATE& state)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return false;
    }
    return m_graph->getFilmState(id, state);
}

void KivMediaController::resetZOrder(int id, int zOrder)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return;
    }
    KivGstOverlayParam param = m_graph->getOverlayInfo(id);
    param.zOrder = zOrder;
    m_graph->setOverlayInfo(id, param);
}

void KivMediaController::startPreviewEmpty(QSize canvas, KivGstFrameRate)
{
    qCritical() << Q_FUNC_INFO << "canvas graph is not available:" << canvas;
}

bool KivMediaController::showMacrovisionWarningIcon(QString)
{
    if (!m_graph)
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
    return false;
}

bool KivMediaController::hideMacrovisionWarningIcon()
{
    if (!m_graph)
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
    return false;
}
