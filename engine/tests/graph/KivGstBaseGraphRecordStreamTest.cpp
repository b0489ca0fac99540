/*
 * Drives a capture graph that carries a test pattern and a tone through its output side: encoders
 * are registered first, sinks are added on an encoder's id, and both are removed again in the
 * reverse order. Adding and deleting return at once, while the outcome comes as pairs of status
 * and sink id in SinkStatus, so files are probed only after waitDeleted. The tests on RunningGraph
 * share that fixture's graph, status and dir, and the others build their own graph. Results are
 * judged from outside, by probing or decoding the files and by reading the served streams with
 * ffprobe or a GStreamer receiver. Refusals are recognised by their return value and mostly also
 * by their log line.
 */
#include "RunningOutputGraph.h"
#include "WebrtcTestCallee.h"

#include "../output/OutputTestGraph.h"
#include "../output/OutputTestPeer.h"
#include "../output/OutputTestSupport.h"
#include "../output/MosquittoBroker.h"
#include "../output/PrivateRuntimeFolder.h"

#include "core/display/KivGstRenderer.h"
#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstRtmpStreamParam.h"
#include "core/param/KivGstRtspStreamParam.h"
#include "core/param/KivGstWebrtcParam.h"
#include "output/encoder/KivGstEncoder.h"
#include "output/encoder/KivGstEncoderInfo.h"
#include "output/encoder/profiles/OpusEncodingProfile.h"
#include "output/encoder/profiles/PassThroughVideoEncodingProfile.h"
#include "output/encoder/profiles/SoftwareAacEncodingProfile.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"
#include "output/sink/KivGstStreamSink.h"
#include "source/webrtc/KivMqtt.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace ZuririVEV::Encoder;

TEST(KivGstBaseGraphEncoderRegistryTest, IdsCountUpAndAreNeverReused)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    // An empty profile is refused and uses up no id: the next encoder still gets 0.
    EXPECT_EQ(graph.addEncoder(KivGstEncodingProfile()), -1);
    EXPECT_TRUE(KivTestEngine::logText().contains("No encoding profile."));
    EXPECT_EQ(graph.addEncoder(h264Aac()), 0);
    EXPECT_EQ(graph.addEncoder(h264Aac()), 1);
    EXPECT_TRUE(graph.deleteEncoder(1));
    EXPECT_FALSE(graph.deleteEncoder(1));
    // Id 1 is free again by now, yet the new encoder gets 2, so an id kept after a deletion cannot
    // come to mean another encoder.
    EXPECT_EQ(graph.addEncoder(h264Aac()), 2);

    KivGstEncodingProfile two = h264Aac();
    SoftwareH264EncodingProfile second;
    // h264Aac() already brings a video profile, so this one is the surplus. The encoder is still
    // accepted, with a log line instead of a refusal.
    two.addVideoProfile(&second);
    EXPECT_EQ(graph.addEncoder(two), 3);
    EXPECT_TRUE(KivTestEngine::logText().contains("Only support one video profile. Take the first one to add."));
}

// Calls checkRecordParam directly on graphs that never run, so only the pairing of container and
// encoder is judged and no file is opened.
TEST(KivGstBaseGraphEncoderRegistryTest, RecordParameterChecks)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    SoftwareH264EncodingProfile video;
    OpusEncodingProfile opus48;
    opus48.setSampleRate(48000);
    OpusEncodingProfile opus44;
    opus44.setSampleRate(44100);
    KivGstEncodingProfile withOpus48;
    withOpus48.addVideoProfile(&video);
    withOpus48.addAudioProfile(&opus48);
    KivGstEncodingProfile withOpus44;
    withOpus44.addVideoProfile(&video);
    withOpus44.addAudioProfile(&opus44);
    const int opus48Id = graph.addEncoder(withOpus48);
    const int opus44Id = graph.addEncoder(withOpus44);
    // The two encoders above have ids 0 and 1, so 7 stands for one that was never added. Opus
    // passes only when both the container and the sample rate fit: MP4 at 48000 is accepted, MKV
    // at 48000 and MP4 at 44100 are not.
    const struct {
        int encoder;
        FILE_FORMAT format;
        bool accepted;
        const char* reason;
    } cases[] = {
        {opus48Id, FILE_FORMAT_MKV, false, "opus only supports mp4 [format: 0]"},
        {opus48Id, FILE_FORMAT_MP4, true, ""},
        {opus44Id, FILE_FORMAT_MP4, false, "opus only supports 48KHz [samplerate: 44100]"},
        {7, FILE_FORMAT_MP4, false, "encoder not found [id: 7]"},
    };
    for (const auto& c : cases) {
        KivGstRecordParam param(c.format, "unused");
        EXPECT_EQ(graph.checkRecordParam(param, c.encoder), c.accepted) << c.reason;
        EXPECT_TRUE(KivTestEngine::logText().contains(c.reason)) << c.reason;
    }

    PassThroughVideoEncodingProfile passThrough;
    KivGstEncodingProfile direct;
    direct.addVideoProfile(&passThrough);
    // The same MP4 container was accepted above, so the refusal here comes from joining a
    // pass-through profile with the PIP graph type.
    KivTestCaptureGraph pip(KivTestCaptureGraph::Video::Flowing, true, false, GRAPH_TYPE_PIP);
    KivGstRecordParam mp4(FILE_FORMAT_MP4, "unused");
    EXPECT_FALSE(pip.checkRecordParam(mp4, pip.addEncoder(direct)));
    EXPECT_TRUE(KivTestEngine::logText().contains("PIP graph does not support passthrough encode"));
}

