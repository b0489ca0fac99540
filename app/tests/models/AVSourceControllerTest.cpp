/*
 * Checks how lists of AVSource are written to and read from a settings file, and how such lists
 * are searched and renumbered. The storage tests save through the controller, then inspect, edit
 * or damage the same file with a QSettings of their own, both using the path built by the fixture.
 * Two layouts are covered: version 1 with a single unnamed list, and version 2 with one list for
 * each scene name. The first version-2 save converts the older list. The lookup and z-order tests
 * use only lists in memory.
 */
#include "models/AVSourceController.h"
#include "support/AppTestEnvironment.h"

#include <QSettings>

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// A record with every stored field away from its default.
AVSource changedSource()
{
    AVSource s;
    s.type = AVSource::VIDEO_DEVICE;
    s.audioSubtype = AVSource::AUDIO_SUBTYPE_EXTERNAL;
    // Too large for 32 bits and with odd milliseconds, so a narrowed or rounded time would show.
    s.createdTime = 1767225600123;
    // Set to a real id so that the -1 expected after loading proves it was left out of the file.
    s.srcId = 7;
    s.zOrder = 3;
    s.title = "Camera";
    s.deviceId = "usb-0001";
    s.masterDeviceId = "usb-0002";
    s.filePath = "/videos/a b.mp4";
    s.text = "Hello";
    s.deviceSourceWidth = 1280;
    s.deviceSourceHeight = 720;
    s.deviceSourceFpsD = 1001;
    s.deviceSourceFpsN = 30000;
    s.deviceSourceFormat = VIDEO_FORMAT_YUY2;
    s.x = -5;
    s.y = 6;
    s.width = 700;
    s.height = 400;
    s.keepAspectRatio = false;
    s.transparency = 30;
    // Four different margins, so two swapped keys cannot go unnoticed.
    s.cropLeft = 1;
    s.cropRight = 2;
    s.cropTop = 3;
    s.cropBottom = 4;
    // Three quarter turns and a horizontal mirror: 3 * 4 + 1.
    s.rotateFlip = AVSource::RotateFlip(13);
    s.textFamily = "DejaVu Sans";
    s.fontSize = 72;
    // The top bit is set, so the value lies above the largest signed 32-bit integer and must be
    // read back as unsigned.
    s.textColor = 0x80FF0000;
    s.useOutline = false;
    s.outlineColor = 0xFF00FF00;
    s.outlineWidth = 5;
    s.isBorder = true;
    s.isItalic = true;
    s.textAlignH = 2;
    s.textAlignV = 1;
    s.playbackMode = 2;
    s.isPlaybackAtLoading = true;
    s.isKeyingEffects = true;
    s.backgroundColor = QColor(10, 20, 30);
    s.smoothRange = 11;
    s.similarity = 120;
    s.colorSpill = 33;
    s.volume = 55;
    s.isMute = 1;
    s.audioDelay = 250;
    s.isAutomaticAdd = false;
    s.isMonitor = false;
    s.faceEffectPerformance = 2;
    s.faceEffectType = 9;
    s.faceEffectIsEnable = false;
    s.filterIsEnable = true;
    s.filterSofteningSkinValue = 70;
    s.filterWhiteningValue = 20;
    s.screenCaptureMode = AVSource::CAPTURE_WINDOW;
    s.screenCaptureIsHideApp = false;
    s.screenCaptureOwner = "Terminal";
    s.screenCaptureName = "bash";
    s.screenCaptureFullId = 2;
    s.screenCaptureFullName = "HDMI-1";
    s.screenCaptureFullWidth = 2560;
    s.screenCaptureFullHeight = 1440;
    s.screenCaptureKeepPosition = true;
    s.screenCaptureRestoreToken = "a-token-of-the-desktop";
    s.chatRoomThemeIndex = 4;
    // A semicolon begins a comment in INI text, so this value survives only if it is quoted when
    // written.
    s.chatRoomCssData = "body { color: red; }";
    return s;
}

