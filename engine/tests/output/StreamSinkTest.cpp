/*
 * Checks what a stream sink builds and what it delivers. Some tests construct the sink directly on
 * a pipeline that is not set playing and look for elements inside its "kivsink__<id>" bin; the
 * others let OutputTestRig run an encoder and add the stream to it. In the running tests that need
 * a server, receiver or ingest, that peer starts before the stream is added, since a refused
 * connection fails the stream. Received media is examined after the sink is removed and the peer
 * stopped, so that the counts no longer move.
 */
#include "FtlTestIngest.h"
#include "KivTestBufferCount.h"
#include "KivTestEngine.h"
#include "OutputTestPeer.h"
#include "OutputTestRig.h"
#include "OutputTestSupport.h"

#include "core/param/KivGstFtlStreamParam.h"
#include "core/param/KivGstRtmpStreamParam.h"
#include "core/param/KivGstRtpOverHttpStreamParam.h"
#include "core/param/KivGstRtpOverUdpStreamParam.h"
#include "core/param/KivGstSrtStreamParam.h"
#include "core/helpers/KivGstBitrateSampler.h"
#include "output/sink/KivGstStreamSink.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using OutputTestSupport::freePort;

namespace {

// Looks only at the direct children of the named bin and returns the first one made by that
// factory. The caller owns the returned reference and must release it; null means that either the
// bin or such a child is absent.
GstElement* elementOf(GstElement* pipeline, const QString& binName, const char* factory)
{
    // The lookup hands over a reference of its own, released below, and gives null for an unknown
    // name, in which case the loop has no list to walk.
    GstElement* bin = gst_bin_get_by_name(GST_BIN(pipeline), binName.toUtf8().constData());
    GstElement* found = nullptr;
    for (GList* child = bin ? GST_BIN_CHILDREN(bin) : nullptr; child && !found; child = child->next) {
        // Wrapping the name in a QByteArray makes this a comparison of text; two bare char
        // pointers would compare addresses.
        if (QByteArray(GST_OBJECT_NAME(gst_element_get_factory(GST_ELEMENT(child->data)))) == factory)
            found = GST_ELEMENT(gst_object_ref(child->data));
    }
    if (bin)
        gst_object_unref(bin);
    return found;
}

// The property as text, with a null string read as an empty one, so a test cannot tell the two
// apart here.
QString stringProperty(GstElement* element, const char* name)
{
    // Stays null when the element has no property of that name, because g_object_get then writes
    // nothing.
    gchar* value = nullptr;
    g_object_get(element, name, &value, nullptr);
    // The text is copied out here, before the string that g_object_get allocated is freed.
    const QString text = QString::fromUtf8(value ? value : "");
    g_free(value);
    return text;
}

} // namespace

// Readers share the sampler: a read within half a second of the window's start repeats the last
// rate and leaves the window running, so a second reader never sees a burst or a zero.
TEST(StreamSinkTest, UploadBitrateOverWindowsOfHalfASecondAtLeast)
{
    KivGstBitrateSampler sampler;
    // One sampler takes the rows in order, so each row depends on those before it. 256000 bytes in
    // 2 s are 2048000 bits, or 1024000 a second, which makes 1000 with 1024 bits to the kilobit.
    // The reads at 7000 and 7100 ms leave the window's start at 257000 bytes, so 513000 at 9000 ms
    // gives 1000 again. A total that falls to 100 starts a new window at 9100 ms, and the read
    // exactly 500 ms later already counts: 128000 bytes give 2000.
    const struct {
        // A running total since the counter began, not the bytes since the last read.
        quint64 bytes;
        // The time of the read on one continuing clock, not a duration.
        qint64 ms;
        double kbps;
        const char* what;
    } reads[] = {
        {1000, 5000, 0.0, "not measured yet"},
        {1000, 5100, 0.0, "still not measured"},
        {257000, 7000, 1000.0, "256000 bytes in 2 s"},
        {300000, 7000, 1000.0, "the same millisecond"},
        {260000, 7100, 1000.0, "a reader right after another"},
        {513000, 9000, 1000.0, "the window ran on from 7 s"},
        {100, 9100, 0.0, "the counter started again"},
        {128100, 9600, 2000.0, "128000 bytes in half a second"},
    };
    // A failing row does not stop the loop, and its text says which read went wrong.
    for (const auto& read : reads)
        EXPECT_EQ(sampler.sample(read.bytes, read.ms), read.kbps) << read.what;
}