// The parameters and the encoder are valid here, so each -1 is due to the graph not running. The
// failed adds must neither announce a sink nor leave one behind, which is why deleting id 0 finds
// nothing.
TEST(KivGstBaseGraphEncoderRegistryTest, OutputsNeedARunningGraph)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    SinkStatus status(&graph);
    const int encoder = graph.addEncoder(h264Aac());
    KivGstRecordParam record(FILE_FORMAT_MKV, "unused.mkv");
    KivGstRtmpStreamParam rtmp;
    rtmp.setRtmpStream("rtmp://127.0.0.1/live", "key");
    KivGstWebrtcParam webrtc;
    EXPECT_EQ(graph.addRecord(record, encoder), -1);
    EXPECT_EQ(graph.addStream(rtmp, encoder), -1);
    EXPECT_EQ(graph.addWebrtc(webrtc), -1);
    EXPECT_TRUE(status.added.isEmpty());
    EXPECT_FALSE(graph.deleteSink(0));
    EXPECT_TRUE(KivTestEngine::logText().contains("sink not found [id: 0]"));
}

// Every container records the test pattern and its tone, and stops through deleteSink.
TEST_F(RunningGraph, RecordsToEveryContainer)
{
    const struct {
        FILE_FORMAT format;
        const char* file;
        const char* formatName;
    } containers[] = {
        {FILE_FORMAT_MKV, "a.mkv", "matroska"}, {FILE_FORMAT_MP4, "a.mp4", "mp4"},
        {FILE_FORMAT_FLV, "a.flv", "flv"},      {FILE_FORMAT_TS, "a.ts", "mpegts"},
        {FILE_FORMAT_AVI, "a.avi", "avi"},      {FILE_FORMAT_MOV, "a.mov", "mov"},
    };
    QList<int> sinks;
    for (const auto& c : containers) {
        KivGstRecordParam param(c.format, dir.filePath(c.file));
        // Each recording gets an encoder of its own. Encoders and sinks are numbered separately,
        // both from 0, so the six passes give encoders 0 to 5 and sinks 0 to 5.
        const int sinkId = graph.addRecord(param, graph.addEncoder(h264Aac()));
        ASSERT_GE(sinkId, 0) << c.file;
        // Without an output tee the recording joins at once and says so before returning.
        EXPECT_EQ(status.added.last(), qMakePair(0, sinkId));
        sinks << sinkId;
    }
    EXPECT_EQ(sinks, (QList<int>{0, 1, 2, 3, 4, 5}));
    let(1500);
    // All stops are requested before the first one is waited for, so the six recordings finish
    // side by side. A true from deleteSink says only that the stop was accepted; the end is
    // reported through status.
    for (int sinkId : sinks)
        EXPECT_TRUE(graph.deleteSink(sinkId));
    for (int sinkId : sinks)
        ASSERT_TRUE(status.waitDeleted(sinkId)) << sinkId;
    EXPECT_EQ(status.deleted.size(), 6);
    for (const auto& pair : status.deleted)
        EXPECT_EQ(pair.first, 0);
    // Probing has to come after the deletions are reported: containers such as MP4 get their index
    // only when the recording is finished, and a file read earlier would not open.
    for (const auto& c : containers) {
        const ProbedMedia media = probeMedia(dir.filePath(c.file));
        ASSERT_TRUE(media.ok) << c.file;
        EXPECT_TRUE(media.formatName.contains(c.formatName)) << c.file << " " << media.formatName.toStdString();
        EXPECT_EQ(media.videoCodec, "h264") << c.file;
        EXPECT_EQ(media.width, 320);
        EXPECT_EQ(media.audioCodec, "aac") << c.file;
    }
    // Every recording gone: the encoders may go too.
    EXPECT_TRUE(graph.deleteEncoder(0));
}

