/*
 * Drives the output side of a capture graph: encoders and record sinks are registered by hand,
 * stopped, looked up and checked against stream parameters. The recording tests run the graph,
 * connect an encoder, hang record sinks on its tees and then wait for the graph's deletion
 * reports, which arrive some time after the stop. The parameter and status tests never run the
 * graph and only need entries in its lists. The last test changes those lists while a second
 * thread reads them.
 */
#include "KivTestBufferCount.h"
#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"
#include "KivTestProfiles.h"

#include "core/helpers/GraphHelper.h"
#include "core/param/KivGstFtlStreamParam.h"
#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstRtmpStreamParam.h"
#include "core/param/KivGstRtpOverUdpStreamParam.h"
#include "core/param/KivGstRtspStreamParam.h"
#include "core/param/KivGstSrtStreamParam.h"
#include "output/encoder/KivGstEncoder.h"
#include "output/encoder/profiles/MulawEncodingProfile.h"
#include "output/encoder/profiles/OpusEncodingProfile.h"
#include "output/encoder/profiles/PassThroughVideoEncodingProfile.h"
#include "output/encoder/profiles/SoftwareAacEncodingProfile.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"
#include "output/encoder/profiles/VtencH265EncodingProfile.h"
#include "output/sink/KivGstRecordSink.h"

#include <QFileInfo>
#include <QThread>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>

using namespace ZuririVEV::Encoder;

namespace {
// Registers an encoder the way the graph's encoder registry does.
KivGstEncoder* addEncoder(KivTestCaptureGraph& graph, const KivGstEncodingProfile& profile)
{
    // The id is the number of encoders registered so far, so a fresh graph hands out 0, 1, 2 and
    // so on. An id could repeat if an encoder were taken off the list between two calls.
    auto* encoder = new KivGstEncoder(int(graph.outputs().encoders().size()), profile);
    QObject::connect(encoder, &KivGstEncoder::encoderRemoved, &graph, &KivGstBaseGraph::onEncoderRemoved);
    graph.outputs().addEncoder(encoder);
    return encoder;
}

// A record sink fed by the encoder, filed as the graph's record outputs file theirs.
KivGstRecordSink* addRecording(KivTestCaptureGraph& graph, KivGstEncoder* encoder, int sinkId,
                               const QString& path)
{
    KivGstRecordParam param(FILE_FORMAT_MKV, path);
    auto* sink = new KivGstRecordSink(sinkId, graph.getPipeline(), &param,
                                      new SinkCallbackData{&graph, sinkId, encoder->getId()});
    // EXPECT is used because gtest's ASSERT macros need a function returning void. A failure here
    // is recorded, but the helper carries on and still returns the sink.
    EXPECT_TRUE(sink->createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_AAC,
                                  encoder->getInputFormat(KIV_MEDIA_TYPE_VIDEO)));
    // The pads come from the encoder's tees, so the tests connect the encoder to the graph before
    // they call this helper.
    EXPECT_TRUE(sink->connectGraph(encoder->getTeeSrcPad(KIV_MEDIA_TYPE_VIDEO),
                                   encoder->getTeeSrcPad(KIV_MEDIA_TYPE_AUDIO)));
    // The encoder keeps its own list of sink ids, apart from the graph's sink list. Both need the
    // entry, since stopping the last sink of an encoder acts differently from stopping one of
    // several.
    encoder->addSink(sinkId);
    // The graph is already running here, so the list is changed under the graph-change lock that
    // keeps lookups from other threads apart from it.
    graph.whileGraphChanges([&] { graph.outputs().addSink(sink); });
    return sink;
}

// Keeps the deletion reports in order of arrival as pairs of status and sink id, so {0, 5} means
// status 0 for sink 5. The slot holds a pointer to this object, so a log must stay where it was
// built while the graph can still report.
struct SinkLog {
    QList<QPair<int, int>> deleted;
    explicit SinkLog(KivGstBaseGraph* graph)
    {
        // The graph is the context object, so Qt runs the slot in the graph's thread and the list
        // needs no lock of its own.
        QObject::connect(graph, &KivGstBaseGraph::deleteSinkStatus, graph,
                         [this](DELETE_SINK_STATUS s, int id) { deleted << qMakePair(int(s), id); });
    }
};
} // namespace

