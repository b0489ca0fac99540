/*
 * Adds recordings and streams to a running graph. A request is checked, its sink and encoder are
 * created, and attachSink then links them, either at once or from a blocking probe on the output
 * tee, in which case the caller already has the sink id and the host hears the outcome later.
 * attachSink leaves failed sinks to its caller, which passes them to destroySink; sinks that
 * succeed are filed in mOutputs, where look-ups and deletion find them. The sink list and the
 * audio-tee count are changed under the graph-change lock.
 */
#include "graph/parts/outputs/KivGstGraphSinks.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstStreamParam.h"
#include "graph/parts/outputs/KivGstGraphEncoders.h"
#include "graph/parts/outputs/KivGstGraphOutputHost.h"
#include "graph/parts/outputs/KivGstGraphOutputs.h"
#include "graph/parts/outputs/KivGstGraphTees.h"
#include "graph/parts/sources/KivGstSourceTable.h"
#include "output/GraphHelperOutputRules.h"
#include "output/encoder/KivGstEncoder.h"
#include "output/sink/KivGstRecordSink.h"
#include "output/sink/KivGstSink.h"
#include "output/sink/KivGstStreamSink.h"
#include "source/Source.h"

#include <QMutexLocker>

#include <memory>

#define KIV_LOG_MODULE "BaseGraph"

namespace {

// A recording that joins the pipeline at the next video buffer of the output tee.
struct RecordData {
    RecordData(KivGstGraphSinks* sinks, KivGstRecordParam& param, KivGstEncoder* encoder,
               KivGstRecordSink* sink)
        : sinks(sinks), param(new KivGstRecordParam(param.getRecordType(), param.getOutputPath())),
          encoder(encoder), sink(sink)
    {
    }
    // Used by the destroy notification as well as by the probe, so this object has to outlive the
    // pending request.
    KivGstGraphSinks* sinks;
    std::unique_ptr<KivGstRecordParam> param;
    // Not owned: dropping the request destroys the sink but leaves the encoder alone.
    KivGstEncoder* encoder;
    KivGstRecordSink* sink; // owned until it joins the sink list
};

// A stream (and its backup recording) that joins the pipeline at the next video buffer.
struct StreamData {
    KivGstGraphSinks* sinks;
    std::unique_ptr<KivGstStreamParam> param;
    KivGstEncoder* encoder;
    // Both pointers are cleared once the probe takes them over; whatever is still set when the
    // request is deleted gets destroyed with it.
    KivGstSink* sink;   // owned until attached
    KivGstSink* backup; // owned until attached, may be null
};

} // namespace

KivGstGraphSinks::KivGstGraphSinks(KivGstGraphOutputHost& host, KivGstGraphOutputs& outputs,
                                   KivGstGraphTees& tees, KivGstGraphEncoders& encoders,
                                   QRecursiveMutex& graphChangeLock)
    : mHost(host), mOutputs(outputs), mTees(tees), mEncoders(encoders), mGraphChangeLock(graphChangeLock)
{
}

// Look-ups hold the graph-change lock too, so that none runs in the middle of a change.
KivGstSink* KivGstGraphSinks::findSink(int id, bool take)
{
    // The mutex is recursive, so callers that already hold it, such as deleteSink and
    // onSinkStopped, can call this without deadlock.
    QMutexLocker locker(&mGraphChangeLock);
    // With take set, the sink leaves the list and the caller must destroy it, as onEncoderRemoved
    // does; otherwise it stays listed and the pointer is just borrowed.
    return mOutputs.findSink(id, take);
}

KivGstEncoder* KivGstGraphSinks::findEncoder(int id)
{
    QMutexLocker locker(&mGraphChangeLock);
    return mOutputs.findEncoder(id, false);
}

bool KivGstGraphSinks::checkRecordParam(KivGstRecordParam& param, int encoderId)
{
    // The pass-through check belongs to mEncoders, so it is handed over as a callback for mOutputs
    // to run.
    return mOutputs.checkRecordParam(param, encoderId, [this] { return mEncoders.checkPassThroughRecord(); });
}

bool KivGstGraphSinks::checkStreamParam(KivGstStreamParam& param, int encoderId)
{
    return mOutputs.checkStreamParam(param, encoderId);
}

