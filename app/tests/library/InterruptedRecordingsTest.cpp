/*
 * Checks how entries of interrupted recordings in the recordings list are completed from the films
 * they name. The fixture puts two real films in a record folder, and each case writes list entries
 * straight into the settings file. InterruptedRecordings then works in two steps that need this
 * order: collect() picks up the unfinished entries and enter() writes them back with the size and
 * length of their files. Results are read from the settings file again, not from the object.
 */
#include "library/InterruptedRecordings.h"
#include "models/PlaybackListManager.h"
#include "support/AppTestEnvironment.h"
#include "support/TestFilms.h"

#include "EditingTestFilms.h"
#include "KivTestEngine.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// A recordings list with films of 3 s and 9.98 s in its record folder and the entries each case writes.
class InterruptedRecordingsTest : public testing::Test {
protected:
    AppTestEnvironment env;
    // Initialised from env, so it has to stay declared after it.
    QString records = env.root() + "/records/";

    void SetUp() override
    {
        KivTestEngine::start();
        QDir().mkpath(records);
        ASSERT_TRUE(QFile::copy(EditingTestFilms::path(EditingTestFilms::Kind::Mp4), records + "film.mp4"));
        // 9.98 s lies just below ten, so it tells cutting to whole seconds (00:00:09) from
        // rounding (00:00:10).
        ASSERT_TRUE(makeTestFilm(records + "almost-ten.mp4", 9.98));
    }

    void writeEntry(const QString& key, const QString& name, const QString& size, const QString& length)
    {
        // The object lives for this call only; its destructor writes the entry to the file before
        // collect() reads it.
        QSettings list(PlaybackListManager::filePath(), QSettings::IniFormat);
        list.setValue("CurrentRecordPath", records);
        list.beginGroup(key);
        list.setValue("Path", records);
        list.setValue("Name", name);
        list.setValue("Format", "mp4");
        list.setValue("Size", size);
        list.setValue("Length", length);
        list.setValue("Category", "Games");
        list.endGroup();
    }

    QString valueOf(const QString& key, const char* name) const
    {
        return QSettings(PlaybackListManager::filePath(), QSettings::IniFormat).value(key + "/" + name).toString();
    }
};

} // namespace

TEST_F(InterruptedRecordingsTest, OnlyUnfinishedEntriesOfFilesThatExistTakeTheLengthAndSizeOfTheirFile)
{
    // The expected sizes come from the films themselves, as the encoded size is not fixed.
    const QString filmSize = PlaybackListManager::convertVideoSize(QFileInfo(records + "film.mp4").size());
    const QString almostTenSize = PlaybackListManager::convertVideoSize(QFileInfo(records + "almost-ten.mp4").size());
    const struct {
        const char* name;
        QString file;
        QString size;
        QString length;
        QString sizeAfter;
        QString lengthAfter;
    } cases[] = {
        {"unfinished, its file there", "film", "0 Kb", "00:00:00", filmSize, "00:00:03"},
        {"unfinished, in whole seconds", "almost-ten", "0 Kb", "00:00:00", almostTenSize, "00:00:09"},
        {"finished by its stop", "film", "2.50 MB", "00:00:59", "2.50 MB", "00:00:59"},
        {"unfinished, its file gone", "gone", "0 Kb", "00:00:00", "0 Kb", "00:00:00"},
    };
    for (const auto& c : cases) {
        // Starts each case from an empty list, so no entry of the case before is collected.
        QFile::remove(PlaybackListManager::filePath());
        writeEntry("VideoListGroup_1700000001", c.file, c.size, c.length);
        InterruptedRecordings interrupted;
        interrupted.collect();
        interrupted.enter();
        EXPECT_EQ(valueOf("VideoListGroup_1700000001", "Size"), c.sizeAfter) << c.name;
        EXPECT_EQ(valueOf("VideoListGroup_1700000001", "Length"), c.lengthAfter) << c.name;
    }
}

// The list a recovery brings back may not hold the recording: it is entered again, whole.
TEST_F(InterruptedRecordingsTest, AnEntryTheRecoveredListLacksIsEnteredAgain)
{
    writeEntry("VideoListGroup_1700000001", "film", "0 Kb", "00:00:00");
    InterruptedRecordings interrupted;
    interrupted.collect();
    ASSERT_EQ(interrupted.count(), 1);
    // The list is swapped between collect() and enter(), so the entry can only come back from what
    // collect() kept.
    QFile::remove(PlaybackListManager::filePath());
    writeEntry("VideoListGroup_1600000001", "older", "1.00 MB", "00:00:10");

    EXPECT_EQ(interrupted.enter(), 1);
    EXPECT_EQ(valueOf("VideoListGroup_1700000001", "Name"), "film");
    EXPECT_EQ(valueOf("VideoListGroup_1700000001", "Category"), "Games");
    EXPECT_EQ(valueOf("VideoListGroup_1700000001", "Length"), "00:00:03");
    EXPECT_EQ(valueOf("VideoListGroup_1600000001", "Name"), "older");
}
