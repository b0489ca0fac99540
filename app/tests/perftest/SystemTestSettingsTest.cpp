/*
 * Checks how measured scores become a grade and how results are kept in the settings file. Grading
 * goes through calculateScores alone, driven by a table of boundary values. The store tests each
 * set up an AppTestEnvironment, write through KivSystemTestSettings or plain QSettings, and read
 * back through the other or both, so the layout on disk is checked as well as the round trip.
 */
#include "perftest/KivSystemTestSettings.h"

#include "foundation/SettingFiles.h"

#include "devices/QtLogCapture.h"
#include "support/AppTestEnvironment.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// Fields run cpu, mem, diskspace, framerate, frameBase. These values pass every rule, so a worse
// grade in the table comes from the field a case changes.
TestScore idealMachine()
{
    return TestScore{10, 10, 100000000000LL, 60, 60};
}

TEST(SystemTestGrading, FirstRuleThatAppliesDecides)
{
    struct Case {
        const char* what;
        TestScore score;
        TestResult expected;
    };
    auto with = [](auto change) {
        TestScore s = idealMachine();
        change(s);
        return s;
    };
    // Rules run in the order cpu, mem, disk, frame rate, and the first one not passed decides. Cpu
    // 55 with disk 0 is therefore ACCEPTABLE, as the disk is not looked at, while cpu 49 passes
    // and lets mem 81 give POOR. With a frameBase of 0 or below even 3 frames a second passes.
    const Case cases[] = {
        {"cpu 69", with([](TestScore& s) { s.cpu = 69; }), ACCEPTABLE},
        {"cpu 70", with([](TestScore& s) { s.cpu = 70; }), POOR},
        {"cpu 49", with([](TestScore& s) { s.cpu = 49; }), NO_PROBLEM},
        {"cpu 49 passes to memory", with([](TestScore& s) { s.cpu = 49; s.mem = 81; }), POOR},
        {"mem 60", with([](TestScore& s) { s.mem = 60; }), NO_PROBLEM},
        {"mem 61", with([](TestScore& s) { s.mem = 61; }), ACCEPTABLE},
        {"mem 80", with([](TestScore& s) { s.mem = 80; }), ACCEPTABLE},
        {"mem 81", with([](TestScore& s) { s.mem = 81; }), POOR},
        {"disk 499,999,999", with([](TestScore& s) { s.diskspace = 499999999; }), POOR},
        {"disk 500,000,000", with([](TestScore& s) { s.diskspace = 500000000; }), ACCEPTABLE},
        {"disk 3,999,999,999", with([](TestScore& s) { s.diskspace = 3999999999LL; }), ACCEPTABLE},
        {"disk 4,000,000,000", with([](TestScore& s) { s.diskspace = 4000000000LL; }), NO_PROBLEM},
        {"60 base, 59", with([](TestScore& s) { s.framerate = 59; }), NO_PROBLEM},
        {"60 base, 57", with([](TestScore& s) { s.framerate = 57; }), ACCEPTABLE},
        {"60 base, 56.9", with([](TestScore& s) { s.framerate = 56.9; }), POOR},
        {"faster than the target", with([](TestScore& s) { s.framerate = 75; }), NO_PROBLEM},
        {"base -1", with([](TestScore& s) { s.frameBase = -1; s.framerate = 3; }), NO_PROBLEM},
        {"base 0", with([](TestScore& s) { s.frameBase = 0; s.framerate = 3; }), NO_PROBLEM},
        {"cpu 55 with disk 0", with([](TestScore& s) { s.cpu = 55; s.diskspace = 0; }), ACCEPTABLE},
        {"nothing stored", TestScore{}, POOR},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KivSystemTestSettings::calculateScores(c.score), c.expected) << c.what;
}

TEST(SystemTestStore, ScoresReadBackUnderTheirGroupsAndTheFileIsTheUsersAlone)
{
    AppTestEnvironment env;
    const QString path = BREvantNova::getPerformanceTestSettingsFilePath();
    // Each field has its own value, so swapped fields show up, and the disk size is beyond 32
    // bits, so a narrowed one does too.
    const TestScore score{42, 61, 123456789012LL, 29.5, 30};
    KivSystemTestSettings::setTestScore(MULTI_4KP30, score);

    QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value("SETTINGS_VERSION").toFloat(), 2.0f);
    // The group on disk does not carry the enumerator's name: a MULTI_4KP30 score lies under
    // MULTI_4KP60. Changing the group name would cut off results already stored.
    EXPECT_EQ(file.value("MULTI_4KP60/TEST_SCORE_CPU").toInt(), 42);
    EXPECT_FALSE(file.contains("MULTI_4KP30/TEST_SCORE_CPU"));
    const TestScore back = KivSystemTestSettings::getTestScore(MULTI_4KP30);
    EXPECT_EQ(back.cpu, 42);
    EXPECT_EQ(back.mem, 61);
    EXPECT_EQ(back.diskspace, 123456789012LL);
    EXPECT_DOUBLE_EQ(back.framerate, 29.5);
    EXPECT_DOUBLE_EQ(back.frameBase, 30);
    EXPECT_EQ(KivSystemTestSettings::getTestScore(SINGLE_720P).cpu, 0);
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

    // Storing a score does not mark the system as tested; that flag is set on its own.
    EXPECT_FALSE(KivSystemTestSettings::isSystemTested());
    KivSystemTestSettings::setSystemTested(true);
    EXPECT_TRUE(KivSystemTestSettings::isSystemTested());
}

TEST(SystemTestStore, OtherVersionsAreDeletedAndUntested)
{
    AppTestEnvironment env;
    const QString path = BREvantNova::getPerformanceTestSettingsFilePath();
    for (const char* version : std::initializer_list<const char*>{"1.0", "3.0", nullptr}) {
        {
            // The inner scope ends the QSettings object, which writes the file out before
            // isSystemTested reads it.
            QSettings file(path, QSettings::IniFormat);
            if (version)
                file.setValue("SETTINGS_VERSION", QString::fromLatin1(version).toFloat());
            file.setValue("SYSTEM_TESTED", true);
        }
        QtLogCapture log;
        EXPECT_FALSE(KivSystemTestSettings::isSystemTested()) << (version ? version : "none");
        // Asking is enough to delete the file. SYSTEM_TESTED was stored as true, so the false
        // answer comes from the version.
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_GT(log.count("remove old test result"), 0);
    }
}

TEST(SystemTestStore, TheTestDateReadsAsTheUserSeesIt)
{
    AppTestEnvironment env;
    // Month and day have no leading zero, the 12-hour time has: 14:05:09 becomes 02:05:09 pm.
    const QDateTime when(QDate(2021, 3, 7), QTime(14, 5, 9));
    EXPECT_EQ(KivSystemTestSettings::formatTestDate(when), "2021/3/7 02:05:09 pm");
    EXPECT_EQ(KivSystemTestSettings::formatTestDate(QDateTime(QDate(2021, 12, 17), QTime(9, 0, 0))),
              "2021/12/17 09:00:00 am");
    EXPECT_EQ(KivSystemTestSettings::getTestDate(), "");
    KivSystemTestSettings::setTestDate(when);
    EXPECT_EQ(KivSystemTestSettings::getTestDate(), "2021/3/7 02:05:09 pm");
}

} // namespace
