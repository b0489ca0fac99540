#include "media/MediaEngineFixture.h"

#include <QFileInfo>

using RecordOnEngine = MediaEngineTest;

// The low preset of the platform's H.264 (848 x 480, 30 fps) over a canvas with a picture and a
// text: the file and its recordings-list entry are one.
TEST_F(RecordOnEngine, RecordingHasThePresetsVideoAndStereoAacAndItsEntryNamesTheFile)
{
    RecordSettingManager::getInstance()->setRecordQualitySelectedIndex(2);
    ASSERT_TRUE(runCanvasWithPictureAndText()) << KivTestEngine::logText().right(3000).toStdString();
    int encoderId = -1;
    int sinkId = -1;
    const QString key = controller.addRecord(encoderId, sinkId, {}, {}, KivGstVideoDevice());
    ASSERT_FALSE(key.isEmpty()) << KivTestEngine::logText().right(6000).toStdString();
    EXPECT_TRUE(key.startsWith("VideoListGroup_"));
    let(5000);
    ASSERT_TRUE(stopSink(sinkId));

    const QVariantMap entry = PlaybackListManager::getInstance()->entry(key);
    const QString file = entry.value("FilePath").toString();
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_EQ(QFileInfo(file).fileName(), entry.value("FileName").toString());
    EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(records.path()).absoluteFilePath());
    const ProbedFile probed = probeFile(file);
    EXPECT_EQ(probed.videoCodec, "h264");
    EXPECT_EQ(probed.width, 848);
    EXPECT_EQ(probed.height, 480);
    EXPECT_EQ(probed.frameRate, "30/1");
    EXPECT_EQ(probed.audioCodec, "aac");
    EXPECT_EQ(probed.sampleRate, 48000);
    EXPECT_EQ(probed.channels, 2);
}
