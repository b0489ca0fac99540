/*
 * Builds RTSP sinks on a pipeline that is not played and looks at what they leave behind. The
 * first case covers a bin that the pipeline rejects and one that has to be freed on stop. The
 * second takes away the usual folder names and checks where the sockets go instead.
 */
#include "KivTestEngine.h"
#include "KivTestScopedVariable.h"
#include "PrivateRuntimeFolder.h"
#include "core/param/KivGstRtspStreamParam.h"
#include "output/rtsp/KivGstRtspSink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// GObject calls this when the watched object is disposed of. The flag it sets must outlive the
// object.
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

    // Names must be unique within a bin. Sink 3 names its bin "kivsink__3", so a bin already using
    // that name makes the pipeline reject it.
    gst_bin_add(GST_BIN(pipeline), gst_bin_new("kivsink__3"));
    KivGstRtspSink taken(3, pipeline, &param, nullptr, nullptr, -1);
    EXPECT_FALSE(taken.createRtspGraph(MEDIA_CODEC_H264, MEDIA_CODEC_MULAW, nullptr));
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to add RTSP sink bin"));
    EXPECT_EQ(GST_BIN_NUMCHILDREN(GST_BIN(pipeline)), 1);
    // Stopping must also work after a failed build, when the pipeline does not hold the sink's
    // bin.
    taken.onStopGraph();

    KivGstRtspSink sink(4, pipeline, &param, nullptr, nullptr, -1);
    ASSERT_TRUE(sink.createRtspGraph(MEDIA_CODEC_H264, MEDIA_CODEC_MULAW, nullptr));
    GstElement* bin = gst_bin_get_by_name(GST_BIN(pipeline), "kivsink__4");
    ASSERT_NE(bin, nullptr);
    bool finalized = false;
    // A weak reference watches the bin without keeping it alive. The strong one returned by the
    // lookup is dropped next, or it would keep the bin from being freed.
    g_object_weak_ref(G_OBJECT(bin), markFinalized, &finalized);
    gst_object_unref(bin);
    sink.onStopGraph();
    EXPECT_TRUE(finalized);
    // The bin left is the one that was added by hand.
    EXPECT_EQ(GST_BIN_NUMCHILDREN(GST_BIN(pipeline)), 1);
    gst_object_unref(pipeline);
}

// With both runtime folders' names taken by links (planted, or left by a broken setup), an RTSP
// output still starts: its sockets go into a private folder that this process made itself.
TEST(KivGstRtspSinkTest, WithEveryRuntimeNamePlantedTheSocketsGoIntoAFolderOfThisProcess)
{
    KivTestEngine::start();
    QTemporaryDir runtime, cache, temporary, target;
    // Both names exist already as links to the target folder, so a sink that followed either one
    // would leave files there.
    ASSERT_TRUE(QFile::link(target.path(), runtime.filePath(QStringLiteral("kivzuririvev"))));
    ASSERT_TRUE(QFile::link(target.path(), cache.filePath(QStringLiteral("kivzuririvev-runtime"))));
    // The variables are changed before the sink is built, because its socket folder is derived
    // from them.
    ScopedVariable runtimeVariable("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    ScopedVariable cacheVariable("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    ScopedVariable temporaryVariable("TMPDIR", QFile::encodeName(temporary.path()));
    GstElement* pipeline = gst_pipeline_new(nullptr);
    KivGstRtspStreamParam param;
    param.setRtspStream(QStringLiteral("/live"));

    KivGstRtspSink sink(5, pipeline, &param, nullptr, nullptr, -1);
    EXPECT_TRUE(sink.createRtspGraph(MEDIA_CODEC_H264, MEDIA_CODEC_MULAW, nullptr));
    const QString folder = QFileInfo(sink.getVideoSinkPath()).path();
    EXPECT_EQ(QFileInfo(sink.getAudioSinkPath()).path(), folder);
    EXPECT_TRUE(folder.startsWith(temporary.path() + QLatin1Char('/'))) << qPrintable(folder);
    // lstat does not follow links, so a link in place of the folder would fail the directory
    // check. The mode must be exactly 0700, open to this user alone.
    struct stat info {};
    ASSERT_EQ(lstat(QFile::encodeName(folder).constData(), &info), 0) << qPrintable(folder);
    EXPECT_TRUE(S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 0777) == 0700);
    EXPECT_TRUE(QDir(target.path()).isEmpty()) << "nothing goes where a planted link points";
    sink.onStopGraph();
    gst_object_unref(pipeline);
}
