// The program's start leaves the encoders' plug-ins to their first use: this process does the same
// before its engine starts, and the encoders must be offered and record as in any other start.
#include "RunningOutputGraph.h"

#include "../output/OutputTestGraph.h"

#include "core/param/KivGstRecordParam.h"
#include "graph/KivGstStreamCore.h"
#include "output/encoder/KivGstEncoderInfo.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

namespace {

bool pluginLoaded(const char* name)
{
    g_autoptr(GstPlugin) plugin = gst_registry_find_plugin(gst_registry_get(), name);
    return plugin && gst_plugin_is_loaded(plugin);
}

bool factoryRegistered(const char* name)
{
    g_autoptr(GstPluginFeature) feature = gst_registry_lookup_feature(gst_registry_get(), name);
    return feature != nullptr;
}

// Before any test's engine: gtest makes the fixtures later, so the start below is the process's first.
const bool kDeferred = [] {
    KivGstStreamCore::deferEncoderPlugins();
    KivGstStreamCore::prepare();
    return true;
}();

} // namespace

// Runs first in the file: nothing has recorded yet.
TEST(DeferredEncodersTest, AStartLoadsNoEncoderYetOffersThemAll)
{
    ASSERT_TRUE(kDeferred);
    KivTestEngine::start();
    for (const char* plugin : {"x264", "x265"})
        EXPECT_FALSE(pluginLoaded(plugin)) << plugin;
    for (const char* factory : {"ztk58enc", "ztk58enc_a", "vtenc_h265_hw"})
        EXPECT_FALSE(factoryRegistered(factory)) << factory;
    KivGstEncoderInfo info;
    EXPECT_TRUE(info.getVideoEncoderList().contains(VIDEO_ENCODER_SOFTWARE_H264));
    EXPECT_TRUE(info.getVideoEncoderList().contains(VIDEO_ENCODER_VTENC_H265));
}

// The first recording of each codec brings its encoder, and each file decodes whole.
TEST_F(RunningGraph, DeferredEncodersRecordH264AndH265)
{
    const struct {
        KivGstEncodingProfile profile;
        const char* file;
        const char* codec;
    } recordings[] = {{h264Aac(), "h264.mp4", "h264"}, {h265Aac(), "h265.mkv", "hevc"}};
    QList<int> sinks;
    std::vector<std::unique_ptr<KivTestSinkCount>> given;
    for (const auto& r : recordings) {
        KivGstRecordParam param(QString(r.file).endsWith("mkv") ? FILE_FORMAT_MKV : FILE_FORMAT_MP4,
                                dir.filePath(r.file));
        sinks << graph.addRecord(param, graph.addEncoder(r.profile));
        ASSERT_GE(sinks.last(), 0) << r.file;
        given.push_back(std::make_unique<KivTestSinkCount>(graph.getPipeline(), sinks.last()));
    }
    for (const auto& count : given)
        ASSERT_TRUE(count->waitFor(45)) << count->count();
    for (int sinkId : sinks)
        EXPECT_TRUE(graph.deleteSink(sinkId));
    for (int sinkId : sinks)
        ASSERT_TRUE(status.waitDeleted(sinkId)) << sinkId;
    EXPECT_TRUE(pluginLoaded("x264"));
    EXPECT_TRUE(pluginLoaded("x265"));
    for (size_t i = 0; i < std::size(recordings); ++i) {
        const ProbedMedia probed = probeMedia(dir.filePath(recordings[i].file));
        ASSERT_TRUE(probed.ok) << recordings[i].file;
        EXPECT_EQ(probed.videoCodec, recordings[i].codec) << recordings[i].file;
        const DecodedMedia media = decodeMedia(dir.filePath(recordings[i].file));
        EXPECT_EQ(media.errors.toStdString(), "") << recordings[i].file;
        EXPECT_EQ(media.videoFrames, given[i]->count()) << recordings[i].file;
    }
}
