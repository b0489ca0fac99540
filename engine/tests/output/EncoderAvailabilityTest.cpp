/*
 * Compares what the encoder classes report with the GStreamer registry of the running process and
 * with fixed audio figures. The first two tests start the engine before they query, because the
 * answers depend on which element factories are registered. The registry is shared by the whole
 * process and the fake factory stays in it, so the hardware test has to take its "before" readings
 * ahead of the registration. The audio capability tests call static lookups and start no engine.
 */
#include "KivTestEngine.h"

#include "output/encoder/KivGstAudioEncoderCapabilities.h"
#include "output/encoder/KivGstEncoderInfo.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

using ZuririVEV::Encoder::KivGstAudioEncoderCapabilities;

namespace {

// An H.264 encoder factory that calls itself hardware, as a GPU vendor's plug-in would.
struct FakeHardwareEncoder {
    // GObject casts between the instance and its parent type, so the parent structure has to come
    // first.
    GstElement parent;
};
struct FakeHardwareEncoderClass {
    GstElementClass parentClass;
};

// Runs when gst_element_register takes a reference to the class. The template and metadata set
// here are copied to the factory, so they can be queried without creating an element.
void fakeHardwareEncoderClassInit(gpointer klass, gpointer)
{
    static GstStaticPadTemplate src = GST_STATIC_PAD_TEMPLATE(
        "src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS("video/x-h265"));
    auto* elementClass = GST_ELEMENT_CLASS(klass);
    gst_element_class_add_static_pad_template(elementClass, &src);
    // Factory searches by kind match the words of this class string, such as Encoder, Video and
    // Hardware.
    gst_element_class_set_static_metadata(elementClass, "fake", "Codec/Encoder/Video/Hardware",
                                          "fake hardware encoder", "test");
}

// Call this at most once per process, since a GType name can be registered only once.
void registerFakeHardwareH265Encoder()
{
    GTypeInfo info{};
    info.class_size = sizeof(FakeHardwareEncoderClass);
    info.class_init = fakeHardwareEncoderClassInit;
    info.instance_size = sizeof(FakeHardwareEncoder);
    const GType type = g_type_register_static(GST_TYPE_ELEMENT, "KivTestHwEncoder", &info,
                                              GTypeFlags(0));
    // The null plug-in makes this a factory of the application itself, and rank NONE keeps
    // auto-plugging from picking it.
    gst_element_register(nullptr, "kivtesthwh265enc", GST_RANK_NONE, type);
}

} // namespace

TEST(EncoderAvailabilityTest, RegistryDecidesTheLists)
{
    KivTestEngine::start();
    KivGstEncoderInfo info;
    // The engine registers ztk58enc; the platform encoder and Media Foundation are absent here.
    EXPECT_EQ(info.getVideoEncoderList().value(0), VIDEO_ENCODER_SOFTWARE_H264);
    EXPECT_FALSE(info.getVideoEncoderList().contains(VIDEO_ENCODER_VTENC_SOFTWARE_H264));
    EXPECT_FALSE(info.getVideoEncoderList().contains(VIDEO_ENCODER_MF_HARDWARE_H264));

    // Built from what this machine has installed, in the order the list must keep: with only
    // opusenc and lamemp3enc present it is OPUS, MP3.
    QList<AUDIO_ENCODER> expected;
    const struct {
        const char* factory;
        AUDIO_ENCODER encoder;
    } order[] = {{"voaacenc", AUDIO_ENCODER_SOFTWARE_AAC}, {"opusenc", AUDIO_ENCODER_OPUS},
                 {"mulawenc", AUDIO_ENCODER_MULAW},        {"lamemp3enc", AUDIO_ENCODER_MP3}};
    for (const auto& row : order) {
        if (KivGstEncoderInfo::checkEncoderExist(row.factory))
            expected.append(row.encoder);
    }
    EXPECT_EQ(info.getAudioEncoderList(), expected);
    EXPECT_FALSE(KivGstEncoderInfo::checkEncoderExist("no-such-encoder"));

    // The list is already filled here, so a run that appended without clearing would double its
    // entries.
    info.initEncoderElementList();
    EXPECT_EQ(info.getAudioEncoderList(), expected);
}

TEST(EncoderAvailabilityTest, HardwareMeansAHardwareFactoryForTheCodec)
{
    KivTestEngine::start();
    // Recorded and not asserted, because the machine may have a hardware H.264 encoder of its own.
    const bool h264Before = KivGstEncoderInfo::checkVtencHwExist(MEDIA_CODEC_H264);
    EXPECT_FALSE(KivGstEncoderInfo::checkVtencHwExist(MEDIA_CODEC_H265));
    registerFakeHardwareH265Encoder();
    EXPECT_TRUE(KivGstEncoderInfo::checkVtencHwExist(MEDIA_CODEC_H265));
    // The new factory outputs H.265 only, so the H.264 answer must stay as it was.
    EXPECT_EQ(KivGstEncoderInfo::checkVtencHwExist(MEDIA_CODEC_H264), h264Before);
    EXPECT_FALSE(KivGstEncoderInfo::checkVtencHwExist(MEDIA_CODEC_AAC));
}

TEST(EncoderAvailabilityTest, AudioCapabilitiesTable)
{
    EXPECT_EQ(KivGstAudioEncoderCapabilities::getSupportedChannel(AUDIO_ENCODER_ATENC_AAC),
              QList<int>({1, 2, 8}));
    EXPECT_EQ(KivGstAudioEncoderCapabilities::getSupportedSampleRate(AUDIO_ENCODER_MULAW),
              QList<int>({8000}));
    EXPECT_EQ(KivGstAudioEncoderCapabilities::getSupportedSampleRate(AUDIO_ENCODER_OPUS),
              QList<int>({48000}));
    // An encoder value or channel count without an entry yields an empty list, which callers must
    // expect.
    EXPECT_TRUE(KivGstAudioEncoderCapabilities::getSupportedChannel(AUDIO_ENCODER(7)).isEmpty());
    EXPECT_TRUE(
        KivGstAudioEncoderCapabilities::getSupportedBitrate(AUDIO_ENCODER_PASS_THROUGH, 2).isEmpty());
    EXPECT_TRUE(KivGstAudioEncoderCapabilities::getSupportedBitrate(AUDIO_ENCODER_MULAW, 1).isEmpty());
    EXPECT_EQ(KivGstAudioEncoderCapabilities::getSupportedBitrate(AUDIO_ENCODER_MF_AAC, 2),
              QList<int>({96000, 128000, 160000, 192000}));

    // Bit rates differ by encoder: 160000 is offered for MF AAC in stereo above but not for MP3.
    const QList<int> general = KivGstAudioEncoderCapabilities::getSupportedBitrate(AUDIO_ENCODER_MP3, 2);
    EXPECT_EQ(general.size(), 16);
    EXPECT_FALSE(general.contains(160000));
    EXPECT_EQ(general.last(), 320000);
}

TEST(EncoderAvailabilityTest, PlatformAacBitratesPerChannel)
{
    const auto bitrates = [](int channels) {
        return KivGstAudioEncoderCapabilities::getSupportedBitrate(AUDIO_ENCODER_ATENC_AAC, channels);
    };
    EXPECT_EQ(bitrates(1).size(), 12);
    EXPECT_EQ(bitrates(2), QList<int>({64000, 80000, 96000, 112000, 128000, 192000, 224000, 256000}));
    EXPECT_EQ(bitrates(8), QList<int>({256000}));
    EXPECT_TRUE(bitrates(0).isEmpty());
}
