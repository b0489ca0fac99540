#include "graph/parts/outputs/KivGstGraphOutputs.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstRtpStreamParam.h"
#include "core/param/KivGstRtspStreamParam.h"
#include "graph/parts/KivGstGraphFrontChecks.h"
#include "output/FileFormatKind.h"
#include "output/GraphHelperOutputRules.h"
#include "output/StreamTypeKind.h"
#include "output/encoder/AudioEncodingProfile.h"
#include "output/encoder/KivGstEncoder.h"
#include "output/rtsp/KivGstRtspServer.h"
#include "output/sink/KivGstSink.h"
#include "output/sink/KivGstStreamSink.h"
#include "output/webrtc/KivGstWebrtc.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

namespace {
AUDIO_ENCODER audioEncoderOf(KivGstEncoder* encoder)
{
    return AUDIO_ENCODER(encoder->getAudioEncoderType());
}
} // namespace

// ---- Checks of an output's parameters against its encoder

bool KivGstGraphOutputs::checkStreamParam(KivGstStreamParam& param, int encoderId)
{
    QMutexLocker changes(&mGraphChangeLock);
    KivGstEncoder* encoder = findEncoder(encoderId, false);
    if (!encoder) {
        KIVLOG(LOG_LEVEL_ERROR, "encoder id %d not found", encoderId);
        return false;
    }
    const STREAM_TYPE type = param.getStreamType();
    const StreamTypeKind* kind = StreamTypeKind::find(type);
    if (kind && kind->encodingRulesOf
        && !GraphHelper::checkEncodeParam(encoder->getEncodeProfile(), *kind->encodingRulesOf)) {
        KIVLOG(LOG_LEVEL_ERROR, "invalid encoding parameter");
        return false;
    }
    if (kind && kind->mulaw == MulawRule::OutsideTransportStream)
        return checkRtpStreamParam(static_cast<KivGstRtpStreamParam&>(param), encoder);
    if (audioEncoderOf(encoder) == AUDIO_ENCODER_MULAW) {
        KIVLOG(LOG_LEVEL_ERROR, "mulaw is only supported for RTP streaming");
        return false;
    }
    if (!kind || kind->builder == StreamBuilder::None) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown stream type %d", type);
        return false;
    }
    // A destination that names its audio takes that only.
    if (!kind->acceptedAudio.isEmpty())
        return checkFtlStreamParam(encoder);
    if (!kind->checkAddress) {
        KIVLOG(LOG_LEVEL_WARNING, "not yet implement");
        return true;
    }
    // The address carries the stream key: it is checked, never logged.
    if (!kind->checkAddress(param)) {
        KIVLOG(LOG_LEVEL_ERROR, "input rtmp parameter is invalid");
        return false;
    }
    return true;
}

bool KivGstGraphOutputs::checkRtpStreamParam(KivGstRtpStreamParam& param, KivGstEncoder* encoder)
{
    if (audioEncoderOf(encoder) == AUDIO_ENCODER_MULAW
        && param.getPayloadType() == KivGstRtpStreamParam::PAYLOAD_TYPE_MP2T) {
        KIVLOG(LOG_LEVEL_ERROR, "invalid rtp stream parameter [audio encoder: %d, payload type: %d]",
               audioEncoderOf(encoder), param.getPayloadType());
        return false;
    }
    return true;
}

bool KivGstGraphOutputs::checkFtlStreamParam(KivGstEncoder* encoder)
{
    const StreamTypeKind& ftl = *StreamTypeKind::find(STREAM_TYPE_FTL);
    if (!ftl.acceptedAudio.contains(GraphHelper::getAudioCodecByEncoder(audioEncoderOf(encoder)))) {
        KIVLOG(LOG_LEVEL_ERROR, "FTL supports only opus");
        return false;
    }
    const ZuririVEV::Encoder::AudioEncodingProfile* audio = encoder->getEncodeProfile().getAudioProfile(0);
    if (!audio) {
        KIVLOG(LOG_LEVEL_ERROR, "Audio encoding profile is empty.");
        return false;
    }
    if (audio->getSampleRate() != ftl.audioRate) {
        KIVLOG(LOG_LEVEL_ERROR, "opus only supports 48KHz [samplerate: %dHz]", audio->getSampleRate());
        return false;
    }
    return true;
}

