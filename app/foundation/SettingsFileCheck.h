#pragma once

#include <QByteArray>
#include <QString>

// Whether a settings file can be trusted: read whole, its lines those of a settings file, its check
// line (where it has one) matching them, and, for a file that is to replace its backup, holding
// what every file of its name holds once written.
class SettingsFileCheck {
public:
    enum class State { Absent, Empty, Damaged, Whole };

    // Absent: no regular file; Empty: not one byte; Damaged: unreadable, cut short or garbled.
    static State stateOf(const QString& path);
    static State stateOfContent(const QByteArray& content);
    // Whole and holding the keys that the program writes into every file of that name.
    static bool canReplaceBackup(const QString& path);
    // A file that can replace its backup, or an empty one where a file of its name may be empty.
    static bool holdsWhatItHeld(const QString& path);
    // The number of values the content holds, one a line; -1 when it is not whole.
    static int valueCount(const QByteArray& content);
    static const char* nameOf(State state);
    // The whole content of a file; read tells whether every byte could be read.
    static QByteArray contentOf(const QString& path, bool& read);
};
