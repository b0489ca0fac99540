/*
 * Turns an encoding profile and the facts of its input into an ordered list of GStreamer element
 * descriptions, from the queue through conversion, scaling and rate change to the encoder and its
 * parser. describe is the way in: it adds the queue, lets appendPreEncode gather the raw-video
 * caps into one filter, and lets appendEncoder take the H.264 or H.265 branch by codec. The free
 * functions turn a back end's style into an element with its properties. No element is created
 * here, but the chosen encoder's factory is registered on the way.
 */
#include "output/encoder/KivGstVideoEncoderChain.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "output/GraphHelperOutputRules.h"
#include "output/encoder/profiles/H264EncodingProfile.h"
#include "output/encoder/profiles/H265EncodingProfile.h"
#include "output/encoder/VideoEncoderKind.h"
#include "platform/KivPlatformElements.h"

#define KIV_LOG_MODULE "Encoder"

using namespace ZuririVEV::Encoder;

namespace {

// The queue element's value for throwing away its oldest buffers; the other leaky value, 1,
// refuses new ones instead.
constexpr int kLeakDownstream = 2;
// One second, in the nanoseconds that the queue's max-size-time counts.
constexpr unsigned long long kMostBehindNs = 1000000000ULL;

ElementDescriptor capsFilter(const QString& caps)
{
    ElementDescriptor filter("capsfilter");
    filter.addProperty("caps", caps.toUtf8().constData());
    return filter;
}

// A rate without frames (0/0, 30/0) means what 0/1 means: keep the incoming rate.
KivGstFrameRate effectiveRate(const VideoEncodingProfile* profile)
{
    const KivGstFrameRate rate = profile->getFrameRate();
    if (rate.getFrameRateN() <= 0 || rate.getFrameRateD() <= 0)
        return KivGstFrameRate(0, 1);
    return rate;
}

// True for 0/1 and, through effectiveRate, for any rate whose two parts are not both positive.
bool keepsIncomingRate(const VideoEncodingProfile* profile)
{
    return effectiveRate(profile).getFrameRateN() == 0;
}

// The encoder's rate against its input's: below, equal or above it (frames have to be repeated).
// An input of no known rate counts as below the encoder's.
int compareWithInput(const KivGstFrameRate& rate, KivGstSourceInfo& source)
{
    const qint64 inputN = source.getFrameRateN();
    const qint64 inputD = source.getFrameRateD();
    if (inputN <= 0 || inputD <= 0)
        return 1;
    // Cross-multiplying compares the fractions exactly, and 64 bits keep the products from
    // overflowing. An encoder at 30/1 on a 60000/1001 input gives 30 x 1001 = 30030 against 60000
    // x 1 = 60000, so the answer is -1.
    const qint64 encoder = qint64(rate.getFrameRateN()) * inputD;
    const qint64 incoming = inputN * rate.getFrameRateD();
    return encoder < incoming ? -1 : encoder > incoming ? 1 : 0;
}

// Null when the profile is not of the H.264 class, whatever its encoder value says.
const H264EncodingProfile* asH264(const VideoEncodingProfile* profile)
{
    return dynamic_cast<const H264EncodingProfile*>(profile);
}

bool isHigh10(const VideoEncodingProfile* profile)
{
    const H264EncodingProfile* h264 = asH264(profile);
    return h264 && GraphHelper::getVideoCodecByEncoder(profile->getEncoder()) == MEDIA_CODEC_H264
           && h264->getProfile() == H264_PROFILE_HIGH_10;
}

QString h264ProfileName(H264_PROFILE profile)
{
    switch (profile) {
    case H264_PROFILE_HIGH_10:
        return "high-10";
    case H264_PROFILE_HIGH:
        return "high";
    case H264_PROFILE_BASELINE:
        return "baseline";
    // Any other value, main included, is asked for as main.
    default:
        return "main";
    }
}

// The framing the encoder's own caps fix, or empty to leave it to the parser.
QString chosenStreamFormat(const VideoEncoderKind& kind, const InputFormat* format)
{
    if (!format || kind.framing == VideoFramingChoice::None)
        return {};
    if (*format == H264_INPUT_FORMAT_AVC)
        return "avc";
    const bool byteStream = *format == H264_INPUT_FORMAT_BYTE_STREAM;
    // A back end that can fix only avc leaves byte-stream to the parser. The empty answer makes
    // appendH264 add h264parse and a framing filter.
    return kind.framing == VideoFramingChoice::AvcOrByteStream && byteStream ? "byte-stream" : QString();
}

// Shared by the H.264 and H.265 encoders of VideoToolbox. Without reordering, frames leave the
// encoder in the order they are shown, so none waits for a later one.
void addVtencProperties(ElementDescriptor& encoder, const VideoEncodingProfile* profile)
{
    encoder.addProperty("realtime", true);
    encoder.addProperty("allow-frame-reordering", false);
    encoder.addProperty("max-keyframe-interval", profile->getKeyFrameInterval());
}

ElementDescriptor softwareH264(const VideoEncoderKind& kind, const H264EncodingProfile* profile)
{
    ElementDescriptor encoder(isHigh10(profile) ? "ztk58enc_a" : kind.factory);
    encoder.addProperty("target", 4);
    encoder.addProperty("quality", 1);
    encoder.addProperty("cabac", true);
    encoder.addProperty("bitrate", profile->getBitrate());
    encoder.addProperty("max-keyframe-interval", profile->getKeyFrameInterval());
    // The 8x8 transform is not allowed in Baseline or Main streams, so it must stay off for them.
    encoder.addProperty("dct8x8", profile->getProfile() == H264_PROFILE_HIGH);
    encoder.addProperty("hdr-sei", profile->getHdr());
    return encoder;
}

ElementDescriptor vtencH264(const H264EncodingProfile* profile, const char* factory)
{
    ElementDescriptor encoder(factory);
    addVtencProperties(encoder, profile);
    // The platform encoder undershoots: ask 15 % more, truncated as the encoder takes it.
    encoder.addProperty("bitrate", int(double(profile->getBitrate()) * 1.15));
    return encoder;
}

template <typename QpType>
void addVaapiRateControl(ElementDescriptor& encoder, VIDEO_RATE_CONTROL rateControl, QpType qp,
                         unsigned int bitrate)
{
    // Constant QP sends no bitrate and the other modes send no QP, so the value that the chosen
    // mode does not use never reaches the element.
    if (rateControl == VIDEO_RATE_CONTROL_CQP) {
        encoder.addProperty("rate-control", 1);
        encoder.addProperty("init-qp", qp);
        encoder.addProperty("min-qp", qp);
    } else {
        encoder.addProperty("rate-control", 2);
        encoder.addProperty("bitrate", bitrate);
    }
}

ElementDescriptor omxH264(const char* factory, const H264EncodingProfile* profile)
{
    ElementDescriptor encoder(factory);
    // This element gets a thousand times the profile's figure: 2500 goes out as 2500000.
    encoder.addProperty("bitrate", profile->getBitrate() * 1000u);
    int omxProfile = 1;
    if (profile->getProfile() == H264_PROFILE_MAIN)
        omxProfile = 2;
    else if (profile->getProfile() == H264_PROFILE_HIGH)
        omxProfile = 8;
    encoder.addProperty("profile", omxProfile);
    return encoder;
}

ElementDescriptor mfH264(const H264EncodingProfile* profile, const char* factory)
{
    ElementDescriptor encoder(factory);
    encoder.addProperty("bitrate", profile->getBitrate());
    encoder.addProperty("gop-size", profile->getKeyFrameInterval());
    return encoder;
}

// The H.264 encoder element of a back end; false for a value without one.
bool h264EncoderElement(const VideoEncoderKind& kind, const H264EncodingProfile* profile,
                        ElementDescriptor& encoder)
{
    switch (kind.style) {
    case VideoEncoderStyle::Software:
        encoder = softwareH264(kind, profile);
        return true;
    case VideoEncoderStyle::VideoToolbox:
        encoder = vtencH264(profile, kind.factory);
        return true;
    case VideoEncoderStyle::Vaapi:
        encoder = ElementDescriptor(kind.factory);
        addVaapiRateControl(encoder, profile->getRateControl(), profile->getQp(),
                            profile->getBitrate());
        return true;
    case VideoEncoderStyle::Omx:
        encoder = omxH264(kind.factory, profile);
        return true;
    case VideoEncoderStyle::MediaFoundation:
        encoder = mfH264(profile, kind.factory);
        return true;
    // There is no element to build: describe answers the pass-through encoder value before it
    // comes this far.
    case VideoEncoderStyle::PassThrough:
        break;
    }
    return false;
}

bool h265EncoderElement(const VideoEncoderKind& kind, const H265EncodingProfile* profile,
                        ElementDescriptor& encoder)
{
    switch (kind.style) {
    case VideoEncoderStyle::VideoToolbox:
        encoder = ElementDescriptor(kind.factory);
        // Passed on as set, without the increase that vtencH264 applies.
        encoder.addProperty("bitrate", profile->getBitrate());
        addVtencProperties(encoder, profile);
        return true;
    case VideoEncoderStyle::Vaapi:
        encoder = ElementDescriptor(kind.factory);
        encoder.addProperty("keyframe-period", profile->getKeyFrameInterval());
        addVaapiRateControl(encoder, profile->getRateControl(), profile->getQp(),
                            profile->getBitrate());
        return true;
    case VideoEncoderStyle::Omx:
        encoder = ElementDescriptor(kind.factory);
        encoder.addProperty("bitrate", profile->getBitrate() * 1000u);
        return true;
    // Any other style has no H.265 element here; appendH265 then logs the encoder value and fails.
    default:
        return false;
    }
}

} // namespace

