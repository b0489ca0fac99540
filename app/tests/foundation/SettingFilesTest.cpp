#include "foundation/SettingFiles.h"
#include "support/AppTestEnvironment.h"
#include "window/MainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <sys/stat.h>

namespace {

const QStringList kSixFiles = {"common_setting", "record_setting", "cdn_streaming",
                               "playback_list", "PostEditing", "PerformaceTest"};

// A settings file as the program writes it, holding one marker value.
QByteArray whole(const char* marker)
{
    return QByteArray("[General]\ncheck_License_agressment_version=1\nfinished_close=false\nmarker=") + marker + "\n";
}

// What lies in the settings folder: file name -> content.
using Folder = std::map<QString, QByteArray>;

class SettingFilesTest : public testing::Test {
protected:
    void put(const Folder& files)
    {
        for (const auto& [name, content] : files)
            AppTestEnvironment::writeFile(env.settingsFile(name), content);
    }

    Folder contents() const
    {
        Folder files;
        const QStringList names = QDir(env.settingsFolder()).entryList(QDir::Files);
        for (const QString& name : names)
            files[name] = AppTestEnvironment::readFile(env.settingsFile(name));
        return files;
    }

    static QString describe(const Folder& folder)
    {
        QString text;
        for (const auto& [name, content] : folder)
            text += name + "=" + QString::fromUtf8(content) + " ";
        return text;
    }

    AppTestEnvironment env;
};

} // namespace

TEST_F(SettingFilesTest, PathsLieInTheProductFolderOfTheConfigurationFolder)
{
    const QString folder = env.settingsFolder();
    EXPECT_EQ(BREvantNova::getStandardPath(), folder);
    EXPECT_EQ(BREvantNova::getCommonSettingsFilePath(), folder + "/common_setting");
    EXPECT_EQ(BREvantNova::getPostEditingSettingsFilePath(), folder + "/PostEditing");
    EXPECT_EQ(BREvantNova::getPerformanceTestSettingsFilePath(), folder + "/PerformaceTest");
    EXPECT_EQ(MainWindow::getCommonSettingsFilePath(), folder + "/common_setting");
    EXPECT_EQ(MainWindow::getRecordSettingsFilePath(), folder + "/record_setting");
    EXPECT_EQ(MainWindow::getStreamingSettingsFilePath(), folder + "/cdn_streaming");
    EXPECT_EQ(MainWindow::getPlaybackListFilePath(), folder + "/playback_list");
    // Meant to be asked before the application has a name; asked now it nests the product folder.
    EXPECT_EQ(MainWindow::getLogLevelFilePath(), folder + "/Brevant Nova/log_level");
}

TEST_F(SettingFilesTest, FixedPathsEndInTheProductFolder)
{
    EXPECT_TRUE(RECORD_SETTING_PREF_PATH.endsWith("/Brevant Nova/"));
    EXPECT_EQ(RECORD_SETTING_PREF_PATH_AND_FILE_NAME, RECORD_SETTING_PREF_PATH + "record_setting");
    EXPECT_EQ(CDN_STREAMING_PREF_PATH, RECORD_SETTING_PREF_PATH);
    EXPECT_EQ(CDN_STREAMING_PREF_PATH_AND_FILE_NAME, CDN_STREAMING_PREF_PATH + "cdn_streaming");
    EXPECT_EQ(PLAYBACK_LIST_PREF_PATH_AND_FILE_NAME, PLAYBACK_LIST_PREF_PATH + "playback_list");
    EXPECT_TRUE(PLAYBACK_VIDEO_PATH.endsWith("/Brevant Nova/"));
    EXPECT_TRUE(PLAYBACK_PICTURE_PATH.endsWith("/Brevant Nova/"));
}

