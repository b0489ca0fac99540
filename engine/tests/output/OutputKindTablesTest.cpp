/*
 * Holds the engine's tables of containers, stream types and encoders to literal expected values:
 * each test walks its rows, asks the engine for the result and compares elements, pads,
 * properties, framing or refusals. The record sink, stream sink and audio chain are built as real
 * bins inside a pipeline, and the helpers then find those bins by name and look at their direct
 * children; video chains are compared as descriptors only. No test here sets a pipeline to
 * playing. The first test depends on the state of the process, as it expects two plugins not to be
 * loaded yet.
 */
#include "KivTestEngine.h"
#include "KivTestProfiles.h"

#include "core/handles/KivGstHandle.h"
#include "core/helpers/GraphHelper.h"
#include "core/helpers/KivGstBitrateSampler.h"
#include "core/param/KivGstFtlStreamParam.h"
#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstRtmpStreamParam.h"
#include "core/param/KivGstRtpOverHttpStreamParam.h"
#include "core/param/KivGstRtpOverUdpStreamParam.h"
#include "core/param/KivGstSrtStreamParam.h"
#include "output/GraphHelperOutputRules.h"
#include "output/StreamTypeKind.h"
#include "output/encoder/profiles/AtencAacEncodingProfile.h"
#include "output/encoder/KivGstAudioEncoderChain.h"
#include "output/encoder/KivGstEncoderInfo.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/KivGstVideoEncoderChain.h"
#include "output/encoder/profiles/MfAacEncodingProfile.h"
#include "output/encoder/profiles/MfHardwareH264EncodingProfile.h"
#include "output/encoder/profiles/MfSoftwareH264EncodingProfile.h"
#include "output/encoder/profiles/Mp3EncodingProfile.h"
#include "output/encoder/profiles/MulawEncodingProfile.h"
#include "output/encoder/profiles/OmxH264EncodingProfile.h"
#include "output/encoder/profiles/OmxH265EncodingProfile.h"
#include "output/encoder/profiles/OpusEncodingProfile.h"
#include "output/encoder/profiles/PassThroughAudioEncodingProfile.h"
#include "output/encoder/profiles/PassThroughVideoEncodingProfile.h"
#include "output/encoder/profiles/SoftwareAacEncodingProfile.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"
#include "output/encoder/profiles/VaapiH264EncodingProfile.h"
#include "output/encoder/profiles/VaapiH265EncodingProfile.h"
#include "output/encoder/profiles/VtencH265EncodingProfile.h"
#include "output/encoder/profiles/VtencHardwareH264EncodingProfile.h"
#include "output/encoder/profiles/VtencSoftwareH264EncodingProfile.h"
#include "output/sink/KivGstRecordSink.h"
#include "output/sink/KivGstStreamSink.h"
#include "platform/KivPlatformElements.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ZuririVEV::Encoder;

