/*
 * Holds the last whole content of the watched files in memory and writes it back when a file no
 * longer passes its check. Copies come from takeWholeCopies or a folder change, and keepWholeFiles
 * compares the disk with them, so a copy must have been taken before anything can be put back.
 */
#include "foundation/SettingsFileGuard.h"

#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileCheck.h"

#include <QDebug>
#include <QFileInfo>

QStringList SettingsFileGuard::filesThatMatter()
{
    const QStringList files = backupSetFilePaths().mid(0, 4);
    QStringList paths = files;
    for (const QString& path : files)
        paths.append(backupPathOf(path));
    return paths;
}

SettingsFileGuard::SettingsFileGuard(const QStringList& paths, QObject* parent) : QObject(parent), mPaths(paths) {}

void SettingsFileGuard::takeWholeCopy(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        mCopies.remove(path);
        return;
    }
    // A file that fails the check keeps its earlier copy, which is the one keepWholeFiles needs.
    if (!SettingsFileCheck::canReplaceBackup(path))
        return;
    bool read = false;
    const QByteArray content = SettingsFileCheck::contentOf(path, read);
    if (read)
        mCopies.insert(path, content);
}

void SettingsFileGuard::takeWholeCopies()
{
    for (const QString& path : std::as_const(mPaths))
        takeWholeCopy(path);
}

SettingsFileGuard::Outcome SettingsFileGuard::keepWholeFiles()
{
    Outcome outcome;
    for (const QString& path : std::as_const(mPaths)) {
        // A damaged file without a copy also ends up here and appears in neither list. An empty
        // cdn_streaming passes, yet its older copy stays.
        if (!mCopies.contains(path) || !QFileInfo(path).isFile() || SettingsFileCheck::holdsWhatItHeld(path)) {
            takeWholeCopy(path);
            continue;
        }
        qCritical() << "SettingsFileGuard" << path << "("
                    << SettingsFileCheck::nameOf(SettingsFileCheck::stateOf(path)) << ") lost what it held";
        if (replaceFileVerified(path, mCopies.value(path))) {
            qWarning() << "SettingsFileGuard" << "the last whole copy of" << path << "is back";
            outcome.putBack.append(path);
        } else {
            outcome.lost.append(path);
        }
    }
    return outcome;
}

void SettingsFileGuard::watch()
{
    // Watches the folder, because a file replaced by a rename would drop out of a watch on itself.
    mWatcher.addPath(BREvantNova::getStandardPath());
    connect(&mWatcher, &QFileSystemWatcher::directoryChanged, this, &SettingsFileGuard::takeCopiesAfterChange);
}

void SettingsFileGuard::takeCopiesAfterChange()
{
    takeWholeCopies();
    Q_EMIT copiesTaken();
}