// The platform's H.265 encoder records into every container that takes H.265, and each file
// decodes whole.
TEST_F(RunningGraph, H265RecordsToEveryContainerThatTakesIt)
{
    KivGstEncoderInfo info;
    // A machine without this encoder fails the test here; it is not skipped.
    ASSERT_TRUE(info.getVideoEncoderList().contains(VIDEO_ENCODER_VTENC_H265));
    const struct {
        FILE_FORMAT format;
        const char* file;
    } containers[] = {{FILE_FORMAT_MKV, "h265.mkv"}, {FILE_FORMAT_MP4, "h265.mp4"},
                      {FILE_FORMAT_TS, "h265.ts"}, {FILE_FORMAT_MOV, "h265.mov"}};
    QList<int> sinks;
    // One frame counter for each sink, in the order of containers, so that given[i] belongs to
    // containers[i]. The counters have to outlive the recordings, as their totals are compared
    // with the files at the end.
    std::vector<std::unique_ptr<KivTestSinkCount>> given;
    for (const auto& c : containers) {
        KivGstRecordParam param(c.format, dir.filePath(c.file));
        sinks << graph.addRecord(param, graph.addEncoder(h265Aac()));
        ASSERT_GE(sinks.last(), 0) << c.file;
        // The counter finds its sink by id and so can be made only once addRecord has returned
        // one.
        given.push_back(std::make_unique<KivTestSinkCount>(graph.getPipeline(), sinks.last()));
    }
    // Waiting for a number of frames and not for a fixed time keeps a slow encoder from leaving a
    // file too short to judge.
    for (const auto& count : given)
        ASSERT_TRUE(count->waitFor(45)) << count->count();
    for (int sinkId : sinks)
        EXPECT_TRUE(graph.deleteSink(sinkId));
    for (int sinkId : sinks)
        ASSERT_TRUE(status.waitDeleted(sinkId)) << sinkId;
    for (const auto& pair : status.deleted)
        EXPECT_EQ(pair.first, 0) << pair.second;
    for (size_t i = 0; i < std::size(containers); ++i) {
        const auto& c = containers[i];
        const ProbedMedia probed = probeMedia(dir.filePath(c.file));
        ASSERT_TRUE(probed.ok) << c.file;
        EXPECT_EQ(probed.videoCodec, "hevc") << c.file;
        EXPECT_EQ(probed.width, 320) << c.file;
        EXPECT_EQ(probed.audioCodec, "aac") << c.file;
        // The probe shows only what the streams claim to be. Decoding the whole file also brings
        // out damaged frames and gives the count to hold against the frames handed in.
        const DecodedMedia media = decodeMedia(dir.filePath(c.file));
        EXPECT_EQ(media.errors.toStdString(), "") << c.file;
        // Every frame the recording was given is in the file.
        EXPECT_EQ(media.videoFrames, given[i]->count()) << c.file;
    }
}

// Fixes the order of teardown: deleteSink, then the report of its end, then deleteEncoder. Asked
// for too early, the encoder's deletion is refused and changes nothing, so the same call succeeds
// later.
TEST_F(RunningGraph, EncoderFeedingARecordingIsKeptUntilTheRecordingIsGone)
{
    const int encoder = graph.addEncoder(h264Aac());
    KivGstRecordParam param(FILE_FORMAT_MKV, dir.filePath("keep.mkv"));
    const int sinkId = graph.addRecord(param, encoder);
    ASSERT_GE(sinkId, 0);
    EXPECT_FALSE(graph.deleteEncoder(encoder));
    EXPECT_TRUE(KivTestEngine::logText().contains("Remove related sinks before deleting encoder."));
    ASSERT_TRUE(graph.deleteSink(sinkId));
    ASSERT_TRUE(status.waitDeleted(sinkId));
    EXPECT_TRUE(graph.deleteEncoder(encoder));
}

// With an output tee a re-encoding recording joins at the next video buffer.
TEST(KivGstBaseGraphRecordProbeTest, RecordingBehindAnOutputTeeIsAnnouncedLater)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    KivTestCaptureGraph graph;
    // The tee is chosen before runGraph. It is what makes this recording join later than those on
    // the fixture's graph, which are announced before addRecord returns.
    graph.withOutputTee = true;
    graph.forwardSinkStops = true;
    SinkStatus status(&graph);
    ASSERT_TRUE(graph.runGraph());
    KivGstRecordParam param(FILE_FORMAT_MP4, dir.filePath("later.mp4"));
    const int sinkId = graph.addRecord(param, graph.addEncoder(h264Aac()));
    ASSERT_EQ(sinkId, 0);
    // addRecord has already returned id 0, but with the tee in place an id does not yet mean that
    // the recording has joined. The second of recording below is counted from the announcement, or
    // a late join would eat into it.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !status.added.isEmpty(); }));
    EXPECT_EQ(status.added, (QList<QPair<int, int>>{{0, 0}}));
    // The condition is never true, so this is simply a pause of 1000 ms during which events go on
    // being handled.
    KivTestEngine::waitFor([] { return false; }, 1000);
    ASSERT_TRUE(graph.deleteSink(sinkId));
    ASSERT_TRUE(status.waitDeleted(sinkId));
    const ProbedMedia media = probeMedia(dir.filePath("later.mp4"));
    ASSERT_TRUE(media.ok);
    EXPECT_EQ(media.videoCodec, "h264");
}

