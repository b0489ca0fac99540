/*
 * Builds preview bins in a pipeline that is never started, and checks which elements they hold and
 * when building is refused. The first test runs each pair of output and caps through createGraph,
 * then reads the result back by walking the pads of the bin the sink names. The second gives sinks
 * unusable input and checks the refusals.
 */
#include "KivTestEngine.h"

#include "core/display/KivGstQWidgetRenderer.h"
#include "output/sink/PreviewSink.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

using ZuririVEV::Sink::PreviewSink;

namespace {

// The factories of a preview bin from its "sink" pad downstream.
QStringList chainOf(GstElement* pipeline, const QString& binName)
{
    QStringList chain;
    GstElement* bin = gst_bin_get_by_name(GST_BIN(pipeline), binName.toUtf8().constData());
    if (!bin)
        return chain;
    GstPad* pad = gst_element_get_static_pad(bin, "sink");
    GstPad* target = pad ? gst_ghost_pad_get_target(GST_GHOST_PAD(pad)) : nullptr;
    GstElement* element = target ? gst_pad_get_parent_element(target) : nullptr;
    // Ends at the first element without a linked "src" pad. The peer pad's reference is held while
    // the current element is dropped, so the next element can still be looked up.
    while (element) {
        chain << GST_OBJECT_NAME(gst_element_get_factory(element));
        GstPad* src = gst_element_get_static_pad(element, "src");
        GstPad* peer = src ? gst_pad_get_peer(src) : nullptr;
        gst_object_unref(element);
        element = peer ? gst_pad_get_parent_element(peer) : nullptr;
        for (GstPad* unused : {src, peer}) {
            if (unused)
                gst_object_unref(unused);
        }
    }
    for (GstPad* unused : {pad, target}) {
        if (unused)
            gst_object_unref(unused);
    }
    gst_object_unref(bin);
    return chain;
}

// Passes type value 1 to the base, which createGraph must refuse as unsupported.
struct OtherRenderer : KivGstRenderer {
    OtherRenderer() : KivGstRenderer(static_cast<TYPE>(1)) {}
    void setVisible(bool) override {}
    QSize getSize() override { return {}; }
};

} // namespace

TEST(PreviewSinkTest, ChainFollowsVideoOutputAndMemory)
{
    KivTestEngine::start();
    GstElement* pipeline = gst_pipeline_new(nullptr);
    KivGstQWidgetRenderer renderer(nullptr);
    // Plain video/x-raw is system memory and needs an upload and a colour conversion before the
    // sink; caps that already carry VulkanImage or GLMemory go from the queue straight to it. The
    // VAAPI row expects the same GL elements as OpenGL.
    const struct {
        VIDEO_OUTPUT output;
        const char* caps;
        QStringList chain;
    } table[] = {
        {VIDEO_OUTPUT_VULKAN, "video/x-raw, format=RGBA",
         {"queue", "vulkanupload", "vulkancolorconvert", "vulkansink"}},
        {VIDEO_OUTPUT_VULKAN, "video/x-raw(memory:VulkanImage), format=RGBA", {"queue", "vulkansink"}},
        {VIDEO_OUTPUT_OPENGL, "video/x-raw, format=NV12",
         {"queue", "glupload", "glcolorconvert", "glimagesinkelement"}},
        {VIDEO_OUTPUT_VAAPI, "video/x-raw, format=NV12",
         {"queue", "glupload", "glcolorconvert", "glimagesinkelement"}},
        {VIDEO_OUTPUT_OPENGL, "video/x-raw(memory:GLMemory), format=RGBA", {"queue", "glimagesinkelement"}},
    };
    int id = 0;
    for (const auto& row : table) {
        // A fresh id per row gives each bin its own name in the shared pipeline.
        PreviewSink sink(++id, pipeline, &renderer, row.output, nullptr);
        GstCaps* caps = gst_caps_from_string(row.caps);
        ASSERT_TRUE(sink.createGraph(caps)) << row.caps;
        gst_caps_unref(caps);
        EXPECT_EQ(chainOf(pipeline, sink.getName()), row.chain) << row.caps;
        EXPECT_TRUE(sink.connectGraph(nullptr, nullptr));
        sink.onStopGraph();
    }
    gst_object_unref(pipeline);
}

TEST(PreviewSinkTest, RefusesMissingCapsAndOtherRenderers)
{
    KivTestEngine::start();
    GstElement* pipeline = gst_pipeline_new(nullptr);
    OtherRenderer other;
    PreviewSink sink(1, pipeline, &other, VIDEO_OUTPUT_OPENGL, nullptr);
    // The renderer is unsupported here too, yet the missing caps must be reported.
    EXPECT_FALSE(sink.createGraph(static_cast<GstCaps*>(nullptr)));
    EXPECT_TRUE(KivTestEngine::logText().contains("input caps is NULL"));
    GstCaps* caps = gst_caps_from_string("video/x-raw");
    EXPECT_FALSE(sink.createGraph(caps));
    gst_caps_unref(caps);
    EXPECT_TRUE(KivTestEngine::logText().contains("renderer type is not supported"));
    // Refused builds must leave no half-made bin in the pipeline.
    EXPECT_EQ(GST_BIN_NUMCHILDREN(GST_BIN(pipeline)), 0);
    EXPECT_FALSE(sink.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_AAC, nullptr));

    // A name already taken in the pipeline refuses the new bin.
    gst_bin_add(GST_BIN(pipeline), gst_bin_new("kivsink__2"));
    // With a supported renderer and valid caps, the name clash on id 2 is the one cause of refusal
    // left.
    KivGstQWidgetRenderer renderer(nullptr);
    PreviewSink taken(2, pipeline, &renderer, VIDEO_OUTPUT_OPENGL, nullptr);
    GstCaps* raw = gst_caps_from_string("video/x-raw");
    EXPECT_FALSE(taken.createGraph(raw));
    gst_caps_unref(raw);
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to add preview sink bin"));
    gst_object_unref(pipeline);
}
