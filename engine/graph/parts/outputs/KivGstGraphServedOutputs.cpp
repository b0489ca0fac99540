/*
 * Adds outputs to the graph on demand and removes some of them again: RTSP streams, WebRTC
 * sessions, virtual video devices and further preview views. RTSP and WebRTC draw on the tee pads
 * of a shared encoder, while virtual devices and views take raw video from a new pad on the output
 * tee or, without one, the video tee. An add takes a sink id, builds and connects the sink, and
 * files it only after that; on failure it undoes its own steps and returns -1. WebRTC differs: its
 * session is filed at once, and startWebrtc() builds the media later. Lists of servers and sinks
 * are changed under the graph-change lock, which is recursive so that methods can nest.
 */
#include "graph/parts/outputs/KivGstGraphServedOutputs.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstRtspStreamParam.h"
#include "core/param/KivGstWebrtcParam.h"
#include "graph/parts/outputs/KivGstGraphEncoders.h"
#include "graph/parts/outputs/KivGstGraphOutputHost.h"
#include "graph/parts/outputs/KivGstGraphOutputs.h"
#include "graph/parts/outputs/KivGstGraphSinks.h"
#include "graph/parts/outputs/KivGstGraphTees.h"
#include "graph/parts/sources/KivGstSourceTable.h"
#include "output/GraphHelperOutputRules.h"
#include "output/camengine/MacDeviceManager.h"
#include "output/encoder/KivGstEncoder.h"
#include "output/rtsp/KivGstRtspServer.h"
#include "output/rtsp/KivGstRtspSink.h"
#include "output/sink/KivGstRecordSink.h"
#include "output/sink/PreviewSink.h"
#include "output/sink/VirtualVideoSink.h"
#include "output/webrtc/KivGstWebrtc.h"
#include "source/Source.h"
#include "source/audio/AudioCaptureSource.h"

#include <QMutexLocker>

#include <memory>

#define KIV_LOG_MODULE "BaseGraph"

using ZuririVEV::CamEngine::DeviceManager;
using ZuririVEV::Sink::VideoPadInfo;
using ZuririVEV::Sink::VirtualVideoSink;

namespace {

// Collects what a raw-video sink must know about its input before it can build its elements:
// memory type, format, size and frame rate.
VideoPadInfo describePad(GstPad* pad)
{
    VideoPadInfo info;
    info.memoryType = GraphHelper::getPadMemoryType(pad);
    info.format = GraphHelper::getPadVideoFormat(pad);
    info.resolution = GraphHelper::getPadResolution(pad);
    info.frameRate = GraphHelper::getPadFrameRate(pad);
    return info;
}

} // namespace

KivGstGraphServedOutputs::KivGstGraphServedOutputs(KivGstGraphOutputHost& host,
                                                   KivGstGraphOutputs& outputs,
                                                   KivGstGraphTees& tees,
                                                   KivGstGraphEncoders& encoders,
                                                   KivGstGraphSinks& sinks,
                                                   QRecursiveMutex& graphChangeLock)
    : mHost(host), mOutputs(outputs), mTees(tees), mEncoders(encoders), mSinks(sinks),
      mGraphChangeLock(graphChangeLock)
{
}

// ---- RTSP servers and their streams

int KivGstGraphServedOutputs::addRtspServer(int port)
{
    KIVLOG(LOG_LEVEL_DEBUG, "RTSP server port %d", port);
    QMutexLocker locker(&mGraphChangeLock);
    // The unique_ptr frees the server if it does not start. The id is used up even then, so ids
    // may have gaps.
    auto server = std::make_unique<KivGstRtspServer>(mOutputs.takeRtspServerId(), port);
    if (!server->startServer()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to start RTSP server");
        return -1;
    }
    mOutputs.addRtspServer(server.get());
    KIVLOG(LOG_LEVEL_INFO, "RTSP server is starting [server id: %d]", server->getId());
    // The list holds a raw pointer, so ownership is let go only after the server has been filed.
    // From then on deleteRtspServer() is what frees it.
    return server.release()->getId();
}

