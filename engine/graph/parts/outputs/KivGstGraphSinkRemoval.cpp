#include "graph/parts/outputs/KivGstGraphSinks.h"

#include "core/logging/KivGstLog.h"
#include "core/system/KivAllocatorArenas.h"
#include "graph/parts/outputs/KivGstGraphEncoders.h"
#include "graph/parts/outputs/KivGstGraphOutputHost.h"
#include "graph/parts/outputs/KivGstGraphOutputs.h"
#include "graph/parts/outputs/KivGstGraphTees.h"
#include "graph/parts/sources/KivGstSourceTable.h"
#include "output/encoder/KivGstEncoder.h"
#include "output/sink/KivGstSink.h"
#include "output/sink/KivGstStreamSink.h"
#include "output/sink/VirtualVideoSink.h"
#include "output/webrtc/KivGstWebrtc.h"
#include "source/Source.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

using ZuririVEV::Sink::VirtualVideoSink;

bool KivGstGraphSinks::deleteSink(int id)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_DEBUG, "sink id: %d", id);
    QMutexLocker locker(&mGraphChangeLock);
    if (mOutputs.takeEndedOnFailure(id)) {
        KIVLOG(LOG_LEVEL_INFO, "sink %d already ended on its failure", id);
        return true;
    }
    KivGstSink* sink = findSink(id, false);
    if (!sink) {
        KIVLOG(LOG_LEVEL_ERROR, "sink not found [id: %d]", id);
        return false;
    }
    if (sink->getType() == SINK_TYPE_VIRTUAL_VIDEO) {
        // The graph forgets the sink once it reports that it has left the pipeline.
        auto* virtualSink = qobject_cast<VirtualVideoSink*>(sink);
        mHost.outputWatchVirtualSinkDeletion(virtualSink);
        virtualSink->stop();
        return true;
    }
    if (sink->getType() == SINK_TYPE_PREVIEW) {
        sink->stop();
        return true;
    }
    return deleteEncodedSink(sink);
}

// A refused deletion leaves the sink, its source branch and the audio-tee count as they were.
bool KivGstGraphSinks::deleteEncodedSink(KivGstSink* sink)
{
    KivGstSink* stopped = sink;
    auto* stream = sink->getType() == SINK_TYPE_STREAM ? dynamic_cast<KivGstStreamSink*>(sink) : nullptr;
    if (stream && stream->getBackupSinkId() != -1) {
        stopped = findSink(stream->getBackupSinkId(), false);
        if (!stopped) {
            KIVLOG(LOG_LEVEL_ERROR, "sink not found by backup sink id %d", stream->getBackupSinkId());
            return false;
        }
    }
    KivGstEncoder* encoder = findEncoder(sink->getSinkCallbackData()->encoderId);
    const bool countedOnAudioTee =
        sink->getType() != SINK_TYPE_WEBRTC && encoder && mEncoders.consumesAudioTee(encoder);
    if (countedOnAudioTee && mTees.audioTeeConsumers == 1 && !reconnectAudioFakeSinkBin()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to reconnect audio fakesink bin");
        return false;
    }
    const KivGstSourceTable& sources = mHost.outputSources();
    if (encoder && encoder->isVideoPassThroughMode() && sources.count(SOURCE_TYPE_VIDEO_CAPTURE) == 1
        && !sources.first(SOURCE_TYPE_VIDEO_CAPTURE)->removeSourceSink()) {
        KIVLOG(LOG_LEVEL_ERROR, "fail to remove source sink of encoder");
        return false;
    }
    if (countedOnAudioTee && mTees.audioTeeConsumers > 0)
        --mTees.audioTeeConsumers;
    auto* webrtc = sink->getType() == SINK_TYPE_WEBRTC ? dynamic_cast<KivGstWebrtc*>(sink) : nullptr;
    if (webrtc && !webrtc->padIsLinked()) {
        const int id = sink->getId();
        if (encoder && encoder->hasSink(id) && encoder->getSinkCount() > 1)
            encoder->removeSink(id);
        findSink(id, true);
        destroySink(sink);
        mHost.outputTellSinkDeleted(DELETE_SINK_STATUS_SUCCESS, id);
        return true;
    }
    if (stopped->hasFailed()) {
        // A failed output may be holding its encoder's branch: it cannot drain, so it is taken
        // down at once, which also frees that branch.
        stopped->onStopGraph();
        mHost.outputSinkStopped(stopped->getId());
        return true;
    }
    stopped->stop();
    return true;
}

