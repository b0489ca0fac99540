#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QStringList>

// Keeps the last whole copy of each settings file that matters and puts it back when a write left
// the file without what it held: on a full disk Qt can rename an empty temporary file over a
// settings file and still report success, whichever settings object wrote it.
class SettingsFileGuard : public QObject {
    Q_OBJECT

public:
    struct Outcome {
        // Files that had lost what they held and have their last whole copy back, read back the same.
        QStringList putBack;
        // Files that had lost what they held and could not be put back.
        QStringList lost;
        bool intact() const { return putBack.isEmpty() && lost.isEmpty(); }
    };

    // common_setting, record_setting, cdn_streaming and playback_list, and their backups.
    static QStringList filesThatMatter();

    explicit SettingsFileGuard(const QStringList& paths = filesThatMatter(), QObject* parent = nullptr);

    // Takes the present content of every whole file as its copy; a file that is gone loses its copy,
    // since only the user's reset or removal deletes a settings file.
    void takeWholeCopies();
    // Puts the copy back over every file that lost what it held; takes the others as they are.
    Outcome keepWholeFiles();
    // Takes the new content of a file as its copy each time a whole one lands in the folder.
    void watch();

Q_SIGNALS:
    // The copies were taken anew after a change in the folder.
    void copiesTaken();

private:
    void takeCopiesAfterChange();
    void takeWholeCopy(const QString& path);

    QStringList mPaths;
    QHash<QString, QByteArray> mCopies;
    QFileSystemWatcher mWatcher;
};
