/*
 * Checks how GStreamer caps, read from parsed text or from a live pad, turn into the engine's
 * enums, sizes and frame rates, and what comes back when a field or the caps themselves are
 * missing. Two local owners feed the tests: one parses a caps string, the other runs a small
 * pipeline until its sink pad has caps. Both release their GStreamer references when the scope
 * ends. The tests that read KivTestEngine::logText() call KivTestEngine::start() first, and some
 * of them expect a message to be absent, so they depend on the text not already holding it.
 */
#include "KivTestEngine.h"

#include "core/helpers/FormatHelper.h"
#include "core/helpers/GraphHelper.h"

#include <gtest/gtest.h>

using ZuririVEV::FormatHelper;

namespace {

// Owns one reference to the parsed caps and drops it at scope end. gst_clear_caps accepts a null
// pointer, so a string that did not parse needs no special case. Copying an instance would release
// the same reference twice, so each one stays a local variable.
struct CapsPtr {
    explicit CapsPtr(const char* text) : caps(gst_caps_from_string(text)) {}
    ~CapsPtr() { gst_clear_caps(&caps); }
    GstCaps* caps;
};

// A prerolled pipeline whose fakesink pad has negotiated the given caps.
class NegotiatedPad {
public:
    explicit NegotiatedPad(const char* description)
    {
        // GLib needs the error pointer to start as null, and g_clear_error does nothing if it is
        // still null after the parse.
        GError* error = nullptr;
        mPipeline = gst_parse_launch(description, &error);
        g_clear_error(&error);
        gst_element_set_state(mPipeline, GST_STATE_PAUSED);
        // The change to PAUSED may finish asynchronously, since a sink gets there only once its
        // first buffer arrives. This call blocks until then, for at most 5 seconds. Without it the
        // pad could be queried before the caps event has reached it.
        gst_element_get_state(mPipeline, nullptr, nullptr, 5 * GST_SECOND);
        // The lookup returns a new reference, which g_autoptr drops at the end of the constructor.
        // The description therefore has to name its sink "out". The pad taken next carries a
        // reference of its own, held until the destructor runs.
        g_autoptr(GstElement) sink = gst_bin_get_by_name(GST_BIN(mPipeline), "out");
        mPad = gst_element_get_static_pad(sink, "sink");
    }
    ~NegotiatedPad()
    {
        gst_object_unref(mPad);
        // An element must be back in the NULL state before its last reference goes, because that
        // stops the streaming threads and frees resources. Dropping the pipeline while PAUSED
        // would make GStreamer complain.
        gst_element_set_state(mPipeline, GST_STATE_NULL);
        gst_object_unref(mPipeline);
    }
    // Lends the pad without adding a reference, so the pointer is good only while this object
    // lives.
    GstPad* pad() const { return mPad; }

private:
    GstElement* mPipeline = nullptr;
    GstPad* mPad = nullptr;
};

} // namespace

