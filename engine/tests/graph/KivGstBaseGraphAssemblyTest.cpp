/*
 * Checks which GStreamer elements the capture graph picks for a given format, output and size, by
 * comparing the factory names of a built bin, in stream order, with a list. The preview tests only
 * build the bin and then read its pads and sink properties. Most of the later tests run a graph
 * and look at its tees, its audio drain and its encoder branch. KivTestEngine::start() comes
 * before any graph is made, and a refusal is recognised by its text in the engine's log. Pads
 * taken from an element come with a reference, which the test gives back itself.
 */
#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"
#include "KivTestSoftwareGl.h"

#include "core/display/KivGstQWidgetRenderer.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>

namespace {
QString padOwner(GstPad* pad)
{
    // The parent comes back with its own reference, so the name is copied into the QString before
    // that reference is dropped.
    GstElement* owner = gst_pad_get_parent_element(pad);
    const QString name = QString::fromUtf8(GST_OBJECT_NAME(gst_element_get_factory(owner)));
    gst_object_unref(owner);
    return name;
}

// Builds preview bins without running anything, for OpenGL on a GPU unless a test says otherwise.
class PreviewBin : public testing::Test {
protected:
    // The graph is held by pointer because it may be made only after the engine has started, while
    // the other members already exist by then.
    void SetUp() override
    {
        KivTestEngine::start();
        graph = std::make_unique<KivTestCaptureGraph>();
    }
    // Declared first, so the setting is in place before the graph is made and is undone only after
    // the graph has gone.
    ScopedRoad gpu{"0"};
    std::unique_ptr<KivTestCaptureGraph> graph;
    QWidget view;
    // Keeps a pointer to the view, so it has to be declared after it.
    KivGstQWidgetRenderer renderer{&view};
};
} // namespace

TEST_F(PreviewBin, OpenGlRgbaNeedsNoColourConversion)
{
    EXPECT_EQ(graph->buildPreviewBin(&renderer),
              (QStringList{"queue", "glupload", "glimagesinkelement"}));
    EXPECT_EQ(padOwner(graph->preview().frameCountPad()), "glupload");
    // Both start at the opposite of the expected value, so a property that could not be read fails
    // the test instead of passing by luck.
    gboolean doRender = TRUE;
    gboolean sync = TRUE;
    g_object_get(graph->preview().previewSink(), "do-render", &doRender, "sync", &sync, nullptr);
    EXPECT_FALSE(doRender);
    EXPECT_FALSE(sync);
    EXPECT_EQ(QString(GST_OBJECT_NAME(gst_element_get_factory(graph->preview().overlayAnchor()))), "glupload");
}

TEST_F(PreviewBin, P010GoesThroughVideoConvertFirst)
{
    // The format is read when the bin is built, so it has to be set first. The capsfilter behind
    // videoconvert pins what the converter puts out; without one the converter is free to settle
    // on any format both neighbours accept.
    graph->videoFormat = VIDEO_FORMAT_P010_10LE;
    EXPECT_EQ(graph->buildPreviewBin(&renderer),
              (QStringList{"queue", "videoconvert", "capsfilter", "glupload", "glcolorconvert",
                           "glimagesinkelement"}));
}

// Where OpenGL is drawn on the CPU, frames from system memory are converted and scaled before the
// upload, whatever their format; frames are still counted and snapshots taken at the canvas's size.
TEST_F(PreviewBin, SoftwareGlConvertsAndScalesBeforeTheUpload)
{
    // Takes over from the fixture's "0" until the end of this test.
    ScopedRoad software("1");
    for (VIDEO_FORMAT format : {VIDEO_FORMAT_NV12, VIDEO_FORMAT_P010_10LE}) {
        // A new graph for each format, so that no bin left from the previous pass plays a part.
        KivTestCaptureGraph canvas;
        canvas.videoFormat = format;
        EXPECT_EQ(canvas.buildPreviewBin(&renderer),
                  (QStringList{"queue", "videoconvertscale", "capsfilter", "glupload", "glimagesinkelement"}))
            << format;
        // The queue is ahead of videoconvertscale, so its pad sees frames before they are scaled;
        // the overlay anchor is the upload, which comes after the scaling.
        EXPECT_EQ(padOwner(canvas.preview().frameCountPad()), "queue");
        EXPECT_EQ(QString(GST_OBJECT_NAME(gst_element_get_factory(canvas.preview().overlayAnchor()))), "glupload");
    }
    // With the second argument true, neither a converter nor an upload is built, even though
    // software drawing is still in force here.
    graph->setVideoOutput(VIDEO_OUTPUT_OPENGL, true);
    EXPECT_EQ(graph->buildPreviewBin(&renderer), (QStringList{"queue", "glimagesinkelement"}));
}

