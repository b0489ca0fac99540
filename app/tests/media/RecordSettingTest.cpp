/*
 * Drives the record settings store against an INI file in a private settings home, comparing what
 * the store returns with what the file holds on disk. The store is one object shared by the whole
 * process, so the fixture lends it a stopped clock and takes it back after each test. Most tests
 * first create the file, then a device's record, then make that device current, because preset and
 * encoder calls act on the current device. Group names end in a number taken from the clock, which
 * is why stopping it makes names predictable and forces collisions. Raw bytes, check lines and
 * write counts are examined where the way the file is written matters.
 */
#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"
#include "media/RecordSettingManager.h"
#include "support/AppTestEnvironment.h"
#include "support/FileWrites.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// The lines above a file's last line, which is its check line once the program wrote it.
QByteArray aboveLastLine(const QByteArray& content)
{
    // The search starts at size - 2 to step over the newline that ends the last line, and the + 1
    // keeps the newline before it. For "a\nb\n" (size 4) it starts at index 2, finds index 1 and
    // returns "a\n". Content of a single line finds nothing, so -1 + 1 gives an empty result.
    return content.left(content.lastIndexOf('\n', content.size() - 2) + 1);
}

// Ten digits long, like the numbers at the end of the group names that are derived from it.
constexpr qint64 kSecond = 1700000000;

// A private settings home, the store's clock stopped at kSecond unless a test moves it.
class RecordSetting : public testing::Test {
protected:
    AppTestEnvironment env;
    RecordSettingManager* store = RecordSettingManager::getInstance();
    qint64 second = kSecond;

    void SetUp() override { store->setSecondsClock([this] { return second; }); }
    // The clock set above captures this fixture, while the store outlives it. Without this reset,
    // the next use of the clock would read a destroyed member.
    void TearDown() override { store->setSecondsClock({}); }

    QString file() const { return env.settingsFile("record_setting"); }
    QStringList groups() const { return QSettings(file(), QSettings::IniFormat).childGroups(); }
    QVariant value(const QString& key) const { return QSettings(file(), QSettings::IniFormat).value(key); }

    // Leaves the device current, so after several calls the last one added is the one that preset
    // calls act on. Repeating the file creation is harmless, since an existing file is left as it
    // is.
    void addDevice(const QString& id, KivGstDevice::PRODUCT product)
    {
        store->createRecordSettingFile();
        store->createRecordInfoByDevice(id, product);
        store->updateCurrentDeviceId(id);
    }
};

// Everything but the label is fixed, so tests tell these presets apart by label alone.
RecordQualityInfo preset(const QString& label)
{
    return {label, "mp4", "1280x720", "8.0 Mbps", "192 kbps", "HIGH", "2 seconds", "30"};
}

} // namespace

TEST_F(RecordSetting, AFreshFileHoldsVersionOneAndTheOneFirstCategory)
{
    store->createRecordSettingFile();
    EXPECT_EQ(value("RecordSettingVersion").toInt(), 1);
    EXPECT_EQ(store->getVideoCategorySelectedIndex(), 0);
    const QList<QStringList> categories = store->getVideoCategoryKeyAndValue();
    // Two parallel lists: the group keys first, then the labels in the same order.
    ASSERT_EQ(categories.size(), 2);
    // The key ends one past the stopped clock: 1700000000 gives 1700000001.
    EXPECT_EQ(categories[0], QStringList{"VideoCategoryGroup_1700000001"});
    EXPECT_EQ(categories[1], QStringList{"Kivora"});

    // An existing file is left as it is, even one without categories.
    QSettings(file(), QSettings::IniFormat).remove("VideoCategoryGroup_1700000001");
    store->createRecordSettingFile();
    // A file without categories still gives the two inner lists, both empty, while a missing file
    // gives an empty outer list. A caller has to check the size before it indexes.
    EXPECT_EQ(store->getVideoCategoryKeyAndValue(), (QList<QStringList>{{}, {}}));
    QFile::remove(file());
    EXPECT_TRUE(store->getVideoCategoryKeyAndValue().isEmpty());
}

TEST_F(RecordSetting, AnotherVersionIsDeletedWithItsBackupAndAFileWithoutOneStays)
{
    AppTestEnvironment::writeFile(file(), "[General]\nRecordSettingVersion=2\nCurrentDeviceId=D\n");
    AppTestEnvironment::writeFile(file() + "_backup", "[General]\nRecordSettingVersion=2\n");
    store->checkVersion();
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_FALSE(QFile::exists(file() + "_backup"));
    // The version check only deletes; a new file needs this separate call.
    store->createRecordSettingFile();
    EXPECT_EQ(value("RecordSettingVersion").toInt(), 1);

    // A missing version does not count as a different one, so the device id survives the check.
    AppTestEnvironment::writeFile(file(), "[General]\nCurrentDeviceId=D\n");
    store->checkVersion();
    EXPECT_EQ(store->getCurrentDeviceId(), "D");
}

