#include "settings/SettingFolders.h"

#include "foundation/SettingFiles.h"
#include "library/PlaybackListManager.h"

#include <QDebug>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

const char* const kSnapshotPathKey = "SnapshotPath";

QString listFile()
{
    return BREvantNova::getStandardPath() + QStringLiteral("/playback_list");
}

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
    const QString stored = QSettings(listFile(), QSettings::NativeFormat).value(kSnapshotPathKey).toString();
    if (!stored.isEmpty())
        return withTrailingSlash(stored);
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/Brevant Nova/");
}

void setRecordPath(const QString& folder)
{
    const QString stored = withTrailingSlash(folder);
    PlaybackListManager::getInstance()->setCurrentRecordPath(stored);
    createFolder(stored);
}

void setSnapshotPath(const QString& folder)
{
    const QString stored = withTrailingSlash(folder);
    QSettings(listFile(), QSettings::NativeFormat).setValue(kSnapshotPathKey, stored);
    createFolder(stored);
}

} // namespace SettingFolders