// Appends to the list as it stands and never clears it, so after a false return the list may
// already hold the queue and the pre-encode elements. probeIndex is a position in the whole list,
// or -1 when none is chosen.
bool KivGstVideoEncoderChain::describe(const Input& input, QList<ElementDescriptor>& list,
                                       int& probeIndex)
{
    probeIndex = -1;
    if (!input.profile) {
        KIVLOG(LOG_LEVEL_ERROR, "Video encoding profile is empty.");
        return false;
    }
    // Encoded frames depend on one another, so this queue keeps its default of blocking when full
    // instead of leaking.
    if (input.profile->getEncoder() == VIDEO_ENCODER_PASS_THROUGH) {
        list.append(ElementDescriptor("queue"));
        list.append(ElementDescriptor("kivperfecttime"));
        return true;
    }
    // An encoder that cannot keep up with the live canvas loses its oldest frames: it never holds
    // the canvas back, so the sound beside it and the clock go on.
    ElementDescriptor queue("queue");
    queue.addProperty("leaky", kLeakDownstream);
    // Zero lifts the default limits on buffers and bytes, so time alone decides when the queue
    // leaks. One 1920x1080 NV12 frame takes 3110400 bytes, so the default limit of about 10 MB
    // would be reached after four frames, long before one second.
    queue.addProperty("max-size-buffers", 0u);
    queue.addProperty("max-size-bytes", 0u);
    queue.addProperty("max-size-time", kMostBehindNs);
    list.append(queue);
    // Has to run before appendEncoder: the encoder needs the converted frames, and probeIndex is
    // read off the end of the list while that is still a raw-video element.
    appendPreEncode(input, list, probeIndex);
    if (!appendEncoder(input, list)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get video encoder graph");
        return false;
    }
    return true;
}

