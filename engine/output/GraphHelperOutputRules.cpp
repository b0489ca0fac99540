#include "core/GraphHelper.h"

#include "core/KivGstLog.h"
#include "core/param/KivGstOverlayParam.h"
#include "core/param/KivGstRtpStreamParam.h"
#include "output/encoder/AudioEncodingProfile.h"
#include "output/encoder/H264EncodingProfile.h"
#include "output/encoder/KivGstEncodingProfile.h"

#include <QColor>

#include <algorithm>
#include <initializer_list>

#define KIV_LOG_MODULE "GraphHelper"

namespace {

// One element role's factory per video output: OpenGL, Vulkan, VA-API.
struct OutputNames {
    const char* byOutput[3];
};

const OutputNames kMixerUpload{{"glupload", "vulkanupload", "glupload"}};
const OutputNames kMixerDownload{{"gldownload", "vulkandownload", "gldownload"}};
const OutputNames kMixer{{"glvideomixer", "kivvulkanmixer", "glvideomixer"}};
const OutputNames kMixerMemory{{"memory:GLMemory", "memory:VulkanImage", "memory:GLMemory"}};
const OutputNames kVideoSink{{"glimagesinkelement", "vulkansink", "vaapisink"}};
const OutputNames kGpuColorConvert{{"glcolorconvert", "vulkancolorconvert", "glcolorconvert"}};
const OutputNames kBeautyface{{"kivbeautyface", "kivvulkanbeautyface", "kivbeautyface"}};
const OutputNames kOverlay{{"gloverlay", "kivvulkanoverlay", "gloverlay"}};
const OutputNames kTransformation{{"gltransformation", "kivvulkantransformation", "gltransformation"}};

QString nameFor(const OutputNames& names, VIDEO_OUTPUT output)
{
    const int column = (output == VIDEO_OUTPUT_VULKAN || output == VIDEO_OUTPUT_VAAPI) ? output : VIDEO_OUTPUT_OPENGL;
    return QString::fromLatin1(names.byOutput[column]);
}

template <typename T>
bool isOneOf(T value, std::initializer_list<T> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool isH264Encoder(VIDEO_ENCODER encoder)
{
    return isOneOf(encoder, {VIDEO_ENCODER_SOFTWARE_H264, VIDEO_ENCODER_VTENC_HARDWARE_H264,
                             VIDEO_ENCODER_VAAPI_H264, VIDEO_ENCODER_VTENC_SOFTWARE_H264,
                             VIDEO_ENCODER_MF_HARDWARE_H264, VIDEO_ENCODER_MF_SOFTWARE_H264});
}

bool isH265Encoder(VIDEO_ENCODER encoder)
{
    return isOneOf(encoder, {VIDEO_ENCODER_VTENC_H265, VIDEO_ENCODER_VAAPI_H265});
}

// The video codec a container has to take, and whether it is passed through untouched.
struct VideoClass {
    MEDIA_CODEC codec;
    bool passThrough;
};

bool containerTakesVideo(FILE_FORMAT fileFormat, VideoClass video)
{
    const bool h264 = video.codec == MEDIA_CODEC_H264 || video.passThrough;
    switch (fileFormat) {
    case FILE_FORMAT_MKV:
    case FILE_FORMAT_MP4:
    case FILE_FORMAT_TS:
    case FILE_FORMAT_MOV:
        return h264 || video.codec == MEDIA_CODEC_H265;
    case FILE_FORMAT_FLV:
    case FILE_FORMAT_AVI:
        return h264;
    }
    return true;
}

bool flvTakesMp3Rate(int rate)
{
    return isOneOf(rate, {5512, 8000, 11025, 22050, 44100});
}

// The raw formats an encoder element's sink pad lists, in its order; none when it does not exist.
QList<VIDEO_FORMAT> sinkPadFormats(const char* factoryName)
{
    QList<VIDEO_FORMAT> formats;
    GstElement* element = gst_element_factory_make(factoryName, nullptr);
    if (!element)
        return formats;
    gst_object_ref_sink(element);
    g_autoptr(GstPad) pad = gst_element_get_static_pad(element, "sink");
    g_autoptr(GstCaps) caps = pad ? gst_pad_query_caps(pad, nullptr) : nullptr;
    const GstStructure* structure = caps && gst_caps_get_size(caps) > 0 ? gst_caps_get_structure(caps, 0) : nullptr;
    const GValue* list = structure ? gst_structure_get_value(structure, "format") : nullptr;
    if (list && GST_VALUE_HOLDS_LIST(list)) {
        for (guint i = 0; i < gst_value_list_get_size(list); ++i) {
            const GValue* entry = gst_value_list_get_value(list, i);
            if (G_VALUE_HOLDS_STRING(entry))
                formats.append(GraphHelper::getVideoFormatByString(QString::fromUtf8(g_value_get_string(entry))));
        }
    }
    gst_object_unref(element);
    return formats;
}

// NV12, else I420, else YUY2, else the first listed.
VIDEO_FORMAT preferredOf(const QList<VIDEO_FORMAT>& formats)
{
    for (VIDEO_FORMAT preferred : {VIDEO_FORMAT_NV12, VIDEO_FORMAT_I420, VIDEO_FORMAT_YUY2}) {
        if (formats.contains(preferred))
            return preferred;
    }
    return formats.first();
}

GstCaps* capsOf(const QString& text)
{
    return gst_caps_from_string(text.toUtf8().constData());
}

H264InputFormat* newInputFormat(H264InputFormat format)
{
    return new H264InputFormat(format);
}

} // namespace

QString GraphHelper::getMixerUploadName(VIDEO_OUTPUT output) { return nameFor(kMixerUpload, output); }
QString GraphHelper::getMixerDownloadName(VIDEO_OUTPUT output) { return nameFor(kMixerDownload, output); }
QString GraphHelper::getMixerName(VIDEO_OUTPUT output) { return nameFor(kMixer, output); }
QString GraphHelper::getMixerMemoryName(VIDEO_OUTPUT output) { return nameFor(kMixerMemory, output); }
QString GraphHelper::getVideoSinkName(VIDEO_OUTPUT output) { return nameFor(kVideoSink, output); }
QString GraphHelper::getGpuColorConvertName(VIDEO_OUTPUT output) { return nameFor(kGpuColorConvert, output); }
QString GraphHelper::getBeautyfaceName(VIDEO_OUTPUT output) { return nameFor(kBeautyface, output); }
QString GraphHelper::getOverlayName(VIDEO_OUTPUT output) { return nameFor(kOverlay, output); }
QString GraphHelper::getTransformationName(VIDEO_OUTPUT output) { return nameFor(kTransformation, output); }

VIDEO_FORMAT GraphHelper::getMixerFormat(VIDEO_OUTPUT output)
{
    return output == VIDEO_OUTPUT_VULKAN ? VIDEO_FORMAT_BGRA : VIDEO_FORMAT_RGBA;
}

bool GraphHelper::isVideo(MEDIA_CODEC codec)
{
    return isOneOf(codec, {MEDIA_CODEC_H264, MEDIA_CODEC_H265});
}

bool GraphHelper::isAudio(MEDIA_CODEC codec)
{
    return isOneOf(codec, {MEDIA_CODEC_AAC, MEDIA_CODEC_MULAW, MEDIA_CODEC_OPUS, MEDIA_CODEC_RAW_AUDIO});
}

MEDIA_CODEC GraphHelper::getVideoCodecByEncoder(VIDEO_ENCODER encoder)
{
    // The OMX encoders (6, 7) are not told apart here.
    if (isH264Encoder(encoder))
        return MEDIA_CODEC_H264;
    if (isH265Encoder(encoder))
        return MEDIA_CODEC_H265;
    return MEDIA_CODEC_UNKNOWN;
}

MEDIA_CODEC GraphHelper::getAudioCodecByEncoder(AUDIO_ENCODER encoder)
{
    switch (encoder) {
    case AUDIO_ENCODER_SOFTWARE_AAC:
    case AUDIO_ENCODER_ATENC_AAC:
    case AUDIO_ENCODER_MF_AAC:
        return MEDIA_CODEC_AAC;
    case AUDIO_ENCODER_OPUS:
        return MEDIA_CODEC_OPUS;
    case AUDIO_ENCODER_MULAW:
        return MEDIA_CODEC_MULAW;
    case AUDIO_ENCODER_MP3:
        return MEDIA_CODEC_MP3;
    case AUDIO_ENCODER_PASS_THROUGH:
        break;
    }
    return MEDIA_CODEC_UNKNOWN;
}

bool GraphHelper::isVideoToolBoxEncoder(VIDEO_ENCODER encoder)
{
    return isOneOf(encoder, {VIDEO_ENCODER_VTENC_HARDWARE_H264, VIDEO_ENCODER_VTENC_H265,
                             VIDEO_ENCODER_VTENC_SOFTWARE_H264});
}

bool GraphHelper::isHdrEncode(ZuririVEV::Encoder::VideoEncodingProfile* profile)
{
    if (!profile || !isH264Encoder(profile->getEncoder()))
        return false;
    const auto* h264 = dynamic_cast<const ZuririVEV::Encoder::H264EncodingProfile*>(profile);
    return h264 && h264->getHdr();
}

bool GraphHelper::checkEncodeParam(const KivGstEncodingProfile& profile, FILE_FORMAT fileFormat)
{
    if (const auto* video = profile.getVideoProfile(0)) {
        const VIDEO_ENCODER encoder = video->getEncoder();
        const VideoClass videoClass{getVideoCodecByEncoder(encoder), encoder == VIDEO_ENCODER_PASS_THROUGH};
        if (!containerTakesVideo(fileFormat, videoClass)) {
            KIVLOG(LOG_LEVEL_ERROR, "Video codec [%d] does not support", videoClass.codec);
            return false;
        }
    }
    const auto* audio = profile.getAudioProfile(0);
    if (fileFormat == FILE_FORMAT_FLV && audio && audio->getEncoder() == AUDIO_ENCODER_MP3
        && !flvTakesMp3Rate(audio->getSampleRate())) {
        KIVLOG(LOG_LEVEL_ERROR, "Sample rate [%d] does not support", audio->getSampleRate());
        return false;
    }
    return true;
}

VIDEO_FORMAT GraphHelper::getEncoderPreferFormat(VIDEO_FORMAT input, VIDEO_ENCODER encoder)
{
    if (isVideoToolBoxEncoder(encoder)) {
        const bool kept = isOneOf(input, {VIDEO_FORMAT_YUY2, VIDEO_FORMAT_UYVY, VIDEO_FORMAT_I420});
        return kept ? input : VIDEO_FORMAT_NV12;
    }
    if (encoder == VIDEO_ENCODER_SOFTWARE_H264) {
        const bool kept = isOneOf(input, {VIDEO_FORMAT_I420, VIDEO_FORMAT_YV12, VIDEO_FORMAT_NV12});
        return kept ? input : VIDEO_FORMAT_NV12;
    }
    if (encoder != VIDEO_ENCODER_MF_HARDWARE_H264 && encoder != VIDEO_ENCODER_MF_SOFTWARE_H264)
        return VIDEO_FORMAT_NV12;
    const QList<VIDEO_FORMAT> formats =
        sinkPadFormats(encoder == VIDEO_ENCODER_MF_HARDWARE_H264 ? "mfh264enchw" : "mfh264enc");
    if (formats.isEmpty()) {
        KIVLOG(LOG_LEVEL_ERROR, "no video format found");
        return VIDEO_FORMAT_UNKNOWN;
    }
    return preferredOf(formats);
}

GstCaps* GraphHelper::getVideoCaps(ZuririVEV::Encoder::VideoEncodingProfile* profile)
{
    if (!profile)
        return nullptr;
    QString name;
    QString suffix;
    if (isH264Encoder(profile->getEncoder())) {
        const auto* h264 = dynamic_cast<const ZuririVEV::Encoder::H264EncodingProfile*>(profile);
        const int h264Profile = h264 ? h264->getProfile() : ZuririVEV::Encoder::H264_PROFILE_HIGH;
        name = QStringLiteral("video/x-h264");
        suffix = h264Profile == ZuririVEV::Encoder::H264_PROFILE_BASELINE ? QStringLiteral(", profile=baseline")
            : h264Profile == ZuririVEV::Encoder::H264_PROFILE_MAIN        ? QStringLiteral(", profile=main")
                                                                          : QStringLiteral(", profile=high");
    } else if (profile->getEncoder() == VIDEO_ENCODER_VTENC_H265) {
        name = QStringLiteral("video/x-h265");
        suffix = QStringLiteral(", profile=main");
    } else {
        return nullptr;
    }
    const QSize size = profile->getResolution();
    const KivGstFrameRate rate = profile->getFrameRate();
    return capsOf(QStringLiteral("%1, width=%2, height=%3, framerate=%4/%5%6")
                      .arg(name, QString::number(size.width()), QString::number(size.height()),
                           QString::number(rate.getFrameRateN()), QString::number(rate.getFrameRateD()), suffix));
}

GstCaps* GraphHelper::getAudioCaps(ZuririVEV::Encoder::AudioEncodingProfile* profile)
{
    if (!profile)
        return nullptr;
    QString name;
    switch (profile->getEncoder()) {
    case AUDIO_ENCODER_SOFTWARE_AAC:
    case AUDIO_ENCODER_ATENC_AAC:
    case AUDIO_ENCODER_MF_AAC:
        name = QStringLiteral("audio/mpeg, mpegversion=4");
        break;
    case AUDIO_ENCODER_OPUS:
        name = QStringLiteral("audio/x-opus");
        break;
    case AUDIO_ENCODER_MULAW:
        name = QStringLiteral("audio/x-mulaw");
        break;
    case AUDIO_ENCODER_MP3:
        name = QStringLiteral("audio/mpeg, mpegversion=1, layer=3");
        break;
    case AUDIO_ENCODER_PASS_THROUGH:
        return nullptr;
    }
    if (name.isEmpty())
        return nullptr;
    return capsOf(QStringLiteral("%1, rate=%2, channels=%3")
                      .arg(name, QString::number(profile->getSampleRate()), QString::number(profile->getChannel())));
}

H264InputFormat* GraphHelper::getInputFormat(FILE_FORMAT fileFormat, MEDIA_CODEC codec)
{
    if (codec != MEDIA_CODEC_H264)
        return nullptr;
    switch (fileFormat) {
    case FILE_FORMAT_MKV:
    case FILE_FORMAT_MP4:
    case FILE_FORMAT_FLV:
    case FILE_FORMAT_MOV:
        return newInputFormat(H264_INPUT_FORMAT_AVC);
    case FILE_FORMAT_TS:
    case FILE_FORMAT_AVI:
        return newInputFormat(H264_INPUT_FORMAT_BYTE_STREAM);
    }
    return nullptr;
}

H264InputFormat* GraphHelper::getInputFormat(KivGstStreamParam& streamParam, MEDIA_CODEC codec)
{
    if (codec != MEDIA_CODEC_H264)
        return nullptr;
    switch (streamParam.getStreamType()) {
    case STREAM_TYPE_RTMP:
    case STREAM_TYPE_RTSP:
        return newInputFormat(H264_INPUT_FORMAT_AVC);
    case STREAM_TYPE_FTL:
        return newInputFormat(H264_INPUT_FORMAT_BYTE_STREAM);
    case STREAM_TYPE_RTP_OVER_UDP: {
        const auto* rtp = dynamic_cast<const KivGstRtpStreamParam*>(&streamParam);
        const bool transportStream = rtp && rtp->getPayloadType() == KivGstRtpStreamParam::PAYLOAD_TYPE_MP2T;
        return transportStream ? newInputFormat(H264_INPUT_FORMAT_BYTE_STREAM) : nullptr;
    }
    case STREAM_TYPE_RTP_OVER_HTTP:
    case STREAM_TYPE_SRT:
        break;
    }
    return nullptr;
}

ITU_TYPE GraphHelper::getItuType(QSize size)
{
    return size.height() < 720 ? ITU_TYPE_BT601_FULL : ITU_TYPE_BT709_FULL;
}

ITU_TYPE GraphHelper::getItuRRecommendation(ITU_TYPE type)
{
    if (type >= ITU_TYPE_BT601 && type <= ITU_TYPE_BT2020_FULL)
        return type;
    KIVLOG(LOG_LEVEL_ERROR, "ITU_TYPE mapping failed");
    return ITU_TYPE_BT709_FULL;
}

int GraphHelper::getBackgroundColorValue(ZuririVEV::KivGstBackground::COLOR color)
{
    static const int kMixerBackground[] = {1, 2, 4, 5, 3, 6, 7}; // indexed by COLOR
    if (color < ZuririVEV::KivGstBackground::COLOR_1 || color > ZuririVEV::KivGstBackground::COLOR_IMAGE)
        return 1;
    return kMixerBackground[color];
}

GstStructure* GraphHelper::getBackgroundColorCustomValue(const QColor& color)
{
    return gst_structure_new("custom-colors", "red", G_TYPE_DOUBLE, color.redF(), "green", G_TYPE_DOUBLE,
                             color.greenF(), "blue", G_TYPE_DOUBLE, color.blueF(), "alpha", G_TYPE_DOUBLE,
                             color.alphaF(), nullptr);
}

bool GraphHelper::needRotate(const KivGstOverlayParam& param)
{
    return param.rotate != KivGstOverlayParam::SOURCE_ROTATE_NONE;
}

bool GraphHelper::needFlip(const KivGstOverlayParam& param)
{
    return param.flip != KivGstOverlayParam::SOURCE_FLIP_NONE;
}

bool GraphHelper::needCrop(const KivGstOverlayParam& param)
{
    const KivGstCropParam& crop = param.crop;
    return crop.left != 0 || crop.right != 0 || crop.top != 0 || crop.bottom != 0;
}

bool GraphHelper::isVideoAudioCapture(VIDEO_FORMAT format)
{
    return format == VIDEO_FORMAT_MPEGTS;
}

bool GraphHelper::isImage(MEDIA_FORMAT format)
{
    return isOneOf(format, {MEDIA_FORMAT_JPEG, MEDIA_FORMAT_PNG, MEDIA_FORMAT_BMP});
}
