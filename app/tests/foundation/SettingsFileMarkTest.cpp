#include "foundation/SettingsFileCheck.h"
#include "foundation/SettingsFileMark.h"
#include "support/AppTestEnvironment.h"
#include "support/TinyDisk.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QRect>
#include <QSettings>
#include <QSize>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Mark = SettingsFileMark::Mark;
using State = SettingsFileCheck::State;

// What a settings file holds, with values of every kind the program stores.
const QVariantMap kValues = {
    {"check_License_agressment_version", 1},
    {"finished_close", true},
    {"user_language", "de_DE"},
    {"canvas_resolution", QSize(1920, 1080)},
    {"window_place", QRect(4, 5, 640, 480)},
    {"recent_folders", QStringList{"/home/u/Videos", "/home/u/Bilder"}},
    {"network_probe_site", "https://example.org/?a=1;b=2"},
    {"note", "  spaces, \"quotes\" and \\ \n a new line, Grüße"},
    {"token", QByteArray("\x01\x02 ab", 5)},
    {"pip_source/1/name", "Text 1"},
    {"pip_source/1/size", 1},
    {"CdnGroup_1/Stream Key%", "k"},
};

QByteArrayList linesOf(const QByteArray& content)
{
    QByteArrayList lines = content.split('\n');
    lines.removeLast();
    return lines;
}

QByteArray joined(const QByteArrayList& lines)
{
    return lines.join('\n') + '\n';
}

QByteArray withoutLastLines(const QByteArray& content, int count)
{
    const QByteArrayList lines = linesOf(content);
    return joined(lines.mid(0, lines.size() - count));
}

class SettingsFileMarkTest : public testing::Test {
protected:
    // The file as the program writes it.
    QByteArray written(const QString& name, const QVariantMap& values = kValues) const
    {
        {
            QSettings settings(env.settingsFile(name), SettingsFileMark::format());
            for (auto value = values.cbegin(); value != values.cend(); ++value)
                settings.setValue(value.key(), value.value());
        }
        return AppTestEnvironment::readFile(env.settingsFile(name));
    }

    // The values as an INI reader gives them back from a file an INI writer wrote: numbers as text.
    QVariantMap asReadBack(const QVariantMap& values) const
    {
        const QString path = env.settingsFile("reference");
        {
            QSettings written(path, QSettings::IniFormat);
            for (auto value = values.cbegin(); value != values.cend(); ++value)
                written.setValue(value.key(), value.value());
        }
        QVariantMap read;
        {
            const QSettings reader(path, QSettings::IniFormat);
            for (const QString& key : reader.allKeys())
                read.insert(key, reader.value(key));
        }
        QFile::remove(path);
        return read;
    }

    void expectHolds(const QSettings& settings, const QVariantMap& values, const char* reader) const
    {
        const QVariantMap expected = asReadBack(values);
        EXPECT_EQ(settings.allKeys(), expected.keys()) << reader;
        for (auto value = expected.cbegin(); value != expected.cend(); ++value)
            EXPECT_EQ(settings.value(value.key()), value.value()) << reader << ": " << value.key().toStdString();
    }

    AppTestEnvironment env;
};

} // namespace

TEST_F(SettingsFileMarkTest, AFileWrittenWithItsCheckLineIsDamagedWhenAnyLineOfItIsLost)
{
    const QByteArray whole = written("common_setting");
    ASSERT_EQ(SettingsFileMark::markOf(whole), Mark::Matching) << whole.toStdString();
    const QByteArrayList lines = linesOf(whole);
    const QByteArray lastValue = lines.at(lines.size() - 2);
    ASSERT_TRUE(lastValue.contains('=')) << lastValue.toStdString();
    QByteArray changed = whole;
    changed.replace("user_language=de_DE", "user_language=fr_FR");

    const struct {
        const char* name;
        QByteArray content;
        Mark mark;
        State state;
    } cases[] = {
        {"as written", whole, Mark::Matching, State::Whole},
        {"its check line alone removed", withoutLastLines(whole, 1), Mark::Broken, State::Damaged},
        {"its last value removed above the check line", joined(lines.mid(0, lines.size() - 2)) + lines.last() + '\n',
         Mark::Broken, State::Damaged},
        {"cut at a line end: its last value and its check line gone", withoutLastLines(whole, 2), Mark::Broken,
         State::Damaged},
        {"half its lines removed", joined(lines.mid(0, lines.size() / 2)), Mark::Broken, State::Damaged},
        {"a value changed above the check line", changed, Mark::Broken, State::Damaged},
        {"its head line removed", joined(lines.mid(1)), Mark::Broken, State::Damaged},
        {"a line added after the check line", whole + "extra=1\n", Mark::Broken, State::Damaged},
        {"its head line alone", joined(lines.mid(0, 1)), Mark::Broken, State::Damaged},
        {"written before files had a check line", joined(lines.mid(1, lines.size() - 2)), Mark::None, State::Whole},
        {"written before files had a check line and cut at a line end", joined(lines.mid(1, lines.size() - 3)),
         Mark::None, State::Whole},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SettingsFileMark::markOf(c.content), c.mark) << c.name;
        EXPECT_EQ(SettingsFileCheck::stateOfContent(c.content), c.state) << c.name;
    }
}

