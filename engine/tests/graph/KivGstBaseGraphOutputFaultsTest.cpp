#include "RunningOutputGraph.h"
#include "WebrtcTestCallee.h"

#include "../output/OutputTestGraph.h"
#include "../output/OutputTestPeer.h"
#include "../output/OutputTestSupport.h"
#include "../output/MosquittoBroker.h"

#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstRtmpStreamParam.h"
#include "core/param/KivGstRtpOverUdpStreamParam.h"
#include "core/param/KivGstSrtStreamParam.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <csignal>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// Stops the graph on a thread of its own and tells whether that returned within the bound.
bool stopsWithin(KivTestCaptureGraph& graph, int timeoutMs)
{
    std::atomic<bool> done{false};
    std::unique_ptr<QThread> stopper(QThread::create([&] {
        graph.stopGraph();
        done = true;
    }));
    stopper->start();
    const bool stopped = KivTestEngine::waitFor([&] { return done.load(); }, timeoutMs);
    if (stopped)
        stopper->wait();
    else
        stopper.release(); // a hung stop cannot be joined; the test has failed anyway
    return stopped;
}

} // namespace

// A recording that failed on a full disk leaves the graph as if it had never been there: its
// failure is reported while it happens, the next recording of the same encoder is whole and the
// graph still stops. For each container, with and without an output tee, where recordings join at
// the next video buffer.
TEST(KivGstBaseGraphOutputFaultTest, FailedRecordingLeavesTheGraphAsItWas)
{
    KivTestEngine::start();
    const struct {
        FILE_FORMAT format;
        const char* file;
    } containers[] = {{FILE_FORMAT_MP4, "after.mp4"}, {FILE_FORMAT_MKV, "after.mkv"}};
    for (const auto& c : containers) {
        for (bool outputTee : {false, true}) {
            SCOPED_TRACE(std::string(c.file) + (outputTee ? " with output tee" : ""));
            QTemporaryDir dir;
            KivTestCaptureGraph graph;
            graph.withOutputTee = outputTee;
            graph.forwardSinkStops = true;
            SinkStatus status(&graph);
            ASSERT_TRUE(graph.runGraph());
            const int encoder = graph.addEncoder(h264Aac());
            KivGstRecordParam full(c.format, "/dev/full");
            const int failed = graph.addRecord(full, encoder);
            ASSERT_GE(failed, 0);
            // Reported without being stopped; the caller's stop is then still accepted.
            ASSERT_TRUE(status.waitDeleted(failed, kKivTestFlowTimeoutMs));
            EXPECT_EQ(status.deleted.last(), qMakePair(1, failed));
            ASSERT_TRUE(graph.deleteSink(failed));
            KivTestEngine::waitFor([] { return false; }, 500);
            EXPECT_EQ(status.deleted.count(), 1);

            KivGstRecordParam good(c.format, dir.filePath(c.file));
            const int sinkId = graph.addRecord(good, encoder);
            ASSERT_GE(sinkId, 0);
            ASSERT_TRUE(KivTestEngine::waitFor([&] { return status.added.contains(qMakePair(0, sinkId)); }))
                << qPrintable(KivTestEngine::logText().right(6000));
            BranchCounter sent(graph, sinkId);
            ASSERT_TRUE(sent.waitFor(31)) << sent.count();
            ASSERT_TRUE(graph.deleteSink(sinkId));
            ASSERT_TRUE(status.waitDeleted(sinkId)) << qPrintable(KivTestEngine::logText().right(6000));
            EXPECT_EQ(status.deleted.last(), qMakePair(0, sinkId));
            const DecodedMedia media = decodeMedia(dir.filePath(c.file));
            ASSERT_TRUE(media.ran);
            EXPECT_EQ(media.errors.toStdString(), "");
            EXPECT_EQ(media.videoFrames, sent.count());
            EXPECT_TRUE(stopsWithin(graph, 10000));
        }
    }
}

