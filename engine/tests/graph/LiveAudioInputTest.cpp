// Microphones on the canvas, from a sound server of the test's own to what the outputs hold: the
// sine inputs of the server hand their sound over two seconds at a time, as some virtual and
// network inputs do, and the recordings, the stream and the monitor must hold all of it.
#include "KivTestBufferCount.h"
#include "KivTestEngine.h"
#include "KivTestPadProbe.h"
#include "KivTestPlacement.h"
#include "KivTestProfiles.h"
#include "KivTestTextParams.h"
#include "PulseTestServer.h"
#include "SoundMeasure.h"
#include "../output/OutputTestGraph.h"
#include "../output/OutputTestPeer.h"
#include "../output/OutputTestSupport.h"
#include "core/handles/KivGstHandle.h"
#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstRtmpStreamParam.h"
#include "device/KivGstAudioDevice.h"
#include "device/KivGstDeviceMonitor.h"
#include "graph/variants/KivGstPipGraph.h"
#include "source/audio/AudioCaptureSource.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <vector>

using ZuririVEV::Graph::KivGstPipGraph;

namespace {

// The sine source's level: a half-scale tone, -9.03 dB of full scale.
constexpr double kToneDb = -9.03;
constexpr int kCanvasWidth = 320;
constexpr int kCanvasHeight = 180;

class AudioCanvas : public KivGstPipGraph {
public:
    AudioCanvas() : KivGstPipGraph(QSize(kCanvasWidth, kCanvasHeight), false) {}
    using KivGstPipGraph::audioMixer;
    using KivGstPipGraph::sourceCreation;
    using KivGstPipGraph::sources;
    // The canvas's picture on its way to the encoders.
    GstElement* videoTee() { return outputs().tees().videoTee; }
};

// The mixer's newest input pad: the input's, as its silent input was linked first.
KivGst::Handle<GstPad> newestInput(GstElement* mixer)
{
    KivGst::Handle<GstPad> newest;
    for (GList* pad = mixer ? GST_ELEMENT(mixer)->sinkpads : nullptr; pad; pad = pad->next)
        newest = KivGst::share(GST_PAD(pad->data));
    return newest;
}

// A recording's pad for its picture ("video_sink") or its sound ("audio_sink").
KivGst::Handle<GstPad> recordingInput(GstElement* pipeline, int sinkId, const char* name)
{
    g_autofree gchar* binName = g_strdup_printf("kivsink__%d", sinkId);
    KivGst::Handle<GstElement> bin = KivGst::adopt(gst_bin_get_by_name(GST_BIN(pipeline), binName));
    return KivGst::adopt(bin ? gst_element_get_static_pad(bin.get(), name) : nullptr);
}

// Holds each buffer that passes a pad for a while, as a busy machine leaves the thread that pushes
// it waiting for a core: the media comes later than its times say.
class LateInputThread {
public:
    LateInputThread(KivGst::Handle<GstPad> pad, int delayMs)
        : mProbe(std::move(pad), GST_PAD_PROBE_TYPE_BUFFER, [delayMs](GstPadProbeInfo*) {
              g_usleep(gulong(delayMs) * 1000);
              return GST_PAD_PROBE_OK;
          })
    {
    }
    bool attached() const { return mProbe.attached(); }

private:
    KivTestPadProbe mProbe;
};

// Holds every thirtieth frame on its way into a recording for a second and a half, as an encoder
// that has fallen behind on a busy machine puts out its frames in bursts; counts the holds begun.
class BurstyPicture {
public:
    explicit BurstyPicture(KivGst::Handle<GstPad> pad)
        : mProbe(std::move(pad), GST_PAD_PROBE_TYPE_BUFFER, [this](GstPadProbeInfo*) {
              if (++mFrames % 30 == 0) {
                  ++mHolds;
                  g_usleep(1500 * 1000);
              }
              return GST_PAD_PROBE_OK;
          })
    {
    }
    bool attached() const { return mProbe.attached(); }
    int holds() const { return mHolds; }

private:
    std::atomic<int> mFrames{0};
    std::atomic<int> mHolds{0};
    KivTestPadProbe mProbe;
};

// The windows of a whole recording, without the first and last two: the file's own edges.
QList<double> innerLevels(const QByteArray& samples)
{
    QList<double> levels = SoundMeasure::windowLevels(samples);
    return levels.size() > 4 ? levels.mid(2, levels.size() - 4) : QList<double>();
}

// The longest stretch of the recorded sound, in seconds, without the tone between two windows of
// 20 ms that hold it: the file's own edges are no loss.
double longestSilence(const QByteArray& samples)
{
    constexpr double kWindow = 0.02;
    const QList<double> levels = SoundMeasure::windowLevels(samples, kWindow);
    qsizetype longest = 0;
    qsizetype lastTone = -1;
    for (qsizetype i = 0; i < levels.size(); ++i) {
        if (levels[i] < kToneDb - 20)
            continue;
        if (lastTone >= 0)
            longest = std::max(longest, i - lastTone - 1);
        lastTone = i;
    }
    return double(longest) * kWindow;
}

class LiveAudioInputTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        if (!PulseTestServer::PrivateServer::canRun())
            GTEST_SKIP() << "no PulseAudio";
        if (ownsServer()) {
            server = std::make_unique<PulseTestServer::PrivateServer>(sines());
            ASSERT_TRUE(server->start());
        }
        canvas = std::make_unique<AudioCanvas>();
        QObject::connect(&graph(), &KivGstBaseGraph::addSourceStatus, &graph(),
                         [this](ADD_SOURCE_STATUS status, int id) { added << qMakePair(int(status), id); },
                         Qt::DirectConnection);
        QObject::connect(&graph(), &KivGstBaseGraph::deleteSinkStatus, &graph(),
                         [this](DELETE_SINK_STATUS status, int id) { deleted << qMakePair(int(status), id); },
                         Qt::DirectConnection);
        ASSERT_TRUE(graph().runGraph());
    }
    void TearDown() override
    {
        if (canvas)
            canvas->stopGraph();
        canvas.reset();
    }

    virtual QList<PulseTestServer::PrivateServer::Sine> sines() const
    {
        return {{QStringLiteral("kiv_tone"), 440, {}}};
    }
    // False for a program that its parent test started on the parent's server.
    virtual bool ownsServer() const { return true; }

    // An input of the server on the canvas, its monitor playing to the server's null sink.
    AudioCaptureSource* addInput(const QString& name)
    {
        const int index = PulseTestServer::sourceIndex(name);
        if (index < 0)
            return nullptr;
        auto* source = new AudioCaptureSource(graph().sourceCreation().takeSourceId(), false, true);
        source->setDevicePath(QStringLiteral("0&&%1").arg(index));
        // The sine inputs' own rate and channels, as the device list gives them.
        source->setProperty(44100, AUDIO_FORMAT_S16LE, 1, AUDIO_INPUT_PULSE);
        source->setAudioMonitor(QStringLiteral("default"), true);
        graph().sourceCreation().reportServerOf(source);
        graph().sources().add(SOURCE_TYPE_AUDIO_CAPTURE, source);
        const int id = source->getId();
        if (!graph().addSourceToGraphAsync(id))
            return nullptr;
        // Longer than the join's own bound, so that the join's answer always comes first.
        const auto answered = [&] {
            return std::any_of(added.begin(), added.end(), [id](const auto& status) { return status.second == id; });
        };
        if (!KivTestEngine::waitFor(answered, 60000) || !added.contains(qMakePair(0, id)))
            return nullptr;
        return source;
    }

    // The tone input, its failures and its returns reported through the graph counted in
    // inputErrors and inputReturns.
    AudioCaptureSource* addWatchedInput()
    {
        AudioCaptureSource* input = addInput(QStringLiteral("kiv_tone"));
        if (!input)
            return nullptr;
        const int inputId = input->getId();
        QObject::connect(&graph(), &KivGstBaseGraph::sourceError, &graph(),
                         [this, inputId](int id) { inputErrors += id == inputId ? 1 : 0; }, Qt::DirectConnection);
        QObject::connect(&graph(), &KivGstBaseGraph::sourceRecovery, &graph(),
                         [this, inputId](int id) { inputReturns += id == inputId ? 1 : 0; }, Qt::DirectConnection);
        return input;
    }

    int record(FILE_FORMAT format, const QString& file)
    {
        KivGstRecordParam param(format, dir.filePath(file));
        return graph().addRecord(param, graph().addEncoder(h264At(QSize(kCanvasWidth, kCanvasHeight))));
    }
    bool stop(int sinkId)
    {
        return graph().deleteSink(sinkId)
               && KivTestEngine::waitFor([&] { return deleted.contains(qMakePair(0, sinkId)); }, 30000);
    }

    std::unique_ptr<PulseTestServer::PrivateServer> server;
    QTemporaryDir dir;
    // Made once the engine runs.
    std::unique_ptr<AudioCanvas> canvas;
    AudioCanvas& graph() { return *canvas; }
    QList<QPair<int, int>> added;
    QList<QPair<int, int>> deleted;
    std::atomic<int> inputErrors{0};
    std::atomic<int> inputReturns{0};
};

