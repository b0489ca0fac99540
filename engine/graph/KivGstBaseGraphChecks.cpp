#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "core/OperatingSystemVersion.h"
#include "core/param/KivGstRtpStreamParam.h"
#include "core/param/KivGstRtspStreamParam.h"
#include "device/KivGstAudioDevice.h"
#include "device/KivGstDeviceMonitor.h"
#include "device/KivGstVideoDevice.h"
#include "output/GraphHelperOutputRules.h"
#include "output/encoder/AudioEncodingProfile.h"
#include "output/StreamTypeKind.h"
#include "output/encoder/KivGstEncoder.h"
#include "output/rtsp/KivGstRtspServer.h"


#define KIV_LOG_MODULE "BaseGraph"

namespace {
// The first device with exactly this path; false when none has it.
bool findAudioDevice(KivGstDeviceMonitor* monitor, const QString& path, KivGstAudioDevice& found)
{
    const int count = monitor->audioDeviceSize();
    for (int i = 0; i < count; ++i) {
        KivGstAudioDevice device = monitor->audioDevice(i);
        if (device.getPath() == path) {
            found = device;
            return true;
        }
    }
    return false;
}

bool findVideoDevice(KivGstDeviceMonitor* monitor, const QString& path, KivGstVideoDevice& found)
{
    const int count = monitor->videoDeviceSize();
    for (int i = 0; i < count; ++i) {
        KivGstVideoDevice device = monitor->videoDevice(i);
        if (device.getPath() == path) {
            found = device;
            return true;
        }
    }
    return false;
}
} // namespace

bool KivGstBaseGraph::checkAudioCaptureDeviceParam(const QString& path, int sampleRate,
                                                   AUDIO_FORMAT format, int channels)
{
    if (mDeviceMonitor->audioDeviceSize() == 0)
        return false;
    KivGstAudioDevice device;
    if (!findAudioDevice(mDeviceMonitor, path, device))
        return false;
    if (!device.getSupportedFormat().contains(format)) {
        KIVLOG(LOG_LEVEL_ERROR, "format is not supported");
        return false;
    }
    if (sampleRate != -1 && !device.getSupportedSampleRate(format).contains(sampleRate)) {
        KIVLOG(LOG_LEVEL_ERROR, "sample rate is not supported");
        return false;
    }
    if (channels == -1)
        return true;
    if (!device.getSupportedChannel(sampleRate, format).contains(channels)) {
        KIVLOG(LOG_LEVEL_ERROR, "channel is not supported");
        return false;
    }
    return true;
}

// Current releases of the platform answer for the device themselves; an unknown release counts
// as a current one.
bool KivGstBaseGraph::checkVideoCaptureDeviceParam(const QString& path, const QSize& size,
                                                   VIDEO_FORMAT format, const KivGstFrameRate& rate)
{
    const int major = ZuririVEV::AppleUtility::OperatingSystemVersion::mMajor;
    if (major < 0 || major >= 13) {
        KIVLOG(LOG_LEVEL_DEBUG, "Fix me by new method in the future.");
        return true;
    }
    KivGstVideoDevice device;
    if (!findVideoDevice(mDeviceMonitor, path, device))
        return false;
    if (!device.getSupportedFormat().contains(format)) {
        KIVLOG(LOG_LEVEL_ERROR, "Format %d is not supported.", format);
        return false;
    }
    if (!device.getSupportedResolution(format).contains(size)) {
        KIVLOG(LOG_LEVEL_ERROR, "Resolution %dx%d is not supported.", size.width(), size.height());
        return false;
    }
    if (!device.getSupportedFrameRate(size, format).contains(rate)) {
        KIVLOG(LOG_LEVEL_ERROR, "Framerate %s (%d/%d) is not supported.",
               qPrintable(rate.getFrameRate()), rate.getFrameRateN(), rate.getFrameRateD());
        return false;
    }
    return true;
}

namespace {
AUDIO_ENCODER audioEncoderOf(KivGstEncoder* encoder)
{
    return AUDIO_ENCODER(encoder->getAudioEncoderType());
}
} // namespace

bool KivGstBaseGraph::checkStreamParam(KivGstStreamParam& param, int encoderId)
{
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

bool KivGstBaseGraph::checkRtpStreamParam(KivGstRtpStreamParam& param, KivGstEncoder* encoder)
{
    if (audioEncoderOf(encoder) == AUDIO_ENCODER_MULAW
        && param.getPayloadType() == KivGstRtpStreamParam::PAYLOAD_TYPE_MP2T) {
        KIVLOG(LOG_LEVEL_ERROR, "invalid rtp stream parameter [audio encoder: %d, payload type: %d]",
               audioEncoderOf(encoder), param.getPayloadType());
        return false;
    }
    return true;
}

bool KivGstBaseGraph::checkFtlStreamParam(KivGstEncoder* encoder)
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

bool KivGstBaseGraph::checkRtspStreamParam(KivGstRtspStreamParam& param, KivGstRtspServer* server,
                                           int encoderId)
{
    if (server && server->isStreamPathExist(param.getRequestPath())) {
        KIVLOG(LOG_LEVEL_ERROR, "stream path already exists");
        return false;
    }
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
