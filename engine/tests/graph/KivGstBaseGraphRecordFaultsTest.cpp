#include "RunningOutputGraph.h"

#include "../output/OutputTestGraph.h"

#include "core/param/KivGstRecordParam.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <atomic>

#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// A small file system of its own that a recording can fill; it needs root to be mounted.
struct SmallDisk {
    explicit SmallDisk(const QString& path, int kilobytes) : path(path)
    {
        QDir().mkpath(path);
        if (::geteuid() != 0)
            return;
        mounted = QProcess::execute("mount", {"-t", "tmpfs", "-o", QString("size=%1k").arg(kilobytes),
                                              "tmpfs", path}) == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            QProcess::execute("umount", {"-l", path});
    }
    bool isFull() const
    {
        struct statvfs info {};
        return ::statvfs(path.toUtf8().constData(), &info) == 0 && info.f_bavail == 0;
    }
    QString path;
    bool mounted = false;
};

// Counts the branches that were linked to a tee before they ran: the tee's next buffer comes back
// from such a branch as flushing, and the element that feeds the tee stops on it for good.
class TeeJoins {
public:
    explicit TeeJoins(GstElement* tee) : mTee(tee)
    {
        mHandler = g_signal_connect(tee, "pad-added", G_CALLBACK(onPadAdded), this);
    }
    ~TeeJoins()
    {
        g_signal_handler_disconnect(mTee, mHandler);
        g_autoptr(GstIterator) pads = gst_element_iterate_src_pads(mTee);
        GValue item = G_VALUE_INIT;
        while (gst_iterator_next(pads, &item) == GST_ITERATOR_OK) {
            g_signal_handlers_disconnect_by_data(g_value_get_object(&item), this);
            g_value_unset(&item);
        }
    }
    TeeJoins(const TeeJoins&) = delete;
    TeeJoins& operator=(const TeeJoins&) = delete;
    int joined() const { return mJoined.load(); }
    int joinedStopped() const { return mStopped.load(); }

private:
    static void onPadAdded(GstElement*, GstPad* pad, TeeJoins* self)
    {
        g_signal_connect(pad, "linked", G_CALLBACK(onLinked), self);
    }
    static void onLinked(GstPad*, GstPad* peer, TeeJoins* self)
    {
        ++self->mJoined;
        if (GST_PAD_IS_FLUSHING(peer))
            ++self->mStopped;
    }
    GstElement* mTee;
    gulong mHandler = 0;
    std::atomic<int> mJoined{0};
    std::atomic<int> mStopped{0};
};

// A recording made after a test's hand-overs holds every frame it was given, and its sound.
void recordsWithItsSound(RunningGraph& t, const char* file)
{
    KivGstRecordParam after(FILE_FORMAT_MP4, t.dir.filePath(file));
    const int sinkId = t.graph.addRecord(after, t.graph.addEncoder(h264Aac()));
    ASSERT_GE(sinkId, 0);
    BranchCounter sent(t.graph, sinkId);
    ASSERT_TRUE(sent.waitFor(31)) << sent.count();
    ASSERT_TRUE(t.graph.deleteSink(sinkId));
    ASSERT_TRUE(t.status.waitDeleted(sinkId));
    EXPECT_EQ(t.status.deleted.last(), qMakePair(0, sinkId)) << KivTestEngine::logText().right(6000).toStdString();
    EXPECT_EQ(decodeMedia(t.dir.filePath(file)).videoFrames, sent.count());
    // With its sound: the graph's sound outlived all those hand-overs between encoders and drain.
    const StreamSpans spans = streamSpans(t.dir.filePath(file));
    EXPECT_GT(spans.audio, spans.video - 0.5) << "video " << spans.video << " s, audio " << spans.audio << " s";
}

} // namespace