namespace {

// The factory names of a bin's children, sorted.
QStringList factoriesIn(GstElement* pipeline, const QString& binName)
{
    // Only direct children are listed, and a factory used twice appears twice, which is why rows
    // can ask for two queues. Sorting makes the result independent of the order in which the bin
    // holds its children. A bin that is not found gives an empty list.
    QStringList names;
    g_autoptr(GstElement) bin = gst_bin_get_by_name(GST_BIN(pipeline), binName.toUtf8().constData());
    for (GList* child = bin ? GST_BIN_CHILDREN(bin) : nullptr; child; child = child->next)
        names << GST_OBJECT_NAME(gst_element_get_factory(GST_ELEMENT(child->data)));
    names.sort();
    return names;
}

// Finds the first direct child made by the given factory, or null when the bin or the child is
// missing. The pointer is borrowed: the reference taken on the bin ends with this call, and the
// pipeline keeps bin and child alive. Use it before the graph is stopped, and do not unref it.
GstElement* childOf(GstElement* pipeline, const QString& binName, const char* factory)
{
    g_autoptr(GstElement) bin = gst_bin_get_by_name(GST_BIN(pipeline), binName.toUtf8().constData());
    for (GList* child = bin ? GST_BIN_CHILDREN(bin) : nullptr; child; child = child->next) {
        if (QByteArray(GST_OBJECT_NAME(gst_element_get_factory(GST_ELEMENT(child->data)))) == factory)
            return GST_ELEMENT(child->data);
    }
    return nullptr;
}

// The registry can know a plugin from its cache without having opened its library, so finding the
// plugin is not enough and its loaded flag is asked for. An unknown plugin reads as false too.
bool pluginLoaded(const char* name)
{
    const KivGst::Handle<GstPlugin> plugin = KivGst::adopt(gst_registry_find_plugin(gst_registry_get(), name));
    return plugin && gst_plugin_is_loaded(plugin.get());
}

// The pad templates of the element's linked sink pads.
QStringList linkedSinkTemplates(GstElement* element)
{
    // Pads come in the order they were added to the element, so the result also shows which medium
    // was linked first. The template's name is taken, such as "video_%u", and not the pad's own,
    // so a row does not depend on how pads are numbered. A null element gives an empty list.
    QStringList names;
    for (GList* pad = element ? element->sinkpads : nullptr; pad; pad = pad->next) {
        GstPadTemplate* padTemplate = GST_PAD_PAD_TEMPLATE(pad->data);
        if (padTemplate && gst_pad_is_linked(GST_PAD(pad->data)))
            names << GST_PAD_TEMPLATE_NAME_TEMPLATE(padTemplate);
    }
    return names;
}

// Reads a property that must be of string type, as the value is written through a gchar pointer.
// The copy that GObject hands out is freed on return, and a null value reads as an empty string.
QString stringProperty(GstElement* element, const char* name)
{
    g_autofree gchar* value = nullptr;
    g_object_get(element, name, &value, nullptr);
    return QString::fromUtf8(value ? value : "");
}

// -1: no framing stated.
int framingOf(InputFormat* format)
{
    // Takes ownership of the heap value that getInputFormat returns and frees it here, leaving a
    // plain int to compare with a row.
    std::unique_ptr<InputFormat> owned(format);
    return owned ? int(*owned) : -1;
}

// Plain ints, so that a row's framing field can hold either of these or -1.
constexpr int kAvc = H264_INPUT_FORMAT_AVC;
constexpr int kByteStream = H264_INPUT_FORMAT_BYTE_STREAM;

} // namespace

// The TS muxer and the RTMP publisher are not loaded with the engine: the first recording or
// stream that needs one registers it, and gets it.
TEST(OutputKindTablesTest, TsMuxerAndRtmpPublisherWaitForTheirFirstUse)
{
    KivTestEngine::start();
    // These two checks have to stay ahead of both createGraph calls. A plugin once loaded stays
    // loaded for the life of the process, so they also need that no earlier test in the same
    // process has used either element.
    EXPECT_FALSE(pluginLoaded("mpegtsmux")) << "loaded with the engine";
    EXPECT_FALSE(pluginLoaded("rtmp2")) << "loaded with the engine";
    // Both elements must be reported as available although their plugins were found unloaded just
    // above.
    EXPECT_TRUE(KivPlatformElements::isAvailable("kivtsmux"));
    EXPECT_TRUE(KivPlatformElements::isAvailable("kivrtmpsink"));

    GstElement* pipeline = gst_pipeline_new(nullptr);
    const InputFormat avc = H264_INPUT_FORMAT_AVC;
    KivGstRecordParam record(FILE_FORMAT_TS, "/tmp/unused");
    KivGstRecordSink recordSink(1, pipeline, &record, nullptr);
    ASSERT_TRUE(recordSink.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_AAC, &avc));
    EXPECT_NE(childOf(pipeline, recordSink.getName(), "kivtsmux"), nullptr);
    EXPECT_TRUE(pluginLoaded("mpegtsmux"));
    recordSink.onStopGraph();

    KivGstRtmpStreamParam rtmp;
    rtmp.setRtmpStream("rtmp://live.example.net/app", "key");
    KivGstStreamSink streamSink(2, pipeline, rtmp, nullptr, -1);
    ASSERT_TRUE(streamSink.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_AAC, &avc));
    GstElement* publisher = childOf(pipeline, streamSink.getName(), "kivrtmpsink");
    ASSERT_NE(publisher, nullptr);
    // The property is looked up on the class because reading a missing one with g_object_get would
    // only log a warning and leave the variable as it was.
    EXPECT_NE(g_object_class_find_property(G_OBJECT_GET_CLASS(publisher), "stream-status"), nullptr);
    EXPECT_TRUE(pluginLoaded("rtmp2"));
    streamSink.onStopGraph();
    gst_object_unref(pipeline);
}

