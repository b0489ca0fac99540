/*
 * Puts settings files on disk, lets a SettingsFileGuard take copies of them, then empties, cuts,
 * rewrites or deletes files the way another writer would and checks what keepWholeFiles() makes of
 * it. The order matters: write the files, take the copies, do the damage, check. A restore shows
 * both in the paths of Outcome::putBack and in the bytes read back from disk. The last test does
 * this on a small tmpfs with almost no room left, where the damage comes from real QSettings
 * syncs.
 */
#include "foundation/SettingsFileGuard.h"
#include "support/AppTestEnvironment.h"
#include "support/TinyDisk.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One case below turns on the licence key: a file that holds finished_close but not this key still
// parses, yet counts as having lost its content.
const QByteArray kWholeCommon = "[General]\ncheck_License_agressment_version=1\nfinished_close=true\npip_source=scene\n";
// Cut to 20 bytes this is the section line and then CurrentDev, with neither an equals sign nor a
// line end.
const QByteArray kWholePresets = "[General]\nCurrentDeviceId=DeviceMulti\n\n[DeviceMulti_VideoEncoderType]\nVideoEncoderType=2\n";
const QByteArray kWholeAccounts = "[cdn_1]\nCdnName=mine\n";

class SettingsFileGuardTest : public testing::Test {
protected:
    QString file(const char* name) const { return env.settingsFile(name); }

    // Rewrites all four files, so that damage or a deletion from one case does not carry over into
    // the next.
    void putWholeFiles() const
    {
        AppTestEnvironment::writeFile(file("common_setting"), kWholeCommon);
        AppTestEnvironment::writeFile(file("record_setting"), kWholePresets);
        AppTestEnvironment::writeFile(file("cdn_streaming"), kWholeAccounts);
        AppTestEnvironment::writeFile(file("common_setting_backup"), kWholeCommon);
    }

    AppTestEnvironment env;
};

} // namespace

// What another writer may leave behind during the run, and what the guard makes of it at the close.
TEST_F(SettingsFileGuardTest, AFileThatLostWhatItHeldGetsItsLastWholeCopyBack)
{
    // An empty string in afterwards means the file is there without a byte, a null pointer that it
    // is gone. An emptied cdn_streaming and a deleted common_setting are accepted as they are,
    // while an emptied common_setting, record_setting or backup is put back.
    const struct {
        const char* name;
        const char* file;
        std::function<void(const QString&)> meanwhile;
        // What the file holds after the check; null when it is gone.
        const char* afterwards;
        bool putBack;
    } cases[] = {
        {"common_setting emptied", "common_setting", [](const QString& p) { AppTestEnvironment::writeFile(p, ""); },
         kWholeCommon.constData(), true},
        {"common_setting written anew by a writer that read it empty", "common_setting",
         [](const QString& p) { AppTestEnvironment::writeFile(p, "[General]\nfinished_close=false\nmain_window_x=4\n"); },
         kWholeCommon.constData(), true},
        {"record_setting emptied", "record_setting", [](const QString& p) { AppTestEnvironment::writeFile(p, ""); },
         kWholePresets.constData(), true},
        {"record_setting cut short", "record_setting", [](const QString& p) { AppTestEnvironment::writeFile(p, kWholePresets.left(20)); },
         kWholePresets.constData(), true},
        {"a backup emptied", "common_setting_backup", [](const QString& p) { AppTestEnvironment::writeFile(p, ""); },
         kWholeCommon.constData(), true},
        {"the last account removed", "cdn_streaming", [](const QString& p) { AppTestEnvironment::writeFile(p, ""); }, "", false},
        {"the reset to defaults deleted common_setting", "common_setting", [](const QString& p) { QFile::remove(p); },
         nullptr, false},
        {"common_setting changed whole", "common_setting",
         [](const QString& p) { AppTestEnvironment::writeFile(p, kWholeCommon + "user_language=de_DE\n"); },
         "[General]\ncheck_License_agressment_version=1\nfinished_close=true\npip_source=scene\nuser_language=de_DE\n", false},
    };
    for (const auto& c : cases) {
        putWholeFiles();
        SettingsFileGuard guard;
        guard.takeWholeCopies();
        c.meanwhile(file(c.file));

        const SettingsFileGuard::Outcome outcome = guard.keepWholeFiles();
        // The whole list is compared, so a restore of one of the three untouched files fails the
        // case too.
        EXPECT_EQ(outcome.putBack, c.putBack ? QStringList{file(c.file)} : QStringList()) << c.name;
        EXPECT_TRUE(outcome.lost.isEmpty()) << c.name;
        if (c.afterwards)
            EXPECT_EQ(AppTestEnvironment::readFile(file(c.file)), QByteArray(c.afterwards)) << c.name;
        else
            EXPECT_FALSE(QFile::exists(file(c.file))) << c.name;
        // A file the check took as it is stays its own afterwards: a second check changes nothing.
        EXPECT_TRUE(guard.keepWholeFiles().intact()) << c.name;
    }
}

