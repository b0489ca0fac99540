/*
 * Drives the playback list through its stored entries: a test puts files in the record folder,
 * inserts entries for them, runs an operation and reads back the entry, the disk or both. Time
 * comes from a fixture member that the list's clock returns, so keys, names and dates are
 * predictable texts. The list and the record settings are singletons that outlive each test, so
 * whatever a test changes on them has to be put back by the fixture or by the test itself. Entries
 * for recordings also need an encoder, preset and category, which normally come from the record
 * settings.
 */
#include "media/RecordSettingManager.h"
#include "models/PlaybackListManager.h"
#include "models/PostEditingVideoInfo.h"
#include "support/AppTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// Month, day and time have single digits, so the expected "20260501-090807" also proves the zero
// padding.
const QDateTime kNow(QDate(2026, 5, 1), QTime(9, 8, 7));

// A private settings home with the canvas's record settings, a record folder, and the list's
// clock stopped at kNow unless a test moves it.
class PlaybackList : public testing::Test {
protected:
    // Declared first, so the settings home exists before the two singletons are fetched and goes
    // away last.
    AppTestEnvironment env;
    PlaybackListManager* list = PlaybackListManager::getInstance();
    RecordSettingManager* settings = RecordSettingManager::getInstance();
    QDateTime now = kNow;
    QString records;

    void SetUp() override
    {
        // The lambda returns the member as it stands when the list asks, so a test moves time just
        // by assigning it.
        list->setClock([this] { return now; });
        records = env.root() + "/records/";
        QDir().mkpath(records);
        list->createPlaybckListFile();
        list->updateCurrentRecordPath(records);
        list->updateCurrentOrderByFileIndex(0);
        list->updateCurrentOrderByIncrDecrIndex(0);
        settings->createRecordSettingFile();
        settings->createRecordInfoByDevice("DeviceMulti", KivGstDevice::PRODUCT_NONE);
        settings->updateCurrentDeviceId("DeviceMulti");
    }
    void TearDown() override
    {
        // Replaces the lambda, which holds a pointer to this fixture and would read a destroyed
        // object if the list called it later.
        list->setClock({});
        list->currentOrderByFileIndex = 0;
        list->currentOrderByIncrDecrIndex = 0;
    }

    QString file() const { return env.settingsFile("playback_list"); }

    // Returns the first entry of that name, or a default-built one when there is none, so a
    // missing entry shows up as a failed comparison. Names within a test should therefore differ.
    VideoInfoParam infoNamed(const QString& name)
    {
        for (const VideoInfoParam& info : *list->getAllVideoInfo()) {
            if (info.name == name)
                return info;
        }
        return {};
    }

    // An edited-file entry of a file written in the record folder.
    QString addFile(const QString& name, const QString& category = "Cat", qint64 bytes = 2500000, int seconds = 59,
                    bool onDisk = true)
    {
        // Without this step the entry points at a file that was never there, which the clean-up
        // and delete tests rely on.
        if (onDisk)
            AppTestEnvironment::writeFile(records + name + ".mp4", "data");
        // The size and length are simply what the caller claims; the file itself holds four bytes.
        // The returned key is what the other calls use to find the entry.
        return list->insertNewFileInfo({name, "mp4", "1280x720", "8.0 Mbps", "30", seconds, bytes, category, records});
    }
};

} // namespace