// A container row in: its muxer and pads in the record sink, its framing and its refusals out.
TEST(OutputKindTablesTest, ContainerRows)
{
    KivTestEngine::start();
    // muxPads is in link order, video before audio. The TS muxer has one sink template for both
    // media, so its row names "sink_%d" twice. framing serves two checks: what getInputFormat must
    // answer, and whether the sink's bin must contain h264parse.
    const struct {
        FILE_FORMAT format;
        const char* muxer;
        QStringList muxPads;
        int framing;
        bool takesH265;
        bool takesMp3At48k;
    } table[] = {
        {FILE_FORMAT_MKV, "matroskamux", {"video_%u", "audio_%u"}, kAvc, true, true},
        {FILE_FORMAT_MP4, "mp4mux", {"video_%u", "audio_%u"}, kAvc, true, true},
        {FILE_FORMAT_FLV, "flvmux", {"video", "audio"}, kAvc, false, false},
        {FILE_FORMAT_TS, "kivtsmux", {"sink_%d", "sink_%d"}, kByteStream, true, true},
        {FILE_FORMAT_AVI, "avimux", {"video_%u", "audio_%u"}, kByteStream, false, true},
        {FILE_FORMAT_MOV, "qtmux", {"video_%u", "audio_%u"}, kAvc, true, true},
    };
    // These are only handed to checkEncodeParam; this test builds no encoder from them.
    SoftwareH264EncodingProfile h264;
    VtencH265EncodingProfile h265;
    Mp3EncodingProfile mp3;
    GstElement* pipeline = gst_pipeline_new(nullptr);
    int id = 0;
    for (const auto& row : table) {
        SCOPED_TRACE(row.muxer);
        KivGstRecordParam param(row.format, "/tmp/unused");
        // Every sink gets its own id, since all rows share one pipeline and the helpers find a bin
        // there by its name.
        KivGstRecordSink sink(++id, pipeline, &param, nullptr);
        // The input is AVC in each row, so the container alone decides about the parser. TS wants
        // a byte stream, so h264parse must be there; MKV wants AVC, so childOf must return null
        // for it.
        const InputFormat avc = H264_INPUT_FORMAT_AVC;
        ASSERT_TRUE(sink.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_AAC, &avc));
        GstElement* mux = childOf(pipeline, sink.getName(), row.muxer);
        ASSERT_NE(mux, nullptr);
        QStringList pads = linkedSinkTemplates(mux);
        EXPECT_EQ(pads, row.muxPads);
        // A byte stream needs the parser to become the length-prefixed stream the sink was given.
        EXPECT_EQ(childOf(pipeline, sink.getName(), "h264parse") != nullptr, row.framing == kByteStream);
        sink.onStopGraph();

        EXPECT_EQ(framingOf(GraphHelper::getInputFormat(row.format, MEDIA_CODEC_H264)), row.framing);
        // No container states a framing for H.265: the call returns null, which framingOf turns
        // into -1.
        EXPECT_EQ(framingOf(GraphHelper::getInputFormat(row.format, MEDIA_CODEC_H265)), -1);
        // H.264 without audio is accepted by every container in the table. That is the baseline
        // for the next two checks, where a refusal can then only come from the codec that was
        // swapped in or added.
        EXPECT_TRUE(GraphHelper::checkEncodeParam(profileOf(&h264, nullptr), row.format));
        EXPECT_EQ(GraphHelper::checkEncodeParam(profileOf(&h265, nullptr), row.format), row.takesH265);
        // The MP3 profile keeps its default settings. FLV is the one row that refuses it, while
        // AVI refuses H.265 but takes MP3.
        EXPECT_EQ(GraphHelper::checkEncodeParam(profileOf(&h264, &mp3), row.format), row.takesMp3At48k);
    }
    gst_object_unref(pipeline);
}

