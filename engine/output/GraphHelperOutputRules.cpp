/*
 * Looks up one table row per call, for a video or audio encoder, a file format or a stream type,
 * and derives codecs, caps, raw formats and H.264 framing from its fields. Nothing is kept between
 * calls, so the functions can be called in any order. A value without a row gets a neutral answer:
 * an unknown codec, false or null. The exceptions are checkEncodeParam, which lets it pass, and
 * getEncoderPreferFormat, which falls back to NV12.
 */
#include "output/GraphHelperOutputRules.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "core/param/KivGstStreamParam.h"
#include "output/FileFormatKind.h"
#include "output/StreamTypeKind.h"
#include "output/encoder/AudioEncoderKind.h"
#include "output/encoder/AudioEncodingProfile.h"
#include "output/encoder/profiles/H264EncodingProfile.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/VideoEncoderKind.h"
#include "platform/KivPlatformElements.h"

#define KIV_LOG_MODULE "GraphHelper"

namespace {

// An encoder without a row becomes MEDIA_CODEC_UNKNOWN, so callers can compare the result with a
// real codec without a null check.
MEDIA_CODEC codecOf(VIDEO_ENCODER encoder)
{
    const VideoEncoderKind* kind = VideoEncoderKind::find(encoder);
    return kind ? kind->codec : MEDIA_CODEC_UNKNOWN;
}

// The raw formats an encoder element's sink pad lists, in its order; none when it does not exist.
QList<VIDEO_FORMAT> sinkPadFormats(const char* factoryName)
{
    QList<VIDEO_FORMAT> formats;
    // Has to come before gst_element_factory_make, which finds only factories that are already
    // registered.
    KivPlatformElements::ensureRegistered(factoryName);
    GstElement* made = gst_element_factory_make(factoryName, nullptr);
    if (!made)
        return formats;
    // A new element carries a floating reference; sinking it gives the handle a full reference to
    // own, so the element made only for this query goes away on return.
    KivGst::Handle<GstElement> element = KivGst::adopt(GST_ELEMENT(gst_object_ref_sink(made)));
    g_autoptr(GstPad) pad = gst_element_get_static_pad(element.get(), "sink");
    g_autoptr(GstCaps) caps = pad ? gst_pad_query_caps(pad, nullptr) : nullptr;
    // Only the first structure is read. Empty caps have no structure at index 0, hence the size
    // test.
    const GstStructure* structure = caps && gst_caps_get_size(caps) > 0 ? gst_caps_get_structure(caps, 0) : nullptr;
    const GValue* list = structure ? gst_structure_get_value(structure, "format") : nullptr;
    // The element's own order is kept because preferredOf falls back to the first entry.
    if (list && GST_VALUE_HOLDS_LIST(list)) {
        for (guint i = 0; i < gst_value_list_get_size(list); ++i) {
            const GValue* entry = gst_value_list_get_value(list, i);
            if (G_VALUE_HOLDS_STRING(entry))
                formats.append(GraphHelper::getVideoFormatByString(QString::fromUtf8(g_value_get_string(entry))));
        }
    }
    return formats;
}

// NV12, else I420, else YUY2, else the first listed.
VIDEO_FORMAT preferredOf(const QList<VIDEO_FORMAT>& formats)
{
    // The list must not be empty, or first() below has nothing to return. The order here outranks
    // the element's: a list of YUY2, I420 gives I420.
    for (VIDEO_FORMAT preferred : {VIDEO_FORMAT_NV12, VIDEO_FORMAT_I420, VIDEO_FORMAT_YUY2}) {
        if (formats.contains(preferred))
            return preferred;
    }
    return formats.first();
}

GstCaps* capsOfText(const QString& text)
{
    // The temporary byte array lives until the end of this statement, long enough for the parser.
    // Text that does not parse gives null.
    return gst_caps_from_string(text.toUtf8().constData());
}

// A heap copy lets getInputFormat use null for "no framing"; the caller has to delete it.
H264InputFormat* newInputFormat(H264InputFormat format)
{
    return new H264InputFormat(format);
}

} // namespace

MEDIA_CODEC GraphHelper::getVideoCodecByEncoder(VIDEO_ENCODER encoder)
{
    return codecOf(encoder);
}

MEDIA_CODEC GraphHelper::getAudioCodecByEncoder(AUDIO_ENCODER encoder)
{
    const AudioEncoderKind* kind = AudioEncoderKind::find(encoder);
    return kind ? kind->codec : MEDIA_CODEC_UNKNOWN;
}

bool GraphHelper::isVideoToolBoxEncoder(VIDEO_ENCODER encoder)
{
    const VideoEncoderKind* kind = VideoEncoderKind::find(encoder);
    return kind && kind->isVideoToolbox();
}

bool GraphHelper::isHdrEncode(ZuririVEV::Encoder::VideoEncodingProfile* profile)
{
    // The codec is tested before the cast, so an encoder of another codec is never HDR, whatever
    // class its profile has.
    if (!profile || codecOf(profile->getEncoder()) != MEDIA_CODEC_H264)
        return false;
    const auto* h264 = dynamic_cast<const ZuririVEV::Encoder::H264EncodingProfile*>(profile);
    return h264 && h264->getHdr();
}

