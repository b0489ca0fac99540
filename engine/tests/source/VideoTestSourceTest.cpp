#include "source/VideoTestSource.h"

#include "KivTestEngine.h"
#include "PipelineTest.h"
#include "core/helpers/GraphHelper.h"

#include <gst/gst.h>

#include <gtest/gtest.h>

namespace {

// Builds the source into a pipeline ending in a fakesink and plays it; empty caps on failure.
class VideoTestSourceTest : public PipelineTest {
protected:
    // The sink side asks for the memory kind of the graph's mixer.
    QString playAndReadCaps(VideoTestSource& source, const char* mixerCaps = "video/x-raw(ANY)")
    {
        if (!source.createGraph(mPipeline))
            return {};
        ElementDescriptor mixer(QStringLiteral("capsfilter"));
        mixer.addProperty(QStringLiteral("caps"), mixerCaps);
        GstElement* filter = GraphHelper::addElementToPipeline(mPipeline, mixer);
        GstElement* sink = GraphHelper::addElementToPipeline(mPipeline, "fakesink", nullptr);
        if (!gst_element_link_many(source.getDecodeOutputElement(), filter, sink, nullptr))
            return {};
        if (!GraphHelper::changePipelineState(mPipeline, GST_STATE_PLAYING))
            return {};
        GstPad* pad = gst_element_get_static_pad(source.getDecodeOutputElement(), "src");
        const QString caps = GraphHelper::getPadCaps(pad);
        gst_object_unref(pad);
        return caps;
    }

};

int patternOf(const VideoTestSource& source)
{
    int pattern = -1;
    g_object_get(source.getSourceElement(), "pattern", &pattern, nullptr);
    return pattern;
}

} // namespace

TEST_F(VideoTestSourceTest, VulkanGraphGetsBgraUploadedAtTheStoredSizeAndRate)
{
    VideoTestSource source(3, VIDEO_OUTPUT_VULKAN);
    source.setProperty(VIDEO_PATTERN_SMPTE, QSize(320, 240), KivGstFrameRate(15, 1));
    const QString caps = playAndReadCaps(source, "video/x-raw(memory:VulkanImage)");
    if (caps.isEmpty())
        GTEST_SKIP() << "no Vulkan device";
    EXPECT_TRUE(caps.contains("memory:VulkanImage")) << caps.toStdString();
    EXPECT_TRUE(caps.contains("format=(string)BGRA")) << caps.toStdString();
    EXPECT_TRUE(caps.contains("width=(int)320, height=(int)240")) << caps.toStdString();
    EXPECT_TRUE(caps.contains("framerate=(fraction)15/1")) << caps.toStdString();
    EXPECT_STREQ(GST_OBJECT_NAME(gst_element_get_factory(source.getSourceElement())), "videotestsrc");
    EXPECT_EQ(source.getSourceInfo().getVideoFormat(), VIDEO_FORMAT_BGRA);
}

TEST_F(VideoTestSourceTest, WithoutPropertiesItDelivers720x480At30FramesOfSnow)
{
    VideoTestSource source(4, VIDEO_OUTPUT_VAAPI);
    const QString caps = playAndReadCaps(source);
    EXPECT_TRUE(caps.startsWith("video/x-raw, format=(string)BGRA, width=(int)720, height=(int)480"))
        << caps.toStdString();
    EXPECT_TRUE(caps.contains("framerate=(fraction)30/1")) << caps.toStdString();
    EXPECT_EQ(patternOf(source), 1);
    KivGstSourceInfo info = source.getSourceInfo();
    EXPECT_EQ(info.getSize(), QSize(720, 480));
    EXPECT_EQ(info.getFrameRateN(), 30);
}

TEST_F(VideoTestSourceTest, OpenGlGraphGetsRgbaInGlMemory)
{
    VideoTestSource source(5, VIDEO_OUTPUT_OPENGL);
    source.setProperty(VIDEO_PATTERN_SNOW, QSize(160, 120), KivGstFrameRate(25, 1));
    const QString caps = playAndReadCaps(source);
    if (caps.isEmpty())
        GTEST_SKIP() << "no OpenGL context";
    EXPECT_TRUE(caps.contains("memory:GLMemory")) << caps.toStdString();
    EXPECT_TRUE(caps.contains("format=(string)RGBA, width=(int)160, height=(int)120"));
    EXPECT_STREQ(GST_OBJECT_NAME(gst_element_get_factory(source.getSourceElement())), "gltestsrc");
    EXPECT_EQ(source.getSourceInfo().getVideoFormat(), VIDEO_FORMAT_RGBA);
}

TEST_F(VideoTestSourceTest, EveryPatternGivesSnowAndRemovalEmptiesThePipeline)
{
    for (VIDEO_PATTERN pattern : {VIDEO_PATTERN_SMPTE, VIDEO_PATTERN_SNOW, VIDEO_PATTERN(7)}) {
        VideoTestSource source(6, VIDEO_OUTPUT_VAAPI);
        source.setProperty(pattern, QSize(64, 48), KivGstFrameRate(30, 1));
        ASSERT_TRUE(source.createGraph(mPipeline));
        EXPECT_EQ(patternOf(source), 1);
        EXPECT_TRUE(source.removeGraph(mPipeline));
        EXPECT_EQ(GST_BIN(mPipeline)->numchildren, 0);
        EXPECT_EQ(source.getDecodeOutputElement(), nullptr);
    }
}

TEST_F(VideoTestSourceTest, SourceAddedToARunningPipelineFollowsItsState)
{
    GstElement* sink = GraphHelper::addElementToPipeline(mPipeline, "fakesink", nullptr);
    g_object_set(sink, "async", FALSE, nullptr);
    ASSERT_TRUE(GraphHelper::changePipelineState(mPipeline, GST_STATE_PLAYING));

    VideoTestSource source(6, VIDEO_OUTPUT_VAAPI);
    source.setProperty(VIDEO_PATTERN_SNOW, QSize(64, 48), KivGstFrameRate(30, 1));
    ASSERT_TRUE(source.createGraph(mPipeline));
    ASSERT_TRUE(gst_element_link(source.getDecodeOutputElement(), sink));
    EXPECT_EQ(GST_STATE(source.getSourceElement()), GST_STATE_NULL);
    EXPECT_TRUE(source.syncSourceWithGraph());
    GstPad* pad = gst_element_get_static_pad(sink, "sink");
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return gst_pad_has_current_caps(pad); }));
    gst_object_unref(pad);
    EXPECT_EQ(GST_STATE(source.getSourceElement()), GST_STATE_PLAYING);
}
