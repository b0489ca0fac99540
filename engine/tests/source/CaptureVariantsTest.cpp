/*
 * Runs the app-fed camera source and the transport stream source over a TestDevice, inside the
 * pipeline that the PipelineTest fixture provides. The camera tests check that the capture has a
 * pipeline of its own, whose state is seen through the device's valve. The transport stream tests
 * start the codec probe, wait for its finishParsingMediaType signal and, where codecs were found,
 * build the graph from them. In each test the TestDevice comes before the source, since probe and
 * graph both open the device.
 */
#include "source/AppVideoCaptureSource.h"
#include "source/VideoAudioCaptureSource.h"

#include "CaptureTestElements.h"
#include "KivTestEngine.h"
#include "PipelineTest.h"
#include "core/helpers/GraphHelper.h"
#include "platform/KivVideoDeviceReader.h"

#include <QSignalSpy>

#include <gst/gst.h>

#include <gtest/gtest.h>

#include <atomic>

using CaptureTestElements::Stream;
using CaptureTestElements::TestDevice;
using ZuririVEV::Source2::AppVideoCaptureSource;

namespace {

class CaptureVariantsTest : public PipelineTest {
protected:
    // Ends an output in a fakesink and counts the buffers that reach it; null when the link fails.
    // The count is raised on a streaming thread, so it is atomic and must stay alive until the
    // pipeline has stopped.
    GstElement* endIn(GstElement* output, std::atomic<int>* buffers)
    {
        GstElement* sink = GraphHelper::addElementToPipeline(mPipeline, "fakesink", nullptr);
        g_object_set(sink, "sync", FALSE, nullptr);
        if (!gst_element_link(output, sink))
            return nullptr;
        GstPad* pad = gst_element_get_static_pad(sink, "sink");
        gst_pad_add_probe(
            pad, GST_PAD_PROBE_TYPE_BUFFER,
            [](GstPad*, GstPadProbeInfo*, gpointer data) {
                ++*static_cast<std::atomic<int>*>(data);
                return GST_PAD_PROBE_OK;
            },
            buffers, nullptr);
        gst_object_unref(pad);
        return sink;
    }

};

// A transport stream with H.264 and AAC, parsed and built like the graph does.
class TsSource : public VideoAudioCaptureSource {
public:
    TsSource() : VideoAudioCaptureSource(12, true, true) {}
};

} // namespace

TEST_F(CaptureVariantsTest, BuiltInCameraPreviewsThroughAnAppSource)
{
    TestDevice device(Stream::Raw);
    AppVideoCaptureSource source(8, false, true, false);
    source.setDevicePath(QStringLiteral("0&&0&&1452&&34068&&1"));
    source.setBuiltIn(true);
    source.setProperty(QSize(320, 240), VIDEO_FORMAT_NV12, KivGstFrameRate(30, 1));
    // The built-in camera cannot be held exclusively: the request is refused and logged.
    EXPECT_FALSE(source.enableDeviceExclusivity(true));
    EXPECT_TRUE(KivTestEngine::logText().contains(
        "Unsupported. Set device exclusivity of source ID 8 to false."));
    ASSERT_TRUE(source.createGraph(mPipeline));
    EXPECT_EQ(factoryOf(source.getSourceElement()), "appsrc");

    std::atomic<int> buffers{0};
    ASSERT_NE(endIn(source.getDecodeOutputElement(), &buffers), nullptr);
    gst_element_set_state(mPipeline, GST_STATE_PLAYING);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return buffers > 10; }));
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return source.getSourceFps() > 0.0; }, 3000));

    // A graph that asks for no more data gets none queued; asking again resumes the flow. The
    // graph's side stands still meanwhile: an appsrc that hands a frame on asks for the next one
    // itself once its queue is empty.
    GstPad* out = gst_element_get_static_pad(source.getSourceElement(), "src");
    // Returning OK from a blocking probe keeps the pad blocked, so the appsrc cannot hand on a
    // frame and ask for more by itself until the probe is removed.
    const gulong hold = gst_pad_add_probe(
        out, GST_PAD_PROBE_TYPE_BLOCK_DOWNSTREAM, [](GstPad*, GstPadProbeInfo*, gpointer) { return GST_PAD_PROBE_OK; },
        nullptr, nullptr);
    // Emitted by hand in place of a full queue, which makes the source stop pushing.
    g_signal_emit_by_name(source.getSourceElement(), "enough-data");
    // The condition never holds, so this simply lets 400 ms pass, about 12 frames at 30 per
    // second.
    KivTestEngine::waitFor([] { return false; }, 400);
    guint64 queued = 0;
    g_object_get(source.getSourceElement(), "current-level-buffers", &queued, nullptr);
    // A frame already on its way when the graph asked may still come; 400 ms bring 12 more.
    EXPECT_LE(queued, 1u);
    // Taken while the pad is still blocked, so growth beyond it can only come from frames passed
    // after the release.
    const int before = buffers;
    gst_pad_remove_probe(out, hold);
    gst_object_unref(out);
    g_signal_emit_by_name(source.getSourceElement(), "need-data", 0u);
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return buffers > before + 5; }));

    // The capture runs in a pipeline of its own, which stops with the source's removal.
    EXPECT_EQ(device.readerState(), GST_STATE_PLAYING);
    gst_element_set_state(mPipeline, GST_STATE_NULL);
    EXPECT_TRUE(source.removeGraph(mPipeline));
    // The device still holds a reference to the valve, so its state can be read after the capture
    // pipeline is gone.
    EXPECT_EQ(device.readerState(), GST_STATE_NULL);
}

