#include "source/VideoCaptureSource.h"

#include "CaptureTestElements.h"
#include "KivTestEngine.h"
#include "PipelineTest.h"
#include "core/system/CpuArchitectureDetector.h"
#include "core/helpers/GraphHelper.h"
#include "core/system/OperatingSystemVersion.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gst/app/gstappsrc.h>
#include <gst/video/video.h>

#include <gtest/gtest.h>

#include <sched.h>
#include <unistd.h>

using CaptureTestElements::Stream;
using CaptureTestElements::TestDevice;
using ZuririVEV::AppleUtility::OperatingSystemVersion;

namespace {

// Opens the protected steps of the capture source to the tests.
class CaptureSourceUnderTest : public VideoCaptureSource {
public:
    explicit CaptureSourceUnderTest(bool multipleOutput = false)
        : VideoCaptureSource(11, multipleOutput, true, false)
    {
    }
    using VideoCaptureSource::updateSourcePluginOutputFormat;
    VIDEO_FORMAT requestedFormat() const { return mRequestedCaptureFormat; }
    GstElement* decoder() const { return mDecoderElement; }
};

int intProperty(GstElement* element, const char* name)
{
    int value = -1;
    g_object_get(element, name, &value, nullptr);
    return value;
}

class VideoCaptureSourceTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        CaptureTestElements::registerVendorCaptureElements();
        mSavedMajor = OperatingSystemVersion::mMajor;
    }

    void TearDown() override
    {
        OperatingSystemVersion::mMajor = mSavedMajor;
        PipelineTest::TearDown();
    }

    // Builds the source and ends its decoded output in a fakesink.
    bool build(VideoCaptureSource& source)
    {
        if (!source.createGraph(mPipeline))
            return false;
        GstElement* sink = GraphHelper::addElementToPipeline(mPipeline, "fakesink", nullptr);
        return gst_element_link(source.getDecodeOutputElement(), sink);
    }

    bool play() { return GraphHelper::changePipelineState(mPipeline, GST_STATE_PLAYING); }

    int mSavedMajor = -1;
};

struct ChoiceCase {
    const char* path;
    int systemMajor;
    VIDEO_FORMAT format;
    ZuririVEV::VIDEO_CAPTURE_SOURCE_PLUGIN expected;
};

} // namespace

TEST_F(VideoCaptureSourceTest, CaptureElementChoiceFollowsModelSystemAndFormatInEitherOrder)
{
    using namespace ZuririVEV;
    const ChoiceCase cases[] = {
        {"2&&0&&3419&&10822&&5", 11, VIDEO_FORMAT_NV12, VIDEO_CAPTURE_SOURCE_PLUGIN_KIVUVCSRC},
        {"2&&0&&3419&&10822&&5", 12, VIDEO_FORMAT_NV12, VIDEO_CAPTURE_SOURCE_PLUGIN_AVFVIDEOSRC},
        {"4&&0&&3419&&1&&5", -1, VIDEO_FORMAT_H264, VIDEO_CAPTURE_SOURCE_PLUGIN_AVFVIDEOSRC},
        {"5&&0&&3419&&1&&5", 10, VIDEO_FORMAT_H264, VIDEO_CAPTURE_SOURCE_PLUGIN_KIVUVCSRC},
        {"3&&0&&3419&&19751&&5", -1, VIDEO_FORMAT_P010_10LE, VIDEO_CAPTURE_SOURCE_PLUGIN_KIVUVCSRC},
        {"3&&0&&3419&&19751&&5", -1, VIDEO_FORMAT_NV12, VIDEO_CAPTURE_SOURCE_PLUGIN_AVFVIDEOSRC},
        {"21&&0&&3419&&1&&5", -1, VIDEO_FORMAT_P010_10LE, VIDEO_CAPTURE_SOURCE_PLUGIN_KIVUVCSRC},
        {"1&&4&&3419&&1&&5", -1, VIDEO_FORMAT_YUY2, VIDEO_CAPTURE_SOURCE_PLUGIN_KIVCMIOSRC},
        {"0&&1&&1133&&2085&&9", 11, VIDEO_FORMAT_MJPG, VIDEO_CAPTURE_SOURCE_PLUGIN_AVFVIDEOSRC},
    };
    for (const ChoiceCase& c : cases) {
        OperatingSystemVersion::mMajor = c.systemMajor;
        for (bool pathFirst : {true, false}) {
            VideoCaptureSource source(1, false, true, false);
            const auto setPath = [&] { source.setDevicePath(QString::fromUtf8(c.path)); };
            const auto setFormat = [&] { source.setProperty(QSize(1280, 720), c.format, KivGstFrameRate(30, 1)); };
            pathFirst ? (setPath(), setFormat()) : (setFormat(), setPath());
            EXPECT_EQ(source.getSuitableSourcePlugin(), c.expected)
                << c.path << " on " << c.systemMajor << " format " << c.format << " path first "
                << pathFirst;
        }
    }
    EXPECT_EQ(VideoCaptureSourcePlugin::getPluginName(VIDEO_CAPTURE_SOURCE_PLUGIN(7)), "avfvideosrc");
}