// Repeats changedSource() value for value, apart from srcId. A field added to one needs its line
// in the other, and the key count in the first test changes with it.
void expectChangedFields(const AVSource& s)
{
    EXPECT_EQ(s.type, AVSource::VIDEO_DEVICE);
    EXPECT_EQ(s.audioSubtype, AVSource::AUDIO_SUBTYPE_EXTERNAL);
    EXPECT_EQ(s.createdTime, 1767225600123);
    EXPECT_EQ(s.srcId, -1) << "the engine's id is not stored";
    EXPECT_EQ(s.zOrder, 3);
    EXPECT_EQ(s.title, "Camera");
    EXPECT_EQ(s.deviceId, "usb-0001");
    EXPECT_EQ(s.masterDeviceId, "usb-0002");
    EXPECT_EQ(s.filePath, "/videos/a b.mp4");
    EXPECT_EQ(s.text, "Hello");
    EXPECT_EQ(QSize(s.deviceSourceWidth, s.deviceSourceHeight), QSize(1280, 720));
    EXPECT_EQ(s.deviceSourceFpsD, 1001);
    EXPECT_EQ(s.deviceSourceFpsN, 30000);
    EXPECT_EQ(s.deviceSourceFormat, VIDEO_FORMAT_YUY2);
    EXPECT_EQ(QRect(s.x, s.y, s.width, s.height), QRect(-5, 6, 700, 400));
    EXPECT_FALSE(s.keepAspectRatio);
    EXPECT_EQ(s.transparency, 30);
    EXPECT_EQ(QList<int>({s.cropLeft, s.cropRight, s.cropTop, s.cropBottom}), QList<int>({1, 2, 3, 4}));
    EXPECT_EQ(s.rotateFlip, 13);
    EXPECT_EQ(s.textFamily, "DejaVu Sans");
    EXPECT_EQ(s.fontSize, 72u);
    EXPECT_EQ(s.textColor, 0x80FF0000u);
    EXPECT_FALSE(s.useOutline);
    EXPECT_EQ(s.outlineColor, 0xFF00FF00u);
    EXPECT_EQ(s.outlineWidth, 5u);
    EXPECT_TRUE(s.isBorder);
    EXPECT_TRUE(s.isItalic);
    EXPECT_EQ(s.textAlignH, 2);
    EXPECT_EQ(s.textAlignV, 1);
    EXPECT_EQ(s.playbackMode, 2);
    EXPECT_TRUE(s.isPlaybackAtLoading);
    EXPECT_TRUE(s.isKeyingEffects);
    EXPECT_EQ(s.backgroundColor, QColor(10, 20, 30));
    EXPECT_EQ(s.smoothRange, 11);
    EXPECT_EQ(s.similarity, 120);
    EXPECT_EQ(s.colorSpill, 33);
    EXPECT_EQ(s.volume, 55);
    EXPECT_EQ(s.isMute, 1);
    EXPECT_EQ(s.audioDelay, 250);
    EXPECT_FALSE(s.isAutomaticAdd);
    EXPECT_FALSE(s.isMonitor);
    EXPECT_EQ(s.faceEffectPerformance, 2);
    EXPECT_EQ(s.faceEffectType, 9);
    EXPECT_FALSE(s.faceEffectIsEnable);
    EXPECT_TRUE(s.filterIsEnable);
    EXPECT_EQ(s.filterSofteningSkinValue, 70);
    EXPECT_EQ(s.filterWhiteningValue, 20);
    EXPECT_EQ(s.screenCaptureMode, AVSource::CAPTURE_WINDOW);
    EXPECT_FALSE(s.screenCaptureIsHideApp);
    EXPECT_EQ(s.screenCaptureOwner, "Terminal");
    EXPECT_EQ(s.screenCaptureName, "bash");
    EXPECT_EQ(s.screenCaptureFullId, 2);
    EXPECT_EQ(s.screenCaptureFullName, "HDMI-1");
    EXPECT_EQ(QSize(s.screenCaptureFullWidth, s.screenCaptureFullHeight), QSize(2560, 1440));
    EXPECT_TRUE(s.screenCaptureKeepPosition);
    EXPECT_EQ(s.screenCaptureRestoreToken, "a-token-of-the-desktop");
    EXPECT_EQ(s.chatRoomThemeIndex, 4);
    EXPECT_EQ(s.chatRoomCssData, "body { color: red; }");
}