// Text lookup is exact and case-sensitive: "NV12" is found but "nv12" is not. Raw formats go by
// their format name, compressed ones by their media type, so "video/x-h264" matches while "H264"
// does not. "video/x-raw" alone is unknown because it does not say which raw format is meant.
TEST(FormatHelperTest, VideoFormatNamesMapBothWays)
{
    const struct {
        const char* name;
        VIDEO_FORMAT format;
    } cases[] = {
        {"YUY2", VIDEO_FORMAT_YUY2},       {"UYVY", VIDEO_FORMAT_UYVY},   {"I420", VIDEO_FORMAT_I420},
        {"YV12", VIDEO_FORMAT_YV12},       {"NV12", VIDEO_FORMAT_NV12},   {"NV21", VIDEO_FORMAT_NV21},
        {"P010_10LE", VIDEO_FORMAT_P010_10LE}, {"RGB", VIDEO_FORMAT_RGB}, {"BGR", VIDEO_FORMAT_BGR},
        {"image/jpeg", VIDEO_FORMAT_MJPG}, {"video/x-h264", VIDEO_FORMAT_H264},
        {"video/x-h265", VIDEO_FORMAT_H265}, {"video/mpegts", VIDEO_FORMAT_MPEGTS},
        {"RGBA", VIDEO_FORMAT_RGBA},       {"BGRA", VIDEO_FORMAT_BGRA},   {"BGRx", VIDEO_FORMAT_BGRx},
        {"nv12", VIDEO_FORMAT_UNKNOWN},    {"video/x-raw", VIDEO_FORMAT_UNKNOWN},
        {"", VIDEO_FORMAT_UNKNOWN},        {"H264", VIDEO_FORMAT_UNKNOWN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatHelper::getVideoFormat(QString::fromLatin1(c.name)), c.format) << c.name;

    // The reverse lookup gives a pair of media type and raw format name. Compressed formats leave
    // the second part empty, and a value outside the mapping, such as 16, leaves both empty.
    EXPECT_EQ(FormatHelper::getVideoFormat(VIDEO_FORMAT_NV12),
              qMakePair(QStringLiteral("video/x-raw"), QStringLiteral("NV12")));
    EXPECT_EQ(FormatHelper::getVideoFormat(VIDEO_FORMAT_MJPG), qMakePair(QStringLiteral("image/jpeg"), QString()));
    EXPECT_EQ(FormatHelper::getVideoFormat(VIDEO_FORMAT(16)), qMakePair(QString(), QString()));
    EXPECT_EQ(FormatHelper::getVideoFormat(VIDEO_FORMAT_UNKNOWN), qMakePair(QString(), QString()));
}

TEST(FormatHelperTest, AudioFormatNamesMapBothWays)
{
    EXPECT_EQ(FormatHelper::getAudioFormat(QStringLiteral("S8")), AUDIO_FORMAT_S8);
    EXPECT_EQ(FormatHelper::getAudioFormat(QStringLiteral("S24_32BE")), AUDIO_FORMAT_S24_32BE);
    EXPECT_EQ(FormatHelper::getAudioFormat(QStringLiteral("F64BE")), AUDIO_FORMAT_F64BE);
    EXPECT_EQ(FormatHelper::getAudioFormat(QStringLiteral("s16le")), AUDIO_FORMAT_UNKNOWN);
    // Each value from 0 to 29 goes to a name and back to the same number, so a swapped or
    // duplicated name in either direction fails here. 30 is the first value past the range and
    // gives a pair of empty strings.
    for (int value = 0; value < 30; ++value) {
        const auto names = FormatHelper::getAudioFormat(AUDIO_FORMAT(value));
        EXPECT_EQ(names.first, QStringLiteral("audio/x-raw"));
        EXPECT_EQ(FormatHelper::getAudioFormat(names.second), value) << names.second.toStdString();
    }
    EXPECT_EQ(FormatHelper::getAudioFormat(AUDIO_FORMAT(30)), qMakePair(QString(), QString()));
    EXPECT_EQ(FormatHelper::getAudioFormat(AUDIO_FORMAT_UNKNOWN), qMakePair(QString(), QString()));
}

// The GraphHelper wrappers are narrower than FormatHelper: "image/jpeg" maps to VIDEO_FORMAT_MJPG
// there but is unknown here, and asking for that format's name gives an empty string plus a log
// entry.
TEST(GraphHelperCapsTest, FormatWrappersKeepToRawNames)
{
    KivTestEngine::start();
    EXPECT_EQ(GraphHelper::getVideoFormatByString(QStringLiteral("BGRx")), VIDEO_FORMAT_BGRx);
    EXPECT_EQ(GraphHelper::getVideoFormatByString(QStringLiteral("image/jpeg")), VIDEO_FORMAT_UNKNOWN);
    EXPECT_EQ(GraphHelper::getVideoFormatName(VIDEO_FORMAT_P010_10LE), QStringLiteral("P010_10LE"));
    EXPECT_TRUE(GraphHelper::getVideoFormatName(VIDEO_FORMAT_MJPG).isEmpty());
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("GraphHelper:getVideoFormatName:")));
    // VIDEO_FORMAT_MJPG has the value 9. The newline in the expected text pins the whole number,
    // so a message about 90 would not match.
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("Unknown format 9\n")));

    EXPECT_EQ(GraphHelper::getAudioFormatName(AUDIO_FORMAT_F32LE), QStringLiteral("F32LE"));
    // Unlike the video wrapper, the audio one never answers these unknown values with an empty
    // name but falls back to S16LE.
    EXPECT_EQ(GraphHelper::getAudioFormatName(AUDIO_FORMAT_UNKNOWN), QStringLiteral("S16LE"));
    EXPECT_EQ(GraphHelper::getAudioFormatName(AUDIO_FORMAT(30)), QStringLiteral("S16LE"));

    // Both outputs start with a stale value to show that the call overwrites them. H265 has no raw
    // format name, so format ends up empty even though the call succeeds, and a failed call clears
    // caps too.
    QString caps = QStringLiteral("old");
    QString format = QStringLiteral("old");
    EXPECT_TRUE(GraphHelper::getVideoFormatString(VIDEO_FORMAT_H265, caps, format));
    EXPECT_EQ(caps, QStringLiteral("video/x-h265"));
    EXPECT_TRUE(format.isEmpty());
    EXPECT_FALSE(GraphHelper::getVideoFormatString(VIDEO_FORMAT(42), caps, format));
    EXPECT_TRUE(caps.isEmpty());
}