// ---- The steps shared by record and stream outputs

// Build the sinks on the encoder's tees, feed the encoder and file the sinks.
bool KivGstGraphSinks::attachSink(KivGstEncoder* encoder, KivGstSink* sink, KivGstSink* backup)
{
    const bool withVideo = mEncoders.encoderHasVideo(encoder);
    const bool withAudio = mEncoders.encoderHasAudio(encoder);
    VIDEO_ENCODER videoType = VIDEO_ENCODER(encoder->getVideoEncoderType());
    AUDIO_ENCODER audioType = AUDIO_ENCODER(encoder->getAudioEncoderType());
    // An unknown codec is an error just for media the encoder has. With an audio-only encoder,
    // withVideo is false, videoCodec stays MEDIA_CODEC_UNKNOWN, the check below lets it pass, and
    // the sink is built with that value for video.
    const MEDIA_CODEC videoCodec = withVideo ? mEncoders.videoOutputCodec(videoType) : MEDIA_CODEC_UNKNOWN;
    if (withVideo && videoCodec == MEDIA_CODEC_UNKNOWN) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown video codec");
        return false;
    }
    const MEDIA_CODEC audioCodec = withAudio ? mEncoders.audioOutputCodec(audioType) : MEDIA_CODEC_UNKNOWN;
    if (withAudio && audioCodec == MEDIA_CODEC_UNKNOWN) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown audio codec");
        return false;
    }
    // The backup joins first. If it joins and the main sink then fails, nothing is undone here:
    // the caller gets false and must destroy both. A null backup is skipped.
    for (KivGstSink* output : {backup, sink}) {
        if (output && !joinEncoderTees(encoder, output, videoCodec, audioCodec))
            return false;
    }
    // Feeding the encoder comes after the sinks are linked, so that its output has somewhere to go
    // from the start.
    if (!mEncoders.connectEncoder(encoder)) {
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
bool KivGstGraphSinks::joinEncoderTees(KivGstEncoder* encoder, KivGstSink* output,
                                       MEDIA_CODEC videoCodec, MEDIA_CODEC audioCodec)
{
    // Done before pads are requested from the tees, so a failure here has nothing to give back.
    if (!output->createGraph(videoCodec, audioCodec, encoder->getInputFormat(KIV_MEDIA_TYPE_VIDEO))) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create graph");
        return false;
    }
    GstPad* videoPad = encoder->getTeeSrcPad(KIV_MEDIA_TYPE_VIDEO);
    GstPad* audioPad = encoder->getTeeSrcPad(KIV_MEDIA_TYPE_AUDIO);
    if (output->connectGraph(videoPad, audioPad))
        return true;
    KIVLOG(LOG_LEVEL_ERROR, "failed to connect graph");
    // A pad is null when the encoder has no such media. The tee must take the pad back before our
    // reference is dropped, since releasing it needs a live pad.
    for (GstPad* pad : {videoPad, audioPad}) {
        if (!pad)
            continue;
        GraphHelper::releaseTeePad(pad);
        gst_object_unref(pad);
    }
    return false;
}

void KivGstGraphSinks::fileSinks(KivGstEncoder* encoder, bool withVideo, KivGstSink* sink,
                                 KivGstSink* backup)
{
    const KivGstSourceTable& sources = mHost.outputSources();
    // deleteEncodedSink makes the matching removeSourceSink call when an output of a pass-through
    // encoder goes.
    if (withVideo && encoder->isVideoPassThroughMode() && sources.count(SOURCE_TYPE_VIDEO_CAPTURE) > 0)
        sources.first(SOURCE_TYPE_VIDEO_CAPTURE)->addSourceSink();
    QMutexLocker locker(&mGraphChangeLock);
    // A stream and its backup count as one consumer, because this runs once per attach and
    // deletion decrements once. With two audio recordings the count is 2: deleting the first
    // lowers it to 1, and deleting the second finds 1, reconnects the fake sink and lowers it to
    // 0.
    if (mEncoders.consumesAudioTee(encoder)) {
        ++mTees.audioTeeConsumers;
        mTees.removeAudioFakeSink();
    }
    KIVLOG(LOG_LEVEL_INFO, "add sink successfully [sink id: %d]", sink->getId());
    mOutputs.addSink(sink);
    if (backup)
        mOutputs.addSink(backup);
    // The host is told the main sink's id, not the backup's. Without a probe, this happens before
    // addRecord or addStream has returned that id.
    mHost.outputTellSinkAdded(ADD_SINK_STATUS_SUCCESS, sink->getId());
}