class AVSourceControllerTest : public testing::Test {
protected:
    // The order of these members matters: env supplies the path and store is built from it, and
    // members are initialised in the order they are declared.
    AppTestEnvironment env;
    QString path = env.settingsFile("common_setting");
    AVSourceController store{path};
};

} // namespace

TEST_F(AVSourceControllerTest, SceneComesBackFieldForField)
{
    // A default record follows the changed one, so values that leak from one array entry to the
    // next would be seen.
    ASSERT_TRUE(store.saveAVSourcesByName("multiple_default", {changedSource(), AVSource()}));

    EXPECT_EQ(store.getAVSourcesVersion(), 2);
    QSettings file(path, QSettings::NativeFormat);
    EXPECT_EQ(file.value("av_source_version").toString(), QStringLiteral("2"));
    file.beginReadArray("pip_source_multiple_default");
    // Index 0 here is entry 1 in the file, because QSettings numbers stored array entries from
    // one. That is why other tests spell keys with /1/.
    file.setArrayIndex(0);
    // changedSource() sets 66 fields, and all but srcId are stored, which leaves 65.
    EXPECT_EQ(file.childKeys().size(), 65);
    // The colour packs as alpha, red, green, blue: 10, 20, 30 is 0A, 14, 1E behind a full alpha of
    // FF.
    EXPECT_EQ(file.value("source_background_color_value").toUInt(), 0xFF0A141Eu);
    EXPECT_EQ(file.value("source_screen_capture_restore_token").toString(), "a-token-of-the-desktop");
    file.endArray();

    const QList<AVSource> loaded = store.loadAVSources(true, "multiple_default");
    ASSERT_EQ(loaded.size(), 2);
    expectChangedFields(loaded[0]);
    EXPECT_EQ(loaded[1].backgroundColor, QColor(0, 177, 64));
    EXPECT_EQ(loaded[1].volume, 80);
    // A scene that was never saved loads as an empty list.
    EXPECT_TRUE(store.loadAVSources(false, "single_default").isEmpty());
}

// A scene saved before screen shares had restore tokens loads as it was, its screen with none.
TEST_F(AVSourceControllerTest, ASceneWithoutARestoreTokenStillLoads)
{
    ASSERT_TRUE(store.saveAVSourcesByName("multiple_default", {changedSource()}));
    {
        // The inner block destroys this QSettings before the controller loads, so the two do not
        // hold the file open at once.
        QSettings file(path, QSettings::NativeFormat);
        file.remove("pip_source_multiple_default/1/source_screen_capture_restore_token");
        file.sync();
        ASSERT_FALSE(file.contains("pip_source_multiple_default/1/source_screen_capture_restore_token"));
    }
    const QList<AVSource> loaded = store.loadAVSources(true, "multiple_default");
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_TRUE(loaded[0].screenCaptureRestoreToken.isEmpty());
    // Only the missing key falls back. Its neighbours from the same screen share keep their saved
    // values.
    EXPECT_EQ(loaded[0].screenCaptureName, "bash");
    EXPECT_EQ(QSize(loaded[0].screenCaptureFullWidth, loaded[0].screenCaptureFullHeight), QSize(2560, 1440));
}

TEST_F(AVSourceControllerTest, SavingAgainReplacesTheSceneAndAnUnsetMuteIsNotWritten)
{
    AVSource unsetMute;
    // A mute of -1 means not set. No key is written for it and it loads as -1 again, whereas the
    // default record comes back with 0.
    unsetMute.isMute = -1;
    store.saveAVSourcesByName("single_default", {AVSource(), AVSource(), AVSource()});
    store.saveAVSourcesByName("single_default", {unsetMute, AVSource()});
    const QList<AVSource> loaded = store.loadAVSourcesForVersion2("single_default");
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_EQ(loaded[0].isMute, -1);
    EXPECT_EQ(loaded[1].isMute, 0);

    // Saving an empty list is allowed and clears the scene.
    store.saveAVSourcesByName("single_default", {});
    EXPECT_TRUE(store.loadAVSourcesForVersion2("single_default").isEmpty());
    // toInt() gives 0 for an absent key too, so this accepts an array without a size as well as a
    // size of 0.
    EXPECT_EQ(QSettings(path, QSettings::NativeFormat).value("pip_source_single_default/size").toInt(), 0);
}