// A stream type row in: the destination's elements and their settings, and the framing, out.
TEST(OutputKindTablesTest, StreamTypeRows)
{
    KivTestEngine::start();
    KivGstRtmpStreamParam rtmp;
    rtmp.setRtmpStream("rtmp://live.example.net/app", "key");
    KivGstFtlStreamParam ftl;
    ftl.setFtlStream("ingest.example.net", "ftl-key");
    KivGstSrtStreamParam srt;
    srt.setSrtStream("127.0.0.1", 9000);
    KivGstRtpOverUdpStreamParam rtpTs;
    rtpTs.setRtpOverUdpStream(KivGstRtpStreamParam::PAYLOAD_TYPE_MP2T, "127.0.0.1", 5004);
    KivGstRtpOverUdpStreamParam rtpH264;
    rtpH264.setRtpOverUdpStream(KivGstRtpStreamParam::PAYLOAD_TYPE_H264, "127.0.0.1", 5006);
    KivGstRtpOverHttpStreamParam http;
    http.setRtpOverHttpStream(KivGstRtpStreamParam::PAYLOAD_TYPE_H264, HTTP_PUSH_METHOD_HTTP, "http://127.0.0.1:1/up");
    // factories must be written in sorted order with repeats kept, because that is how factoriesIn
    // returns them. RTP over UDP has two rows since the payload type changes the graph: MP2T goes
    // through kivtsmux and rtpmp2tpay, H264 through rtph264pay. Framing does not follow from the
    // elements: SRT and the MP2T row both mux to TS, yet only the latter states a byte stream.
    const struct {
        KivGstStreamParam* param;
        MEDIA_CODEC audio;
        QStringList factories;
        const char* destination;
        const char* property;
        const char* value;
        int framing;
    } table[] = {
        {&rtmp, MEDIA_CODEC_AAC, {"aacparse", "flvmux", "kivrtmpsink", "queue", "queue"}, "kivrtmpsink", "location",
         "rtmp://live.example.net/app/key", kAvc},
        {&ftl, MEDIA_CODEC_OPUS, {"fakesink", "ftlsink", "h264parse", "queue", "queue"}, "ftlsink", "server",
         "ingest.example.net", kByteStream},
        {&srt, MEDIA_CODEC_AAC, {"aacparse", "h264parse", "kivtsmux", "queue", "queue", "srtserversink"}, "srtserversink", "uri",
         "srt://127.0.0.1:9000/", -1},
        {&rtpTs, MEDIA_CODEC_AAC, {"aacparse", "h264parse", "kivtsmux", "queue", "queue", "rtpmp2tpay", "udpsink"}, "udpsink",
         "host", "127.0.0.1", kByteStream},
        {&rtpH264, MEDIA_CODEC_AAC, {"aacparse", "h264parse", "queue", "queue", "rtph264pay", "udpsink"}, "udpsink", "host",
         "127.0.0.1", -1},
        {&http, MEDIA_CODEC_AAC, {"aacparse", "h264parse", "kivcurlhttpsink", "queue", "queue", "rtph264pay", "rtpstreampay"},
         "kivcurlhttpsink", "location", "http://127.0.0.1:1/up", -1},
    };
    GstElement* pipeline = gst_pipeline_new(nullptr);
    int id = 0;
    for (const auto& row : table) {
        SCOPED_TRACE(row.destination);
        KivGstStreamSink sink(++id, pipeline, *row.param, nullptr, -1);
        const InputFormat avc = H264_INPUT_FORMAT_AVC;
        ASSERT_TRUE(sink.createGraph(MEDIA_CODEC_H264, row.audio, &avc));
        // The whole list is compared, so an element added to the graph fails the row just as a
        // lost one does.
        EXPECT_EQ(factoriesIn(pipeline, sink.getName()), row.factories);
        GstElement* destination = childOf(pipeline, sink.getName(), row.destination);
        ASSERT_NE(destination, nullptr);
        // Read back from the element itself, which shows that the parameter reached it. For RTMP
        // the expected location is the URL and the key joined with a slash.
        EXPECT_EQ(stringProperty(destination, row.property), row.value);
        sink.onStopGraph();
        // Needs only the parameter and no graph, so it can run after the sink was stopped.
        EXPECT_EQ(framingOf(GraphHelper::getInputFormat(*row.param, MEDIA_CODEC_H264)), row.framing);
    }
    gst_object_unref(pipeline);
}

