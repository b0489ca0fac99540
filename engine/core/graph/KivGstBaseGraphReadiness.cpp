/*
 * Reacts to the status reports of server, network and media sources by attaching a source the
 * graph does not hold yet and passing the result on as Qt signals.
 */
#include "core/graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"
#include "source/Source.h"

#define KIV_LOG_MODULE "BaseGraph"

bool KivGstBaseGraph::prepareSourceForGraph(Source*, bool)
{
    return true;
}

void KivGstBaseGraph::onServerSourceCreate(int id, ADD_SOURCE_STATUS status)
{
    Source* source = findServerSource(id, false);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "source id [%d] not found", id);
        return;
    }
    // A report for a source the graph already holds ends here, without a second attachment or
    // signal.
    if (getSourceFromGraph(id))
        return;
    attachSource(source);
    Q_EMIT addSourceStatus(status, id);
}

void KivGstBaseGraph::onClientStatus(int id, SERVER_SOURCE_CLIENT_STATUS status)
{
    Q_EMIT clientStatus(id, status);
    if (status == SERVER_SOURCE_CLIENT_REMOVED)
        reconnectServerSourceFromGraph(id);
}

void KivGstBaseGraph::onMediaSourceReady(int id, ADD_SOURCE_STATUS status)
{
    if (status == ADD_SOURCE_STATUS_SUCCESS)
        Q_EMIT mediaSourceReady(id);
}

void KivGstBaseGraph::onNetworkSourceReady(int id, ADD_SOURCE_STATUS status)
{
    Source* source = findNetworkSource(id, false);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "source id [%d] not found", id);
        return;
    }
    // Comes before the graph and status checks, so it also runs for a failed source and for one
    // already attached.
    startNextPendingMediaSource();
    if (!getSourceFromGraph(id)) {
        attachSource(source);
        Q_EMIT addSourceStatus(status, id);
    }
    // While a deferred start is set, mediaReady is held back unless startDeferredPipeline
    // succeeds.
    if (mDeferredMediaStart && !startDeferredPipeline())
        return;
    if (status == ADD_SOURCE_STATUS_SUCCESS)
        Q_EMIT mediaReady(id);
}
