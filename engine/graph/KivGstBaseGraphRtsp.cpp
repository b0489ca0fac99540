/*
 * Adds live outputs to the graph and removes them again: RTSP servers with their streams, and
 * WebRTC sinks. An RTSP stream is built within one call: the parameters are checked, the encoder
 * is connected, the sinks get their own graphs, and only then are they joined to the encoder and
 * announced on the server. A WebRTC sink is registered first and gets its media later, when it
 * emits connectSource. mOutputs hands out the ids and holds the servers and sinks, and a creation
 * that fails returns -1.
 */
#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "core/KivGstSourceInfo.h"
#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstRtspStreamParam.h"
#include "core/param/KivGstWebrtcParam.h"
#include "output/GraphHelperOutputRules.h"
#include "output/encoder/KivGstEncoder.h"
#include "output/rtsp/KivGstRtspServer.h"
#include "output/rtsp/KivGstRtspSink.h"
#include "output/sink/KivGstRecordSink.h"
#include "output/webrtc/KivGstWebrtc.h"
#include "source/Source.h"
#include "source/audio/AudioCaptureSource.h"

#include <QMutexLocker>

#include <memory>

#define KIV_LOG_MODULE "BaseGraph"

int KivGstBaseGraph::addRtspServer(int port)
{
    KIVLOG(LOG_LEVEL_DEBUG, "RTSP server port %d", port);
    QMutexLocker locker(&mGraphChangeLock);
    // Until startServer succeeds the unique_ptr is the sole owner, so the early return destroys
    // the server and nothing stays registered.
    auto server = std::make_unique<KivGstRtspServer>(mOutputs.takeRtspServerId(), port);
    if (!server->startServer()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to start RTSP server");
        return -1;
    }
    // Only a raw pointer is registered, so the release below gives up ownership without deleting.
    // The object lives on until deleteRtspServer takes it out and deletes it.
    mOutputs.addRtspServer(server.get());
    KIVLOG(LOG_LEVEL_INFO, "RTSP server is starting [server id: %d]", server->getId());
    return server.release()->getId();
}

// With take set the server also leaves mOutputs and the caller must delete it; without it the
// pointer is only borrowed.
KivGstRtspServer* KivGstBaseGraph::findRtspServer(int id, bool take)
{
    QMutexLocker locker(&mGraphChangeLock);
    return mOutputs.findRtspServer(id, take);
}

bool KivGstBaseGraph::deleteRtspServer(int id)
{
    // findRtspServer takes mGraphChangeLock again on this same thread, so the lock has to be
    // recursive. Holding it throughout keeps the lookup, the stream count and the removal in one
    // step.
    QMutexLocker locker(&mGraphChangeLock);
    KivGstRtspServer* server = findRtspServer(id, false);
    if (!server) {
        KIVLOG(LOG_LEVEL_ERROR, "RTSP server id %d not found", id);
        return false;
    }
    // Even one remaining stream blocks the deletion, because an RTSP sink is built with a pointer
    // to its server.
    if (server->getStreamCount() >= 1) {
        KIVLOG(LOG_LEVEL_WARNING, "Remove related rtsp stream before deleting RTSP server.");
        return false;
    }
    delete findRtspServer(id, true);
    KIVLOG(LOG_LEVEL_INFO, "RTSP server is stopped [server id: %d]", id);
    return true;
}

int KivGstBaseGraph::addRtspStream(KivGstRtspStreamParam& param, int encoderId, int serverId)
{
    KIVLOG(LOG_LEVEL_DEBUG, "%s, encoder id: %d, server id: %d", qPrintable(param.toString()),
           encoderId, serverId);
    // The null backup tells the shared overload that this stream has no recording beside it.
    return addRtspStream(param, nullptr, encoderId, serverId);
}

int KivGstBaseGraph::addRtspStream(KivGstRtspStreamParam& param, KivGstRecordParam& backup,
                                   int encoderId, int serverId)
{
    KIVLOG(LOG_LEVEL_DEBUG, "%s, backup: %s encoder id: %d, server id: %d",
           qPrintable(param.toString()), qPrintable(backup.toString()), encoderId, serverId);
    return addRtspStream(param, &backup, encoderId, serverId);
}

// Runs both parameter checks before the encoder is touched, so a bad stream or record parameter
// costs no connection. Returns null on every failure, which addRtspStream turns into -1.
KivGstEncoder* KivGstBaseGraph::prepareRtspEncoder(KivGstRtspStreamParam& param,
                                                   KivGstRecordParam* backup, int encoderId,
                                                   KivGstRtspServer* server)
{
    if (!checkRtspStreamParam(param, server, encoderId)) {
        KIVLOG(LOG_LEVEL_ERROR, "invalid stream parameter %s or encoder [id: %d]",
               qPrintable(param.toString()), encoderId);
        return nullptr;
    }
    if (backup && !checkRecordParam(*backup, encoderId)) {
        KIVLOG(LOG_LEVEL_ERROR, "invalid record parameter %s", qPrintable(backup->toString()));
        return nullptr;
    }
    const MEDIA_CODEC codec = getEncoderCodec(KIV_MEDIA_TYPE_VIDEO, encoderId);
    // This format is freed when the method returns. addRtspStream therefore asks the encoder for
    // its input format instead of reusing this one.
    std::unique_ptr<InputFormat> format(GraphHelper::getInputFormat(param, codec));
    KivGstEncoder* encoder = connectEncoder(encoderId, format.get());
    if (!encoder) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to encoder");
        return nullptr;
    }
    return checkOutputCodecs(encoder) ? encoder : nullptr;
}

