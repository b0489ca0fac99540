/*
 * Attaches a desktop audio input to a running capture graph, records with it, takes it out during
 * the recording and probes the finished file. The input's path and format come from desktopAudio,
 * and the test is skipped when that finds none. A second test covers the refusals: an unsupported
 * source type, a synchronous input with too many channels, and ids that are unknown or not
 * attached.
 */
#include "SingleGraphFixture.h"

#include "OutputTestGraph.h"
#include "core/GraphHelper.h"
#include "core/graph/KivGstSimpleGraph.h"
#include "device/KivGstDeviceMonitor.h"
#include "source/audio/AudioCaptureSource.h"
#include "source/audio/AudioDevice.h"

#include <QTemporaryDir>

using CaptureTestElements::Stream;
using CaptureTestElements::TestDevice;
using SimpleGraph = KivTestOpenGraph<KivGstSimpleGraph>;

namespace {
// The desktop's audio as the device monitor names it, in the format it runs at; empty without
// PulseAudio.
QString desktopAudio(AudioStreamBasicDescription& format)
{
    // The path comes back empty when there is no device, when its path cannot be resolved, or when
    // its format cannot be read. The caller may use the format only if the path is not empty.
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    if (monitor->desktopAudioDeviceSize() == 0)
        return {};
    const QString path = monitor->desktopAudioDevice(0).descriptorPath;
    KivGstDevice::PRODUCT product = KivGstDevice::PRODUCT_NONE;
    int device = -1;
    if (!GraphHelper::getAudioDevicePath(path, product, device))
        return {};
    if (AudioDevice(AudioDevice::DEVICE_TYPE_INPUT, unsigned(device)).getStreamFormat(&format) != 0)
        return {};
    return path;
}
} // namespace

// The capture page's graph: an audio input joins the mixer of a running graph, is recorded with
// the picture, and leaves the mixer again while the recording goes on.
TEST_F(SingleGraphTest, SimpleGraphTakesAnAudioInputWhileRunning)
{
    AudioStreamBasicDescription format;
    const QString path = desktopAudio(format);
    if (path.isEmpty())
        GTEST_SKIP() << "no desktop audio (PulseAudio not answering)";
    // Declared before the graph, so it is destroyed after it and outlasts the graph that uses it.
    TestDevice device(Stream::Raw);
    SimpleGraph graph(false);
    addCard(graph);
    ASSERT_TRUE(graph.runGraph());
    // The mixer and the tee are there before the desktop input is created, so the input can join
    // without a restart of the graph.
    ASSERT_NE(graph.mAudioMixer, nullptr);
    ASSERT_NE(graph.mAudioTee, nullptr);
    KivTestEngine::waitFor([] { return false; }, 300);

    const int id = graph.createDesktopAudioCaptureDeviceSync(path, int(format.mSampleRate), format.mFormat,
                                                             int(format.mChannelsPerFrame));
    ASSERT_GE(id, 0);
    QList<int> added;
    // Only successes are collected, so a failed attachment shows up as a timeout of the wait
    // below, which prints the end of the log.
    QObject::connect(&graph, &KivGstBaseGraph::addSourceStatus, &graph,
                     [&](ADD_SOURCE_STATUS status, int source) {
                         if (status == ADD_SOURCE_STATUS_SUCCESS)
                             added << source;
                     });
    ASSERT_TRUE(graph.addSourceToGraphAsync(id));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return added.contains(id); }, 8000))
        << qPrintable(KivTestEngine::logText().right(5000));
    EXPECT_NE(graph.getSourceFromGraph(id), nullptr);
    // Being listed in the graph is not enough: the mixer pad shows that the input is really
    // connected.
    EXPECT_NE(graph.findAudioSource(id, false)->getMixerSinkPad(), nullptr);
    QTemporaryDir dir;
    const QString file = dir.filePath("take.mkv");
    KivGstRecordSink* sink = startRecording(graph, file, true);
    ASSERT_NE(sink, nullptr);
    KivTestEngine::waitFor([] { return false; }, 800);

    // The recording is still running here; the pause after the removal gives it a stretch without
    // the input.
    EXPECT_TRUE(graph.removeSourceFromGraphSync(id));
    EXPECT_EQ(graph.getSourceFromGraph(id), nullptr);
    KivTestEngine::waitFor([] { return false; }, 300);
    ASSERT_TRUE(stopRecording(graph, sink));
    const ProbedMedia media = probeMedia(file);
    ASSERT_TRUE(media.ok);
    EXPECT_EQ(media.videoCodec, "h264");
    EXPECT_EQ(media.audioCodec, "aac");
    // The pauses of 800 ms and 300 ms add up to about 1.1 seconds of recording, so 0.8 leaves room
    // for a slow start.
    EXPECT_GT(media.duration, 0.8);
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

    // The source goes straight into the graph's list, so addDynamicSource finds id 50 without a
    // real device. Three channels is the smallest count above the limit of 2, and the limit
    // applies because the call passes false for async.
    auto* surround = new AudioCaptureSource(50, false, true);
    surround->setProperty(48000, AUDIO_FORMAT_S16LE, 3, AUDIO_INPUT_ALSA);
    graph.mAudioCaptureSources << surround;
    EXPECT_FALSE(graph.addDynamicSource(50, false));
    EXPECT_TRUE(KivTestEngine::logText().contains("not support sync mode if audio channel is more than 2"));
    // No source has id 77. Id 50 is known but was refused above, so there is nothing attached to
    // remove.
    EXPECT_FALSE(graph.addDynamicSource(77, true));
    EXPECT_FALSE(graph.removeDynamicSource(50, nullptr, nullptr));
}