TEST_F(SettingFilesTest, SetOperations)
{
    const struct {
        const char* name;
        Folder before;
        std::function<void()> operation;
        Folder after;
    } cases[] = {
        {"backup copies each present file and replaces older backups",
         {{"common_setting", whole("c2")}, {"common_setting_backup", whole("c1 and more")}, {"PerformaceTest", whole("p")}},
         [] { backupSettingFiles(); },
         {{"common_setting", whole("c2")}, {"common_setting_backup", whole("c2")}, {"PerformaceTest", whole("p")},
          {"PerformaceTest_backup", whole("p")}}},
        {"restore with only the playback_list backup restores that file and drops its backup",
         {{"common_setting", whole("c")}, {"playback_list", whole("new")}, {"playback_list_backup", whole("old")}},
         [] { restoreSettingFiles(); },
         {{"common_setting", whole("c")}, {"playback_list", whole("old")}}},
        {"restore brings back a file that was gone",
         {{"cdn_streaming_backup", whole("accounts")}, {"record_setting_backup", whole("presets")}},
         [] { restoreSettingFiles(); },
         {{"cdn_streaming", whole("accounts")}, {"record_setting", whole("presets")}}},
        {"reset to defaults removes common_setting, record_setting, PerformaceTest and their backups",
         {{"common_setting", "c"}, {"common_setting_backup", "c"}, {"record_setting", "r"},
          {"cdn_streaming", "s"}, {"cdn_streaming_backup", "s"}, {"playback_list", "l"},
          {"PostEditing_backup", "e"}, {"PerformaceTest", "p"}},
         [] {
             BREvantNova::restoreSettingFile(BREvantNova::getCommonSettingsFilePath());
             BREvantNova::restoreSettingFile(MainWindow::getRecordSettingsFilePath());
             BREvantNova::restoreSettingFile(BREvantNova::getPerformanceTestSettingsFilePath());
         },
         {{"cdn_streaming", "s"}, {"cdn_streaming_backup", "s"}, {"playback_list", "l"},
          {"PostEditing_backup", "e"}}},
    };
    for (const auto& c : cases) {
        QDir(env.settingsFolder()).removeRecursively();
        put(c.before);
        c.operation();
        EXPECT_EQ(describe(contents()), describe(c.after)) << c.name;
    }
}

TEST_F(SettingFilesTest, RecoveryIsPossibleOnlyWithABackupOfTheFourMainFiles)
{
    const struct {
        const char* backup;
        bool recoverable;
    } cases[] = {
        {"common_setting_backup", true}, {"record_setting_backup", true}, {"cdn_streaming_backup", true},
        {"playback_list_backup", true},  {"PostEditing_backup", false},   {"PerformaceTest_backup", false},
    };
    for (const auto& c : cases) {
        QDir(env.settingsFolder()).removeRecursively();
        put({{c.backup, "x"}});
        EXPECT_EQ(hasBackupSettingFiles(), c.recoverable) << c.backup;
    }
    QDir(env.settingsFolder()).removeRecursively();
    QDir().mkpath(env.settingsFile("common_setting_backup"));
    EXPECT_FALSE(hasBackupSettingFiles()) << "a folder is no backup";
}

TEST_F(SettingFilesTest, FolderWithASettingsNameIsNeitherCopiedNorDeleted)
{
    QDir().mkpath(env.settingsFile("record_setting"));
    EXPECT_FALSE(backupSettingFile(env.settingsFile("record_setting")));
    moveSettingFilesAside({env.settingsFile("record_setting")});
    EXPECT_TRUE(QFileInfo(env.settingsFile("record_setting")).isDir());
    EXPECT_FALSE(QFileInfo::exists(env.settingsFile("record_setting_backup")));
}