TEST_F(PlaybackList, ARecordingsEntryHoldsTheSelectedPresetAndCategory)
{
    const struct {
        VIDEO_ENCODER encoder;
        int keys;
        const char* format;
        const char* codec;
    } cases[] = {{VIDEO_ENCODER_VTENC_HARDWARE_H264, 14, "mp4", "H.264"},
                 {VIDEO_ENCODER_VTENC_H265, 14, "mp4", "H.265"},
                 {VIDEO_ENCODER_PASS_THROUGH, 13, "", ""}};
    for (const auto& c : cases) {
        settings->updateSelectedVideoEncoderType(c.encoder);
        const QString key = list->insertNewVideoInfo();
        const QVariantMap entry = list->entry(key);
        // A missing key and an empty value both read back as "" below, so the count is what shows
        // that a pass-through entry has one key fewer.
        EXPECT_EQ(entry.size(), c.keys) << c.encoder;
        EXPECT_EQ(entry.value("Name").toString(), "20260501-090807");
        EXPECT_EQ(entry.value("Date").toString(), "2026/05/01");
        EXPECT_EQ(entry.value("DateTime").toString(), "09:08:07");
        EXPECT_EQ(entry.value("Path").toString(), records);
        EXPECT_EQ(entry.value("Format").toString(), c.format);
        // A new entry starts with this text, while convertVideoSize(0) gives "0 KB" with a capital
        // B.
        EXPECT_EQ(entry.value("Size").toString(), "0 Kb");
        EXPECT_EQ(entry.value("Length").toString(), "00:00:00");
        EXPECT_EQ(entry.value("Category").toString(), "Kivora");
        EXPECT_EQ(entry.value("VideoCodec").toString(), c.codec);
        EXPECT_FALSE(entry.contains("UploadedFacebook"));
    }
    // With the software encoder no entry is written and the returned key is empty, so the count
    // stays at the three from the loop.
    settings->updateSelectedVideoEncoderType(VIDEO_ENCODER_SOFTWARE_H264);
    EXPECT_TRUE(list->insertNewVideoInfo().isEmpty());
    EXPECT_EQ(list->getPlaybackListKey().size(), 3);
}

// The list owns the record folder and never asks the record settings: an entry describes the
// recording with what it was handed, and without anything handed in no recording entry is written.
TEST_F(PlaybackList, ARecordingsEntryTakesTheFactsHandedInAndNothingWithoutThem)
{
    RecordQualityInfo preset;
    preset.fileFormat = "mov";
    preset.resolution = "3840x2160";
    preset.videoBitrate = "40 Mbps";
    preset.fps = "60";
    PlaybackListManager::RecordingFacts facts;
    facts.encoder = [] { return VIDEO_ENCODER_VTENC_H265; };
    // Captured by value, so the function does not depend on the local preset.
    facts.preset = [preset] { return preset; };
    facts.category = [] { return QString("Handed"); };
    list->setRecordingFacts(facts);
    const QVariantMap entry = list->entry(list->insertNewVideoInfo(records + "20260501-090807.mov"));
    EXPECT_EQ(entry.value("Format").toString(), "mov");
    EXPECT_EQ(entry.value("Resolution").toString(), "3840x2160");
    EXPECT_EQ(entry.value("Category").toString(), "Handed");
    EXPECT_EQ(entry.value("VideoCodec").toString(), "H.265");

    // With no facts a recording is refused, but a snapshot still gets its entry, only with an
    // empty category. The two entries counted are the mov recording and this snapshot.
    list->setRecordingFacts({});
    EXPECT_TRUE(list->insertNewVideoInfo(records + "20260501-090808.mp4").isEmpty());
    EXPECT_EQ(list->entry(list->insertNewSnapshotInfo("1280x720", records + "a.png")).value("Category").toString(), "");
    EXPECT_EQ(list->getPlaybackListKey().size(), 2);

    // The record settings' own facts again, for the tests that follow in this process.
    RecordSettingManager* store = settings;
    // Captures the singleton's pointer and not the fixture, because the list holds these functions
    // after this test object is gone.
    facts.encoder = [store] { return store->getSelectedVideoEncoderType(); };
    facts.preset = [store] { return store->selectedPreset(); };
    facts.category = [store] { return store->selectedCategoryName(); };
    list->setRecordingFacts(facts);
}