// Nothing is sent here: the pipeline is not set playing, so only the built elements, their
// properties and the first status values are checked.
TEST(StreamSinkTest, DestinationsAreBuiltAsAsked)
{
    KivTestEngine::start();
    GstElement* pipeline = gst_pipeline_new(nullptr);
    KivGstRtmpStreamParam rtmp;
    rtmp.setRtmpStream("rtmp://live.example.net/app/", "key 1");
    KivGstStreamSink rtmpSink(1, pipeline, rtmp, nullptr, -1);
    const InputFormat avc = H264_INPUT_FORMAT_AVC;
    ASSERT_TRUE(rtmpSink.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_AAC, &avc));
    GstElement* publisher = elementOf(pipeline, "kivsink__1", "kivrtmpsink");
    ASSERT_NE(publisher, nullptr);
    // Address and key are joined with a slash even though the address already ends in one, and the
    // space in the key is kept as it is.
    EXPECT_EQ(stringProperty(publisher, "location"), "rtmp://live.example.net/app//key 1");
    EXPECT_EQ(elementOf(pipeline, "kivsink__1", "h264parse"), nullptr); // avc already
    // An RTMP sink reads as streaming once it is built, before any connection. The running tests
    // therefore need more than this status to show that data flows.
    EXPECT_EQ(rtmpSink.getStreamingStatus(), STREAM_STATUS_STREAMING);
    gst_object_unref(publisher);
    rtmpSink.onStopGraph();

    KivGstSrtStreamParam srt;
    srt.setSrtStream("0.0.0.0", 9000);
    // The last argument is the backup sink id, which the sink hands back unchanged; the other
    // sinks here pass -1.
    KivGstStreamSink srtSink(2, pipeline, srt, nullptr, 1);
    EXPECT_EQ(srtSink.getBackupSinkId(), 1);
    ASSERT_TRUE(srtSink.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_AAC, &avc));
    GstElement* srtElement = elementOf(pipeline, "kivsink__2", "srtserversink");
    ASSERT_NE(srtElement, nullptr);
    EXPECT_EQ(stringProperty(srtElement, "uri"), "srt://0.0.0.0:9000/");
    GstElement* parser = elementOf(pipeline, "kivsink__2", "h264parse");
    EXPECT_NE(parser, nullptr); // a transport stream takes a byte stream
    gst_object_unref(parser);
    gst_object_unref(srtElement);
    // Unlike the RTMP sink above, the SRT sink has no streaming status to give after its graph is
    // built, and reads -1.
    EXPECT_EQ(srtSink.getStreamingStatus(), -1);
    EXPECT_EQ(srtSink.getStreamingUploadBitrate(), 0.0);
    srtSink.onStopGraph();

    // A name already taken in the pipeline refuses the new bin.
    gst_bin_add(GST_BIN(pipeline), gst_bin_new("kivsink__9"));
    // Id 9 leads to the bin name "kivsink__9", and GStreamer accepts a name only once among a
    // bin's children.
    KivGstStreamSink taken(9, pipeline, srt, nullptr, -1);
    EXPECT_FALSE(taken.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_AAC, &avc));
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to add stream sink bin"));

    // The FTL publisher comes with the media plug-ins; without it the stream cannot be built.
    KivGstFtlStreamParam ftl;
    ftl.setFtlStream("auto", "ftl-key");
    KivGstStreamSink ftlSink(3, pipeline, ftl, nullptr, -1);
    // Where the plug-in is installed this block checks nothing; the running FTL stream is covered
    // by the next test.
    if (!gst_element_factory_find("ftlsink")) {
        EXPECT_FALSE(ftlSink.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_AAC, &avc));
        EXPECT_TRUE(KivTestEngine::logText().contains("failed to create ftlsink element"));
    }
    gst_object_unref(pipeline);
}