// A file that cannot be opened is a failed addition, not a recording that fails at its stop.
TEST_F(RunningGraph, RecordingThatCannotOpenItsFileFailsAtOnce)
{
    const int encoder = graph.addEncoder(h264Aac());
    for (const QString& path : {dir.filePath("missing/a.mkv"), QString()}) {
        KivGstRecordParam param(FILE_FORMAT_MKV, path);
        const int sinkId = graph.addRecord(param, encoder);
        EXPECT_TRUE(sinkId == -1 || status.added.contains(qMakePair(1, sinkId))) << path.toStdString();
        EXPECT_FALSE(status.added.contains(qMakePair(0, sinkId))) << path.toStdString();
        EXPECT_EQ(graph.findSink(sinkId, false), nullptr);
    }
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to open the record file"));
    // The graph records on.
    KivGstRecordParam good(FILE_FORMAT_MKV, dir.filePath("good.mkv"));
    const int sinkId = graph.addRecord(good, encoder);
    ASSERT_GE(sinkId, 0);
    BranchCounter sent(graph, sinkId);
    ASSERT_TRUE(sent.waitFor(16)) << sent.count();
    ASSERT_TRUE(graph.deleteSink(sinkId));
    ASSERT_TRUE(status.waitDeleted(sinkId));
    EXPECT_EQ(status.deleted.last(), qMakePair(0, sinkId));
    const DecodedMedia media = decodeMedia(dir.filePath("good.mkv"));
    EXPECT_EQ(media.errors.toStdString(), "");
    EXPECT_EQ(media.videoFrames, sent.count());
}

// SRT to a port where nobody listens reads as failed within a bound, and its stop completes.
TEST_F(RunningGraph, SrtToAClosedPortFailsAndStops)
{
    KivGstSrtStreamParam srt;
    srt.setSrtStream("127.0.0.1", OutputTestSupport::freePort(true));
    const int sinkId = graph.addStream(srt, graph.addEncoder(h264Aac()));
    ASSERT_GE(sinkId, 0);
    EXPECT_TRUE(KivTestEngine::waitFor(
        [&] { return graph.getStreamingStatus(sinkId) == STREAM_STATUS_FAILED; }, 10000));
    ASSERT_TRUE(graph.deleteSink(sinkId));
    ASSERT_TRUE(status.waitDeleted(sinkId, 10000));
    EXPECT_EQ(status.deleted.last(), qMakePair(1, sinkId));
    EXPECT_TRUE(stopsWithin(graph, 10000));
}

// What an SRT receiver gets decodes whole: every video frame sent, no decoder complaint.
TEST_F(RunningGraph, SrtReceiverDecodesEveryFrame)
{
    OutputTestPeer receiver;
    const int port = OutputTestSupport::freePort(true);
    const QString received = dir.filePath("received.ts");
    ASSERT_TRUE(receiver.startSrtReceiver(port, received));
    KivGstSrtStreamParam srt;
    srt.setSrtStream("127.0.0.1", port);
    const int sinkId = graph.addStream(srt, graph.addEncoder(h264Aac()));
    ASSERT_GE(sinkId, 0);
    BranchCounter sent(graph, sinkId);
    ASSERT_TRUE(sent.waitFor(61)) << sent.count();
    EXPECT_NE(graph.getStreamingStatus(sinkId), STREAM_STATUS_FAILED);
    ASSERT_TRUE(graph.deleteSink(sinkId));
    ASSERT_TRUE(status.waitDeleted(sinkId));
    EXPECT_EQ(status.deleted.last(), qMakePair(0, sinkId));
    // The receiver writes what is still on its way.
    KivTestEngine::waitFor([&] { return decodeMedia(received).videoFrames >= sent.count(); }, 20000);
    receiver.stop();
    const DecodedMedia media = decodeMedia(received);
    ASSERT_TRUE(media.ran);
    EXPECT_EQ(media.errors.toStdString(), "");
    EXPECT_EQ(media.videoFrames, sent.count());
}

