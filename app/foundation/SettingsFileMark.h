#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

// Every settings file the program writes ends with a check line: a checksum of every byte above
// it, written by the settings object in the same replace as the values. Both the head line and the
// check line are comments, which no settings object reads or lists.
class SettingsFileMark {
public:
    enum class Mark {
        // Written before files had a check line (or by hand): judged by its lines alone.
        None,
        Matching,
        // Cut, garbled or changed after it was written.
        Broken,
    };

    // The settings format of every file in the settings folder: INI lines between the head line and
    // the check line; files without them read as before and get them at their next write.
    static QSettings::Format format();
    // The lines with the head line before them and their check line after them.
    static QByteArray marked(const QByteArray& lines);
    static Mark markOf(const QByteArray& content);
    static const char* nameOf(Mark mark);
    // Removes the scratch files that a run ended during a write left in the folder; a file younger
    // than a minute may be another instance's write in progress and stays.
    static void removeLeftScratchFiles(const QString& folder);
    // Removes the scratch files that writes ended with their run left in the private runtime folder,
    // where this version makes them; only the instance that owns the settings calls it.
    static void removeScratchFilesOfEndedWrites();
    // Removes the copies a run ended while Qt replaced a settings file left beside it (the file's name
    // and six letters or digits, the name of a file that is there); the number removed.
    static int removeUnfinishedSaves(const QString& folder);
};