// With take the server also leaves the list and the caller must delete it; without take the
// pointer is borrowed.
KivGstRtspServer* KivGstGraphServedOutputs::findRtspServer(int id, bool take)
{
    QMutexLocker locker(&mGraphChangeLock);
    return mOutputs.findRtspServer(id, take);
}

// Looks the server up twice on purpose: first without taking it, so that a refusal leaves it
// filed, then taking it for deletion. The lock spans both, so the second lookup finds the same
// server.
bool KivGstGraphServedOutputs::deleteRtspServer(int id)
{
    QMutexLocker locker(&mGraphChangeLock);
    KivGstRtspServer* server = findRtspServer(id, false);
    if (!server) {
        KIVLOG(LOG_LEVEL_ERROR, "RTSP server id %d not found", id);
        return false;
    }
    // A server with streams is refused, because each stream's sink was built with a pointer to its
    // server.
    if (server->getStreamCount() >= 1) {
        KIVLOG(LOG_LEVEL_WARNING, "Remove related rtsp stream before deleting RTSP server.");
        return false;
    }
    delete findRtspServer(id, true);
    KIVLOG(LOG_LEVEL_INFO, "RTSP server is stopped [server id: %d]", id);
    return true;
}

// All parameters are checked before the encoder is connected, so a bad request changes nothing in
// the graph. Null means failure, with the reason logged for the steps made here.
KivGstEncoder* KivGstGraphServedOutputs::prepareRtspEncoder(KivGstRtspStreamParam& param,
                                                            KivGstRecordParam* backup, int encoderId,
                                                            KivGstRtspServer* server)
{
    if (!mOutputs.checkRtspStreamParam(param, server, encoderId)) {
        KIVLOG(LOG_LEVEL_ERROR, "invalid stream parameter %s or encoder [id: %d]",
               qPrintable(param.toString()), encoderId);
        return nullptr;
    }
    // The backup recording is optional, but a bad one rejects the whole stream instead of starting
    // it without its backup.
    if (backup && !mSinks.checkRecordParam(*backup, encoderId)) {
        KIVLOG(LOG_LEVEL_ERROR, "invalid record parameter %s", qPrintable(backup->toString()));
        return nullptr;
    }
    const MEDIA_CODEC codec = mOutputs.encoderCodec(KIV_MEDIA_TYPE_VIDEO, encoderId);
    // The input format depends on both the stream's parameters and the encoder's codec. The object
    // lives only until this method returns.
    std::unique_ptr<InputFormat> format(GraphHelper::getInputFormat(param, codec));
    KivGstEncoder* encoder = mEncoders.connectEncoder(encoderId, format.get());
    if (!encoder) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to encoder");
        return nullptr;
    }
    return mEncoders.checkOutputCodecs(encoder) ? encoder : nullptr;
}

