/*
 * Pins down the decisions that GraphHelper makes for outputs: which element, codec, pixel format,
 * caps and H.264 framing go with a given video output, encoder, container or stream. Most tests
 * walk a table whose index or row is the enum value, then step past the known values to fix the
 * fallback. Encoding profiles are set up first and handed over by pointer, either directly or
 * bundled by profileOf, so they must outlive the calls. Results that the helpers allocate are
 * freed here, by a small owner, by the function that reads them, or by hand.
 */
#include "KivTestEngine.h"
#include "KivTestProfiles.h"

#include "core/helpers/GraphHelper.h"
#include "core/param/KivGstOverlayParam.h"
#include "core/param/KivGstRtmpStreamParam.h"
#include "core/param/KivGstRtpOverHttpStreamParam.h"
#include "core/param/KivGstRtpOverUdpStreamParam.h"
#include "core/param/KivGstRtspStreamParam.h"
#include "core/param/KivGstFtlStreamParam.h"
#include "core/param/KivGstSrtStreamParam.h"
#include "output/GraphHelperOutputRules.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/profiles/Mp3EncodingProfile.h"
#include "output/encoder/profiles/OmxH264EncodingProfile.h"
#include "output/encoder/profiles/OpusEncodingProfile.h"
#include "output/encoder/profiles/PassThroughVideoEncodingProfile.h"
#include "output/encoder/profiles/SoftwareAacEncodingProfile.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"
#include "output/encoder/profiles/VaapiH265EncodingProfile.h"
#include "output/encoder/profiles/VtencH265EncodingProfile.h"

#include <QColor>

#include <gtest/gtest.h>

#include <memory>

using namespace ZuririVEV::Encoder;

namespace {

// Takes over the reference passed in, unlike a borrowing wrapper, so the caller must not release
// it as well. Null is accepted, which lets a test check the pointer after wrapping it.
struct OwnedCaps {
    explicit OwnedCaps(GstCaps* caps) : caps(caps) {}
    ~OwnedCaps() { gst_clear_caps(&caps); }
    GstCaps* caps;
};

// Turns an optional heap result into a plain number for the tables: -1 for null, meaning no
// framing was chosen, otherwise the enum value. It deletes its argument, so it may be given only a
// freshly returned pointer, and only once.
int inputFormatOf(const H264InputFormat* format)
{
    const int value = format ? int(*format) : -1;
    delete format;
    return value;
}

} // namespace

// One function-pointer type fits these helpers, so each row tests a helper against every output.
// Vaapi shares the OpenGL names except for the sink, where it has vaapisink. Values outside the
// enum, above or below, fall back to the OpenGL name.
TEST(GraphHelperOutputRulesTest, ElementNamesPerVideoOutput)
{
    using Names = QString (*)(VIDEO_OUTPUT);
    const struct {
        Names function;
        const char* opengl;
        const char* vulkan;
        const char* vaapi;
    } rows[] = {
        {GraphHelper::getMixerUploadName, "glupload", "vulkanupload", "glupload"},
        {GraphHelper::getMixerDownloadName, "gldownload", "vulkandownload", "gldownload"},
        {GraphHelper::getMixerName, "glvideomixer", "kivvulkanmixer", "glvideomixer"},
        {GraphHelper::getMixerMemoryName, "memory:GLMemory", "memory:VulkanImage", "memory:GLMemory"},
        {GraphHelper::getVideoSinkName, "glimagesinkelement", "vulkansink", "vaapisink"},
        {GraphHelper::getGpuColorConvertName, "glcolorconvert", "vulkancolorconvert", "glcolorconvert"},
        {GraphHelper::getBeautyfaceName, "kivbeautyface", "kivvulkanbeautyface", "kivbeautyface"},
        {GraphHelper::getOverlayName, "gloverlay", "kivvulkanoverlay", "gloverlay"},
        {GraphHelper::getTransformationName, "gltransformation", "kivvulkantransformation", "gltransformation"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.function(VIDEO_OUTPUT_OPENGL), QLatin1String(row.opengl));
        EXPECT_EQ(row.function(VIDEO_OUTPUT_VULKAN), QLatin1String(row.vulkan));
        EXPECT_EQ(row.function(VIDEO_OUTPUT_VAAPI), QLatin1String(row.vaapi));
        EXPECT_EQ(row.function(VIDEO_OUTPUT(7)), QLatin1String(row.opengl));
        EXPECT_EQ(row.function(VIDEO_OUTPUT(-1)), QLatin1String(row.opengl));
    }
    EXPECT_EQ(GraphHelper::getMixerFormat(VIDEO_OUTPUT_OPENGL), VIDEO_FORMAT_RGBA);
    // Vulkan is the one output here whose mixer works in BGRA. A graph that assumed RGBA for it
    // would disagree with the mixer caps.
    EXPECT_EQ(GraphHelper::getMixerFormat(VIDEO_OUTPUT_VULKAN), VIDEO_FORMAT_BGRA);
    EXPECT_EQ(GraphHelper::getMixerFormat(VIDEO_OUTPUT_VAAPI), VIDEO_FORMAT_RGBA);
}

