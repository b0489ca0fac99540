#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "core/KivGstPipelineStop.h"
#include "core/KivGstQWidgetRenderer.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QThread>

#define KIV_LOG_MODULE "BaseGraph"

namespace {
constexpr unsigned long kAsyncStartTimeoutMs = 4000;
} // namespace

bool KivGstBaseGraph::runGraph(KivGstRenderer* renderer)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "Renderer Type [%d]", renderer ? int(renderer->getType()) : -1);
    if (mRunning)
        return true;
    if (!renderer) {
        KIVLOG(LOG_LEVEL_ERROR, "Renderer is null.");
        return false;
    }
    if (renderer->getType() != KivGstRenderer::TYPE_QWIDGET) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown renderer type %d", int(renderer->getType()));
        return false;
    }
    mPreview.setRenderer(
        std::make_unique<KivGstQWidgetRenderer>(static_cast<KivGstQWidgetRenderer*>(renderer)->getView()));
    if (!createAndRunPipeline()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create and run graph");
        return false;
    }
    return true;
}

bool KivGstBaseGraph::runGraph()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (mRunning)
        return true;
    if (!createAndRunPipeline()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create and run graph");
        return false;
    }
    return true;
}

bool KivGstBaseGraph::createAndRunPipeline()
{
    if (mPipeline) {
        KIVLOG(LOG_LEVEL_ERROR, "the graph already has a pipeline");
        return false;
    }
    const QByteArray name = QByteArray::number(qulonglong(quintptr(this))) + "Graph";
    mPipeline = gst_pipeline_new(name.constData());
    gst_object_ref_sink(mPipeline);
    mBus = gst_element_get_bus(mPipeline);
    mBusDetached = false;
    mBusWatchId = gst_bus_add_watch(mBus, onBusMessage, this);

    if (!mOutputs.tees().createSourceGraph()) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create source graph.");
        return false;
    }
    updateSourceInfo();
    if (!mOutputs.tees().connectPreviewSink()) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create preview graph.");
        return false;
    }
    playGraph();
    return true;
}

void KivGstBaseGraph::playGraph()
{
    if (mDeferredMediaStart) {
        updateSourceInfo();
        startPendingMediaSources(true);
        return;
    }
    {
        QMutexLocker locker(&mAsyncDoneMutex);
        mAsyncDone = false;
    }
    const GstStateChangeReturn change = gst_element_set_state(mPipeline, GST_STATE_PLAYING);
    bool started = change == GST_STATE_CHANGE_SUCCESS || change == GST_STATE_CHANGE_NO_PREROLL;
    if (change == GST_STATE_CHANGE_ASYNC)
        started = waitForAsyncStart(change);

    const RUN_GRAPH_STATUS status = started ? RUN_GRAPH_STATUS_SUCCESS : RUN_GRAPH_STATUS_FAILURE;
    if (started) {
        mRunning = true;
        updateSourceInfo();
    } else {
        KivGst::stopPipeline(mPipeline);
        KIVLOG(LOG_LEVEL_ERROR, "Failed to run graph.");
    }
    KIVLOG(LOG_LEVEL_DEBUG, "Run graph procedure completed. Status: %d", status);
    Q_EMIT runGraphStatus(status);
    startPendingMediaSources(started);
}

// The bus handler sets mAsyncDone when the pipeline has reached its state.
bool KivGstBaseGraph::waitForAsyncStart(GstStateChangeReturn)
{
    QDeadlineTimer deadline(kAsyncStartTimeoutMs);
    bool done = false;
    {
        QMutexLocker locker(&mAsyncDoneMutex);
        while (!mAsyncDone && !deadline.hasExpired())
            mAsyncDoneCondition.wait(&mAsyncDoneMutex, deadline);
        done = mAsyncDone;
    }
    // After async-done the pipeline still moves its children on to playing, also when it was done
    // before the wait began; let it finish.
    const GstClockTime settle = done ? GstClockTime(deadline.remainingTime()) * GST_MSECOND : 0;
    GstState current = GST_STATE_NULL;
    const GstStateChangeReturn query = gst_element_get_state(mPipeline, &current, nullptr, settle);
    return query == GST_STATE_CHANGE_SUCCESS && current == GST_STATE_PLAYING;
}

gboolean KivGstBaseGraph::onBusMessage(GstBus*, GstMessage* message, gpointer data)
{
    auto* graph = static_cast<KivGstBaseGraph*>(data);
    if (graph->mDestroying)
        return TRUE;
    QMutexLocker locker(&graph->mBusCallbackLock);
    if (graph->mBusDetached)
        return TRUE;
    graph->onHandleBusMessage(message, graph);
    return TRUE;
}

// Once this returns, no bus callback runs and none will start.
void KivGstBaseGraph::detachBusWatch()
{
    if (mBusWatchId != 0) {
        gst_bus_remove_watch(mBus);
        mBusWatchId = 0;
    }
    {
        QMutexLocker locker(&mBusCallbackLock);
        mBusDetached = true;
    }
    if (mBus) {
        gst_object_unref(mBus);
        mBus = nullptr;
    }
}

void KivGstBaseGraph::startPreview()
{
    if (!mRunning)
        return;
    if (!mPreview.renderer()) {
        KIVLOG(LOG_LEVEL_ERROR, "no renderer found");
        return;
    }
    mPreview.setRendering(true);
    KIVLOG(LOG_LEVEL_INFO, "start previewing");
}

void KivGstBaseGraph::stopPreview()
{
    if (!mRunning || !mPreview.renderer())
        return;
    mPreview.setRendering(false);
    KIVLOG(LOG_LEVEL_INFO, "stop previewing");
}

bool KivGstBaseGraph::setPreviewResolution(QSize size)
{
    return mPreview.setResolution(size);
}

bool KivGstBaseGraph::setPreviewLatency(qint64 ms)
{
    if (mRunning)
        return false;
    mPreview.setLatency(ms);
    return true;
}

void KivGstBaseGraph::stopGraph()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mPreview.disconnectSinkSignals();
    KivGst::stopPipeline(mPipeline);
    mPreview.releaseTap();
    detachBusWatch();

    deleteSources();
    if (mPipeline) {
        gst_object_unref(mPipeline);
        mPipeline = nullptr;
    }
    removeSourceData();
    mOutputs.sinkControl().deleteSinksAndEncoders();
    deleteOutputs();
    forgetPipelineElements();
}

// The pipeline took its elements with it; nothing may point into it any more.
void KivGstBaseGraph::forgetPipelineElements()
{
    mAudioMixer.forget();
    mOutputs.tees().forget();
    mPreview.forgetPipelineElements();
}
