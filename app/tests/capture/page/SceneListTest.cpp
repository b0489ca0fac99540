/*
 * Checks what the capture page does with its list of scene sources: rescaling to another canvas
 * size, saving and loading, filling the list widget and looking sources up. Each test writes
 * records straight into state.sources(), calls one page method or CanvasSettings, and reads the
 * same list or the stored settings back. The preview mode and the sense_resolution setting have to
 * be in place before the calls that save, load or rescale, because the results depend on them.
 */
#include "capture/CapturePageFixture.h"
#include "devices/QtLogCapture.h"
#include "media/CanvasSettings.h"

#include <QDir>
#include <QListWidget>

TEST_F(CapturePageTest, RescaleTableOfALoadedScene)
{
    // The target canvas comes from the setting, so only the stored size is handed to the page.
    // Results are cut to whole numbers, not rounded: from 1920 to 1280 wide, x 100 becomes 66.67
    // and is kept as 66, and width 640 becomes 426. From 480 to 720 high, y 33 becomes 49.5 and is
    // kept as 49.
    state.mode() = PREVIEW_MODE_MULTIPLE;
    setCommon("sense_resolution", "1280x720");
    const struct {
        QSize stored;
        QRect before;
        QRect after;
    } cases[] = {
        {{1920, 1080}, {100, 100, 640, 360}, {66, 66, 426, 240}},
        {{1280, 720}, {100, 100, 640, 360}, {100, 100, 640, 360}},
        {{853, 480}, {33, 33, 100, 100}, {49, 49, 150, 150}},
        // No usable stored canvas: nothing to scale by, the places stay.
        {{-1, -1}, {100, 100, 640, 360}, {100, 100, 640, 360}},
        {{0, 1080}, {100, 100, 640, 360}, {100, 100, 640, 360}},
    };
    for (const auto& c : cases) {
        AVSource source = record(AVSource::TEXT, c.before.x(), c.before.y(), c.before.width(), c.before.height());
        source.cropLeft = 30;
        source.cropTop = 30;
        source.deviceSourceWidth = 1920;
        state.sources() = {source};
        page.resizeAVSourcebyCanvas(c.stored);
        const AVSource& after = state.sources().first();
        EXPECT_EQ(QRect(after.x, after.y, after.width, after.height), c.after) << c.stored.width();
        EXPECT_EQ(after.deviceSourceWidth, 1920);
        EXPECT_EQ(after.zOrder, 1);
    }
    // This path scales the crop margins as well, each along its own axis: left 30 * 1280 / 1920
    // and bottom 30 * 720 / 1080 both give 20.
    state.sources() = {record(AVSource::IMAGE)};
    state.sources()[0].cropLeft = 30;
    state.sources()[0].cropBottom = 30;
    page.resizeAVSourcebyCanvas(QSize(1920, 1080));
    EXPECT_EQ(state.sources()[0].cropLeft, 20);
    EXPECT_EQ(state.sources()[0].cropBottom, 20);
}

TEST_F(CapturePageTest, RescaleOfAHandedInListLeavesAudioAndCropAlone)
{
    AVSource text = record(AVSource::TEXT, 100, 100, 640, 360);
    // A scaled crop would be 8, so the 12 expected below shows that this call leaves crops alone.
    text.cropLeft = 12;
    QList<AVSource> list = {text, record(AVSource::AUDIO_DEVICE, 100, 100, 640, 360)};
    CanvasSettings::scaleSources(&list, QSize(1920, 1080), QSize(1280, 720));
    EXPECT_EQ(QRect(list[0].x, list[0].y, list[0].width, list[0].height), QRect(66, 66, 426, 240));
    EXPECT_EQ(list[0].cropLeft, 12);
    EXPECT_EQ(list[1].x, 100);
    QtLogCapture log;
    // Equal sizes change nothing and leave a debug line, which the log can catch only because it
    // was created before the call.
    CanvasSettings::scaleSources(&list, QSize(1280, 720), QSize(1280, 720));
    EXPECT_TRUE(log.has(QtDebugMsg, "resolution not change"));
    CanvasSettings::scaleSources(&list, QSize(0, 720), QSize(1280, 720));
    EXPECT_EQ(list[0].x, 66) << "no division by a zero side";
    QList<AVSource> empty;
    CanvasSettings::scaleSources(&empty, QSize(1920, 1080), QSize(1280, 720));
    EXPECT_TRUE(empty.isEmpty());
}