// A stream type row in: what its destination reports of itself, read from the element that
// reports it, out. Before it sends anything a destination reads as streaming (RTMP) or connecting
// (FTL) and has sent nothing; one gone, or one without a report, reads as none.
TEST(OutputKindTablesTest, StreamTypeStatusAndRateReaders)
{
    KivTestEngine::start();
    // muxer and networkSink name the factories of the two elements handed to the readers. For FTL
    // the ftlsink takes the muxer's place and a fakesink the network sink's. rate says whether the
    // type has a bitrate reader at all; SRT gets both elements and still has none.
    const struct {
        STREAM_TYPE type;
        const char* muxer;
        const char* networkSink;
        int status; // -1: no status read
        bool rate;
    } table[] = {
        {STREAM_TYPE_RTMP, "flvmux", "kivrtmpsink", STREAM_STATUS_STREAMING, true},
        {STREAM_TYPE_FTL, "ftlsink", "fakesink", 0, true},
        {STREAM_TYPE_RTP_OVER_UDP, nullptr, "udpsink", -1, true},
        {STREAM_TYPE_RTP_OVER_HTTP, nullptr, nullptr, -1, false},
        {STREAM_TYPE_RTSP, nullptr, nullptr, -1, false},
        {STREAM_TYPE_SRT, "kivtsmux", "srtserversink", -1, false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.type);
        const StreamTypeKind* kind = StreamTypeKind::find(row.type);
        ASSERT_NE(kind, nullptr);
        // Makes a lone element outside any pipeline. The factory is registered first, as some of
        // these are not there until their first use. Sinking the floating reference gives the
        // caller one of its own, which g_autoptr drops at the end of the row. A null name gives
        // null.
        auto make = [](const char* factory) -> GstElement* {
            if (factory)
                KivPlatformElements::ensureRegistered(factory);
            GstElement* element = factory ? gst_element_factory_make(factory, nullptr) : nullptr;
            return element ? GST_ELEMENT(gst_object_ref_sink(element)) : nullptr;
        };
        g_autoptr(GstElement) muxer = make(row.muxer);
        g_autoptr(GstElement) sink = make(row.networkSink);
        // Tells a row without an element from a factory that could not be made. Otherwise a
        // missing plugin would pass null to the readers and look like a destination that is gone.
        ASSERT_EQ(row.muxer != nullptr, muxer != nullptr);
        ASSERT_EQ(row.networkSink != nullptr, sink != nullptr);
        int status = -1;
        // A type without a reader and a reader that returns false both count as no status, and
        // status is used only after a true result. So RTP over UDP ends at -1, while FTL's 0 is a
        // real status and stays distinct from it.
        const bool read = kind->readStatus && kind->readStatus(muxer, sink, status);
        EXPECT_EQ(read ? status : -1, row.status);
        EXPECT_EQ(kind->readUploadBitrate != nullptr, row.rate);
        // One sampler for each row, so that no row starts from another's samples. The elements
        // have sent nothing, hence the rate of exactly 0.0.
        KivGstBitrateSampler sampler;
        if (kind->readUploadBitrate) {
            EXPECT_EQ(kind->readUploadBitrate(muxer, sink, sampler), 0.0);
        }
        // Its elements gone with the stopped bin, the destination reports nothing.
        status = -1;
        EXPECT_FALSE(kind->readStatus && kind->readStatus(nullptr, nullptr, status));
        if (kind->readUploadBitrate) {
            // The same sampler has already been used with the live elements above, so this also
            // covers a destination that disappears after it was sampled.
            EXPECT_EQ(kind->readUploadBitrate(nullptr, nullptr, sampler), 0.0);
        }
    }
}