// Ten seconds of a continuous input in every container, in an RTMP stream and in the monitor:
// every window of a tenth of a second holds the tone at the input's level.
TEST_F(LiveAudioInputTest, AContinuousInputIsContinuousInEveryOutput)
{
    ASSERT_NE(addInput(QStringLiteral("kiv_tone")), nullptr) << KivTestEngine::logText().right(3000).toStdString();
    OutputTestPeer nginx;
    const int port = OutputTestSupport::freePort();
    const bool streaming = nginx.startRtmpServer(port);
    int streamId = -1;
    if (streaming) {
        KivGstRtmpStreamParam rtmp;
        rtmp.setRtmpStream(QStringLiteral("rtmp://127.0.0.1:%1/live").arg(port), "tone");
        streamId = graph().addStream(rtmp, graph().addEncoder(h264At(QSize(kCanvasWidth, kCanvasHeight))));
        ASSERT_GE(streamId, 0);
    }
    const struct {
        FILE_FORMAT format;
        const char* file;
    } containers[] = {{FILE_FORMAT_MP4, "tone.mp4"}, {FILE_FORMAT_MKV, "tone.mkv"}, {FILE_FORMAT_MOV, "tone.mov"}};
    QList<int> sinks;
    for (const auto& container : containers) {
        sinks << record(container.format, container.file);
        ASSERT_GE(sinks.last(), 0) << container.file;
    }
    // What the monitor plays reaches the null sink; its own monitor hears it meanwhile.
    std::future<QByteArray> monitored = std::async(std::launch::async, [this] {
        return PulseTestServer::record(server->sinkMonitor(), SoundMeasure::kRate, 9);
    });
    // Ten seconds and more of pictures in every output, counted as they reach its sink.
    QList<int> outputs = sinks;
    if (streaming)
        outputs << streamId;
    std::vector<std::unique_ptr<KivTestSinkCount>> counts;
    for (int output : outputs)
        counts.push_back(std::make_unique<KivTestSinkCount>(graph().getPipeline(), output));
    for (const auto& sent : counts) {
        ASSERT_TRUE(sent->waitFor(11 * 30));
    }
    for (int sink : sinks) {
        ASSERT_TRUE(stop(sink));
    }
    if (streaming) {
        ASSERT_TRUE(stop(streamId));
    }

    for (const auto& container : containers) {
        const QList<double> levels = innerLevels(SoundMeasure::decodeAudio(dir.filePath(container.file)));
        EXPECT_GE(levels.size(), 90) << container.file;
        EXPECT_GE(SoundMeasure::shareNear(levels, kToneDb), 0.99)
            << container.file << " " << SoundMeasure::profile(levels, kToneDb).toStdString();
    }
    // From the first sound the reader hears to its end (the monitor joins the null sink while the
    // reader starts), every window holds the tone.
    const QList<double> all = SoundMeasure::windowLevels(monitored.get());
    qsizetype first = 0;
    while (first < all.size() && all[first] < -60)
        ++first;
    const QList<double> heard = all.mid(first + 1, all.size() - first - 3);
    EXPECT_GE(heard.size(), 40) << SoundMeasure::profile(all, kToneDb).toStdString();
    EXPECT_GE(SoundMeasure::shareNear(heard, kToneDb), 0.99) << SoundMeasure::profile(all, kToneDb).toStdString();
    if (!streaming) {
        GTEST_SKIP() << "nginx with the RTMP module is not available: the stream is not checked";
    }
    nginx.stop();
    const QList<double> pushed = innerLevels(SoundMeasure::decodeAudio(nginx.recordDir() + "/tone.flv"));
    EXPECT_GE(pushed.size(), 90);
    EXPECT_GE(SoundMeasure::shareNear(pushed, kToneDb), 0.99) << SoundMeasure::profile(pushed, kToneDb).toStdString();
}