// The OpenGL names that the graphs create resolve in Debian's registry.
TEST(GraphHelperOutputRulesTest, OpenGlElementsExistInTheRegistry)
{
    KivTestEngine::start();
    // Some Vulkan names are looked up as well. Names that begin with "kiv" and the vaapi sink are
    // left out of the list, so this test says nothing about whether those can be created.
    for (auto name : {GraphHelper::getMixerUploadName(VIDEO_OUTPUT_OPENGL), GraphHelper::getMixerDownloadName(VIDEO_OUTPUT_OPENGL),
                      GraphHelper::getMixerName(VIDEO_OUTPUT_OPENGL), GraphHelper::getVideoSinkName(VIDEO_OUTPUT_OPENGL),
                      GraphHelper::getGpuColorConvertName(VIDEO_OUTPUT_OPENGL), GraphHelper::getOverlayName(VIDEO_OUTPUT_OPENGL),
                      GraphHelper::getTransformationName(VIDEO_OUTPUT_OPENGL), GraphHelper::getMixerUploadName(VIDEO_OUTPUT_VULKAN),
                      GraphHelper::getMixerDownloadName(VIDEO_OUTPUT_VULKAN), GraphHelper::getVideoSinkName(VIDEO_OUTPUT_VULKAN),
                      GraphHelper::getGpuColorConvertName(VIDEO_OUTPUT_VULKAN)}) {
        // The lookup returns a reference or null without creating the element, so no GL or Vulkan
        // device is needed.
        g_autoptr(GstElementFactory) factory = gst_element_factory_find(name.toUtf8().constData());
        EXPECT_NE(factory, nullptr) << name.toStdString();
    }
}