int KivGstBaseGraph::addRtspStream(KivGstRtspStreamParam& param, KivGstRecordParam* backup,
                                   int encoderId, int serverId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (!mRunning) {
        KIVLOG(LOG_LEVEL_WARNING, "graph is not running");
        return -1;
    }
    KivGstRtspServer* server = findRtspServer(serverId, false);
    if (!server) {
        KIVLOG(LOG_LEVEL_ERROR, "RTSP server id %d not found", serverId);
        return -1;
    }
    KivGstEncoder* encoder = prepareRtspEncoder(param, backup, encoderId, server);
    if (!encoder)
        return -1;
    VIDEO_ENCODER videoType = VIDEO_ENCODER(encoder->getVideoEncoderType());
    AUDIO_ENCODER audioType = AUDIO_ENCODER(encoder->getAudioEncoderType());
    // A medium the encoder lacks goes on as MEDIA_CODEC_UNKNOWN and is no error here: an encoder
    // with video only gives a real video codec and an unknown audio codec. startWebrtcMedia, by
    // contrast, needs both.
    const MEDIA_CODEC videoCodec = encoderHasVideo(encoder) ? getVideoOutputCodec(videoType) : MEDIA_CODEC_UNKNOWN;
    const MEDIA_CODEC audioCodec = encoderHasAudio(encoder) ? getAudioOutputCodec(audioType) : MEDIA_CODEC_UNKNOWN;
    const InputFormat* format = encoder->getInputFormat(KIV_MEDIA_TYPE_VIDEO);
    // A null backupSink means there is no recording: the steps below skip it and the RTSP sink
    // receives -1 as its backup id.
    KivGstRecordSink* backupSink = newBackupSink(backup, encoderId);
    if (backupSink && !backupSink->createGraph(videoCodec, audioCodec, format)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create graph");
        destroySink(backupSink);
        return -1;
    }
    const int sinkId = mOutputs.takeSinkId();
    // The callback data ties the sink id to the encoder id, so whoever holds the sink can find its
    // encoder.
    auto* sink = new KivGstRtspSink(sinkId, mPipeline, &param, new SinkCallbackData{this, sinkId, encoderId},
                                    server, backupSink ? backupSink->getId() : -1);
    // Neither sink has been joined to the encoder yet, so undoing a failure takes no more than
    // destroying the sinks made so far.
    if (!sink->createRtspGraph(videoCodec, audioCodec, format)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create RTSP graph");
        destroySink(sink);
        if (backupSink)
            destroySink(backupSink);
        return -1;
    }
    // The casts give both pointers one type for the list. Each output asks for its own tee pads,
    // and the encoder records each sink id, so with a backup the encoder gains two sinks.
    for (KivGstSink* output : {static_cast<KivGstSink*>(backupSink), static_cast<KivGstSink*>(sink)}) {
        if (!output)
            continue;
        output->connectGraph(encoder->getTeeSrcPad(KIV_MEDIA_TYPE_VIDEO), encoder->getTeeSrcPad(KIV_MEDIA_TYPE_AUDIO));
        encoder->addSink(output->getId());
    }
    // The paths, clock rate and audio config are read from the sink, so this has to come after
    // createRtspGraph has succeeded.
    server->addStream(param.getRequestPath(), mVideoTee || mOutputTee, videoCodec,
                      sink->getVideoSinkPath(), hasAudio(false), audioCodec,
                      sink->getAudioClockRate(), sink->getAudioConfig(), sink->getAudioSinkPath());
    fileSinks(encoder, false, sink, backupSink);
    KIVLOG(LOG_LEVEL_INFO, "add RTSP stream successfully [sink id: %d]", sinkId);
    return sinkId;
}

// Success here means that the sink exists and is registered, not that media flows. The encoder and
// sources are looked up only in startWebrtcMedia, so a wrong id in param shows up there.
int KivGstBaseGraph::addWebrtc(KivGstWebrtcParam& param)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_DEBUG, "%s", qPrintable(param.toString()));
    if (!mRunning) {
        KIVLOG(LOG_LEVEL_WARNING, "graph is not running");
        return -1;
    }
    QMutexLocker locker(&mGraphChangeLock);
    const int sinkId = mOutputs.takeSinkId();
    auto* sink = new KivGstWebrtc(sinkId, mPipeline, new SinkCallbackData{this, sinkId, param.getEncoderId()}, param);
    // Both signals are connected before the broker connection starts, so one emitted early still
    // finds its handler.
    connect(sink, &KivGstWebrtc::connectSource, this, &KivGstBaseGraph::onConnectSourceToWebrtc);
    connect(sink, &KivGstWebrtc::webrtcStopped, this, &KivGstBaseGraph::onWebrtcStopped);
    sink->connectMqttBroker();
    KIVLOG(LOG_LEVEL_INFO, "add sink successfully [sink id: %d]", sinkId);
    mOutputs.addSink(sink);
    // The lock is still held during this emit, so a directly connected handler runs inside it.
    Q_EMIT addSinkStatus(ADD_SINK_STATUS_SUCCESS, sinkId);
    return sinkId;
}