// A lost RTMP server reads as a disconnection; the stream stays until its caller deletes it, and
// reads as failed while it goes.
TEST_F(RunningGraph, LostRtmpServerReadsAsDisconnectedUntilDeleted)
{
    OutputTestPeer nginx;
    const int port = OutputTestSupport::freePort();
    if (!nginx.startRtmpServer(port))
        GTEST_SKIP() << "nginx with the RTMP module is not available";
    KivGstRtmpStreamParam rtmp;
    rtmp.setRtmpStream(QStringLiteral("rtmp://127.0.0.1:%1/live").arg(port), "lostkey93");
    const int sinkId = graph.addStream(rtmp, graph.addEncoder(h264Aac()));
    ASSERT_GE(sinkId, 0);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return graph.getStreamingStatus(sinkId) == 3; }, 5000));
    let(1000);
    nginx.stop();
    EXPECT_TRUE(KivTestEngine::waitFor([&] {
        const int code = graph.getStreamingStatus(sinkId);
        return code == STREAM_STATUS_FAILED || code == STREAM_STATUS_DISCONNECTED;
    }, 10000));
    let(1000);
    EXPECT_TRUE(status.deleted.isEmpty());
    EXPECT_NE(graph.findSink(sinkId, false), nullptr);
    ASSERT_TRUE(graph.deleteSink(sinkId));
    // The page's status bar goes on asking until the deletion is reported: a failure, no rate.
    for (int poll = 0; poll < 20 && status.deleted.isEmpty(); ++poll) {
        const int code = graph.getStreamingStatus(sinkId);
        EXPECT_TRUE(code == STREAM_STATUS_FAILED || code == -1) << code;
        EXPECT_EQ(graph.getStreamingUploadBitrate(sinkId), 0.0);
        let(10);
    }
    ASSERT_TRUE(status.waitDeleted(sinkId));
    EXPECT_EQ(status.deleted, (QList<QPair<int, int>>{{1, sinkId}}));
    // The log says what ended the stream, and never its key.
    const QString log = KivTestEngine::logText();
    EXPECT_TRUE(log.contains(QStringLiteral("sink %1 failed (").arg(sinkId))) << log.right(2000).toStdString();
    EXPECT_FALSE(log.contains("lostkey93")) << log.right(2000).toStdString();
}

// Recordings started after the graph has run a while start at 0 and state their own length, and
// hold every frame they were given.
TEST_F(RunningGraph, LateRecordingsStartAtZeroAndHoldEveryFrame)
{
    // A transport stream's clock begins an hour in, as its muxer always does.
    const struct {
        FILE_FORMAT format;
        const char* file;
        double start;
    } containers[] = {
        {FILE_FORMAT_FLV, "late.flv", 0}, {FILE_FORMAT_MKV, "late.mkv", 0},
        {FILE_FORMAT_AVI, "late.avi", 0}, {FILE_FORMAT_MP4, "late.mp4", 0},
        {FILE_FORMAT_MOV, "late.mov", 0}, {FILE_FORMAT_TS, "late.ts", 3600},
    };
    let(4000);
    QList<int> sinks;
    std::vector<std::unique_ptr<BranchCounter>> sent;
    for (const auto& c : containers) {
        KivGstRecordParam param(c.format, dir.filePath(c.file));
        sinks << graph.addRecord(param, graph.addEncoder(h264Aac()));
        ASSERT_GE(sinks.last(), 0) << c.file;
        sent.push_back(std::make_unique<BranchCounter>(graph, sinks.last()));
    }
    for (size_t i = 0; i < sent.size(); ++i)
        ASSERT_TRUE(sent[i]->waitFor(61)) << containers[i].file << ": " << sent[i]->count();
    for (int sinkId : sinks)
        ASSERT_TRUE(graph.deleteSink(sinkId));
    for (int sinkId : sinks)
        ASSERT_TRUE(status.waitDeleted(sinkId)) << sinkId;
    for (size_t i = 0; i < sent.size(); ++i) {
        const char* file = containers[i].file;
        const DecodedMedia media = decodeMedia(dir.filePath(file));
        ASSERT_TRUE(media.ran) << file;
        EXPECT_EQ(media.errors.toStdString(), "") << file;
        EXPECT_NEAR(media.startTime, containers[i].start, 0.2) << file;
        EXPECT_EQ(media.videoFrames, sent[i]->count()) << file;
        // It holds every frame it was given and not the 4 s the graph ran before; on a busy
        // machine its sound reaches past the picture, by less than that.
        EXPECT_LT(media.duration, sent[i]->seconds() + 3.0) << file << ": " << media.videoFrames << " frames";
    }
}