TEST_F(AVSourceControllerTest, EmptyNameIsRefusedWithoutTouchingTheFile)
{
    EXPECT_FALSE(store.saveAVSourcesByName("", {AVSource()}));
    EXPECT_TRUE(store.loadAVSourcesForVersion2("").isEmpty());
    // An accepted save would have made this 2. A file with no version key counts as version 1.
    EXPECT_EQ(store.getAVSourcesVersion(), 1);
}

TEST_F(AVSourceControllerTest, VersionOneIsStillRead)
{
    {
        QSettings file(path, QSettings::NativeFormat);
        // No version key is written, and that alone marks the file as version 1. Its list has a
        // fixed name instead of one for each scene.
        file.beginWriteArray("pip_source");
        const struct {
            int type;
            const char* device;
            // Version 1 kept the opacity under the key named transparency, so 100 is fully opaque.
            int opacity;
        } stored[] = {{1, "cam", 100}, {2, "cam", 100}, {2, "mic", 100}, {5, "", 75}};
        for (int i = 0; i < 4; ++i) {
            file.setArrayIndex(i);
            file.setValue("source_type", stored[i].type);
            file.setValue("source_device_id", stored[i].device);
            file.setValue("source_transparency", stored[i].opacity);
            file.setValue("source_color_spill_value", 99); // not a version-1 key: ignored
        }
        // endArray() also writes the size, here 4. Without it beginReadArray() would report no
        // entries.
        file.endArray();
    }
    EXPECT_EQ(store.getAVSourcesVersion(), 1);
    // Version 1 has just the canvas list, so a request with false finds nothing. With true the
    // list is returned whatever name is passed.
    EXPECT_TRUE(store.loadAVSources(false, "single_default").isEmpty());

    const QList<AVSource> loaded = store.loadAVSources(true, "ignored");
    ASSERT_EQ(loaded.size(), 4);
    // The loader turns opacity round, as 100 minus the stored value: 100 becomes 0, and 75 in the
    // last entry becomes 25.
    EXPECT_EQ(loaded[0].transparency, 0);
    EXPECT_EQ(loaded[3].transparency, 25);
    // The file holds no audio subtype, so the loader works it out. Entry 1 is audio with the
    // device id of entry 0, "cam", and becomes internal. "mic" belongs to no other entry and
    // becomes external. The last entry is internal without any device.
    EXPECT_EQ(loaded[0].audioSubtype, AVSource::AUDIO_SUBTYPE_NONE);
    EXPECT_EQ(loaded[1].audioSubtype, AVSource::AUDIO_SUBTYPE_INTERNAL);
    EXPECT_EQ(loaded[2].audioSubtype, AVSource::AUDIO_SUBTYPE_EXTERNAL);
    EXPECT_EQ(loaded[3].audioSubtype, AVSource::AUDIO_SUBTYPE_INTERNAL);
    // The default of 60 stands although the file says 99, while volume below does not keep its
    // default of 80.
    EXPECT_EQ(loaded[0].colorSpill, 60);
    EXPECT_EQ(loaded[0].volume, 0) << "a version-1 key that is absent reads as 0";
    EXPECT_EQ(loaded[0].isMute, -1);

    // The first version-2 save of another scene carries the version-1 canvas over, so it is not lost.
    store.saveAVSourcesByName("single_default", {AVSource()});
    // The file is version 2 by now, so the list is found by its scene name, with all four entries
    // copied there by the save above.
    const QList<AVSource> converted = store.loadAVSources(true, "multiple_default");
    ASSERT_EQ(converted.size(), 4);
    // Still 25: the converted list holds true transparency. Subtracting from 100 a second time
    // would give 75.
    EXPECT_EQ(converted[3].transparency, 25);
    EXPECT_EQ(converted[2].audioSubtype, AVSource::AUDIO_SUBTYPE_EXTERNAL);
    EXPECT_EQ(store.loadAVSources(false, "single_default").size(), 1);
}

