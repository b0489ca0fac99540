/*
 * Reads and writes the two folder choices through PlaybackListManager; the setters normalise the
 * path, store it and then create the folder.
 */
#include "settings/SettingFolders.h"

#include "models/PlaybackListManager.h"

#include <QDebug>
#include <QDir>

namespace {

// mkpath also succeeds when the folder already exists, so the warning means that it could not be
// made. The caller gets no error, and the path it stored just before stays stored.
void createFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        qWarning() << "SettingFolders" << "cannot create the folder" << folder;
}

} // namespace

namespace SettingFolders {

QString withTrailingSlash(const QString& chosen)
{
    if (chosen == QLatin1String("/") || chosen.endsWith(QLatin1Char('/')))
        return chosen;
    return chosen + QLatin1Char('/');
}

QString recordPath()
{
    return PlaybackListManager::getInstance()->getCurrentRecordPath();
}

QString snapshotPath()
{
    return withTrailingSlash(PlaybackListManager::getInstance()->getCurrentSnapshotPath());
}

void setRecordPath(const QString& folder)
{
    const QString stored = withTrailingSlash(folder);
    PlaybackListManager::getInstance()->updateCurrentRecordPath(stored);
    createFolder(stored);
}

void setSnapshotPath(const QString& folder)
{
    const QString stored = withTrailingSlash(folder);
    PlaybackListManager::getInstance()->updateCurrentSnapshotPath(stored);
    createFolder(stored);
}

} // namespace SettingFolders