// A disk that fills while recording ends the recording with its failure reported within 2 s, not
// when its caller stops it; the graph records on.
TEST_F(RunningGraph, RecordingOnADiskThatFillsFailsWhenItHappens)
{
    const struct {
        FILE_FORMAT format;
        const char* file;
    } containers[] = {{FILE_FORMAT_MP4, "full.mp4"}, {FILE_FORMAT_MKV, "full.mkv"}};
    for (const auto& c : containers) {
        SCOPED_TRACE(c.file);
        SmallDisk disk(dir.filePath(QString("disk-%1").arg(c.file)), 192);
        if (!disk.mounted)
            GTEST_SKIP() << "mounting a small tmpfs needs root";
        KivGstRecordParam param(c.format, disk.path + "/" + c.file);
        const int sinkId = graph.addRecord(param, graph.addEncoder(h264Aac()));
        ASSERT_GE(sinkId, 0);
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return disk.isFull(); }, 30000));
        QElapsedTimer sinceFull;
        sinceFull.start();
        ASSERT_TRUE(status.waitDeleted(sinkId, 5000));
        EXPECT_LT(sinceFull.elapsed(), 2000);
        EXPECT_EQ(status.deleted.last(), qMakePair(1, sinkId));
        EXPECT_TRUE(graph.deleteSink(sinkId));
    }
    KivGstRecordParam good(FILE_FORMAT_MKV, dir.filePath("after.mkv"));
    const int sinkId = graph.addRecord(good, graph.addEncoder(h264Aac()));
    ASSERT_GE(sinkId, 0);
    BranchCounter sent(graph, sinkId);
    ASSERT_TRUE(sent.waitFor(31)) << sent.count();
    ASSERT_TRUE(graph.deleteSink(sinkId));
    ASSERT_TRUE(status.waitDeleted(sinkId));
    EXPECT_EQ(status.deleted.last(), qMakePair(0, sinkId));
    const DecodedMedia media = decodeMedia(dir.filePath("after.mkv"));
    EXPECT_EQ(media.errors.toStdString(), "");
    EXPECT_EQ(media.videoFrames, sent.count());
}

// A second recording into a file that one is writing is refused, by any spelling of its path; the
// first is whole, and once it ended the file may be recorded again.
TEST_F(RunningGraph, SecondRecordingToTheSameFileIsRefused)
{
    QDir(dir.path()).mkdir("sub");
    const QString path = dir.filePath("same.mkv");
    KivGstRecordParam first(FILE_FORMAT_MKV, path);
    const int firstId = graph.addRecord(first, graph.addEncoder(h264Aac()));
    ASSERT_GE(firstId, 0);
    BranchCounter sent(graph, firstId);
    for (const QString& spelling : {path, dir.filePath("sub/../same.mkv")}) {
        KivGstRecordParam second(FILE_FORMAT_MKV, spelling);
        const int secondId = graph.addRecord(second, graph.addEncoder(h264Aac()));
        EXPECT_EQ(secondId, -1) << spelling.toStdString();
    }
    ASSERT_TRUE(sent.waitFor(31)) << sent.count();
    ASSERT_TRUE(graph.deleteSink(firstId));
    ASSERT_TRUE(status.waitDeleted(firstId));
    EXPECT_EQ(status.deleted, (QList<QPair<int, int>>{{0, firstId}}));
    const DecodedMedia media = decodeMedia(path);
    EXPECT_EQ(media.errors.toStdString(), "");
    EXPECT_EQ(media.videoFrames, sent.count());

    KivGstRecordParam again(FILE_FORMAT_MKV, path);
    const int againId = graph.addRecord(again, graph.addEncoder(h264Aac()));
    EXPECT_GE(againId, 0);
    if (againId >= 0) {
        let(500);
        EXPECT_TRUE(graph.deleteSink(againId));
        EXPECT_TRUE(status.waitDeleted(againId));
    }
}