// The arrays are indexed by the numeric enum value, so inserting or reordering an encoder or codec
// shifts the expectations and must be matched here. For example, video encoder 3 gives H265 and
// audio encoder 3 gives Opus. The last entry of each encoder table stands for an unknown codec.
TEST(GraphHelperOutputRulesTest, CodecsOfEncoders)
{
    const MEDIA_CODEC videoCodecs[] = {MEDIA_CODEC_UNKNOWN, MEDIA_CODEC_H264, MEDIA_CODEC_H264, MEDIA_CODEC_H265,
                                       MEDIA_CODEC_H264,    MEDIA_CODEC_H265, MEDIA_CODEC_UNKNOWN, MEDIA_CODEC_UNKNOWN,
                                       MEDIA_CODEC_H264,    MEDIA_CODEC_H264, MEDIA_CODEC_H264, MEDIA_CODEC_UNKNOWN};
    for (int encoder = 0; encoder < 12; ++encoder)
        EXPECT_EQ(GraphHelper::getVideoCodecByEncoder(VIDEO_ENCODER(encoder)), videoCodecs[encoder]) << encoder;
    const MEDIA_CODEC audioCodecs[] = {MEDIA_CODEC_UNKNOWN, MEDIA_CODEC_AAC, MEDIA_CODEC_AAC, MEDIA_CODEC_OPUS,
                                       MEDIA_CODEC_MULAW,   MEDIA_CODEC_MP3, MEDIA_CODEC_AAC, MEDIA_CODEC_UNKNOWN};
    for (int encoder = 0; encoder < 8; ++encoder)
        EXPECT_EQ(GraphHelper::getAudioCodecByEncoder(AUDIO_ENCODER(encoder)), audioCodecs[encoder]) << encoder;

    // Codecs 1 and 2 are video and 3 to 6 are audio. 0, 7 and 8 are neither, so a false isVideo
    // does not imply audio.
    const bool video[] = {false, true, true, false, false, false, false, false, false};
    const bool audio[] = {false, false, false, true, true, true, true, false, false};
    for (int codec = 0; codec < 9; ++codec) {
        EXPECT_EQ(GraphHelper::isVideo(MEDIA_CODEC(codec)), video[codec]) << codec;
        EXPECT_EQ(GraphHelper::isAudio(MEDIA_CODEC(codec)), audio[codec]) << codec;
    }
    // Encoders 2, 3 and 8 are the ones accepted; by the table above they produce H264, H265 and
    // H264.
    for (int encoder = 0; encoder < 12; ++encoder)
        EXPECT_EQ(GraphHelper::isVideoToolBoxEncoder(VIDEO_ENCODER(encoder)), encoder == 2 || encoder == 3 || encoder == 8);
}

// The answer depends on the kind of profile as well as on its HDR flag: the H.265 profile has HDR
// switched on and still gives false, as does a null profile.
TEST(GraphHelperOutputRulesTest, HdrComesFromH264ProfilesOnly)
{
    KivTestEngine::start();
    SoftwareH264EncodingProfile software;
    EXPECT_FALSE(GraphHelper::isHdrEncode(&software));
    software.setProfile(H264_PROFILE_HIGH_10);
    // Asserted because a refused setting would make the next expectation fail for a misleading
    // reason. The 10-bit profile is chosen before HDR is requested.
    ASSERT_TRUE(software.setHdr(true));
    EXPECT_TRUE(GraphHelper::isHdrEncode(&software));
    VtencH265EncodingProfile hevc;
    ASSERT_TRUE(hevc.setHdr(true));
    EXPECT_FALSE(GraphHelper::isHdrEncode(&hevc));
    EXPECT_FALSE(GraphHelper::isHdrEncode(nullptr));
}

// A container is refused only if it is known and does not list the codec. Value 6 is no known
// container and lets everything through, even the omx profile that containers 0 to 5 turn down.
// H.265 is refused by containers 2 and 4. A missing video profile is no reason to refuse.
TEST(GraphHelperOutputRulesTest, ContainersAcceptTheirVideoCodecs)
{
    KivTestEngine::start();
    SoftwareH264EncodingProfile h264;
    VtencH265EncodingProfile h265;
    PassThroughVideoEncodingProfile passThrough;
    OmxH264EncodingProfile omx;
    const struct {
        const VideoEncodingProfile* video;
        bool accepted[7]; // FILE_FORMAT 0 to 5, then an unknown container
    } rows[] = {
        {&h264, {true, true, true, true, true, true, true}},
        {&h265, {true, true, false, true, false, true, true}},
        {&passThrough, {true, true, true, true, true, true, true}},
        {&omx, {false, false, false, false, false, false, true}},
        {nullptr, {true, true, true, true, true, true, true}},
    };
    for (const auto& row : rows) {
        // With no audio profile in the bundle, only the video rule can decide the result.
        const KivGstEncodingProfile profile = profileOf(row.video, nullptr);
        for (int format = 0; format < 7; ++format)
            EXPECT_EQ(GraphHelper::checkEncodeParam(profile, FILE_FORMAT(format)), row.accepted[format])
                << (row.video ? row.video->getEncoder() : -1) << " in " << format;
    }
    const QString log = KivTestEngine::logText();
    // The h265 and omx rows are the only ones with refusals, and these two messages belong to
    // them.
    EXPECT_TRUE(log.contains(QStringLiteral("Video codec [2] does not support")));
    EXPECT_TRUE(log.contains(QStringLiteral("Video codec [0] does not support")));
}

