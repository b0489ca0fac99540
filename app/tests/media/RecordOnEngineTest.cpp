#include "media/MediaEngineFixture.h"

#include <QFileInfo>
#include <QProcess>

using RecordOnEngine = MediaEngineTest;

// The low preset of the platform's H.264 (848 x 480, 30 fps) over a canvas with a picture and a
// text: the file and its recordings-list entry are one.
TEST_F(RecordOnEngine, RecordingHasThePresetsVideoAndStereoAacAndItsEntryNamesTheFile)
{
    selectCanvasPreset(2);
    ASSERT_TRUE(runCanvasWithPictureAndText()) << KivTestEngine::logText().right(3000).toStdString();
    int encoderId = -1;
    int sinkId = -1;
    const QString key = controller.addRecord(encoderId, sinkId, {}, {}, KivGstVideoDevice());
    ASSERT_FALSE(key.isEmpty()) << KivTestEngine::logText().right(6000).toStdString();
    EXPECT_TRUE(key.startsWith("VideoListGroup_"));
    ASSERT_TRUE(framesInto(sinkId)->waitFor(30));
    ASSERT_TRUE(stopSink(sinkId));

    const QString file = PlaybackListManager::getInstance()->getFileNameByGroupKey(key);
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_EQ(QFileInfo(file).completeBaseName(), PlaybackListManager::getInstance()->entry(key).value("Name").toString());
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

namespace {

// The video profile name and the frame numbers of the key frames of a file's first video stream.
QPair<QString, QList<int>> keyFramesOf(const QString& path)
{
    QProcess profile;
    profile.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "stream=profile", "-of",
                              "default=nw=1:nk=1", path});
    profile.waitForFinished(20000);
    QProcess frames;
    frames.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "frame=key_frame", "-of",
                             "csv=p=0", path});
    frames.waitForFinished(60000);
    QList<int> keys;
    const QList<QByteArray> lines = frames.readAllStandardOutput().split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().startsWith('1'))
            keys.append(i);
    }
    return {QString::fromUtf8(profile.readAllStandardOutput()).trimmed(), keys};
}

} // namespace

// A preset of the user's own: High profile 1280 x 720 at 30 fps with a key frame every 2 s.
TEST_F(RecordOnEngine, AUsersPresetIsRecordedWithItsProfileAndKeyFrameInterval)
{
    selectCanvasPreset(0);
    RecordSettingManager* store = RecordSettingManager::getInstance();
    store->insertCustomRecordQuality({"mine", "mp4", "1280x720", "8.0 Mbps", "192 kbps", "HIGH", "2 seconds", "30"});
    store->updateRecordQualitySelectedIndex(store->getRecordQualityInfo().size() - 1);
    ASSERT_TRUE(runCanvasWithPictureAndText()) << KivTestEngine::logText().right(3000).toStdString();
    int encoderId = -1;
    int sinkId = -1;
    const QString key = controller.addRecord(encoderId, sinkId, {}, {}, KivGstVideoDevice());
    ASSERT_FALSE(key.isEmpty()) << KivTestEngine::logText().right(6000).toStdString();
    // Three key frames 2 s apart.
    const auto sent = framesInto(sinkId);
    ASSERT_TRUE(sent->waitFor(2 * 60 + 10)) << sent->count();
    ASSERT_TRUE(stopSink(sinkId));

    const QString file = PlaybackListManager::getInstance()->getFileNameByGroupKey(key);
    const ProbedFile probed = probeFile(file);
    EXPECT_EQ(probed.videoCodec, "h264");
    EXPECT_EQ(probed.width, 1280);
    EXPECT_EQ(probed.height, 720);
    EXPECT_EQ(probed.frameRate, "30/1");
    EXPECT_EQ(probed.audioCodec, "aac");
    EXPECT_EQ(probed.sampleRate, 48000);
    EXPECT_EQ(probed.channels, 2);
    const auto [profile, keys] = keyFramesOf(file);
    EXPECT_EQ(profile, "High");
    // The encoder's first group may hold one frame more than the interval (its opening frame).
    ASSERT_GE(keys.size(), 3) << file.toStdString();
    EXPECT_EQ(keys[0], 0);
    EXPECT_NEAR(keys[1], 60, 1);
    for (int i = 2; i < keys.size(); ++i)
        EXPECT_EQ(keys[i] - keys[i - 1], 60) << "key frames at " << keys[i - 1] << " and " << keys[i];
}