TEST_F(CaptureVariantsTest, RemovingTheBuiltInCameraStopsItsCapturePipeline)
{
    TestDevice device(Stream::Raw);
    AppVideoCaptureSource source(8, false, true, false);
    source.setDevicePath(QStringLiteral("0&&0&&1452&&34068&&1"));
    source.setProperty(QSize(160, 120), VIDEO_FORMAT_YUY2, KivGstFrameRate(30, 1));
    ASSERT_TRUE(source.createGraph(mPipeline));
    EXPECT_EQ(device.openings(), 1);

    // A second build on top of the running one is refused and stops the capture.
    GstElement* other = gst_pipeline_new(nullptr);
    // Refused before the device is opened again, which is why openings() stays at 1 below.
    EXPECT_FALSE(source.createGraph(other));
    EXPECT_TRUE(KivTestEngine::logText().contains("capture pipeline is not null"));
    EXPECT_EQ(device.readerState(), GST_STATE_NULL);
    EXPECT_EQ(device.openings(), 1);
    gst_object_unref(other);
    // The elements of the first build are still in mPipeline after the refusal, and this call
    // takes them all out.
    EXPECT_TRUE(source.removeGraph(mPipeline));
    EXPECT_EQ(GST_BIN(mPipeline)->numchildren, 0);
}

TEST_F(CaptureVariantsTest, TransportStreamCodecsAreFoundAndBothBranchesDecode)
{
    TestDevice device(Stream::Ts);
    TsSource source;
    source.setDevicePath(QStringLiteral("13&&0&&3419&&1&&5"));
    source.setProperty(QSize(320, 240), VIDEO_FORMAT_MPEGTS, KivGstFrameRate(30, 1));
    source.setAudioMonitor(QStringLiteral("default"), false);
    // The spy is connected before the probe starts, because some results are reported from within
    // startCodecParser itself.
    QSignalSpy parsed(&source, &VideoAudioCaptureSource::finishParsingMediaType);
    source.startCodecParser();
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return parsed.count() == 1; }, 8000));
    // Argument 1 of the signal is the status.
    EXPECT_EQ(parsed.at(0).at(1).value<SOURCE_STATUS>(), SOURCE_STATUS_SUCCESS);
    EXPECT_EQ(source.getVideoCodec(), MEDIA_CODEC_H264);
    EXPECT_EQ(source.getAudioCodec(), MEDIA_CODEC_AAC);
    EXPECT_EQ(source.getVideoMediaFormat(), VIDEO_FORMAT_MPEGTS);

    // Built only now: the decoders are chosen by the codecs that the probe has found.
    ASSERT_TRUE(source.createGraph(mPipeline));
    EXPECT_EQ(factoryOf(source.getDecodeOutputElement()), "avdec_h264");
    EXPECT_EQ(factoryOf(source.getAudioDecodeOutputElement()), "queue");
    ASSERT_NE(source.getAudioSourceTeeElement(), nullptr);
    std::atomic<int> video{0}, audio{0};
    ASSERT_NE(endIn(source.getDecodeOutputElement(), &video), nullptr);
    ASSERT_NE(endIn(source.getAudioDecodeOutputElement(), &audio), nullptr);
    gst_element_set_state(mPipeline, GST_STATE_PLAYING);
    // Both counters must pass 5, so a stall in either branch fails the test.
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return video > 5 && audio > 5; }, 8000));
    gst_element_set_state(mPipeline, GST_STATE_NULL);
    EXPECT_TRUE(source.removeGraph(mPipeline));
    EXPECT_EQ(GST_BIN(mPipeline)->numchildren, 2); // only the test's two sinks
}