TEST_F(PreviewBin, VulkanRgbIsConvertedBeforeUpload)
{
    // Output and format are both set before the build, which picks its elements from the two
    // together.
    graph->setVideoOutput(VIDEO_OUTPUT_VULKAN);
    graph->videoFormat = VIDEO_FORMAT_RGB;
    EXPECT_EQ(graph->buildPreviewBin(&renderer),
              (QStringList{"queue", "videoconvert", "vulkanupload", "vulkancolorconvert", "vulkansink"}));
}

TEST_F(PreviewBin, VulkanMemoryGoesStraightToTheSink)
{
    // The third argument stands for frames that are already in Vulkan memory. With no upload in
    // the bin, the frame count pad is on the queue instead.
    graph->setVideoOutput(VIDEO_OUTPUT_VULKAN, false, true);
    EXPECT_EQ(graph->buildPreviewBin(&renderer), (QStringList{"queue", "vulkansink"}));
    EXPECT_EQ(padOwner(graph->preview().frameCountPad()), "queue");
}

TEST_F(PreviewBin, PreviewSizeScalesOnTheGpu)
{
    // The scaler works on uploaded frames, and the capsfilter behind it carries the size;
    // glcolorscale alone would have no target to scale to.
    graph->setPreviewResolution(QSize(640, 360));
    EXPECT_EQ(graph->buildPreviewBin(&renderer),
              (QStringList{"queue", "glupload", "glcolorscale", "capsfilter", "glimagesinkelement"}));
    graph->setVideoOutput(VIDEO_OUTPUT_VULKAN);
    // The first bin is dropped so that the next build starts from nothing. The 640x360 size still
    // applies, and together with Vulkan output it gives no bin: the list is empty and the log says
    // why.
    graph->preview().dropPreviewBin();
    EXPECT_TRUE(graph->buildPreviewBin(&renderer).isEmpty());
    EXPECT_TRUE(KivTestEngine::logText().contains("unknown video output"));
}

TEST_F(PreviewBin, LatencyDelaysTheSink)
{
    graph->setPreviewLatency(120);
    graph->buildPreviewBin(&renderer);
    gboolean sync = FALSE;
    gint64 offset = 0;
    g_object_get(graph->preview().previewSink(), "sync", &sync, "ts-offset", &offset, nullptr);
    // A sink applies ts-offset only while it syncs to the clock, so a latency has to turn sync on,
    // which is off without one. The property is in nanoseconds: 120 ms * 1000000 = 120000000.
    EXPECT_TRUE(sync);
    EXPECT_EQ(offset, 120000000);
}

TEST(KivGstBaseGraphAssemblyTest, SecondVideoFakeSinkBinIsRefused)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    EXPECT_TRUE(graph.createVideoFakeSinkBin());
    EXPECT_FALSE(graph.createVideoFakeSinkBin());
    EXPECT_TRUE(KivTestEngine::logText().contains("video fakesink bin already created"));
}

TEST(KivGstBaseGraphAssemblyTest, ColorimetryFollowsTheFrameHeight)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    // The text has GStreamer's range:matrix:transfer:primaries form. From 720 to 576 lines the
    // matrix goes from 3 to 4 and the primaries from 1 to 4, while the other two fields stay.
    EXPECT_EQ(graph.getColorimetry(QSize(1280, 720)), "2:3:0:1");
    EXPECT_EQ(graph.getColorimetry(QSize(720, 576)), "2:4:0:4");
}