// The FTL output publishes through ftlsink: the ingest authenticates the key and receives key
// frames with their parameter sets; the key is never logged.
TEST(StreamSinkTest, FtlIngestReceivesTheStream)
{
    // The debug level puts the detailed lines in the log too, which gives the search for the key
    // at the end more to look through.
    KivTestEngine::start(LOG_LEVEL_DEBUG2);
    const std::string key = "8125-kivFtlEngineKey42";
    FtlTestIngest ingest(key);
    ASSERT_TRUE(ingest.start());
    OutputTestRig::Settings settings;
    settings.audio = false; // the rig encodes AAC, and FTL carries Opus only
    OutputTestRig rig(settings);
    ASSERT_TRUE(rig.ready());
    KivGstFtlStreamParam param;
    param.setFtlStream(QString::fromStdString(ingest.server()), QString::fromStdString(key));
    auto* sink = static_cast<KivGstStreamSink*>(rig.addStream(1, param));
    ASSERT_NE(sink, nullptr);
    // Looks for an H.264 sequence parameter set (7), a picture parameter set (8) and a key frame
    // slice (5) directly one after another. Types 7, 8, 5 match at index 2, while 7, 8, 6, 5 do
    // not match. Starting at 2 keeps the look back within the list, and fewer than three units
    // simply give false.
    const auto keyFrameWithSets = [&] {
        // Fetched anew at each poll, since the ingest goes on receiving while the test waits.
        const std::vector<FtlTestIngest::VideoUnit> units = ingest.videoUnits();
        for (size_t i = 2; i < units.size(); ++i) {
            if (units[i].type == 5 && units[i - 1].type == 8 && units[i - 2].type == 7)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(KivTestEngine::waitFor(keyFrameWithSets, 10000));
    // Exactly one handshake also shows that the stream did not have to connect a second time.
    EXPECT_EQ(ingest.acceptedHandshakes(), 1);
    EXPECT_TRUE(KivTestEngine::waitFor(
        [&] { return sink->getStreamingStatus() == STREAM_STATUS_STREAMING; }, 10000));
    EXPECT_GT(sink->getStreamingUploadBitrate(), 0.0);
    // The sink goes before the log is searched, so that what is logged while it stops is covered
    // as well.
    ASSERT_TRUE(rig.removeSink(1));
    // Only the part after the first dash is looked for; the number in front of it may appear in
    // the log.
    EXPECT_FALSE(KivTestEngine::logText().contains(QString::fromStdString(key).section('-', 1)));
}

// nginx receives the RTMP stream and records H.264 with AAC; the stream key is never logged.
TEST(StreamSinkTest, RtmpServerRecordsTheStream)
{
    KivTestEngine::start(LOG_LEVEL_DEBUG2);
    OutputTestPeer server;
    const int port = freePort();
    ASSERT_TRUE(server.startRtmpServer(port));
    OutputTestRig rig;
    ASSERT_TRUE(rig.ready());
    const QString key = "kivTestStreamKey7731";
    KivGstRtmpStreamParam param;
    param.setRtmpStream(QString("rtmp://127.0.0.1:%1/live").arg(port), key);
    auto* sink = static_cast<KivGstStreamSink*>(rig.addStream(1, param));
    ASSERT_NE(sink, nullptr);
    KivTestSinkCount sent(rig.graph().pipeline(), 1);
    // The result is dropped on purpose: a first read only opens the measuring window and gives
    // 0.0. The read after the buffers have passed then has a start to measure from.
    sink->getStreamingUploadBitrate();
    ASSERT_TRUE(sent.waitFor(46)) << sent.count();
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return sink->getStreamingStatus() == STREAM_STATUS_STREAMING; }));
    EXPECT_GT(sink->getStreamingUploadBitrate(), 0.0);
    // With the sink gone no further buffer is counted, so the total can be compared with the
    // recording.
    ASSERT_TRUE(rig.removeSink(1));

    // The server writes what is still on its way.
    const QString recording = server.recordDir() + "/" + key + ".flv";
    // Decodes the growing file again and again until it holds every frame sent. Running out of
    // time is not a failure here; the exact comparison below decides.
    KivTestEngine::waitFor([&] { return decodeMedia(recording).videoFrames >= sent.count(); }, 20000);
    // Stopping earlier could cut off frames that the server had yet to write.
    server.stop();
    const ProbedMedia media = probeMedia(recording);
    ASSERT_TRUE(media.ok) << recording.toStdString();
    EXPECT_EQ(media.videoCodec, "h264");
    EXPECT_EQ(media.audioCodec, "aac");
    EXPECT_EQ(decodeMedia(recording).videoFrames, sent.count());
    EXPECT_FALSE(KivTestEngine::logText().contains(key));
}