// Codec, media type and raw format are judged separately, so one may be known while the others are
// not. Raw audio counts as a codec but raw video does not. For audio/mpeg the version decides: 2
// and 4 are AAC, while version 1 stays audio with an unknown codec. RTP caps are read through
// media and encoding-name, where H264 also yields a video format that plain video/x-h264 does not.
TEST(GraphHelperCapsTest, CapsTellCodecMediaTypeAndVideoFormat)
{
    KivTestEngine::start();
    const struct {
        const char* caps;
        MEDIA_CODEC codec;
        KIV_MEDIA_TYPE type;
        VIDEO_FORMAT format;
    } cases[] = {
        {"video/x-h264", MEDIA_CODEC_H264, KIV_MEDIA_TYPE_VIDEO, VIDEO_FORMAT_UNKNOWN},
        {"video/x-h265", MEDIA_CODEC_H265, KIV_MEDIA_TYPE_VIDEO, VIDEO_FORMAT_UNKNOWN},
        {"image/jpeg", MEDIA_CODEC_UNKNOWN, KIV_MEDIA_TYPE_NONE, VIDEO_FORMAT_UNKNOWN},
        {"video/x-raw, format=NV12", MEDIA_CODEC_UNKNOWN, KIV_MEDIA_TYPE_VIDEO, VIDEO_FORMAT_NV12},
        {"video/x-raw(memory:VulkanImage), format=RGBA", MEDIA_CODEC_UNKNOWN, KIV_MEDIA_TYPE_VIDEO, VIDEO_FORMAT_RGBA},
        {"audio/x-raw, format=S16LE", MEDIA_CODEC_RAW_AUDIO, KIV_MEDIA_TYPE_AUDIO, VIDEO_FORMAT_UNKNOWN},
        {"audio/x-opus", MEDIA_CODEC_OPUS, KIV_MEDIA_TYPE_AUDIO, VIDEO_FORMAT_UNKNOWN},
        {"audio/x-mulaw", MEDIA_CODEC_MULAW, KIV_MEDIA_TYPE_AUDIO, VIDEO_FORMAT_UNKNOWN},
        {"audio/mpeg, mpegversion=4", MEDIA_CODEC_AAC, KIV_MEDIA_TYPE_AUDIO, VIDEO_FORMAT_UNKNOWN},
        {"audio/mpeg, mpegversion=2", MEDIA_CODEC_AAC, KIV_MEDIA_TYPE_AUDIO, VIDEO_FORMAT_UNKNOWN},
        {"audio/mpeg, mpegversion=1, layer=3", MEDIA_CODEC_UNKNOWN, KIV_MEDIA_TYPE_AUDIO, VIDEO_FORMAT_UNKNOWN},
        {"application/x-rtp, media=video, encoding-name=H264", MEDIA_CODEC_H264, KIV_MEDIA_TYPE_VIDEO, VIDEO_FORMAT_H264},
        {"application/x-rtp, media=video, encoding-name=H265", MEDIA_CODEC_UNKNOWN, KIV_MEDIA_TYPE_VIDEO, VIDEO_FORMAT_UNKNOWN},
        {"application/x-rtp, media=audio, encoding-name=OPUS", MEDIA_CODEC_OPUS, KIV_MEDIA_TYPE_AUDIO, VIDEO_FORMAT_UNKNOWN},
        {"application/x-rtp", MEDIA_CODEC_UNKNOWN, KIV_MEDIA_TYPE_NONE, VIDEO_FORMAT_UNKNOWN},
        {"text/x-raw", MEDIA_CODEC_UNKNOWN, KIV_MEDIA_TYPE_NONE, VIDEO_FORMAT_UNKNOWN},
        {"EMPTY", MEDIA_CODEC_UNKNOWN, KIV_MEDIA_TYPE_NONE, VIDEO_FORMAT_UNKNOWN},
        {"ANY", MEDIA_CODEC_UNKNOWN, KIV_MEDIA_TYPE_NONE, VIDEO_FORMAT_UNKNOWN},
    };
    for (const auto& c : cases) {
        CapsPtr caps(c.caps);
        // Without this stop, a mistyped caps string would send null to the helpers and test a
        // different path. "EMPTY" and "ANY" do parse, to caps that hold no structure.
        ASSERT_NE(caps.caps, nullptr) << c.caps;
        EXPECT_EQ(GraphHelper::getPadCodec(caps.caps), c.codec) << c.caps;
        EXPECT_EQ(GraphHelper::getPadType(caps.caps), c.type) << c.caps;
        EXPECT_EQ(GraphHelper::getPadVideoFormat(caps.caps), c.format) << c.caps;
    }
    // The cast picks the overload for caps, since getPadCodec also takes a pad and a bare nullptr
    // would fit both.
    EXPECT_EQ(GraphHelper::getPadCodec(static_cast<GstCaps*>(nullptr)), MEDIA_CODEC_UNKNOWN);
}