// No settings object, whichever format it reads with, sees the head line or the check line.
TEST_F(SettingsFileMarkTest, TheCheckLinesAreNoValueOfAnySettingsObject)
{
    const QByteArray content = written("common_setting");
    EXPECT_EQ(SettingsFileCheck::valueCount(content), kValues.size()) << content.toStdString();
    for (const auto& [reader, format] : {std::pair{"the program's", SettingsFileMark::format()},
                                         std::pair{"an INI reader", QSettings::IniFormat}}) {
        const QSettings settings(env.settingsFile("common_setting"), format);
        expectHolds(settings, kValues, reader);
        EXPECT_EQ(settings.status(), QSettings::NoError) << reader;
    }
    // A settings object that holds nothing writes nothing, as before.
    QSettings emptied(env.settingsFile("common_setting"), SettingsFileMark::format());
    emptied.clear();
    emptied.sync();
    EXPECT_EQ(AppTestEnvironment::readFile(env.settingsFile("common_setting")), QByteArray());
}

TEST_F(SettingsFileMarkTest, AFileWithoutACheckLineLoadsAsBeforeAndGetsOneAtItsNextWrite)
{
    {
        QSettings older(env.settingsFile("cdn_streaming"), QSettings::IniFormat);
        for (auto value = kValues.cbegin(); value != kValues.cend(); ++value)
            older.setValue(value.key(), value.value());
    }
    const QByteArray before = AppTestEnvironment::readFile(env.settingsFile("cdn_streaming"));
    ASSERT_EQ(SettingsFileMark::markOf(before), Mark::None);
    EXPECT_EQ(SettingsFileCheck::stateOf(env.settingsFile("cdn_streaming")), State::Whole);
    {
        QSettings settings(env.settingsFile("cdn_streaming"), SettingsFileMark::format());
        expectHolds(settings, kValues, "the program's");
        settings.setValue("CdnGroup_2/Name", "second");
    }
    const QByteArray after = AppTestEnvironment::readFile(env.settingsFile("cdn_streaming"));
    EXPECT_EQ(SettingsFileMark::markOf(after), Mark::Matching) << after.toStdString();
    QVariantMap values = kValues;
    values.insert("CdnGroup_2/Name", "second");
    expectHolds(QSettings(env.settingsFile("cdn_streaming"), QSettings::IniFormat), values, "an INI reader");
    // The scratch files the lines were made in are gone.
    EXPECT_EQ(QDir(env.settingsFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"cdn_streaming"});
}

// A full disk leaves no room for anything but what is there: the settings still read.
TEST_F(SettingsFileMarkTest, OnAFullDiskAFileStillReadsWithEveryValue)
{
    if (TinyDisk::ranInOwnMountNamespace())
        return;
    TinyDisk disk(env.settingsFolder(), 256);
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here: " << disk.failure().toStdString();
    AppTestEnvironment::writeFile(env.settingsFile("common_setting"),
                                  SettingsFileMark::marked("[General]\nscene=" + QByteArray(6000, 's') + "\nuser_language=de_DE\n"));
    ASSERT_TRUE(disk.leaveOneFreeBlock()) << disk.freeBlocks();

    const QSettings settings(env.settingsFile("common_setting"), SettingsFileMark::format());
    EXPECT_EQ(settings.allKeys(), (QStringList{"scene", "user_language"}));
    EXPECT_EQ(settings.value("user_language").toString(), "de_DE");
    EXPECT_EQ(settings.value("scene").toString(), QString(6000, 's'));
}

