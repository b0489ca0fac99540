/*
 * Creates video, audio and widget sources in a capture graph, adds and removes them, and checks
 * the ids, the reported statuses and the elements that result. CreationLog collects the status
 * signals, because an asynchronous call returns before its outcome is known, while a synchronous
 * one answers through its return value. A refused creation returns -1. The tests with desktop
 * audio need a device that PulseAudio offers and skip themselves without one; some of them first
 * ask for the format it runs in.
 */
#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"

#include "device/GraphHelperDevice.h"
#include "device/KivGstAudioDevice.h"
#include "device/KivGstDeviceMonitor.h"
#include "core/helpers/GraphHelper.h"
#include "source/VideoCaptureSource.h"
#include "source/audio/AudioCaptureSource.h"
#include "device/audio/AudioDevice.h"

#include <QElapsedTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
// Keeps the statuses of creations and of additions apart, each paired with the source's id. The
// connected lambdas hold a pointer to this object, so it must stay where it was built.
struct CreationLog {
    QList<QPair<int, int>> created;
    QList<QPair<int, int>> added;

    explicit CreationLog(KivGstBaseGraph* graph)
    {
        // A direct connection appends within the emit itself, so the list can be read after a call
        // without running an event loop.
        QObject::connect(graph, &KivGstBaseGraph::createSourceStatus, graph,
                         [this](SOURCE_STATUS s, int id) { created << qMakePair(int(s), id); },
                         Qt::DirectConnection);
        QObject::connect(graph, &KivGstBaseGraph::addSourceStatus, graph,
                         [this](ADD_SOURCE_STATUS s, int id) { added << qMakePair(int(s), id); },
                         Qt::DirectConnection);
    }
};

// The desktop's audio as the device monitor names it; empty without PulseAudio.
QString desktopAudioPath()
{
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    if (monitor->desktopAudioDeviceSize() == 0)
        return {};
    return monitor->desktopAudioDevice(0).descriptorPath;
}

// Finds the device behind the path and asks it for its current stream format. The format is filled
// in only when the result is true; an unknown path or a failed query gives false.
bool runningFormat(const QString& path, AudioStreamBasicDescription& format)
{
    KivGstDevice::PRODUCT product = KivGstDevice::PRODUCT_NONE;
    int device = -1;
    if (!GraphHelper::getAudioDevicePath(path, product, device))
        return false;
    // getStreamFormat() reports success as 0. The index is cast to unsigned only after the lookup
    // has succeeded.
    return AudioDevice(AudioDevice::DEVICE_TYPE_INPUT, unsigned(device)).getStreamFormat(&format) == 0;
}

const KivGstFrameRate kRate(30, 1);
} // namespace

TEST(KivGstBaseGraphCaptureSourcesTest, IdsCountUpAndRefusedCreationsTakeNone)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    CreationLog log(&graph);
    const int first = graph.createVideoTestSourceAsync(VIDEO_PATTERN_SNOW, QSize(320, 240), kRate);
    // Refused on its arguments before an id is handed out, so the next creation gets 1, not 2.
    EXPECT_EQ(graph.createVideoCaptureDeviceAsync("cam", QSize(640, 480), VIDEO_FORMAT_NV12, kRate, true,
                                                  false, VIDEO_DECODER_SOFTWARE, "", false),
              -1);
    EXPECT_TRUE(KivTestEngine::logText().contains("Source transformation is only supported on PIP"));
    const int second = graph.createVideoTestSourceSync(VIDEO_PATTERN_SNOW, QSize(320, 240), kRate);
    // The synchronous form refuses in the same way, here with MPEGTS as the format, and the next
    // id is 2.
    EXPECT_EQ(graph.createVideoCaptureDeviceSync("cam", QSize(640, 480), VIDEO_FORMAT_MPEGTS, kRate,
                                                 false, false, VIDEO_DECODER_SOFTWARE, "", false),
              -1);
    const int third = graph.createVideoTestSourceAsync(VIDEO_PATTERN_SNOW, QSize(320, 240), kRate);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 2);
    // Only the asynchronous creations report.
    EXPECT_EQ(log.created, (QList<QPair<int, int>>{{0, 0}, {0, 2}}));
    EXPECT_NE(graph.findVideoTestSource(1, false), nullptr);
}