// The order is: check and connect the encoder, build the backup sink, build the RTSP sink, connect
// both, tell the server, file both. Until the connecting begins, a failure needs only the new
// sinks destroyed.
int KivGstGraphServedOutputs::addRtspStream(KivGstRtspStreamParam& param, KivGstRecordParam* backup,
                                            int encoderId, int serverId)
{
    if (backup)
        KIVLOG(LOG_LEVEL_DEBUG, "%s, backup: %s encoder id: %d, server id: %d",
               qPrintable(param.toString()), qPrintable(backup->toString()), encoderId, serverId);
    else
        KIVLOG(LOG_LEVEL_DEBUG, "%s, encoder id: %d, server id: %d", qPrintable(param.toString()),
               encoderId, serverId);
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (!mHost.outputGraphRunning()) {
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
    // An unknown codec stands for a missing medium: an encoder without audio gives
    // MEDIA_CODEC_UNKNOWN for audio, and the stream is still built.
    const MEDIA_CODEC videoCodec = mEncoders.encoderHasVideo(encoder) ? mEncoders.videoOutputCodec(videoType) : MEDIA_CODEC_UNKNOWN;
    const MEDIA_CODEC audioCodec = mEncoders.encoderHasAudio(encoder) ? mEncoders.audioOutputCodec(audioType) : MEDIA_CODEC_UNKNOWN;
    // Read from the connected encoder rather than from the parameters, so both sinks are built for
    // the format that the encoder holds.
    const InputFormat* format = encoder->getInputFormat(KIV_MEDIA_TYPE_VIDEO);
    // Comes before the RTSP sink, whose constructor needs the backup's id, or -1 without a backup.
    KivGstRecordSink* backupSink = mSinks.newBackupSink(backup, encoderId);
    if (backupSink && !backupSink->createGraph(videoCodec, audioCodec, format)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create graph");
        mSinks.destroySink(backupSink);
        return -1;
    }
    const int sinkId = mOutputs.takeSinkId();
    auto* sink = new KivGstRtspSink(sinkId, mHost.outputPipeline(), &param,
                                    new SinkCallbackData{mHost.outputGraph(), sinkId, encoderId},
                                    server, backupSink ? backupSink->getId() : -1);
    if (!sink->createRtspGraph(videoCodec, audioCodec, format)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create RTSP graph");
        mSinks.destroySink(sink);
        // The backup exists only for this stream, so it goes too when the RTSP sink cannot be
        // built.
        if (backupSink)
            mSinks.destroySink(backupSink);
        return -1;
    }
    // Backup and stream are connected alike, the backup first. Adding each id to the encoder lets
    // it count its sinks; with a backup one stream counts as two.
    for (KivGstSink* output : {static_cast<KivGstSink*>(backupSink), static_cast<KivGstSink*>(sink)}) {
        if (!output)
            continue;
        output->connectGraph(encoder->getTeeSrcPad(KIV_MEDIA_TYPE_VIDEO), encoder->getTeeSrcPad(KIV_MEDIA_TYPE_AUDIO));
        encoder->addSink(output->getId());
    }
    // Comes after the sink's graph is built, because it passes on the sink's paths and audio
    // settings. The second argument is a plain yes or no: the stream has video if either tee
    // exists.
    server->addStream(param.getRequestPath(), mTees.videoTee || mTees.outputTee, videoCodec,
                      sink->getVideoSinkPath(), mEncoders.hasAudio(false), audioCodec,
                      sink->getAudioClockRate(), sink->getAudioConfig(), sink->getAudioSinkPath());
    mSinks.fileSinks(encoder, false, sink, backupSink);
    KIVLOG(LOG_LEVEL_INFO, "add RTSP stream successfully [sink id: %d]", sinkId);
    return sinkId;
}

// ---- WebRTC sessions

int KivGstGraphServedOutputs::addWebrtc(KivGstWebrtcParam& param)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_DEBUG, "%s", qPrintable(param.toString()));
    if (!mHost.outputGraphRunning()) {
        KIVLOG(LOG_LEVEL_WARNING, "graph is not running");
        return -1;
    }
    // Held until the session is filed and announced, so no other change under this lock falls
    // between taking the id and filing the sink.
    QMutexLocker locker(&mGraphChangeLock);
    const int sinkId = mOutputs.takeSinkId();
    auto* sink = new KivGstWebrtc(sinkId, mHost.outputPipeline(),
                                  new SinkCallbackData{mHost.outputGraph(), sinkId, param.getEncoderId()}, param);
    // The host watches the session before it connects to the broker, so it is already listening
    // when the connection starts to report. No encoder is involved yet.
    mHost.outputWatchWebrtc(sink);
    sink->connectMqttBroker();
    KIVLOG(LOG_LEVEL_INFO, "add sink successfully [sink id: %d]", sinkId);
    mOutputs.addSink(sink);
    mHost.outputTellSinkAdded(ADD_SINK_STATUS_SUCCESS, sinkId);
    return sinkId;
}