TEST_F(VideoCaptureSourceTest, CaptureElementIsConfiguredByItsKind)
{
    OperatingSystemVersion::mMajor = 11;
    CaptureSourceUnderTest uvc;
    uvc.setDevicePath(QStringLiteral("2&&3&&3419&&10822&&5"));
    uvc.setProperty(QSize(1920, 1080), VIDEO_FORMAT_NV12, KivGstFrameRate(60, 1));
    GstElement* element = uvc.createCaptureElement();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(factoryOf(element), "kivuvcsrc");
    EXPECT_EQ(intProperty(element, "vid"), 3419);
    EXPECT_EQ(intProperty(element, "pid"), 10822);
    EXPECT_EQ(intProperty(element, "location-id"), 5);
    EXPECT_EQ(intProperty(element, "do-timestamp"), 1);
    gst_object_unref(gst_object_ref_sink(element));

    CaptureSourceUnderTest cmio;
    cmio.setDevicePath(QStringLiteral("1&&4&&3419&&1&&5"));
    element = cmio.createCaptureElement();
    EXPECT_EQ(factoryOf(element), "kivcmiosrc");
    EXPECT_EQ(intProperty(element, "device-index"), 4);
    EXPECT_EQ(intProperty(element, "do-timestamp"), 1);
    gst_object_unref(gst_object_ref_sink(element));

    const std::pair<VIDEO_FORMAT, int> avfFormats[] = {
        {VIDEO_FORMAT_YUY2, 3}, {VIDEO_FORMAT_UYVY, 4}, {VIDEO_FORMAT_NV12, 5},
        {VIDEO_FORMAT_MJPG, 1}, {VIDEO_FORMAT_H264, 6}, {VIDEO_FORMAT_BGRA, 2},
        {VIDEO_FORMAT_H265, 0}, {VIDEO_FORMAT_P010_10LE, 0}, {VIDEO_FORMAT_BGRx, 0},
    };
    for (const auto& [format, captureFormat] : avfFormats) {
        CaptureSourceUnderTest avf;
        avf.setDevicePath(QStringLiteral("0&&2&&1133&&2085&&9"));
        avf.setProperty(QSize(640, 480), format, KivGstFrameRate(30, 1));
        avf.updateSourcePluginOutputFormat();
        element = avf.createCaptureElement();
        EXPECT_EQ(factoryOf(element), "avfvideosrc");
        EXPECT_EQ(intProperty(element, "device-index"), 2);
        EXPECT_EQ(intProperty(element, "capture-format"), captureFormat) << "format " << format;
        gst_object_unref(gst_object_ref_sink(element));
    }
}

TEST_F(VideoCaptureSourceTest, PathWithoutDeviceIndexGivesAnUnconfiguredElement)
{
    CaptureSourceUnderTest source;
    source.setDevicePath(QStringLiteral("7"));
    source.setProperty(QSize(640, 480), VIDEO_FORMAT_MJPG, KivGstFrameRate(30, 1));
    source.updateSourcePluginOutputFormat();
    GstElement* element = source.createCaptureElement();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(intProperty(element, "capture-format"), 0);
    EXPECT_TRUE(KivTestEngine::logText().contains("Failed to get device index."));
    gst_object_unref(gst_object_ref_sink(element));
}