// Each step adds its elements and its piece of caps, and one filter at the end fixes all pieces
// together. A change to NV12 at 30/1 without scaling gathers ", format=NV12" and ",
// framerate=30/1", which become "video/x-raw, format=NV12, framerate=30/1".
void KivGstVideoEncoderChain::appendPreEncode(const Input& input, QList<ElementDescriptor>& list,
                                              int& probeIndex)
{
    const VideoEncodingProfile* profile = input.profile;
    const VIDEO_FORMAT preferred =
        GraphHelper::getEncoderPreferFormat(input.inputFormat, profile->getEncoder());
    QString caps;
    if (input.inputFormat != preferred && input.inputFormat != VIDEO_FORMAT_P010_10LE
        && !isHigh10(profile)) {
        // An encoder that tells its own inputs takes system memory from the graph's YUV tee: the
        // CPU rearranges its planes, with no trip through GL.
        const VideoEncoderKind* kind = VideoEncoderKind::find(profile->getEncoder());
        // The GL branch ends in gldownload because videoscale, videorate and the plain video/x-raw
        // filter work on system memory.
        if (kind && kind->inputsFromSinkPad)
            list << ElementDescriptor("videoconvert");
        else
            list << ElementDescriptor("glupload") << ElementDescriptor("glcolorconvert")
                 << ElementDescriptor("gldownload");
        caps += QString(", format=%1").arg(GraphHelper::getVideoFormatName(preferred));
    }
    // Without a source the incoming size is unknown, so the scaler always goes in. The fixed 1/1
    // ratio keeps videoscale from making up for a changed picture shape with non-square pixels.
    if (!input.source || profile->getResolution() != input.source->getSize()) {
        list << ElementDescriptor("videoscale");
        caps += QString(", width=%1, height=%2, pixel-aspect-ratio=1/1")
                    .arg(profile->getResolution().width())
                    .arg(profile->getResolution().height());
    }
    const KivGstFrameRate rate = effectiveRate(profile);
    if (!input.source || !keepsIncomingRate(profile)) {
        // At the input's own rate there is nothing to drop or repeat. A videorate there would drop
        // any frame whose time runs a nanosecond before its place, as times summed from rounded
        // durations do: the recording would lose it.
        const int comparison = input.source ? compareWithInput(rate, *input.source) : 1;
        // An equal rate still puts its framerate into the caps below. Without a source the answer
        // is 1, which leaves videorate free to both drop and repeat.
        if (comparison != 0) {
            ElementDescriptor videorate("videorate");
            // Otherwise videorate would fill the time before the first frame with copies of it.
            videorate.addProperty("skip-to-first", true);
            // The frames the queue dropped stay dropped: copies in their place would cost the
            // encoder as much as the frames it could not keep up with.
            if (comparison < 0)
                videorate.addProperty("drop-only", true);
            list << videorate;
        }
        caps += QString(", framerate=%1/%2").arg(rate.getFrameRateN()).arg(rate.getFrameRateD());
    }
    if (!caps.isEmpty())
        list << capsFilter("video/x-raw" + caps);
    // A fixed rate has added a framerate piece above, so the last element is the caps filter,
    // behind any scaling and rate change. With only queue, videorate and filter in the list the
    // index is 2.
    if (!keepsIncomingRate(profile))
        probeIndex = int(list.size()) - 1;
}