TEST_F(AVSourceControllerTest, VersionOneFixtureLoadsOpacityAsTransparency)
{
    // The file is written as literal text, which pins the layout on disk and not just what
    // QSettings makes of it. A backslash in a key reads as the slash of a QSettings path, so the
    // first line is pip_source/1/source_type.
    AppTestEnvironment::writeFile(path, "[General]\n"
                                        "pip_source\\1\\source_type=1\n"
                                        "pip_source\\1\\source_transparency=30\n"
                                        "pip_source\\1\\source_device_id=A\n"
                                        "pip_source\\2\\source_type=2\n"
                                        "pip_source\\2\\source_device_id=A\n"
                                        "pip_source\\size=2\n");
    const QList<AVSource> loaded = store.loadAVSources(true, "multiple_default");
    ASSERT_EQ(loaded.size(), 2);
    // 100 - 30 = 70. The second entry is audio on the same device A, hence internal.
    EXPECT_EQ(loaded[0].transparency, 70);
    EXPECT_EQ(loaded[1].audioSubtype, AVSource::AUDIO_SUBTYPE_INTERNAL);
}

TEST_F(AVSourceControllerTest, SecondSaveOfFewerSourcesLeavesExactlyThoseAndTimesAndColoursRoundTrip)
{
    AVSource first;
    first.createdTime = 1700000000000;
    first.backgroundColor = QColor(0x12, 0x34, 0x56, 128);
    // Three entries go in first, so the shorter save has a third one to get rid of.
    store.saveAVSourcesByName("multiple_default", {AVSource(), AVSource(), AVSource()});
    store.saveAVSourcesByName("multiple_default", {first, AVSource()});

    QSettings file(path, QSettings::NativeFormat);
    EXPECT_EQ(file.value("pip_source_multiple_default/size").toInt(), 2);
    // A smaller size alone would leave the keys of entry 3 behind in the file, so the save has to
    // remove the old array.
    EXPECT_FALSE(file.contains("pip_source_multiple_default/3/source_type"));
    // The alpha of 128 is not kept. The colour is stored with FF in front and comes back opaque.
    EXPECT_EQ(file.value("pip_source_multiple_default/1/source_background_color_value").toUInt(), 0xFF123456u);
    const QList<AVSource> loaded = store.loadAVSources(true, "multiple_default");
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_EQ(loaded[0].createdTime, 1700000000000);
    EXPECT_EQ(loaded[0].backgroundColor, QColor(0x12, 0x34, 0x56, 255));
}

TEST_F(AVSourceControllerTest, VersionTwoEntryMissingKeysKeepsTheDefaults)
{
    store.saveAVSourcesByName("multiple_default", {changedSource()});
    {
        QSettings file(path, QSettings::NativeFormat);
        // The saved values were false, 700 and 55, each unlike its default, so the results below
        // can come only from the fallback.
        file.remove("pip_source_multiple_default/1/source_keep_aspect_ratio");
        file.remove("pip_source_multiple_default/1/source_width");
        file.remove("pip_source_multiple_default/1/source_volume");
    }
    const QList<AVSource> loaded = store.loadAVSourcesForVersion2("multiple_default");
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_TRUE(loaded[0].keepAspectRatio);
    EXPECT_EQ(loaded[0].width, 640);
    // Differs from version 1, where an absent volume reads as 0.
    EXPECT_EQ(loaded[0].volume, 80);
    EXPECT_EQ(loaded[0].title, "Camera") << "keys that are present are still read";
}