// A busy machine leaves the input's thread waiting 200 ms before each of its pushes to the mixer.
// The server hands the sound over two seconds at a time; while the monitor's branch held the input
// until it had played each handover, the sound reached the mixer only at the end of the mixer's
// wait, and the part that came later was left out: the recording holds all of it.
TEST_F(LiveAudioInputTest, AnInputWhoseThreadWaitsForACoreIsRecordedWhole)
{
    ASSERT_NE(addInput(QStringLiteral("kiv_tone")), nullptr) << KivTestEngine::logText().right(3000).toStdString();
    LateInputThread late(newestInput(graph().audioMixer().element()), 200);
    ASSERT_TRUE(late.attached());
    const int sink = record(FILE_FORMAT_MKV, "late.mkv");
    ASSERT_GE(sink, 0);
    KivTestSinkCount sent(graph().getPipeline(), sink);
    ASSERT_TRUE(sent.waitFor(8 * 30));
    ASSERT_TRUE(stop(sink)) << KivTestEngine::logText().right(6000).toStdString();
    const QList<double> levels = innerLevels(SoundMeasure::decodeAudio(dir.filePath("late.mkv")));
    EXPECT_GE(levels.size(), 40);
    EXPECT_GE(SoundMeasure::shareNear(levels, kToneDb), 0.99) << SoundMeasure::profile(levels, kToneDb).toStdString();
}

// The server hands a handover over a tenth of a second late, as a loaded machine leaves it without
// a core just as it is due: the handover goes on the input's times and the mixer waits for it, so
// the recording holds the tone throughout, where the times started again at its arrival and left
// a hole as long as it was late in the middle of the file.
TEST_F(LiveAudioInputTest, AHandoverThatComesALittleLateIsRecordedWithoutAHole)
{
    ASSERT_NE(addInput(QStringLiteral("kiv_tone")), nullptr) << KivTestEngine::logText().right(3000).toStdString();
    GstElement* mixer = graph().audioMixer().element();
    // When the last handover reached the mixer (microseconds of the monotonic clock), and whether
    // its times begin at the clock: they no longer run ahead of its arrival, as a first handover
    // that came early in the input's start leaves them for a settling time.
    std::atomic<int> handovers{0};
    std::atomic<gint64> lastHandover{0};
    std::atomic<bool> onArrival{false};
    KivTestPadProbe watch(newestInput(mixer), GST_PAD_PROBE_TYPE_BUFFER, [&](GstPadProbeInfo* info) {
        GstBuffer* sound = GST_PAD_PROBE_INFO_BUFFER(info);
        if (GST_BUFFER_DURATION(sound) < GST_SECOND)
            return GST_PAD_PROBE_OK;
        const GstClockTime now = gst_element_get_current_running_time(mixer);
        onArrival = GST_CLOCK_TIME_IS_VALID(now) && now + 50 * GST_MSECOND >= GST_BUFFER_PTS(sound);
        lastHandover = g_get_monotonic_time();
        ++handovers;
        return GST_PAD_PROBE_OK;
    });
    ASSERT_TRUE(watch.attached());
    const int sink = record(FILE_FORMAT_MKV, "late-handover.mkv");
    ASSERT_GE(sink, 0);
    // Once a handover came on its arrival's times, the next is due two seconds after it; the server
    // stops from a tenth of a second before it to a tenth after.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return onArrival.load() && handovers >= 2; }, 20000));
    const gint64 due = lastHandover + 2 * G_USEC_PER_SEC;
    g_usleep(gulong(std::max<gint64>(0, due - 100 * 1000 - g_get_monotonic_time())));
    ASSERT_TRUE(server->pause(200));
    // Two more handovers after the late one are in the file.
    const int paused = handovers;
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return handovers >= paused + 2; }, 15000));
    ASSERT_TRUE(stop(sink)) << KivTestEngine::logText().right(6000).toStdString();
    const QList<double> levels = innerLevels(SoundMeasure::decodeAudio(dir.filePath("late-handover.mkv")));
    EXPECT_GE(levels.size(), 40);
    // A hole of a fifth of a window takes a decibel off it: no window may lack one.
    const auto holes = std::count_if(levels.begin(), levels.end(), [](double level) { return level < kToneDb - 1; });
    EXPECT_EQ(holes, 0) << SoundMeasure::profile(levels, kToneDb).toStdString() << "\n"
                        << KivTestEngine::logText().right(4000).toStdString();
    EXPECT_GE(SoundMeasure::shareNear(levels, kToneDb), 0.99) << SoundMeasure::profile(levels, kToneDb).toStdString();
}

