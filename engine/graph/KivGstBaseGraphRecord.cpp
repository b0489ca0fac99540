/*
 * Adds recordings to the running graph and holds the steps that they share with streams. addRecord
 * checks the request, makes the sink and gets its encoder; then it either attaches the sink itself
 * or leaves a request on the output tee, whose probe callback attaches it from the streaming
 * thread. attachSink builds the sinks, links them to the encoder's tees, connects the encoder and
 * files them. Until a sink is filed, whoever holds it has to destroy it on failure.
 */
#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "core/param/KivGstRecordParam.h"
#include "output/FileFormatKind.h"
#include "output/GraphHelperOutputRules.h"
#include "output/encoder/AudioEncodingProfile.h"
#include "output/encoder/KivGstEncoder.h"
#include "output/sink/KivGstRecordSink.h"
#include "source/Source.h"
#include "source/VideoAudioCaptureSource.h"

#include <QMutexLocker>

#include <memory>

#define KIV_LOG_MODULE "BaseGraph"

namespace {

// A recording that joins the pipeline at the next video buffer of the output tee.
struct RecordData {
    // Type and path are copied into a param of the request's own, because the caller's may be gone
    // by the time the probe fires.
    RecordData(KivGstBaseGraph* graph, KivGstRecordParam& param, KivGstEncoder* encoder,
               KivGstRecordSink* sink)
        : graph(graph), param(new KivGstRecordParam(param.getRecordType(), param.getOutputPath())),
          encoder(encoder), sink(sink)
    {
    }
    KivGstBaseGraph* graph;
    std::unique_ptr<KivGstRecordParam> param;
    KivGstEncoder* encoder;
    KivGstRecordSink* sink; // owned until it joins the sink list
};

} // namespace

// Whether a sink of this encoder takes its audio from the graph's audio tee.
bool KivGstBaseGraph::consumesAudioTee(KivGstEncoder* encoder)
{
    // With audio in the graph, just one case leaves the tee out: a single video-and-audio capture
    // whose sound the encoder passes through. With two such captures, or an encoder that does not
    // pass audio through, the tee counts as used.
    return hasAudio(false)
           && !(getVideoAudioCaptureSourceSize() == 1 && encoder->isAudioPassThroughMode());
}

// The part of adding a record or stream output that is the same for both: build the sinks on
// the encoder's tees, feed the encoder and file the sinks.
bool KivGstBaseGraph::attachSink(KivGstEncoder* encoder, KivGstSink* sink, KivGstSink* backup)
{
    const bool withVideo = encoderHasVideo(encoder);
    const bool withAudio = encoderHasAudio(encoder);
    VIDEO_ENCODER videoType = VIDEO_ENCODER(encoder->getVideoEncoderType());
    AUDIO_ENCODER audioType = AUDIO_ENCODER(encoder->getAudioEncoderType());
    // The codec is looked up only for a medium the encoder has. An unknown codec is therefore an
    // error when the medium is present and simply marks its absence otherwise.
    const MEDIA_CODEC videoCodec = withVideo ? getVideoOutputCodec(videoType) : MEDIA_CODEC_UNKNOWN;
    if (withVideo && videoCodec == MEDIA_CODEC_UNKNOWN) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown video codec");
        return false;
    }
    const MEDIA_CODEC audioCodec = withAudio ? getAudioOutputCodec(audioType) : MEDIA_CODEC_UNKNOWN;
    if (withAudio && audioCodec == MEDIA_CODEC_UNKNOWN) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown audio codec");
        return false;
    }
    // The backup joins first and is null for a recording, in which case it is skipped. The sinks
    // are linked before the encoder is connected, so they are in place when its data arrives.
    for (KivGstSink* output : {backup, sink}) {
        if (output && !joinEncoderTees(encoder, output, videoCodec, audioCodec))
            return false;
    }
    if (!connectEncoder(encoder)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to encoder");
        return false;
    }
    // The encoder learns of its sinks only once they run: a failed attach leaves it as it was.
    for (KivGstSink* output : {backup, sink}) {
        if (output)
            encoder->addSink(output->getId());
    }
    fileSinks(encoder, withVideo, sink, backup);
    return true;
}

