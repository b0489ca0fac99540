#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "core/KivPermit.h"
#include "source/Source.h"
#include "source/VideoCaptureSource.h"
#include "source/media/FilmSource.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

namespace {
// Readiness of these kinds is reported later, which also attaches them.
bool reportsReadinessLater(SOURCE_TYPE type)
{
    return type == SOURCE_TYPE_AUDIO_CAPTURE || type == SOURCE_TYPE_FILM || type == SOURCE_TYPE_NETWORK;
}
} // namespace

bool KivGstBaseGraph::addSourceToGraphAsync(int id)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d", id);
    return onAddSourceToGraph(true, id);
}

// The completion of a synchronous call only touches the graph's own turn, which outlives the
// worker that may complete it.
bool KivGstBaseGraph::addSourceToGraphSync(int id)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d", id);
    if (!mSyncCalls.begin(id))
        return false;
    const bool added = onAddSourceToGraph(false, id);
    return mSyncCalls.await("adding the source to the graph", id) && added;
}

bool KivGstBaseGraph::onAddSourceToGraph(bool async, int id)
{
    bool readyLater = false;
    const bool added = addSourceToGraph(async, id, readyLater);
    // A synchronous call ends with this attempt, unless a later readiness report ends it.
    if (!async && !readyLater)
        mSyncCalls.complete();
    return added;
}

bool KivGstBaseGraph::addSourceToGraph(bool async, int id, bool& readyLater)
{
    Source* source = findCreatedSource(id);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "Source id %d is not found.", id);
        return false;
    }
    if (!prepareSourceForGraph(source, async)) {
        KIVLOG(LOG_LEVEL_ERROR, "source id %d not found", id);
        return false;
    }
    if (source->getType() == SOURCE_TYPE_FILM) {
        connectFilmSignals(source);
        // A synchronous attachment waits for the film's part to be built, not for its signal.
        if (auto* film = dynamic_cast<FilmSource*>(source); film && !async)
            film->setAddFilmCb(&KivGstBaseGraph::onAddUriSourceCb, this);
    }
    if (mRunning && !addDynamicSource(id, async)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to dynamic add the source %d to the graph.", id);
        return false;
    }
    if (mRunning && reportsReadinessLater(source->getType())) {
        readyLater = true;
        return true;
    }
    attachSource(source);
    if (async)
        Q_EMIT addSourceStatus(ADD_SOURCE_STATUS_SUCCESS, id);
    return true;
}

bool KivGstBaseGraph::removeSourceFromGraphAsync(int id)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d", id);
    return removeSourceFromGraph(true, id);
}

// A detachment that the completion reports as failed is a failure of the call too.
bool KivGstBaseGraph::removeSourceFromGraphSync(int id)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d", id);
    if (!mSyncCalls.begin(id))
        return false;
    mSyncRemoveStatus = REMOVE_SOURCE_STATUS_SUCCESS;
    const bool removed = removeSourceFromGraph(false, id);
    if (!mSyncCalls.await("removing the source from the graph", id))
        return false;
    return removed && mSyncRemoveStatus == REMOVE_SOURCE_STATUS_SUCCESS;
}

bool KivGstBaseGraph::removeSourceFromGraph(bool async, int id)
{
    bool removed = false;
    {
        QMutexLocker graphLocker(&mGraphChangeLock);
        QMutexLocker sourceLocker(&mSources.lock());
        removed = detachFromRunningGraph(async, id);
    }
    // A synchronous call ends here when nothing was detached; else the detachment ends it.
    if (!async && !removed)
        mSyncCalls.complete();
    return removed;
}

// Called with the graph-change and source locks held.
bool KivGstBaseGraph::detachFromRunningGraph(bool async, int id)
{
    Source* source = getSourceFromGraph(id);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "source id %d is not in graph", id);
        return false;
    }
    if (!mRunning) {
        mSources.detach(source);
        if (async)
            Q_EMIT removeSourceStatus(REMOVE_SOURCE_STATUS_SUCCESS, id);
        else
            mSyncCalls.complete();
        return true;
    }
    if (source->getType() == SOURCE_TYPE_VIDEO_CAPTURE) {
        if (auto* capture = dynamic_cast<VideoCaptureSource*>(source))
            QObject::disconnect(capture, &VideoCaptureSource::deviceStopped, nullptr, nullptr);
    }
    const RemoveSourceCallback done = async ? removeDynamicSourceCb : removeDynamicSourceSyncCb;
    if (!removeDynamicSource(id, done, this)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to dynamic remove source [source id: %d]", id);
        return false;
    }
    mSources.detach(source);
    return true;
}

// The detachment worker calls back here once the source has left the pipeline.
void KivGstBaseGraph::removeDynamicSourceCb(REMOVE_SOURCE_STATUS status, int id, void* data)
{
    static_cast<KivGstBaseGraph*>(data)->onRemoveDynamicSource(status, id, true);
}

void KivGstBaseGraph::removeDynamicSourceSyncCb(REMOVE_SOURCE_STATUS status, int id, void* data)
{
    static_cast<KivGstBaseGraph*>(data)->onRemoveDynamicSource(status, id, false);
}

// The pipeline plays again; then the status is reported, or the synchronous remover woken.
void KivGstBaseGraph::onRemoveDynamicSource(REMOVE_SOURCE_STATUS status, int id, bool report)
{
    resumeAfterRemoval();
    if (report) {
        Q_EMIT removeSourceStatus(status, id);
        return;
    }
    mSyncRemoveStatus = status;
    mSyncCalls.complete();
}

void KivGstBaseGraph::resumeAfterRemoval()
{
    if (!GraphHelper::changePipelineState(mPipeline, GST_STATE_PLAYING))
        KIVLOG(LOG_LEVEL_ERROR, "failed to change state to playing");
}

// The hold lasts from the request until the callback has rebuilt the source.
bool KivGstBaseGraph::reconnectServerSourceFromGraph(int id)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d", id);
    KivReconnectHold hold = KivPermit::take(mReconnectHold);
    QMutexLocker locker(&mGraphChangeLock);
    Source* source = getSourceFromGraph(id);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "source id %d is not in graph", id);
        return false;
    }
    if (!mRunning) {
        KIVLOG(LOG_LEVEL_ERROR, "pipeline is not running [source id: %d]", id);
        return false;
    }
    if (source->getType() != SOURCE_TYPE_SERVER)
        return true;
    // The removal's callback ends the hold; handed over first, as it may come before the return.
    mReconnectHandOff.hand(std::move(hold));
    if (!removeDynamicSource(id, onReconnectServerSourceDone, this)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to dynamic remove source [source id: %d]", id);
        mReconnectHandOff.takeBack();
        return false;
    }
    return true;
}

void KivGstBaseGraph::onReconnectServerSourceDone(REMOVE_SOURCE_STATUS status, int id, void* data)
{
    auto* graph = static_cast<KivGstBaseGraph*>(data);
    if (status == REMOVE_SOURCE_STATUS_SUCCESS)
        graph->onReconnectServerSource(id);
    else
        graph->mReconnectHandOff.takeBack().release();
}

// The source left the pipeline: it builds its elements anew and the reconnection's hold ends.
void KivGstBaseGraph::onReconnectServerSource(int id)
{
    KivReconnectHold hold = mReconnectHandOff.takeBack();
    GraphHelper::changePipelineState(mPipeline, GST_STATE_PLAYING);
    if (Source* source = getSourceFromGraph(id))
        source->createGraph(mPipeline);
    else
        KIVLOG(LOG_LEVEL_ERROR, "source %d is not in graph", id);
}