// A frame rate is accepted only as one fixed fraction. 0/1 passes as a real value, while a range,
// a list or a missing field gives the default KivGstFrameRate, whose text is empty. Memory type
// comes from the caps feature in parentheses and is system memory when there is none.
TEST(GraphHelperCapsTest, CapsTellResolutionFrameRateAndMemory)
{
    KivTestEngine::start();
    CapsPtr full("video/x-raw(memory:GLMemory), width=1280, height=720, framerate=30000/1001");
    EXPECT_EQ(GraphHelper::getCapsResolution(full.caps), QSize(1280, 720));
    EXPECT_EQ(GraphHelper::getCapsFrameRate(full.caps), KivGstFrameRate(30000, 1001));
    EXPECT_EQ(GraphHelper::getCapsMemoryType(full.caps), MEMORY_TYPE_GL);

    CapsPtr vulkan("video/x-raw(memory:VulkanImage), format=RGBA");
    EXPECT_EQ(GraphHelper::getCapsMemoryType(vulkan.caps), MEMORY_TYPE_VULKAN);
    CapsPtr system("video/x-raw, width=640, framerate=0/1");
    EXPECT_EQ(GraphHelper::getCapsMemoryType(system.caps), MEMORY_TYPE_SYSTEM);
    EXPECT_EQ(GraphHelper::getCapsFrameRate(system.caps), KivGstFrameRate(0, 1));
    // This check has to precede the next query. The caps have a width of 640 but no height, so
    // that query gives 0x0 rather than 640x0 and logs the message whose absence is tested here.
    EXPECT_FALSE(KivTestEngine::logText().contains(QStringLiteral("failed to get resolution")));
    EXPECT_EQ(GraphHelper::getCapsResolution(system.caps), QSize(0, 0));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("failed to get resolution")));

    const char* refused[] = {"video/x-raw, framerate=[1/1, 60/1]", "video/x-raw, framerate={30/1, 60/1}",
                             "video/x-raw, framerate=30/0", "video/x-raw", "EMPTY"};
    for (const char* text : refused) {
        CapsPtr caps(text);
        const KivGstFrameRate rate = GraphHelper::getCapsFrameRate(caps.caps);
        EXPECT_EQ(rate, KivGstFrameRate()) << text;
        EXPECT_TRUE(rate.getFrameRate().isEmpty()) << text;
    }
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("GraphHelper:getCapsFrameRate:")));
    EXPECT_EQ(GraphHelper::getCapsMemoryType(nullptr), MEMORY_TYPE_SYSTEM);
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("Failed to check if the caps memory type.")));
}

// The return value tells whether a structure could be read, and the output tells whether its
// layout is "interleaved". A missing layout therefore still returns true, with the output set to
// false.
TEST(GraphHelperCapsTest, InterleavedAudioNeedsAStructure)
{
    KivTestEngine::start();
    bool interleaved = true;
    CapsPtr planar("audio/x-raw, layout=non-interleaved");
    EXPECT_TRUE(GraphHelper::isInterleavedAudio(planar.caps, interleaved));
    EXPECT_FALSE(interleaved);
    CapsPtr packed("audio/x-raw, layout=interleaved");
    EXPECT_TRUE(GraphHelper::isInterleavedAudio(packed.caps, interleaved));
    EXPECT_TRUE(interleaved);
    CapsPtr noLayout("audio/x-raw");
    EXPECT_TRUE(GraphHelper::isInterleavedAudio(noLayout.caps, interleaved));
    EXPECT_FALSE(interleaved);

    // Set back to true so that an untouched output can be told from one written as false: with no
    // structure the call fails and leaves it alone.
    interleaved = true;
    CapsPtr empty("EMPTY");
    EXPECT_FALSE(GraphHelper::isInterleavedAudio(empty.caps, interleaved));
    EXPECT_TRUE(interleaved);
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("failed to get structure")));
}

