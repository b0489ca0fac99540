#include "../SingleGraphFixture.h"

#include "KivTestBufferCount.h"
#include "../KivTestCaptureGraph.h"
#include "../KivTestSources.h"
#include "MosquittoBroker.h"
#include "OutputTestGraph.h"
#include "WebrtcTestMedia.h"
#include "core/helpers/GraphHelper.h"
#include "device/GraphHelperDevice.h"
#include "graph/variants/KivGstSimpleGraph.h"
#include "device/KivGstDeviceMonitor.h"
#include "source/audio/AudioCaptureSource.h"
#include "device/audio/AudioDevice.h"
#include "core/param/KivGstWebrtcParam.h"
#include "output/encoder/profiles/OpusEncodingProfile.h"
#include "source/webrtc/KivGstWebrtcSource.h"

#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

using CaptureTestElements::Stream;
using CaptureTestElements::TestDevice;
using SimpleGraph = KivTestOpenGraph<KivGstSimpleGraph>;

namespace {
// The sound server moves an idle sink, and its monitor with it, to the rate of whichever stream
// starts on it next; a desktop audio join that another program's playback overtook is tried
// again in the new rate, this many times.
constexpr int kDesktopAudioJoins = 5;
const QString kFormatRefused = QStringLiteral("Failed to commit audio device format to system.");

// The format the desktop audio runs in at this moment.
bool runningFormat(const QString& path, AudioStreamBasicDescription& format)
{
    KivGstDevice::PRODUCT product = KivGstDevice::PRODUCT_NONE;
    int device = -1;
    if (!GraphHelper::getAudioDevicePath(path, product, device))
        return false;
    return AudioDevice(AudioDevice::DEVICE_TYPE_INPUT, unsigned(device)).getStreamFormat(&format) == 0;
}

// The desktop's audio as the device monitor names it; empty without PulseAudio.
QString desktopAudio()
{
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    if (monitor->desktopAudioDeviceSize() == 0)
        return {};
    const QString path = monitor->desktopAudioDevice(0).descriptorPath;
    AudioStreamBasicDescription format;
    return runningFormat(path, format) ? path : QString();
}

// One join in the given format: the source id, or -1 when the graph refused it or never answered.
int joinDesktopAudioIn(SimpleGraph& graph, const QString& path, const AudioStreamBasicDescription& format)
{
    const int id = graph.createDesktopAudioCaptureDeviceSync(path, int(format.mSampleRate), format.mFormat,
                                                             int(format.mChannelsPerFrame));
    if (id < 0)
        return -1;
    QList<ADD_SOURCE_STATUS> answers;
    const QMetaObject::Connection watch = QObject::connect(
        &graph, &KivGstBaseGraph::addSourceStatus, &graph, [&](ADD_SOURCE_STATUS status, int source) {
            if (source == id)
                answers << status;
        });
    // The graph's own start is bounded by seconds; this bound only catches a graph that never answers.
    const bool answered = graph.addSourceToGraphAsync(id)
                          && KivTestEngine::waitFor([&] { return !answers.isEmpty(); }, 20000);
    QObject::disconnect(watch);
    return answered && answers.first() == ADD_SOURCE_STATUS_SUCCESS ? id : -1;
}

// Joins the desktop audio to a running graph the way the capture page does, in the format the
// device runs in just before; the source id, or -1 when the graph refused it for another reason.
int joinDesktopAudio(SimpleGraph& graph, const QString& path)
{
    for (int attempt = 0; attempt < kDesktopAudioJoins; ++attempt) {
        AudioStreamBasicDescription format;
        if (!runningFormat(path, format))
            return -1;
        const int refusedBefore = KivTestEngine::logText().count(kFormatRefused);
        const int id = joinDesktopAudioIn(graph, path, format);
        if (id >= 0)
            return id;
        if (KivTestEngine::logText().count(kFormatRefused) == refusedBefore)
            return -1;
    }
    return -1;
}

// What a WebRTC session carries: H.264 at the card's size and Opus.
KivGstEncodingProfile h264Opus()
{
    ZuririVEV::Encoder::SoftwareH264EncodingProfile video;
    video.setResolution(QSize(320, 240));
    video.setFrameRate(KivGstFrameRate(30, 1));
    ZuririVEV::Encoder::OpusEncodingProfile audio;
    KivGstEncodingProfile profile;
    profile.addVideoProfile(&video);
    profile.addAudioProfile(&audio);
    return profile;
}

KivGstWebrtcParam webrtcSession(const MosquittoBroker& broker, QString uuid, int video, int audio, int encoder)
{
    KivGstWebrtcParam param;
    QString address = broker.uri();
    param.setBrokerAddress(address);
    param.setUuid(uuid);
    param.setVideoSourceId(video);
    param.setAudioSourceId(audio);
    param.setEncoderId(encoder);
    return param;
}

// A receiving graph whose WebRTC source counts what it decodes.
struct WebrtcReceiver {
    KivTestCaptureGraph graph{KivTestCaptureGraph::Video::Flowing, false};
    WebrtcReceivedMedia media;
    KivGstWebrtcSource* source = nullptr;
    int id = -1;