// A server that goes away while the stream runs reads as a lost connection, and the stream
// still stops when asked.
TEST(StreamSinkTest, RtmpServerGoneReadsAsDisconnected)
{
    KivTestEngine::start();
    OutputTestPeer server;
    const int port = freePort();
    ASSERT_TRUE(server.startRtmpServer(port));
    OutputTestRig rig;
    ASSERT_TRUE(rig.ready());
    KivGstRtmpStreamParam param;
    param.setRtmpStream(QString("rtmp://127.0.0.1:%1/live").arg(port), "gone");
    auto* sink = static_cast<KivGstStreamSink*>(rig.addStream(1, param));
    ASSERT_NE(sink, nullptr);
    // A fixed pause rather than a wait for the status, which reads streaming even before the
    // connection stands. If the server went before the stream had connected, the status could be
    // failed instead of disconnected.
    QThread::msleep(1000);
    EXPECT_EQ(sink->getStreamingStatus(), STREAM_STATUS_STREAMING);
    server.stop();
    EXPECT_TRUE(KivTestEngine::waitFor(
        [&] { return sink->getStreamingStatus() == STREAM_STATUS_DISCONNECTED; }, 5000));
    EXPECT_TRUE(rig.removeSink(1));
}

namespace {

// Notes, from a thread of its own, each time it finds the pipeline out of PLAYING.
class PlayingWatch {
public:
    // Starts watching at once. The pipeline is not referenced, so it must outlive this object; in
    // the test the rig is declared first and therefore destroyed last.
    explicit PlayingWatch(GstElement* pipeline)
        : mThread([this, pipeline] {
              while (mWatching) {
                  // The lock makes the state and the pending state one consistent pair; read
                  // without it, they could come from two different moments.
                  GST_OBJECT_LOCK(pipeline);
                  // A pipeline with a state change still pending counts as out of PLAYING, even if
                  // its current state is PLAYING.
                  const bool playing = GST_STATE(pipeline) == GST_STATE_PLAYING
                                       && GST_STATE_PENDING(pipeline) == GST_STATE_VOID_PENDING;
                  GST_OBJECT_UNLOCK(pipeline);
                  // Counts samples, not departures: a single long pause adds one at each look, and
                  // one shorter than the 200 microsecond sleep may be missed.
                  mLeft += playing ? 0 : 1;
                  std::this_thread::sleep_for(std::chrono::microseconds(200));
              }
          })
    {
    }
    // Needed when a failed ASSERT leaves the test early: destroying a std::thread that is still
    // joinable ends the program.
    ~PlayingWatch() { stop(); }
    // Ends the watch and gives the final count, which cannot change after the join. A second call,
    // as from the destructor, finds nothing to join.
    int stop()
    {
        mWatching = false;
        if (mThread.joinable())
            mThread.join();
        return mLeft;
    }

private:
    std::atomic<bool> mWatching{true};
    std::atomic<int> mLeft{0};
    // Declared last so that both atomics are initialised before the thread starts to use them.
    std::thread mThread;
};

} // namespace