// The rate rule applies only where FLV and MP3 meet. At 48000 Hz, MP3 passes in MKV and AAC passes
// in FLV, but MP3 in FLV is refused. At 44100 Hz MP3 is accepted in FLV, with or without video.
TEST(GraphHelperOutputRulesTest, FlvTakesMp3AtItsOwnRatesOnly)
{
    KivTestEngine::start();
    SoftwareH264EncodingProfile h264;
    Mp3EncodingProfile mp3;
    SoftwareAacEncodingProfile aac;
    mp3.setSampleRate(48000);
    aac.setSampleRate(48000);
    EXPECT_FALSE(GraphHelper::checkEncodeParam(profileOf(&h264, &mp3), FILE_FORMAT_FLV));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("Sample rate [48000] does not support")));
    EXPECT_TRUE(GraphHelper::checkEncodeParam(profileOf(&h264, &mp3), FILE_FORMAT_MKV));
    EXPECT_TRUE(GraphHelper::checkEncodeParam(profileOf(&h264, &aac), FILE_FORMAT_FLV));
    mp3.setSampleRate(44100);
    // The bundle is built again after the rate changes, so the check does not depend on whether an
    // earlier bundle would have seen the new value.
    EXPECT_TRUE(GraphHelper::checkEncodeParam(profileOf(&h264, &mp3), FILE_FORMAT_FLV));
    EXPECT_TRUE(GraphHelper::checkEncodeParam(profileOf(nullptr, &mp3), FILE_FORMAT_FLV));
}

// The input format is kept when the encoder takes it, which saves a conversion, and is otherwise
// replaced by a fallback. The software H.264 encoder keeps I420 and YV12 but turns YUY2 and BGRA
// into NV12. Vaapi, pass-through and an unknown encoder give NV12 for the inputs tried here, even
// when given I420. An unknown result means that no format was found, which is also logged.
TEST(GraphHelperOutputRulesTest, EncoderPreferredInputFormats)
{
    KivTestEngine::start();
    const struct {
        VIDEO_FORMAT input;
        VIDEO_ENCODER encoder;
        VIDEO_FORMAT expected;
    } cases[] = {
        {VIDEO_FORMAT_YV12, VIDEO_ENCODER_VTENC_HARDWARE_H264, VIDEO_FORMAT_NV12},
        {VIDEO_FORMAT_YUY2, VIDEO_ENCODER_VTENC_HARDWARE_H264, VIDEO_FORMAT_YUY2},
        // H.265 stands on x265enc, which takes planar YUV only.
        {VIDEO_FORMAT_UYVY, VIDEO_ENCODER_VTENC_H265, VIDEO_FORMAT_I420},
        {VIDEO_FORMAT_I420, VIDEO_ENCODER_VTENC_SOFTWARE_H264, VIDEO_FORMAT_I420},
        {VIDEO_FORMAT_UNKNOWN, VIDEO_ENCODER_VTENC_SOFTWARE_H264, VIDEO_FORMAT_NV12},
        {VIDEO_FORMAT_YUY2, VIDEO_ENCODER_SOFTWARE_H264, VIDEO_FORMAT_NV12},
        {VIDEO_FORMAT_YV12, VIDEO_ENCODER_SOFTWARE_H264, VIDEO_FORMAT_YV12},
        {VIDEO_FORMAT_I420, VIDEO_ENCODER_SOFTWARE_H264, VIDEO_FORMAT_I420},
        {VIDEO_FORMAT_BGRA, VIDEO_ENCODER_SOFTWARE_H264, VIDEO_FORMAT_NV12},
        {VIDEO_FORMAT_YUY2, VIDEO_ENCODER_VAAPI_H264, VIDEO_FORMAT_NV12},
        {VIDEO_FORMAT_I420, VIDEO_ENCODER_PASS_THROUGH, VIDEO_FORMAT_NV12},
        {VIDEO_FORMAT_I420, VIDEO_ENCODER(42), VIDEO_FORMAT_NV12},
        // Debian has no Media Foundation encoders: no formats are found.
        {VIDEO_FORMAT_NV12, VIDEO_ENCODER_MF_HARDWARE_H264, VIDEO_FORMAT_UNKNOWN},
        {VIDEO_FORMAT_NV12, VIDEO_ENCODER_MF_SOFTWARE_H264, VIDEO_FORMAT_UNKNOWN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GraphHelper::getEncoderPreferFormat(c.input, c.encoder), c.expected) << c.input << " " << c.encoder;
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("no video format found")));
}