// A test picture and the tone, recorded and stopped while one of them reaches the recording late
// (its encoder's thread waits for a core at each buffer, as on a busy machine): the stop waits for
// the late one, so that each file's sound begins and ends with its picture, within a few frames.
TEST_F(LiveAudioInputTest, SoundBeginsAndEndsWithThePicture)
{
    const int picture = graph().createVideoTestSourceSync(VIDEO_PATTERN_SMPTE, QSize(kCanvasWidth, kCanvasHeight),
                                                          KivGstFrameRate(30, 1));
    ASSERT_GE(picture, 0);
    ASSERT_TRUE(graph().addSourceToGraphSync(picture));
    ASSERT_NE(addInput(QStringLiteral("kiv_tone")), nullptr) << KivTestEngine::logText().right(3000).toStdString();
    const struct {
        FILE_FORMAT format;
        const char* file;
        const char* late;
        int delayMs;
    } cases[] = {{FILE_FORMAT_MP4, "late-picture.mp4", "video_sink", 50},
                 {FILE_FORMAT_MKV, "late-picture.mkv", "video_sink", 50},
                 {FILE_FORMAT_MP4, "late-sound.mp4", "audio_sink", 30}};
    QList<int> sinks;
    std::vector<std::unique_ptr<LateInputThread>> late;
    for (const auto& each : cases) {
        sinks << record(each.format, each.file);
        ASSERT_GE(sinks.last(), 0) << each.file;
        late.push_back(std::make_unique<LateInputThread>(
            recordingInput(graph().getPipeline(), sinks.last(), each.late), each.delayMs));
        ASSERT_TRUE(late.back()->attached()) << each.file;
    }
    // Five seconds of the recording's own picture, however many frames its encoder dropped: the
    // late sound falls further behind with every second the recording runs, and counted in frames a
    // loaded run records for three times as long, more than the stop waits for and more than the
    // sound's room before the mixer.
    KivTestSinkCount sent(graph().getPipeline(), sinks.last());
    ASSERT_TRUE(sent.waitForSeconds(5.0));
    for (int sink : sinks) {
        ASSERT_TRUE(graph().deleteSink(sink));
    }
    for (int sink : sinks) {
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return deleted.contains(qMakePair(0, sink)); }, 30000));
    }
    for (const auto& each : cases) {
        const StreamSpans spans = streamSpans(dir.filePath(each.file));
        ASSERT_GT(spans.video, 3.0) << each.file;
        EXPECT_NEAR(spans.audioStart, spans.videoStart, 0.1) << each.file;
        EXPECT_NEAR(spans.audioEnd, spans.videoEnd, 0.1) << each.file;
    }
    // A file whose sound is short on a loaded machine is read beside what the engine said of the
    // outputs' starts and stops and of the mixer's late inputs.
    if (!HasFailure())
        return;
    QStringList said = KivTestEngine::logText().split(QLatin1Char('\n'));
    said.removeIf([](const QString& line) { return line.contains(QLatin1String("] DEBUG")); });
    ADD_FAILURE() << "the engine's log without its debug lines:\n"
                  << said.join(QLatin1Char('\n')).right(8000).toStdString();
}

// A recording whose picture comes out of its encoder in bursts a second and a half apart, stopped
// at the start of a burst's wait: the stop waits for the slow picture instead of ending it as a
// stalled one, and the file keeps its sound to the end of its picture.
TEST_F(LiveAudioInputTest, ASlowPictureEncoderKeepsTheSoundToTheEndOfThePicture)
{
    const int picture = graph().createVideoTestSourceSync(VIDEO_PATTERN_SMPTE, QSize(kCanvasWidth, kCanvasHeight),
                                                          KivGstFrameRate(30, 1));
    ASSERT_GE(picture, 0);
    ASSERT_TRUE(graph().addSourceToGraphSync(picture));
    ASSERT_NE(addInput(QStringLiteral("kiv_tone")), nullptr) << KivTestEngine::logText().right(3000).toStdString();
    const int sink = record(FILE_FORMAT_MKV, "bursts.mkv");
    ASSERT_GE(sink, 0);
    BurstyPicture bursts(recordingInput(graph().getPipeline(), sink, "video_sink"));
    ASSERT_TRUE(bursts.attached());
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return bursts.holds() >= 3; }, 60000)) << bursts.holds();
    const int held = bursts.holds();
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return bursts.holds() > held; }, 60000));
    ASSERT_TRUE(stop(sink)) << KivTestEngine::logText().right(6000).toStdString();
    const StreamSpans spans = streamSpans(dir.filePath("bursts.mkv"));
    ASSERT_GT(spans.video, 3.0);
    EXPECT_NEAR(spans.audioEnd, spans.videoEnd, 0.1);
    EXPECT_FALSE(KivTestEngine::logText().contains("gets no more media from its encoder"))
        << KivTestEngine::logText().right(6000).toStdString();
}