// A stream joins the running graph without taking it out of PLAYING until its publisher has its
// first buffer, nor when its server goes away: the sound's drain or an output that joins the graph
// meanwhile starts playing, where it started paused and could hold its tee for good.
TEST(StreamSinkTest, AStreamKeepsTheGraphPlayingFromItsStartToItsFailure)
{
    KivTestEngine::start();
    OutputTestPeer server;
    const int port = freePort();
    ASSERT_TRUE(server.startRtmpServer(port));
    OutputTestRig rig;
    ASSERT_TRUE(rig.ready());
    GstElement* pipeline = rig.graph().pipeline();
    // Begins once the rig is ready and before the stream is added, so the whole joining is
    // watched.
    PlayingWatch watch(pipeline);
    KivGstRtmpStreamParam param;
    param.setRtmpStream(QString("rtmp://127.0.0.1:%1/live").arg(port), "joins");
    auto* sink = static_cast<KivGstStreamSink*>(rig.addStream(1, param));
    ASSERT_NE(sink, nullptr);
    // Released automatically at the end of the scope, also when an ASSERT returns early.
    g_autoptr(GstElement) publisher = elementOf(pipeline, "kivsink__1", "kivrtmpsink");
    ASSERT_NE(publisher, nullptr);
    KivTestBufferCount published(publisher, "sink");
    // Waits until buffers have reached the publisher itself, which shows that the stream had
    // really started before its server goes.
    ASSERT_TRUE(published.waitFor(10)) << published.count();
    server.stop();
    EXPECT_TRUE(KivTestEngine::waitFor(
        [&] { return sink->getStreamingStatus() == STREAM_STATUS_DISCONNECTED; }, kKivTestFlowTimeoutMs));
    QTemporaryDir dir;
    // Added only after the stream reads as disconnected, so this output joins a graph that holds a
    // broken one.
    ASSERT_NE(rig.addRecord(2, FILE_FORMAT_MKV, dir.filePath("beside.mkv")), nullptr);
    KivTestSinkCount recorded(pipeline, 2);
    ASSERT_TRUE(recorded.waitFor(16)) << recorded.count();
    // Stopped before the sinks are removed, so the removals are not part of what is measured.
    EXPECT_EQ(watch.stop(), 0) << "times the graph was found out of PLAYING";
    EXPECT_TRUE(rig.removeSink(1));
    EXPECT_TRUE(rig.removeSink(2));
    EXPECT_EQ(decodeMedia(dir.filePath("beside.mkv")).videoFrames, recorded.count());
}

// Nothing listens on the port, so the connection is refused from the start. That reads as failed,
// whereas losing a server that had answered reads as disconnected.
TEST(StreamSinkTest, RtmpServerMissingReadsAsFailed)
{
    KivTestEngine::start();
    OutputTestRig rig;
    ASSERT_TRUE(rig.ready());
    KivGstRtmpStreamParam param;
    param.setRtmpStream(QString("rtmp://127.0.0.1:%1/live").arg(freePort()), "key");
    auto* sink = static_cast<KivGstStreamSink*>(rig.addStream(1, param));
    ASSERT_NE(sink, nullptr);
    // A refused connection fails at once; on a loaded machine the stream's pipeline may take
    // seconds to reach the attempt.
    EXPECT_TRUE(KivTestEngine::waitFor(
        [&] { return sink->getStreamingStatus() == STREAM_STATUS_FAILED; }, kKivTestFlowTimeoutMs));
    // The failed stream does not stop the encoder: a recording of it still runs.
    QTemporaryDir dir;
    ASSERT_NE(rig.addRecord(2, FILE_FORMAT_MKV, dir.filePath("beside.mkv")), nullptr);
    KivTestSinkCount sent(rig.graph().pipeline(), 2);
    ASSERT_TRUE(sent.waitFor(16)) << sent.count();
    EXPECT_TRUE(rig.removeSink(1));
    EXPECT_TRUE(rig.removeSink(2));
    // Every buffer that reached the recording must decode as a frame, so the failed stream beside
    // it cost none.
    EXPECT_EQ(decodeMedia(dir.filePath("beside.mkv")).videoFrames, sent.count());
}

TEST(StreamSinkTest, SrtReceiverGetsTransportStream)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    OutputTestPeer receiver;
    // The tests pass true for ports that carry UDP, as SRT does, and leave it out for RTMP over
    // TCP.
    const int port = freePort(true);
    const QString received = dir.filePath("received.ts");
    ASSERT_TRUE(receiver.startSrtReceiver(port, received));
    OutputTestRig rig;
    ASSERT_TRUE(rig.ready());
    KivGstSrtStreamParam param;
    param.setSrtStream("127.0.0.1", port);
    ASSERT_NE(rig.addStream(1, param), nullptr);
    KivTestSinkCount sent(rig.graph().pipeline(), 1);
    ASSERT_TRUE(sent.waitFor(46)) << sent.count();
    ASSERT_TRUE(rig.removeSink(1));
    // The receiver ends after the sink, so the file is no longer being written when it is probed.
    // Container and codecs are checked, not the number of frames.
    receiver.stop();
    const ProbedMedia media = probeMedia(received);
    ASSERT_TRUE(media.ok);
    EXPECT_EQ(media.formatName, "mpegts");
    EXPECT_EQ(media.videoCodec, "h264");
    EXPECT_EQ(media.audioCodec, "aac");
}