// The caps describe what the encoder should put out, built from the profile's size, rate and codec
// profile. gst_caps_is_equal compares whole caps, so an extra field fails the test just as a
// missing one does. The same frame rate is written as 30000/1001 on both sides, never as a rounded
// decimal.
TEST(GraphHelperOutputRulesTest, EncoderOutputCaps)
{
    KivTestEngine::start();
    SoftwareH264EncodingProfile h264;
    h264.setResolution(QSize(1920, 1080));
    h264.setFrameRate(KivGstFrameRate(30000, 1001));
    h264.setProfile(H264_PROFILE_HIGH);
    OwnedCaps video(GraphHelper::getVideoCaps(&h264));
    OwnedCaps expected(gst_caps_from_string(
        "video/x-h264, width=(int)1920, height=(int)1080, framerate=(fraction)30000/1001, profile=(string)high"));
    ASSERT_NE(video.caps, nullptr);
    EXPECT_TRUE(gst_caps_is_equal(video.caps, expected.caps));

    h264.setProfile(H264_PROFILE_MAIN);
    OwnedCaps main(GraphHelper::getVideoCaps(&h264));
    // The string belongs to the structure inside the caps, so it is compared while the owner is
    // still in scope.
    EXPECT_STREQ(gst_structure_get_string(gst_caps_get_structure(main.caps, 0), "profile"), "main");

    VtencH265EncodingProfile hevc;
    OwnedCaps h265(GraphHelper::getVideoCaps(&hevc));
    ASSERT_NE(h265.caps, nullptr);
    EXPECT_TRUE(gst_structure_has_name(gst_caps_get_structure(h265.caps, 0), "video/x-h265"));
    VaapiH265EncodingProfile vaapiHevc;
    PassThroughVideoEncodingProfile passThrough;
    // These profiles get no caps at all, so a caller must be ready for null. There is nothing to
    // release, hence no owner around the call.
    EXPECT_EQ(GraphHelper::getVideoCaps(&vaapiHevc), nullptr);
    EXPECT_EQ(GraphHelper::getVideoCaps(&passThrough), nullptr);

    SoftwareAacEncodingProfile aac;
    OwnedCaps audio(GraphHelper::getAudioCaps(&aac));
    // The AAC profile is left untouched, so this also fixes its defaults of 48000 Hz and two
    // channels.
    OwnedCaps expectedAudio(gst_caps_from_string("audio/mpeg, mpegversion=(int)4, rate=(int)48000, channels=(int)2"));
    EXPECT_TRUE(gst_caps_is_equal(audio.caps, expectedAudio.caps));
    Mp3EncodingProfile mp3;
    mp3.setChannel(1);
    OwnedCaps mp3Caps(GraphHelper::getAudioCaps(&mp3));
    // MP3 and AAC share the audio/mpeg name, and mpegversion with layer tells them apart: 1 and 3
    // here, against version 4 above. The numbers need no type prefix, since the parser reads them
    // as integers.
    OwnedCaps expectedMp3(gst_caps_from_string("audio/mpeg, mpegversion=1, layer=3, rate=48000, channels=1"));
    EXPECT_TRUE(gst_caps_is_equal(mp3Caps.caps, expectedMp3.caps));
    OpusEncodingProfile opus;
    OwnedCaps opusCaps(GraphHelper::getAudioCaps(&opus));
    EXPECT_TRUE(gst_structure_has_name(gst_caps_get_structure(opusCaps.caps, 0), "audio/x-opus"));
}