// The last sink's end of stream removes its encoder's branch, and the encoder's removal then
// completes the sink.
TEST(KivGstBaseGraphOutputsTest, RecordingStopsThroughItsEncoder)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    KivTestCaptureGraph graph;
    graph.forwardSinkStops = true;
    SinkLog log(&graph);
    ASSERT_TRUE(graph.runGraph());
    KivGstEncoder* encoder = addEncoder(graph, h264At(QSize(320, 240)));
    InputFormat avc = H264_INPUT_FORMAT_AVC;
    ASSERT_EQ(graph.connectEncoder(encoder->getId(), &avc), encoder);
    EXPECT_TRUE(encoder->isGraphConnected());
    const QString path = dir.filePath("take.mkv");
    KivGstRecordSink* sink = addRecording(graph, encoder, 0, path);
    // Stopping only once 15 buffers were counted for sink 0 gives the file content, on which the
    // size check at the end rests.
    KivTestSinkCount sent(graph.getPipeline(), 0);
    ASSERT_TRUE(sent.waitFor(15)) << sent.count();

    sink->stop();
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !log.deleted.isEmpty(); }, 8000));
    EXPECT_EQ(log.deleted, (QList<QPair<int, int>>{{0, 0}}));
    EXPECT_EQ(graph.findSink(0, false), nullptr);
    // Only the encoder's branch is taken out of the pipeline. The encoder itself stays registered
    // under its id.
    EXPECT_EQ(graph.findEncoder(encoder->getId(), false), encoder);
    EXPECT_GT(QFileInfo(path).size(), 1000);
}

// One of two recordings of an encoder stops on its own; the other goes on.
TEST(KivGstBaseGraphOutputsTest, OneOfTwoSinksStopsAlone)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    KivTestCaptureGraph graph;
    graph.forwardSinkStops = true;
    SinkLog log(&graph);
    ASSERT_TRUE(graph.runGraph());
    KivGstEncoder* encoder = addEncoder(graph, h264At(QSize(320, 240)));
    InputFormat avc = H264_INPUT_FORMAT_AVC;
    ASSERT_NE(graph.connectEncoder(encoder->getId(), &avc), nullptr);
    KivGstRecordSink* first = addRecording(graph, encoder, 0, dir.filePath("a.mkv"));
    addRecording(graph, encoder, 1, dir.filePath("b.mkv"));
    // The condition is never true, so this is a plain wait of 800 ms in which both recordings can
    // receive data.
    KivTestEngine::waitFor([] { return false; }, 800);

    first->stop();
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !log.deleted.isEmpty(); }, 8000));
    // The whole list is compared, so a report for sink 1 that had arrived by now would fail the
    // test too.
    EXPECT_EQ(log.deleted, (QList<QPair<int, int>>{{0, 0}}));
    EXPECT_EQ(graph.findSink(0, false), nullptr);
    ASSERT_NE(graph.findSink(1, false), nullptr);
    // The count falls from 2 to 1. With a sink left the encoder's branch has to stay, or the
    // second recording would end as well.
    EXPECT_EQ(encoder->getSinkCount(), 1);
}

// The stop mark keeps the sink, with its callback record, until the encoder is gone.
TEST(KivGstBaseGraphOutputsTest, StoppedSinkKeepsItsRecordUntilItsEncoderIsGone)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    KivTestCaptureGraph graph;
    SinkLog log(&graph);
    ASSERT_TRUE(graph.runGraph());
    KivGstEncoder* encoder = addEncoder(graph, h264At(QSize(320, 240)));
    KivGstRecordParam param(FILE_FORMAT_MKV, dir.filePath("unused.mkv"));
    // The sink is neither built nor linked, as only the bookkeeping of a stop is tested. Sink id 5
    // differs from encoder id 0, so mixing up the two would show in the checks below.
    auto* sink = new KivGstRecordSink(5, graph.getPipeline(), &param, new SinkCallbackData{&graph, 5, 0});
    encoder->addSink(5);
    graph.outputs().addSink(sink);

    // The checks up to the wait look at the state between the stop and the encoder's removal. Once
    // the wait is over the sink can no longer be found, so its pointer must not be used after it.
    graph.handleSinkStop(5);
    ASSERT_EQ(graph.findSink(5, false), sink);
    EXPECT_TRUE(sink->isStopPending());
    EXPECT_EQ(sink->getSinkCallbackData()->sinkId, 5);
    EXPECT_EQ(sink->getSinkCallbackData()->encoderId, 0);
    // A second end of stream of the same sink does nothing.
    graph.handleSinkStop(5);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !log.deleted.isEmpty(); }));
    EXPECT_EQ(log.deleted, (QList<QPair<int, int>>{{0, 5}}));
    EXPECT_EQ(graph.findSink(5, false), nullptr);
}