namespace {

// A receiver of RTP H.264 on a loopback port, counting the frames it depayloads.
struct RtpReceiver {
    explicit RtpReceiver(int port)
    {
        // The caps are spelled out because bare UDP datagrams do not say what they carry, and the
        // depayloader needs to know. A fakesink emits its handoff signal only when signal-handoffs
        // is on.
        const QString description =
            QString("udpsrc address=127.0.0.1 port=%1 caps=\"application/x-rtp,media=video,"
                    "encoding-name=H264,clock-rate=90000,payload=96\" ! rtph264depay ! h264parse"
                    " ! fakesink name=out signal-handoffs=true")
                .arg(port);
        pipeline = gst_parse_launch(description.toUtf8().constData(), nullptr);
        GstElement* out = gst_bin_get_by_name(GST_BIN(pipeline), "out");
        // The handler runs on the pipeline's streaming thread while the test reads the counter,
        // hence the atomic. The plus sign turns the lambda into a plain function pointer, which
        // G_CALLBACK can cast.
        g_signal_connect(out, "handoff",
                         G_CALLBACK(+[](GstElement*, GstBuffer*, GstPad*, gpointer counter) {
                             ++*static_cast<std::atomic<int>*>(counter);
                         }),
                         &frames);
        gst_object_unref(out);
        // Set playing last, so that the handler is connected before the first buffer can arrive.
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
    }
    ~RtpReceiver()
    {
        // Going to NULL stops the streaming thread, so no handoff can touch the counter after it
        // is destroyed. An element must also be in NULL before its last reference goes.
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
    }
    GstElement* pipeline;
    std::atomic<int> frames{0};
};

} // namespace

TEST(StreamSinkTest, RtpOverUdpReachesADepayloader)
{
    KivTestEngine::start();
    const int port = freePort(true);
    RtpReceiver receiver(port);
    OutputTestRig::Settings settings;
    // This payload carries video only, and an encoder that also delivered audio could not be
    // linked to the sink.
    settings.audio = false;
    OutputTestRig rig(settings);
    ASSERT_TRUE(rig.ready());
    KivGstRtpOverUdpStreamParam param;
    param.setRtpOverUdpStream(KivGstRtpStreamParam::PAYLOAD_TYPE_H264, "127.0.0.1", port);
    auto* sink = static_cast<KivGstStreamSink*>(rig.addStream(1, param));
    ASSERT_NE(sink, nullptr);
    // This first read gives 0.0 and opens the window. The later read has a rate to show because
    // the wait for more than 30 frames lies between them.
    EXPECT_EQ(sink->getStreamingUploadBitrate(), 0.0);
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return receiver.frames.load() > 30; }, kKivTestFlowTimeoutMs))
        << receiver.frames.load();
    EXPECT_GT(sink->getStreamingUploadBitrate(), 0.0);
    EXPECT_TRUE(rig.removeSink(1));
}

// RTP with the H.264 payload carries no audio: an encoder that also delivers audio cannot be
// linked, and after its one rebuild the sink is reported as failed.
TEST(StreamSinkTest, RtpVideoPayloadRefusesAudio)
{
    KivTestEngine::start();
    OutputTestRig rig;
    ASSERT_TRUE(rig.ready());
    KivGstRtpOverUdpStreamParam param;
    param.setRtpOverUdpStream(KivGstRtpStreamParam::PAYLOAD_TYPE_H264, "127.0.0.1", freePort(true));
    EXPECT_EQ(rig.addStream(1, param), nullptr);
    // Two entries are the first attempt and the one rebuild; a third would mean that the sink was
    // tried again.
    EXPECT_EQ(KivTestEngine::logText().count("failed to get sink pad"), 2);
    // The refused sink must not stay registered with the encoder.
    EXPECT_EQ(rig.encoder().getSinkCount(), 0);
}