// RTP with the H.264-only payload cannot carry the graph's audio: the addition fails at once.
TEST_F(RunningGraph, RtpVideoPayloadWithAudioFailsAtOnce)
{
    KivGstRtpOverUdpStreamParam rtp;
    rtp.setRtpOverUdpStream(KivGstRtpStreamParam::PAYLOAD_TYPE_H264, "127.0.0.1",
                            OutputTestSupport::freePort(true));
    const int encoder = graph.addEncoder(h264Aac());
    const int sinkId = graph.addStream(rtp, encoder);
    EXPECT_TRUE(sinkId == -1 || status.added.contains(qMakePair(1, sinkId)));
    EXPECT_FALSE(status.added.contains(qMakePair(0, sinkId)));
    EXPECT_EQ(graph.findSink(sinkId, false), nullptr);
    // Its encoder is free for an output that works.
    KivGstRecordParam good(FILE_FORMAT_MKV, dir.filePath("after-rtp.mkv"));
    const int recordId = graph.addRecord(good, encoder);
    ASSERT_GE(recordId, 0);
    BranchCounter sent(graph, recordId);
    ASSERT_TRUE(sent.waitFor(16)) << sent.count();
    ASSERT_TRUE(graph.deleteSink(recordId));
    ASSERT_TRUE(status.waitDeleted(recordId));
    EXPECT_EQ(decodeMedia(dir.filePath("after-rtp.mkv")).videoFrames, sent.count());
    EXPECT_TRUE(stopsWithin(graph, 10000));
}

namespace {
const char* kCrashRecordPath = "KIV_CRASH_RECORD_PATH";

// What a reader says of the first seconds of one stream of the file ("v" or "a").
QString decodeErrorsUpTo(const QString& path, const char* stream, double seconds)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-nostdin", "-v", "error", "-t", QString::number(seconds, 'f', 3), "-i", path, "-map",
                            QStringLiteral("0:") + QLatin1String(stream), "-f", "null", "-"});
    if (!ffmpeg.waitForFinished(30000))
        return QStringLiteral("ffmpeg did not finish");
    return QString::fromUtf8(ffmpeg.readAllStandardError()).trimmed();
}

const char* kCrashRecordFormat = "KIV_CRASH_RECORD_FORMAT";
} // namespace

// Runs only as the child of the crash test: records until it is killed, and says when its
// recording has been given 8 s of frames and 8 s of sound. On a loaded machine the sound's road
// may run a second or more behind the picture's.
TEST(KivGstBaseGraphCrashChild, DISABLED_RecordsUntilKilled)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    ASSERT_TRUE(graph.runGraph());
    KivGstRecordParam param(FILE_FORMAT(qEnvironmentVariableIntValue(kCrashRecordFormat)),
                            qEnvironmentVariable(kCrashRecordPath));
    const int sinkId = graph.addRecord(param, graph.addEncoder(h264Aac()));
    ASSERT_GE(sinkId, 0);
    BranchCounter sent(graph, sinkId);
    BranchCounter sound(graph, sinkId, "audio_sink");
    if (sent.waitFor(8 * 30, 100000) && sound.waitForSeconds(8.0, 100000)) {
        printf("recorded 8 s\n");
        fflush(stdout);
    }
    KivTestEngine::waitFor([] { return false; }, 100000);
}