// A record sink gives the same answers to streaming queries as an id that does not exist: sink 2
// and the unknown id 9 both yield -1.
TEST(KivGstBaseGraphOutputsTest, StatusQueriesAnswerOnlyForTheirKind)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    KivGstRecordParam param(FILE_FORMAT_MKV, "unused.mkv");
    auto* sink = new KivGstRecordSink(2, nullptr, &param, new SinkCallbackData{&graph, 2, -1});
    graph.outputs().addSink(sink);
    EXPECT_EQ(graph.getStreamingStatus(2), -1);
    EXPECT_EQ(graph.getStreamingUploadBitrate(2), 0.0);
    EXPECT_EQ(graph.getWebrtcStatus(2), -1);
    EXPECT_EQ(graph.getStreamingStatus(9), -1);
    // This lookup compares backup ids, not a sink's own id, so sink 2 is not found by it.
    EXPECT_EQ(graph.findSinkByBackupSinkId(2), nullptr);
}

TEST(KivGstBaseGraphOutputsTest, StreamParameterTable)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    SoftwareH264EncodingProfile h264;
    VtencH265EncodingProfile h265;
    SoftwareAacEncodingProfile aac;
    OpusEncodingProfile opus48;
    opus48.setSampleRate(48000);
    MulawEncodingProfile mulaw;
    const int aacEncoder = addEncoder(graph, profileOf(&h264, &aac))->getId();
    const int h265Encoder = addEncoder(graph, profileOf(&h265, &aac))->getId();
    const int opusEncoder = addEncoder(graph, profileOf(&h264, &opus48))->getId();
    const int mulawEncoder = addEncoder(graph, profileOf(&h264, &mulaw))->getId();

    // Each refused row breaks one thing: no path after the host, an empty key, no host, or another
    // scheme. The second row shows that the scheme's case does not matter.
    const struct {
        const char* server;
        const char* key;
        bool accepted;
    } rtmp[] = {
        {"rtmp://127.0.0.1/live", "key", true},
        {"RTMPS://127.0.0.1/live", "key", true},
        {"rtmp://127.0.0.1", "key", false},
        {"rtmp://127.0.0.1/live", "", false},
        {"rtmp:///live", "key", false},
        {"http://127.0.0.1/live", "key", false},
    };
    for (const auto& row : rtmp) {
        KivGstRtmpStreamParam param;
        param.setRtmpStream(row.server, row.key);
        EXPECT_EQ(graph.checkStreamParam(param, aacEncoder), row.accepted) << row.server << " " << row.key;
    }
    EXPECT_TRUE(KivTestEngine::logText().contains("input rtmp parameter is invalid"));
    // Server and key joined would read "/live/key", so this checks that the stream key does not
    // reach the log.
    EXPECT_FALSE(KivTestEngine::logText().contains("/live/key"));

    // One valid parameter is refused three times, each time because of the encoder: its H.265
    // video, an id that is not registered (only 0 to 3 are), and its mulaw audio.
    KivGstRtmpStreamParam rtmpH265;
    rtmpH265.setRtmpStream("rtmp://127.0.0.1/live", "key");
    EXPECT_FALSE(graph.checkStreamParam(rtmpH265, h265Encoder));
    EXPECT_TRUE(KivTestEngine::logText().contains("invalid encoding parameter"));
    EXPECT_FALSE(graph.checkStreamParam(rtmpH265, 77));
    EXPECT_TRUE(KivTestEngine::logText().contains("encoder id 77 not found"));
    EXPECT_FALSE(graph.checkStreamParam(rtmpH265, mulawEncoder));
    EXPECT_TRUE(KivTestEngine::logText().contains("mulaw is only supported for RTP streaming"));

    KivGstFtlStreamParam ftl;
    ftl.setFtlStream("ftl://127.0.0.1", "key");
    EXPECT_TRUE(graph.checkStreamParam(ftl, opusEncoder));
    OpusEncodingProfile opus44;
    // The profile may refuse 44100 Hz. Then no such encoder can be made, and the case is skipped.
    if (opus44.setSampleRate(44100)) {
        EXPECT_FALSE(graph.checkStreamParam(ftl, addEncoder(graph, profileOf(&h264, &opus44))->getId()));
        EXPECT_TRUE(KivTestEngine::logText().contains("opus only supports 48KHz [samplerate: 44100Hz]"));
    }
    EXPECT_FALSE(graph.checkStreamParam(ftl, aacEncoder));
    EXPECT_TRUE(KivTestEngine::logText().contains("FTL supports only opus"));

    KivGstRtpOverUdpStreamParam rtp;
    // The encoder stays the same and only the payload type changes: mulaw is refused inside MP2T
    // and accepted as PCMU.
    rtp.setRtpOverUdpStream(KivGstRtpStreamParam::PAYLOAD_TYPE_MP2T, "127.0.0.1", 5000);
    EXPECT_FALSE(graph.checkStreamParam(rtp, mulawEncoder));
    rtp.setRtpOverUdpStream(KivGstRtpStreamParam::PAYLOAD_TYPE_PCMU, "127.0.0.1", 5000);
    EXPECT_TRUE(graph.checkStreamParam(rtp, mulawEncoder));

    KivGstSrtStreamParam srt;
    srt.setSrtStream("127.0.0.1", 9000);
    EXPECT_TRUE(graph.checkStreamParam(srt, aacEncoder));
    EXPECT_TRUE(KivTestEngine::logText().contains("not yet implement"));

    KivGstRtspStreamParam rtsp;
    rtsp.setRtspStream("/live");
    // RTSP is refused here even with an encoder that checkRtspStreamParam accepts, because that
    // type has a check of its own.
    EXPECT_FALSE(graph.checkStreamParam(rtsp, aacEncoder));
    EXPECT_TRUE(KivTestEngine::logText().contains("unknown stream type 4"));
}

