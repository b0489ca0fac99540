#include "KivTestChains.h"
#include "KivTestEngine.h"
#include "KivTestSoftwareGl.h"

#include "core/display/KivGstQWidgetRenderer.h"
#include "effects/DrawQuad.h"
#include "graph/parts/outputs/KivGstGraphPreview.h"

#include <QWidget>

#include <gst/video/video.h>
#include <gst/video/videooverlay.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

QString padOwner(GstPad* pad)
{
    KivGst::Handle<GstElement> owner(gst_pad_get_parent_element(pad));
    return owner ? QString::fromUtf8(GST_OBJECT_NAME(gst_element_get_factory(owner.get()))) : QString();
}

// Plays the pipeline until its end, which must come within 10 s and without an error.
bool playsToItsEnd(GstElement* pipeline)
{
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    KivGst::Handle<GstBus> bus(gst_element_get_bus(pipeline));
    KivGst::Handle<GstMessage> end(gst_bus_timed_pop_filtered(
        bus.get(), 10 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR)));
    return end && GST_MESSAGE_TYPE(end.get()) == GST_MESSAGE_EOS;
}

class GraphPreviewTest : public testing::Test {
protected:
    void SetUp() override { KivTestEngine::start(); }
    void withRenderer() { mPreview.setRenderer(std::make_unique<KivGstQWidgetRenderer>(&mView)); }

    std::atomic<int> mHookedFrames{0};
    KivGstGraphPreview mPreview{[this] { ++mHookedFrames; }, nullptr};
    QWidget mView;
};

} // namespace

// The preview's elements follow the output, the frames' format and memory, the preview size and
// whether OpenGL runs on the CPU; frames are counted at the canvas's size: behind the upload, or
// at the first element when nothing is uploaded or the frames are scaled before the upload.
TEST_F(GraphPreviewTest, PreviewBinFollowsTheVideoItShows)
{
    struct Case {
        KivGstGraphPreview::VideoInput input;
        QSize resolution;
        const char* softwareGl;
        QStringList factories;
        const char* framePadOwner;
    };
    const Case cases[] = {
        {{VIDEO_OUTPUT_OPENGL, VIDEO_FORMAT_NV12, false, false}, {}, "0",
         {"queue", "glupload", "glcolorconvert", "glimagesinkelement"}, "glupload"},
        {{VIDEO_OUTPUT_OPENGL, VIDEO_FORMAT_NV12, false, false}, {}, "1",
         {"queue", "videoconvertscale", "capsfilter", "glupload", "glimagesinkelement"}, "queue"},
        {{VIDEO_OUTPUT_OPENGL, VIDEO_FORMAT_RGBA, true, false}, {}, "1", {"queue", "glimagesinkelement"}, "queue"},
        {{VIDEO_OUTPUT_OPENGL, VIDEO_FORMAT_RGBA, true, false}, {640, 360}, "0",
         {"queue", "glcolorscale", "capsfilter", "glimagesinkelement"}, "queue"},
        {{VIDEO_OUTPUT_VULKAN, VIDEO_FORMAT_BGRA, false, false}, {}, "1", {"queue", "vulkanupload", "vulkansink"},
         "vulkanupload"},
    };
    for (const Case& c : cases) {
        ScopedRoad road(c.softwareGl);
        KivGstGraphPreview preview(nullptr, nullptr);
        preview.setRenderer(std::make_unique<KivGstQWidgetRenderer>(&mView));
        if (c.resolution.isValid()) {
            ASSERT_TRUE(preview.setResolution(c.resolution));
        }
        ASSERT_TRUE(preview.buildPreviewBin(c.input)) << c.factories.join(' ').toStdString();
        EXPECT_EQ(factoriesOf(preview.previewBin()), c.factories);
        EXPECT_EQ(padOwner(preview.frameCountPad()), c.framePadOwner) << c.factories.join(' ').toStdString();
    }
}