// Pausing is allowed only while the encoder feeds a single recording. The first half checks that
// pause and resume may each be repeated without error, the second that a shared encoder and an
// unknown sink id are refused.
TEST_F(RunningGraph, PauseAndResumeOnlyOnAnEncoderOfItsOwn)
{
    KivGstRecordParam own(FILE_FORMAT_MKV, dir.filePath("own.mkv"));
    const int ownSink = graph.addRecord(own, graph.addEncoder(h264Aac()));
    ASSERT_GE(ownSink, 0);
    QElapsedTimer ran;
    ran.start();
    EXPECT_FALSE(graph.isPauseRecord(ownSink));
    EXPECT_TRUE(graph.pauseRecord(ownSink));
    // Started after the pause took hold and read before the resume, so the measured pause is never
    // longer than the real one.
    QElapsedTimer paused;
    paused.start();
    EXPECT_TRUE(graph.isPauseRecord(ownSink));
    EXPECT_TRUE(graph.pauseRecord(ownSink));
    let(800);
    const qint64 pausedMs = paused.elapsed();
    EXPECT_TRUE(graph.resumeRecord(ownSink));
    EXPECT_FALSE(graph.isPauseRecord(ownSink));
    EXPECT_TRUE(graph.resumeRecord(ownSink));

    // Two recordings hang on this encoder. With both added, pausing just the first is refused.
    const int shared = graph.addEncoder(h264Aac());
    KivGstRecordParam first(FILE_FORMAT_MKV, dir.filePath("first.mkv"));
    KivGstRecordParam second(FILE_FORMAT_MKV, dir.filePath("second.mkv"));
    const int firstSink = graph.addRecord(first, shared);
    ASSERT_GE(graph.addRecord(second, shared), 0);
    EXPECT_FALSE(graph.pauseRecord(firstSink));
    EXPECT_TRUE(KivTestEngine::logText().contains("not supported on shared encoder"));
    EXPECT_FALSE(graph.pauseRecord(99));
    EXPECT_TRUE(KivTestEngine::logText().contains("sink id 99 not found"));
    // Records on after the resume. Only with material on both sides of the pause could a gap show
    // up in the duration.
    let(600);
    const qint64 ranMs = ran.elapsed();
    ASSERT_TRUE(graph.deleteSink(ownSink));
    ASSERT_TRUE(status.waitDeleted(ownSink));
    // The paused time is not in the file, nor a gap where it was.
    const ProbedMedia media = probeMedia(dir.filePath("own.mkv"));
    ASSERT_TRUE(media.ok);
    // With 1500 ms run and 800 ms paused the limit is 0.7 + 0.4 = 1.1 s, while a file that kept
    // the pause would last about 1.5 s. The 0.4 s allows for the recording starting before the
    // clock and ending after it was read.
    EXPECT_LT(media.duration, (ranMs - pausedMs) / 1000.0 + 0.4) << ranMs << " ms ran, " << pausedMs << " paused";
}

// A deletion that is refused leaves the count of the audio tee's consumers as it was.
TEST_F(RunningGraph, RefusedDeletionKeepsTheAudioTeeCount)
{
    KivGstRecordParam param(FILE_FORMAT_MKV, dir.filePath("count.mkv"));
    const int encoder = graph.addEncoder(h264Aac());
    ASSERT_GE(graph.addRecord(param, encoder), 0);
    // The recording is the audio tee's one consumer. While there is a consumer no fake sink is
    // needed to drain the tee, hence the null pointer.
    EXPECT_EQ(graph.mAudioTeeConsumers, 1);
    EXPECT_EQ(graph.mAudioFakeSink, nullptr);
    KivGstRtmpStreamParam rtmp;
    rtmp.setRtmpStream("rtmp://127.0.0.1/live", "k");
    // A stream sink with id 42 that names 77 as its backup, an id no sink has. Its deletion finds
    // the sink itself and then fails on the backup, which is the refusal wanted here.
    auto* orphan = new KivGstStreamSink(42, graph.getPipeline(), rtmp,
                                        new SinkCallbackData{&graph, 42, encoder}, 77);
    // The sink is put straight into the outputs, past addStream, so the consumer count stays at 1
    // for the recording alone.
    graph.whileGraphChanges([&] { graph.outputs().addSink(orphan); });
    EXPECT_FALSE(graph.deleteSink(42));
    EXPECT_TRUE(KivTestEngine::logText().contains("sink not found by backup sink id 77"));
    // Had the refused deletion lowered the count first, it would now be 0 and the fake sink would
    // be back, although recording 0 still reads from the tee.
    EXPECT_EQ(graph.mAudioTeeConsumers, 1);
    EXPECT_EQ(graph.mAudioFakeSink, nullptr);

    // The last consumer's deletion gives the audio its drain back.
    ASSERT_TRUE(graph.deleteSink(0));
    // Checked before waitDeleted: the count falls and the fake sink returns within deleteSink
    // itself, not when the end of the recording is reported.
    EXPECT_EQ(graph.mAudioTeeConsumers, 0);
    EXPECT_NE(graph.mAudioFakeSink, nullptr);
    ASSERT_TRUE(status.waitDeleted(0));
}

// A recording whose file cannot be written ends reported as failed.
TEST_F(RunningGraph, WriteErrorOfARecordingIsReported)
{
    // Nothing can be written to this path, yet addRecord still returns an id. The failure shows
    // only in the deletion's status, 1 where a good recording gives 0.
    KivGstRecordParam param(FILE_FORMAT_MKV, "/dev/full");
    const int sinkId = graph.addRecord(param, graph.addEncoder(h264Aac()));
    ASSERT_GE(sinkId, 0);
    let(1500);
    // The failed recording keeps its place in the graph until it is deleted, so this call still
    // finds it 1.5 s later.
    ASSERT_TRUE(graph.deleteSink(sinkId));
    ASSERT_TRUE(status.waitDeleted(sinkId));
    EXPECT_EQ(status.deleted, (QList<QPair<int, int>>{{1, sinkId}}));
}

