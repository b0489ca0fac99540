#pragma once

#include "media/MediaControllerFixture.h"

#include "accounts/store/CdnStreamingManager.h"
#include "graph/variants/KivGstPipGraph.h"
#include "media/KivEngineMediaGraph.h"
#include "media/RecordSettingManager.h"
#include "models/PlaybackListManager.h"
#include "support/TestAccounts.h"

#include "KivTestBufferCount.h"

#include <QProcess>
#include <QTemporaryDir>

#include <memory>

// The engine's canvas graph without a preview sink: the controller's tests need no window.
class PreviewlessCanvasFactory : public KivEngineMediaGraphFactory {
public:
    KivMediaGraph* createCanvasGraph(const QSize& size, bool) override
    {
        return new KivEngineMediaGraph(new ZuririVEV::Graph::KivGstPipGraph(size, false));
    }
};

// What ffprobe reads from a media file.
struct ProbedFile {
    QString videoCodec;
    int width = 0;
    int height = 0;
    QString frameRate;
    QString audioCodec;
    int sampleRate = 0;
    int channels = 0;
};

ProbedFile probeFile(const QString& path);

// A controller over real engine graphs, in a private settings home with a private record folder.
class MediaEngineTest : public testing::Test {
protected:
    const QString engineLog = KivTestEngine::start();
    AppTestEnvironment env;
    QTemporaryDir records;
    MediaControllerUnderTest controller;

    void SetUp() override
    {
        answerOutputDialogs();
        controller.setGraphFactory(std::make_unique<PreviewlessCanvasFactory>());
        PlaybackListManager::getInstance()->updateCurrentRecordPath(records.path() + "/");
        TestAccounts::use({});
    }

    // A running canvas 1280 x 720 at 30 fps holding a picture and a text.
    bool runCanvasWithPictureAndText();
    // Lets the graph and the event loop run.
    static void let(int ms);
    // The canvas's record settings as the record panel makes them, with its preset at index.
    static void selectCanvasPreset(int index)
    {
        RecordSettingManager* store = RecordSettingManager::getInstance();
        store->createRecordSettingFile();
        store->createRecordInfoByDevice(QStringLiteral("DeviceMulti"), KivGstDevice::PRODUCT_NONE);
        store->updateCurrentDeviceId(QStringLiteral("DeviceMulti"));
        store->updateRecordQualitySelectedIndex(index);
    }
    // Stops a sink and waits for its report.
    bool stopSink(int sinkId);
    // Counts the video frames that enter the sink on the engine's graph.
    std::unique_ptr<KivTestSinkCount> framesInto(int sinkId);
};