// Looks at the first video and the first audio profile only; one that is absent passes its check.
// A format without a row has no rules to break and is accepted.
bool GraphHelper::checkEncodeParam(const KivGstEncodingProfile& profile, FILE_FORMAT fileFormat)
{
    const FileFormatKind* container = FileFormatKind::find(fileFormat);
    if (!container)
        return true;
    if (const auto* video = profile.getVideoProfile(0)) {
        const VIDEO_ENCODER encoder = video->getEncoder();
        const MEDIA_CODEC codec = codecOf(encoder);
        // Pass-through is handed over separately because takesVideo accepts it whatever the codec
        // lookup says. An H.265 encoder passes for MKV and is refused for FLV, whose row has
        // takesH265 false.
        if (!container->takesVideo(codec, encoder == VIDEO_ENCODER_PASS_THROUGH)) {
            KIVLOG(LOG_LEVEL_ERROR, "Video codec [%d] does not support", codec);
            return false;
        }
    }
    const auto* audio = profile.getAudioProfile(0);
    // An empty rate list means no limit. Only the FLV row fills it, so MP3 at 48000 Hz is refused
    // there while 44100 Hz passes.
    if (audio && audio->getEncoder() == AUDIO_ENCODER_MP3 && !container->mp3Rates.isEmpty()
        && !container->mp3Rates.contains(audio->getSampleRate())) {
        KIVLOG(LOG_LEVEL_ERROR, "Sample rate [%d] does not support", audio->getSampleRate());
        return false;
    }
    return true;
}

VIDEO_FORMAT GraphHelper::getEncoderPreferFormat(VIDEO_FORMAT input, VIDEO_ENCODER encoder)
{
    const VideoEncoderKind* kind = VideoEncoderKind::find(encoder);
    // Without a sink pad query, an input listed in keptInputs stays as it is and anything else
    // becomes NV12. With the query, the input format plays no part in the choice.
    if (!kind || !kind->inputsFromSinkPad)
        return kind && kind->keptInputs.contains(input) ? input : VIDEO_FORMAT_NV12;
    const QList<VIDEO_FORMAT> formats = sinkPadFormats(kind->factory);
    // Covers both an element that could not be made and one that lists no formats, and keeps the
    // empty list away from preferredOf.
    if (formats.isEmpty()) {
        KIVLOG(LOG_LEVEL_ERROR, "no video format found");
        return VIDEO_FORMAT_UNKNOWN;
    }
    return preferredOf(formats);
}

GstCaps* GraphHelper::getVideoCaps(ZuririVEV::Encoder::VideoEncodingProfile* profile)
{
    const VideoEncoderKind* kind = profile ? VideoEncoderKind::find(profile->getEncoder()) : nullptr;
    if (!kind || !kind->capsKnown)
        return nullptr;
    // H.265 main is the starting point; only an H.264 row replaces both parts below.
    QString name = QStringLiteral("video/x-h265");
    QString suffix = QStringLiteral(", profile=main");
    if (kind->codec == MEDIA_CODEC_H264) {
        const auto* h264 = dynamic_cast<const ZuririVEV::Encoder::H264EncodingProfile*>(profile);
        // A profile object of another class counts as high, as does any value below that is
        // neither baseline nor main.
        const int h264Profile = h264 ? h264->getProfile() : ZuririVEV::Encoder::H264_PROFILE_HIGH;
        name = QStringLiteral("video/x-h264");
        suffix = h264Profile == ZuririVEV::Encoder::H264_PROFILE_BASELINE ? QStringLiteral(", profile=baseline")
            : h264Profile == ZuririVEV::Encoder::H264_PROFILE_MAIN        ? QStringLiteral(", profile=main")
                                                                          : QStringLiteral(", profile=high");
    }
    const QSize size = profile->getResolution();
    const KivGstFrameRate rate = profile->getFrameRate();
    // H.264 high at 1920x1080 and 30/1 gives "video/x-h264, width=1920, height=1080,
    // framerate=30/1, profile=high". The numbers are turned into strings first because this form
    // of arg() takes only strings.
    return capsOfText(QStringLiteral("%1, width=%2, height=%3, framerate=%4/%5%6")
                      .arg(name, QString::number(size.width()), QString::number(size.height()),
                           QString::number(rate.getFrameRateN()), QString::number(rate.getFrameRateD()), suffix));
}

GstCaps* GraphHelper::getAudioCaps(ZuririVEV::Encoder::AudioEncodingProfile* profile)
{
    const AudioEncoderKind* kind = profile ? AudioEncoderKind::find(profile->getEncoder()) : nullptr;
    if (!kind || !kind->caps)
        return nullptr;
    return capsOfText(QStringLiteral("%1, rate=%2, channels=%3")
                      .arg(QLatin1String(kind->caps), QString::number(profile->getSampleRate()),
                           QString::number(profile->getChannel())));
}

// The TS row gives byte-stream and the MKV row AVC; a codec other than H.264 gives null.
H264InputFormat* GraphHelper::getInputFormat(FILE_FORMAT fileFormat, MEDIA_CODEC codec)
{
    const FileFormatKind* container = FileFormatKind::find(fileFormat);
    if (codec != MEDIA_CODEC_H264 || !container)
        return nullptr;
    return newInputFormat(container->h264Framing);
}

H264InputFormat* GraphHelper::getInputFormat(KivGstStreamParam& streamParam, MEDIA_CODEC codec)
{
    const StreamTypeKind* kind = StreamTypeKind::find(streamParam.getStreamType());
    H264InputFormat framing = H264_INPUT_FORMAT_AVC;
    // The initial AVC value never reaches the caller by itself: h264Framing sets the framing
    // whenever it returns true. RTP over UDP, for instance, yields byte-stream only with the MP2T
    // payload type, and null otherwise.
    if (codec != MEDIA_CODEC_H264 || !kind || !kind->h264Framing(streamParam, framing))
        return nullptr;
    return newInputFormat(framing);
}