// Builds one sink per payload on a pipeline that is not set playing and checks which elements each
// chain contains, so the addresses need no listener.
TEST(StreamSinkTest, RtpChainsPerPayload)
{
    KivTestEngine::start();
    GstElement* pipeline = gst_pipeline_new(nullptr);
    const InputFormat byteStream = H264_INPUT_FORMAT_BYTE_STREAM;

    KivGstRtpOverUdpStreamParam mulaw;
    mulaw.setRtpOverUdpStream(KivGstRtpStreamParam::PAYLOAD_TYPE_PCMU, "127.0.0.1", 5004);
    KivGstStreamSink audioSink(1, pipeline, mulaw, nullptr, -1);
    // An audio payload alone: the video codec is unknown, and so there is no video input format to
    // point to.
    ASSERT_TRUE(audioSink.createGraph(MEDIA_CODEC_UNKNOWN, MEDIA_CODEC_MULAW, nullptr));
    GstElement* payloader = elementOf(pipeline, "kivsink__1", "rtppcmupay");
    EXPECT_NE(payloader, nullptr);
    gst_object_unref(payloader);
    GstElement* udp = elementOf(pipeline, "kivsink__1", "udpsink");
    ASSERT_NE(udp, nullptr);
    EXPECT_EQ(stringProperty(udp, "host"), "127.0.0.1");
    gst_object_unref(udp);
    audioSink.onStopGraph();

    KivGstRtpOverUdpStreamParam ts;
    ts.setRtpOverUdpStream(KivGstRtpStreamParam::PAYLOAD_TYPE_MP2T, "127.0.0.1", 5006);
    KivGstStreamSink tsSink(2, pipeline, ts, nullptr, -1);
    // The transport stream muxes both codecs into one payload, so audio is accepted here, unlike
    // with the H.264 payload.
    ASSERT_TRUE(tsSink.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_AAC, &byteStream));
    for (const char* factory : {"kivtsmux", "rtpmp2tpay", "udpsink"}) {
        GstElement* element = elementOf(pipeline, "kivsink__2", factory);
        EXPECT_NE(element, nullptr) << factory;
        // The expectation above does not end the test, so a missing element has to be skipped
        // here.
        if (element)
            gst_object_unref(element);
    }
    // The transport stream takes the byte stream the encoder already makes: no parser.
    EXPECT_EQ(elementOf(pipeline, "kivsink__2", "h264parse"), nullptr);
    tsSink.onStopGraph();

    KivGstRtpOverHttpStreamParam http;
    http.setRtpOverHttpStream(KivGstRtpStreamParam::PAYLOAD_TYPE_H264, HTTP_PUSH_METHOD_HTTP,
                              "http://127.0.0.1:8080/push");
    KivGstStreamSink httpSink(3, pipeline, http, nullptr, -1);
    ASSERT_TRUE(httpSink.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_UNKNOWN, &byteStream));
    GstElement* push = elementOf(pipeline, "kivsink__3", "kivcurlhttpsink");
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(stringProperty(push, "location"), "http://127.0.0.1:8080/push");
    // Starts as TRUE so that the check passes only if the property was really read as false. A
    // live push has no total length to announce.
    gboolean contentLength = TRUE;
    g_object_get(push, "use-content-length", &contentLength, nullptr);
    EXPECT_FALSE(contentLength);
    gst_object_unref(push);
    // An HTTP body is a plain run of bytes without packet borders, so each RTP packet needs
    // framing that marks its length.
    GstElement* framer = elementOf(pipeline, "kivsink__3", "rtpstreampay");
    EXPECT_NE(framer, nullptr);
    gst_object_unref(framer);
    httpSink.onStopGraph();

    // An HTTP parameter that does not push over HTTP has no host or port to send to.
    KivGstRtpOverHttpStreamParam other;
    // Payload and address are the same as for the sink above; only the push method differs, so the
    // refusal comes from the method.
    other.setRtpOverHttpStream(KivGstRtpStreamParam::PAYLOAD_TYPE_H264, HTTP_PUSH_METHOD_NONE,
                               "http://127.0.0.1:8080/push");
    KivGstStreamSink otherSink(4, pipeline, other, nullptr, -1);
    EXPECT_FALSE(otherSink.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_UNKNOWN, &byteStream));
    gst_object_unref(pipeline);
}