TEST_F(PlaybackList, EntriesOfOneSecondGetTheirOwnKeysAndTheirFilesName)
{
    const QString first = list->insertNewVideoInfo(records + "20260501-090807.mp4");
    const QString second = list->insertNewVideoInfo(records + "20260501-090807-2.mp4");
    const QString snapshot = list->insertNewSnapshotInfo("1280x720", records + "20260501-090807-3.png");
    // The key carries the clock's second plus one. The two inserts after it happen in the same
    // stopped second and must still get other keys; the set would merge equal ones and fall below
    // three.
    EXPECT_EQ(first, "VideoListGroup_" + QString::number(kNow.toSecsSinceEpoch() + 1));
    EXPECT_EQ(QSet<QString>({first, second, snapshot}).size(), 3);
    EXPECT_EQ(list->entry(second).value("Name").toString(), "20260501-090807-2");
    EXPECT_EQ(list->getFileNameByGroupKey(snapshot), records + "20260501-090807-3.png");
    EXPECT_EQ(list->entry(snapshot).value("Size").toString(), "0 Kb");
    EXPECT_EQ(list->entry(snapshot).value("Length").toString(), "");
}

TEST_F(PlaybackList, SizesAndLengthsReadAsTheLibraryShowsThem)
{
    // Units are decimal. Kilobytes are cut, so 999999 bytes give "999 KB", while larger units are
    // rounded to two places after the unit is chosen, so 999999999 gives "1000.00 MB" and not
    // "1.00 GB". The kilobyte column follows the shown text: 1234567 bytes read "1.23 MB" and come
    // back as 1230.
    const struct {
        qint64 bytes;
        const char* text;
        float kilobytes;
    } sizes[] = {{0, "0 KB", 0},           {999, "0 KB", 0},           {1000, "1 KB", 1},
                 {999999, "999 KB", 999},  {1000000, "1.00 MB", 1000}, {1234567, "1.23 MB", 1230},
                 {999999999, "1000.00 MB", 1000000}, {2500000000, "2.50 GB", 2500000}};
    for (const auto& c : sizes) {
        EXPECT_EQ(PlaybackListManager::convertVideoSize(c.bytes), c.text) << c.bytes;
        addFile(QString::number(c.bytes), "Cat", c.bytes);
        EXPECT_FLOAT_EQ(infoNamed(QString::number(c.bytes)).size, c.kilobytes) << c.bytes;
    }
    // Hours are padded to two digits but not capped: 3725 seconds are 1 h 2 min 5 s, and 360000
    // are 100 hours.
    const struct {
        int seconds;
        const char* text;
    } lengths[] = {{0, "00:00:00"}, {59, "00:00:59"}, {3725, "01:02:05"}, {35999, "09:59:59"},
                   {36000, "10:00:00"}, {360000, "100:00:00"}};
    for (const auto& c : lengths)
        EXPECT_EQ(PlaybackListManager::convertVideoLenght(c.seconds), c.text) << c.seconds;
}

TEST_F(PlaybackList, CleaningUpDropsOnlyTheEntriesWhoseFileIsGone)
{
    const QString kept = addFile("kept");
    const QString gone = addFile("gone");
    addFile("never", "Cat", 10, 1, false);
    QFile::remove(records + "gone.mp4");
    list->deleteNotExistsFile();
    EXPECT_EQ(list->getPlaybackListKey(), QStringList{kept});
    EXPECT_TRUE(list->entry(gone).isEmpty());

    // The entry was inserted with 2500000 bytes; taking the size anew measures the file, so
    // 1500000 bytes turn it into "1.50 MB".
    AppTestEnvironment::writeFile(records + "kept.mp4", QByteArray(1500000, 'x'));
    list->updateVideoInfoSize(kept);
    list->updateVideoInfoLength(kept, 36000);
    EXPECT_EQ(list->entry(kept).value("Size").toString(), "1.50 MB");
    EXPECT_EQ(list->entry(kept).value("Length").toString(), "10:00:00");
}

