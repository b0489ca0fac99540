#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "core/OperatingSystemVersion.h"
#include "core/param/KivGstRtmpStreamParam.h"
#include "core/param/KivGstRtpStreamParam.h"
#include "core/param/KivGstRtspStreamParam.h"
#include "device/KivGstAudioDevice.h"
#include "device/KivGstDeviceMonitor.h"
#include "device/KivGstVideoDevice.h"
#include "output/encoder/AudioEncodingProfile.h"
#include "output/encoder/KivGstEncoder.h"
#include "output/rtsp/KivGstRtspServer.h"

#include <QUrl>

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
// An RTMP publish address names scheme, host, an application and a stream key.
bool isValidRtmpAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if ((scheme != QLatin1String("rtmp") && scheme != QLatin1String("rtmps")) || url.host().isEmpty())
        return false;
    const QString path = url.path();
    const QString key = path.split(QLatin1Char('/')).last();
    return !key.isEmpty() && path.size() > key.size() + 2;
}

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
    if (type == STREAM_TYPE_RTMP && !GraphHelper::checkEncodeParam(encoder->getEncodeProfile(), FILE_FORMAT_FLV)) {
        KIVLOG(LOG_LEVEL_ERROR, "invalid encoding parameter");
        return false;
    }
    if (type == STREAM_TYPE_RTP_OVER_UDP || type == STREAM_TYPE_RTP_OVER_HTTP)
        return checkRtpStreamParam(static_cast<KivGstRtpStreamParam&>(param), encoder);
    if (audioEncoderOf(encoder) == AUDIO_ENCODER_MULAW) {
        KIVLOG(LOG_LEVEL_ERROR, "mulaw is only supported for RTP streaming");
        return false;
    }
    if (type == STREAM_TYPE_SRT) {
        KIVLOG(LOG_LEVEL_WARNING, "not yet implement");
        return true;
    }
    if (type == STREAM_TYPE_FTL)
        return checkFtlStreamParam(encoder);
    if (type != STREAM_TYPE_RTMP) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown stream type %d", type);
        return false;
    }
    // The address carries the stream key: it is checked, never logged.
    if (!isValidRtmpAddress(static_cast<KivGstRtmpStreamParam&>(param).getRtmpUrl())) {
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
    if (audioEncoderOf(encoder) != AUDIO_ENCODER_OPUS) {
        KIVLOG(LOG_LEVEL_ERROR, "FTL supports only opus");
        return false;
    }
    const ZuririVEV::Encoder::AudioEncodingProfile* audio = encoder->getEncodeProfile().getAudioProfile(0);
    if (!audio) {
        KIVLOG(LOG_LEVEL_ERROR, "Audio encoding profile is empty.");
        return false;
    }
    if (audio->getSampleRate() != 48000) {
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
    if (codec != MEDIA_CODEC_AAC && codec != MEDIA_CODEC_MULAW) {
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
