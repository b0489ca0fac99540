#include "KivTestEngine.h"
#include "PrivateRuntimeFolder.h"
#include "core/param/KivGstRtspStreamParam.h"
#include "output/rtsp/KivGstRtspSink.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

namespace {
void markFinalized(gpointer finalized, GObject*)
{
    *static_cast<bool*>(finalized) = true;
}
} // namespace

// A bin the pipeline refuses fails the build; a bin it takes leaves with the sink's stop.
TEST(KivGstRtspSinkTest, RefusedBinFailsAndAStoppedBinIsFreed)
{
    KivTestEngine::start();
    usePrivateRuntimeFolder();
    GstElement* pipeline = gst_pipeline_new(nullptr);
    KivGstRtspStreamParam param;
    param.setRtspStream(QStringLiteral("/live"));

    gst_bin_add(GST_BIN(pipeline), gst_bin_new("kivsink__3"));
    KivGstRtspSink taken(3, pipeline, &param, nullptr, nullptr, -1);
    EXPECT_FALSE(taken.createRtspGraph(MEDIA_CODEC_H264, MEDIA_CODEC_MULAW, nullptr));
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to add RTSP sink bin"));
    EXPECT_EQ(GST_BIN_NUMCHILDREN(GST_BIN(pipeline)), 1);
    taken.onStopGraph();

    KivGstRtspSink sink(4, pipeline, &param, nullptr, nullptr, -1);
    ASSERT_TRUE(sink.createRtspGraph(MEDIA_CODEC_H264, MEDIA_CODEC_MULAW, nullptr));
    GstElement* bin = gst_bin_get_by_name(GST_BIN(pipeline), "kivsink__4");
    ASSERT_NE(bin, nullptr);
    bool finalized = false;
    g_object_weak_ref(G_OBJECT(bin), markFinalized, &finalized);
    gst_object_unref(bin);
    sink.onStopGraph();
    EXPECT_TRUE(finalized);
    EXPECT_EQ(GST_BIN_NUMCHILDREN(GST_BIN(pipeline)), 1);
    gst_object_unref(pipeline);
}
