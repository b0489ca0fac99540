#include "graph/parts/sources/KivGstGraphSources.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/handles/KivThread.h"
#include "graph/parts/KivGstGraphFrontChecks.h"
#include "graph/parts/KivGstGraphSyncCalls.h"
#include "source/Source.h"
#include "source/VideoCaptureSource.h"
#include "source/audio/AudioCaptureSource.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

namespace {
// Readiness of these kinds is reported later, which also attaches them.
bool reportsReadinessLater(SOURCE_TYPE type)
{
    return type == SOURCE_TYPE_AUDIO_CAPTURE || type == SOURCE_TYPE_FILM || type == SOURCE_TYPE_NETWORK;
}
} // namespace

KivGstGraphSources::KivGstGraphSources(std::unique_ptr<Host> host, QRecursiveMutex& graphChangeLock,
                                       KivGstGraphSyncCalls& syncCalls, KivGstGraphAudioMixer& audioMixer)
    : mHost(std::move(host)), mGraphChangeLock(graphChangeLock), mSyncCalls(syncCalls), mAudioMixer(audioMixer)
{
}

KivGstGraphSources::~KivGstGraphSources()
{
    stopWorkers();
}

void KivGstGraphSources::stopWorkers()
{
    mStopping = true;
    mAudioStartWorker.reset();
    mRemovalWorker.reset();
    mStopping = false;
}

bool KivGstGraphSources::addAsync(const char* call, int id)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d", id);
    return notAttached(call, id) && mHost->onAddSourceToGraph(true, id);
}

// The completion of a synchronous call only touches the graph's own turn, which outlives the
// worker that may complete it.
bool KivGstGraphSources::addSync(const char* call, int id)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d", id);
    if (!notAttached(call, id) || !mSyncCalls.begin(id))
        return false;
    const bool added = mHost->onAddSourceToGraph(false, id);
    return mSyncCalls.await("adding the source to the graph", id) && added;
}

// A second attachment would link the source's branch to the mixers twice.
bool KivGstGraphSources::notAttached(const char* call, int id) const
{
    if (!attached(id))
        return true;
    return KivGstFrontChecks::refuse(call, "source", QStringLiteral("%1 is already attached").arg(id));
}

bool KivGstGraphSources::addOnce(bool async, int id)
{
    bool readyLater = false;
    const bool added = addSourceToGraph(async, id, readyLater);
    // A synchronous call ends with this attempt, unless a later readiness report ends it.
    if (!async && !readyLater)
        mSyncCalls.complete();
    return added;
}

// An audio capture device is put into the requested format before it joins the graph.
bool KivGstGraphSources::prepareSourceForGraph(Source* source)
{
    auto* audio = dynamic_cast<AudioCaptureSource*>(source);
    return !audio || audio->commitDeviceFormatToSystem();
}

bool KivGstGraphSources::addSourceToGraph(bool async, int id, bool& readyLater)
{
    Source* source = find(id, kAllKinds, false);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "Source id %d is not found.", id);
        return false;
    }
    if (!prepareSourceForGraph(source)) {
        KIVLOG(LOG_LEVEL_ERROR, "source id %d not found", id);
        return false;
    }
    if (source->getType() == SOURCE_TYPE_FILM)
        mHost->prepareFilm(source, async);
    if (mHost->isRunning() && !mHost->addDynamicSource(id, async)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to dynamic add the source %d to the graph.", id);
        return false;
    }
    if (mHost->isRunning() && reportsReadinessLater(source->getType())) {
        readyLater = true;
        return true;
    }
    attach(source);
    if (async)
        mHost->addSourceStatus(ADD_SOURCE_STATUS_SUCCESS, id);
    return true;
}

bool KivGstGraphSources::removeAsync(int id)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d", id);
    return removeSourceFromGraph(true, id);
}

// A detachment that the completion reports as failed is a failure of the call too.
bool KivGstGraphSources::removeSync(int id)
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

bool KivGstGraphSources::removeSourceFromGraph(bool async, int id)
{
    bool removed = false;
    {
        QMutexLocker graphLocker(&mGraphChangeLock);
        QMutexLocker sourceLocker(&lock());
        removed = detachFromRunningGraph(async, id);
    }
    // A synchronous call ends here when nothing was detached; else the detachment ends it.
    if (!async && !removed)
        mSyncCalls.complete();
    return removed;
}

// Called with the graph-change and source locks held.
bool KivGstGraphSources::detachFromRunningGraph(bool async, int id)
{
    Source* source = attached(id);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "source id %d is not in graph", id);
        return false;
    }
    if (!mHost->isRunning()) {
        detach(source);
        if (async)
            mHost->removeSourceStatus(REMOVE_SOURCE_STATUS_SUCCESS, id);
        else
            mSyncCalls.complete();
        return true;
    }
    if (source->getType() == SOURCE_TYPE_VIDEO_CAPTURE) {
        if (auto* capture = dynamic_cast<VideoCaptureSource*>(source))
            QObject::disconnect(capture, &VideoCaptureSource::deviceStopped, nullptr, nullptr);
    }
    const RemoveSourceCallback done = async ? removeDynamicSourceCb : removeDynamicSourceSyncCb;
    if (!mHost->removeDynamicSource(id, done, this)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to dynamic remove source [source id: %d]", id);
        return false;
    }
    detach(source);
    return true;
}