// A picture and the tone streamed to an RTMP server beside a recording, the stream begun
// after the recording and again alone: what the server received begins and ends its picture
// with its sound, as the recording does.
TEST_F(LiveAudioInputTest, AStreamsPictureBeginsAndEndsWithItsSound)
{
    const int picture = graph().createVideoTestSourceSync(VIDEO_PATTERN_SMPTE, QSize(kCanvasWidth, kCanvasHeight),
                                                          KivGstFrameRate(30, 1));
    ASSERT_GE(picture, 0);
    ASSERT_TRUE(graph().addSourceToGraphSync(picture));
    ASSERT_NE(addInput(QStringLiteral("kiv_tone")), nullptr) << KivTestEngine::logText().right(3000).toStdString();
    OutputTestPeer nginx;
    const int port = OutputTestSupport::freePort();
    if (!nginx.startRtmpServer(port))
        GTEST_SKIP() << "nginx with the RTMP module is not available";
    const auto stream = [&](const char* key) {
        KivGstRtmpStreamParam rtmp;
        rtmp.setRtmpStream(QStringLiteral("rtmp://127.0.0.1:%1/live").arg(port), key);
        return graph().addStream(rtmp, graph().addEncoder(h264At(QSize(kCanvasWidth, kCanvasHeight))));
    };
    const int recording = record(FILE_FORMAT_MP4, "beside.mp4");
    ASSERT_GE(recording, 0);
    KivTestSinkCount recorded(graph().getPipeline(), recording);
    ASSERT_TRUE(recorded.waitFor(30));
    const int beside = stream("beside");
    ASSERT_GE(beside, 0);
    KivTestSinkCount sent(graph().getPipeline(), beside);
    ASSERT_TRUE(sent.waitFor(5 * 30));
    ASSERT_TRUE(stop(beside));
    ASSERT_TRUE(stop(recording));
    const int alone = stream("alone");
    ASSERT_GE(alone, 0);
    KivTestSinkCount sentAlone(graph().getPipeline(), alone);
    ASSERT_TRUE(sentAlone.waitFor(5 * 30));
    ASSERT_TRUE(stop(alone));
    nginx.stop();
    const QStringList received = {dir.filePath("beside.mp4"), nginx.recordDir() + "/beside.flv",
                                  nginx.recordDir() + "/alone.flv"};
    for (const QString& file : received) {
        const StreamSpans spans = streamSpans(file);
        ASSERT_GT(spans.video, 3.0) << file.toStdString();
        EXPECT_NEAR(spans.videoStart, spans.audioStart, 0.034) << file.toStdString();
        EXPECT_NEAR(spans.videoEnd, spans.audioEnd, 0.1) << file.toStdString();
    }
}

// The sound stops coming (its mixer puts out nothing more) a second before the stop: the stop
// waits for it no longer than its bound, says so, and the file holds the picture to the stop.
TEST_F(LiveAudioInputTest, AStopWaitsForSoundThatNoLongerComesWithinItsBound)
{
    ASSERT_NE(addInput(QStringLiteral("kiv_tone")), nullptr) << KivTestEngine::logText().right(3000).toStdString();
    const int sink = record(FILE_FORMAT_MKV, "no-more-sound.mkv");
    ASSERT_GE(sink, 0);
    KivTestSinkCount sent(graph().getPipeline(), sink);
    ASSERT_TRUE(sent.waitFor(3 * 30));
    g_autoptr(GstPad) mixed = gst_element_get_static_pad(graph().audioMixer().element(), "src");
    ASSERT_NE(mixed, nullptr);
    const gulong silenced = gst_pad_add_probe(mixed, GST_PAD_PROBE_TYPE_BUFFER,
                                              [](GstPad*, GstPadProbeInfo*, gpointer) { return GST_PAD_PROBE_DROP; },
                                              nullptr, nullptr);
    ASSERT_TRUE(sent.waitForMore(30));
    ASSERT_TRUE(stop(sink)) << KivTestEngine::logText().right(6000).toStdString();
    gst_pad_remove_probe(mixed, silenced);
    EXPECT_TRUE(KivTestEngine::logText().contains("did not reach its end"))
        << KivTestEngine::logText().right(3000).toStdString();
    const StreamSpans spans = streamSpans(dir.filePath("no-more-sound.mkv"));
    EXPECT_GT(spans.videoEnd, spans.audioEnd + 0.5);
    EXPECT_GT(spans.videoEnd, 3.5);
}

class TwoInputsTest : public LiveAudioInputTest {
protected:
    QList<PulseTestServer::PrivateServer::Sine> sines() const override
    {
        return {{QStringLiteral("kiv_low"), 440, {}}, {QStringLiteral("kiv_high"), 1500, {}}};
    }

    // Seven seconds of pictures recorded (the sound of a new recording may begin a burst later),
    // and both tones in the file's sound: each of two equal tones holds half the power, a
    // frequency between them none.
    void expectBothTonesRecorded(const QString& file)
    {
        const int sink = record(FILE_FORMAT_MP4, file);
        ASSERT_GE(sink, 0);
        KivTestSinkCount sent(graph().getPipeline(), sink);
        ASSERT_TRUE(sent.waitFor(7 * 30));
        ASSERT_TRUE(stop(sink));
        const QByteArray samples = SoundMeasure::decodeAudio(dir.filePath(file));
        ASSERT_GT(samples.size(), SoundMeasure::kRate * 2 * 3);
        EXPECT_GT(SoundMeasure::toneShare(samples, 440), 0.35);
        EXPECT_GT(SoundMeasure::toneShare(samples, 1500), 0.35);
        EXPECT_LT(SoundMeasure::toneShare(samples, 900), 0.01);
    }
};