// Framing is chosen for H.264 only: other codecs give null, shown as -1. Containers 3 and 4 want
// value 1, the other known ones want 0, and the unknown container 6 gets none.
TEST(GraphHelperOutputRulesTest, H264FramingPerContainerAndStream)
{
    const int byContainer[] = {0, 0, 0, 1, 1, 0, -1};
    for (int format = 0; format < 7; ++format) {
        EXPECT_EQ(inputFormatOf(GraphHelper::getInputFormat(FILE_FORMAT(format), MEDIA_CODEC_H264)), byContainer[format]);
        EXPECT_EQ(inputFormatOf(GraphHelper::getInputFormat(FILE_FORMAT(format), MEDIA_CODEC_H265)), -1);
    }

    KivTestEngine::start();
    KivGstRtmpStreamParam rtmp;
    KivGstFtlStreamParam ftl;
    KivGstRtspStreamParam rtsp;
    KivGstSrtStreamParam srt;
    KivGstRtpOverHttpStreamParam http;
    // The same parameter class appears twice because the payload type decides, not the transport:
    // the MP2T payload wants framing 1, while the plain H264 payload gets no framing.
    KivGstRtpOverUdpStreamParam udpTs;
    udpTs.setRtpOverUdpStream(KivGstRtpStreamParam::PAYLOAD_TYPE_MP2T, QStringLiteral("127.0.0.1"), 5000);
    KivGstRtpOverUdpStreamParam udpH264;
    udpH264.setRtpOverUdpStream(KivGstRtpStreamParam::PAYLOAD_TYPE_H264, QStringLiteral("127.0.0.1"), 5000);
    const struct {
        KivGstStreamParam* param;
        int expected;
    } cases[] = {{&rtmp, 0}, {&rtsp, 0}, {&ftl, 1}, {&udpTs, 1}, {&udpH264, -1}, {&http, -1}, {&srt, -1}};
    for (const auto& c : cases) {
        // Each call is wrapped at once, so that the result is freed whether or not the expectation
        // holds.
        EXPECT_EQ(inputFormatOf(GraphHelper::getInputFormat(*c.param, MEDIA_CODEC_H264)), c.expected)
            << c.param->getStreamType();
        EXPECT_EQ(inputFormatOf(GraphHelper::getInputFormat(*c.param, MEDIA_CODEC_AAC)), -1);
    }
}