// A video encoder row in: the encoder element, its codec and framing, and the settings its
// profile class refuses, out.
TEST(OutputKindTablesTest, VideoEncoderRows)
{
    KivTestEngine::start();
    using Make = std::function<VideoEncodingProfile*()>;
    // make is a function because each row needs a fresh profile of its own class, which the
    // setters at the end of the loop may change. The last two fields are the answers expected from
    // setRateControl with CQP and from setHdr.
    const struct {
        Make make;
        const char* factory; // null: no encoder chain
        MEDIA_CODEC codec;
        bool videoToolbox;
        bool encoderFixesAvc;
        bool takesRateControl;
        bool takesHdr;
    } table[] = {
        {[] { return new SoftwareH264EncodingProfile; }, "ztk58enc", MEDIA_CODEC_H264, false, true, false, false},
        {[] { return new VtencHardwareH264EncodingProfile; }, "vtenc_h264_hw", MEDIA_CODEC_H264, true, true, false, false},
        {[] { return new VtencH265EncodingProfile; }, "vtenc_h265_hw", MEDIA_CODEC_H265, true, false, false, true},
        {[] { return new VaapiH264EncodingProfile; }, "vaapih264enc", MEDIA_CODEC_H264, false, false, true, false},
        {[] { return new VaapiH265EncodingProfile; }, "vaapih265enc", MEDIA_CODEC_H265, false, false, true, true},
        // The OMX back ends have no codec of their own, so no chain is built for them.
        {[] { return new OmxH264EncodingProfile; }, nullptr, MEDIA_CODEC_UNKNOWN, false, false, false, false},
        {[] { return new OmxH265EncodingProfile; }, nullptr, MEDIA_CODEC_UNKNOWN, false, false, false, true},
        {[] { return new VtencSoftwareH264EncodingProfile; }, "vtenc_h264", MEDIA_CODEC_H264, true, true, false, false},
        {[] { return new MfHardwareH264EncodingProfile; }, "mfh264enchw", MEDIA_CODEC_H264, false, false, false, false},
        {[] { return new MfSoftwareH264EncodingProfile; }, "mfh264enc", MEDIA_CODEC_H264, false, false, false, false},
    };
    const InputFormat avc = H264_INPUT_FORMAT_AVC;
    for (const auto& row : table) {
        // Takes ownership of the raw pointer that the row's function returns.
        std::unique_ptr<VideoEncodingProfile> profile(row.make());
        SCOPED_TRACE(profile->getEncoder());
        EXPECT_EQ(GraphHelper::getVideoCodecByEncoder(profile->getEncoder()), row.codec);
        EXPECT_EQ(GraphHelper::isVideoToolBoxEncoder(profile->getEncoder()), row.videoToolbox);
        QList<ElementDescriptor> chain;
        int probe = -1;
        // Fills a list of descriptors, and this test makes no element from them. That lets rows
        // name encoders that belong to different platforms. For the OMX rows it must return false,
        // matching their null factory.
        const bool built = KivGstVideoEncoderChain::describe({profile.get(), VIDEO_FORMAT_NV12, nullptr, &avc},
                                                             chain, probe);
        EXPECT_EQ(built, row.factory != nullptr);
        QStringList factories;
        for (const ElementDescriptor& element : chain)
            factories << element.getPluginName();
        if (row.factory) {
            EXPECT_TRUE(factories.contains(row.factory)) << factories.join(' ').toStdString();
        }
        // An encoder that fixes the framing in its caps needs no parser behind it.
        if (row.codec == MEDIA_CODEC_H264) {
            // The codec test keeps the H.265 and OMX rows out, where encoderFixesAvc has no
            // meaning. For vaapih264enc the field is false, so h264parse must be in the chain; for
            // vtenc_h264 it is true, so the parser must be absent.
            EXPECT_EQ(!factories.contains("h264parse"), row.encoderFixesAvc);
        }

        // The setters are called through the codec's own class. The assertion guards the
        // conditional calls below, which use h265 whenever h264 is null.
        auto* h264 = dynamic_cast<H264EncodingProfile*>(profile.get());
        auto* h265 = dynamic_cast<H265EncodingProfile*>(profile.get());
        ASSERT_TRUE(h264 || h265);
        // The setters return whether the value was accepted. They run after describe, because an
        // accepted value changes the profile that the chain was described from. vaapih265enc is
        // the only row that takes both settings.
        EXPECT_EQ(h264 ? h264->setRateControl(VIDEO_RATE_CONTROL_CQP) : h265->setRateControl(VIDEO_RATE_CONTROL_CQP),
                  row.takesRateControl);
        EXPECT_EQ(h264 ? h264->setHdr(true) : h265->setHdr(true), row.takesHdr);
    }
    PassThroughVideoEncodingProfile passThrough;
    EXPECT_EQ(GraphHelper::getVideoCodecByEncoder(passThrough.getEncoder()), MEDIA_CODEC_UNKNOWN);
}