TEST_F(AVSourceControllerTest, SaveThatCannotBeWrittenReportsFailure)
{
    // A plain file where the folder should be: no rights can make this writable.
    const QString blocker = env.root() + "/not-a-folder";
    AppTestEnvironment::writeFile(blocker, "x");
    AVSourceController blocked(blocker + "/common_setting");
    // QSettings::setValue() returns nothing. A failed write shows in status() after a sync, not at
    // the moment a value is set.
    EXPECT_FALSE(blocked.saveAVSourcesByName("multiple_default", {AVSource()}));
}

namespace {

// By default the source has no device and is not in the engine yet. createdTime keeps the time of
// construction, so tests that search by it set their own.
AVSource placed(int type, int zOrder, const QString& deviceId = {}, int srcId = -1)
{
    AVSource s;
    s.type = type;
    s.zOrder = zOrder;
    s.deviceId = deviceId;
    s.srcId = srcId;
    return s;
}

} // namespace

TEST_F(AVSourceControllerTest, ZOrderBoundsSkipAudioAndRenumberingShiftsEveryRecord)
{
    // In the first row type 2 is audio, so its order of 2 is skipped and the bounds are 4 and 9.
    // Renumbering brings the lowest to 1, a shift of 1 - 4 = -3 that audio takes too, so its 2
    // becomes -1. In the second row audio stands alone: both bounds are 0, the shift is +1, and 3
    // and 5 become 4 and 6.
    const struct {
        QList<int> types;
        QList<int> zOrders;
        int min;
        int max;
        QList<int> renumbered;
    } cases[] = {
        {{1, 3, 2, 4}, {4, 9, 2, 6}, 4, 9, {1, 6, -1, 3}},
        {{2, 2}, {3, 5}, 0, 0, {4, 6}},
        {{}, {}, 0, 0, {}},
    };
    for (const auto& c : cases) {
        QList<AVSource> sources;
        for (int i = 0; i < c.types.size(); ++i)
            sources.append(placed(c.types[i], c.zOrders[i]));
        EXPECT_EQ(store.getMinZOrderOfSourceList(sources), c.min);
        EXPECT_EQ(store.getMaxZOrderOfSourceList(sources), c.max);
        // Changes the list in place, so both bounds are read before it.
        store.resetZOrderOfSourceListByMin(sources);
        QList<int> result;
        for (const AVSource& s : sources)
            result.append(s.zOrder);
        EXPECT_EQ(result, c.renumbered);
    }
}