// RTMP to a local nginx with a backup recording: the backup takes id n, the stream n + 1.
TEST_F(RunningGraph, StreamsRtmpWithABackupRecording)
{
    OutputTestPeer nginx;
    const int port = OutputTestSupport::freePort();
    if (!nginx.startRtmpServer(port))
        GTEST_SKIP() << "nginx with the RTMP module is not available";
    KivGstRtmpStreamParam rtmp;
    rtmp.setRtmpStream(QStringLiteral("rtmp://127.0.0.1:%1/live").arg(port), "secretkey42");
    KivGstRecordParam backup(FILE_FORMAT_MP4, dir.filePath("backup.mp4"));
    const int encoder = graph.addEncoder(h264Aac());
    // Two sinks are made but only the stream's id is returned: backup 0, stream 1. The backup is
    // neither announced nor reported deleted by itself; it goes with the stream, which the lookup
    // of sink 0 confirms below.
    const int sinkId = graph.addStream(rtmp, backup, encoder);
    ASSERT_EQ(sinkId, 1);
    EXPECT_EQ(status.added, (QList<QPair<int, int>>{{0, 1}}));
    // The two seconds of streaming are counted from the moment status 3 is reached, not from
    // addStream, so a slow connection does not shorten what the server receives.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return graph.getStreamingStatus(sinkId) == 3; }, 5000));
    let(2000);
    ASSERT_TRUE(graph.deleteSink(sinkId));
    ASSERT_TRUE(status.waitDeleted(sinkId));
    EXPECT_EQ(status.deleted, (QList<QPair<int, int>>{{0, 1}}));
    EXPECT_EQ(graph.findSink(0, false), nullptr);
    // The server is stopped before its own recording is read, so that it is no longer writing the
    // file. The file is named after the stream key.
    nginx.stop();
    const ProbedMedia pushed = probeMedia(nginx.recordDir() + "/secretkey42.flv");
    ASSERT_TRUE(pushed.ok);
    EXPECT_EQ(pushed.videoCodec, "h264");
    EXPECT_EQ(pushed.audioCodec, "aac");
    const ProbedMedia saved = probeMedia(dir.filePath("backup.mp4"));
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.videoCodec, "h264");
    // The stream key must not turn up in the log, neither from setting up the stream nor from
    // tearing it down.
    EXPECT_FALSE(KivTestEngine::logText().contains("secretkey42"));
}

// A recording on its own encoder beside an RTMP stream whose server is killed mid-stream is
// always whole or reported failed, never cut short as a success; fifty times, as the race that
// cut it was rare.
TEST_F(RunningGraph, RecordingBesideAKilledStreamServerIsWholeOrFailed)
{
    const int runs = 50;
    for (int run = 0; run < runs; ++run) {
        // Adds the run's number to a failure's message, as all fifty runs go through the same
        // lines.
        SCOPED_TRACE(run);
        // Each run has its own server on a port of its own, since the server is killed halfway,
        // while the graph runs on through all fifty. Ids therefore keep growing from run to run,
        // and only returned ids are used.
        OutputTestPeer nginx;
        const int port = OutputTestSupport::freePort();
        if (!nginx.startRtmpServer(port))
            GTEST_SKIP() << "nginx with the RTMP module is not available";
        KivGstRtmpStreamParam rtmp;
        rtmp.setRtmpStream(QStringLiteral("rtmp://127.0.0.1:%1/live").arg(port), "killed");
        const int streamEncoder = graph.addEncoder(h264Aac());
        const int streamId = graph.addStream(rtmp, streamEncoder);
        ASSERT_GE(streamId, 0);
        // The kill has to hit a stream that is up, so the recording is not even added before
        // status 3.
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return graph.getStreamingStatus(streamId) == 3; }, 10000));
        const QString path = dir.filePath(QString("beside-%1.mp4").arg(run));
        KivGstRecordParam record(FILE_FORMAT_MP4, path);
        // A second encoder, so that the recording shares the pipeline with the dying stream but
        // not its encoder.
        const int recordEncoder = graph.addEncoder(h264Aac());
        const int recordId = graph.addRecord(record, recordEncoder);
        ASSERT_GE(recordId, 0);
        KivTestSinkCount given(graph.getPipeline(), recordId);
        // Puts at least 12 frames into the recording before the kill, so a recording cut there
        // would leave a file that looks plausible but is too short.
        ASSERT_TRUE(given.waitFor(12)) << given.count();
        nginx.kill();
        // A recording that goes on is given more frames; one cut at the kill is given none.
        const bool wentOn = given.waitForMore(18, 20000);
        ASSERT_TRUE(graph.deleteSink(recordId));
        ASSERT_TRUE(status.waitDeleted(recordId)) << KivTestEngine::logText().right(20000).toStdString();
        // The list grows over all runs. The recording's entry is read before the stream is deleted
        // and adds its own. A reported failure is a valid outcome and is not examined further.
        if (status.deleted.last().first == DELETE_SINK_STATUS_SUCCESS) {
            EXPECT_TRUE(wentOn) << "a recording cut at the kill was reported whole: " << given.count() << " frames";
            const StreamSpans spans = streamSpans(path);
            EXPECT_EQ(decodeMedia(path).videoFrames, given.count());
            // Sound may end at most 0.4 s before the picture: with 1.5 s of video, more than 1.1 s
            // of audio is needed. The frame count alone would not notice a cut in the sound.
            EXPECT_GT(spans.audio, spans.video - 0.4) << spans.video << " s of picture";
        }
        ASSERT_TRUE(graph.deleteSink(streamId));
        ASSERT_TRUE(status.waitDeleted(streamId));
        // Both encoders are removed in every run, or the graph would carry a hundred of them by
        // the end.
        EXPECT_TRUE(graph.deleteEncoder(streamEncoder));
        EXPECT_TRUE(graph.deleteEncoder(recordEncoder));
    }
}