// Builds a sink for the encoder's codecs and links it to new pads of the encoder's tees. A sink
// that cannot start (its file does not open, its payload cannot carry the encoder's media) is a
// failed addition, and the pads it was given go back to the tees.
bool KivGstBaseGraph::joinEncoderTees(KivGstEncoder* encoder, KivGstSink* output,
                                      MEDIA_CODEC videoCodec, MEDIA_CODEC audioCodec)
{
    // The sink's own graph is created before any pad is asked for, so a failure here has nothing
    // to give back.
    if (!output->createGraph(videoCodec, audioCodec, encoder->getInputFormat(KIV_MEDIA_TYPE_VIDEO))) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create graph");
        return false;
    }
    GstPad* videoPad = encoder->getTeeSrcPad(KIV_MEDIA_TYPE_VIDEO);
    GstPad* audioPad = encoder->getTeeSrcPad(KIV_MEDIA_TYPE_AUDIO);
    if (output->connectGraph(videoPad, audioPad))
        return true;
    KIVLOG(LOG_LEVEL_ERROR, "failed to connect graph");
    // A pad is null when the encoder gave none for that medium. The release comes before the
    // unref, so that our reference keeps the pad alive while the tee takes it back.
    for (GstPad* pad : {videoPad, audioPad}) {
        if (!pad)
            continue;
        GraphHelper::releaseTeePad(pad);
        gst_object_unref(pad);
    }
    return false;
}

void KivGstBaseGraph::fileSinks(KivGstEncoder* encoder, bool withVideo, KivGstSink* sink,
                                KivGstSink* backup)
{
    // The count is tested first, so the table is not asked for the first capture when it has none.
    if (withVideo && encoder->isVideoPassThroughMode() && mSources.count(SOURCE_TYPE_VIDEO_CAPTURE) > 0)
        mSources.first(SOURCE_TYPE_VIDEO_CAPTURE)->addSourceSink();
    // The lock covers the consumer count, the removal of the fake sink and the filing, so sink and
    // encoder look-ups, which take it too, do not run halfway through.
    QMutexLocker locker(&mGraphChangeLock);
    if (consumesAudioTee(encoder)) {
        ++mAudioTeeConsumers;
        removeAudioFakeSink();
    }
    KIVLOG(LOG_LEVEL_INFO, "add sink successfully [sink id: %d]", sink->getId());
    mOutputs.addSink(sink);
    if (backup)
        mOutputs.addSink(backup);
    // The signal comes last, when the sink and its backup are both in the list.
    Q_EMIT addSinkStatus(ADD_SINK_STATUS_SUCCESS, sink->getId());
}

// Tells whether the captured video can be recorded without encoding it again, which takes H264.
// The format is tested only with exactly one video capture and no film: one capture in another
// format gives false, while two captures give true without a look at their formats.
bool KivGstBaseGraph::checkPassThroughRecord()
{
    if (getType() == GRAPH_TYPE_PIP) {
        KIVLOG(LOG_LEVEL_ERROR, "PIP graph does not support passthrough encode");
        return false;
    }
    if (mSources.count(SOURCE_TYPE_VIDEO_CAPTURE) != 1 || mSources.count(SOURCE_TYPE_FILM) > 0)
        return true;
    auto* capture = dynamic_cast<VideoCaptureSource*>(mSources.first(SOURCE_TYPE_VIDEO_CAPTURE));
    if (!capture)
        return true;
    const VIDEO_FORMAT format = capture->getVideoMediaFormat();
    bool supported = format == VIDEO_FORMAT_H264;
    // A combined format does not name the video codec, so the first answer is replaced by one
    // based on the source's own codec. A capture that fails the cast counts as unsupported.
    if (GraphHelper::isVideoAudioCapture(format)) {
        auto* combined = dynamic_cast<VideoAudioCaptureSource*>(capture);
        supported = combined && combined->getVideoCodec() == MEDIA_CODEC_H264;
    }
    if (!supported)
        KIVLOG(LOG_LEVEL_ERROR, "video format is not supported [format: %d]", int(format));
    return supported;
}

// An unknown encoder id gives null, which addRecord passes on to createOutputEncoder as it is.
InputFormat* KivGstBaseGraph::getVideoInputFormat(int encoderId, FILE_FORMAT format)
{
    KivGstEncoder* encoder = findEncoder(encoderId, false);
    if (!encoder)
        return nullptr;
    const MEDIA_CODEC codec =
        GraphHelper::getVideoCodecByEncoder(VIDEO_ENCODER(encoder->getVideoEncoderType()));
    return GraphHelper::getInputFormat(format, codec);
}

