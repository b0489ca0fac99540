#include "RunningOutputGraph.h"

#include "../output/OutputTestGraph.h"

#include "core/param/KivGstRecordParam.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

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
    KivGstRecordParam after(FILE_FORMAT_MP4, dir.filePath("after-early.mp4"));
    const int sinkId = graph.addRecord(after, graph.addEncoder(h264Aac()));
    ASSERT_GE(sinkId, 0);
    BranchCounter sent(graph, sinkId);
    ASSERT_TRUE(sent.waitFor(31)) << sent.count();
    ASSERT_TRUE(graph.deleteSink(sinkId));
    ASSERT_TRUE(status.waitDeleted(sinkId));
    EXPECT_EQ(status.deleted.last(), qMakePair(0, sinkId)) << KivTestEngine::logText().right(6000).toStdString();
    EXPECT_EQ(decodeMedia(dir.filePath("after-early.mp4")).videoFrames, sent.count());
    // With its sound: the graph's sound outlived all those hand-overs between encoders and drain.
    const StreamSpans spans = streamSpans(dir.filePath("after-early.mp4"));
    EXPECT_GT(spans.audio, spans.video - 0.5) << "video " << spans.video << " s, audio " << spans.audio << " s";
}