void KivGstGraphServedOutputs::startWebrtc(KivGstWebrtc* sink, KivGstWebrtcParam& param)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // Without a session there is nothing to start and nowhere to record a failure.
    if (!sink)
        return;
    // A send that cannot start says so through its status instead of waiting in silence.
    const bool started = startWebrtcMedia(sink, param);
    if (!started)
        KIVLOG(LOG_LEVEL_ERROR, "failed to start WebRTC media [sink id: %d]", sink->getId());
    // Set on success as well, so a good start clears the mark left by an earlier failed one.
    sink->setStartFailed(!started);
}

// Needs both media, unlike an RTSP stream: a missing source or an unknown codec on either side
// ends the start. The session stays filed after a failure; destroying it is left to
// onWebrtcStopped().
bool KivGstGraphServedOutputs::startWebrtcMedia(KivGstWebrtc* sink, KivGstWebrtcParam& param)
{
    KivGstSourceTable& sources = mHost.outputSources();
    // The source is looked up only to make sure that it exists. The media itself comes from the
    // encoder's tee pads further down.
    Source* video = sources.find(param.getVideoSourceId(), SOURCE_TYPE_VIDEO_CAPTURE, false);
    if (!video) {
        KIVLOG(LOG_LEVEL_ERROR, "video source id %d not found", param.getVideoSourceId());
        return false;
    }
    // The cast also turns away a source that is not an audio capture, with the same message as for
    // a missing one.
    auto* audio = dynamic_cast<AudioCaptureSource*>(sources.find(param.getAudioSourceId(), SOURCE_TYPE_AUDIO_CAPTURE, false));
    if (!audio) {
        KIVLOG(LOG_LEVEL_ERROR, "audio source id %d not found", param.getAudioSourceId());
        return false;
    }
    KivGstEncoder* encoder = connectWebrtcEncoder(param.getEncoderId());
    if (!encoder)
        return false;
    VIDEO_ENCODER videoType = VIDEO_ENCODER(encoder->getVideoEncoderType());
    AUDIO_ENCODER audioType = AUDIO_ENCODER(encoder->getAudioEncoderType());
    const MEDIA_CODEC videoCodec = mEncoders.videoOutputCodec(videoType);
    const MEDIA_CODEC audioCodec = mEncoders.audioOutputCodec(audioType);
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
    // The encoder learns of the session only after it is connected, so a failed start leaves the
    // encoder's sink count as it was.
    encoder->addSink(sink->getId());
    return true;
}

// A WebRTC session is fed from the graph's own path as every other output is: an NV12 capture
// source has no splitter of its own, and the graph's audio branch runs for every camera.
KivGstEncoder* KivGstGraphServedOutputs::connectWebrtcEncoder(int encoderId)
{
    const MEDIA_CODEC codec = mOutputs.encoderCodec(KIV_MEDIA_TYPE_VIDEO, encoderId);
    InputFormat avc = H264_INPUT_FORMAT_AVC;
    // H.264 is asked for in AVC form; for any other codec null is passed and no form is requested.
    KivGstEncoder* encoder = mEncoders.connectEncoder(encoderId, codec == MEDIA_CODEC_H264 ? &avc : nullptr);
    if (!encoder)
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to encoder graph");
    return encoder;
}

