#include "source/media/MediaFrameProbe.h"

#include "KivTestEngine.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A second of a red 4:3 picture, encoded and muxed by GStreamer's own tool into the given file.
bool makeRedFilm(const QString& path)
{
    QProcess tool;
    tool.start("gst-launch-1.0", {"-q", "videotestsrc", "pattern=red", "num-buffers=30", "!",
                                  "video/x-raw,width=320,height=240,framerate=30/1", "!", "x264enc", "!", "h264parse",
                                  "!", "mp4mux", "!", "filesink", "location=" + path});
    return tool.waitForFinished(60000) && tool.exitCode() == 0 && QFile(path).size() > 0;
}

} // namespace

// The first picture of a film fills the frame in its own shape: a 4:3 picture in a 36x20 frame
// has black borders at its sides and the picture's colour in the middle.
TEST(MediaFrameProbeTest, TheFirstPictureFillsTheFrameInItsShape)
{
    KivTestEngine::start();
    QTemporaryDir folder;
    const QString film = folder.filePath("red.mp4");
    ASSERT_TRUE(makeRedFilm(film));
    const QImage frame = MediaFrameProbe::readFrame(film, QSize(36, 20), 10000);
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.size(), QSize(36, 20));
    const QColor middle = frame.pixelColor(18, 10);
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.green(), 60);
    EXPECT_LT(frame.pixelColor(0, 10).red(), 30) << "no border at the side";
}

TEST(MediaFrameProbeTest, WhatIsNoFilmGivesNoPicture)
{
    KivTestEngine::start();
    QTemporaryDir folder;
    const QString text = folder.filePath("text.mp4");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(3000, 'x'));
    file.close();
    for (const QString& path : {text, folder.filePath("missing.mp4")})
        EXPECT_TRUE(MediaFrameProbe::readFrame(path, QSize(36, 20), 10000).isNull()) << path.toStdString();
}