    bool start(KivGstWebrtcParam& param)
    {
        if (!graph.runGraph())
            return false;
        keepIceOnLoopback(graph.getPipeline());
        id = graph.createWebrtcSourceSync(param, QStringLiteral("default"), false);
        source = dynamic_cast<KivGstWebrtcSource*>(graph.findWebrtcSource(id, false));
        if (!source)
            return false;
        media.pipeline = graph.getPipeline();
        source->setMediaCallback(WebrtcReceivedMedia::onMedia, &media);
        return source->createGraph(graph.getPipeline()) && source->syncSourceWithGraph();
    }
    ~WebrtcReceiver()
    {
        if (source)
            source->removeGraph(graph.getPipeline());
        if (id >= 0)
            graph.deleteSource(id);
    }
};
} // namespace

// The capture page's graph: an audio input joins the mixer of a running graph, is recorded with
// the picture, and leaves the mixer again while the recording goes on.
TEST_F(SingleGraphTest, SimpleGraphTakesAnAudioInputWhileRunning)
{
    const QString path = desktopAudio();
    if (path.isEmpty())
        GTEST_SKIP() << "no desktop audio (PulseAudio not answering)";
    TestDevice device(Stream::Raw);
    SimpleGraph graph(false);
    addCard(graph);
    ASSERT_TRUE(graph.runGraph());
    ASSERT_NE(graph.mAudioMixer.element(), nullptr);
    ASSERT_NE(graph.mAudioTee, nullptr);
    KivTestEngine::waitFor([] { return false; }, 300);

    const int id = joinDesktopAudio(graph, path);
    ASSERT_GE(id, 0) << qPrintable(KivTestEngine::logText().right(5000));
    EXPECT_NE(graph.getSourceFromGraph(id), nullptr);
    EXPECT_NE(graph.findAudioSource(id, false)->getMixerSinkPad(), nullptr);
    QTemporaryDir dir;
    const QString file = dir.filePath("take.mkv");
    KivGstRecordSink* sink = startRecording(graph, file, true);
    ASSERT_NE(sink, nullptr);
    KivTestSinkCount sent(graph.getPipeline(), sink->getId());
    ASSERT_TRUE(sent.waitForMore(24)) << sent.count();

    EXPECT_TRUE(graph.removeSourceFromGraphSync(id));
    EXPECT_EQ(graph.getSourceFromGraph(id), nullptr);
    ASSERT_TRUE(sent.waitForMore(9)) << sent.count();
    ASSERT_TRUE(stopRecording(graph, sink));
    const ProbedMedia media = probeMedia(file);
    ASSERT_TRUE(media.ok);
    EXPECT_EQ(media.videoCodec, "h264");
    EXPECT_EQ(media.audioCodec, "aac");
    EXPECT_EQ(decodeMedia(file).videoFrames, sent.count());
}