TEST_F(VideoCaptureSourceTest, ExclusivityIsOnlyForTheAvfElement)
{
    OperatingSystemVersion::mMajor = 11;
    VideoCaptureSource uvc(23, false, true, false);
    uvc.setDevicePath(QStringLiteral("2&&0&&3419&&10822&&5"));
    EXPECT_FALSE(uvc.enableDeviceExclusivity(true));
    EXPECT_TRUE(KivTestEngine::logText().contains(
        "Unsupported. Set device exclusivity of source ID 23 to false."));

    CaptureSourceUnderTest avf;
    avf.setDevicePath(QStringLiteral("0&&0&&1133&&2085&&9"));
    EXPECT_TRUE(avf.enableDeviceExclusivity(true));
    GstElement* element = avf.createCaptureElement();
    EXPECT_EQ(intProperty(element, "lock-device-mode"), 1);
    gst_object_unref(gst_object_ref_sink(element));
}

TEST_F(VideoCaptureSourceTest, AvfOutputFormatTable)
{
    const std::pair<VIDEO_FORMAT, VIDEO_FORMAT> rows[] = {
        {VIDEO_FORMAT_YUY2, VIDEO_FORMAT_YUY2}, {VIDEO_FORMAT_UYVY, VIDEO_FORMAT_UYVY},
        {VIDEO_FORMAT_NV12, VIDEO_FORMAT_NV12}, {VIDEO_FORMAT_BGRA, VIDEO_FORMAT_BGRA},
        {VIDEO_FORMAT_MJPG, VIDEO_FORMAT_NV12}, {VIDEO_FORMAT_H264, VIDEO_FORMAT_NV12},
        {VIDEO_FORMAT_YV12, VIDEO_FORMAT_NV12}, {VIDEO_FORMAT_I420, VIDEO_FORMAT_YUY2},
        {VIDEO_FORMAT_P010_10LE, VIDEO_FORMAT_YUY2}, {VIDEO_FORMAT_H265, VIDEO_FORMAT_YUY2},
    };
    for (const auto& [requested, output] : rows) {
        EXPECT_EQ(VideoCaptureSource::avfOutputFormat(requested, false), output) << requested;
        CaptureSourceUnderTest source;
        source.setDevicePath(QStringLiteral("0&&0&&1133&&2085&&9"));
        source.setProperty(QSize(640, 480), requested, KivGstFrameRate(30, 1));
        source.updateSourcePluginOutputFormat();
        EXPECT_EQ(source.getVideoMediaFormat(), output);
        EXPECT_EQ(source.requestedFormat(), requested);
    }
    EXPECT_EQ(VideoCaptureSource::avfOutputFormat(VIDEO_FORMAT_MJPG, true), VIDEO_FORMAT_BGRA);
}

TEST_F(VideoCaptureSourceTest, MjpegCaptureMeasuresThirtyFramesAndReadsZeroAfterAStall)
{
    TestDevice device(Stream::Mjpeg);
    VideoCaptureSource source(4, false, true, false);
    source.setDevicePath(QStringLiteral("0&&0&&1133&&2085&&9"));
    source.setProperty(QSize(640, 480), VIDEO_FORMAT_MJPG, KivGstFrameRate(30, 1));
    ASSERT_TRUE(build(source));
    EXPECT_EQ(source.getVideoMediaFormat(), VIDEO_FORMAT_NV12);
    EXPECT_DOUBLE_EQ(source.getSourceFps(), 0.0);
    ASSERT_TRUE(play());
    // The device is read as MJPEG and decoded by jpegdec inside the capture element.
    bool hasJpegDecoder = false;
    GstIterator* it = gst_bin_iterate_recurse(GST_BIN(source.getSourceElement()));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        hasJpegDecoder |= factoryOf(GST_ELEMENT(g_value_get_object(&item))) == "jpegdec";
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    EXPECT_TRUE(hasJpegDecoder);

    ASSERT_TRUE(KivTestEngine::waitFor([&] { return source.getSourceFps() > 0.0; }, 3000));
    KivTestEngine::waitFor([] { return false; }, 1200);
    EXPECT_NEAR(source.getSourceFps(), 30.0, 3.0);

    device.stall(true);
    KivTestEngine::waitFor([] { return false; }, 3300);
    EXPECT_DOUBLE_EQ(source.getSourceFps(), 0.0);
    device.stall(false);
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return source.getSourceFps() > 20.0; }, 3000));
}