bool KivGstGraphSinks::reconnectAudioFakeSinkBin()
{
    const bool connected = mTees.connectAudioFakeSinkBin();
    if (!connected)
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio fakesink bin");
    return connected;
}

void KivGstGraphSinks::onSinkStopped(int sinkId)
{
    QMutexLocker locker(&mGraphChangeLock);
    KivGstSink* sink = findSink(sinkId, false);
    if (!sink || sink->isStopPending())
        return;
    KivGstEncoder* encoder = findEncoder(sink->getSinkCallbackData()->encoderId);
    if (!encoder) {
        findSink(sinkId, true);
        destroySink(sink);
        reportSinkDeleted(sinkId);
        return;
    }
    encoder->removeSink(sinkId);
    if (encoder->getSinkCount() == 0) {
        // The encoder's removal completes this sink (onEncoderRemoved); it may still be deleted
        // by id until then, so its callback record stays with it.
        sink->setStopPending(true);
        return;
    }
    findSink(sinkId, true);
    destroySink(sink);
    KivGstSink* main = mOutputs.findStreamOfBackup(sinkId);
    if (!main) {
        reportSinkDeleted(sinkId);
        return;
    }
    // A stream whose backup recording failed is reported as failed with it.
    if (mOutputs.forgetFailedSink(sinkId))
        mOutputs.noteFailedSink(main->getId());
    main->stop();
}

void KivGstGraphSinks::onEncoderRemoved(int sinkId)
{
    {
        QMutexLocker locker(&mGraphChangeLock);
        if (KivGstSink* sink = findSink(sinkId, true))
            destroySink(sink);
    }
    if (mTees.videoTeeUnused())
        mTees.removeVideoTee(sinkId);
    else
        reportSinkDeleted(sinkId);
}

// Whoever deletes a sink frees its callback record, and nobody else.
void KivGstGraphSinks::destroySink(KivGstSink* sink)
{
    // Its outcome is known once its output is closed: a recording that holds no frame fails there.
    sink->onStopGraph();
    noteSinkOutcome(sink);
    SinkCallbackData* data = sink->getSinkCallbackData();
    delete sink;
    delete data;
    // The output's frames, encoder and muxer (its encoder is gone before its last sink) left free
    // blocks among the running graph's, which the allocator would keep mapped for the graph's life:
    // every recording restarted in a long session added tens of megabytes.
    KivAllocatorArenas::giveBack();
}

void KivGstGraphSinks::deleteSinksAndEncoders()
{
    QMutexLocker locker(&mGraphChangeLock);
    for (KivGstSink* sink : mOutputs.takeSinks()) {
        SinkCallbackData* data = sink->getSinkCallbackData();
        delete sink;
        delete data;
    }
    qDeleteAll(mOutputs.takeEncoders());
}

// A sink whose file or connection failed is reported as such when it is gone.
void KivGstGraphSinks::noteSinkOutcome(KivGstSink* sink)
{
    if (!sink->hasFailed())
        return;
    KIVLOG(LOG_LEVEL_ERROR, "sink %d failed: its output is incomplete", sink->getId());
    QMutexLocker locker(&mGraphChangeLock);
    mOutputs.noteFailedSink(sink->getId());
}

void KivGstGraphSinks::reportSinkDeleted(int sinkId)
{
    QMutexLocker locker(&mGraphChangeLock);
    const bool failed = mOutputs.forgetFailedSink(sinkId);
    mHost.outputTellSinkDeleted(failed ? DELETE_SINK_STATUS_FAILURE : DELETE_SINK_STATUS_SUCCESS, sinkId);
}
