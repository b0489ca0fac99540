// The GUI thread's reactions to the input-signal poll on their own: a recording host stands for
// the page, so that what each report makes of the scene and the previews is seen call by call.
#include "capture/parts/scene/CaptureScene.h"
#include "capture/CaptureSceneTestAccess.h"
#include "capture/devices/InputSignalReactions.h"
#include "media/MediaControllerFixture.h"

#include <QMutex>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Logs what the reactions ask of the page, in order. Removing and adding also change the scene's
// records, so a test can count what is left; editing only keeps a copy and leaves the scene as it
// was.
class RecordingSignalHost : public InputSignalHost {
public:
    PREVIEW_MODE mode = PREVIEW_MODE_MULTIPLE;
    bool recording = false;
    bool removable = true;
    QStringList calls;
    QList<AVSource> edited;
    QList<AVSource> added;
    // Not owned. The fixture sets it in SetUp, and it must be set before a source is removed or
    // added.
    CaptureScene* scene = nullptr;

    PREVIEW_MODE previewMode() override { return mode; }
    AVSource currentSource() override { return {}; }
    bool hasGraph() override { return true; }
    bool isRecording() override { return recording; }
    bool isStreaming() override { return false; }
    void stopRecording() override { calls << QStringLiteral("stop recording"); }
    void stopStreaming() override { calls << QStringLiteral("stop streaming"); }
    void editSource(AVSource& source) override
    {
        calls << QStringLiteral("edit %1").arg(source.srcId);
        edited << source;
    }
    void saveScene() override { calls << QStringLiteral("save"); }
    void restartSinglePreview(const QString& id, int width, int height, int, int, VIDEO_FORMAT) override
    {
        calls << QStringLiteral("restart %1 %2x%3").arg(id).arg(width).arg(height);
    }
    // A refusal is logged like a success, but leaves the record in place and returns false. The
    // caller has to look at the result before it adds a replacement.
    bool removeAudioSource(const AVSource& source) override
    {
        calls << QStringLiteral("remove %1").arg(source.srcId);
        if (removable)
            CaptureSceneTestAccess::records(*scene).removeIf([&](const AVSource& s) { return s.srcId == source.srcId; });
        return removable;
    }
    void addSource(const AVSource& source) override
    {
        calls << QStringLiteral("add %1").arg(source.title);
        added << source;
        // Stores the source as it came, without giving it an id, so a source added with -1 keeps
        // -1.
        CaptureSceneTestAccess::records(*scene).append(source);
    }
    void resetDeviceSource(const AVSource& source) override { calls << QStringLiteral("reset %1").arg(source.srcId); }
    void showSourceMessage(const QString&) override {}
    void hideSourceMessage() override {}
    void showSingleModeWarning(const QString&) override {}
    void hideSingleModeWarning() override {}
};

// Makes a record with fixed starting values, 1920x1080 at 30/1 and 48000 Hz, which the tests
// compare with the values a report brings.
AVSource record(int type, int sourceId, const QString& deviceId, const QString& title)
{
    AVSource source;
    source.type = type;
    source.srcId = sourceId;
    source.deviceId = deviceId;
    source.title = title;
    source.deviceSourceWidth = 1920;
    source.deviceSourceHeight = 1080;
    source.deviceSourceFpsN = 30;
    source.deviceSourceFpsD = 1;
    source.audioSampleRate = 48000;
    return source;
}

class InputSignalReactionsTest : public testing::Test {
protected:
    // Members are initialised in the order they are declared, so this starts the engine before the
    // controller and the scene are built.
    const QString engineLog = KivTestEngine::start();
    AppTestEnvironment env;
    MediaControllerUnderTest controller;
    CaptureScene scene{nullptr, [] { return nullptr; }};
    QMutex lock;
    RecordingSignalHost host;
    // Comes last because it takes references to the four objects it works on, and so it is
    // destroyed before them.
    InputSignalReactions reactions{host, controller, scene, lock};

    void SetUp() override
    {
        host.scene = &scene;
        // Replaces the whole list, so a repeated call restores the same two records however a case
        // has changed them.
        CaptureSceneTestAccess::records(scene) = {record(AVSource::VIDEO_DEVICE, 5, QStringLiteral("card"), QStringLiteral("Card")),
                           record(AVSource::AUDIO_DEVICE, 7, QStringLiteral("mic"), QStringLiteral("Mic"))};
    }
    // Counts by title because a source that is made again loses its old id but keeps its title.
    int entriesTitled(const QString& title) const
    {
        return int(std::count_if(scene.sources().begin(), scene.sources().end(),
                                 [&](const AVSource& s) { return s.title == title; }));
    }
};

} // namespace

