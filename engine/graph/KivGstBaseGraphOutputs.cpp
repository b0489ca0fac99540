#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstHandle.h"
#include "core/KivGstLog.h"
#include "output/encoder/KivGstEncoder.h"
#include "output/sink/KivGstSink.h"
#include "output/sink/KivGstStreamSink.h"
#include "output/sink/PreviewSink.h"
#include "output/webrtc/KivGstWebrtc.h"
#include "source/Source.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

// The pipeline is gone: outputs that lived in it go with it.
void KivGstBaseGraph::deleteOutputs()
{
    mSnapshots.release();
}

// One more view of the graph's video, fed straight from its video tee.
int KivGstBaseGraph::addPrevew(KivGstRenderer* renderer)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_DEBUG, "renderer: %p", static_cast<void*>(renderer));
    if (!mRunning) {
        KIVLOG(LOG_LEVEL_WARNING, "graph is not running");
        return -1;
    }
    GstElement* tee = mOutputTee ? mOutputTee : mVideoTee;
    if (!tee) {
        KIVLOG(LOG_LEVEL_ERROR, "tee not found");
        return -1;
    }
    KivGst::Handle<GstPad> pad = KivGst::adopt(gst_element_request_pad_simple(tee, "src_%u"));
    QMutexLocker locker(&mGraphChangeLock);
    const int sinkId = mOutputs.takeSinkId();
    auto* sink = new ZuririVEV::Sink::PreviewSink(sinkId, mPipeline, renderer, mVideoOutput,
                                                  new SinkCallbackData{this, sinkId, -1});
    g_autoptr(GstCaps) caps = pad ? gst_pad_get_current_caps(pad.get()) : nullptr;
    if (!caps && pad)
        caps = gst_pad_query_caps(pad.get(), nullptr);
    const char* failure = nullptr;
    if (!caps || !sink->createGraph(caps))
        failure = "failed to create preview sink graph";
    else if (!sink->connectGraph(pad.get(), nullptr))
        failure = "failed to connect preview sink graph";
    if (failure) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
        destroySink(sink);
        if (pad)
            GraphHelper::releaseTeePad(pad.get());
        return -1;
    }
    mOutputs.addSink(sink);
    Q_EMIT addSinkStatus(ADD_SINK_STATUS_SUCCESS, sinkId);
    return sinkId;
}

// A source is deleted only once it has left the pipeline.
bool KivGstBaseGraph::deleteSource(int id)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    Source* source = nullptr;
    {
        QMutexLocker locker(&mSources.lock());
        if (getSourceFromGraph(id)) {
            KIVLOG(LOG_LEVEL_ERROR, "source id %d is still in graph", id);
            return false;
        }
        source = takeCreatedSource(id);
    }
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "source id: %d not found", id);
        return false;
    }
    delete source;
    KIVLOG(LOG_LEVEL_INFO, "delete source successfully [source id: %d]", id);
    return true;
}

Source* KivGstBaseGraph::takeCreatedSource(int id)
{
    return findSource(id, -1, true);
}

bool KivGstBaseGraph::deleteSink(int id)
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
        stopVirtualVideoSink(sink);
        return true;
    }
    if (sink->getType() == SINK_TYPE_PREVIEW) {
        sink->stop();
        return true;
    }
    return deleteEncodedSink(sink);
}

// Everything that can refuse the deletion is checked before anything is changed, so that a
// refused deletion leaves the sink, its source branch and the audio-tee count as they were.
bool KivGstBaseGraph::deleteEncodedSink(KivGstSink* sink)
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
    KivGstEncoder* encoder = findEncoder(sink->getSinkCallbackData()->encoderId, false);
    const bool countedOnAudioTee =
        sink->getType() != SINK_TYPE_WEBRTC && encoder && consumesAudioTee(encoder);
    if (countedOnAudioTee && mAudioTeeConsumers == 1 && !reconnectAudioFakeSinkBin()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to reconnect audio fakesink bin");
        return false;
    }
    if (encoder && encoder->isVideoPassThroughMode() && mSources.count(SOURCE_TYPE_VIDEO_CAPTURE) == 1
        && !mSources.first(SOURCE_TYPE_VIDEO_CAPTURE)->removeSourceSink()) {
        KIVLOG(LOG_LEVEL_ERROR, "fail to remove source sink of encoder");
        return false;
    }
    if (countedOnAudioTee && mAudioTeeConsumers > 0)
        --mAudioTeeConsumers;
    auto* webrtc = sink->getType() == SINK_TYPE_WEBRTC ? dynamic_cast<KivGstWebrtc*>(sink) : nullptr;
    if (webrtc && !webrtc->padIsLinked()) {
        const int id = sink->getId();
        if (encoder && encoder->hasSink(id) && encoder->getSinkCount() > 1)
            encoder->removeSink(id);
        findSink(id, true);
        destroySink(sink);
        Q_EMIT deleteSinkStatus(DELETE_SINK_STATUS_SUCCESS, id);
        return true;
    }
    if (stopped->hasFailed()) {
        // A failed output may be holding its encoder's branch: it cannot drain, so it is taken
        // down at once, which also frees that branch.
        stopped->onStopGraph();
        onStreamSinkStopped(stopped->getId());
        return true;
    }
    stopped->stop();
    return true;
}

bool KivGstBaseGraph::reconnectAudioFakeSinkBin()
{
    const bool connected = connectAudioFakeSinkBin();
    if (!connected)
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio fakesink bin");
    return connected;
}

// A sink whose file or connection failed is reported as such when it is gone.
void KivGstBaseGraph::noteSinkOutcome(KivGstSink* sink)
{
    if (!sink->hasFailed())
        return;
    KIVLOG(LOG_LEVEL_ERROR, "sink %d failed: its output is incomplete", sink->getId());
    QMutexLocker locker(&mGraphChangeLock);
    mOutputs.noteFailedSink(sink->getId());
}

void KivGstBaseGraph::reportSinkDeleted(int sinkId)
{
    QMutexLocker locker(&mGraphChangeLock);
    const bool failed = mOutputs.forgetFailedSink(sinkId);
    Q_EMIT deleteSinkStatus(failed ? DELETE_SINK_STATUS_FAILURE : DELETE_SINK_STATUS_SUCCESS, sinkId);
}