// A Matroska recording on a full disk that its caller stops before the failure was seen still
// ends, and the graph records on and stops: the next recording takes the audio drain away without
// waiting on its sink's preroll.
TEST_F(RunningGraph, FullDiskRecordingStoppedAtOnceStillEnds)
{
    const int encoder = graph.addEncoder(h264Aac());
    KivGstRecordParam full(FILE_FORMAT_MKV, "/dev/full");
    const int failed = graph.addRecord(full, encoder);
    ASSERT_GE(failed, 0);
    ASSERT_TRUE(graph.deleteSink(failed));
    ASSERT_TRUE(status.waitDeleted(failed));
    KivGstRecordParam good(FILE_FORMAT_MKV, dir.filePath("after.mkv"));
    const int sinkId = graph.addRecord(good, encoder);
    ASSERT_GE(sinkId, 0);
    BranchCounter sent(graph, sinkId);
    ASSERT_TRUE(sent.waitFor(31)) << sent.count();
    ASSERT_TRUE(graph.deleteSink(sinkId));
    ASSERT_TRUE(status.waitDeleted(sinkId));
    EXPECT_EQ(status.deleted.last(), qMakePair(0, sinkId));
    const DecodedMedia media = decodeMedia(dir.filePath("after.mkv"));
    EXPECT_EQ(media.errors.toStdString(), "");
    EXPECT_EQ(media.videoFrames, sent.count());
    graph.stopGraph();
}

// A recording stopped right after it began either holds a frame and is readable, or holds none:
// then its file is removed and its deletion reported as failed. Each container, stopped 0 to
// 250 ms after it was added: before its first frame, around it and after it. A recording made
// after them all holds its pictures and its sound.
TEST_F(RunningGraph, EarlyStopLeavesAReadableFileOrNone)
{
    const struct {
        FILE_FORMAT format;
        const char* suffix;
    } containers[] = {{FILE_FORMAT_MKV, "mkv"}, {FILE_FORMAT_MP4, "mp4"}, {FILE_FORMAT_MOV, "mov"},
                      {FILE_FORMAT_TS, "ts"}, {FILE_FORMAT_FLV, "flv"}};
    for (const int delayMs : {0, 50, 100, 150, 250}) {
        for (const auto& c : containers) {
            const QString path = dir.filePath(QString("early-%1.%2").arg(delayMs).arg(c.suffix));
            SCOPED_TRACE(path.toStdString());
            KivGstRecordParam param(c.format, path);
            const int encoder = graph.addEncoder(h264Aac());
            const int sinkId = graph.addRecord(param, encoder);
            ASSERT_GE(sinkId, 0);
            if (delayMs > 0)
                let(delayMs);
            ASSERT_TRUE(graph.deleteSink(sinkId));
            ASSERT_TRUE(status.waitDeleted(sinkId)) << KivTestEngine::logText().right(6000).toStdString();
            EXPECT_TRUE(graph.deleteEncoder(encoder));
            const int outcome = status.deleted.last().first;
            if (outcome != DELETE_SINK_STATUS_SUCCESS) {
                EXPECT_FALSE(QFileInfo::exists(path)) << KivTestEngine::logText().right(6000).toStdString();
                continue;
            }
            const DecodedMedia media = decodeMedia(path);
            ASSERT_TRUE(media.ran) << media.errors.toStdString();
            EXPECT_EQ(media.errors.toStdString(), "");
            EXPECT_GE(media.videoFrames, 1);
        }
    }
    // The graph records on.
    recordsWithItsSound(*this, "after-early.mp4");
}

// The sound's drain and the encoders take turns at the graph's audio tee, each branch running
// before the tee's next buffer reaches it; after the hand-overs the graph's sound still reaches a
// recording.
TEST_F(RunningGraph, EveryBranchJoiningTheSoundRunsBeforeItsFirstBuffer)
{
    ASSERT_NE(graph.mAudioTee, nullptr);
    TeeJoins joins(graph.mAudioTee);
    for (int round = 0; round < 8; ++round) {
        KivGstRecordParam param(FILE_FORMAT_MKV, dir.filePath(QString("turn-%1.mkv").arg(round)));
        const int encoder = graph.addEncoder(h264Aac());
        const int sinkId = graph.addRecord(param, encoder);
        ASSERT_GE(sinkId, 0);
        ASSERT_TRUE(graph.deleteSink(sinkId));
        ASSERT_TRUE(status.waitDeleted(sinkId));
        EXPECT_TRUE(graph.deleteEncoder(encoder));
    }
    // Each round's encoder and the drain that came back after it.
    EXPECT_GE(joins.joined(), 16);
    EXPECT_EQ(joins.joinedStopped(), 0) << "of " << joins.joined() << " branches";
    recordsWithItsSound(*this, "after-turns.mp4");
}