// Ends a session in one of two ways. If sinks 4 and 7 share an encoder, stopping 4 leaves a count
// of 1 and the sink is destroyed here. Stopping 7 then leaves 0 and the method returns early,
// leaving the sink to the encoder's removal.
void KivGstGraphServedOutputs::onWebrtcStopped(int sinkId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    QMutexLocker locker(&mGraphChangeLock);
    // Looked up without being taken, because the early return below must leave the sink filed for
    // onEncoderRemoved().
    KivGstSink* sink = mOutputs.findSink(sinkId, false);
    if (!sink)
        return;
    KivGstEncoder* encoder = mOutputs.findEncoder(sink->getSinkCallbackData()->encoderId, false);
    // A session whose media never started is not among the encoder's sinks; it skips this block
    // and is destroyed directly.
    if (encoder && encoder->hasSink(sinkId)) {
        encoder->removeSink(sinkId);
        if (encoder->getSinkCount() == 0)
            return; // the encoder's removal completes the sink (onEncoderRemoved)
    }
    // Taken from the list before it is destroyed, so no lookup can return a dead sink. The host is
    // told last, by id only.
    mOutputs.findSink(sinkId, true);
    mSinks.destroySink(sink);
    mHost.outputTellSinkDeleted(DELETE_SINK_STATUS_SUCCESS, sinkId);
}

// ---- Virtual video devices and further views

int KivGstGraphServedOutputs::addVirtualVideoSink(const QString& deviceId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_DEBUG, "The virtual video device ID is \"%s\".", qUtf8Printable(deviceId));
    DeviceManager* manager = DeviceManager::getInstance();
    if (!manager) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get virtual video device manager.");
        return -1;
    }
    ZuririVEV::VideoDevice* device = manager->getDeviceDetails(deviceId);
    if (!device) {
        KIVLOG(LOG_LEVEL_ERROR, "The virtual video device ID \"%s\" doesn't exist.", qUtf8Printable(deviceId));
        return -1;
    }
    // Held from the check for use to the filing of the sink. Otherwise two calls for the same
    // device could both find it free.
    QMutexLocker locker(&mGraphChangeLock);
    if (isVirtualVideoDeviceFed(deviceId)) {
        KIVLOG(LOG_LEVEL_ERROR, "The virtual video device ID \"%s\" is in use.", qUtf8Printable(deviceId));
        return -1;
    }
    GstElement* tee = mTees.outputTee ? mTees.outputTee : mTees.videoTee;
    // The requested pad comes with a reference that the handle takes over. A missing tee gives an
    // empty handle, so both cases end in the one check below.
    KivGst::Handle<GstPad> pad = KivGst::adopt(tee ? gst_element_request_pad_simple(tee, "src_%u") : nullptr);
    if (!pad) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get the tee src pad.");
        return -1;
    }
    // Read from the tee pad before the sink is built, since createGraph() below receives it.
    const VideoPadInfo info = describePad(pad.get());
    const int sinkId = mOutputs.takeSinkId();
    auto* sink = new VirtualVideoSink(sinkId, mHost.outputPipeline(), device, mHost.outputVideoOutput());
    // Holds the first step that failed, so both failures share one clean-up. Connecting is tried
    // only if the graph was created.
    const char* failure = nullptr;
    // The unknown second codec and the null second pad below both say that this output carries no
    // audio.
    if (!sink->createGraph(MEDIA_CODEC_RAW_VIDEO, MEDIA_CODEC_UNKNOWN, &info))
        failure = "Failed to create the graph.";
    else if (!sink->connectGraph(pad.get(), nullptr))
        failure = "Failed to connect to the graph.";
    if (failure) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
        // The sink goes before its pad, so nothing of it is still attached when the tee takes the
        // pad back.
        mSinks.destroySink(sink);
        // The tee keeps no pad for an output that never came.
        GraphHelper::releaseTeePad(pad.get());
        return -1;
    }
    KIVLOG(LOG_LEVEL_INFO, "Add the virtual video sink successfully. [sink id: %d]", sinkId);
    // Filed only once it works; from here on isVirtualVideoDeviceFed() reports the device as in
    // use.
    mOutputs.addSink(sink);
    mHost.outputTellSinkAdded(ADD_SINK_STATUS_SUCCESS, sinkId);
    return sinkId;
}