bool KivGstGraphOutputs::checkRtspStreamParam(KivGstRtspStreamParam& param, KivGstRtspServer* server,
                                              int encoderId)
{
    if (server && server->isStreamPathExist(param.getRequestPath())) {
        KIVLOG(LOG_LEVEL_ERROR, "stream path already exists");
        return false;
    }
    QMutexLocker changes(&mGraphChangeLock);
    KivGstEncoder* encoder = findEncoder(encoderId, false);
    if (!encoder)
        return false;
    if (encoder->isVideoPassThroughMode() || encoder->isAudioPassThroughMode()) {
        KIVLOG(LOG_LEVEL_ERROR, "rtsp passthrough is not supported");
        return false;
    }
    const MEDIA_CODEC codec = GraphHelper::getAudioCodecByEncoder(audioEncoderOf(encoder));
    if (codec == MEDIA_CODEC_UNKNOWN) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown audio codec");
        return false;
    }
    if (!StreamTypeKind::find(STREAM_TYPE_RTSP)->acceptedAudio.contains(codec)) {
        KIVLOG(LOG_LEVEL_ERROR, "audio codec %d not supported", codec);
        return false;
    }
    if (codec == MEDIA_CODEC_AAC)
        return true;
    const ZuririVEV::Encoder::AudioEncodingProfile* audio = encoder->getEncodeProfile().getAudioProfile(0);
    if (!audio) {
        KIVLOG(LOG_LEVEL_ERROR, "Audio encoding profile is empty.");
        return false;
    }
    if (audio->getSampleRate() != 8000 || audio->getChannel() != 1) {
        KIVLOG(LOG_LEVEL_ERROR, "mulaw only supports 8KHz 1 channel");
        return false;
    }
    return true;
}

bool KivGstGraphOutputs::checkRecordParam(KivGstRecordParam& param, int encoderId,
                                          const std::function<bool()>& passThroughAllowed)
{
    QMutexLocker changes(&mGraphChangeLock);
    KivGstEncoder* encoder = findEncoder(encoderId, false);
    if (!encoder) {
        KIVLOG(LOG_LEVEL_ERROR, "encoder not found [id: %d]", encoderId);
        return false;
    }
    if (!GraphHelper::checkEncodeParam(encoder->getEncodeProfile(), param.getRecordType())) {
        KIVLOG(LOG_LEVEL_ERROR, "invalid encoding parameter");
        return false;
    }
    if (encoder->getVideoEncoderType() != 0)
        return checkOpusRecord(encoder, param.getRecordType());
    return passThroughAllowed();
}

bool KivGstGraphOutputs::checkOpusRecord(KivGstEncoder* encoder, FILE_FORMAT format)
{
    if (encoder->getAudioEncoderType() != AUDIO_ENCODER_OPUS)
        return true;
    const FileFormatKind* container = FileFormatKind::find(format);
    if (!container || !container->takesOpus) {
        KIVLOG(LOG_LEVEL_ERROR, "opus only supports mp4 [format: %d]", int(format));
        return false;
    }
    const KivGstEncodingProfile profile = encoder->getEncodeProfile();
    const ZuririVEV::Encoder::AudioEncodingProfile* audio = profile.getAudioProfile(0);
    if (!audio) {
        KIVLOG(LOG_LEVEL_ERROR, "Audio encoding profile is empty.");
        return false;
    }
    if (audio->getSampleRate() != 48000) {
        KIVLOG(LOG_LEVEL_ERROR, "opus only supports 48KHz [samplerate: %d]", audio->getSampleRate());
        return false;
    }
    return true;
}

MEDIA_CODEC KivGstGraphOutputs::encoderCodec(KIV_MEDIA_TYPE type, int encoderId)
{
    QMutexLocker changes(&mGraphChangeLock);
    KivGstEncoder* encoder = findEncoder(encoderId, false);
    if (type != KIV_MEDIA_TYPE_VIDEO || !encoder)
        return MEDIA_CODEC_UNKNOWN;
    return GraphHelper::getVideoCodecByEncoder(VIDEO_ENCODER(encoder->getVideoEncoderType()));
}