TEST(KivGstBaseGraphCaptureSourcesTest, RefusedSynchronousCreationLeavesTheLockFree)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    // Times the two calls together: a lock left held by the refused one would keep the next
    // creation waiting past the limit.
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(graph.createAudioCaptureDeviceSync("no such device", "", false, 48000,
                                                 AUDIO_FORMAT_S16LE, 2),
              -1);
    EXPECT_TRUE(KivTestEngine::logText().contains("Invaild device parameters"));
    // Id 0 also shows that the refused call before it used none.
    EXPECT_EQ(graph.createVideoTestSourceSync(VIDEO_PATTERN_SNOW, QSize(320, 240), kRate), 0);
    EXPECT_LT(timer.elapsed(), 2000);
}

TEST(KivGstBaseGraphCaptureSourcesTest, TestPatternShowsInTheGraph)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::None, false);
    const int id = graph.createVideoTestSourceSync(VIDEO_PATTERN_SNOW, QSize(320, 240), kRate);
    // The new source is known by its id from the creation on, but it has to be added before it
    // counts as part of the graph.
    EXPECT_TRUE(graph.addSourceToGraphSync(id));
    EXPECT_NE(graph.getSourceFromGraph(id), nullptr);
    EXPECT_EQ(graph.findVideoTestSource(id, false)->getType(), SOURCE_TYPE_VIDEO_TEST);
}

// A desktop capture at 48000 Hz mono reaches the 44100 Hz stereo mixer through four converters,
// channels first.
TEST(KivGstBaseGraphCaptureSourcesTest, DesktopAudioJoinsTheMixerThroughItsConvertBin)
{
    KivTestEngine::start();
    const QString path = desktopAudioPath();
    if (path.isEmpty())
        GTEST_SKIP() << "no desktop audio (PulseAudio not answering)";
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::None);
    // Created before the graph runs, so that runGraph() itself has to connect the source to the
    // mixer.
    const int id = graph.createDesktopAudioCaptureDeviceSync(path, 48000, AUDIO_FORMAT_S16LE, 1);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(graph.runGraph());
    // The lookup returns the general source type; the convert bin and the mixer pad are reached
    // through the capture type.
    auto* source = dynamic_cast<AudioCaptureSource*>(graph.findAudioSource(id, false));
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->getConvertAudioBin(), nullptr);
    EXPECT_EQ(factoriesOf(source->getConvertAudioBin()),
              (QStringList{"audioconvert", "capsfilter", "audioresample", "capsfilter"}));
    ASSERT_NE(source->getMixerSinkPad(), nullptr);
    EXPECT_TRUE(gst_pad_is_linked(source->getMixerSinkPad()));
}

// The graph's audio start: readiness, format check, mixer, state, attachment, status.
TEST(KivGstBaseGraphCaptureSourcesTest, DesktopAudioStartsAndStopsInARunningGraph)
{
    KivTestEngine::start();
    const QString path = desktopAudioPath();
    if (path.isEmpty())
        GTEST_SKIP() << "no desktop audio (PulseAudio not answering)";
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::None);
    CreationLog log(&graph);
    ASSERT_TRUE(graph.runGraph());
    // Waits up to five seconds for the pipeline's state change to finish, so that the source is
    // added to a graph that has settled.
    gst_element_get_state(graph.getPipeline(), nullptr, nullptr, 5 * GST_SECOND);
    // The start waits for the device to run in the requested format: ask for the one it runs in.
    AudioStreamBasicDescription format;
    ASSERT_TRUE(runningFormat(path, format));
    const int id = graph.createDesktopAudioCaptureDeviceSync(path, int(format.mSampleRate), format.mFormat,
                                                             int(format.mChannelsPerFrame));
    ASSERT_GE(id, 0);

    // True only says that the start was accepted. The outcome comes later as a status, for which
    // up to eight seconds are allowed.
    EXPECT_TRUE(graph.addSourceToGraphAsync(id));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !log.added.isEmpty(); }, 8000));
    EXPECT_EQ(log.added.first(), qMakePair(int(ADD_SOURCE_STATUS_SUCCESS), id));
    EXPECT_NE(graph.getSourceFromGraph(id), nullptr);

    QElapsedTimer timer;
    timer.start();
    // The synchronous removal does its work before it returns, so the source must be gone at once,
    // and the time limit catches a removal that hangs.
    EXPECT_TRUE(graph.removeSourceFromGraphSync(id));
    EXPECT_LT(timer.elapsed(), 6000);
    EXPECT_EQ(graph.getSourceFromGraph(id), nullptr);
}