TEST_F(VideoCaptureSourceTest, SnapshotWritesAPngOfTheSourceSize)
{
    TestDevice device(Stream::Mjpeg);
    VideoCaptureSource source(5, false, true, false);
    source.setDevicePath(QStringLiteral("0&&0&&1133&&2085&&9"));
    source.setProperty(QSize(320, 240), VIDEO_FORMAT_MJPG, KivGstFrameRate(30, 1));
    QSignalSpy status(&source, &VideoCaptureSource::takeSnapshotStatus);
    EXPECT_FALSE(source.takeSnapshot(IMAGE_FORMAT_PNG, QStringLiteral("/tmp/never.png")));
    EXPECT_TRUE(KivTestEngine::logText().contains("no decode output"));
    ASSERT_TRUE(build(source));
    ASSERT_TRUE(play());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("snapshot.png"));
    ASSERT_TRUE(source.takeSnapshot(IMAGE_FORMAT_PNG, path));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return status.count() == 1; }));
    EXPECT_EQ(status.at(0).at(0).value<SNAPSHOT_STATUS>(), SNAPSHOT_STATUS_SUCCESS);
    EXPECT_EQ(status.at(0).at(1).toInt(), 5);
    EXPECT_EQ(CaptureTestElements::probePictureSize(path), QStringLiteral("320x240"));
    KivTestEngine::waitFor([] { return false; }, 300);
    EXPECT_EQ(status.count(), 1);
}

TEST_F(VideoCaptureSourceTest, UvcMjpegIsDecodedByTheSourcesJpegDecoder)
{
    OperatingSystemVersion::mMajor = 11;
    TestDevice device(Stream::Mjpeg);
    CaptureSourceUnderTest source;
    source.setDevicePath(QStringLiteral("2&&0&&3419&&10822&&5"));
    source.setProperty(QSize(320, 240), VIDEO_FORMAT_MJPG, KivGstFrameRate(30, 1));
    ASSERT_TRUE(build(source));
    EXPECT_EQ(factoryOf(source.decoder()), "jpegdec");
    EXPECT_EQ(source.getDecodeOutputElement(), source.decoder());
    ASSERT_TRUE(play());
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return source.getSourceFps() > 0.0; }, 3000));
}

TEST_F(VideoCaptureSourceTest, PassThroughH264DecodesFromTheTeeWithAvdec)
{
    OperatingSystemVersion::mMajor = 11;
    TestDevice device(Stream::H264);
    CaptureSourceUnderTest source(true);
    source.setDevicePath(QStringLiteral("2&&0&&3419&&10822&&5"));
    source.setProperty(QSize(320, 240), VIDEO_FORMAT_H264, KivGstFrameRate(30, 1));
    ASSERT_TRUE(build(source));
    EXPECT_NE(source.getSourceTeeElement(), nullptr);
    ASSERT_EQ(factoryOf(source.decoder()), "avdec_h264");
    // A thread for each processor the process may use, not one for each of the machine's: each
    // of them holds a frame of its own.
    cpu_set_t usable;
    CPU_ZERO(&usable);
    ASSERT_EQ(sched_getaffinity(0, sizeof usable, &usable), 0);
    int threads = -1;
    g_object_get(source.decoder(), "max-threads", &threads, nullptr);
    EXPECT_EQ(threads, CPU_COUNT(&usable)) << "machine processors: " << sysconf(_SC_NPROCESSORS_CONF);
    ASSERT_TRUE(play());
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return source.getSourceFps() > 0.0; }, 4000));
}