// The copy follows every whole write of the run, so that what is put back is the last whole state.
TEST_F(SettingsFileGuardTest, TheCopyPutBackIsTheLastWholeOneWrittenDuringTheRun)
{
    putWholeFiles();
    SettingsFileGuard guard;
    guard.takeWholeCopies();
    guard.watch();
    {
        // The inner scope matters: QSettings writes a pending change at the latest in its
        // destructor, so the file is on disk before it is read below.
        QSettings settings(file("common_setting"), QSettings::NativeFormat);
        settings.setValue("main_window_x", 7);
    }
    const QByteArray newer = AppTestEnvironment::readFile(file("common_setting"));
    ASSERT_TRUE(newer.contains("main_window_x=7\n")) << newer.toStdString();
    // The folder's change reaches the guard through the event loop.
    bool taken = false;
    QObject::connect(&guard, &SettingsFileGuard::copiesTaken, [&taken] { taken = true; });
    const QDeadlineTimer deadline(20000);
    while (!taken && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(taken);

    // No events are processed between this write and the check, so keepWholeFiles() has to find
    // the empty file by itself, and only a copy taken during the run holds main_window_x.
    AppTestEnvironment::writeFile(file("common_setting"), "");
    EXPECT_EQ(guard.keepWholeFiles().putBack, QStringList{file("common_setting")});
    EXPECT_EQ(AppTestEnvironment::readFile(file("common_setting")), newer);
}

// On a disk with one free block another settings object's sync can leave the file without what it
// held and report no error; the guard puts the last whole copy back, and keeps a sync that got through.
TEST_F(SettingsFileGuardTest, OnADiskWithOneFreeBlockAnotherWritersSyncIsUndone)
{
    if (TinyDisk::ranInOwnMountNamespace())
        return;
    TinyDisk disk(env.settingsFolder(), 256);
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here: " << disk.failure().toStdString();
    // With 4 KiB blocks a value of 6000 bytes makes the file span two, so the one block left free
    // cannot take a rewritten copy.
    AppTestEnvironment::writeFile(file("common_setting"), kWholeCommon + "scene=" + QByteArray(6000, 's') + "\n");
    AppTestEnvironment::writeFile(file("record_setting"), kWholePresets + "presets=" + QByteArray(6000, 'p') + "\n");
    SettingsFileGuard guard;
    guard.takeWholeCopies();
    ASSERT_TRUE(disk.leaveOneFreeBlock()) << disk.freeBlocks();

    int cut = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE(attempt);
        for (const char* name : {"common_setting", "record_setting"}) {
            {
                QSettings settings(file(name), QSettings::NativeFormat);
                settings.setValue("main_window_x", attempt);
            }
            // An uncut file is longer than its 6000 byte value, so a smaller size means the sync
            // lost content; the comparison adds 1 or 0.
            cut += AppTestEnvironment::readFile(file(name)).size() < 6000;
        }
        const SettingsFileGuard::Outcome outcome = guard.keepWholeFiles();
        EXPECT_TRUE(outcome.lost.isEmpty()) << outcome.lost.join(", ").toStdString();
        for (const auto& [name, held] : {std::pair{"common_setting", "scene="}, std::pair{"record_setting", "presets="}}) {
            const QByteArray content = AppTestEnvironment::readFile(file(name));
            EXPECT_TRUE(content.contains(held + QByteArray(6000, held[0]) + "\n")) << name << ": " << content.size() << " bytes";
        }
    }
    // If no sync cut a file, the loop above had nothing to restore and its checks would prove
    // nothing.
    EXPECT_GT(cut, 0) << "the full disk cut no file";
}