void KivGstGraphSinks::addOutputTeeProbe(GstPadProbeCallback callback, gpointer request,
                                         GDestroyNotify destroy)
{
    // The blocking probe holds the tee's input while the callback relinks the branches behind it,
    // on the streaming thread. GStreamer calls destroy when the probe is removed or the pad goes
    // away, so the request is freed whether or not the callback ran. The local pad reference can
    // be dropped at once, as the probe lives on the pad.
    g_autoptr(GstPad) pad = gst_element_get_static_pad(mTees.outputTee, "sink");
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BLOCK_DOWNSTREAM, callback, request, destroy);
}

// ---- Recordings

int KivGstGraphSinks::addRecord(KivGstRecordParam& param, int encoderId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_DEBUG, "%s, encoder id: %d", qPrintable(param.toString()), encoderId);
    if (!mHost.outputGraphRunning()) {
        KIVLOG(LOG_LEVEL_WARNING, "graph is not running");
        return -1;
    }
    if (!checkRecordParam(param, encoderId)) {
        KIVLOG(LOG_LEVEL_ERROR, "invalid record parameter %s", qPrintable(param.toString()));
        return -1;
    }
    const int sinkId = mOutputs.takeSinkId();
    // The callback record goes with the sink and is freed by destroySink, so deleting the sink
    // directly would leak it.
    auto* sink = new KivGstRecordSink(sinkId, mHost.outputPipeline(), &param,
                                      new SinkCallbackData{mHost.outputGraph(), sinkId, encoderId});
    // Tested before an encoder is asked for, so a refused file leaves just the sink to clean up.
    if (!sink->hasFileToItself()) {
        KIVLOG(LOG_LEVEL_ERROR, "the record file is being written by another recording");
        destroySink(sink);
        return -1;
    }
    KivGstEncoder* encoder = mEncoders.createOutputEncoder(
        encoderId, mEncoders.videoInputFormat(encoderId, param.getRecordType()));
    if (!encoder) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to encoder");
        destroySink(sink);
        return -1;
    }
    // On this path the id is returned before the sink is attached. Until the probe has run,
    // findSink does not know the id, and success or failure arrives through outputTellSinkAdded.
    if (mTees.outputTee && !encoder->isVideoPassThroughMode()) {
        addOutputTeeProbe(addRecordProbeCallback, new RecordData(this, param, encoder, sink),
                          deleteRecordRequest);
        return sinkId;
    }
    // A failure here is reported by the -1 alone; the host gets no failure message, unlike in the
    // probe path.
    if (!attachSink(encoder, sink, nullptr)) {
        destroySink(sink);
        return -1;
    }
    return sinkId;
}

// A request whose probe never fired (the graph stopped first) takes its sink with it.
void KivGstGraphSinks::deleteRecordRequest(gpointer data)
{
    // Also runs after a probe that did fire; the sink is then null and just the request is freed.
    auto* request = static_cast<RecordData*>(data);
    if (request->sink)
        request->sinks->destroySink(request->sink);
    delete request;
}

GstPadProbeReturn KivGstGraphSinks::addRecordProbeCallback(GstPad*, GstPadProbeInfo*, void* data)
{
    auto* request = static_cast<RecordData*>(data);
    KivGstGraphSinks* sinks = request->sinks;
    KivGstRecordSink* sink = request->sink;
    // Ownership leaves the request before attaching. Otherwise deleteRecordRequest would destroy a
    // sink that is already in the list or already deleted.
    request->sink = nullptr;
    if (!sinks->attachSink(request->encoder, sink, nullptr)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add record");
        // The id is read first because destroySink deletes the sink.
        const int sinkId = sink->getId();
        sinks->destroySink(sink);
        sinks->mHost.outputTellSinkAdded(ADD_SINK_STATUS_FAILURE, sinkId);
    }
    // Makes the probe one-shot: the tee's input flows again and deleteRecordRequest is called.
    return GST_PAD_PROBE_REMOVE;
}