// A capture the graph refuses takes its device, its monitor and its mixer pad with it: the next
// join starts only its own, not the refused one's beside it.
TEST_F(SingleGraphTest, RefusedAudioInputLeavesNothingInTheGraph)
{
    const QString path = desktopAudio();
    if (path.isEmpty())
        GTEST_SKIP() << "no desktop audio (PulseAudio not answering)";
    TestDevice device(Stream::Raw);
    SimpleGraph graph(false);
    addCard(graph);
    ASSERT_TRUE(graph.runGraph());
    GstElement* mixer = graph.mAudioMixer.element();
    ASSERT_NE(mixer, nullptr);
    // Devices, monitors and mixer inputs, in that order.
    const auto audioParts = [&] {
        const QStringList factories = factoriesIn(graph.getPipeline());
        return std::vector<int>{int(factories.count("pulsesrc")), int(factories.count("pulsesink")),
                                int(mixer->numsinkpads)};
    };
    const std::vector<int> before = audioParts();

    AudioStreamBasicDescription format;
    ASSERT_TRUE(runningFormat(path, format));
    // The sound server moves a sink only between its usual rates, never to these.
    format.mSampleRate = format.mSampleRate == 8000.0 ? 11025.0 : 8000.0;
    const int refusedBefore = KivTestEngine::logText().count(kFormatRefused);
    ASSERT_EQ(joinDesktopAudioIn(graph, path, format), -1);
    ASSERT_GT(KivTestEngine::logText().count(kFormatRefused), refusedBefore);
    EXPECT_EQ(audioParts(), before);

    const int id = joinDesktopAudio(graph, path);
    ASSERT_GE(id, 0) << qPrintable(KivTestEngine::logText().right(5000));
    EXPECT_EQ(audioParts(), (std::vector<int>{before[0] + 1, before[1] + 1, before[2] + 1}));
    EXPECT_TRUE(graph.removeSourceFromGraphSync(id));
    EXPECT_EQ(audioParts(), before);
}

TEST_F(SingleGraphTest, SimpleGraphRefusesOtherKindsAndSynchronousInputsOfManyChannels)
{
    TestDevice device(Stream::Raw);
    SimpleGraph graph(false);
    addCard(graph);
    ASSERT_TRUE(graph.runGraph());
    const int pattern = graph.createVideoTestSourceSync(VIDEO_PATTERN_SNOW, QSize(320, 240),
                                                        KivGstFrameRate(30, 1));
    EXPECT_FALSE(graph.addSourceToGraphSync(pattern));
    EXPECT_TRUE(KivTestEngine::logText().contains("source type not supported [type: 1024]"));

    auto* surround = new AudioCaptureSource(50, false, true);
    surround->setProperty(48000, AUDIO_FORMAT_S16LE, 3, AUDIO_INPUT_ALSA);
    graph.sources().add(SOURCE_TYPE_AUDIO_CAPTURE, surround);
    EXPECT_FALSE(graph.addDynamicSource(50, false));
    EXPECT_TRUE(KivTestEngine::logText().contains("not support sync mode if audio channel is more than 2"));
    EXPECT_FALSE(graph.addDynamicSource(77, true));
    EXPECT_FALSE(graph.removeDynamicSource(50, nullptr, nullptr));
}