// ---- Controls of running outputs

template <typename Sink>
Sink* KivGstGraphOutputs::runningSinkOf(int sinkId, int sinkType)
{
    KivGstSink* sink = findSink(sinkId, false);
    return sink && sink->getType() == sinkType ? dynamic_cast<Sink*>(sink) : nullptr;
}

int KivGstGraphOutputs::streamingStatus(const char* call, int sinkId)
{
    QMutexLocker changes(&mGraphChangeLock);
    auto* stream = runningSinkOf<KivGstStreamSink>(sinkId, SINK_TYPE_STREAM);
    if (!stream) {
        KivGstFrontChecks::refuse(call, "sink", QStringLiteral("%1 is no stream of the graph").arg(sinkId));
        return -1;
    }
    return stream->getStreamingStatus();
}

double KivGstGraphOutputs::streamingUploadBitrate(int sinkId)
{
    QMutexLocker changes(&mGraphChangeLock);
    auto* stream = runningSinkOf<KivGstStreamSink>(sinkId, SINK_TYPE_STREAM);
    return stream ? stream->getStreamingUploadBitrate() : 0.0;
}

quint64 KivGstGraphOutputs::droppedVideoFrames(int sinkId)
{
    QMutexLocker changes(&mGraphChangeLock);
    KivGstEncoder* encoder = findSink(sinkId, false) ? encoderOfSink(sinkId) : nullptr;
    return encoder ? encoder->droppedVideoFrames(sinkId) : 0;
}

int KivGstGraphOutputs::webrtcStatus(int sinkId)
{
    QMutexLocker changes(&mGraphChangeLock);
    auto* webrtc = runningSinkOf<KivGstWebrtc>(sinkId, SINK_TYPE_WEBRTC);
    return webrtc ? webrtc->getWebrtcStatus() : -1;
}

KivGstEncoder* KivGstGraphOutputs::encoderOfRecord(int sinkId)
{
    QMutexLocker changes(&mGraphChangeLock);
    KivGstSink* sink = findSink(sinkId, false);
    if (!sink || sink->getType() != SINK_TYPE_RECORD) {
        KIVLOG(LOG_LEVEL_ERROR, "sink id %d not found", sinkId);
        return nullptr;
    }
    if (KivGstEncoder* encoder = encoderOfSink(sinkId))
        return encoder;
    KIVLOG(LOG_LEVEL_ERROR, "encoder not found");
    return nullptr;
}

KivGstEncoder* KivGstGraphOutputs::ownRecordEncoder(int sinkId)
{
    KIVLOG(LOG_LEVEL_INFO, "sink id: %d", sinkId);
    KivGstEncoder* encoder = encoderOfRecord(sinkId);
    if (!encoder) {
        KIVLOG(LOG_LEVEL_ERROR, "encoder not found");
        return nullptr;
    }
    if (encoder->getSinkCount() >= 2) {
        KIVLOG(LOG_LEVEL_ERROR, "not supported on shared encoder");
        return nullptr;
    }
    return encoder;
}

bool KivGstGraphOutputs::pauseRecord(int sinkId)
{
    KivGstEncoder* encoder = ownRecordEncoder(sinkId);
    if (!encoder)
        return false;
    encoder->pause();
    return true;
}

bool KivGstGraphOutputs::resumeRecord(int sinkId)
{
    KivGstEncoder* encoder = ownRecordEncoder(sinkId);
    if (!encoder)
        return false;
    encoder->resume();
    return true;
}

bool KivGstGraphOutputs::isRecordPaused(int sinkId)
{
    KIVLOG(LOG_LEVEL_INFO, "sink id: %d", sinkId);
    KivGstEncoder* encoder = encoderOfRecord(sinkId);
    if (!encoder) {
        KIVLOG(LOG_LEVEL_ERROR, "encoder not found");
        return false;
    }
    return encoder->isEncoderPaused();
}