// The video and audio profiles are varied one at a time against the accepted pair of H.264 and
// AAC, so each refusal has a single cause.
TEST(KivGstBaseGraphOutputsTest, RtspParameterTable)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    SoftwareH264EncodingProfile h264;
    PassThroughVideoEncodingProfile passThrough;
    SoftwareAacEncodingProfile aac;
    OpusEncodingProfile opus;
    MulawEncodingProfile mulaw;
    mulaw.setSampleRate(8000);
    mulaw.setChannel(1);
    KivGstRtspStreamParam param;
    param.setRtspStream("/live");
    EXPECT_TRUE(graph.checkRtspStreamParam(param, nullptr, addEncoder(graph, profileOf(&h264, &aac))->getId()));
    EXPECT_TRUE(graph.checkRtspStreamParam(param, nullptr, addEncoder(graph, profileOf(&h264, &mulaw))->getId()));
    EXPECT_FALSE(graph.checkRtspStreamParam(param, nullptr, addEncoder(graph, profileOf(&passThrough, &aac))->getId()));
    EXPECT_TRUE(KivTestEngine::logText().contains("rtsp passthrough is not supported"));
    EXPECT_FALSE(graph.checkRtspStreamParam(param, nullptr, addEncoder(graph, profileOf(&h264, &opus))->getId()));
    EXPECT_TRUE(KivTestEngine::logText().contains("audio codec 5 not supported"));
    EXPECT_FALSE(graph.checkRtspStreamParam(param, nullptr, 99));
}

// Lookups from other threads meet list changes made under the graph-change lock.
TEST(KivGstBaseGraphOutputsTest, LookupsRunBesideListChanges)
{
    KivTestEngine::start(LOG_LEVEL_ERROR);
    KivTestCaptureGraph graph;
    std::atomic<bool> done{false};
    std::atomic<int> found{0};
    // The reader only tests the returned pointer and never follows it, because the main thread may
    // delete the sink as soon as the lookup has returned.
    QThread* reader = QThread::create([&] {
        while (!done) {
            if (graph.findSink(1, false))
                ++found;
            graph.findEncoder(1, false);
        }
    });
    reader->start();
    KivGstRecordParam param(FILE_FORMAT_MKV, "unused.mkv");
    for (int round = 0; round < 2000; ++round) {
        auto* sink = new KivGstRecordSink(1, nullptr, &param, new SinkCallbackData{&graph, 1, -1});
        graph.whileGraphChanges([&] {
            graph.outputs().addSink(sink);
            graph.outputs().addEncoder(new KivGstEncoder(1, KivGstEncodingProfile()));
        });
        // Passing true takes the entry off its list as well as returning it, so id 1 is free again
        // for the next round. The callback record is reached through the sink and is not freed by
        // it, so it has to be deleted first.
        graph.whileGraphChanges([&] {
            delete graph.findSink(1, true)->getSinkCallbackData();
            delete sink;
            delete graph.findEncoder(1, true);
        });
    }
    // The order matters: the flag ends the loop, the wait lets the thread finish, and only then
    // may the QThread be deleted. The thread uses the graph and both atomics by reference, so it
    // must end before they go out of scope.
    done = true;
    reader->wait();
    delete reader;
    EXPECT_TRUE(graph.outputs().sinks().isEmpty());
}