// An MP4, MOV or Matroska recording whose program is killed once it was given 8 s of frames and
// of sound keeps at least 7.5 s of picture and of sound and decodes cleanly up to its last piece:
// eight runs of each, two of each at a time. The kill may land inside the write of that last piece (a loaded
// machine leaves a write half done for a while), which no writer can keep whole.
TEST(KivGstBaseGraphOutputFaultTest, RecordingSurvivesAKilledProgram)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    const struct {
        FILE_FORMAT format;
        const char* suffix;
    } containers[] = {{FILE_FORMAT_MP4, "mp4"}, {FILE_FORMAT_MOV, "mov"}, {FILE_FORMAT_MKV, "mkv"}};
    const int runsAtATime = 2;
    for (int round = 0; round < 4; ++round) {
        std::vector<std::unique_ptr<QProcess>> children;
        QStringList files;
        for (const auto& c : containers) {
            for (int run = 0; run < runsAtATime; ++run) {
                files << dir.filePath(QString("killed-%1-%2.%3").arg(round).arg(run).arg(c.suffix));
                auto child = std::make_unique<QProcess>();
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.insert(kCrashRecordPath, files.last());
                environment.insert(kCrashRecordFormat, QString::number(int(c.format)));
                // A killed child cannot remove its scratch folder: it makes it inside this test's.
                environment.insert(QStringLiteral("TMPDIR"), dir.path());
                child->setProcessEnvironment(environment);
                child->start(QCoreApplication::applicationFilePath(),
                             {"--gtest_also_run_disabled_tests",
                              "--gtest_filter=KivGstBaseGraphCrashChild.DISABLED_RecordsUntilKilled"});
                children.push_back(std::move(child));
            }
        }
        // Each child is killed once it said its recording was given 8 s.
        ASSERT_TRUE(OutputTestSupport::killEachAfterItSays(children, "recorded 8 s", 0, kKivTestFlowTimeoutMs + 30000));
        for (const QString& file : files) {
            const StreamSpans spans = streamSpans(file);
            EXPECT_GE(spans.video, 7.5) << file.toStdString();
            EXPECT_GE(spans.audio, 7.5) << file.toStdString();
            const DecodedMedia media = decodeMedia(file);
            ASSERT_TRUE(media.ran) << file.toStdString();
            EXPECT_GE(media.videoFrames, int(7.5 * 30) - 5) << file.toStdString();
            // The cut piece holds the last quarter second of one stream, and that stream may end
            // well before the other: a loaded machine's encoder can hold its frames back while the
            // muxer goes on with the sound. Each stream is read up to half a second before its own end.
            EXPECT_EQ(decodeErrorsUpTo(file, "v", spans.video - 0.5).toStdString(), "") << file.toStdString();
            EXPECT_EQ(decodeErrorsUpTo(file, "a", spans.audio - 0.5).toStdString(), "") << file.toStdString();
        }
        // The files of a failed round stay for a look.
        dir.setAutoRemove(!testing::Test::HasFailure());
    }
}

// A WebRTC send whose media cannot start (its capture sources are not in the graph) reads as
// failed once its peer asked for the media.
TEST_F(RunningGraph, WebrtcSendThatCannotStartReadsAsFailed)
{
    MosquittoBroker broker;
    if (!broker.start())
        GTEST_SKIP() << "mosquitto is not available";
    WebrtcTestCallee callee(broker.uri(), "s2");
    ASSERT_TRUE(callee.connect());
    KivGstWebrtcParam param = callee.param(graph.addEncoder(h264Aac()));
    const int sinkId = graph.addWebrtc(param);
    ASSERT_GE(sinkId, 0);
    ASSERT_TRUE(callee.askUntilAnswered());
    EXPECT_EQ(graph.getWebrtcStatus(sinkId), 0);
    callee.send("start");
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return graph.getWebrtcStatus(sinkId) == 4; }, 5000));
    EXPECT_TRUE(graph.deleteSink(sinkId));
    EXPECT_TRUE(status.waitDeleted(sinkId));
}