// An id of -1 is no id: it never finds a source that has one, nor one without a creation time,
// so a default AVSource() never stands for a real source.
TEST_F(AVSourceControllerTest, SourceIdMinusOneFindsOnlyASourceNotInTheEngineYet)
{
    AVSource film = placed(AVSource::FILM, 1, {}, 5);
    film.createdTime = 42;
    AVSource pending = placed(AVSource::FILM, 2, {}, -1);
    pending.createdTime = 77;
    AVSource unset = placed(AVSource::FILM, 3, {}, -1);
    unset.createdTime = 0;
    const QList<AVSource> sources = {film, pending, unset};
    // Its creation time is the current time in milliseconds, which matches none of 42, 77 and 0.
    const AVSource blank;
    // An id other than -1 decides alone. With -1 the creation time is compared, but only against
    // sources whose own id is -1, so 42 does not find the film with id 5.
    const struct {
        int srcId;
        qint64 createdTime;
        int index;
        const char* what;
    } cases[] = {
        {5, 0, 0, "an id ignores the creation time"},
        {5, 77, 0, "an id ignores another source's creation time"},
        {6, 42, -1, "an unknown id"},
        {-1, 42, -1, "-1 never finds a source that has an id"},
        {-1, 77, 1, "-1 finds the source not in the engine yet by its creation time"},
        {blank.srcId, blank.createdTime, -1, "a default source finds nothing"},
        {-1, -1, -1, "no creation time either"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AVSourceController::findIndexbySrcId(sources, c.srcId, c.createdTime), c.index) << c.what;
}

TEST_F(AVSourceControllerTest, LookupsTakeTheFirstMatchOfTheRightKind)
{
    AVSource film = placed(AVSource::FILM, 1, {}, 5);
    film.createdTime = 42;
    film.audioSubtype = AVSource::AUDIO_SUBTYPE_INTERNAL;
    AVSource mic = placed(AVSource::AUDIO_DEVICE, 0, "A", 8);
    mic.masterDeviceId = "A";
    AVSource cam = placed(AVSource::VIDEO_DEVICE, 2, "A", 7);
    cam.masterDeviceId = "A";
    // Three entries share device A: the camera and two audio devices with ids 8 and 9. This
    // exercises both the filter by kind and the rule that the first match wins.
    const QList<AVSource> sources = {cam, mic, film, placed(AVSource::AUDIO_DEVICE, 0, "A", 9)};

    // The flag selects the kind, true for video and false for audio. The camera at index 0 has the
    // same device id but is passed over here.
    EXPECT_EQ(AVSourceController::findIndexByDeviceID(sources, "A", false), 1);
    EXPECT_EQ(AVSourceController::findIndexByDeviceID(sources, "A", true), 0);
    // Device ids are compared with regard to case.
    EXPECT_EQ(AVSourceController::findIndexByDeviceID(sources, "a", true), -1);
    EXPECT_EQ(AVSourceController::findSourceIdByDeviceID(sources, "A", false), 8);
    EXPECT_EQ(AVSourceController::findSourceIdByDeviceID(sources, "B", true), -1);
    // This lookup ignores the kind, so camera and microphone are both returned, in list order. The
    // last entry has the device id but no master id and is left out.
    const QList<AVSource> owned = AVSourceController::findSourceByMasterDeviceID(sources, "A");
    ASSERT_EQ(owned.size(), 2);
    EXPECT_EQ(owned[1].srcId, 8);

    EXPECT_TRUE(AVSourceController::hasInternalAudioSource(sources)) << "the film's sound";
    // Being an audio device is not enough; the subtype has to say external, and neither of the two
    // here does.
    EXPECT_FALSE(AVSourceController::hasExternalAudioSource(sources));
    EXPECT_FALSE(AVSourceController::hasInternalAudioSource({}));
    AVSource camera = cam;
    camera.audioSubtype = AVSource::AUDIO_SUBTYPE_EXTERNAL;
    EXPECT_FALSE(AVSourceController::hasExternalAudioSource({camera})) << "video devices never count";
}

TEST_F(AVSourceControllerTest, UnknownVersionLoadsNothing)
{
    store.saveAVSourcesByName("multiple_default", {AVSource()});
    // The temporary QSettings is destroyed at the end of the statement, which writes the change
    // out before the controller reads.
    QSettings(path, QSettings::NativeFormat).setValue("av_source_version", "3");
    EXPECT_TRUE(store.loadAVSources(true, "multiple_default").isEmpty());
    QSettings(path, QSettings::NativeFormat).setValue("av_source_version", "two");
    // A version that is not a number gives 0, unlike an absent one, which gives 1.
    EXPECT_EQ(store.getAVSourcesVersion(), 0);
}

TEST_F(AVSourceControllerTest, ADamagedSourceCountIsNotBelieved)
{
    store.saveAVSourcesByName("multiple_default", {AVSource(), AVSource()});
    // Both layouts get the false size. The loaders are then called directly, because
    // loadAVSources() would choose one by the version key.
    for (const char* array : {"pip_source_multiple_default", "pip_source"})
        QSettings(path, QSettings::NativeFormat).setValue(QStringLiteral("%1/size").arg(array), 1000000);
    QElapsedTimer clock;
    clock.start();
    // The list is refused as a whole, not cut down to the two entries that exist.
    EXPECT_TRUE(store.loadAVSourcesForVersion2("multiple_default").isEmpty());
    EXPECT_TRUE(store.loadAVSourcesForVersion1(true).isEmpty());
    // The limit is there to catch a loader that walks through a million entries before giving up.
    EXPECT_LT(clock.elapsed(), 2000);

    QSettings(path, QSettings::NativeFormat).setValue("pip_source_multiple_default/size", 2);
    // With the true size back, both entries load again, so the refusal did not alter them.
    EXPECT_EQ(store.loadAVSourcesForVersion2("multiple_default").size(), 2);
}
