#include "foundation/SettingsFileMark.h"
#include "foundation/SettingsValue.h"
#include "support/AppTestEnvironment.h"
#include "support/FileWrites.h"

#include <QRect>
#include <QSettings>
#include <QSize>

#include <gtest/gtest.h>

namespace {

// Values of every kind the program stores, each with another value of its kind.
const struct {
    const char* key;
    QVariant held;
    QVariant other;
} kCases[] = {
    {"check_License_agressment_version", 1, 2},
    {"main_volume", 80, 800},
    {"finished_close", true, false},
    {"main_mute", false, true},
    {"user_language", "de_DE", "de"},
    {"canvas_resolution", QSize(1920, 1080), QSize(1280, 720)},
    {"window_place", QRect(4, 5, 640, 480), QRect(4, 5, 640, 481)},
    {"recent_folders", QStringList{"/home/u/Videos"}, QStringList{"/home/u/Videos", "/home/u/Bilder"}},
    {"token", QByteArray("\x01\x02 ab", 5), QByteArray("\x01\x02 ac", 5)},
    {"CurrentDeviceId", "", "D"},
};

class SettingsValue : public testing::Test {
protected:
    AppTestEnvironment env;
    const QString path = env.settingsFile("common_setting");

    void SetUp() override
    {
        QSettings settings(path, SettingsFileMark::format());
        for (const auto& value : kCases)
            settings.setValue(value.key, value.held);
    }
};

} // namespace

// What the file holds, read back as text or as its kind, is not set again, and the file is not written.
TEST_F(SettingsValue, AValueTheFileHoldsIsNotSetAndTheFileIsNotWritten)
{
    FileWrites writes(path);
    ASSERT_TRUE(writes.watching());
    {
        QSettings settings(path, SettingsFileMark::format());
        for (const auto& value : kCases)
            EXPECT_FALSE(setChangedValue(settings, value.key, value.held)) << value.key;
    }
    EXPECT_EQ(writes.count(), 0);
}

// Another value, or a key the file lacks, is set and written whole, with its check line.
TEST_F(SettingsValue, AnotherValueOrANewKeyIsSetAndWritten)
{
    FileWrites writes(path);
    ASSERT_TRUE(writes.watching());
    {
        QSettings settings(path, SettingsFileMark::format());
        for (const auto& value : kCases)
            EXPECT_TRUE(setChangedValue(settings, value.key, value.other)) << value.key;
        EXPECT_TRUE(setChangedValue(settings, "external_volume", 40));
        EXPECT_TRUE(setChangedValue(settings, "main_volume", "80 "));
    }
    EXPECT_EQ(writes.count(), 1);
    EXPECT_EQ(SettingsFileMark::markOf(AppTestEnvironment::readFile(path)), SettingsFileMark::Mark::Matching);
    const QSettings read(path, SettingsFileMark::format());
    for (const auto& value : kCases) {
        if (QByteArrayView(value.key) == "main_volume")
            continue;
        EXPECT_EQ(read.value(value.key).toString(), value.other.toString()) << value.key;
        EXPECT_EQ(read.value(value.key).value<QSize>(), value.other.value<QSize>()) << value.key;
        EXPECT_EQ(read.value(value.key).toStringList(), value.other.toStringList()) << value.key;
    }
    EXPECT_EQ(read.value("main_volume").toString(), "80 ");
    EXPECT_EQ(read.value("external_volume").toInt(), 40);
}