// A recording whose file is gone when its size is taken (the engine removed it: it held no frame)
// leaves the list; one beside it stays.
TEST_F(PlaybackList, ARecordingWithoutAFileLeavesTheListWhenItsSizeIsTaken)
{
    const QString kept = addFile("kept");
    const QString removed = addFile("removed");
    QFile::remove(records + "removed.mp4");
    list->updateVideoInfoSize(removed);
    list->updateVideoInfoSize(kept);
    EXPECT_EQ(list->getPlaybackListKey(), QStringList{kept});
    EXPECT_TRUE(list->entry(removed).isEmpty());
}

TEST_F(PlaybackList, ARenameRenamesFileAndEntryTogetherOrNeither)
{
    addFile("Other");
    // The refused names are empty, contain a path separator, mean a folder, or belong to the file
    // added above.
    const struct {
        const char* newName;
        bool renamed;
    } cases[] = {{"", false}, {"a/b", false}, {"a\\b", false}, {"..", false}, {".", false},
                 {"Other", false}, {"Match 2", true}};
    for (const auto& c : cases) {
        // Every row starts from a new "Match" and deletes it at the end, under whichever name it
        // then has, so that infoNamed finds this row's entry and not an older one.
        const QString key = addFile("Match");
        const VideoInfoParam before = infoNamed("Match");
        QString reason;
        EXPECT_EQ(list->updateVideoInfoName(key, c.newName, before, &reason), c.renamed) << c.newName;
        const QString name = c.renamed ? QString(c.newName) : QStringLiteral("Match");
        EXPECT_EQ(list->entry(key).value("Name").toString(), name) << c.newName;
        EXPECT_TRUE(QFile::exists(records + name + ".mp4")) << c.newName;
        // A reason must be given exactly when the rename is refused.
        EXPECT_EQ(reason.isEmpty(), c.renamed) << c.newName;
        EXPECT_TRUE(QFile::exists(records + "Other.mp4"));
        list->deleteVideoInfo(key, records + name + ".mp4");
    }
}

TEST_F(PlaybackList, AnEmptyOrUnknownKeyChangesNothing)
{
    const QString key = addFile("Match");
    const QByteArray before = AppTestEnvironment::readFile(file());
    // Three ways to miss: no key, a well-formed key that is not in the list, and a name that is
    // not an entry key. Comparing the file's bytes afterwards would also reveal a stray group
    // written under such a key.
    for (const QString& unknown : {QString(), QStringLiteral("VideoListGroup_1"), QStringLiteral("CurrentRecordPath")}) {
        list->updateVideoInfoCategory(unknown, "x");
        list->updateVideoInfoLength(unknown, 5);
        list->updateVideoInfoSize(unknown);
        list->updateVideoUploadedYoutube(unknown, true);
        // The path is that of a real file, so this proves that an unknown key also protects the
        // file.
        EXPECT_FALSE(list->deleteVideoInfo(unknown, records + "Match.mp4"));
        EXPECT_FALSE(list->updateVideoInfoName(unknown, "New", list->getAllVideoInfo()->at(0)));
    }
    EXPECT_EQ(AppTestEnvironment::readFile(file()), before);
    EXPECT_TRUE(QFile::exists(records + "Match.mp4"));
    // Folder, name and format are all empty here, which leaves only the dot that joins name and
    // format.
    EXPECT_EQ(list->getFileNameByGroupKey("VideoListGroup_1"), ".");
    Q_UNUSED(key)
}

