#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

// The recordings that a run ended uncleanly left unfinished: their entries in the recordings list
// still hold the "0 Kb" and "00:00:00" of a recording that has just started. They are noted before
// the settings are recovered (a restored list may lack them) and entered again afterwards, with the
// length and size read from their files.
class InterruptedRecordings {
public:
    // Notes the unfinished entries of the recordings list whose files exist.
    void collect();
    // Writes each noted entry back into the list, with its file's length and size; gives how many.
    int enter();
    int count() const { return int(mEntries.size()); }

    // How long the reading of one file may take.
    static constexpr int kReadBoundMs = 30000;

private:
    struct Entry {
        QString key;
        QVariantMap values;
        QString file;
    };
    QList<Entry> mEntries;
};