// Where OpenGL runs on the CPU, the sink gets the canvas in RGBA at most 1280x720, in the canvas's
// shape, while frames are counted, and snapshots taken, at the canvas's own size.
TEST_F(GraphPreviewTest, CpuScaledPreviewKeepsTheCanvasShapeAndItsFullSizeForSnapshots)
{
    ScopedRoad software("1");
    struct Case {
        QSize canvas;
        QSize shown;
    };
    const Case cases[] = {{{1920, 1080}, {1280, 720}}, {{1080, 1920}, {405, 720}}, {{640, 360}, {640, 360}}};
    for (const Case& c : cases) {
        KivGstGraphPreview preview(nullptr, nullptr);
        preview.setRenderer(std::make_unique<KivGstQWidgetRenderer>(&mView));
        KivGst::Handle<GstElement> pipeline(gst_pipeline_new(nullptr));
        GstElement* source = gst_element_factory_make("videotestsrc", nullptr);
        GstElement* filter = gst_element_factory_make("capsfilter", nullptr);
        GstElement* tee = gst_element_factory_make("tee", nullptr);
        KivGst::Handle<GstCaps> caps(gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "NV12", "width",
                                                         G_TYPE_INT, c.canvas.width(), "height", G_TYPE_INT,
                                                         c.canvas.height(), nullptr));
        g_object_set(source, "num-buffers", 3, nullptr);
        g_object_set(filter, "caps", caps.get(), nullptr);
        gst_bin_add_many(GST_BIN(pipeline.get()), source, filter, tee, nullptr);
        ASSERT_TRUE(gst_element_link_many(source, filter, tee, nullptr));
        ASSERT_TRUE(preview.buildPreviewBin({VIDEO_OUTPUT_OPENGL, VIDEO_FORMAT_NV12, false, false}));
        // The test's view has no window on the display: the sink opens its own.
        gst_video_overlay_set_window_handle(GST_VIDEO_OVERLAY(preview.previewSink()), 0);
        preview.setRendering(true);
        ASSERT_TRUE(preview.linkPreviewBin(pipeline.get(), tee, false));

        ASSERT_TRUE(playsToItsEnd(pipeline.get()));
        auto sizeAt = [](GstPad* pad) {
            KivGst::Handle<GstCaps> current(gst_pad_get_current_caps(pad));
            GstVideoInfo info;
            return current && gst_video_info_from_caps(&info, current.get()) ? QSize(info.width, info.height)
                                                                          : QSize();
        };
        KivGst::Handle<GstPad> sinkPad(gst_element_get_static_pad(preview.previewSink(), "sink"));
        EXPECT_EQ(sizeAt(sinkPad.get()), c.shown) << c.canvas.width() << "x" << c.canvas.height();
        EXPECT_EQ(sizeAt(preview.frameCountPad()), c.canvas);
        gst_element_set_state(pipeline.get(), GST_STATE_NULL);
        preview.releaseTap();
    }
}

TEST_F(GraphPreviewTest, NothingIsBuiltWithoutARendererAndEmptySizesAreRefused)
{
    EXPECT_TRUE(mPreview.buildPreviewBin({}));
    EXPECT_EQ(mPreview.previewBin(), nullptr);
    EXPECT_EQ(mPreview.frameCountPad(), nullptr);
    for (const QSize& size : {QSize(0, 360), QSize(640, 0), QSize(-1, -1)})
        EXPECT_FALSE(mPreview.setResolution(size)) << size.width() << "x" << size.height();
    EXPECT_EQ(mPreview.resolution(), QSize(0, 0));
}

// A failed build leaves no half-built bin behind, and the next build starts afresh.
TEST_F(GraphPreviewTest, UnscalableOutputLeavesNoBin)
{
    withRenderer();
    ASSERT_TRUE(mPreview.setResolution(QSize(640, 360)));
    EXPECT_FALSE(mPreview.buildPreviewBin({VIDEO_OUTPUT_VULKAN, VIDEO_FORMAT_BGRA, false, true}));
    EXPECT_TRUE(KivTestEngine::logText().contains("unknown video output"));
    EXPECT_EQ(mPreview.previewBin(), nullptr);
    EXPECT_TRUE(mPreview.buildPreviewBin({VIDEO_OUTPUT_OPENGL, VIDEO_FORMAT_RGBA, false, false}));
    EXPECT_NE(mPreview.previewBin(), nullptr);
}

// Without a preview, frames end in the fake sink and are counted there, each one once, and the
// graph's per-frame work runs for each.
TEST_F(GraphPreviewTest, FakeSinkCountsEveryFrame)
{
    KivGst::Handle<GstElement> pipeline(gst_pipeline_new(nullptr));
    GstElement* source = gst_element_factory_make("videotestsrc", nullptr);
    g_object_set(source, "num-buffers", 12, nullptr);
    gst_bin_add(GST_BIN(pipeline.get()), source);
    ASSERT_TRUE(mPreview.connectVideoFakeSinkBin(pipeline.get(), source));
    EXPECT_EQ(padOwner(mPreview.frameCountPad()), "fakesink");
    mPreview.startFrameCounting();

    ASSERT_TRUE(playsToItsEnd(pipeline.get()));
    EXPECT_EQ(mPreview.frameCount(), 12);
    EXPECT_EQ(mHookedFrames, 12);

    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    mPreview.releaseTap();
    EXPECT_EQ(mPreview.frameCountPad(), nullptr);
    EXPECT_FALSE(mPreview.buildVideoFakeSinkBin()); // one fake sink bin per graph
}