// ---- Streams

bool KivGstGraphSinks::checkStreamRequest(KivGstStreamParam& param, KivGstRecordParam* backup,
                                          int encoderId)
{
    if (!mHost.outputGraphRunning()) {
        KIVLOG(LOG_LEVEL_WARNING, "graph is not running");
        return false;
    }
    // RTSP streams need a server and are added through addRtspStream of KivGstGraphServedOutputs.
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

KivGstRecordSink* KivGstGraphSinks::newBackupSink(KivGstRecordParam* backup, int encoderId)
{
    if (!backup)
        return nullptr;
    const int id = mOutputs.takeSinkId();
    return new KivGstRecordSink(id, mHost.outputPipeline(), backup,
                                new SinkCallbackData{mHost.outputGraph(), id, encoderId});
}

int KivGstGraphSinks::addStream(KivGstStreamParam& param, KivGstRecordParam* backup, int encoderId)
{
    if (backup)
        KIVLOG(LOG_LEVEL_DEBUG, "%s backup: %s encoder id: %d", qPrintable(param.toString()),
               qPrintable(backup->toString()), encoderId);
    else
        KIVLOG(LOG_LEVEL_DEBUG, "%s encoder id: %d", qPrintable(param.toString()), encoderId);
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (!checkStreamRequest(param, backup, encoderId))
        return -1;
    const MEDIA_CODEC codec = mOutputs.encoderCodec(KIV_MEDIA_TYPE_VIDEO, encoderId);
    KivGstEncoder* encoder = mEncoders.createOutputEncoder(encoderId, GraphHelper::getInputFormat(param, codec));
    if (!encoder) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to encoder");
        return -1;
    }
    // Checked before the sinks exist, so returning here leaves none to destroy.
    if (!mEncoders.checkOutputCodecs(encoder))
        return -1;
    // Created before the stream, which stores its id, or -1 for no backup. Deletion relies on that
    // link: deleteEncodedSink stops the backup first, and onSinkStopped then finds the stream
    // through it and stops that too.
    KivGstRecordSink* backupSink = newBackupSink(backup, encoderId);
    const int sinkId = mOutputs.takeSinkId();
    auto* sink = new KivGstStreamSink(sinkId, mHost.outputPipeline(), param,
                                      new SinkCallbackData{mHost.outputGraph(), sinkId, encoderId},
                                      backupSink ? backupSink->getId() : -1);
    if (mTees.outputTee && !encoder->isVideoPassThroughMode()) {
        auto* request = new StreamData{this, std::unique_ptr<KivGstStreamParam>(param.copy()),
                                       encoder, sink, backupSink};
        addOutputTeeProbe(addStreamProbeCallback, request, deleteStreamRequest);
        return sinkId;
    }
    if (!attachSink(encoder, sink, backupSink)) {
        destroySink(sink);
        if (backupSink)
            destroySink(backupSink);
        return -1;
    }
    return sinkId;
}

void KivGstGraphSinks::deleteStreamRequest(gpointer data)
{
    auto* pending = static_cast<StreamData*>(data);
    for (KivGstSink* output : {pending->sink, pending->backup}) {
        if (output)
            pending->sinks->destroySink(output);
    }
    delete pending;
}

GstPadProbeReturn KivGstGraphSinks::addStreamProbeCallback(GstPad*, GstPadProbeInfo*, void* data)
{
    auto* request = static_cast<StreamData*>(data);
    KivGstGraphSinks* sinks = request->sinks;
    KivGstSink* sink = request->sink;
    KivGstSink* backup = request->backup;
    // Both are cleared for the same reason as in addRecordProbeCallback: the destroy notification
    // still runs after this returns.
    request->sink = nullptr;
    request->backup = nullptr;
    if (!sinks->attachSink(request->encoder, sink, backup)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add stream");
        const int sinkId = sink->getId();
        // Each sink has its own callback record, so both are destroyed separately, but the failure
        // is reported once, under the stream's id, the one addStream returned.
        if (backup)
            sinks->destroySink(backup);
        sinks->destroySink(sink);
        sinks->mHost.outputTellSinkAdded(ADD_SINK_STATUS_FAILURE, sinkId);
    }
    return GST_PAD_PROBE_REMOVE;
}
