/*
 * Checks how settings files are judged, backed up and repaired, by laying out a folder, running
 * one operation on it and comparing what is on disk afterwards. The table tests empty the settings
 * folder before each case and describe it as a map from file name to content. Copies set aside
 * carry a time in their name, which is cut off before names are compared. The later tests follow a
 * common_setting that has no whole backup: what is carried over into the new file, and how the
 * outcome of the repair is put into the notice for the user.
 */
#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileCheck.h"
#include "foundation/SettingsFileMark.h"
#include "foundation/SettingsRepair.h"
#include "support/AppTestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>

namespace {

using State = SettingsFileCheck::State;
// What lies in the settings folder: file name -> content.
using Folder = std::map<QString, QByteArray>;

const QByteArray kCommon = "[General]\ncheck_License_agressment_version=1\nfinished_close=true\nuser_language=de_DE\n";
// Differs from kCommon in the language alone, so the content shows whether a common_setting was
// left as it was or came from its backup.
const QByteArray kCommonBackup = "[General]\ncheck_License_agressment_version=1\nfinished_close=true\nuser_language=fr_FR\n";
const QByteArray kPresets = "[General]\nCurrentDeviceId=DeviceMulti\n\n[DeviceMulti_VideoEncoderType]\nVideoEncoderType=2\n";
const QByteArray kList = "[General]\nCurrentRecordPath=/home/u/Videos/\n";
const QByteArray kStreaming = "[CdnGroup_1]\nName=a\nUrl=rtmp://h/a\n\n[CdnGroup_2]\nName=b\nUrl=rtmp://h/b\n\n"
                              "[CdnGroup_3]\nName=c\nUrl=rtmp://h/c\n\n[CdnGroup_4]\nName=d\nUrl=rtmp://h/d\n\n"
                              "[CdnGroup_5]\nName=e\nUrl=rtmp://h/e\n";
// As the program writes them now: between the head line and the check line.
const QByteArray kMarkedCommon = SettingsFileMark::marked(kCommon);
// The marked constants have to stay below the plain ones: globals of one file are initialised in
// the order of their definition, and further up marked() would be given an array not yet
// constructed.
const QByteArray kMarkedCommonBackup = SettingsFileMark::marked(kCommonBackup);
// The 19 lines of kStreaming become 21 with the head line and the check line. Half of that is 10,
// which leaves the head line, two groups and the bare section line of CdnGroup_3. Each of those
// lines is well formed, so only the missing check line tells that the file was cut.
const QByteArray kMarkedStreaming = SettingsFileMark::marked(kStreaming);
const QByteArray kMarkedList = SettingsFileMark::marked(kList);
constexpr char kGarbledBytes[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\x01\xff";
// The length is passed because the bytes contain zeros, at the first of which a plain C string
// would end; the 1 taken off is the terminator of the literal.
const QByteArray kGarbled(kGarbledBytes, sizeof(kGarbledBytes) - 1);

// The content cut at a line end: its first lines only, so that every line left is whole.
QByteArray firstLines(const QByteArray& content, qsizetype count)
{
    // Needs content that ends with a line end: the split then yields an empty last element, which
    // is dropped. From "a", "b" and "c" on a line each, a count of 2 gives back "a" and "b", both
    // still ended. Without that final line end a real line would be dropped instead.
    QList<QByteArray> lines = content.split('\n');
    lines.removeLast();
    return lines.mid(0, count).join('\n') + '\n';
}

// Counts line ends, the same measure firstLines() cuts by, so lineCount() - 1 drops the check line
// and lineCount() - 2 the last value as well.
qsizetype lineCount(const QByteArray& content)
{
    return content.count('\n');
}

class SettingsRepairTest : public testing::Test {
protected:
    // Only adds or overwrites files. Whatever else is in the folder stays, which is why the table
    // tests remove the folder first.
    void put(const Folder& files)
    {
        for (const auto& [name, content] : files)
            AppTestEnvironment::writeFile(env.settingsFile(name), content);
    }

    // The folder with the time of a set-aside copy left out, so that cases can name it.
    Folder contents() const
    {
        static const QRegularExpression time(QStringLiteral("_unclean_.*$"));
        // Names are shortened from the marker to their end, so
        // record_setting_unclean_20200101-000000-000 is listed as record_setting_unclean_. Hidden
        // files are not listed, so scratch files, whose names begin with a dot, have to be checked
        // by their path.
        Folder files;
        for (const QString& name : QDir(env.settingsFolder()).entryList(QDir::Files))
            files[QString(name).replace(time, QStringLiteral("_unclean_"))] = AppTestEnvironment::readFile(env.settingsFile(name));
        return files;
    }

    // Gives equal folders equal text, since the map is sorted by name, and percent-encodes bytes
    // that would not print, so that a failed comparison of garbled files can be read.
    static QString describe(const Folder& folder)
    {
        QString text;
        for (const auto& [name, content] : folder)
            text += name + "=" + QString::fromLatin1(content.toPercentEncoding(" =[]\n")) + " | ";
        return text;
    }

    AppTestEnvironment env;
};

} // namespace

TEST_F(SettingsRepairTest, AFileIsWholeOnlyWhenItsLinesAreThoseOfASettingsFileToTheEnd)
{
    // The value count tells the states apart as well: an empty file has 0 values, a damaged one
    // -1, even when some of its lines would still read.
    const struct {
        const char* name;
        QByteArray content;
        State state;
        int values;
    } cases[] = {
        {"as the program writes it", kPresets, State::Whole, 2},
        {"comments and blank lines", "; a note\n# another\n\n[a]\nx=1\n", State::Whole, 1},
        {"values that hold brackets and equals signs", "[General]\nsize=@Size(1 2)\nurl=rtmp://h/a?k=v\n", State::Whole, 2},
        {"not one byte", "", State::Empty, 0},
        {"cut in the middle of a value", "[General]\nCurrentDeviceId=Devi", State::Damaged, -1},
        {"cut in the middle of a section name", "[General]\na=1\n[DeviceMu", State::Damaged, -1},
        {"a line that is neither section nor value", "accounts\n", State::Damaged, -1},
        {"a section that is never closed", "[General\na=1\n", State::Damaged, -1},
        {"a value without a key", "[General]\n=1\n", State::Damaged, -1},
        {"binary garbage", kGarbled, State::Damaged, -1},
        {"a zero byte inside", QByteArray("[General]\na=1\0\n", 14), State::Damaged, -1},
        {"bytes that are no text", "[General]\na=\xff\xfe\n", State::Damaged, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SettingsFileCheck::stateOfContent(c.content), c.state) << c.name;
        EXPECT_EQ(SettingsFileCheck::valueCount(c.content), c.values) << c.name;
    }
    // A missing file and a folder of that name are both Absent, not Damaged.
    EXPECT_EQ(SettingsFileCheck::stateOf(env.settingsFile("nothing")), State::Absent);
    QDir().mkpath(env.settingsFile("a_folder"));
    EXPECT_EQ(SettingsFileCheck::stateOf(env.settingsFile("a_folder")), State::Absent);
}

TEST_F(SettingsRepairTest, OnlyAWholeFileWithWhatEveryFileOfItsNameHoldsReplacesItsBackup)
{
    // Being well formed is not enough for common_setting: without either the licence key or
    // finished_close it must not replace its backup, or a file that lost its values would
    // overwrite the last good copy. A file with a head line also needs its check line, even if
    // that is all it lost.
    const struct {
        const char* name;
        const char* file;
        QByteArray content;
        bool replaces;
    } cases[] = {
        {"whole common_setting", "common_setting", kCommon, true},
        {"common_setting without the run marker the program always writes", "common_setting",
         "[General]\ncheck_License_agressment_version=1\n", false},
        {"common_setting written anew by a writer that read it emptied", "common_setting",
         "[General]\nfinished_close=true\nmain_window_x=4\n", false},
        {"common_setting emptied", "common_setting", "", false},
        {"common_setting cut short", "common_setting", kCommon.left(kCommon.size() - 3), false},
        {"whole record_setting", "record_setting", kPresets, true},
        {"garbled playback_list", "playback_list", kGarbled, false},
        {"whole common_setting with its check line", "common_setting", kMarkedCommon, true},
        {"common_setting cut at a line end, its last value gone with its check line", "common_setting",
         firstLines(kMarkedCommon, lineCount(kMarkedCommon) - 2), false},
        {"cdn_streaming cut to half its lines", "cdn_streaming", firstLines(kMarkedStreaming, lineCount(kMarkedStreaming) / 2),
         false},
        {"playback_list without its check line alone", "playback_list", firstLines(kMarkedList, lineCount(kMarkedList) - 1),
         false},
    };
    for (const auto& c : cases) {
        QDir(env.settingsFolder()).removeRecursively();
        const QString path = env.settingsFile(c.file);
        // Unlike the content of any case, so the backup read below shows which of the two it
        // holds. The settings file itself must be unchanged either way.
        const QByteArray older = "[General]\nolder=1\nfinished_close=true\n";
        put({{c.file, c.content}, {QString(c.file) + "_backup", older}});
        EXPECT_EQ(backupSettingFile(path), c.replaces) << c.name;
        EXPECT_EQ(AppTestEnvironment::readFile(backupPathOf(path)), c.replaces ? c.content : older) << c.name;
        EXPECT_EQ(AppTestEnvironment::readFile(path), c.content) << c.name;
    }
}

TEST_F(SettingsRepairTest, AFileThatDoesNotReadIsRestoredFromAWholeBackupOrSetAside)
{
    // A damaged or empty file is replaced by its backup if that is whole, and the backup stays.
    // Otherwise a damaged file is renamed, while an empty one stays. A secrets file is not set
    // aside, so that no second copy of the keys comes about, and secrets already set aside are
    // deleted. Setting a file aside also clears an older copy, even one of another file:
    // PerformaceTest going aside removes that of cdn_streaming. restored lists the file's own
    // name, setAside the new one.
    const struct {
        const char* name;
        Folder before;
        Folder after;
        QStringList restored;
        QStringList setAside;
    } cases[] = {
        {"whole files stay as they are, whatever their backups hold",
         {{"common_setting", kCommon}, {"common_setting_backup", kCommonBackup}, {"record_setting", kPresets}},
         {{"common_setting", kCommon}, {"common_setting_backup", kCommonBackup}, {"record_setting", kPresets}},
         {},
         {}},
        {"a truncated common_setting comes back from its backup, which stays",
         {{"common_setting", kCommon.left(40)}, {"common_setting_backup", kCommonBackup}},
         {{"common_setting", kCommonBackup}, {"common_setting_backup", kCommonBackup}},
         {"common_setting"},
         {}},
        {"a common_setting cut at a line end comes back from its backup",
         {{"common_setting", firstLines(kMarkedCommon, lineCount(kMarkedCommon) - 2)}, {"common_setting_backup", kMarkedCommonBackup}},
         {{"common_setting", kMarkedCommonBackup}, {"common_setting_backup", kMarkedCommonBackup}},
         {"common_setting"},
         {}},
        {"a cdn_streaming cut to half its lines comes back from its backup, written before files had a check line",
         {{"cdn_streaming", firstLines(kMarkedStreaming, lineCount(kMarkedStreaming) / 2)}, {"cdn_streaming_backup", kStreaming}},
         {{"cdn_streaming", kStreaming}, {"cdn_streaming_backup", kStreaming}},
         {"cdn_streaming"},
         {}},
        {"a playback_list without its check line and without a backup goes aside",
         {{"playback_list", firstLines(kMarkedList, lineCount(kMarkedList) - 1)}},
         {{"playback_list_unclean_", firstLines(kMarkedList, lineCount(kMarkedList) - 1)}},
         {},
         {"playback_list_unclean_"}},
        {"a garbled record_setting comes back from its backup",
         {{"record_setting", kGarbled}, {"record_setting_backup", kPresets}},
         {{"record_setting", kPresets}, {"record_setting_backup", kPresets}},
         {"record_setting"},
         {}},
        {"an emptied playback_list comes back from its backup",
         {{"playback_list", ""}, {"playback_list_backup", kList}},
         {{"playback_list", kList}, {"playback_list_backup", kList}},
         {"playback_list"},
         {}},
        {"an empty file without a backup holds nothing to keep",
         {{"PostEditing", ""}},
         {{"PostEditing", ""}},
         {},
         {}},
        {"a damaged file without a backup goes aside",
         {{"record_setting", kPresets.left(30)}},
         {{"record_setting_unclean_", kPresets.left(30)}},
         {},
         {"record_setting_unclean_"}},
        {"a damaged backup serves no restore: the file goes aside and the backup stays",
         {{"record_setting", "accounts"}, {"record_setting_backup", kPresets.left(30)}},
         {{"record_setting_unclean_", "accounts"}, {"record_setting_backup", kPresets.left(30)}},
         {},
         {"record_setting_unclean_"}},
        {"a damaged secrets file stays where it is",
         {{"cdn_streaming_secrets", "[CdnGroup_1]\nStreamKey=s"}},
         {{"cdn_streaming_secrets", "[CdnGroup_1]\nStreamKey=s"}},
         {},
         {}},
        {"a new generation set aside replaces the older one",
         {{"cdn_streaming_unclean_20200101-000000-000", "older"}, {"PerformaceTest", "garbled"}},
         {{"PerformaceTest_unclean_", "garbled"}},
         {},
         {"PerformaceTest_unclean_"}},
        {"secrets set aside by an older version are removed",
         {{"cdn_streaming_secrets_unclean_20200101-000000-000", "[CdnGroup_1]\nStreamKey=s\n"},
          {"cdn_streaming_secrets", "[CdnGroup_1]\nStreamKey=s\n"}},
         {{"cdn_streaming_secrets", "[CdnGroup_1]\nStreamKey=s\n"}},
         {},
         {}},
    };
    static const QRegularExpression time(QStringLiteral("_unclean_.*$"));
    for (const auto& c : cases) {
        QDir(env.settingsFolder()).removeRecursively();
        put(c.before);
        const SettingsRepair::Outcome outcome = SettingsRepair::repairDamagedFiles();
        EXPECT_EQ(describe(contents()), describe(c.after)) << c.name;
        EXPECT_EQ(outcome.restored, c.restored) << c.name;
        QStringList aside = outcome.setAside;
        aside.replaceInStrings(time, QStringLiteral("_unclean_"));
        EXPECT_EQ(aside, c.setAside) << c.name;
        // Deleting old secrets or leaving a damaged secrets file in place is not reported, so
        // those cases count as nothing done.
        EXPECT_EQ(outcome.nothingDone(), c.restored.isEmpty() && c.setAside.isEmpty()) << c.name;
    }
}

TEST_F(SettingsRepairTest, TheNoticeNamesEveryFileAndWhatWasDone)
{
    QTranslator english;
    // The checks below look for English wording, so the translation has to load. This comes before
    // the installation, so a failure here leaves no translator behind in the application.
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    QCoreApplication::installTranslator(&english);
    EXPECT_TRUE(SettingsRepair::notice({}).isEmpty());
    // The fields are filled by position: first the restored files, then those set aside. The
    // phrases checked below depend on that order.
    const QString notice = SettingsRepair::notice({{"common_setting", "playback_list"}, {"record_setting_unclean_1"}, {}});
    const QString asideOnly = SettingsRepair::notice({{}, {"PostEditing_unclean_1"}, {}});
    // The translator is taken out before the first check on the texts, because it applies to the
    // whole application and later tests run in the same process.
    QCoreApplication::removeTranslator(&english);
    EXPECT_TRUE(notice.contains("restored from their backup: common_setting, playback_list")) << notice.toStdString();
    EXPECT_TRUE(notice.contains("moved aside")) << notice.toStdString();
    EXPECT_TRUE(notice.contains("record_setting_unclean_1")) << notice.toStdString();
    EXPECT_TRUE(asideOnly.contains("moved aside") && !asideOnly.contains("restored")) << asideOnly.toStdString();
}

// A common_setting set aside gives the new one what the user agreed to and made, as far as it reads.
TEST_F(SettingsRepairTest, ACommonSettingSetAsideKeepsTheLicenceAndTheLanguage)
{
    // The last line has no equals sign, which makes the whole file damaged although the lines
    // above it still read. There is no backup, so the file goes aside and a new common_setting is
    // begun from it.
    put({{"common_setting", "[General]\ncheck_License_agressment_version=1\nuser_language=de_DE\nsense_resolution=1920x1080\ngarbage\n"}});
    const SettingsRepair::Outcome outcome = SettingsRepair::repairDamagedFiles();
    ASSERT_EQ(outcome.partlyKept.size(), 1);
    QSettings kept(env.settingsFile("common_setting"), QSettings::NativeFormat);
    EXPECT_EQ(kept.value("check_License_agressment_version").toInt(), 1);
    EXPECT_EQ(kept.value("user_language").toString(), "de_DE");
    // This line could be read just as well as the language, but it is not carried over: the new
    // file gets chosen settings, not everything legible.
    EXPECT_FALSE(kept.contains("sense_resolution"));
}

// A run ended during a settings write leaves its scratch copy, which may hold the secrets.
TEST_F(SettingsRepairTest, TheScratchFilesOfAnEndedRunGoAndThoseOfAWriteInProgressStay)
{
    const QString left = env.settingsFile(".settings-scratch-Ab12Cd");
    const QString inProgress = env.settingsFile(".settings-scratch-Ef34Gh");
    put({{".settings-scratch-Ab12Cd", "[CdnGroup_1]\nStreamKey=s\n"}, {".settings-scratch-Ef34Gh", "[General]\na=1\n"}});
    QFile leftFile(left);
    ASSERT_TRUE(leftFile.open(QIODevice::ReadWrite));
    // Age alone separates the two scratch files: this one is made two minutes old, the other was
    // written a moment ago and counts as still in use. Setting the time needs an open file, and as
    // nothing is written through it, closing keeps that time.
    ASSERT_TRUE(leftFile.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
    leftFile.close();

    EXPECT_TRUE(SettingsRepair::repairDamagedFiles().nothingDone());
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_TRUE(QFileInfo::exists(inProgress));
}

// A common_setting cut short with its backup cut too: the notice says what was done, that the
// scene, the language and the licence that still read were kept, and never that all of it starts
// from the defaults or that there was no backup.
TEST_F(SettingsRepairTest, TheNoticeOfACommonSettingWithoutAWholeBackupSaysWhatWasKept)
{
    // In the file a backslash separates groups, so the title written here is read below under
    // pip_source_multiple_default/1/title.
    const QByteArray scene = "[General]\ncheck_License_agressment_version=1\nuser_language=de_DE\nav_source_version=2\n"
                             "pip_source_multiple_default\\1\\title=Camera\npip_source_multiple_default\\size=1\n"
                             "main_window_width=1400\n";
    const QByteArray marked = SettingsFileMark::marked(scene);
    // Both copies of common_setting lose their end and with it a whole check line, so neither can
    // serve a restore. The 30 bytes cut off cannot reach the title: the size and width lines after
    // it alone take 58. record_setting is cut in the middle of a value and has no backup at all,
    // which brings both kinds of outcome into one notice.
    put({{"common_setting", marked.left(marked.size() - 30)}, {"common_setting_backup", marked.left(marked.size() / 2)},
         {"record_setting", kPresets.left(30)}});
    const SettingsRepair::Outcome outcome = SettingsRepair::repairDamagedFiles();
    ASSERT_EQ(outcome.partlyKept.size(), 1);
    EXPECT_TRUE(outcome.partlyKept.first().startsWith("common_setting_unclean_")) << outcome.partlyKept.first().toStdString();
    // One entry only: a common_setting that was partly kept is listed in partlyKept and not here
    // too, or the notice would name it twice with differing accounts.
    ASSERT_EQ(outcome.setAside.size(), 1);
    EXPECT_TRUE(outcome.setAside.first().startsWith("record_setting_unclean_"));
    QSettings kept(env.settingsFile("common_setting"), QSettings::NativeFormat);
    EXPECT_EQ(kept.value("user_language").toString(), "de_DE");
    EXPECT_EQ(kept.value("pip_source_multiple_default/1/title").toString(), "Camera");

    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    QCoreApplication::installTranslator(&english);
    const QString notice = SettingsRepair::notice(outcome);
    QCoreApplication::removeTranslator(&english);
    const QStringList paragraphs = notice.split("\n\n");
    // Stops the test before the paragraphs are indexed. The files set aside come first, the partly
    // kept common_setting second.
    ASSERT_EQ(paragraphs.size(), 2) << notice.toStdString();
    EXPECT_TRUE(paragraphs[0].contains("record_setting_unclean_")) << notice.toStdString();
    EXPECT_FALSE(paragraphs[0].contains("common_setting")) << notice.toStdString();
    EXPECT_TRUE(paragraphs[1].contains("What still read of your scenes, language and agreements was kept"))
        << notice.toStdString();
    EXPECT_TRUE(paragraphs[1].contains("common_setting_unclean_")) << notice.toStdString();
    // Checked over the whole notice, because common_setting did have a backup, only a damaged one.
    EXPECT_FALSE(notice.contains("have no backup")) << notice.toStdString();
}