// Device ids compare case-sensitively. Called with the graph-change lock held.
bool KivGstGraphServedOutputs::isVirtualVideoDeviceFed(const QString& deviceId) const
{
    // The sink list is the only record of devices in use, so a device is free again as soon as its
    // sink leaves the list.
    for (KivGstSink* sink : mOutputs.sinks()) {
        auto* virtualSink = sink->getType() == SINK_TYPE_VIRTUAL_VIDEO ? qobject_cast<VirtualVideoSink*>(sink) : nullptr;
        if (virtualSink && virtualSink->getDeviceId() == deviceId)
            return true;
    }
    return false;
}

// Completes a removal whose outcome is already known. The sink is destroyed whatever the status
// says; the status only goes to the log and the host.
void KivGstGraphServedOutputs::onVirtualVideoSinkDeleted(DELETE_SINK_STATUS status, int sinkId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    QMutexLocker locker(&mGraphChangeLock);
    auto* sink = qobject_cast<VirtualVideoSink*>(mOutputs.findSink(sinkId, true));
    if (!sink) {
        KIVLOG(LOG_LEVEL_ERROR, "sink not found [id: %d]", sinkId);
        return;
    }
    KIVLOG(LOG_LEVEL_DEBUG, "Delete the virtual video sink ID %d which device ID is \"%s\" from the graph %s",
           sinkId, qUtf8Printable(sink->getDeviceId()),
           status == DELETE_SINK_STATUS_SUCCESS ? "successfully" : "unsuccessfully");
    // The host hears of the deletion while the sink object still exists; it is destroyed right
    // after.
    mHost.outputTellSinkDeleted(status, sinkId);
    mSinks.destroySink(sink);
}

int KivGstGraphServedOutputs::addPreview(KivGstRenderer* renderer)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_DEBUG, "renderer: %p", static_cast<void*>(renderer));
    if (!mHost.outputGraphRunning()) {
        KIVLOG(LOG_LEVEL_WARNING, "graph is not running");
        return -1;
    }
    // The output tee is preferred, and the video tee serves when there is none, the same choice as
    // for virtual devices.
    GstElement* tee = mTees.outputTee ? mTees.outputTee : mTees.videoTee;
    if (!tee) {
        KIVLOG(LOG_LEVEL_ERROR, "tee not found");
        return -1;
    }
    KivGst::Handle<GstPad> pad = KivGst::adopt(gst_element_request_pad_simple(tee, "src_%u"));
    QMutexLocker locker(&mGraphChangeLock);
    const int sinkId = mOutputs.takeSinkId();
    // The -1 stands for no encoder, since this view takes its frames straight from the tee.
    auto* sink = new ZuririVEV::Sink::PreviewSink(sinkId, mHost.outputPipeline(), renderer, mHost.outputVideoOutput(),
                                                  new SinkCallbackData{mHost.outputGraph(), sinkId, -1});
    // Current caps exist only once the pad has negotiated. A fresh pad may have none yet, and then
    // the caps it could carry are queried instead.
    g_autoptr(GstCaps) caps = pad ? gst_pad_get_current_caps(pad.get()) : nullptr;
    if (!caps && pad)
        caps = gst_pad_query_caps(pad.get(), nullptr);
    const char* failure = nullptr;
    // Without a pad the caps stay null, so this test also catches a failed pad request, and
    // connectGraph() is never reached with a null video pad.
    if (!caps || !sink->createGraph(caps))
        failure = "failed to create preview sink graph";
    else if (!sink->connectGraph(pad.get(), nullptr))
        failure = "failed to connect preview sink graph";
    if (failure) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
        mSinks.destroySink(sink);
        // The pad may be missing here, because a failed request takes this path too; only a real
        // pad is given back to the tee.
        if (pad)
            GraphHelper::releaseTeePad(pad.get());
        return -1;
    }
    // Filed and announced only after connecting, so the host never hears of a view that failed to
    // start.
    mOutputs.addSink(sink);
    mHost.outputTellSinkAdded(ADD_SINK_STATUS_SUCCESS, sinkId);
    return sinkId;
}