// Bins built before their tee exists outlive a stop of the graph; bins in the pipeline go with it.
TEST_F(GraphPreviewTest, PendingBinsOutliveTheirPipelinePlacedOnesDoNot)
{
    withRenderer();
    ASSERT_TRUE(mPreview.buildPreviewBin({VIDEO_OUTPUT_OPENGL, VIDEO_FORMAT_RGBA, false, false}));
    ASSERT_TRUE(mPreview.buildVideoFakeSinkBin());
    mPreview.holdBinsPending();
    mPreview.forgetPipelineElements();
    ASSERT_NE(mPreview.previewBin(), nullptr);
    ASSERT_NE(mPreview.videoFakeSinkBin(), nullptr);
    EXPECT_EQ(mPreview.previewSink(), nullptr);

    KivGst::Handle<GstElement> pipeline(gst_pipeline_new(nullptr));
    KivGst::Handle<GstElement> watched(GST_ELEMENT(gst_object_ref(mPreview.videoFakeSinkBin())));
    gst_bin_add(GST_BIN(pipeline.get()), mPreview.videoFakeSinkBin());
    mPreview.placeBins();
    mPreview.forgetPipelineElements();
    EXPECT_EQ(mPreview.previewBin(), nullptr);
    EXPECT_EQ(mPreview.videoFakeSinkBin(), nullptr);
    pipeline.reset();
    EXPECT_EQ(GST_OBJECT_REFCOUNT_VALUE(watched.get()), 1); // only the test's reference is left
}

// A stopped graph keeps a pending preview bin for its next run; the sink in it no longer calls
// back into the preview, which would reach a graph that has moved on.
TEST_F(GraphPreviewTest, ForgottenSinkNoLongerCallsBack)
{
    withRenderer();
    ASSERT_TRUE(mPreview.buildPreviewBin({VIDEO_OUTPUT_OPENGL, VIDEO_FORMAT_RGBA, false, false}));
    KivGst::Handle<GstElement> sink = KivGst::share(mPreview.previewSink());
    ASSERT_TRUE(sink);
    auto handlersToPreview = [&] {
        return g_signal_handler_find(sink.get(), G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, &mPreview);
    };
    ASSERT_NE(handlersToPreview(), 0UL); // the window's resize and pointer reach the preview
    mPreview.holdBinsPending();
    mPreview.forgetPipelineElements();
    ASSERT_NE(mPreview.previewBin(), nullptr);
    EXPECT_EQ(handlersToPreview(), 0UL);
}

// Taking the preview off its tee unlinks it, gives the tee pad back, takes the bin out of the
// pipeline and drops the quad drawn over it.
TEST_F(GraphPreviewTest, RemovalFromTheTeeLeavesNothingBehind)
{
    withRenderer();
    KivGst::Handle<GstElement> pipeline(gst_pipeline_new(nullptr));
    GstElement* tee = gst_element_factory_make("tee", nullptr);
    gst_bin_add(GST_BIN(pipeline.get()), tee);
    ASSERT_TRUE(mPreview.buildPreviewBin({VIDEO_OUTPUT_OPENGL, VIDEO_FORMAT_RGBA, false, false}));
    KivGst::Handle<GstElement> bin(GST_ELEMENT(gst_object_ref(mPreview.previewBin())));
    ASSERT_TRUE(mPreview.linkPreviewBin(pipeline.get(), tee, false));
    ASSERT_NE(mPreview.teePad(), nullptr);
    GstElement* quadElement = KivGstGraphPreview::createDrawQuadElement(VIDEO_OUTPUT_OPENGL);
    ASSERT_NE(quadElement, nullptr);
    KivGst::Handle<GstElement> quadOwner(GST_ELEMENT(gst_object_ref_sink(quadElement)));
    mPreview.setDrawQuad(std::make_unique<ZuririVEV::DrawQuad>(QSize(320, 240), quadElement));

    mPreview.removeFromTee(mPreview.teePad(), pipeline.get());
    EXPECT_EQ(GST_OBJECT_PARENT(bin.get()), nullptr);
    EXPECT_EQ(GST_ELEMENT(tee)->numsrcpads, 0);
    EXPECT_EQ(mPreview.previewBin(), nullptr);
    EXPECT_EQ(mPreview.previewSink(), nullptr);
    EXPECT_EQ(mPreview.teePad(), nullptr);
    EXPECT_FALSE(mPreview.hasDrawQuad());
}

TEST_F(GraphPreviewTest, QuadIsDrawnOnlyByOutputsThatCanDrawIt)
{
    EXPECT_EQ(KivGstGraphPreview::createDrawQuadElement(VIDEO_OUTPUT_VAAPI), nullptr);
    EXPECT_TRUE(KivTestEngine::logText().contains("drawQuad is not supported"));
    GstElement* gl = KivGstGraphPreview::createDrawQuadElement(VIDEO_OUTPUT_OPENGL);
    ASSERT_NE(gl, nullptr);
    KivGst::Handle<GstElement> owner(GST_ELEMENT(gst_object_ref_sink(gl)));
    EXPECT_EQ(QString::fromUtf8(GST_OBJECT_NAME(gst_element_get_factory(gl))), "glshader");
    GstStructure* given = nullptr;
    g_object_get(gl, "uniforms", &given, nullptr);
    KivGst::Handle<GstStructure> uniforms(given);
    int enabled = -1;
    ASSERT_TRUE(uniforms && gst_structure_get_int(uniforms.get(), "enable", &enabled));
    EXPECT_EQ(enabled, 0); // nothing is drawn until a quad is given
}