// A child reads and writes the settings and the secrets again and again and is killed at a moment
// that differs each time: nothing but the files (and Qt's lock of a file cut in its write) is left
// beside them, each file still reads whole, and the next start leaves no scratch copy anywhere.
TEST_F(SettingsFileMarkTest, AKillAtAnyMomentOfReadsAndWritesLeavesNoCopyAndTheFilesReadWhole)
{
    const QStringList names = {"common_setting", "cdn_streaming_secrets"};
    for (const QString& name : names)
        written(name);
    for (int kill = 0; kill < 40; ++kill) {
        SCOPED_TRACE(kill);
        int rounds[2] = {-1, -1};
        ASSERT_EQ(::pipe(rounds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(rounds[0]);
            for (int round = 0;; ++round) {
                for (const QString& name : names) {
                    QSettings settings(env.settingsFile(name), SettingsFileMark::format());
                    settings.setValue("CdnGroup_1/StreamKey", QString(2000 + round % 7, 'k'));
                    settings.sync();
                }
                [[maybe_unused]] const ssize_t told = ::write(rounds[1], "r", 1);
            }
        }
        ::close(rounds[1]);
        // Killed once it has read and written each file whole, at a moment that differs each time.
        struct pollfd firstRound {rounds[0], POLLIN, 0};
        const bool wrote = ::poll(&firstRound, 1, 60000) == 1;
        std::this_thread::sleep_for(std::chrono::milliseconds((kill * 7) % 60));
        ::kill(child, SIGKILL);
        int status = 0;
        ::close(rounds[0]);
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(wrote) << "the child wrote nothing in a minute";

        const auto left = [&] {
            return QDir(env.settingsFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        };
        EXPECT_EQ(left().filter(".settings-scratch-"), QStringList()) << "a scratch copy beside the settings";
        // What Qt's own replace of a file leaves when cut goes at the next start, as here.
        SettingsFileMark::removeUnfinishedSaves(env.settingsFolder());
        for (const QString& entry : left())
            EXPECT_TRUE(names.contains(entry) || (names.contains(entry.chopped(5)) && entry.endsWith(".lock"))) << entry.toStdString();
        for (const QString& name : names) {
            EXPECT_EQ(SettingsFileCheck::stateOf(env.settingsFile(name)), State::Whole) << name.toStdString();
            const QString key = QSettings(env.settingsFile(name), SettingsFileMark::format()).value("CdnGroup_1/StreamKey").toString();
            EXPECT_TRUE(key.isEmpty() || (key.size() >= 2000 && key.count('k') == key.size())) << name.toStdString();
            QFile::remove(env.settingsFile(name) + ".lock");
        }
        // As the next start does: the children, forked alike, would pick the same scratch names again.
        SettingsFileMark::removeScratchFilesOfEndedWrites();
    }
    for (const QString& name : names) {
        EXPECT_FALSE(QSettings(env.settingsFile(name), SettingsFileMark::format()).value("CdnGroup_1/StreamKey").toString().isEmpty())
            << "the child never wrote " << name.toStdString();
    }
    SettingsFileMark::removeScratchFilesOfEndedWrites();
    EXPECT_EQ(QDir(env.root() + "/runtime/kivzuririvev").entryList({".settings-scratch-*"}, QDir::AllEntries | QDir::Hidden | QDir::System),
              QStringList());
}

// Each read goes through a copy in memory under the name of its descriptor, which the next read
// reuses: files of the same size read one right after the other each give their own values.
TEST_F(SettingsFileMarkTest, FilesOfOneSizeReadOneAfterTheOtherEachGiveTheirOwnValues)
{
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        const QString path = env.settingsFile(QStringLiteral("same_size_%1").arg(i, 3, 10, QLatin1Char('0')));
        AppTestEnvironment::writeFile(path, SettingsFileMark::marked("[General]\nuser_language=l" + QByteArray::number(i % 10) + "\n"));
        const QSettings settings(path, SettingsFileMark::format());
        EXPECT_EQ(settings.value("user_language").toString(), QStringLiteral("l%1").arg(i % 10));
    }
}

// A run ended while Qt replaced a settings file leaves the new content under the file's name and six
// letters or digits; only such copies of files that are there go.
TEST_F(SettingsFileMarkTest, TheCopiesOfAnUnfinishedSaveGoAndNothingElse)
{
    const QStringList names = {"common_setting", "common_setting.Ab12Cd", "cdn_streaming_secrets", "cdn_streaming_secrets.voZvoa",
                               "lonely.Ab12Cd", "common_setting.Ab12C", "common_setting.Ab12Cd7", "common_setting_bak", "common_setting.lock"};
    for (const QString& name : names)
        AppTestEnvironment::writeFile(env.settingsFile(name), "[General]\na=1\n");

    EXPECT_EQ(SettingsFileMark::removeUnfinishedSaves(env.settingsFolder()), 2);
    EXPECT_EQ(QDir(env.settingsFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"cdn_streaming_secrets", "common_setting", "common_setting.Ab12C", "common_setting.Ab12Cd7",
                           "common_setting.lock", "common_setting_bak", "lonely.Ab12Cd"}));
}