void KivGstBaseGraph::onConnectSourceToWebrtc(KivGstWebrtcParam& param)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // sender() is set only while a signal is being delivered, so a plain call to this method does
    // nothing.
    auto* sink = qobject_cast<KivGstWebrtc*>(sender());
    if (!sink)
        return;
    // A send that cannot start says so through its status instead of waiting in silence.
    const bool started = startWebrtcMedia(sink, param);
    if (!started)
        KIVLOG(LOG_LEVEL_ERROR, "failed to start WebRTC media [sink id: %d]", sink->getId());
    // Set after success as well, which clears the mark left by an earlier failed attempt.
    sink->setStartFailed(!started);
}

// The two sources are only checked for presence, since the media itself comes from the encoder's
// tees. The sink id is added to the encoder last, so after a failure the encoder does not list
// this sink.
bool KivGstBaseGraph::startWebrtcMedia(KivGstWebrtc* sink, KivGstWebrtcParam& param)
{
    Source* video = findVideoSource(param.getVideoSourceId(), false);
    if (!video) {
        KIVLOG(LOG_LEVEL_ERROR, "video source id %d not found", param.getVideoSourceId());
        return false;
    }
    auto* audio = dynamic_cast<AudioCaptureSource*>(findAudioSource(param.getAudioSourceId(), false));
    // The cast also gives null for an audio source of another kind, which is then reported as not
    // found.
    if (!audio) {
        KIVLOG(LOG_LEVEL_ERROR, "audio source id %d not found", param.getAudioSourceId());
        return false;
    }
    KivGstEncoder* encoder = connectWebrtcEncoder(param.getEncoderId());
    if (!encoder)
        return false;
    VIDEO_ENCODER videoType = VIDEO_ENCODER(encoder->getVideoEncoderType());
    AUDIO_ENCODER audioType = AUDIO_ENCODER(encoder->getAudioEncoderType());
    const MEDIA_CODEC videoCodec = getVideoOutputCodec(videoType);
    const MEDIA_CODEC audioCodec = getAudioOutputCodec(audioType);
    if (videoCodec == MEDIA_CODEC_UNKNOWN || audioCodec == MEDIA_CODEC_UNKNOWN) {
        KIVLOG(LOG_LEVEL_ERROR, videoCodec == MEDIA_CODEC_UNKNOWN ? "unknown video codec" : "unknown audio codec");
        return false;
    }
    if (!sink->createGraph(videoCodec, audioCodec)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create graph");
        return false;
    }
    if (!sink->connectGraph(encoder->getTeeSrcPad(KIV_MEDIA_TYPE_VIDEO), encoder->getTeeSrcPad(KIV_MEDIA_TYPE_AUDIO))) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to encoder");
        return false;
    }
    encoder->addSink(sink->getId());
    return true;
}

// A WebRTC session is fed from the graph's own path as every other output is: an NV12 capture
// source has no splitter of its own, and the graph's audio branch runs for every camera.
KivGstEncoder* KivGstBaseGraph::connectWebrtcEncoder(int encoderId)
{
    const MEDIA_CODEC codec = getEncoderCodec(KIV_MEDIA_TYPE_VIDEO, encoderId);
    InputFormat avc = H264_INPUT_FORMAT_AVC;
    // Only H.264 asks for a particular input format; other codecs pass null. The format is a
    // local, so the pointer is good only during this call.
    KivGstEncoder* encoder = connectEncoder(encoderId, codec == MEDIA_CODEC_H264 ? &avc : nullptr);
    if (!encoder)
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to encoder graph");
    return encoder;
}

void KivGstBaseGraph::onWebrtcStopped(int sinkId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    QMutexLocker locker(&mGraphChangeLock);
    KivGstSink* sink = findSink(sinkId, false);
    if (!sink)
        return;
    KivGstEncoder* encoder = findEncoder(sink->getSinkCallbackData()->encoderId, false);
    // With sinks 5 and 6 on one encoder, stopping 5 leaves a count of 1 and sink 5 is destroyed
    // below. Stopping 6 then leaves 0 and returns early. A sink whose media never started is not
    // listed and goes straight to the steps below.
    if (encoder && encoder->hasSink(sinkId)) {
        encoder->removeSink(sinkId);
        if (encoder->getSinkCount() == 0)
            return; // the encoder's removal completes the sink (onEncoderRemoved)
    }
    // The sink leaves the registry before it is destroyed, so no later lookup can return a dead
    // pointer. The result is not needed, as sink already holds it.
    findSink(sinkId, true);
    destroySink(sink);
    Q_EMIT deleteSinkStatus(DELETE_SINK_STATUS_SUCCESS, sinkId);
}