// The pad overloads answer from the caps agreed during preroll. One buffer is enough for that,
// because the sink receives the caps before its first buffer.
TEST(GraphHelperCapsTest, NegotiatedPadAnswersFromItsCurrentCaps)
{
    KivTestEngine::start();
    NegotiatedPad video("videotestsrc num-buffers=1 ! video/x-raw,format=NV12,width=320,height=240,"
                        "framerate=25/1 ! fakesink name=out");
    EXPECT_EQ(GraphHelper::getPadResolution(video.pad()), QSize(320, 240));
    EXPECT_EQ(GraphHelper::getPadFrameRate(video.pad()), KivGstFrameRate(25, 1));
    EXPECT_EQ(GraphHelper::getPadVideoFormat(video.pad()), VIDEO_FORMAT_NV12);
    EXPECT_EQ(GraphHelper::getPadType(video.pad()), KIV_MEDIA_TYPE_VIDEO);
    EXPECT_EQ(GraphHelper::getPadCodec(video.pad()), MEDIA_CODEC_UNKNOWN);
    EXPECT_EQ(GraphHelper::getPadMemoryType(video.pad()), MEMORY_TYPE_SYSTEM);
    EXPECT_EQ(GraphHelper::getPadStringProperty(video.pad(), "format"), QStringLiteral("NV12"));
    EXPECT_TRUE(GraphHelper::getPadStringProperty(video.pad(), "colorimetry-missing").isEmpty());
    // Only the start is compared, since negotiation may add fields after those in the description.
    // Serialised caps also spell out the type, hence "(string)".
    EXPECT_TRUE(GraphHelper::getPadCaps(video.pad()).startsWith(QStringLiteral("video/x-raw, format=(string)NV12")));

    NegotiatedPad audio("audiotestsrc num-buffers=1 ! audio/x-raw,format=S16LE ! fakesink name=out");
    EXPECT_EQ(GraphHelper::getPadType(audio.pad()), KIV_MEDIA_TYPE_AUDIO);
    EXPECT_EQ(GraphHelper::getPadCodec(audio.pad()), MEDIA_CODEC_RAW_AUDIO);
}

// The sink never leaves its initial state, so its pad has no current caps. The size is then -1x-1,
// which differs from the 0x0 given for caps that exist but lack a dimension.
TEST(GraphHelperCapsTest, PadWithoutCapsGivesTheEmptyAnswers)
{
    KivTestEngine::start();
    g_autoptr(GstElement) sink = gst_element_factory_make("fakesink", nullptr);
    // A factory returns a floating reference. Sinking it makes this scope the owner, so the
    // g_autoptr release matches a reference really held.
    gst_object_ref_sink(sink);
    g_autoptr(GstPad) pad = gst_element_get_static_pad(sink, "sink");
    EXPECT_EQ(GraphHelper::getPadResolution(pad), QSize(-1, -1));
    EXPECT_EQ(GraphHelper::getPadFrameRate(pad), KivGstFrameRate());
    EXPECT_EQ(GraphHelper::getPadVideoFormat(pad), VIDEO_FORMAT_UNKNOWN);
    EXPECT_EQ(GraphHelper::getPadCodec(pad), MEDIA_CODEC_UNKNOWN);
    EXPECT_EQ(GraphHelper::getPadType(pad), KIV_MEDIA_TYPE_NONE);
    EXPECT_EQ(GraphHelper::getPadMemoryType(pad), MEMORY_TYPE_SYSTEM);
    EXPECT_TRUE(GraphHelper::getPadCaps(pad).isEmpty());
    EXPECT_TRUE(GraphHelper::getPadStringProperty(pad, "format").isEmpty());
    EXPECT_EQ(GraphHelper::getPadType(sink, QStringLiteral("sink")), KIV_MEDIA_TYPE_NONE);
    // A fakesink has no "src" pad, so this covers a name that finds nothing, while the line before
    // covers a pad that exists without caps.
    EXPECT_EQ(GraphHelper::getPadType(sink, QStringLiteral("src")), KIV_MEDIA_TYPE_NONE);

    // Taken after the queries so that one copy covers them all. A pad without caps logs for frame
    // rate and memory type but stays silent for resolution.
    const QString log = KivTestEngine::logText();
    EXPECT_TRUE(log.contains(QStringLiteral("GraphHelper:getPadFrameRate:")));
    EXPECT_TRUE(log.contains(QStringLiteral("Failed to check if the pad memory type.")));
    EXPECT_FALSE(log.contains(QStringLiteral("failed to get resolution")));
}