TEST_F(RecordSetting, ADeviceGetsNineGroupsWithItsModelsPresetsBestFirst)
{
    addDevice("D", KivGstDevice::PRODUCT_RT61);
    // Six of the nine groups are presets, three for H.264 and three for H.265. The anchored
    // pattern keeps a group that merely contains "D_" from being counted.
    EXPECT_EQ(groups().filter(QRegularExpression("^D_")).size(), 9);
    EXPECT_EQ(value("D_DeviceType/DeviceType").toInt(), 3);
    EXPECT_EQ(store->getSelectedVideoEncoderType(), VIDEO_ENCODER_VTENC_HARDWARE_H264);
    const QList<RecordQualityInfo> h264 = store->getRecordQualityInfo();
    ASSERT_EQ(h264.size(), 3);
    EXPECT_EQ(h264[0], (RecordQualityInfo{"LAB_OPTIMAL", "mp4", "1920x1080", "60.0 Mbps", "256 kbps", "MAIN",
                                          "2 seconds", "60"}));
    EXPECT_EQ(h264[1].label, "LAB_GOOD");
    EXPECT_EQ(h264[1].fps, "30");
    EXPECT_EQ(h264[2].label, "LAB_NORMAL");
    EXPECT_EQ(h264[2].fps, "30");
    EXPECT_EQ(store->getRecordQualitySelectedIndex(), 0);

    store->updateSelectedVideoEncoderType(VIDEO_ENCODER_VTENC_H265);
    EXPECT_EQ(store->getRecordQualityName(), (QStringList{"LAB_OPTIMAL", "LAB_GOOD", "LAB_NORMAL"}));
    EXPECT_EQ(store->getRecordQualityInfo()[0].videoBitrate, "40.0 Mbps");
    store->updateSelectedVideoEncoderType(VIDEO_ENCODER_PASS_THROUGH);
    // Pass-through still lists the three labels, yet has no preset behind them: the details are
    // empty, the index is -1 and the key is empty. Code that picks a preset must not take the
    // names as proof that one exists.
    EXPECT_EQ(store->getRecordQualityName(), (QStringList{"LAB_OPTIMAL", "LAB_GOOD", "LAB_NORMAL"}));
    EXPECT_TRUE(store->getRecordQualityInfo().isEmpty());
    EXPECT_EQ(store->getRecordQualitySelectedIndex(), -1);
    EXPECT_TRUE(store->getCurrentRecordQualityKey().isEmpty());
}

TEST_F(RecordSetting, EachDeviceOwnsOnlyTheGroupsThatStartWithItsId)
{
    // Ids that contain one another, one with a "/" and a "_" as Base64 and other makers give them.
    addDevice("Dev2", KivGstDevice::PRODUCT_RT62);
    // "Dev" is a prefix of "Dev2", so matching on the bare id would mix up their groups; the "_"
    // after the id has to take part. In "a/b_c" the "/" is also what QSettings puts between group
    // and key, and the "_" also stands between id and group name.
    addDevice("Dev", KivGstDevice::PRODUCT_NONE);
    addDevice("a/b_c", KivGstDevice::PRODUCT_NONE);
    for (const QString& id : {QStringLiteral("Dev2"), QStringLiteral("Dev"), QStringLiteral("a/b_c")}) {
        store->updateCurrentDeviceId(id);
        EXPECT_TRUE(store->isRecordInfoExistByDevice(id)) << id.toStdString();
        EXPECT_EQ(store->getRecordQualityInfo().size(), 3) << id.toStdString();
        EXPECT_EQ(store->getRecordQualityInfo()[0].resolution, id == "Dev2" ? "3840x2160" : "1920x1080");
    }
    store->updateCurrentDeviceId("Dev");
    // Both devices hold three presets, so an index of 2 written to the wrong one would be valid
    // there and show up in the next read.
    store->updateRecordQualitySelectedIndex(2);
    store->updateCurrentDeviceId("Dev2");
    EXPECT_EQ(store->getRecordQualitySelectedIndex(), 0);
    // "a" begins the stored id "a/b_c", but no device was added under it.
    EXPECT_FALSE(store->isRecordInfoExistByDevice("a"));

    // No current device: it owns nothing and every device keeps its own.
    store->updateCurrentDeviceId("");
    // With no current device the encoder falls back to hardware H.264, while the presets come back
    // empty.
    EXPECT_EQ(store->getSelectedVideoEncoderType(), VIDEO_ENCODER_VTENC_HARDWARE_H264);
    EXPECT_TRUE(store->getRecordQualityInfo().isEmpty());
    store->updateSelectedVideoEncoderType(VIDEO_ENCODER_VTENC_H265);
    store->updateCurrentDeviceId("Dev");
    EXPECT_EQ(store->getSelectedVideoEncoderType(), VIDEO_ENCODER_VTENC_HARDWARE_H264);
}

