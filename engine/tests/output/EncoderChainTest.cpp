/*
 * Describes encoder chains for various profiles and inputs, then checks their element names, caps,
 * properties and probe position. Some tests go further: they build the described elements into a
 * live pipeline and look at the frames that come out. Both paths begin in the local describe(),
 * which gathers the results of the chain code in one Chain value. The pipeline runs hand a counter
 * to a pad probe, which uses it to drop frames or to stamp new times on them. Each test starts the
 * engine before it describes anything.
 */
#include "KivTestEngine.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"

#include "output/encoder/KivGstVideoEncoderChain.h"
#include "output/encoder/profiles/OmxH265EncodingProfile.h"
#include "output/encoder/profiles/PassThroughVideoEncodingProfile.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"
#include "output/encoder/profiles/VaapiH264EncodingProfile.h"
#include "output/encoder/profiles/VaapiH265EncodingProfile.h"
#include "output/encoder/profiles/VtencH265EncodingProfile.h"
#include "output/encoder/profiles/VtencHardwareH264EncodingProfile.h"

#include <gtest/gtest.h>

#include <optional>

using namespace ZuririVEV::Encoder;

namespace {

// The factories list holds the plug-in names of list in the same order, so one index serves both.
struct Chain {
    QStringList factories;
    QList<ElementDescriptor> list;
    // Index into list of the element to probe. In the tests it is the capsfilter that fixes a real
    // frame rate, and it stays -1 when the incoming rate is kept.
    int probeIndex = -1;
    bool ok = false;
};

// Both pointers may be null: without a source nothing is known about the input, and without an
// H.264 format the caller asks for no particular stream format. They are only lent for the call.
Chain describe(const VideoEncodingProfile& profile, VIDEO_FORMAT input, KivGstSourceInfo* source,
               const InputFormat* h264Format)
{
    Chain chain;
    chain.ok = KivGstVideoEncoderChain::describe({&profile, input, source, h264Format}, chain.list,
                                                 chain.probeIndex);
    // Filled even when ok is false, so a test that cares has to check ok itself.
    for (const ElementDescriptor& element : chain.list)
        chain.factories << element.getPluginName();
    return chain;
}

// The rate is fixed at 30/1, so a profile that asks for 30 fps matches this source and one that
// asks for 25 does not.
KivGstSourceInfo source(QSize size, VIDEO_FORMAT format)
{
    KivGstSourceInfo info;
    info.setSize(size);
    info.setFrameRate(30, 1);
    info.setVideoFormat(format);
    return info;
}

// An index past the end or an element without caps gives an empty string, so a wrong chain fails
// the comparison and does not crash the test.
QString caps(const Chain& chain, int index)
{
    return chain.list.value(index).getStringPropertyList().value("caps");
}

// What a chain puts out of a live 30 fps test picture of that many frames: the times of its
// frames, or nothing when the chain could not run. The picture's frames pass the probe on their way
// in, which may drop them or give them other times.
std::optional<QList<GstClockTime>> encodedTimes(const VideoEncodingProfile& profile, int frames,
                                                GstPadProbeCallback before, gpointer data)
{
    // Size, format and rate must agree with the caps string further down, since the chain is
    // planned from this description but fed by the real picture.
    KivGstSourceInfo info = source(QSize(64, 48), VIDEO_FORMAT_NV12);
    Chain chain = describe(profile, VIDEO_FORMAT_NV12, &info, nullptr);
    if (!chain.ok)
        return std::nullopt;
    // The handle releases the pipeline on each return path. The element pointers below are
    // borrowed from it.
    KivGst::Handle<GstElement> pipeline = KivGst::adopt(gst_pipeline_new(nullptr));
    GstElement* picture = GraphHelper::addElementToPipeline(pipeline.get(), "videotestsrc", nullptr);
    GstElement* format = GraphHelper::addElementToPipeline(pipeline.get(), "capsfilter", nullptr);
    GstElement* sink = GraphHelper::addElementToPipeline(pipeline.get(), "fakesink", nullptr);
    // Live, so that the queue ahead of the encoder loses only the frames the probe takes.
    g_object_set(picture, "num-buffers", frames, "is-live", TRUE, nullptr);
    g_autoptr(GstCaps) caps = gst_caps_from_string("video/x-raw, format=NV12, width=64, height=48, framerate=30/1");
    g_object_set(format, "caps", caps, nullptr);
    GstElement* previous = format;
    gst_element_link(picture, format);
    // Links each element to the one before it, starting at the capsfilter. A factory that is not
    // installed or a link that is refused ends the run with no result.
    for (ElementDescriptor& element : chain.list) {
        GstElement* made = GraphHelper::addElementToPipeline(pipeline.get(), element);
        if (!made || !gst_element_link(previous, made))
            return std::nullopt;
        previous = made;
    }
    if (!gst_element_link(previous, sink))
        return std::nullopt;
    // This pad lies ahead of the chain's own queue, so the chain sees the frames as the probe
    // leaves them.
    g_autoptr(GstPad) given = gst_element_get_static_pad(format, "src");
    gst_pad_add_probe(given, GST_PAD_PROBE_TYPE_BUFFER, before, data, nullptr);
    QList<GstClockTime> times;
    g_autoptr(GstPad) out = gst_element_get_static_pad(sink, "sink");
    // Runs on a streaming thread and appends without a lock. That works because times is read only
    // after the pipeline has gone back to NULL.
    gst_pad_add_probe(out, GST_PAD_PROBE_TYPE_BUFFER, [](GstPad*, GstPadProbeInfo* info, gpointer list) {
        static_cast<QList<GstClockTime>*>(list)->append(GST_BUFFER_PTS(GST_PAD_PROBE_INFO_BUFFER(info)));
        return GST_PAD_PROBE_OK;
    }, &times, nullptr);
    gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
    g_autoptr(GstBus) bus = gst_element_get_bus(pipeline.get());
    // Waits for the end of the stream or an error. Sixty live frames take about two seconds, so
    // the 60 second limit is reached only by a run that hangs, and it then leaves end null.
    g_autoptr(GstMessage) end = gst_bus_timed_pop_filtered(bus, 60 * GST_SECOND,
                                                           GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    // Going to NULL stops the streaming threads, which must happen before times is returned and
    // before the last reference to the pipeline is dropped.
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    if (!end || GST_MESSAGE_TYPE(end) != GST_MESSAGE_EOS)
        return std::nullopt;
    return times;
}

// The frames the encoder puts out of that many, every other frame lost before it as a leaky queue
// loses them; -1 when the chain could not run.
int encodedOfHalfTheFrames(const VideoEncodingProfile& profile, int frames)
{
    int given = 0;
    const auto times = encodedTimes(profile, frames, [](GstPad*, GstPadProbeInfo*, gpointer count) {
        // The count goes up before the test, so frames 1, 3, 5 and so on pass and the even ones
        // are dropped: 30 of 60 remain.
        return ++*static_cast<int*>(count) % 2 == 0 ? GST_PAD_PROBE_DROP : GST_PAD_PROBE_OK;
    }, &given);
    return times ? int(times->size()) : -1;
}

// Each frame's time as a source that sums its frames' rounded durations gives it: 33333333 ns
// apart at 30 fps, so that from the third frame on each lies a nanosecond or more before its place.
constexpr GstClockTime kRoundedDuration = GST_SECOND / 30;

// Overwrites the time of each frame with its index times the rounded duration. The fourth frame
// gets 99999999 ns where an exact 30 fps gives 100000000, and the sixtieth is about 20 ns early.
GstPadProbeReturn timeBySummedDurations(GstPad*, GstPadProbeInfo* info, gpointer count)
{
    // May consume the buffer and return a copy, so the old pointer must not be used after this.
    GstBuffer* frame = gst_buffer_make_writable(GST_PAD_PROBE_INFO_BUFFER(info));
    GST_BUFFER_PTS(frame) = GstClockTime((*static_cast<int*>(count))++) * kRoundedDuration;
    GST_BUFFER_DURATION(frame) = kRoundedDuration;
    // Hands the possibly new buffer back to the probe info. Without this the pad would go on with
    // a buffer that may already be released.
    GST_PAD_PROBE_INFO_DATA(info) = frame;
    return GST_PAD_PROBE_OK;
}

// Named constants because describe() takes the format by address, with null meaning that none is
// requested.
const InputFormat kAvc = H264_INPUT_FORMAT_AVC;
const InputFormat kByteStream = H264_INPUT_FORMAT_BYTE_STREAM;

} // namespace

// The source already has the size and pixel format the profile wants, so no converter or scaler is
// needed and the caps before the encoder name the rate alone.
TEST(EncoderChainTest, MatchingSourceGetsOnlyRetiming)
{
    KivTestEngine::start();
    SoftwareH264EncodingProfile profile;
    profile.setFrameRate(KivGstFrameRate(30, 1));
    KivGstSourceInfo info = source(QSize(1280, 720), VIDEO_FORMAT_NV12);
    const Chain chain = describe(profile, VIDEO_FORMAT_NV12, &info, &kAvc);
    ASSERT_TRUE(chain.ok);
    EXPECT_EQ(chain.factories, QStringList({"queue", "capsfilter", "ztk58enc", "capsfilter"}));
    EXPECT_EQ(caps(chain, 1), "video/x-raw, framerate=30/1");
    EXPECT_EQ(chain.probeIndex, 1);
    EXPECT_EQ(caps(chain, 3), "video/x-h264, profile=baseline, stream-format=avc");

    // A rate of 0/1 means keep what comes in, so the capsfilter disappears and there is nothing
    // left to probe.
    profile.setFrameRate(KivGstFrameRate(0, 1));
    const Chain keep = describe(profile, VIDEO_FORMAT_NV12, &info, &kAvc);
    EXPECT_EQ(keep.factories, QStringList({"queue", "ztk58enc", "capsfilter"}));
    EXPECT_EQ(keep.probeIndex, -1);
}

TEST(EncoderChainTest, PreEncodeConvertsScalesAndRetimesInOrder)
{
    KivTestEngine::start();
    SoftwareH264EncodingProfile profile;
    profile.setResolution(QSize(640, 360));
    profile.setFrameRate(KivGstFrameRate(25, 1));
    // With no source information the chain cannot leave out a step as already met, so it converts,
    // scales and retimes. With no H.264 format it also ends in a parser and byte-stream caps.
    const Chain chain = describe(profile, VIDEO_FORMAT_YUY2, nullptr, nullptr);
    ASSERT_TRUE(chain.ok);
    EXPECT_EQ(chain.factories,
              QStringList({"queue", "glupload", "glcolorconvert", "gldownload", "videoscale",
                           "videorate", "capsfilter", "ztk58enc", "capsfilter", "h264parse",
                           "capsfilter"}));
    // One capsfilter fixes format, size and rate together, after all three steps. It is also the
    // element to probe.
    EXPECT_EQ(caps(chain, 6), "video/x-raw, format=NV12, width=640, height=360, "
                              "pixel-aspect-ratio=1/1, framerate=25/1");
    EXPECT_EQ(chain.probeIndex, 6);
    EXPECT_EQ(caps(chain, 8), "video/x-h264, profile=baseline");
    // For h264parse, -1 sends the parameter sets with every IDR frame, so a receiver can join at
    // any of them.
    EXPECT_EQ(chain.list[9].getIntPropertyList().value("config-interval"), -1);
    EXPECT_EQ(caps(chain, 10), "video/x-h264, stream-format=byte-stream");
}

TEST(EncoderChainTest, TenBitInputs)
{
    KivTestEngine::start();
    // Main profile carries 8-bit video, so the 10-bit input is brought down to NV12 before the
    // encoder.
    SoftwareH264EncodingProfile main;
    main.setProfile(H264_PROFILE_MAIN);
    main.setFrameRate(KivGstFrameRate(0, 1));
    KivGstSourceInfo info = source(QSize(1280, 720), VIDEO_FORMAT_P010_10LE);
    const Chain eight = describe(main, VIDEO_FORMAT_P010_10LE, &info, &kByteStream);
    EXPECT_EQ(eight.factories,
              QStringList({"queue", "videoconvert", "capsfilter", "ztk58enc", "capsfilter"}));
    EXPECT_EQ(caps(eight, 2), "video/x-raw, format=NV12");
    EXPECT_EQ(caps(eight, 4), "video/x-h264, profile=main, stream-format=byte-stream");

    // High 10 keeps the ten bits. The input is still converted, from P010 to planar I420_10LE, and
    // a different encoder factory is chosen.
    SoftwareH264EncodingProfile high10;
    high10.setProfile(H264_PROFILE_HIGH_10);
    high10.setFrameRate(KivGstFrameRate(0, 1));
    const Chain ten = describe(high10, VIDEO_FORMAT_P010_10LE, &info, &kAvc);
    EXPECT_EQ(ten.factories,
              QStringList({"queue", "videoconvert", "capsfilter", "ztk58enc_a", "capsfilter"}));
    EXPECT_EQ(caps(ten, 2), "video/x-raw, format=I420_10LE");
    EXPECT_EQ(caps(ten, 4), "video/x-h264, profile=high-10, stream-format=avc");
}

TEST(EncoderChainTest, EncoderPropertiesPerBackEnd)
{
    KivTestEngine::start();
    KivGstSourceInfo info = source(QSize(1280, 720), VIDEO_FORMAT_NV12);
    SoftwareH264EncodingProfile software;
    software.setProfile(H264_PROFILE_HIGH);
    software.setBitrate(6000);
    software.setKeyFrameInterval(60);
    software.setFrameRate(KivGstFrameRate(0, 1));
    // Index 1 is the encoder, right after the queue, because the input needs no conversion and the
    // rate is kept.
    const ElementDescriptor x264 = describe(software, VIDEO_FORMAT_NV12, &info, &kAvc).list[1];
    EXPECT_EQ(x264.getIntPropertyList().value("target"), 4);
    EXPECT_EQ(x264.getIntPropertyList().value("quality"), 1);
    EXPECT_EQ(x264.getUintPropertyList().value("bitrate"), 6000u);
    EXPECT_EQ(x264.getUintPropertyList().value("max-keyframe-interval"), 60u);
    // The 8x8 transform came into H.264 with the High profiles, and the profile here is High.
    EXPECT_TRUE(x264.getBoolPropertyList().value("dct8x8"));
    EXPECT_FALSE(x264.getBoolPropertyList().value("hdr-sei"));

    // The platform encoder asks 15 % more, truncated: 12000 gives 13799.
    VtencHardwareH264EncodingProfile vtenc;
    vtenc.setFrameRate(KivGstFrameRate(0, 1));
    // 1.15 has no exact binary form: as doubles, 12000 times 1.15 falls just below 13800 and
    // truncates to 13799, while 10000 times 1.15 comes out at 11500.
    for (const auto& [rate, expected] : {std::pair{10000u, 11500}, std::pair{12000u, 13799}}) {
        vtenc.setBitrate(rate);
        const Chain chain = describe(vtenc, VIDEO_FORMAT_NV12, &info, &kAvc);
        EXPECT_EQ(chain.factories, QStringList({"queue", "vtenc_h264_hw", "capsfilter"}));
        EXPECT_EQ(chain.list[1].getIntPropertyList().value("bitrate"), expected);
    }
    VtencH265EncodingProfile vtencH265;
    vtencH265.setBitrate(12000);
    vtencH265.setFrameRate(KivGstFrameRate(0, 1));
    // The platform H.265 encoder reads what it takes from its element: I420 as it comes, NV12
    // converted on the CPU.
    const Chain h265 = describe(vtencH265, VIDEO_FORMAT_I420, &info, nullptr);
    // The source information says NV12 in both H.265 calls, so it is the format argument that
    // decides whether a conversion is added.
    EXPECT_EQ(h265.factories, QStringList({"queue", "vtenc_h265_hw", "h265parse"}));
    // Unlike the H.264 encoder above, this one gets the bit rate unchanged and as an unsigned
    // property. Looking in the list of another type would yield the default of 0.
    EXPECT_EQ(h265.list[1].getUintPropertyList().value("bitrate"), 12000u);
    EXPECT_EQ(describe(vtencH265, VIDEO_FORMAT_NV12, &info, nullptr).factories,
              QStringList({"queue", "videoconvert", "capsfilter", "vtenc_h265_hw", "h265parse"}));
}

TEST(EncoderChainTest, VaapiRateControl)
{
    KivTestEngine::start();
    KivGstSourceInfo info = source(QSize(1280, 720), VIDEO_FORMAT_NV12);
    VaapiH264EncodingProfile h264;
    h264.setFrameRate(KivGstFrameRate(0, 1));
    // Constant QP maps to rate-control 1, and the profile's QP is passed on as init-qp.
    h264.setRateControl(VIDEO_RATE_CONTROL_CQP);
    h264.setQp(20);
    const ElementDescriptor cqp = describe(h264, VIDEO_FORMAT_NV12, &info, nullptr).list[1];
    EXPECT_EQ(cqp.getPluginName(), "vaapih264enc");
    EXPECT_EQ(cqp.getIntPropertyList().value("rate-control"), 1);
    EXPECT_EQ(cqp.getUintPropertyList().value("init-qp"), 20u);

    VaapiH265EncodingProfile h265;
    h265.setFrameRate(KivGstFrameRate(0, 1));
    // Neither rate control nor key frame interval is set here, so the values below come from a
    // profile left at its defaults.
    const ElementDescriptor cbr = describe(h265, VIDEO_FORMAT_NV12, &info, nullptr).list[1];
    EXPECT_EQ(cbr.getIntPropertyList().value("rate-control"), 2);
    EXPECT_EQ(cbr.getUintPropertyList().value("keyframe-period"), 2u);
}

TEST(EncoderChainTest, PassThroughAndUnknownBackEnds)
{
    KivTestEngine::start();
    PassThroughVideoEncodingProfile passThrough;
    // Pass-through accepts an unknown format and no source, since nothing is converted or encoded.
    // The stream only passes the queue and kivperfecttime.
    const Chain chain = describe(passThrough, VIDEO_FORMAT_UNKNOWN, nullptr, nullptr);
    EXPECT_EQ(chain.factories, QStringList({"queue", "kivperfecttime"}));
    EXPECT_EQ(chain.probeIndex, -1);

    // OMX H.265 has no codec of its own in the encoder rules.
    OmxH265EncodingProfile omx;
    EXPECT_FALSE(describe(omx, VIDEO_FORMAT_NV12, nullptr, nullptr).ok);
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to get video encoder graph"));

    int probe = 0;
    QList<ElementDescriptor> list;
    // Empty parameters carry a null profile, which has to be refused with a log line before
    // anything reads from it.
    EXPECT_FALSE(KivGstVideoEncoderChain::describe({}, list, probe));
    EXPECT_TRUE(KivTestEngine::logText().contains("Video encoding profile is empty."));
}

TEST(EncoderChainTest, RateWithoutFramesKeepsTheIncomingRate)
{
    KivTestEngine::start();
    SoftwareH264EncodingProfile profile;
    // A rate of 0/0 has to act like 0/1: no rate is forced and no probe is placed.
    profile.setFrameRate(KivGstFrameRate(0, 0));
    KivGstSourceInfo info = source(QSize(1280, 720), VIDEO_FORMAT_NV12);
    const Chain described = describe(profile, VIDEO_FORMAT_NV12, &info, &kAvc);
    EXPECT_EQ(described.factories, QStringList({"queue", "ztk58enc", "capsfilter"}));
    const Chain free = describe(profile, VIDEO_FORMAT_NV12, nullptr, &kAvc);
    // Without a source the size still has to be fixed by caps. In GStreamer caps a framerate of
    // 0/1 stands for a variable rate, so the frames are not retimed and the probe index stays -1.
    EXPECT_EQ(caps(free, 3), "video/x-raw, width=1280, height=720, pixel-aspect-ratio=1/1, "
                             "framerate=0/1");
    EXPECT_EQ(free.probeIndex, -1);
}

// Frames lost before the encoder (its queue drops what it cannot keep up with) stay lost: at the
// input's rate or below, the encoder is given no copies in their place; above it, frames repeat.
TEST(EncoderChainTest, FramesLostBeforeTheEncoderAreNotRepeated)
{
    KivTestEngine::start();
    // Sixty frames last two seconds and 30 of them survive, about 67 ms apart. At 30 fps exactly
    // those 30 come out. At 15 fps two seconds hold 30 places, give or take one. At 60 fps each
    // survivor fills about four places, which brings the count near 120.
    const struct {
        int rate;
        int least;
        int most;
    } cases[] = {{30, 30, 30}, {15, 29, 31}, {60, 110, 121}};
    for (const auto& each : cases) {
        SoftwareH264EncodingProfile profile;
        // Same size as the test picture, so only the rate differs between the cases.
        profile.setResolution(QSize(64, 48));
        profile.setFrameRate(KivGstFrameRate(each.rate, 1));
        // A chain that could not run gives -1, which is below each lower limit and so fails the
        // case.
        const int encoded = encodedOfHalfTheFrames(profile, 60);
        EXPECT_GE(encoded, each.least) << each.rate << " fps";
        EXPECT_LE(encoded, each.most) << each.rate << " fps";
    }
}

// At the encoder's own rate every frame is encoded at its own time, even when the times run a
// little before the places of a perfect 30 fps: none is taken for one that came too early.
TEST(EncoderChainTest, FramesAtTheEncodersOwnRateKeepTheirTimes)
{
    KivTestEngine::start();
    SoftwareH264EncodingProfile profile;
    profile.setResolution(QSize(64, 48));
    profile.setFrameRate(KivGstFrameRate(30, 1));
    // Serves as the frame index for the probe, so it must start at 0 for the first frame to get
    // time 0.
    int given = 0;
    const auto times = encodedTimes(profile, 60, timeBySummedDurations, &given);
    // These two stop the test before the code below dereferences an absent result or asks an empty
    // list for its first entry.
    ASSERT_TRUE(times.has_value());
    ASSERT_FALSE(times->isEmpty());
    // The encoder moves its stream's times on by a constant of its own.
    QList<GstClockTime> fromTheFirst;
    QList<GstClockTime> expected;
    // Measuring from the first frame cancels the encoder's constant offset. The times are
    // unsigned, so a frame earlier than the first would wrap to a huge value and fail the
    // comparison.
    for (int i = 0; i < times->size(); ++i)
        fromTheFirst << times->at(i) - times->first();
    // Always 60 entries, whatever came out, so the comparison also catches a dropped or repeated
    // frame.
    for (int i = 0; i < 60; ++i)
        expected << GstClockTime(i) * kRoundedDuration;
    // The match is exact to the nanosecond: frames moved to a perfect 30 fps grid would show
    // 100000000 in fourth place instead of 99999999.
    EXPECT_EQ(fromTheFirst, expected);
}
