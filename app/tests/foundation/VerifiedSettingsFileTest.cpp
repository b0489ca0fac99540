#include "foundation/SettingsFileCheck.h"
#include "foundation/SettingsFileMark.h"
#include "foundation/VerifiedSettingsFile.h"
#include "support/AppTestEnvironment.h"
#include "support/TinyDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

#include <functional>

namespace {

class VerifiedSettingsFileTest : public testing::Test {
protected:
    QString path() const { return env.settingsFile("common_setting"); }
    AppTestEnvironment env;
};

} // namespace

TEST_F(VerifiedSettingsFileTest, ASyncIsWrittenOnlyWhenTheFileReadsBackWithEveryValue)
{
    const struct {
        const char* name;
        // What happens to the file between the start of the run and the sync.
        std::function<void(const QString&)> meanwhile;
        VerifiedSettingsFile::Outcome outcome;
        // The language the file holds afterwards; null when there is no file.
        const char* language;
    } cases[] = {
        {"nothing in the way", [](const QString&) {}, VerifiedSettingsFile::Outcome::Written, "de_DE"},
        {"another writer adds a value", [](const QString& file) { QSettings(file, QSettings::NativeFormat).setValue("other", 1); },
         VerifiedSettingsFile::Outcome::Written, "de_DE"},
        {"the file deleted during the run", [](const QString& file) { QFile::remove(file); },
         VerifiedSettingsFile::Outcome::Written, "de_DE"},
        {"a folder in the way of the file",
         [](const QString& file) {
             QFile::remove(file);
             QDir().mkpath(file + "/in-the-way");
         },
         VerifiedSettingsFile::Outcome::Lost, nullptr},
    };
    for (const auto& c : cases) {
        QDir(env.settingsFolder()).removeRecursively();
        QFile::remove(path());
        {
            QSettings settings(path(), QSettings::NativeFormat);
            settings.setValue("finished_close", false);
            settings.setValue("user_language", "fr_FR");
            VerifiedSettingsFile verified(settings);
            ASSERT_EQ(verified.sync(), VerifiedSettingsFile::Outcome::Written) << c.name;
            c.meanwhile(path());
            settings.setValue("user_language", "de_DE");
            EXPECT_EQ(verified.sync(), c.outcome) << c.name;
        }
        const QByteArray file = AppTestEnvironment::readFile(path());
        if (c.language)
            EXPECT_TRUE(file.contains(QByteArray("user_language=") + c.language + "\n")) << c.name << file.toStdString();
        else
            EXPECT_TRUE(QFileInfo(path()).isDir()) << c.name;
    }
}

TEST_F(VerifiedSettingsFileTest, AFileDeletedWithNothingLeftToWriteIsNoFailure)
{
    QSettings settings(path(), QSettings::NativeFormat);
    settings.setValue("finished_close", false);
    VerifiedSettingsFile verified(settings);
    ASSERT_EQ(verified.sync(), VerifiedSettingsFile::Outcome::Written);
    // The reset to defaults deletes the file during the run.
    QFile::remove(path());
    EXPECT_EQ(verified.sync(), VerifiedSettingsFile::Outcome::Written);
    EXPECT_FALSE(QFileInfo::exists(path()));
}

// On a full disk Qt 6.4 can rename an empty temporary file over the settings and report success,
// or fail before it touches them, with no room even for its lock: either way the file keeps its last
// whole content, the sync says so, and the file takes new values once there is room again.
TEST_F(VerifiedSettingsFileTest, OnAFullDiskTheFileKeepsItsLastWholeContent)
{
    if (TinyDisk::ranInOwnMountNamespace())
        return;
    TinyDisk disk(env.settingsFolder(), 256);
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here: " << disk.failure().toStdString();
    for (const long long freeBlocks : {1, 0}) {
        SCOPED_TRACE(freeBlocks);
        QFile::remove(path());
        QSettings settings(path(), QSettings::NativeFormat);
        settings.setValue("check_License_agressment_version", 1);
        settings.setValue("finished_close", false);
        settings.setValue("scene", QString(6000, QLatin1Char('s')));
        VerifiedSettingsFile verified(settings);
        ASSERT_EQ(verified.sync(), VerifiedSettingsFile::Outcome::Written);
        const QByteArray whole = AppTestEnvironment::readFile(path());
        ASSERT_TRUE(disk.leaveFreeBlocks(freeBlocks)) << disk.freeBlocks();

        for (int attempt = 0; attempt < 4; ++attempt) {
            SCOPED_TRACE(attempt);
            settings.setValue("main_window_x", attempt);
            EXPECT_EQ(verified.sync(), VerifiedSettingsFile::Outcome::PreviousKept);
            EXPECT_EQ(AppTestEnvironment::readFile(path()).size(), whole.size());
            EXPECT_EQ(AppTestEnvironment::readFile(path()), whole);
        }

        disk.makeRoom();
        settings.setValue("main_window_x", 7);
        EXPECT_EQ(verified.sync(), VerifiedSettingsFile::Outcome::Written);
        const QByteArray written = AppTestEnvironment::readFile(path());
        EXPECT_TRUE(written.contains("main_window_x=7")) << written.left(200).toStdString();
        EXPECT_TRUE(written.contains("check_License_agressment_version=1"));
    }
}

// A run that starts on a full disk reads its settings where they lie; every sync of the run then
// fails, and says so, however the values it could not write compare with the file's.
TEST_F(VerifiedSettingsFileTest, ARunStartedOnAFullDiskSaysEverySyncFailed)
{
    if (TinyDisk::ranInOwnMountNamespace())
        return;
    TinyDisk disk(env.settingsFolder(), 256);
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here: " << disk.failure().toStdString();
    for (const long long freeBlocks : {1, 0}) {
        SCOPED_TRACE(freeBlocks);
        QFile::remove(path());
        {
            QSettings before(path(), SettingsFileMark::format());
            before.setValue("check_License_agressment_version", 1);
            before.setValue("finished_close", true);
            before.setValue("scene", QString(6000, QLatin1Char('s')));
        }
        const QByteArray whole = AppTestEnvironment::readFile(path());
        ASSERT_EQ(SettingsFileMark::markOf(whole), SettingsFileMark::Mark::Matching);
        ASSERT_TRUE(disk.leaveFreeBlocks(freeBlocks)) << disk.freeBlocks();
        {
            QSettings settings(path(), SettingsFileMark::format());
            ASSERT_EQ(settings.value("scene").toString().size(), 6000);
            VerifiedSettingsFile verified(settings);
            // The run mark at the start, then the clean close.
            settings.setValue("finished_close", false);
            EXPECT_EQ(verified.sync(), VerifiedSettingsFile::Outcome::PreviousKept);
            settings.setValue("finished_close", true);
            EXPECT_EQ(verified.sync(), VerifiedSettingsFile::Outcome::PreviousKept);
            EXPECT_EQ(AppTestEnvironment::readFile(path()), whole);
        }
        disk.makeRoom();
    }
}