TEST(KivGstBaseGraphAssemblyTest, P010ConvertsOnTheCpu)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    ASSERT_TRUE(graph.runGraph());
    GstElement* bin = nullptr;
    // The target is NV12 in both calls. P010 stays in system memory throughout, while RGBA goes up
    // to the GPU, is converted there and comes down again through gldownload.
    ASSERT_TRUE(graph.createVideoConvert(VIDEO_FORMAT_P010_10LE, VIDEO_FORMAT_NV12, QSize(1920, 1080), &bin));
    EXPECT_EQ(factoriesOf(bin), (QStringList{"videoconvert", "capsfilter"}));
    GstElement* other = nullptr;
    ASSERT_TRUE(graph.createVideoConvert(VIDEO_FORMAT_RGBA, VIDEO_FORMAT_NV12, QSize(1280, 720), &other));
    EXPECT_EQ(factoriesOf(other),
              (QStringList{"glupload", "glcolorconvert", "glcolorconvert", "gldownload", "capsfilter"}));
}

TEST(KivGstBaseGraphAssemblyTest, VideoElementThatIsATeeIsUsedAsIt)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    graph.videoIsTee = true;
    QList<int> statuses;
    // The list is compared right after runGraph() with no wait, so the status has to be emitted
    // before that call returns.
    QObject::connect(&graph, &KivGstBaseGraph::runGraphStatus, &graph,
                     [&](RUN_GRAPH_STATUS status) { statuses << status; });
    ASSERT_TRUE(graph.runGraph());
    EXPECT_EQ(statuses, QList<int>{RUN_GRAPH_STATUS_SUCCESS});
    // Null here means that no separate tee was made for the video; the audio still gets its own.
    EXPECT_EQ(graph.mVideoTee, nullptr);
    EXPECT_NE(graph.mAudioTee, nullptr);
}

TEST(KivGstBaseGraphAssemblyTest, AudioOnlyGraphDrainsItsAudio)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::None);
    ASSERT_TRUE(graph.runGraph());
    EXPECT_EQ(graph.mVideoTee, nullptr);
    // A tee with no linked branch returns not-linked to its source, which ends the stream. The
    // fake sink is the branch that keeps the audio flowing.
    ASSERT_NE(graph.mAudioFakeSink, nullptr);
    GstPad* pad = gst_element_get_static_pad(graph.mAudioFakeSink, "sink");
    // Caps on the sink's pad show that the stream got all the way to it. Each poll that finds caps
    // holds a reference and has to drop it.
    EXPECT_TRUE(KivTestEngine::waitFor([&] {
        GstCaps* caps = gst_pad_get_current_caps(pad);
        const bool flowing = caps != nullptr;
        if (caps)
            gst_caps_unref(caps);
        return flowing;
    }));
    gst_object_unref(pad);
}

// The encoders' branch behind an output tee is built on the first request and reused after.
// The drain leaves at its next buffer, not at a query from its own side; a drain built again
// before then (a recording that ended at once) stays, and the old drain leaves alone.
TEST(KivGstBaseGraphAssemblyTest, DrainBuiltAgainBeforeTheOldOneLeftStays)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::None);
    ASSERT_TRUE(graph.runGraph());
    ASSERT_NE(graph.mAudioFakeSink, nullptr);
    // This extra reference keeps the element valid after the pipeline lets go of it, so that its
    // parent can still be polled below.
    GstElement* old = GST_ELEMENT(gst_object_ref(graph.mAudioFakeSink));
    // The audio waits before the tee, so that nothing reaches the old drain's pad for now.
    std::atomic<bool> held{false};
    GstPad* teeSink = gst_element_get_static_pad(graph.mAudioTee, "sink");
    const gulong hold = gst_pad_add_probe(teeSink, GST_PAD_PROBE_TYPE_BLOCK_DOWNSTREAM,
                                          +[](GstPad*, GstPadProbeInfo*, gpointer flag) {
                                              *static_cast<std::atomic<bool>*>(flag) = true;
                                              // A blocking probe that returns OK keeps the pad
                                              // blocked; the audio moves again only when the probe
                                              // is removed. The flag is atomic because this runs
                                              // on the streaming thread.
                                              return GST_PAD_PROBE_OK;
                                          }, &held, nullptr);
    // Without this wait a buffer could still get through and take the old drain out before the new
    // one is built.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return held.load(); }));
    // Fetched before the removal, while audioFakeQueue still names the old drain's queue.
    GstPad* drainSide = gst_element_get_static_pad(graph.outputs().tees().audioFakeQueue, "sink");
    graph.outputs().tees().removeAudioFakeSink();
    // A query from the drain's side does not take the drain out.
    GstQuery* query = gst_query_new_latency();
    // Goes to the pad linked to the queue, so it crosses the link from the drain's side. The old
    // drain must still be in the pipeline afterwards.
    gst_pad_peer_query(drainSide, query);
    gst_query_unref(query);
    gst_object_unref(drainSide);
    EXPECT_EQ(GST_ELEMENT_PARENT(old), graph.getPipeline());
    ASSERT_TRUE(graph.outputs().tees().connectAudioFakeSinkBin());
    GstElement* drain = graph.mAudioFakeSink;
    ASSERT_NE(drain, nullptr);
    // The next buffer now reaches the old drain's pad, and that is what lets it leave.
    gst_pad_remove_probe(teeSink, hold);
    gst_object_unref(teeSink);

    EXPECT_TRUE(KivTestEngine::waitFor([&] { return GST_ELEMENT_PARENT(old) == nullptr; }));
    gst_object_unref(old);
    EXPECT_EQ(graph.mAudioFakeSink, drain);
    EXPECT_EQ(GST_ELEMENT_PARENT(drain), graph.getPipeline());
}