// Two inputs at once: the recording holds both tones, and neither leaves the other silent.
TEST_F(TwoInputsTest, BothInputsAreInTheRecording)
{
    ASSERT_NE(addInput(QStringLiteral("kiv_low")), nullptr) << KivTestEngine::logText().right(3000).toStdString();
    ASSERT_NE(addInput(QStringLiteral("kiv_high")), nullptr) << KivTestEngine::logText().right(3000).toStdString();
    expectBothTonesRecorded(QStringLiteral("two.mp4"));
}

// A sink elsewhere on the canvas that never prerolls (a branch still starting, an output waiting
// for its peer) holds the pipeline's state while the second input joins: both inputs still join,
// and once that branch is gone a recording holds both tones.
TEST_F(TwoInputsTest, AnInputJoinsWhileAnotherBranchIsStillStarting)
{
    ASSERT_NE(addInput(QStringLiteral("kiv_low")), nullptr) << KivTestEngine::logText().right(3000).toStdString();
    GstElement* starving = gst_element_factory_make("fakesink", nullptr);
    ASSERT_NE(starving, nullptr);
    ASSERT_TRUE(gst_bin_add(GST_BIN(graph().getPipeline()), starving));
    ASSERT_EQ(gst_element_set_state(starving, GST_STATE_PLAYING), GST_STATE_CHANGE_ASYNC);
    AudioCaptureSource* second = addInput(QStringLiteral("kiv_high"));
    gst_element_set_state(starving, GST_STATE_NULL);
    gst_bin_remove(GST_BIN(graph().getPipeline()), starving);
    ASSERT_NE(second, nullptr) << KivTestEngine::logText().right(3000).toStdString();
    expectBothTonesRecorded(QStringLiteral("joined.mp4"));
}

// The graph stops while an input is still starting (its server hands over the first sound up to
// two seconds after it opens): the stop waits for the start to end, answered, and the start
// touches the pipeline no more once the stop is back.
TEST_F(LiveAudioInputTest, TheGraphStopsWhileAnInputIsStarting)
{
    const int index = server->sourceIndexOf(QStringLiteral("kiv_tone"));
    ASSERT_GE(index, 0);
    auto* source = new AudioCaptureSource(graph().sourceCreation().takeSourceId(), false, true);
    const int id = source->getId();
    source->setDevicePath(QStringLiteral("0&&%1").arg(index));
    source->setProperty(44100, AUDIO_FORMAT_S16LE, 1, AUDIO_INPUT_PULSE);
    source->setAudioMonitor(QStringLiteral("default"), true);
    graph().sources().add(SOURCE_TYPE_AUDIO_CAPTURE, source);
    ASSERT_TRUE(graph().addSourceToGraphAsync(id));
    KivTestEngine::waitFor([] { return false; }, 300);
    canvas->stopGraph();
    const bool answered =
        std::any_of(added.begin(), added.end(), [id](const auto& status) { return status.second == id; });
    EXPECT_TRUE(answered) << KivTestEngine::logText().right(3000).toStdString();
    canvas.reset();
}

// The sound server ends mid-recording: the loss is reported once and no return while the server
// stays away, and the recording goes on with the rest of the canvas to its end.
TEST_F(LiveAudioInputTest, AnInputWhoseServerEndsIsReportedAndTheRecordingGoesOn)
{
    ASSERT_NE(addWatchedInput(), nullptr) << KivTestEngine::logText().right(3000).toStdString();
    const std::atomic<int>& errors = inputErrors;
    const int sink = record(FILE_FORMAT_MKV, "restart.mkv");
    ASSERT_GE(sink, 0);
    // Three seconds of pictures before the loss and four after it, counted as they reach the sink.
    KivTestSinkCount sent(graph().getPipeline(), sink);
    ASSERT_TRUE(sent.waitFor(3 * 30));
    server->stop();
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return errors == 1; }, 10000));
    EXPECT_TRUE(KivTestEngine::logText().contains("the sound server of"));
    ASSERT_TRUE(sent.waitForMore(4 * 30));
    ASSERT_TRUE(stop(sink)) << KivTestEngine::logText().right(6000).toStdString();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(inputReturns, 0);

    // The recording holds the pictures it was given, before and after the loss.
    const ProbedMedia file = probeMedia(dir.filePath("restart.mkv"), true);
    ASSERT_TRUE(file.ok);
    EXPECT_EQ(file.framePts.size(), sent.count());
    const QList<double> levels = SoundMeasure::windowLevels(SoundMeasure::decodeAudio(dir.filePath("restart.mkv")));
    ASSERT_GE(levels.size(), 45) << SoundMeasure::profile(levels, kToneDb).toStdString();
    const QList<double> before = levels.mid(2, 15);
    EXPECT_GE(SoundMeasure::shareNear(before, kToneDb), 0.99) << SoundMeasure::profile(levels, kToneDb).toStdString();
}