// An audio input whose format changed is made again at the new rate, once; one the engine keeps
// is left alone instead of being doubled; a report that finds the page busy or no such source
// changes nothing.
TEST_F(InputSignalReactionsTest, AnAudioFormatChangeMakesTheInputAgainOnlyWhenTheOldOneLeft)
{
    // The count of Mic entries tells the outcomes apart. After a removal and an addition it is 1
    // again; adding after a refused removal would make it 2.
    const struct {
        const char* what;
        int sourceId;
        bool removable;
        bool busy;
        QStringList calls;
        int micEntries;
    } cases[] = {
        {"the format changed", 7, true, false, {"remove 7", "add Mic"}, 1},
        {"the removal was refused", 7, false, false, {"remove 7"}, 1},
        {"the page is busy", 7, true, true, {}, 1},
        {"no such source", 9, true, false, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has called this once already. It is called again for each case so that a
        // removed or re-added Mic does not reach the next one.
        SetUp();
        host.calls.clear();
        host.added.clear();
        host.removable = c.removable;
        // The mutex is held by the same thread that makes the call, so a reaction that waited for
        // it would never return. It has to try the lock and give up.
        if (c.busy)
            lock.lock();
        reactions.onRemoveAndAddAudioSourceBySourceId(c.sourceId, 44100, 1);
        if (c.busy)
            lock.unlock();
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(entriesTitled(QStringLiteral("Mic")), c.micEntries);
        if (!host.added.isEmpty()) {
            // The new source goes in with -1 in place of the old id 7, and the reported 44100
            // replaces 48000 in both rate fields.
            EXPECT_EQ(host.added.first().srcId, -1);
            EXPECT_EQ(host.added.first().audioSampleRate, 44100);
            EXPECT_EQ(host.added.first().inputSampleRate, 44100);
            EXPECT_EQ(host.added.first().audioChannels, 1);
        }
    }
}

// A card's new signal: on the canvas its record takes the new size and is saved; in single mode
// the preview starts again at it, unless a recording runs; a report without a source id or device
// changes nothing.
TEST_F(InputSignalReactionsTest, ACardsNewSignalReachesItsSourceOrItsPreview)
{
    // On the canvas the source id selects the record, so -1 and the unknown 8 do nothing. In
    // single mode the id is -1 even when it works, and the device id decides: an empty one does
    // nothing.
    const struct {
        const char* what;
        PREVIEW_MODE mode;
        bool recording;
        int sourceId;
        QString deviceId;
        QStringList calls;
    } cases[] = {
        {"canvas, signal regained at a new size", PREVIEW_MODE_MULTIPLE, false, 5, "card", {"edit 5", "save"}},
        {"canvas, no source id", PREVIEW_MODE_MULTIPLE, false, -1, "card", {}},
        {"canvas, unknown source", PREVIEW_MODE_MULTIPLE, false, 8, "card", {}},
        {"single mode", PREVIEW_MODE_SINGLE, false, -1, "card", {"restart card 1280x720", "save"}},
        {"single mode while recording", PREVIEW_MODE_SINGLE, true, -1, "card", {}},
        {"single mode, no device", PREVIEW_MODE_SINGLE, false, -1, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        host.calls.clear();
        host.edited.clear();
        // SetUp does not touch the mode or the recording flag, so both are set for each case.
        host.mode = c.mode;
        host.recording = c.recording;
        reactions.onInputStatesChanged(c.deviceId, c.sourceId, 1280, 720, 3000, VIDEO_FORMAT_NV12);
        EXPECT_EQ(host.calls, c.calls);
        // Only the first case edits a source; in the others the list is empty and the call log is
        // the whole check.
        if (!host.edited.isEmpty()) {
            EXPECT_EQ(host.edited.first().deviceSourceWidth, 1280);
            EXPECT_EQ(host.edited.first().deviceSourceHeight, 720);
            EXPECT_EQ(host.edited.first().deviceSourceFormat, VIDEO_FORMAT_NV12);
            EXPECT_EQ(host.edited.first().deviceSourceFpsN, 30) << "a rate the device does not offer is not stored";
        }
    }
}