// An audio start fails at once when the device did not open, and after about half a second of
// polling when the device never runs in the asked format.
TEST(KivGstBaseGraphCaptureSourcesTest, AudioStartFailsWhenTheDeviceIsNotReady)
{
    KivTestEngine::start();
    const QString path = desktopAudioPath();
    if (path.isEmpty())
        GTEST_SKIP() << "no desktop audio (PulseAudio not answering)";
    AudioStreamBasicDescription running;
    ASSERT_TRUE(runningFormat(path, running));
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::None);
    CreationLog log(&graph);
    const int closed = graph.createDesktopAudioCaptureDeviceSync(path, 48000, AUDIO_FORMAT_S16LE, 2);
    // Any rate the device is not running at will do: a device at 44100 Hz is asked for 8000, and
    // one already at 8000 is asked for 11025.
    const int rate = running.mSampleRate == 8000.0 ? 11025 : 8000;
    const int mismatched = graph.createDesktopAudioCaptureDeviceSync(path, rate, AUDIO_FORMAT_S16LE, 1);

    QElapsedTimer timer;
    timer.start();
    // Called by hand in place of the device's own report; false says that the device did not open,
    // so the failure comes without any polling.
    graph.onAudioCaptureSourceReady(closed, false);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return log.added.size() == 1; }));
    EXPECT_EQ(log.added.last(), qMakePair(int(ADD_SOURCE_STATUS_FAILURE), closed));
    EXPECT_TRUE(KivTestEngine::logText().contains(
        QString("Failed to create the audio capture source %1.").arg(closed)));

    timer.restart();
    // The device is reported as open here, so the start goes on to compare formats and gives up
    // only when the polling runs out.
    graph.onAudioCaptureSourceReady(mismatched, true);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return log.added.size() == 2; }, 3000));
    // Slightly below the half second, to leave room for timer rounding. A failure that came sooner
    // would mean that the format was not polled for.
    EXPECT_GE(timer.elapsed(), 450);
    EXPECT_EQ(log.added.last(), qMakePair(int(ADD_SOURCE_STATUS_FAILURE), mismatched));
    EXPECT_TRUE(KivTestEngine::logText().contains("Failed to commit audio device format to system."));
    EXPECT_EQ(graph.getSourceFromGraph(mismatched), nullptr);
}

TEST(KivGstBaseGraphCaptureSourcesTest, WidgetSourcesAreFiledUnderTheirKind)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    CreationLog log(&graph);
    QWidget widget;
    // Both forms draw from the same row of ids, but only the asynchronous one leaves an entry in
    // the log, as for the test patterns.
    const int async = graph.createQWidgetSourceAsync(&widget, 50);
    const int sync = graph.createQWidgetSourceSync(&widget, 50);
    EXPECT_EQ(async, 0);
    EXPECT_EQ(sync, 1);
    EXPECT_EQ(log.created, (QList<QPair<int, int>>{{0, 0}}));
    ASSERT_NE(graph.findQWidgetSource(sync, false), nullptr);
    // The lookup by kind has to find the source created synchronously, which never reported a
    // status.
    EXPECT_EQ(graph.findQWidgetSource(sync, false)->getType(), SOURCE_TYPE_QWIDGET);
    EXPECT_TRUE(KivTestEngine::logText().contains("interval: 50"));
    EXPECT_TRUE(graph.addSourceToGraphSync(sync));
    EXPECT_NE(graph.getSourceFromGraph(sync), nullptr);
}

// A capture source may use the beauty-face stage only in a graph kind that carries it.
TEST(KivGstBaseGraphCaptureSourcesTest, BeautyFaceFollowsTheGraphKind)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    for (const bool carried : {false, true}) {
        // Set before the creation, and each pass makes a new source, so the result shows the value
        // that held when that source was made.
        graph.beautyFace = carried;
        const int id = graph.createVideoCaptureDeviceAsync("cam", QSize(640, 480), VIDEO_FORMAT_NV12,
                                                           kRate, VIDEO_DECODER_SOFTWARE, "", false);
        // A failed creation would leave nothing to find, so the null check after the cast covers
        // that case as well as a source of another type.
        auto* source = dynamic_cast<VideoCaptureSource*>(graph.findVideoSource(id, false));
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->isEnableBeautyFaceFeature(), carried);
    }
}