TEST_F(SettingFilesTest, FilesSetAsideKeepTheirContentAndOnlyTheLastGeneration)
{
    put({{"record_setting_unclean_20200101-000000-000", "older"}, {"cdn_streaming_unclean_20200101-000000-000", "older"}});
    QStringList paths;
    for (const QString& name : kSixFiles) {
        put({{name, name.toUtf8()}});
        paths << env.settingsFile(name);
    }
    put({{"PostEditing_backup", "kept"}, {"cdn_streaming_secrets", "[k]\nStreamKey=s\n"}});

    const QStringList moved = moveSettingFilesAside(paths + QStringList{env.settingsFile("cdn_streaming_secrets")});

    EXPECT_EQ(moved.size(), kSixFiles.size());
    const QStringList left = QDir(env.settingsFolder()).entryList(QDir::Files);
    for (const QString& name : kSixFiles) {
        EXPECT_FALSE(left.contains(name)) << name.toStdString();
        const QStringList aside = left.filter(QRegularExpression("^" + name + "_unclean_"));
        ASSERT_EQ(aside.size(), 1) << name.toStdString() << ": one generation only";
        EXPECT_EQ(AppTestEnvironment::readFile(env.settingsFile(aside.first())), name.toUtf8());
        struct stat status {};
        ASSERT_EQ(stat(QFile::encodeName(env.settingsFile(aside.first())).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u) << name.toStdString();
    }
    EXPECT_EQ(AppTestEnvironment::readFile(env.settingsFile("PostEditing_backup")), QByteArray("kept"));
    EXPECT_TRUE(left.contains("cdn_streaming_secrets")) << "a secrets file is never set aside";
    EXPECT_TRUE(left.filter("cdn_streaming_secrets_unclean_").isEmpty());
}

TEST_F(SettingFilesTest, FailedBackupKeepsTheOldBackupAndReportsFailure)
{
    put({{"cdn_streaming", whole("new accounts")}, {"cdn_streaming_backup", whole("old accounts")}});
    // Something in the way of the temporary copy makes the copy fail.
    QDir().mkpath(env.settingsFile("cdn_streaming_backup.tmp"));

    EXPECT_FALSE(backupSettingFile(env.settingsFile("cdn_streaming")));
    EXPECT_EQ(AppTestEnvironment::readFile(env.settingsFile("cdn_streaming_backup")), whole("old accounts"));
    EXPECT_EQ(AppTestEnvironment::readFile(env.settingsFile("cdn_streaming")), whole("new accounts"));
}

TEST_F(SettingFilesTest, FailedRestoreKeepsBothTheFileAndItsBackup)
{
    put({{"cdn_streaming", "damaged"}, {"cdn_streaming_backup", whole("accounts")}, {"playback_list_backup", whole("list")}});
    QDir().mkpath(env.settingsFile("cdn_streaming.tmp"));

    restoreSettingFiles();

    EXPECT_EQ(AppTestEnvironment::readFile(env.settingsFile("cdn_streaming")), QByteArray("damaged"));
    EXPECT_EQ(AppTestEnvironment::readFile(env.settingsFile("cdn_streaming_backup")), whole("accounts"));
    EXPECT_EQ(AppTestEnvironment::readFile(env.settingsFile("playback_list")), whole("list"));
    EXPECT_FALSE(QFileInfo::exists(env.settingsFile("playback_list_backup")));
}

TEST_F(SettingFilesTest, SettingsFilesAndBackupsAreReadableByTheUserOnly)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions mask = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
        | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QString common = env.settingsFile("common_setting");

    protectSettingFile(common);
    EXPECT_EQ(QFileInfo(common).permissions() & mask, ownerOnly);
    EXPECT_EQ(QFileInfo(env.settingsFolder()).permissions() & mask, ownerOnly | QFileDevice::ExeOwner);

    // A file that another writer created for everyone to read is closed at its next backup.
    put({{"cdn_streaming", whole("stream key")}});
    QFile::setPermissions(env.settingsFile("cdn_streaming"), ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    ASSERT_TRUE(backupSettingFile(env.settingsFile("cdn_streaming")));
    EXPECT_EQ(QFileInfo(env.settingsFile("cdn_streaming")).permissions() & mask, ownerOnly);
    EXPECT_EQ(QFileInfo(env.settingsFile("cdn_streaming_backup")).permissions() & mask, ownerOnly);

    ASSERT_TRUE(restoreSettingFile(env.settingsFile("cdn_streaming")));
    EXPECT_EQ(QFileInfo(env.settingsFile("cdn_streaming")).permissions() & mask, ownerOnly);
}