// The encoder and the graph are in order, so the type of the parameter is what is refused. RTSP
// outputs go through addRtspStream, which also takes the id of a server.
TEST_F(RunningGraph, RtspParameterOnThePushPathIsRefused)
{
    KivGstRtspStreamParam rtsp;
    rtsp.setRtspStream("/cam");
    EXPECT_EQ(graph.addStream(rtsp, graph.addEncoder(h264Aac())), -1);
    EXPECT_TRUE(KivTestEngine::logText().contains("stream type 4 not supported"));
}

namespace {
// Runs a blocking reader on its own thread while this thread keeps the graph's events going.
void readBeside(const std::function<void()>& read, int timeoutMs)
{
    // The reader fills variables of the caller by reference. They need no lock because the caller
    // looks at them only after wait() below has returned.
    QThread* reader = QThread::create(read);
    reader->start();
    KivTestEngine::waitFor([&] { return reader->isFinished(); }, timeoutMs);
    // Waits without a limit, even if timeoutMs has run out, so read must end by itself. The
    // readers passed in here give up after about 10, 15 and 30 s, below the 20, 20 and 40 s they
    // are given.
    reader->wait();
    delete reader;
}

// What ffprobe reads from an RTSP address.
QString probeRtsp(const QString& url)
{
    QProcess ffprobe;
    // The csv writer with p=0 leaves out section names, so each line is just a codec name and the
    // result reads like "h264,aac".
    ffprobe.start("ffprobe", {"-v", "error", "-rtsp_transport", "tcp", "-show_entries",
                              "stream=codec_name", "-of", "csv=p=0", url});
    // On a timeout the empty result makes the caller's checks for both codecs fail, so no separate
    // error is needed.
    if (!ffprobe.waitForFinished(15000))
        return {};
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).join(',');
}
} // namespace

TEST(KivGstBaseGraphRtspTest, ServedStreamIsReadByFfprobe)
{
    KivTestEngine::start();
    usePrivateRuntimeFolder();
    KivTestCaptureGraph graph;
    graph.forwardSinkStops = true;
    SinkStatus status(&graph);
    const int port = OutputTestSupport::freePort();
    // A server can be added before the graph runs. A stream on it cannot, as the first
    // addRtspStream below shows.
    const int serverId = graph.addRtspServer(port);
    ASSERT_EQ(serverId, 0);
    KivGstRtspStreamParam rtsp;
    rtsp.setRtspStream("/cam");
    const int encoder = graph.addEncoder(h264Aac());
    EXPECT_EQ(graph.addRtspStream(rtsp, encoder, serverId), -1);
    ASSERT_TRUE(graph.runGraph());
    EXPECT_EQ(graph.addRtspStream(rtsp, encoder, 5), -1);
    EXPECT_TRUE(KivTestEngine::logText().contains("RTSP server id 5 not found"));
    const int sinkId = graph.addRtspStream(rtsp, encoder, serverId);
    ASSERT_EQ(sinkId, 0);
    EXPECT_EQ(status.added, (QList<QPair<int, int>>{{0, 0}}));
    // A path can be served only once on a server, so the second "/cam" is refused even with the
    // same encoder.
    EXPECT_EQ(graph.addRtspStream(rtsp, encoder, serverId), -1);
    EXPECT_TRUE(KivTestEngine::logText().contains("stream path already exists"));

    QString codecs;
    readBeside([&] { codecs = probeRtsp(QStringLiteral("rtsp://127.0.0.1:%1/cam").arg(port)); }, 20000);
    EXPECT_TRUE(codecs.contains("h264")) << codecs.toStdString();
    EXPECT_TRUE(codecs.contains("aac")) << codecs.toStdString();

    // As with an encoder and its sinks, a server stays as long as a stream is registered on it,
    // and can go once that stream's deletion is reported.
    EXPECT_FALSE(graph.deleteRtspServer(serverId));
    EXPECT_TRUE(KivTestEngine::logText().contains("Remove related rtsp stream before deleting RTSP server."));
    ASSERT_TRUE(graph.deleteSink(sinkId));
    ASSERT_TRUE(status.waitDeleted(sinkId));
    EXPECT_TRUE(graph.deleteRtspServer(serverId));
}

namespace {
// What an ffmpeg-based player reads from an RTSP address over TCP in a few seconds, every frame decoded.
struct RtspReading {
    QStringList streams;       // "audio,2", "video,"
    QList<double> audioPts;
    QList<double> videoPts;
    QString errors;
};

RtspReading readRtsp(const QString& url)
{
    QProcess ffprobe;
    // Reads the first 4 s. Counting frames forces ffprobe to decode them, so damage in the stream
    // ends up on its error output. Streams and packets are printed into one list without section
    // names, which is why the loop below has to tell them apart.
    ffprobe.start("ffprobe", {"-v", "error", "-rtsp_transport", "tcp", "-read_intervals", "%+4",
                              "-count_frames", "-show_entries",
                              "stream=codec_type,channels:packet=codec_type,pts_time", "-of", "csv=p=0", url});
    // After 30 s ffprobe is killed, and whatever it had printed by then is still parsed.
    if (!ffprobe.waitForFinished(30000))
        ffprobe.kill();
    RtspReading reading;
    reading.errors = QString::fromUtf8(ffprobe.readAllStandardError()).trimmed();
    const QStringList lines = QString::fromUtf8(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        // For example "audio,2" is a stream and goes to streams, "audio,0.042667" is a packet and
        // goes to audioPts. "video," splits into two fields with the second one empty, has no
        // fraction and so counts as a stream.
        const QStringList fields = line.trimmed().split(',');
        if (fields.size() < 2)
            continue;
        // A packet's time has a fraction; a stream's channel count has none.
        if (!fields[1].contains('.'))
            reading.streams << line.trimmed();
        else
            (fields[0] == "audio" ? reading.audioPts : reading.videoPts) << fields[1].toDouble();
    }
    return reading;
}
} // namespace

