#include "graph/KivGstBaseGraph.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/handles/KivGstPipelineStop.h"
#include "core/display/KivGstQWidgetRenderer.h"
#include "core/display/KivGstWindowDisplay.h"
#include "core/system/KivAllocatorArenas.h"
#include "graph/parts/KivGstGraphFrontChecks.h"

#define KIV_LOG_MODULE "BaseGraph"

bool KivGstBaseGraph::runGraph(KivGstRenderer* renderer)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "Renderer Type [%d]", renderer ? int(renderer->getType()) : -1);
    if (mRunning)
        return true;
    if (!mPreview.adoptRenderer(renderer))
        return false;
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
    mGate.markRunning();
    const QByteArray name = QByteArray::number(qulonglong(quintptr(this))) + "Graph";
    mPipeline = gst_pipeline_new(name.constData());
    gst_object_ref_sink(mPipeline);
    // Every GL element of the graph, the canvas's as well as the preview's, draws on Qt's display.
    KivGstWindowDisplay::shareWith(mPipeline);
    mBus.watch(mPipeline);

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
    if (mSources.isMediaStartDeferred()) {
        updateSourceInfo();
        startPendingMediaSources(true);
        return;
    }
    const bool started = mBus.startWait().start(mPipeline);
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

void KivGstBaseGraph::startPreview()
{
    if (mRunning)
        mPreview.startRendering();
}

void KivGstBaseGraph::stopPreview()
{
    if (mRunning)
        mPreview.stopRendering();
}

bool KivGstBaseGraph::setPreviewResolution(QSize size)
{
    return KivGstFrontChecks::pictureSize(__func__, size) && mPreview.setResolution(size);
}

bool KivGstBaseGraph::setPreviewLatency(qint64 ms)
{
    if (!KivGstFrontChecks::within(__func__, KivGstFrontLimits::kPreviewLatency, double(ms)))
        return false;
    // The preview's sink takes its offset when it is built.
    if (mRunning)
        return KivGstFrontChecks::refuse(__func__, "latency", QStringLiteral("%1 ms: the graph runs").arg(ms));
    mPreview.setLatency(ms);
    return true;
}

void KivGstBaseGraph::stopGraph()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mGate.markStopped();
    // An audio start still joining works on the pipeline: it ends before the pipeline does.
    mSources.stopWorkers();
    mPreview.disconnectSinkSignals();
    KivGst::stopPipeline(mPipeline);
    mPreview.releaseTap();
    mBus.detach();

    deleteSources();
    if (mPipeline) {
        gst_object_unref(mPipeline);
        mPipeline = nullptr;
    }
    removeSourceData();
    mOutputs.sinkControl().deleteSinksAndEncoders();
    deleteOutputs();
    forgetPipelineElements();
    mRunning = false;
    // The pipeline's streaming threads freed their frames into the allocator's arenas, which keep
    // them mapped: what is free goes back to the system with the pipeline.
    KivAllocatorArenas::giveBack();
}

// The pipeline took its elements with it; nothing may point into it any more.
void KivGstBaseGraph::forgetPipelineElements()
{
    mAudioMixer.forget();
    mOutputs.tees().forget();
    mPreview.forgetPipelineElements();
    mOverlays.forgetPipelineElements();
}