// The sound server ends mid-recording and comes back on the same socket three seconds later, as
// a desktop's server restarts: the loss is reported, then the return once the server answers, and
// the input's sound is back in the file within two seconds of the server's return, measured on the
// file's own time.
TEST_F(LiveAudioInputTest, AnInputWhoseServerComesBackIsHeardAgain)
{
    ASSERT_NE(addWatchedInput(), nullptr) << KivTestEngine::logText().right(3000).toStdString();
    const std::atomic<int>& errors = inputErrors;
    const int sink = record(FILE_FORMAT_MP4, "back.mp4");
    ASSERT_GE(sink, 0);
    KivTestSinkCount sent(graph().getPipeline(), sink);
    // The sound's own times mark the loss and the return: on a busy machine the picture runs
    // behind or ahead of the sound by more than the windows the checks leave out.
    KivTestSinkCount heard(graph().getPipeline(), sink, "audio_sink");
    ASSERT_TRUE(sent.waitFor(3 * 30));
    server->stop();
    const double lostAt = heard.seconds();
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return errors == 1; }, 10000));
    ASSERT_TRUE(sent.waitForMore(3 * 30));
    EXPECT_EQ(inputReturns, 0) << "a return reported while the server is away";
    ASSERT_TRUE(server->start());
    const double backAt = heard.seconds();
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return inputReturns == 1; }, 15000))
        << KivTestEngine::logText().right(3000).toStdString();
    ASSERT_TRUE(sent.waitForMore(5 * 30));
    ASSERT_TRUE(stop(sink)) << KivTestEngine::logText().right(6000).toStdString();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(inputReturns, 1);

    const QList<double> levels = SoundMeasure::windowLevels(SoundMeasure::decodeAudio(dir.filePath("back.mp4")));
    const QString profile = SoundMeasure::profile(levels, kToneDb);
    const auto window = [](double seconds) { return qsizetype(seconds * 10); };
    ASSERT_GE(levels.size(), window(backAt) + 30) << profile.toStdString();
    EXPECT_GE(SoundMeasure::shareNear(levels.mid(2, window(lostAt) - 4), kToneDb), 0.99) << profile.toStdString();
    // While the server was away the input was silent: the loss is in the file.
    const auto silent = std::count_if(levels.begin() + window(lostAt), levels.begin() + window(backAt),
                                      [](double level) { return level < -60; });
    EXPECT_GE(silent, 3) << profile.toStdString();
    qsizetype back = window(backAt);
    while (back < levels.size() && SoundMeasure::shareNear({levels[back]}, kToneDb) < 1)
        ++back;
    EXPECT_LE(back, window(backAt + 2.0)) << "back at " << backAt << " s: " << profile.toStdString() << "\n"
                                         << KivTestEngine::logText().right(4000).toStdString();
    EXPECT_GE(SoundMeasure::shareNear(levels.mid(back + 1, levels.size() - back - 3), kToneDb), 0.99)
        << profile.toStdString();
}

// The sound server is killed mid-recording and comes back on the same socket four seconds later:
// the file's silence, heard on the sound's own times, lasts no longer than the server was away
// and half a second more.
TEST_F(LiveAudioInputTest, ALostServersSilenceIsNoLongerThanItsOutage)
{
    // Joined once the graph runs, as a microphone added to a running canvas: its first sound is on
    // the clock's own times.
    KivTestEngine::waitFor([] { return false; }, 3000);
    ASSERT_NE(addWatchedInput(), nullptr) << KivTestEngine::logText().right(3000).toStdString();
    const int sink = record(FILE_FORMAT_MKV, "outage.mkv");
    ASSERT_GE(sink, 0);
    KivTestSinkCount sent(graph().getPipeline(), sink);
    ASSERT_TRUE(sent.waitFor(4 * 30));
    QElapsedTimer away;
    away.start();
    server->kill();
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return inputErrors == 1; }, 10000));
    KivTestEngine::waitFor([] { return false; }, int(std::max<qint64>(0, 4000 - away.elapsed())));
    ASSERT_TRUE(server->start());
    const double outage = double(away.elapsed()) / 1000;
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return inputReturns == 1; }, 15000))
        << KivTestEngine::logText().right(3000).toStdString();
    ASSERT_TRUE(sent.waitForMore(5 * 30));
    ASSERT_TRUE(stop(sink)) << KivTestEngine::logText().right(6000).toStdString();

    const QByteArray samples = SoundMeasure::decodeAudioOnItsTimes(dir.filePath("outage.mkv"));
    const QString profile = SoundMeasure::profile(SoundMeasure::windowLevels(samples), kToneDb);
    const double silence = longestSilence(samples);
    EXPECT_GT(silence, 0.5) << "the loss is not in the file: " << profile.toStdString();
    EXPECT_LE(silence, outage + 0.5) << "away " << outage << " s: " << profile.toStdString() << "\n"
                                     << KivTestEngine::logText().right(4000).toStdString();
}

} // namespace

namespace {
const char* kKilledRecordPath = "KIV_KILLED_RECORD_PATH";
const char* kKilledRecordFormat = "KIV_KILLED_RECORD_FORMAT";

// The running time of the newest picture that passed the pad, -1 before the first.
class NewestPicture {
public:
    explicit NewestPicture(GstElement* element)
        : mPad(KivGst::adopt(element ? gst_element_get_static_pad(element, "sink") : nullptr)),
          mProbe(KivGst::share(mPad.get()), GST_PAD_PROBE_TYPE_BUFFER, [this](GstPadProbeInfo* info) {
              note(GST_PAD_PROBE_INFO_BUFFER(info));
              return GST_PAD_PROBE_OK;
          })
    {
    }
    bool attached() const { return mProbe.attached(); }
    gint64 runningTime() const { return mNewest; }

private:
    void note(GstBuffer* buffer)
    {
        g_autoptr(GstEvent) event = gst_pad_get_sticky_event(mPad.get(), GST_EVENT_SEGMENT, 0);
        const GstSegment* segment = nullptr;
        if (!event || !GST_BUFFER_PTS_IS_VALID(buffer))
            return;
        gst_event_parse_segment(event, &segment);
        const guint64 time = gst_segment_to_running_time(segment, GST_FORMAT_TIME, GST_BUFFER_PTS(buffer));
        if (time != GST_CLOCK_TIME_NONE)
            mNewest = gint64(time);
    }