// An ffmpeg-based player reads the served audio as the encoder made it: its configuration, its channels
// and its own timestamps, with the video starting beside it at 0.
TEST_F(RunningGraph, RtspOutputPlaysCleanlyInAnFfmpegPlayer)
{
    usePrivateRuntimeFolder();
    const int port = OutputTestSupport::freePort();
    const int serverId = graph.addRtspServer(port);
    KivGstRtspStreamParam rtsp;
    rtsp.setRtspStream("/cam");
    const int sinkId = graph.addRtspStream(rtsp, graph.addEncoder(h264Aac()), serverId);
    ASSERT_EQ(sinkId, 0);

    RtspReading reading;
    readBeside([&] { reading = readRtsp(QStringLiteral("rtsp://127.0.0.1:%1/cam").arg(port)); }, 40000);

    EXPECT_TRUE(reading.errors.isEmpty()) << reading.errors.toStdString();
    EXPECT_TRUE(reading.streams.contains("audio,2")) << reading.streams.join(' ').toStdString();
    // These sizes guard the checks that follow: with an empty list the loop would find no repeats
    // and pass, and first() would have nothing to return.
    ASSERT_GT(reading.audioPts.size(), 50);
    ASSERT_GT(reading.videoPts.size(), 30);
    int repeated = 0;
    // Each comparison adds 1 for a packet stamped no later than the one before it: 0.02, 0.04,
    // 0.04 gives 1. Audio stamps must strictly rise.
    for (int i = 1; i < reading.audioPts.size(); ++i)
        repeated += reading.audioPts[i] <= reading.audioPts[i - 1];
    EXPECT_EQ(repeated, 0) << "of " << reading.audioPts.size();
    EXPECT_NEAR(reading.videoPts.first(), 0.0, 0.3);

    // An output that served its client without fault stopped as it should.
    ASSERT_TRUE(graph.deleteSink(sinkId));
    ASSERT_TRUE(status.waitDeleted(sinkId));
    EXPECT_EQ(status.deleted, (QList<QPair<int, int>>{{DELETE_SINK_STATUS_SUCCESS, sinkId}}));
    EXPECT_TRUE(graph.deleteRtspServer(serverId));
}

namespace {
// When a plain RTSP receiver got its first video frames after it started, and their stamps.
struct RtspStart {
    // Stays at -1 when no frame arrived, so that case cannot pass for a very quick start.
    double firstFrameAfter = -1; // seconds from the start of the receiver
    QList<double> pts;            // of the first frames, in seconds
};

RtspStart receiveRtspStart(const QString& url)
{
    RtspStart start;
    // latency=0 keeps the receiver from holding packets back and sync=false hands out frames
    // without waiting for their time, so the delay measured is that of the connection and the
    // server. rtspsrc gets its pads only once connected; the H.264 depayloader is then linked to
    // the video, and the audio is not read.
    const QString description = QStringLiteral("rtspsrc location=%1 protocols=tcp latency=0 ! "
                                               "rtph264depay ! h264parse ! appsink name=out sync=false")
                                    .arg(url);
    g_autoptr(GstElement) pipeline = gst_parse_launch(description.toUtf8().constData(), nullptr);
    if (!pipeline)
        return start;
    // The lookup returns a reference of its own, which g_autoptr gives back.
    g_autoptr(GstElement) sink = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    QElapsedTimer clock;
    clock.start();
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    // Ends after three frames or about 10 s. Each pull waits up to a second, so the last one may
    // run a little over.
    while (start.pts.size() < 3 && clock.elapsed() < 10000) {
        GstSample* sample = nullptr;
        g_signal_emit_by_name(sink, "try-pull-sample", GST_SECOND, &sample);
        if (!sample)
            continue;
        // Measured from before the pipeline is started, so connecting and negotiating count
        // towards the 1.5 s the test allows.
        if (start.pts.isEmpty())
            start.firstFrameAfter = clock.elapsed() / 1000.0;
        // The buffer belongs to the sample, so its time is read before the sample is released.
        start.pts << double(GST_BUFFER_PTS(gst_sample_get_buffer(sample))) / GST_SECOND;
        gst_sample_unref(sample);
    }
    // GStreamer wants a pipeline stopped before its last reference is dropped, which happens on
    // return.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    return start;
}
} // namespace