TEST_F(PlaybackList, ADeleteRemovesTheFileFirstAndKeepsTheEntryOfAFileThatStays)
{
    const QString key = addFile("Match");
    EXPECT_TRUE(list->deleteVideoInfo(key, records + "Match.mp4"));
    EXPECT_FALSE(QFile::exists(records + "Match.mp4"));
    EXPECT_TRUE(list->entry(key).isEmpty());

    // A folder in the file's place cannot be removed as a file.
    const QString stuck = addFile("Stuck", "Cat", 10, 1, false);
    AppTestEnvironment::writeFile(records + "Stuck.mp4/inside", "x");
    // As the file goes first, a failed removal stops the delete and the entry remains to describe
    // what is still on disk.
    EXPECT_FALSE(list->deleteVideoInfo(stuck, records + "Stuck.mp4"));
    EXPECT_FALSE(list->entry(stuck).isEmpty());
}

TEST_F(PlaybackList, TheTreeListsCategoriesInTextOrderAndEachDayOnce)
{
    addFile("b1", "B");
    now = kNow.addDays(-1);
    addFile("a1", "A");
    now = kNow;
    addFile("a2", "A");
    // Five seconds after a1 on the same day, so category A has three entries but only two days.
    now = kNow.addDays(-1).addSecs(5);
    addFile("a3", "A");
    const QMap<QString, QStringList> tree = list->getAllVideoCategory();
    EXPECT_EQ(tree.keys(), (QStringList{"A", "B"}));
    EXPECT_EQ(tree.value("A"), (QStringList{"2026/04/30", "2026/05/01"}));
    EXPECT_EQ(list->getPlaybackTreeLeafKey("A", "2026/04/30").size(), 2);
    // The day is matched as stored text, so the same date written with dashes finds nothing.
    EXPECT_TRUE(list->getPlaybackTreeLeafKey("A", "2026-04-30").isEmpty());
    // An empty day selects the whole category. The caller owns the returned list, hence the
    // unique_ptr.
    std::unique_ptr<QList<VideoInfoParam>> a(list->getTreeLeafVideoInfo("A", ""));
    EXPECT_EQ(a->size(), 3);
    std::unique_ptr<QList<VideoInfoParam>> lowerA(list->getTreeLeafVideoInfo("a", ""));
    EXPECT_TRUE(lowerA->isEmpty());
}

TEST_F(PlaybackList, SortingComparesTheChosenFieldInTheChosenDirection)
{
    // The values differ in digit count on purpose: 100:00:00 is the longer length, yet as plain
    // text it sorts before 99:00:00.
    VideoInfoParam longer;
    longer.length = "100:00:00";
    longer.sizeText = "1.00 MB";
    longer.size = 1000;
    VideoInfoParam shorter;
    shorter.length = "99:00:00";
    shorter.sizeText = "999 KB";
    shorter.size = 999;
    // Each pair is compared both ways round, since a sort needs a comparison that is never true in
    // both directions. An unknown field (5) or direction (2) answers false both ways, which treats
    // the entries as equal.
    const struct {
        int field;
        int direction;
        bool longerFirst;
        bool shorterFirst;
    } cases[] = {{4, 0, true, false}, {4, 1, false, true}, {3, 0, false, true},
                 {5, 0, false, false}, {4, 2, false, false}};
    for (const auto& c : cases) {
        list->currentOrderByFileIndex = c.field;
        list->currentOrderByIncrDecrIndex = c.direction;
        EXPECT_EQ(sortBy(longer, shorter), c.longerFirst) << c.field << "/" << c.direction;
        EXPECT_EQ(sortBy(shorter, longer), c.shorterFirst) << c.field << "/" << c.direction;
    }
}

TEST_F(PlaybackList, TheBackupReplacesTheOldOneOnlyWithAVerifiedCopy)
{
    addFile("Match");
    EXPECT_TRUE(list->backupPlaybackList());
    EXPECT_EQ(AppTestEnvironment::readFile(file() + "_backup"), AppTestEnvironment::readFile(file()));
    // With the source gone the backup must fail and leave the earlier copy in place.
    QFile::remove(file());
    EXPECT_FALSE(list->backupPlaybackList());
    EXPECT_FALSE(AppTestEnvironment::readFile(file() + "_backup").isEmpty());
}