    KivGst::Handle<GstPad> mPad;
    std::atomic<gint64> mNewest{-1};
    KivTestPadProbe mProbe;
};

// A program started by the kill test: the tone of the parent's server is its own.
class KilledRecordingChild : public LiveAudioInputTest {
protected:
    bool ownsServer() const override { return false; }
};
} // namespace

// Runs only as the child of the kill test: a text and the tone on the canvas, recorded until the
// program is killed; says when the canvas has made its picture of 8 s after the recording began.
TEST_F(KilledRecordingChild, DISABLED_RecordsATextAndTheToneUntilKilled)
{
    KivGstTextParam title = textParam(QStringLiteral("On air"));
    const int text = graph().createTextSourceSync(title);
    ASSERT_GE(text, 0);
    ASSERT_TRUE(graph().setOverlayInfo(text, place(0, 0, kCanvasWidth, kCanvasHeight / 2)));
    ASSERT_TRUE(graph().addSourceToGraphSync(text));
    ASSERT_NE(addInput(QStringLiteral("kiv_tone")), nullptr) << KivTestEngine::logText().right(3000).toStdString();
    NewestPicture canvasPicture(graph().videoTee());
    ASSERT_TRUE(canvasPicture.attached());
    // The running time at which the input's last handover reached the mixer.
    GstElement* mixer = graph().audioMixer().element();
    std::atomic<int> handovers{0};
    std::atomic<gint64> handedOver{-1};
    KivTestPadProbe watch(newestInput(mixer), GST_PAD_PROBE_TYPE_BUFFER, [&](GstPadProbeInfo* info) {
        if (GST_BUFFER_DURATION(GST_PAD_PROBE_INFO_BUFFER(info)) >= GST_SECOND) {
            handedOver = gint64(gst_element_get_current_running_time(mixer));
            ++handovers;
        }
        return GST_PAD_PROBE_OK;
    });
    ASSERT_TRUE(watch.attached());
    // The recording begins just before the next handover is due, so that the kill comes as long
    // after a handover as it can.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return handovers >= 2; }, kKivTestFlowTimeoutMs));
    const gint64 last = handedOver;
    ASSERT_TRUE(KivTestEngine::waitFor(
        [&] { return canvasPicture.runningTime() >= last + 1700 * gint64(GST_MSECOND); }, kKivTestFlowTimeoutMs));
    KivGstRecordParam param(FILE_FORMAT(qEnvironmentVariableIntValue(kKilledRecordFormat)),
                            qEnvironmentVariable(kKilledRecordPath));
    const gint64 started = gint64(gst_element_get_current_running_time(graph().getPipeline()));
    const int sink = graph().addRecord(param, graph().addEncoder(h264At(QSize(kCanvasWidth, kCanvasHeight))));
    ASSERT_GE(sink, 0);
    if (KivTestEngine::waitFor([&] { return canvasPicture.runningTime() >= started + 8 * gint64(GST_SECOND); },
                               kKivTestFlowTimeoutMs)) {
        printf("the canvas made 8 s\n");
        fflush(stdout);
    }
    KivTestEngine::waitFor([] { return false; }, 100000);
}

// A text and the tone on the canvas, recorded in each container and the program killed once its
// canvas has made 8 s of picture since the recording began: every file holds the picture and the
// sound up to half a second before the kill. The input hands its sound over two seconds at a
// time: while its handovers were stamped before their arrival by their whole length, the mixer,
// and every output behind it, waited that long, and the files lost about 2 s.
TEST_F(LiveAudioInputTest, AKilledRecordingWithAnInputKeepsAllButItsLastHalfSecond)
{
    const struct {
        FILE_FORMAT format;
        const char* file;
    } containers[] = {{FILE_FORMAT_MP4, "killed.mp4"}, {FILE_FORMAT_MKV, "killed.mkv"}, {FILE_FORMAT_MOV, "killed.mov"}};
    std::vector<std::unique_ptr<QProcess>> children;
    for (const auto& container : containers) {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kKilledRecordPath, dir.filePath(container.file));
        environment.insert(kKilledRecordFormat, QString::number(int(container.format)));
        // A killed child cannot remove its scratch folder: it makes it inside this test's.
        environment.insert(QStringLiteral("TMPDIR"), dir.path());
        child->setProcessEnvironment(environment);
        child->start(QCoreApplication::applicationFilePath(),
                     {"--gtest_also_run_disabled_tests",
                      "--gtest_filter=KilledRecordingChild.DISABLED_RecordsATextAndTheToneUntilKilled"});
        children.push_back(std::move(child));
    }
    ASSERT_TRUE(OutputTestSupport::killEachAfterItSays(children, "the canvas made 8 s", 0, kKivTestFlowTimeoutMs + 30000));
    for (const auto& container : containers) {
        const StreamSpans spans = streamSpans(dir.filePath(container.file));
        EXPECT_GE(spans.video, 7.5) << container.file;
        EXPECT_GE(spans.audio, 7.5) << container.file;
    }
}