// A plain RTSP receiver that connects to a running output gets its first frame within 1.5 s,
// stamped as the first of a run of frames about 1/30 s apart, though the encoder makes a key frame only
// every 3 s of its own accord.
TEST_F(RunningGraph, RtspReceiverGetsItsFirstFrameSoonAndEvenlyStamped)
{
    usePrivateRuntimeFolder();
    const int port = OutputTestSupport::freePort();
    const int serverId = graph.addRtspServer(port);
    KivGstRtspStreamParam rtsp;
    rtsp.setRtspStream("/cam");
    ZuririVEV::Encoder::SoftwareH264EncodingProfile video;
    video.setResolution(QSize(320, 240));
    video.setFrameRate(KivGstFrameRate(30, 1));
    // 90 frames at 30 per second make one key frame every 3 s.
    video.setKeyFrameInterval(90);
    ZuririVEV::Encoder::SoftwareAacEncodingProfile audio;
    KivGstEncodingProfile sparseKeys;
    sparseKeys.addVideoProfile(&video);
    sparseKeys.addAudioProfile(&audio);
    const int sinkId = graph.addRtspStream(rtsp, graph.addEncoder(sparseKeys), serverId);
    ASSERT_EQ(sinkId, 0);
    // Lets the receiver arrive about 1 s after the first key frame. The next regular one is then
    // some 2 s off, so a first frame within 1.5 s cannot come from simply waiting for it.
    let(1000);

    RtspStart start;
    readBeside([&] { start = receiveRtspStart(QStringLiteral("rtsp://127.0.0.1:%1/cam").arg(port)); }, 20000);

    ASSERT_EQ(start.pts.size(), 3);
    EXPECT_GE(start.firstFrameAfter, 0.0);
    EXPECT_LT(start.firstFrameAfter, 1.5);
    // Frames arrive stamped as they came: a loaded machine moves one by a few hundredths.
    for (int i = 1; i < start.pts.size(); ++i) {
        EXPECT_GT(start.pts[i] - start.pts[i - 1], 0.0) << i;
        // Even spacing is 0.033 s and the limit leaves over 0.1 s for a busy machine. An old key
        // frame sent ahead of live ones would show as a far larger step.
        EXPECT_LT(start.pts[i] - start.pts[i - 1], 0.15) << i;
    }

    ASSERT_TRUE(graph.deleteSink(sinkId));
    ASSERT_TRUE(status.waitDeleted(sinkId));
    EXPECT_TRUE(graph.deleteRtspServer(serverId));
}

// The WebRTC sink is announced at once and signals as "caller_<uuid>" through the broker.
TEST_F(RunningGraph, WebrtcSinkReachesTheBrokerAndGoesAtOnceWithoutAPeer)
{
    MosquittoBroker broker;
    if (!broker.start())
        GTEST_SKIP() << "mosquitto is not available";
    WebrtcTestCallee callee(broker.uri(), "s1");
    ASSERT_TRUE(callee.connect());
    KivGstWebrtcParam param = callee.param(graph.addEncoder(h264Aac()));
    const int sinkId = graph.addWebrtc(param);
    ASSERT_EQ(sinkId, 0);
    EXPECT_EQ(status.added, (QList<QPair<int, int>>{{0, 0}}));
    // The callee repeats its request until the sink replies, so the test does not depend on which
    // side reaches the broker first.
    ASSERT_TRUE(callee.askUntilAnswered());
    EXPECT_EQ(callee.heard.at(0).at(0).toString(), QStringLiteral("{\"request\":\"ready\"}"));
    EXPECT_EQ(graph.getWebrtcStatus(sinkId), 0);

    EXPECT_TRUE(graph.deleteSink(sinkId));
    // There is no waitDeleted here: without a connected peer nothing has to be wound down, and the
    // deletion is already reported when deleteSink returns.
    EXPECT_EQ(status.deleted, (QList<QPair<int, int>>{{0, 0}}));
    EXPECT_EQ(graph.findSink(sinkId, false), nullptr);
}

namespace {
// The least that can be passed as a renderer: it shows nothing and its size is a default, invalid
// QSize. The preview sink cannot be built on it, which the last case below relies on.
struct NoWidgetRenderer : KivGstRenderer {
    NoWidgetRenderer() : KivGstRenderer(static_cast<TYPE>(1)) {}
    void setVisible(bool) override {}
    QSize getSize() override { return {}; }
};
} // namespace

// A further preview needs a running graph with a video tee; a failed one leaves nothing behind.
TEST(KivGstBaseGraphPreviewOutputTest, ExtraPreviewNeedsATeeAndARenderer)
{
    KivTestEngine::start();
    NoWidgetRenderer renderer;
    // A graph without video, so even when it runs there is no tee to attach a preview to. The same
    // call first fails on the graph not running and then, after runGraph, on the tee.
    KivTestCaptureGraph plain(KivTestCaptureGraph::Video::None);
    EXPECT_EQ(plain.addPrevew(&renderer), -1);
    EXPECT_TRUE(KivTestEngine::logText().contains("graph is not running"));
    ASSERT_TRUE(plain.runGraph());
    EXPECT_EQ(plain.addPrevew(&renderer), -1);
    EXPECT_TRUE(KivTestEngine::logText().contains("tee not found"));

    KivTestCaptureGraph teed;
    teed.withOutputTee = true;
    SinkStatus status(&teed);
    ASSERT_TRUE(teed.runGraph());
    // Running and with a tee, the graph gets past both earlier checks and fails only while
    // building the sink. By then there is something to undo, so the list of sinks and the
    // announcements must both still be empty.
    EXPECT_EQ(teed.addPrevew(&renderer), -1);
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to create preview sink graph"));
    EXPECT_TRUE(teed.outputs().sinks().isEmpty());
    EXPECT_TRUE(status.added.isEmpty());
}