bool KivGstVideoEncoderChain::appendEncoder(const Input& input, QList<ElementDescriptor>& list)
{
    const VIDEO_ENCODER encoder = input.profile->getEncoder();
    // The codec comes from the encoder value, while the profile's class is tested by a cast inside
    // each branch, so a mismatch of the two fails there.
    switch (GraphHelper::getVideoCodecByEncoder(encoder)) {
    case MEDIA_CODEC_H264:
        if (appendH264(input, list))
            return true;
        KIVLOG(LOG_LEVEL_ERROR, "failed to get h264 encoder graph");
        return false;
    case MEDIA_CODEC_H265:
        if (appendH265(input, list))
            return true;
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get H.265 encoder graph.");
        return false;
    default:
        KIVLOG(LOG_LEVEL_ERROR, "unknown encoder type %d", int(encoder));
        return false;
    }
}

bool KivGstVideoEncoderChain::appendH264(const Input& input, QList<ElementDescriptor>& list)
{
    const H264EncodingProfile* profile = asH264(input.profile);
    const VideoEncoderKind* kind = VideoEncoderKind::find(input.profile->getEncoder());
    ElementDescriptor encoder;
    // The order of the tests matters: h264EncoderElement uses both the profile and the kind
    // without checking them for null.
    if (!profile || !kind || !h264EncoderElement(*kind, profile, encoder)) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown encoder type [encoder: %d]", int(input.profile->getEncoder()));
        return false;
    }
    // Takes the name from the chosen element, not from the kind, because High 10 software encoding
    // has a factory of its own. An encoder registered at its first use must be known before
    // anything creates it.
    KivPlatformElements::ensureRegistered(encoder.getPluginName().toUtf8().constData());
    // This back end gets its H.264 profile as an element property, so its chain has no profile
    // filter and skips the 10-bit steps below.
    if (kind->style == VideoEncoderStyle::Omx) {
        ElementDescriptor parser("h264parse");
        // With -1, h264parse repeats the SPS and PPS before every IDR frame, so a sink that joins
        // late can start decoding there.
        parser.addProperty("config-interval", -1);
        list << encoder << parser;
        getH264ParseCapsGraph(input.h264Format, list);
        return true;
    }
    // High 10 pins the encoder's input to 10 bits. The other profiles offered here carry 8 bits a
    // sample, so P010 input has to come down to NV12 for them.
    if (profile->getProfile() == H264_PROFILE_HIGH_10)
        list << ElementDescriptor("videoconvert") << capsFilter("video/x-raw, format=I420_10LE");
    else if (input.inputFormat == VIDEO_FORMAT_P010_10LE)
        list << ElementDescriptor("videoconvert") << capsFilter("video/x-raw, format=NV12");
    list << encoder;

    const QString streamFormat = chosenStreamFormat(*kind, input.h264Format);
    QString caps = QString("video/x-h264, profile=%1").arg(h264ProfileName(profile->getProfile()));
    if (!streamFormat.isEmpty())
        caps += QString(", stream-format=%1").arg(streamFormat);
    list << capsFilter(caps);
    // With its framing fixed by the encoder's own caps, the chain ends at that filter. Otherwise
    // it goes on with the parser, which converts to the framing that the last filter asks for.
    if (!streamFormat.isEmpty())
        return true;

    ElementDescriptor parser("h264parse");
    parser.addProperty("config-interval", -1);
    list << parser;
    getH264ParseCapsGraph(input.h264Format, list);
    return true;
}

bool KivGstVideoEncoderChain::appendH265(const Input& input, QList<ElementDescriptor>& list)
{
    const auto* profile = dynamic_cast<const H265EncodingProfile*>(input.profile);
    const VideoEncoderKind* kind = VideoEncoderKind::find(input.profile->getEncoder());
    ElementDescriptor encoder;
    if (!profile || !kind || !h265EncoderElement(*kind, profile, encoder)) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown encoder type [encoder: %d]", int(input.profile->getEncoder()));
        return false;
    }
    KivPlatformElements::ensureRegistered(encoder.getPluginName().toUtf8().constData());
    // No framing filter follows this parser: h264Format speaks of H.264 alone, so the H.265
    // framing is left to negotiation with what comes after.
    list << encoder << ElementDescriptor("h265parse");
    return true;
}

void KivGstVideoEncoderChain::getH264ParseCapsGraph(const InputFormat* format,
                                                    QList<ElementDescriptor>& list)
{
    // A missing format counts as byte-stream, so the filter always names a framing.
    const bool avc = format && *format == H264_INPUT_FORMAT_AVC;
    list << capsFilter(QString("video/x-h264, stream-format=%1").arg(avc ? "avc" : "byte-stream"));
}
