#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstStreamParam.h"
#include "output/GraphHelperOutputRules.h"
#include "output/encoder/KivGstEncoder.h"
#include "output/sink/KivGstRecordSink.h"
#include "output/sink/KivGstStreamSink.h"

#include <QMutexLocker>

#include <memory>

#define KIV_LOG_MODULE "BaseGraph"

namespace {

// A stream (and its backup recording) that joins the pipeline at the next video buffer.
struct StreamData {
    KivGstBaseGraph* graph;
    std::unique_ptr<KivGstStreamParam> param;
    KivGstEncoder* encoder;
    KivGstSink* sink;   // owned until attached
    KivGstSink* backup; // owned until attached, may be null
};

} // namespace

int KivGstBaseGraph::addStream(KivGstStreamParam& param, int encoderId)
{
    KIVLOG(LOG_LEVEL_DEBUG, "%s encoder id: %d", qPrintable(param.toString()), encoderId);
    return addStream(param, nullptr, encoderId);
}

int KivGstBaseGraph::addStream(KivGstStreamParam& param, KivGstRecordParam& backup, int encoderId)
{
    KIVLOG(LOG_LEVEL_DEBUG, "%s backup: %s encoder id: %d", qPrintable(param.toString()),
           qPrintable(backup.toString()), encoderId);
    return addStream(param, &backup, encoderId);
}

// The codecs an encoder's outputs will carry must be known before any sink is built.
bool KivGstBaseGraph::checkOutputCodecs(KivGstEncoder* encoder)
{
    VIDEO_ENCODER videoType = VIDEO_ENCODER(encoder->getVideoEncoderType());
    AUDIO_ENCODER audioType = AUDIO_ENCODER(encoder->getAudioEncoderType());
    if (encoderHasVideo(encoder) && getVideoOutputCodec(videoType) == MEDIA_CODEC_UNKNOWN) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown video codec");
        return false;
    }
    if (encoderHasAudio(encoder) && getAudioOutputCodec(audioType) == MEDIA_CODEC_UNKNOWN) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown audio codec");
        return false;
    }
    return true;
}

bool KivGstBaseGraph::checkStreamRequest(KivGstStreamParam& param, KivGstRecordParam* backup,
                                         int encoderId)
{
    if (!mRunning) {
        KIVLOG(LOG_LEVEL_WARNING, "graph is not running");
        return false;
    }
    if (param.getStreamType() == STREAM_TYPE_RTSP) {
        KIVLOG(LOG_LEVEL_ERROR, "stream type %d not supported", int(param.getStreamType()));
        return false;
    }
    if (!checkStreamParam(param, encoderId)) {
        KIVLOG(LOG_LEVEL_ERROR, "invalid stream parameter %s", qPrintable(param.toString()));
        return false;
    }
    if (backup && !checkRecordParam(*backup, encoderId)) {
        KIVLOG(LOG_LEVEL_ERROR, "invalid record parameter %s", qPrintable(backup->toString()));
        return false;
    }
    return true;
}

KivGstRecordSink* KivGstBaseGraph::newBackupSink(KivGstRecordParam* backup, int encoderId)
{
    if (!backup)
        return nullptr;
    const int id = mOutputs.takeSinkId();
    return new KivGstRecordSink(id, mPipeline, backup, new SinkCallbackData{this, id, encoderId});
}

int KivGstBaseGraph::addStream(KivGstStreamParam& param, KivGstRecordParam* backup, int encoderId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (!checkStreamRequest(param, backup, encoderId))
        return -1;
    const MEDIA_CODEC codec = getEncoderCodec(KIV_MEDIA_TYPE_VIDEO, encoderId);
    KivGstEncoder* encoder = createOutputEncoder(encoderId, GraphHelper::getInputFormat(param, codec));
    if (!encoder) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to encoder");
        return -1;
    }
    if (!checkOutputCodecs(encoder))
        return -1;
    KivGstRecordSink* backupSink = newBackupSink(backup, encoderId);
    const int sinkId = mOutputs.takeSinkId();
    auto* sink = new KivGstStreamSink(sinkId, mPipeline, param,
                                      new SinkCallbackData{this, sinkId, encoderId},
                                      backupSink ? backupSink->getId() : -1);
    if (mOutputTee && !encoder->isVideoPassThroughMode()) {
        auto* request = new StreamData{this, std::unique_ptr<KivGstStreamParam>(param.copy()),
                                       encoder, sink, backupSink};
        addOutputTeeProbe(addStreamProbeCallback, request, [](gpointer data) {
            auto* pending = static_cast<StreamData*>(data);
            for (KivGstSink* output : {pending->sink, pending->backup}) {
                if (output)
                    pending->graph->destroySink(output);
            }
            delete pending;
        });
        return sinkId;
    }
    if (!addStreamInternal(encoder, sink, backupSink)) {
        destroySink(sink);
        if (backupSink)
            destroySink(backupSink);
        return -1;
    }
    return sinkId;
}

bool KivGstBaseGraph::addStreamInternal(KivGstEncoder* encoder, KivGstSink* sink, KivGstSink* backup)
{
    return attachSink(encoder, sink, backup);
}

GstPadProbeReturn KivGstBaseGraph::addStreamProbeCallback(GstPad*, GstPadProbeInfo*, void* data)
{
    auto* request = static_cast<StreamData*>(data);
    KivGstBaseGraph* graph = request->graph;
    KivGstSink* sink = request->sink;
    KivGstSink* backup = request->backup;
    request->sink = nullptr;
    request->backup = nullptr;
    if (!graph->addStreamInternal(request->encoder, sink, backup)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add stream");
        const int sinkId = sink->getId();
        if (backup)
            graph->destroySink(backup);
        graph->destroySink(sink);
        Q_EMIT graph->addSinkStatus(ADD_SINK_STATUS_FAILURE, sinkId);
    }
    return GST_PAD_PROBE_REMOVE;
}
