/*
 * Encodes three-second films with gst-launch, cuts some of them short and checks that the length
 * read back in milliseconds falls within a window. Each case runs through makeFilm, cutTo and
 * readLengthMs in that order, with the file on disk as the only thing handed on. Paths that hold
 * no media must give -1.
 */
#include "source/media/MediaLengthProbe.h"

#include "KivTestEngine.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Three seconds of picture, encoded and muxed by GStreamer's own tool into the given file.
bool makeFilm(const QString& muxer, const QString& path)
{
    // 90 buffers at 30 frames per second give the three seconds. A key frame at least every 15
    // frames, half a second, lets a muxer asked for 500 ms fragments cut them at about that pace.
    QStringList arguments = {"-q", "videotestsrc", "num-buffers=90", "!", "video/x-raw,width=320,height=240,framerate=30/1",
                             "!", "x264enc", "key-int-max=15", "!", "h264parse", "!"};
    // QProcess takes each list item as one argument, so "mp4mux fragment-duration=500" has to
    // become an element and a separate property.
    arguments += muxer.split(' ');
    arguments += {"!", "filesink", "location=" + path};
    QProcess tool;
    tool.start("gst-launch-1.0", arguments);
    return tool.waitForFinished(60000) && tool.exitCode() == 0 && QFile(path).size() > 0;
}

// What a killed recorder leaves: the file without its last part, and no closing index.
bool cutTo(const QString& path, double share)
{
    QFile file(path);
    // The share counts bytes, not time: 0.7 of the file need not be 0.7 of the three seconds,
    // hence the wide windows in the table.
    return file.resize(qint64(double(file.size()) * share));
}

} // namespace

TEST(MediaLengthProbeTest, TheLengthIsReadFromTheFileToItsLastTimedBuffer)
{
    KivTestEngine::start();
    QTemporaryDir folder;
    const struct {
        const char* name;
        QString muxer;
        double kept;
        qint64 atLeastMs;
        qint64 atMostMs;
    } cases[] = {
        {"a finished MP4", "mp4mux", 1.0, 2900, 3100},
        {"a fragmented MP4 cut short, its header naming only the first fragment", "mp4mux fragment-duration=500", 0.7, 1500, 2900},
        {"a fragmented QuickTime file cut short", "qtmux fragment-duration=500", 0.7, 1500, 2900},
        {"a streamed Matroska file cut short, with no length in its header", "matroskamux streamable=true", 0.7, 1500, 2900},
    };
    int number = 0;
    for (const auto& c : cases) {
        // The names carry no suffix, so nothing in the path tells the container.
        const QString path = folder.filePath(QStringLiteral("film-%1").arg(++number));
        ASSERT_TRUE(makeFilm(c.muxer, path)) << c.name;
        ASSERT_TRUE(cutTo(path, c.kept)) << c.name;
        const qint64 length = MediaLengthProbe::readLengthMs(path, 30000);
        EXPECT_GE(length, c.atLeastMs) << c.name;
        EXPECT_LE(length, c.atMostMs) << c.name;
    }
}

TEST(MediaLengthProbeTest, WhatIsNoMediaHasNoLength)
{
    KivTestEngine::start();
    QTemporaryDir folder;
    QFile text(folder.filePath("notes.mp4"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a film at all\n");
    text.close();
    for (const QString& path : {text.fileName(), folder.filePath("missing.mkv"), folder.path()})
        EXPECT_EQ(MediaLengthProbe::readLengthMs(path, 30000), -1) << path.toStdString();
}
