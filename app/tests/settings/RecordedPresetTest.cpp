#include "media/RecordSettingManager.h"
#include "models/PlaybackListManager.h"
#include "support/AppTestEnvironment.h"

#include "KivTestBufferCount.h"
#include "KivTestEngine.h"
#include "OutputTestGraph.h"
#include "OutputTestSupport.h"

#include "core/param/KivGstRecordParam.h"
#include "graph/variants/KivGstPipGraph.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <memory>

using ZuririVEV::Graph::KivGstPipGraph;

namespace {

const char* kFolderVariable = "KIV_PRESET_RECORD_FOLDER";
const char* kFormatVariable = "KIV_PRESET_RECORD_FORMAT";

// The record settings of the canvas with one preset of the test's own selected, and the engine
// parameters the application makes of it when REC is pressed.
RecordQualityParam presetParam(const QString& records, const QString& format, VIDEO_ENCODER encoder)
{
    PlaybackListManager::getInstance()->updateCurrentRecordPath(records);
    RecordSettingManager* store = RecordSettingManager::getInstance();
    store->createRecordSettingFile();
    store->createRecordInfoByDevice("DeviceMulti", KivGstDevice::PRODUCT_NONE);
    store->updateCurrentDeviceId("DeviceMulti");
    store->updateSelectedVideoEncoderType(encoder);
    store->insertCustomRecordQuality({"mine", format, "1280x720", "8.0 Mbps", "192 kbps", "HIGH", "2 seconds", "30"});
    store->updateRecordQualitySelectedIndex(store->getRecordQualityInfo().size() - 1);
    return store->getRecordQualityParam(30.0, QDateTime::currentDateTime());
}

// The canvas of the application at 1280x720, running, with one recording of the preset.
struct PresetRecording {
    PresetRecording(const QString& records, const QString& format, VIDEO_ENCODER encoder)
        : quality(presetParam(records, format, encoder))
    {
        QObject::connect(&canvas, &KivGstBaseGraph::deleteSinkStatus, &canvas,
                         [this](DELETE_SINK_STATUS status, int) { deleted = int(status); }, Qt::DirectConnection);
        if (!canvas.runGraph())
            return;
        KivGstRecordParam param(quality.format, quality.outputPath);
        sinkId = canvas.addRecord(param, canvas.addEncoder(quality.profile));
    }
    bool stop()
    {
        return canvas.deleteSink(sinkId) && KivTestEngine::waitFor([this] { return deleted >= 0; }, 20000);
    }
    RecordQualityParam quality;
    KivGstPipGraph canvas{QSize(1280, 720), false};
    int sinkId = -1;
    std::atomic<int> deleted{-1};
};

} // namespace

// Runs only as the child of the crash test: records the preset until it is killed, and says when
// its recording has been given 8 s of pictures and of sound.
TEST(RecordedPresetChild, DISABLED_RecordsUntilKilled)
{
    AppTestEnvironment env;
    KivTestEngine::start();
    PresetRecording recording(qEnvironmentVariable(kFolderVariable), qEnvironmentVariable(kFormatVariable),
                              VIDEO_ENCODER_VTENC_HARDWARE_H264);
    ASSERT_GE(recording.sinkId, 0);
    const KivTestSinkCount sent(recording.canvas.getPipeline(), recording.sinkId);
    const KivTestSinkCount heard(recording.canvas.getPipeline(), recording.sinkId, "audio_sink");
    ASSERT_TRUE(sent.attached());
    ASSERT_TRUE(heard.attached());
    // The sound may reach the recording later than the pictures on a busy machine.
    if (sent.waitForSeconds(8.0) && heard.waitForSeconds(8.0)) {
        printf("recorded 8 s\n");
        fflush(stdout);
    }
    KivTestEngine::waitFor([] { return false; }, kKivTestFlowTimeoutMs);
}

// A recording of the application's own preset (720p at 8 Mbps, AAC at 48 kHz) whose program is
// killed once it was given 8 s of pictures and of sound keeps at least 7.5 s of each, in MP4,
// MOV and Matroska: two runs of each, one of each at a time.
TEST(RecordedPreset, SurvivesAKilledProgramInEveryFragmentedContainer)
{
    AppTestEnvironment env;
    const QStringList formats = {"mp4", "mov", "mkv"};
    for (int round = 0; round < 2; ++round) {
        std::vector<std::unique_ptr<QProcess>> children;
        QStringList folders;
        for (const QString& format : formats) {
            folders << QString("%1/round%2-%3/").arg(env.root()).arg(round).arg(format);
            QDir().mkpath(folders.last());
            auto child = std::make_unique<QProcess>();
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(kFolderVariable, folders.last());
            environment.insert(kFormatVariable, format);
            child->setProcessEnvironment(environment);
            child->start(QCoreApplication::applicationFilePath(),
                         {"--gtest_also_run_disabled_tests", "--gtest_filter=RecordedPresetChild.*"});
            children.push_back(std::move(child));
        }
        ASSERT_TRUE(OutputTestSupport::killEachAfterItSays(children, "recorded 8 s", 0, kKivTestFlowTimeoutMs + 30000));
        for (const QString& folder : folders) {
            const QStringList files = QDir(folder).entryList(QDir::Files);
            ASSERT_EQ(files.size(), 1) << folder.toStdString();
            const QString file = folder + files.first();
            const StreamSpans spans = streamSpans(file);
            EXPECT_GE(spans.video, 7.5) << file.toStdString();
            EXPECT_GE(spans.audio, 7.5) << file.toStdString();
        }
    }
}

// H.265 chosen on the record panel records through the application's preset and decodes.
TEST(RecordedPreset, H265PresetRecordsAndDecodes)
{
    AppTestEnvironment env;
    KivTestEngine::start();
    const QString records = env.root() + "/records/";
    QDir().mkpath(records);
    PresetRecording recording(records, "mp4", VIDEO_ENCODER_VTENC_H265);
    ASSERT_GE(recording.sinkId, 0) << KivTestEngine::logText().right(3000).toStdString();
    const KivTestSinkCount sent(recording.canvas.getPipeline(), recording.sinkId);
    ASSERT_TRUE(sent.waitForSeconds(2.0)) << sent.seconds();
    ASSERT_TRUE(recording.stop());
    EXPECT_EQ(recording.deleted, int(DELETE_SINK_STATUS_SUCCESS));
    EXPECT_EQ(probeMedia(recording.quality.outputPath).videoCodec, "hevc");
    EXPECT_GE(streamSpans(recording.quality.outputPath).video, 2.0);
}