// Returns the new sink's id, or -1. When the sink has to wait for the output tee, the id comes
// back before it has joined, and the outcome follows through addSinkStatus; a caller must not take
// the id alone as proof that recording has begun.
int KivGstBaseGraph::addRecord(KivGstRecordParam& param, int encoderId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_DEBUG, "%s, encoder id: %d", qPrintable(param.toString()), encoderId);
    if (!mRunning) {
        KIVLOG(LOG_LEVEL_WARNING, "graph is not running");
        return -1;
    }
    if (!checkRecordParam(param, encoderId)) {
        KIVLOG(LOG_LEVEL_ERROR, "invalid record parameter %s", qPrintable(param.toString()));
        return -1;
    }
    // The id is taken after the checks, so a request refused by them uses none up.
    const int sinkId = mOutputs.takeSinkId();
    auto* sink = new KivGstRecordSink(sinkId, mPipeline, &param,
                                      new SinkCallbackData{this, sinkId, encoderId});
    // This is asked before an encoder is fetched or made, so a clash over the file leaves only the
    // sink to destroy.
    if (!sink->hasFileToItself()) {
        KIVLOG(LOG_LEVEL_ERROR, "the record file is being written by another recording");
        destroySink(sink);
        return -1;
    }
    KivGstEncoder* encoder =
        createOutputEncoder(encoderId, getVideoInputFormat(encoderId, param.getRecordType()));
    if (!encoder) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to encoder");
        destroySink(sink);
        return -1;
    }
    // Without an output tee, or with an encoder that passes the video through, no probe is set and
    // the sink is attached within this call.
    if (mOutputTee && !encoder->isVideoPassThroughMode()) {
        // From here on the request owns the sink, and it must not be touched again in this
        // function: the probe may already have run on the streaming thread and destroyed it. Only
        // the id, kept by value, is used.
        addOutputTeeProbe(addRecordProbeCallback, new RecordData(this, param, encoder, sink),
                          [](gpointer data) { deleteRecordRequest(data); });
        return sinkId;
    }
    if (!addRecordInternal(encoder, sink)) {
        destroySink(sink);
        return -1;
    }
    return sinkId;
}

void KivGstBaseGraph::addOutputTeeProbe(GstPadProbeCallback callback, gpointer request,
                                        GDestroyNotify destroy)
{
    // The blocking probe holds the data flow at the tee's input while the callback runs, so
    // branches can be added with no buffer passing. g_autoptr drops just this reference to the
    // pad. GStreamer calls destroy when the probe goes away, whether or not it fired.
    g_autoptr(GstPad) pad = gst_element_get_static_pad(mOutputTee, "sink");
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BLOCK_DOWNSTREAM, callback, request, destroy);
}

// A request whose probe never fired (the graph stopped first) takes its sink with it.
void KivGstBaseGraph::deleteRecordRequest(gpointer data)
{
    auto* request = static_cast<RecordData*>(data);
    // The callback clears this pointer when it takes the sink over, so a sink that was filed or
    // already destroyed is not destroyed again here.
    if (request->sink)
        request->graph->destroySink(request->sink);
    delete request;
}

bool KivGstBaseGraph::addRecordInternal(KivGstEncoder* encoder, KivGstSink* sink)
{
    return attachSink(encoder, sink, nullptr);
}

GstPadProbeReturn KivGstBaseGraph::addRecordProbeCallback(GstPad*, GstPadProbeInfo*, void* data)
{
    auto* request = static_cast<RecordData*>(data);
    KivGstBaseGraph* graph = request->graph;
    KivGstRecordSink* sink = request->sink;
    // The pointer is cleared before the attempt. On success the sink belongs to the sink list and
    // on failure it is destroyed below, so the clean-up of the request must find null in both
    // cases.
    request->sink = nullptr;
    if (!graph->addRecordInternal(request->encoder, sink)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add record");
        // The id is read before the sink is destroyed, because the signal needs it afterwards.
        const int sinkId = sink->getId();
        graph->destroySink(sink);
        Q_EMIT graph->addSinkStatus(ADD_SINK_STATUS_FAILURE, sinkId);
    }
    // Removal is returned after a failure too: the pad is unblocked, the request is freed through
    // deleteRecordRequest, and the next buffer does not start a second attempt.
    return GST_PAD_PROBE_REMOVE;
}