// Only the height picks the colour standard, with the limit at 720. So 1920x719 is BT.601 although
// it is wide, and 100x2160 is BT.709 although it is narrow. Types 0 to 5 map to their own number,
// and 6 falls back to BT.709 full range with a log entry.
TEST(GraphHelperOutputRulesTest, ColourStandardsAndBackgrounds)
{
    KivTestEngine::start();
    EXPECT_EQ(GraphHelper::getItuType(QSize(1280, 720)), ITU_TYPE_BT709_FULL);
    EXPECT_EQ(GraphHelper::getItuType(QSize(1920, 719)), ITU_TYPE_BT601_FULL);
    EXPECT_EQ(GraphHelper::getItuType(QSize(100, 2160)), ITU_TYPE_BT709_FULL);
    for (int type = 0; type < 6; ++type)
        EXPECT_EQ(GraphHelper::getItuRRecommendation(ITU_TYPE(type)), type);
    EXPECT_EQ(GraphHelper::getItuRRecommendation(ITU_TYPE(6)), ITU_TYPE_BT709_FULL);
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("ITU_TYPE mapping failed")));

    // The colour enum and the mixer's numbering differ in order, so a plain cast would be wrong:
    // colour 2 becomes 4 and colour 4 becomes 3. Colour 7 gives 1, the same as colour 0.
    const int mixerValues[] = {1, 2, 4, 5, 3, 6, 7, 1};
    for (int color = 0; color < 8; ++color)
        EXPECT_EQ(GraphHelper::getBackgroundColorValue(ZuririVEV::KivGstBackground::COLOR(color)), mixerValues[color]);

    // Channels are scaled from 0 to 255 down to 0 to 1, so 255 becomes 1.0 and 51 becomes 51 / 255
    // = 0.2. Alpha 0 is passed on as it is, not replaced by opaque.
    GstStructure* custom = GraphHelper::getBackgroundColorCustomValue(QColor(255, 0, 51, 0));
    EXPECT_TRUE(gst_structure_has_name(custom, "custom-colors"));
    // The start value -1 lies outside the valid range, so a field that was not filled in cannot
    // pass for a real channel.
    double red = -1, green = -1, blue = -1, alpha = -1;
    EXPECT_TRUE(gst_structure_get(custom, "red", G_TYPE_DOUBLE, &red, "green", G_TYPE_DOUBLE, &green, "blue",
                                  G_TYPE_DOUBLE, &blue, "alpha", G_TYPE_DOUBLE, &alpha, nullptr));
    EXPECT_DOUBLE_EQ(red, 1.0);
    EXPECT_DOUBLE_EQ(green, 0.0);
    // A tolerance is needed because 0.2 has no exact binary form and the colour may be held at
    // lower precision than a double.
    EXPECT_NEAR(blue, 0.2, 1e-6);
    EXPECT_DOUBLE_EQ(alpha, 0.0);
    // A GstStructure has no reference count. This one is not attached to any parent, so its
    // receiver has to free it.
    gst_structure_free(custom);
}

// A default overlay needs no step at all, which lets a graph leave out the matching elements.
// Cropping a single edge, here 2 at the bottom, is enough to need the crop step.
TEST(GraphHelperOutputRulesTest, OverlayNeedsAndFormatKinds)
{
    KivTestEngine::start();
    KivGstOverlayParam overlay;
    EXPECT_FALSE(GraphHelper::needRotate(overlay) || GraphHelper::needFlip(overlay) || GraphHelper::needCrop(overlay));
    overlay.rotate = KivGstOverlayParam::SOURCE_ROTATE_270;
    overlay.flip = KivGstOverlayParam::SOURCE_FLIP_VERTICAL;
    overlay.crop.bottom = 2;
    EXPECT_TRUE(GraphHelper::needRotate(overlay));
    EXPECT_TRUE(GraphHelper::needFlip(overlay));
    EXPECT_TRUE(GraphHelper::needCrop(overlay));

    // MPEG-TS is a container that can carry sound beside the picture, while an H.264 stream holds
    // video alone.
    EXPECT_TRUE(GraphHelper::isVideoAudioCapture(VIDEO_FORMAT_MPEGTS));
    EXPECT_FALSE(GraphHelper::isVideoAudioCapture(VIDEO_FORMAT_H264));
    // Media formats 1 to 3 count as images. 0 and 4 to 9 do not, which checks both ends of the
    // range.
    for (int format = 0; format < 10; ++format)
        EXPECT_EQ(GraphHelper::isImage(MEDIA_FORMAT(format)), format >= 1 && format <= 3) << format;
}