TEST_F(VideoCaptureSourceTest, DecoderChoiceAndRawFormats)
{
    OperatingSystemVersion::mMajor = 11;
    TestDevice device(Stream::Mjpeg);
    CaptureSourceUnderTest vaapi;
    vaapi.setDevicePath(QStringLiteral("2&&0&&3419&&10822&&5"));
    vaapi.setProperty(QSize(320, 240), VIDEO_FORMAT_MJPG, KivGstFrameRate(30, 1));
    vaapi.setDecoder(VIDEO_DECODER_VAAPI);
    if (vaapi.createGraph(mPipeline)) {
        EXPECT_EQ(factoryOf(vaapi.decoder()), "vaapijpegdec");
    }

    GstElement* other = gst_pipeline_new(nullptr);
    CaptureSourceUnderTest unknown;
    unknown.setDevicePath(QStringLiteral("2&&0&&3419&&10822&&5"));
    unknown.setProperty(QSize(320, 240), VIDEO_FORMAT_MJPG, KivGstFrameRate(30, 1));
    unknown.setDecoder(VIDEO_DECODER(2));
    EXPECT_FALSE(unknown.createGraph(other));
    EXPECT_TRUE(KivTestEngine::logText().contains("unknown decoder 2"));
    gst_object_unref(other);

    other = gst_pipeline_new(nullptr);
    CaptureSourceUnderTest raw;
    raw.setDevicePath(QStringLiteral("0&&0&&1133&&2085&&9"));
    raw.setProperty(QSize(320, 240), VIDEO_FORMAT_NV12, KivGstFrameRate(30, 1));
    ASSERT_TRUE(raw.createGraph(other));
    EXPECT_EQ(raw.decoder(), nullptr);
    EXPECT_EQ(factoryOf(raw.getDecodeOutputElement()), "capsfilter");
    gst_object_unref(other);

    other = gst_pipeline_new(nullptr);
    CaptureSourceUnderTest h265;
    h265.setDevicePath(QStringLiteral("2&&0&&3419&&10822&&5"));
    h265.setProperty(QSize(320, 240), VIDEO_FORMAT_H265, KivGstFrameRate(30, 1));
    EXPECT_FALSE(h265.createGraph(other));
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to create caps"));
    gst_object_unref(other);
}

TEST_F(VideoCaptureSourceTest, Rt61At1080OpensTheDeviceOnceAt720First)
{
    TestDevice device(Stream::Raw);
    // Openings during the build: the temporary pipeline's, and the kivuvcsrc stand-in's own,
    // which opens its reader when it is made; avfvideosrc opens its device only when it starts.
    const std::tuple<VIDEO_FORMAT, QSize, int> rows[] = {
        {VIDEO_FORMAT_NV12, QSize(1920, 1080), 1},
        {VIDEO_FORMAT_MJPG, QSize(1920, 1080), 1},
        {VIDEO_FORMAT_NV12, QSize(1280, 720), 0},
        {VIDEO_FORMAT_P010_10LE, QSize(1920, 1080), 1},
    };
    for (const auto& [format, size, openings] : rows) {
        GstElement* pipeline = gst_pipeline_new(nullptr);
        const int before = device.openings();
        VideoCaptureSource source(2, false, true, false);
        source.setDevicePath(QStringLiteral("3&&0&&3419&&19751&&5"));
        source.setProperty(size, format, KivGstFrameRate(30, 1));
        source.createGraph(pipeline);
        EXPECT_EQ(device.openings() - before, openings) << format << " " << size.height();
        source.removeGraph(pipeline);
        gst_object_unref(pipeline);
    }
}

TEST_F(VideoCaptureSourceTest, Rd47H264OnArmOpensTheDeviceInMjpegFirst)
{
    using ZuririVEV::AppleUtility::CpuArchitectureDetector;
    TestDevice device(Stream::Mjpeg);
    const int savedArchitecture = CpuArchitectureDetector::g_CpuArchitecture;
    // The temporary pipeline's is the only opening: avfvideosrc opens its device when it starts.
    const std::tuple<int, int, VIDEO_FORMAT, int> rows[] = {
        {CpuArchitectureDetector::ARM64, 12, VIDEO_FORMAT_H264, 1},
        {CpuArchitectureDetector::X86_64, 12, VIDEO_FORMAT_H264, 0},
        {CpuArchitectureDetector::ARM64, 12, VIDEO_FORMAT_MJPG, 0},
    };
    for (const auto& [architecture, major, format, openings] : rows) {
        CpuArchitectureDetector::g_CpuArchitecture = architecture;
        OperatingSystemVersion::mMajor = major;
        GstElement* pipeline = gst_pipeline_new(nullptr);
        const int before = device.openings();
        VideoCaptureSource source(6, false, true, false);
        source.setDevicePath(QStringLiteral("5&&0&&3419&&1&&5"));
        source.setProperty(QSize(320, 240), format, KivGstFrameRate(30, 1));
        EXPECT_TRUE(source.createGraph(pipeline));
        EXPECT_EQ(device.openings() - before, openings) << architecture << " format " << format;
        source.removeGraph(pipeline);
        gst_object_unref(pipeline);
    }
    CpuArchitectureDetector::g_CpuArchitecture = savedArchitecture;
}