// A single film brings its streams after the start: its video gets the graph's video tee with the
// waiting fake sink behind it, its audio a convert bin into the mixer.
TEST_F(SingleGraphTest, FilmStreamsFoundAfterTheStartJoinTheGraph)
{
    SimpleGraph graph(false);
    QList<int> started;
    auto* film = graph.attach<KivTestFilmSource>(SOURCE_TYPE_FILM, &started);
    ASSERT_TRUE(graph.runGraph());
    ASSERT_EQ(started, QList<int>{film->getId()});
    ASSERT_EQ(graph.mVideoTee, nullptr);
    ASSERT_NE(graph.preview().videoFakeSinkBin(), nullptr);

    GstElement* pictures = GraphHelper::addElementToPipeline(graph.getPipeline(), "videotestsrc", nullptr);
    GstElement* tone = GraphHelper::addElementToPipeline(graph.getPipeline(), "audiotestsrc", nullptr);
    g_object_set(pictures, "is-live", TRUE, nullptr);
    g_object_set(tone, "is-live", TRUE, nullptr);
    GstPad* videoPad = gst_element_get_static_pad(pictures, "src");
    GstPad* audioPad = gst_element_get_static_pad(tone, "src");
    GstPad* out = videoPad;
    EXPECT_TRUE(KivGstSingleGraph::mediaFoundCb(KIV_MEDIA_TYPE_VIDEO, videoPad, &graph, &out, film));
    EXPECT_EQ(out, nullptr);
    EXPECT_TRUE(KivGstSingleGraph::mediaFoundCb(KIV_MEDIA_TYPE_AUDIO, audioPad, &graph, &out, film));
    gst_object_unref(videoPad);
    gst_object_unref(audioPad);
    ASSERT_NE(graph.mVideoTee, nullptr);
    EXPECT_EQ(GST_OBJECT_PARENT(graph.preview().videoFakeSinkBin()), GST_OBJECT(graph.getPipeline()));
    EXPECT_NE(film->getAudioSourceLastElement(), nullptr);

    ASSERT_TRUE(GraphHelper::changePipelineState(graph.getPipeline(), GST_STATE_PLAYING));
    GstPad* fakeSinkPad = gst_element_get_static_pad(graph.preview().videoFakeSinkBin(), "sink");
    EXPECT_TRUE(KivTestEngine::waitFor([&] {
        GstCaps* caps = gst_pad_get_current_caps(fakeSinkPad);
        if (caps)
            gst_caps_unref(caps);
        return caps != nullptr;
    }));
    gst_object_unref(fakeSinkPad);
}

// Other multiple-output sources: decoded video reaches the video tee through a raw-video filter.
TEST_F(SingleGraphTest, DecodedVideoOfOtherMediaSourcesReachesTheVideoTee)
{
    SimpleGraph graph(false);
    QList<int> started;
    auto* peer = new KivTestMediaSource(7, SOURCE_TYPE_WEBRTC, &started);
    ASSERT_TRUE(graph.runGraph());
    GstElement* pictures = GraphHelper::addElementToPipeline(graph.getPipeline(), "videotestsrc", nullptr);
    g_object_set(pictures, "is-live", TRUE, nullptr);
    GstPad* pad = gst_element_get_static_pad(pictures, "src");
    GstPad* out = nullptr;
    EXPECT_TRUE(KivGstSingleGraph::mediaFoundCb(KIV_MEDIA_TYPE_VIDEO, pad, &graph, &out, peer));
    gst_object_unref(pad);
    ASSERT_NE(graph.mVideoTee, nullptr);
    GstPad* teeSink = gst_element_get_static_pad(graph.mVideoTee, "sink");
    GstPad* feeder = gst_pad_get_peer(teeSink);
    GstElement* filter = gst_pad_get_parent_element(feeder);
    EXPECT_STREQ(GST_OBJECT_NAME(gst_element_get_factory(filter)), "capsfilter");
    gst_object_unref(filter);
    gst_object_unref(feeder);
    gst_object_unref(teeSink);
    delete peer;
}