TEST_F(RecordSetting, ItemsMadeInOneSecondGetTheirOwnGroupsInInsertionOrder)
{
    addDevice("D", KivGstDevice::PRODUCT_NONE);
    // The built-in presets took this second and the next two.
    const QString first = store->insertCustomRecordQuality(preset("mine 1"));
    const QString second = store->insertCustomRecordQuality(preset("mine 2"));
    EXPECT_NE(first, second);
    // The key carries the device id and the current encoder, so a preset lands under the encoder
    // selected at the time of the insert.
    EXPECT_TRUE(first.startsWith("D_VtencH264RecordQualityGroup_"));
    EXPECT_EQ(store->getRecordQualityName(),
              (QStringList{"LAB_OPTIMAL", "LAB_GOOD", "LAB_NORMAL", "mine 1", "mine 2"}));

    const QString red = store->insertCustomVideoCategory("red");
    const QString blue = store->insertCustomVideoCategory("blue");
    EXPECT_NE(red, blue);
    EXPECT_EQ(store->getVideoCategoryKeyAndValue()[1], (QStringList{"Kivora", "red", "blue"}));
    // Suffixes of equal length sort the same way as text and as numbers, which lets sorted group
    // names follow insertion order.
    EXPECT_TRUE(QRegularExpression("^VideoCategoryGroup_\\d{10}$").match(blue).hasMatch());
}

TEST_F(RecordSetting, DeletingThe3rdOf4PresetsMovesThe4thUpAndLeavesTheOthers)
{
    addDevice("D", KivGstDevice::PRODUCT_NONE);
    store->insertCustomRecordQuality(preset("mine"));
    const QList<RecordQualityInfo> before = store->getRecordQualityInfo();
    // These keys stand in the same order as the presets read above, so keys[2] belongs to
    // before[2].
    const QStringList keys = store->presetGroups(VIDEO_ENCODER_VTENC_HARDWARE_H264);
    ASSERT_EQ(keys.size(), 4);
    const QByteArray fileBefore = AppTestEnvironment::readFile(file());
    store->deleteCustomRecordQuality(keys[2]);
    const QList<RecordQualityInfo> after = store->getRecordQualityInfo();
    EXPECT_EQ(after, (QList<RecordQualityInfo>{before[0], before[1], before[3]}));
    // The other groups' lines stay byte for byte; only the deleted group's lines go.
    QByteArray expected = fileBefore;
    const int start = expected.indexOf("[" + keys[2].toUtf8() + "]");
    // Finds the newline before the next group header and steps past it, so the cut runs from one
    // "[" to the next. If no group followed, -1 + 1 would give 0, which the second assertion below
    // catches.
    const int end = expected.indexOf("\n[", start) + 1;
    ASSERT_GT(start, 0);
    ASSERT_GT(end, start);
    expected.remove(start, end - start);
    const QByteArray fileAfter = AppTestEnvironment::readFile(file());
    EXPECT_EQ(SettingsFileMark::markOf(fileAfter), SettingsFileMark::Mark::Matching);
    // The check line depends on the content and must differ after the deletion, so it is verified
    // by itself above and left out of this comparison.
    EXPECT_EQ(aboveLastLine(fileAfter), aboveLastLine(expected));
    EXPECT_EQ(store->getVideoCategoryKeyAndValue()[1], QStringList{"Kivora"});

    // Unknown and empty keys remove nothing.
    store->deleteCustomRecordQuality("");
    // The name has the right form, but its number matches no stored preset.
    store->deleteCustomRecordQuality("D_VtencH264RecordQualityGroup_1");
    EXPECT_EQ(store->getRecordQualityInfo().size(), 3);

    // Editing changes the selected preset alone.
    store->updateRecordQualitySelectedIndex(1);
    store->updateCustomRecordQuality(preset("edited"));
    EXPECT_EQ(store->getRecordQualityName(), (QStringList{"LAB_OPTIMAL", "edited", "mine"}));
}