TEST_F(CaptureVariantsTest, ProbeReportsFailureWithoutBothCodecsOrReader)
{
    // TsVideo has a video codec but no audio codec; H264 is a bare elementary stream that the
    // probe cannot take as a transport stream. Both are set up as VIDEO_FORMAT_MPEGTS, so the
    // probe does start.
    for (Stream stream : {Stream::TsVideo, Stream::H264}) { // no audio; no transport stream
        TestDevice device(stream);
        TsSource source;
        source.setDevicePath(QStringLiteral("0&&0&&1&&1&&1"));
        source.setProperty(QSize(320, 240), VIDEO_FORMAT_MPEGTS, KivGstFrameRate(30, 1));
        QSignalSpy parsed(&source, &VideoAudioCaptureSource::finishParsingMediaType);
        source.startCodecParser();
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return parsed.count() == 1; }, 8000));
        EXPECT_EQ(parsed.at(0).at(1).value<SOURCE_STATUS>(), SOURCE_STATUS_FAILURE);
        // Leaves 300 ms for a second report, which must not come: a probe reports once.
        KivTestEngine::waitFor([] { return false; }, 300);
        EXPECT_EQ(parsed.count(), 1);
    }
    EXPECT_TRUE(KivTestEngine::logText().contains("the stream lacks a video or an audio codec"));
    {
        TestDevice device(Stream::Ts);
        TsSource source;
        source.setDevicePath(QStringLiteral("0&&0&&1&&1&&1"));
        // The format set on the source decides here, not the stream: the device does deliver a
        // transport stream, but the source is told H.264.
        source.setProperty(QSize(320, 240), VIDEO_FORMAT_H264, KivGstFrameRate(30, 1));
        QSignalSpy parsed(&source, &VideoAudioCaptureSource::finishParsingMediaType);
        source.startCodecParser();
        // No wait is needed, as the refusal is signalled before startCodecParser returns.
        ASSERT_EQ(parsed.count(), 1);
        EXPECT_EQ(parsed.at(0).at(1).value<SOURCE_STATUS>(), SOURCE_STATUS_NOT_SUPPORTED);
    }
    // Without a reader element (no v4l2src) the probe fails at once.
    KivVideoDeviceReader::setFactory([](int, void*) -> GstElement* { return nullptr; }, nullptr);
    TsSource source;
    source.setProperty(QSize(320, 240), VIDEO_FORMAT_MPEGTS, KivGstFrameRate(30, 1));
    QSignalSpy parsed(&source, &VideoAudioCaptureSource::finishParsingMediaType);
    source.startCodecParser();
    // Cleared before the checks, since a failing ASSERT leaves the test and would carry this
    // factory over to later ones.
    KivVideoDeviceReader::setFactory(nullptr, nullptr);
    ASSERT_EQ(parsed.count(), 1);
    EXPECT_EQ(parsed.at(0).at(1).value<SOURCE_STATUS>(), SOURCE_STATUS_FAILURE);
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to create v4l2src element"));
}

TEST_F(CaptureVariantsTest, ProbeOfASilentDeviceTimesOut)
{
    TestDevice device(Stream::App); // opens, but never delivers anything
    TsSource source;
    source.setDevicePath(QStringLiteral("0&&0&&1&&1&&1"));
    source.setProperty(QSize(320, 240), VIDEO_FORMAT_MPEGTS, KivGstFrameRate(30, 1));
    QSignalSpy parsed(&source, &VideoAudioCaptureSource::finishParsingMediaType);
    source.startCodecParser();
    // The limit follows the probe's own timeout with 2 seconds to spare, so a change of that
    // constant needs no change here.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return parsed.count() == 1; },
                                       VideoAudioCaptureSource::kCodecProbeTimeoutMs + 2000));
    EXPECT_EQ(parsed.at(0).at(1).value<SOURCE_STATUS>(), SOURCE_STATUS_FAILURE);
    EXPECT_TRUE(KivTestEngine::logText().contains("the codec probe got no answer in time"));
}

TEST_F(CaptureVariantsTest, StreamWithoutAacBuildsNoAudioCapsFilter)
{
    TestDevice device(Stream::TsOpus);
    TsSource source;
    source.setDevicePath(QStringLiteral("0&&0&&1&&1&&1"));
    source.setProperty(QSize(320, 240), VIDEO_FORMAT_MPEGTS, KivGstFrameRate(30, 1));
    QSignalSpy parsed(&source, &VideoAudioCaptureSource::finishParsingMediaType);
    source.startCodecParser();
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return parsed.count() == 1; }, 8000));
    // The probe does recognise Opus; it is the graph that refuses it, as its audio branch cannot
    // be built without AAC.
    EXPECT_EQ(source.getAudioCodec(), MEDIA_CODEC_OPUS);
    EXPECT_FALSE(source.createGraph(mPipeline));
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to create capsfilter of audio capture source"));
}
