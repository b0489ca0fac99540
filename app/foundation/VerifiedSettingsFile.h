#pragma once

#include <QByteArray>

class QSettings;

// Syncs one settings object and checks its file afterwards: on a full disk Qt can rename an empty
// temporary file over the real one and still report success. Keeps the last copy of the file known
// to be whole, and puts it back when a sync left the file without what the object holds.
class VerifiedSettingsFile {
public:
    enum class Outcome {
        Written,
        // The sync failed; the last whole copy is back in place and reads back the same.
        PreviousKept,
        // The sync failed and no whole copy could be put back.
        Lost,
    };

    explicit VerifiedSettingsFile(QSettings& settings);

    // Takes the file's present content as the copy to fall back on, when it is whole.
    void keepCurrentCopy();
    Outcome sync();
    static const char* nameOf(Outcome outcome);

private:
    bool fileHoldsEveryValue() const;
    bool fileHoldsTheValues() const;

    QSettings& mSettings;
    QByteArray mLastWhole;
    // A failed sync leaves its values to write in the object, and a settings object keeps its first
    // error for good: until a sync replaces the file, one that leaves it as it was failed again.
    bool mWriteOwed = false;
};