// On the capture page's graph, a recording that failed on a full disk leaves the graph as it was:
// the next recording of the same encoder is whole and the graph still stops.
TEST_F(SingleGraphTest, SimpleGraphRecordsAfterARecordingFailedOnAFullDisk)
{
    const QString path = desktopAudio();
    if (path.isEmpty())
        GTEST_SKIP() << "no desktop audio (PulseAudio not answering)";
    TestDevice device(Stream::Raw);
    SimpleGraph graph(false);
    addCard(graph);
    ASSERT_TRUE(graph.runGraph());
    ASSERT_GE(joinDesktopAudio(graph, path), 0);
    QList<QPair<int, int>> deleted;
    QObject::connect(&graph, &KivGstBaseGraph::deleteSinkStatus, &graph,
                     [&](DELETE_SINK_STATUS status, int id) { deleted << qMakePair(int(status), id); },
                     Qt::DirectConnection);
    const auto gone = [&](int id) {
        return KivTestEngine::waitFor([&] {
            return std::any_of(deleted.begin(), deleted.end(), [id](auto p) { return p.second == id; });
        }, 10000);
    };
    using namespace ZuririVEV::Encoder;
    SoftwareH264EncodingProfile video;
    video.setResolution(QSize(320, 240));
    video.setFrameRate(KivGstFrameRate(30, 1));
    SoftwareAacEncodingProfile aac;
    KivGstEncodingProfile profile;
    profile.addVideoProfile(&video);
    profile.addAudioProfile(&aac);
    const int encoder = graph.addEncoder(profile);

    KivGstRecordParam full(FILE_FORMAT_MKV, "/dev/full");
    const int failed = graph.addRecord(full, encoder);
    ASSERT_GE(failed, 0);
    KivTestEngine::waitFor([] { return false; }, 1500);
    ASSERT_TRUE(graph.deleteSink(failed));
    ASSERT_TRUE(gone(failed));
    EXPECT_EQ(deleted.last(), qMakePair(1, failed));

    QTemporaryDir dir;
    KivGstRecordParam good(FILE_FORMAT_MKV, dir.filePath("after.mkv"));
    const int sinkId = graph.addRecord(good, encoder);
    ASSERT_GE(sinkId, 0);
    KivTestSinkCount sent(graph.getPipeline(), sinkId);
    ASSERT_TRUE(sent.waitFor(31)) << sent.count();
    ASSERT_TRUE(graph.deleteSink(sinkId));
    ASSERT_TRUE(gone(sinkId));
    EXPECT_EQ(deleted.last(), qMakePair(0, sinkId));
    const DecodedMedia media = decodeMedia(dir.filePath("after.mkv"));
    EXPECT_EQ(media.errors.toStdString(), "");
    EXPECT_EQ(media.videoFrames, sent.count());

    std::atomic<bool> stopped{false};
    std::unique_ptr<QThread> stopper(QThread::create([&] {
        graph.stopGraph();
        stopped = true;
    }));
    stopper->start();
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return stopped.load(); }, 10000));
    stopper->wait();
}

// The graph's own WebRTC send path, from an NV12 card and from an H.264 camera, each with the
// desktop audio: the engine's receive source in another graph decodes picture and sound.
TEST_F(SingleGraphTest, WebrtcSendsTheGraphsPictureAndSoundFromEveryKindOfCamera)
{
    const QString audioPath = desktopAudio();
    if (audioPath.isEmpty())
        GTEST_SKIP() << "no desktop audio (PulseAudio not answering)";
    START_BROKER(broker);
    const struct {
        Stream stream;
        VIDEO_FORMAT format;
        const char* session;
    } cameras[] = {{Stream::Raw, VIDEO_FORMAT_NV12, "nv12-card"}, {Stream::H264, VIDEO_FORMAT_H264, "h264-camera"}};
    for (const auto& camera : cameras) {
        SCOPED_TRACE(camera.session);
        TestDevice device(camera.stream);
        SimpleGraph sender(false);
        KivTestCaptureCard* card = addCard(sender, KivGstDevice::PRODUCT_NONE, false, camera.format);
        ASSERT_TRUE(sender.runGraph());
        keepIceOnLoopback(sender.getPipeline());
        const int audio = joinDesktopAudio(sender, audioPath);
        ASSERT_GE(audio, 0) << qPrintable(KivTestEngine::logText().right(3000));
        KivGstWebrtcParam param = webrtcSession(broker, QString::fromUtf8(camera.session), card->getId(), audio,
                                                sender.addEncoder(h264Opus()));
        const int sinkId = sender.addWebrtc(param);
        ASSERT_GE(sinkId, 0);

        WebrtcReceiver receiver;
        ASSERT_TRUE(receiver.start(param));
        EXPECT_TRUE(KivTestEngine::waitFor(
            [&] { return receiver.media.video >= 30 && receiver.media.audio >= 30; }, 30000))
            << "video " << receiver.media.video << " audio " << receiver.media.audio
            << qPrintable(KivTestEngine::logText().right(3000));
        g_autoptr(GstCaps) caps = gst_pad_get_current_caps(receiver.source->getVideoSourceLastSrcPad());
        EXPECT_EQ(GraphHelper::getCapsResolution(caps), QSize(320, 240));
        const int ice = sender.getWebrtcStatus(sinkId);
        EXPECT_TRUE(ice == 2 || ice == 3) << ice;
        EXPECT_TRUE(sender.deleteSink(sinkId));
    }
}