TEST_F(CapturePageTest, SavedSceneKeepsItsCanvasAndComesBackScaled)
{
    state.mode() = PREVIEW_MODE_MULTIPLE;
    setCommon("sense_resolution", "1920x1080");
    // The layers 4 and 9 have a gap on purpose, so that renumbering on the way back is visible.
    state.sources() = {record(AVSource::TEXT, 300, 150, 600, 300, 4), record(AVSource::AUDIO_DEVICE, 0, 0, 0, 0, 9)};
    page.saveAVSources();
    EXPECT_EQ(common("pip_source_canvas_resolution").toSize(), QSize(1920, 1080));
    setCommon("sense_resolution", "1280x720");
    // With the list emptied, whatever is found after loading can only come from the settings.
    state.sources().clear();
    page.loadAVSources();
    ASSERT_EQ(state.sources().size(), 2);
    const AVSource text = state.sources().first();
    // The scene was stored for 1920x1080 and loads at 1280x720, so all four numbers shrink by a
    // third: x 300 to 200, width 600 to 400.
    EXPECT_EQ(QRect(text.x, text.y, text.width, text.height), QRect(200, 100, 400, 200));
    EXPECT_EQ(text.zOrder, 1) << "renumbered from 1";

    // The single scene has no canvas size.
    state.mode() = PREVIEW_MODE_SINGLE;
    // Had the single scene stored a canvas, it would be the current 1280x720; the old 1920x1080
    // must still be there.
    state.sources() = {};
    page.saveAVSources();
    EXPECT_EQ(common("pip_source_canvas_resolution").toSize(), QSize(1920, 1080));
    state.mode() = PREVIEW_MODE_NONE;
    QtLogCapture log;
    page.saveAVSources();
    page.loadAVSources();
    EXPECT_TRUE(log.has(QtCriticalMsg, "not preview mode"));
}

TEST_F(CapturePageTest, SourceListShowsTheTopLayerFirstWithoutAudio)
{
    wire();
    AVSource first = record(AVSource::TEXT);
    first.srcId = 3;
    AVSource second = record(AVSource::IMAGE);
    // The last source in the list is the top layer, so the rows run backwards and skip audio: a
    // row number is not an index into the sources.
    state.sources() = {first, record(AVSource::AUDIO_DEVICE), second};
    page.updateListWidgetOfPipSrc();
    auto* list = child<QListWidget>("listAVSource");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), second.title);
    EXPECT_EQ(list->item(1)->text(), first.title);
    // A row finds its source by engine id and creation time together; a source without an engine
    // id carries -1.
    EXPECT_EQ(list->item(1)->data(Qt::UserRole).toStringList(),
              QStringList({"3", QString::number(first.createdTime)}));
    EXPECT_EQ(list->item(0)->data(Qt::UserRole).toStringList(),
              QStringList({"-1", QString::number(second.createdTime)}));
    EXPECT_TRUE(page.currentVideoSource().title.isEmpty()) << "nothing selected, nothing copied";
}

TEST_F(CapturePageTest, LookupsOfTheScene)
{
    AVSource video = record(AVSource::VIDEO_DEVICE);
    video.deviceId = "Cam";
    AVSource audio = record(AVSource::AUDIO_DEVICE);
    audio.deviceId = "mic";
    state.sources() = {video, audio};
    // The lookup compares type and device id, and returns the index in the whole list: the
    // microphone is 1 because the camera stands before it.
    AVSource probe;
    probe.type = AVSource::AUDIO_DEVICE;
    probe.deviceId = "mic";
    EXPECT_EQ(page.hasDeviceSourceSaved(probe), 1);
    probe.deviceId = "Cam";
    EXPECT_EQ(page.hasDeviceSourceSaved(probe), -1) << "only the asked type";
    probe.type = AVSource::VIDEO_DEVICE;
    probe.deviceId = "cam";
    EXPECT_EQ(page.hasDeviceSourceSaved(probe), -1) << "ids compare by case";

    // An update for a device that is not in the scene must not overwrite another device's entry.
    AVSource other = record(AVSource::VIDEO_DEVICE);
    other.deviceId = "unknown";
    other.deviceSourceWidth = 1280;
    page.updateVideoSourceToList(other);
    EXPECT_EQ(state.sources()[0].deviceId, "Cam");
    video.deviceSourceWidth = 1280;
    page.updateVideoSourceToList(video);
    EXPECT_EQ(state.sources()[0].deviceSourceWidth, 1280);

    AVSource image = record(AVSource::IMAGE);
    image.filePath = env.root();
    EXPECT_FALSE(page.isAVSourceExist(image)) << "a folder is no picture";
    AVSource chat = record(AVSource::CHAT_ROOM);
    EXPECT_TRUE(page.isAVSourceExist(chat));
    AVSource text = record(AVSource::TEXT);
    EXPECT_TRUE(page.isAVSourceExist(text));
    AVSource unknown = record(42);
    EXPECT_FALSE(page.isAVSourceExist(unknown));
    EXPECT_FALSE(page.isAVSourceExist(other)) << "no such device";
}
