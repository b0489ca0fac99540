#include "KivTestEngine.h"

#include "output/encoder/KivGstEncoder.h"
#include "output/encoder/profiles/Mp3EncodingProfile.h"
#include "output/encoder/profiles/MulawEncodingProfile.h"
#include "output/encoder/profiles/OpusEncodingProfile.h"
#include "output/encoder/profiles/PassThroughAudioEncodingProfile.h"
#include "output/encoder/profiles/SoftwareAacEncodingProfile.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ZuririVEV::Encoder;

namespace {

// The factories of an encoder's audio bin in link order, from its "sink" pad on.
QStringList audioChain(KivGstEncoder& encoder)
{
    QStringList chain;
    GstPad* sink = encoder.getAudioSinkPad();
    GstPad* target = sink ? gst_ghost_pad_get_target(GST_GHOST_PAD(sink)) : nullptr;
    GstElement* element = target ? gst_pad_get_parent_element(target) : nullptr;
    while (element) {
        chain << (GST_IS_BIN(element) ? QString("(bin)")
                                      : QString(GST_OBJECT_NAME(gst_element_get_factory(element))));
        GstPad* src = gst_element_get_static_pad(element, "src");
        GstPad* peer = src ? gst_pad_get_peer(src) : nullptr;
        gst_object_unref(element);
        element = nullptr;
        // Stop at the bin's own "src" ghost pad: the tee behind it is the pipeline's.
        if (peer && (GST_IS_GHOST_PAD(peer) || !GST_IS_PROXY_PAD(peer)))
            element = gst_pad_get_parent_element(peer);
        for (GstPad* pad : {src, peer}) {
            if (pad)
                gst_object_unref(pad);
        }
    }
    for (GstPad* pad : {sink, target}) {
        if (pad)
            gst_object_unref(pad);
    }
    return chain;
}

KivGstEncodingProfile withAudio(const AudioEncodingProfile& audio)
{
    KivGstEncodingProfile profile;
    profile.addAudioProfile(&audio);
    return profile;
}

} // namespace

TEST(AudioEncoderChainTest, ChainPerBackEnd)
{
    KivTestEngine::start();
    Mp3EncodingProfile mp3;
    mp3.setBitrate(192000);
    const struct {
        std::function<KivGstEncodingProfile()> profile;
        bool convert;
        QStringList chain;
    } table[] = {
        {[] { return withAudio(SoftwareAacEncodingProfile()); }, false, {"queue", "voaacenc", "aacparse"}},
        {[] { return withAudio(OpusEncodingProfile()); }, false, {"queue", "opusenc", "opusparse"}},
        {[] { return withAudio(MulawEncodingProfile()); }, true, {"queue", "(bin)", "mulawenc"}},
        {[&] { return withAudio(mp3); }, false, {"queue", "lamemp3enc", "mpegaudioparse"}},
        {[] { return withAudio(PassThroughAudioEncodingProfile()); }, false, {"queue"}},
    };
    for (const auto& row : table) {
        GstElement* pipeline = gst_pipeline_new(nullptr);
        KivGstEncoder encoder(0, row.profile());
        ASSERT_TRUE(encoder.createGraph(nullptr, VIDEO_FORMAT_UNKNOWN, false, true, nullptr,
                                        row.convert, pipeline, true));
        EXPECT_EQ(audioChain(encoder), row.chain);
        if (row.chain.contains("lamemp3enc")) {
            GstPad* sink = encoder.getAudioSinkPad();
            GstElement* bin = GST_ELEMENT(gst_object_get_parent(GST_OBJECT(sink)));
            GstElement* lame = nullptr;
            for (GList* child = GST_BIN_CHILDREN(bin); child; child = child->next) {
                if (g_str_has_prefix(GST_OBJECT_NAME(child->data), "lamemp3enc"))
                    lame = GST_ELEMENT(child->data);
            }
            ASSERT_NE(lame, nullptr);
            int kbps = 0;
            g_object_get(lame, "bitrate", &kbps, nullptr);
            EXPECT_EQ(kbps, 192);
            gst_object_unref(bin);
            gst_object_unref(sink);
        }
        gst_object_unref(pipeline);
    }
}

TEST(AudioEncoderChainTest, NoAudioProfileFails)
{
    KivTestEngine::start();
    GstElement* pipeline = gst_pipeline_new(nullptr);
    KivGstEncoder encoder(0, KivGstEncodingProfile());
    EXPECT_FALSE(encoder.createGraph(nullptr, VIDEO_FORMAT_UNKNOWN, false, true, nullptr, false,
                                     pipeline, true));
    EXPECT_TRUE(KivTestEngine::logText().contains("Audio encoding profile is empty."));
    EXPECT_EQ(encoder.getState(), KivGstEncoder::STATE_NO_BINS);
    EXPECT_EQ(GST_BIN_NUMCHILDREN(GST_BIN(pipeline)), 0);
    gst_object_unref(pipeline);
}