// An audio encoder row in: the chain's elements and bit rate, the caps and the detection order out.
TEST(OutputKindTablesTest, AudioEncoderRows)
{
    KivTestEngine::start();
    using Make = std::function<AudioEncodingProfile*()>;
    // factories is sorted, as the children are before the comparison. No row sets a bit rate, so
    // 320 is what an untouched profile leads to. A null caps means that getAudioCaps must return
    // null, as for pass-through.
    const struct {
        Make make;
        QStringList factories; // empty: the factory is not on this machine
        const char* encoder;
        MEDIA_CODEC codec;
        const char* caps;
        int kbitrate; // as the encoder element reads it back; -1 none
    } table[] = {
        {[] { return new SoftwareAacEncodingProfile; }, {"aacparse", "queue", "voaacenc"}, "voaacenc", MEDIA_CODEC_AAC,
         "audio/mpeg", 320},
        {[] { return new AtencAacEncodingProfile; }, {}, nullptr, MEDIA_CODEC_AAC, "audio/mpeg", -1},
        {[] { return new OpusEncodingProfile; }, {"opusenc", "opusparse", "queue"}, "opusenc", MEDIA_CODEC_OPUS, "audio/x-opus",
         320},
        {[] { return new MulawEncodingProfile; }, {"mulawenc", "queue"}, "mulawenc", MEDIA_CODEC_MULAW, "audio/x-mulaw", -1},
        {[] { return new Mp3EncodingProfile; }, {"lamemp3enc", "mpegaudioparse", "queue"}, "lamemp3enc", MEDIA_CODEC_MP3,
         "audio/mpeg", 320},
        {[] { return new MfAacEncodingProfile; }, {}, nullptr, MEDIA_CODEC_AAC, "audio/mpeg", -1},
        {[] { return new PassThroughAudioEncodingProfile; }, {"queue"}, nullptr, MEDIA_CODEC_UNKNOWN, nullptr, -1},
    };
    for (const auto& row : table) {
        std::unique_ptr<AudioEncodingProfile> profile(row.make());
        SCOPED_TRACE(profile->getEncoder());
        EXPECT_EQ(GraphHelper::getAudioCodecByEncoder(profile->getEncoder()), row.codec);
        g_autoptr(GstCaps) caps = GraphHelper::getAudioCaps(profile.get());
        EXPECT_EQ(caps != nullptr, row.caps != nullptr);
        if (caps && row.caps) {
            // AAC and MP3 share the name "audio/mpeg", so this check cannot tell them apart; the
            // codec comparison above does.
            EXPECT_TRUE(gst_structure_has_name(gst_caps_get_structure(caps, 0), row.caps));
        }
        // The checks so far need no element and run for every row. From here on a real chain is
        // built, which works only where the encoder's factory exists.
        if (row.factories.isEmpty())
            continue;
        GstElement* pipeline = gst_pipeline_new(nullptr);
        KivGstAudioEncoderChain::Output output;
        ASSERT_TRUE(KivGstAudioEncoderChain::build({pipeline, profile.get()}, output));
        QStringList factories;
        for (GList* child = GST_BIN_CHILDREN(output.bin); child; child = child->next)
            factories << GST_OBJECT_NAME(gst_element_get_factory(GST_ELEMENT(child->data)));
        factories.sort();
        EXPECT_EQ(factories, row.factories);
        // Pass-through names no encoder, so this stays null and the bit rate is not read. For the
        // other rows, a missing encoder would already have failed the comparison of factories.
        GstElement* encoder = row.encoder ? childOf(pipeline, GST_OBJECT_NAME(output.bin), row.encoder) : nullptr;
        if (row.kbitrate > 0 && encoder) {
            // With 320 in the row, lamemp3enc must read back 320, while voaacenc and opusenc must
            // read back 320 * 1000 = 320000. The mu-law row has -1 and does not get here.
            gint bitrate = 0;
            g_object_get(encoder, "bitrate", &bitrate, nullptr);
            // The MP3 encoder takes kbit/s, the others bit/s.
            EXPECT_EQ(bitrate, profile->getEncoder() == AUDIO_ENCODER_MP3 ? row.kbitrate : row.kbitrate * 1000);
        }
        // Releases the chain's bin and its children as well, so output.bin and encoder must not be
        // used after this.
        gst_object_unref(pipeline);
    }
    // Detection keeps the table's order and lists only what the registry has.
    KivGstEncoderInfo info;
    // The comparison includes the order. The AtencAac and MfAac encoders are absent, in line with
    // their empty factory lists above, and the test needs a machine that has the other four.
    EXPECT_EQ(info.getAudioEncoderList(),
              (QList<AUDIO_ENCODER>{AUDIO_ENCODER_SOFTWARE_AAC, AUDIO_ENCODER_OPUS, AUDIO_ENCODER_MULAW, AUDIO_ENCODER_MP3}));
}