TEST_F(VideoCaptureSourceTest, AnalogGrabberIsDeinterlacedBehindTheProbes)
{
    TestDevice device(Stream::Raw);
    CaptureSourceUnderTest source;
    source.setDevicePath(QStringLiteral("15&&0&&7504&&1&&5"));
    source.setProperty(QSize(320, 240), VIDEO_FORMAT_NV12, KivGstFrameRate(30, 1));
    ASSERT_TRUE(source.createGraph(mPipeline));
    GstElement* output = source.getDecodeOutputElement();
    GstIterator* it = GST_IS_BIN(output) ? gst_bin_iterate_elements(GST_BIN(output)) : nullptr;
    GValue item = G_VALUE_INIT;
    bool found = false;
    while (it && gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        found |= factoryOf(GST_ELEMENT(g_value_get_object(&item))) == "gldeinterlace";
        g_value_reset(&item);
    }
    g_value_unset(&item);
    if (it)
        gst_iterator_free(it);
    ASSERT_TRUE(found) << "decode output " << factoryOf(output).toStdString();
    // The probes and the snapshot tap stay on the caps filter in front of the deinterlacer.
    GstElement* before = GraphHelper::getBeforeElement(output);
    EXPECT_EQ(factoryOf(before), "capsfilter");
    gst_object_unref(before);

    GstElement* sink = GraphHelper::addElementToPipeline(mPipeline, "fakesink", nullptr);
    ASSERT_TRUE(gst_element_link(output, sink));
    ASSERT_TRUE(play());
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return source.getSourceFps() > 0.0; }, 3000));
    gst_element_set_state(mPipeline, GST_STATE_NULL);
    EXPECT_TRUE(source.removeGraph(mPipeline));
    EXPECT_EQ(GST_BIN(mPipeline)->numchildren, 1); // only the test's fakesink
}

TEST_F(VideoCaptureSourceTest, EndOfTheDeviceStreamIsReported)
{
    TestDevice device(Stream::Raw, 10);
    VideoCaptureSource source(9, false, true, false);
    source.setDevicePath(QStringLiteral("0&&0&&1133&&2085&&9"));
    source.setProperty(QSize(160, 120), VIDEO_FORMAT_YUY2, KivGstFrameRate(30, 1));
    QSignalSpy stopped(&source, &VideoCaptureSource::deviceStopped);
    ASSERT_TRUE(build(source));
    ASSERT_TRUE(play());
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return stopped.count() == 1; }));
    EXPECT_EQ(stopped.at(0).at(0).toInt(), 9);
    EXPECT_TRUE(source.isEos());
    EXPECT_TRUE(source.removeGraph(mPipeline));
    EXPECT_FALSE(source.isEos());
}

TEST_F(VideoCaptureSourceTest, RebuildRestartsTheFrameCount)
{
    TestDevice device(Stream::Raw);
    VideoCaptureSource source(3, false, true, false);
    source.setDevicePath(QStringLiteral("0&&0&&1133&&2085&&9"));
    source.setProperty(QSize(160, 120), VIDEO_FORMAT_YUY2, KivGstFrameRate(30, 1));
    ASSERT_TRUE(build(source));
    ASSERT_TRUE(play());
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return source.getSourceFps() > 0.0; }, 3000));
    gst_element_set_state(mPipeline, GST_STATE_NULL);
    ASSERT_TRUE(source.removeGraph(mPipeline));
    EXPECT_EQ(GST_BIN(mPipeline)->numchildren, 1); // only the test's fakesink
    GstElement* sink = GST_ELEMENT(GST_BIN(mPipeline)->children->data);
    gst_bin_remove(GST_BIN(mPipeline), sink);

    ASSERT_TRUE(build(source));
    ASSERT_TRUE(play());
    KivTestEngine::waitFor([] { return false; }, 1500);
    EXPECT_NEAR(source.getSourceFps(), 30.0, 3.0);
}
