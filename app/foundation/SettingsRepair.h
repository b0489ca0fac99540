#pragma once

#include <QString>
#include <QStringList>

// Run at every start before anything reads the settings: a settings file that is cut short,
// garbled or emptied is put back from its backup when that backup is whole; one that cannot be put
// back and holds something is set aside. Whole files are never touched, whatever the last run's end.
class SettingsRepair {
public:
    struct Outcome {
        // File names, for the user.
        QStringList restored;
        // Set aside with nothing of theirs kept: they start from the defaults.
        QStringList setAside;
        // Set aside after what still read of the user's own (scenes, language, agreements) was kept.
        QStringList partlyKept;
        bool nothingDone() const { return restored.isEmpty() && setAside.isEmpty() && partlyKept.isEmpty(); }
    };

    static Outcome repairDamagedFiles();
    // What the user is told, empty when nothing was done.
    static QString notice(const Outcome& outcome);
};