TEST(KivGstBaseGraphAssemblyTest, EncoderBranchBehindTheOutputTeeIsBuiltOnce)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    graph.withOutputTee = true;
    ASSERT_TRUE(graph.runGraph());
    ASSERT_NE(graph.mOutputTee, nullptr);
    EXPECT_EQ(graph.mVideoTee, nullptr);

    // The first request builds the queue and the tee. No converter is made, as the output is
    // already in the asked format; the second request only takes another pad from the same tee.
    GstPad* first = graph.getVideoTeeSrcPad(VIDEO_FORMAT_RGBA, false);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(graph.mEncoderQueue, nullptr);
    EXPECT_EQ(graph.mEncoderConvert, nullptr);
    GstElement* tee = graph.mVideoTee;
    GstPad* second = graph.getVideoTeeSrcPad(VIDEO_FORMAT_RGBA, false);
    EXPECT_EQ(graph.mVideoTee, tee);
    gint leaky = 0;
    g_object_get(graph.mEncoderQueue, "leaky", &leaky, nullptr);
    // 2 is the queue's downstream leak: when full it drops old buffers rather than holding up the
    // output tee.
    EXPECT_EQ(leaky, 2);
    // A request pad is first released to its tee; the reference the caller holds is dropped
    // separately.
    gst_element_release_request_pad(tee, first);
    gst_element_release_request_pad(tee, second);
    gst_object_unref(first);
    gst_object_unref(second);
}

// An output already in the asked format but in GPU memory only needs to come down from the GPU.
TEST(KivGstBaseGraphAssemblyTest, EncoderBranchDownloadsAnOutputInVulkanMemory)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    graph.withOutputTee = true;
    graph.setVideoOutput(VIDEO_OUTPUT_VULKAN, false, true);
    ASSERT_TRUE(graph.runGraph());

    GstPad* pad = graph.getVideoTeeSrcPad(VIDEO_FORMAT_RGBA, false);
    ASSERT_NE(pad, nullptr);
    ASSERT_NE(graph.mEncoderConvert, nullptr);
    // The convert element is the download itself, with no colour conversion beside it.
    EXPECT_EQ(QString(GST_OBJECT_NAME(gst_element_get_factory(graph.mEncoderConvert))), "vulkandownload");
    GstPad* convertSink = gst_element_get_static_pad(graph.mEncoderConvert, "sink");
    // Null if nothing is linked. A queue as the peer means that the download runs behind the
    // queue, not on the output tee's thread.
    GstPad* feed = gst_pad_get_peer(convertSink);
    ASSERT_NE(feed, nullptr);
    EXPECT_EQ(padOwner(feed), "queue");
    gst_object_unref(feed);
    gst_object_unref(convertSink);
    gst_element_release_request_pad(graph.mVideoTee, pad);
    gst_object_unref(pad);
}