TEST_F(RecordSetting, TheCategoryIndexReadsAsZeroUnlessItIsADecimalInt)
{
    store->createRecordSettingFile();
    const struct {
        QVariant stored;
        // 2147483648 is one more than the largest 32-bit int, so it fails to convert just as "x"
        // does. A negative number converts and is returned unchanged.
        int read;
    } cases[] = {{"x", 0}, {QString("2147483648"), 0}, {3, 3}, {-1, -1}};
    for (const auto& c : cases) {
        // The temporary QSettings is destroyed at the end of this statement, which writes the
        // value out before the store reads the file.
        QSettings(file(), QSettings::IniFormat).setValue("VideoCategoryIndex", c.stored);
        EXPECT_EQ(store->getVideoCategorySelectedIndex(), c.read) << c.stored.toString().toStdString();
    }
    const QString key = store->insertCustomVideoCategory("temporary");
    store->deleteCustomVideoCategory(key);
    EXPECT_EQ(store->getVideoCategoryKeyAndValue()[1], QStringList{"Kivora"});
    // The last case above stored -1, and it still reads so after a category was added and deleted.
    EXPECT_EQ(store->getVideoCategorySelectedIndex(), -1);
}

TEST_F(RecordSetting, TheBackupIsAVerifiedCopyAndAMissingFileKeepsTheOldOne)
{
    // No settings file has been created yet, so there is nothing to copy.
    EXPECT_FALSE(store->backupRecordProfile());
    AppTestEnvironment::writeFile(file() + "_backup", "old");
    EXPECT_FALSE(store->backupRecordProfile());
    EXPECT_EQ(AppTestEnvironment::readFile(file() + "_backup"), "old");

    addDevice("D", KivGstDevice::PRODUCT_NONE);
    EXPECT_TRUE(store->backupRecordProfile());
    EXPECT_EQ(AppTestEnvironment::readFile(file() + "_backup"), AppTestEnvironment::readFile(file()));
}

// Each write of the file syncs the disk: choosing what the file holds already writes nothing, and a
// new choice replaces the file whole, its check line matching.
TEST_F(RecordSetting, AChoiceTheFileHoldsWritesNothingAndANewOneReplacesTheFileWithItsCheck)
{
    addDevice("D", KivGstDevice::PRODUCT_RT61);
    addDevice("E", KivGstDevice::PRODUCT_NONE);
    store->updateCurrentDeviceId("D");
    // Created after the setup calls, so their writes are not counted.
    FileWrites writes(file());
    ASSERT_TRUE(writes.watching());

    store->updateCurrentDeviceId("D");
    store->updateSelectedVideoEncoderType(VIDEO_ENCODER_VTENC_HARDWARE_H264);
    EXPECT_EQ(writes.count(), 0);

    // The run starts with D current and both devices on hardware H.264. Row 1 changes D's encoder
    // only. Row 2 switches to E, whose encoder already matches. Row 3 changes E's encoder only.
    // Row 4 switches back to D, which still holds H.265 from row 1. Each row therefore makes two
    // calls but one write.
    const struct {
        const char* deviceId;
        VIDEO_ENCODER encoder;
        int writes;
    } choices[] = {{"D", VIDEO_ENCODER_VTENC_H265, 1}, {"E", VIDEO_ENCODER_VTENC_HARDWARE_H264, 1},
                   {"E", VIDEO_ENCODER_PASS_THROUGH, 1}, {"D", VIDEO_ENCODER_VTENC_H265, 1}};
    for (const auto& choice : choices) {
        const int before = writes.count();
        store->updateCurrentDeviceId(choice.deviceId);
        store->updateSelectedVideoEncoderType(choice.encoder);
        EXPECT_EQ(writes.count() - before, choice.writes) << choice.deviceId << " " << int(choice.encoder);
        EXPECT_EQ(SettingsFileMark::markOf(AppTestEnvironment::readFile(file())), SettingsFileMark::Mark::Matching);
        EXPECT_EQ(store->getCurrentDeviceId(), choice.deviceId);
        EXPECT_EQ(store->getSelectedVideoEncoderType(), choice.encoder);
    }
}

// A new device's record, its encoder choice and its six presets, lands in one write of the file:
// a run that ends between two writes would leave the device with part of its presets for good.
TEST_F(RecordSetting, ANewDevicesRecordLandsWholeInOneWrite)
{
    store->createRecordSettingFile();
    // The file must exist before the watch begins, so that its creation is not added to the one
    // write expected for the device.
    FileWrites writes(file());
    ASSERT_TRUE(writes.watching());
    store->createRecordInfoByDevice("D", KivGstDevice::PRODUCT_RT61);
    EXPECT_EQ(writes.count(), 1);
    EXPECT_EQ(groups().filter(QRegularExpression("^D_")).size(), 9);
    EXPECT_EQ(SettingsFileMark::markOf(AppTestEnvironment::readFile(file())), SettingsFileMark::Mark::Matching);
}
