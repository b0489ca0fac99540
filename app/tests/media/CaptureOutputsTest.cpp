#include "media/CaptureOutputs.h"

#include "KivTestEngine.h"
#include "core/param/KivGstRecordParam.h"
#include "foundation/SettingFiles.h"
#include "models/PlaybackListManager.h"
#include "support/AppTestEnvironment.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

// The outputs beside an engine stand-in that notes the path each sink was given.
class CaptureOutputsTest : public testing::Test {
protected:
    const QString engineLog = KivTestEngine::start();
    AppTestEnvironment env;
    QStringList enginePaths;
    bool engineAccepts = true;
    int nextSink = 7;
    CaptureOutputs outputs;

    // What the part that builds a plan does with it: the engine is given the plan's sink, and the
    // outputs keep a sink the engine took. The key, empty when the engine refused the sink.
    QString startRecording(CaptureOutputs::RecordingPlan recording, int& encoderId, int& sinkId)
    {
        KivGstRecordParam param(recording.format, recording.path);
        enginePaths << param.getOutputPath();
        encoderId = 1;
        sinkId = engineAccepts ? nextSink++ : -1;
        if (!engineAccepts)
            return QString();
        return outputs.track(sinkId, recording.path, std::move(recording.writeEntry));
    }

    CaptureOutputs::RecordingPlan plan(const QString& name)
    {
        CaptureOutputs::RecordingPlan recording;
        recording.format = FILE_FORMAT_MOV;
        recording.path = env.root() + QStringLiteral("/Records ü/") + name;
        recording.writeEntry = [](const QString& path, const QString& key) {
            return PlaybackListManager::getInstance()->insertNewVideoInfo(CdnStreamingQualityInfo(), path, key);
        };
        return recording;
    }

    int entryCount()
    {
        return QSettings(BREvantNova::getStandardPath() + QStringLiteral("/playback_list"), QSettings::NativeFormat)
            .childGroups()
            .size();
    }
};

} // namespace

TEST_F(CaptureOutputsTest, ARecordingIsListedWithTheEnginesPathOnlyOnceItsSinkRuns)
{
    int encoderId = -1;
    int sinkId = -1;
    const QString key = startRecording(plan("20231114-221320.mov"), encoderId, sinkId);
    ASSERT_FALSE(key.isEmpty());
    EXPECT_EQ(outputs.pendingPath(sinkId), enginePaths.last());
    EXPECT_EQ(entryCount(), 0) << "nothing is listed before the sink reports";

    outputs.onSinkAdded(ADD_SINK_STATUS_SUCCESS, sinkId);
    PlaybackListManager* list = PlaybackListManager::getInstance();
    EXPECT_EQ(list->getFileNameByGroupKey(key).toUtf8(), enginePaths.last().toUtf8());
    EXPECT_EQ(list->entry(key).value("Name").toString(), QStringLiteral("20231114-221320"));
    EXPECT_TRUE(outputs.pendingPath(sinkId).isEmpty());
    // Recordings started in the same second never share a key.
    int secondSink = -1;
    int thirdSink = -1;
    const QString second = startRecording(plan("20231114-221321.mov"), encoderId, secondSink);
    const QString third = startRecording(plan("20231114-221322.mov"), encoderId, thirdSink);
    EXPECT_NE(second, key);
    EXPECT_NE(third, second);
}

TEST_F(CaptureOutputsTest, ASinkThatFailsOrIsRefusedLeavesNoEntry)
{
    int encoderId = -1;
    int sinkId = -1;
    const QString failed = startRecording(plan("failed.mov"), encoderId, sinkId);
    ASSERT_FALSE(failed.isEmpty());
    outputs.onSinkAdded(ADD_SINK_STATUS_FAILURE, sinkId);
    // A late success report of the same sink does not bring the entry back.
    outputs.onSinkAdded(ADD_SINK_STATUS_SUCCESS, sinkId);
    EXPECT_TRUE(PlaybackListManager::getInstance()->entry(failed).isEmpty());

    engineAccepts = false;
    EXPECT_TRUE(startRecording(plan("refused.mov"), encoderId, sinkId).isEmpty());
    outputs.onSinkAdded(ADD_SINK_STATUS_SUCCESS, sinkId);

    engineAccepts = true;
    startRecording(plan("graph gone.mov"), encoderId, sinkId);
    outputs.forgetPending();
    outputs.onSinkAdded(ADD_SINK_STATUS_SUCCESS, sinkId);
    EXPECT_EQ(entryCount(), 0);
}