// The detachment worker calls back here once the source has left the pipeline.
void KivGstGraphSources::removeDynamicSourceCb(REMOVE_SOURCE_STATUS status, int id, void* data)
{
    static_cast<KivGstGraphSources*>(data)->onRemoveDynamicSource(status, id, true);
}

void KivGstGraphSources::removeDynamicSourceSyncCb(REMOVE_SOURCE_STATUS status, int id, void* data)
{
    static_cast<KivGstGraphSources*>(data)->onRemoveDynamicSource(status, id, false);
}

// The pipeline plays again; then the status is reported, or the synchronous remover woken.
void KivGstGraphSources::onRemoveDynamicSource(REMOVE_SOURCE_STATUS status, int id, bool report)
{
    resumeAfterRemoval();
    if (report) {
        mHost->removeSourceStatus(status, id);
        return;
    }
    mSyncRemoveStatus = status;
    mSyncCalls.complete();
}

void KivGstGraphSources::resumeAfterRemoval()
{
    if (!GraphHelper::changePipelineState(mHost->pipeline(), GST_STATE_PLAYING))
        KIVLOG(LOG_LEVEL_ERROR, "failed to change state to playing");
}

// The hold lasts from the request until the callback has rebuilt the source.
bool KivGstGraphSources::reconnectServerSource(int id)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d", id);
    KivReconnectHold hold = KivPermit::take(mReconnectHold);
    QMutexLocker locker(&mGraphChangeLock);
    Source* source = attached(id);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "source id %d is not in graph", id);
        return false;
    }
    if (!mHost->isRunning()) {
        KIVLOG(LOG_LEVEL_ERROR, "pipeline is not running [source id: %d]", id);
        return false;
    }
    if (source->getType() != SOURCE_TYPE_SERVER)
        return true;
    // The removal's callback ends the hold; handed over first, as it may come before the return.
    mReconnectHandOff.hand(std::move(hold));
    if (!mHost->removeDynamicSource(id, onReconnectServerSourceDone, this)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to dynamic remove source [source id: %d]", id);
        mReconnectHandOff.takeBack();
        return false;
    }
    return true;
}

void KivGstGraphSources::onReconnectServerSourceDone(REMOVE_SOURCE_STATUS status, int id, void* data)
{
    auto* sources = static_cast<KivGstGraphSources*>(data);
    if (status == REMOVE_SOURCE_STATUS_SUCCESS)
        sources->onReconnectServerSource(id);
    else
        sources->mReconnectHandOff.takeBack().release();
}

// The source left the pipeline: it builds its elements anew and the reconnection's hold ends.
void KivGstGraphSources::onReconnectServerSource(int id)
{
    KivReconnectHold hold = mReconnectHandOff.takeBack();
    GstElement* pipeline = mHost->pipeline();
    GraphHelper::changePipelineState(pipeline, GST_STATE_PLAYING);
    if (Source* source = attached(id))
        source->createGraph(pipeline);
    else
        KIVLOG(LOG_LEVEL_ERROR, "source %d is not in graph", id);
}

// WebRTC sources outlive a stop, but not the pipeline: their part of it is taken down here, so
// that no late signalling message reaches an element that is gone. The others are taken out of the
// table under its lock and deleted outside it: a source's deletion may wait for a worker of its own
// that reports readiness into the table.
void KivGstGraphSources::deleteAll()
{
    QList<Source*> taken;
    {
        QMutexLocker locker(&lock());
        for (Source* source : ofKind(SOURCE_TYPE_WEBRTC))
            source->removeGraph(mHost->pipeline());
        for (const KivGstSourceKind& row : kinds()) {
            if (!row.outlivesStop)
                taken += takeAll(row.kind);
        }
        detachAll();
        clearPendingMedia();
    }
    qDeleteAll(taken);
    mHost->deleteRtspServers();
}

void KivGstGraphSources::deleteWebrtcSources()
{
    qDeleteAll(takeAll(SOURCE_TYPE_WEBRTC));
}

// Media sources build their decoding part one after another: the next one starts when the
// previous one reports that it is ready.
void KivGstGraphSources::startPendingMedia(bool started)
{
    queueAttachedMedia();
    if ((started || mDeferredMediaStart) && hasPendingMedia())
        startNextPendingMediaSource();
}

void KivGstGraphSources::startNextPendingMediaSource()
{
    if (Source* next = takeNextPendingMedia())
        next->createGraph(mHost->pipeline());
}
