#include "settings/SettingsReset.h"

#include "foundation/SettingFiles.h"

#include <QDebug>
#include <QFile>

#include <atomic>

namespace {

std::atomic<bool> pending{false};

void deleteWithBackup(const QString& path)
{
    BREvantNova::restoreSettingFile(QString(path));
}

} // namespace

namespace SettingsReset {

QStringList resetFilePaths()
{
    return {BREvantNova::getCommonSettingsFilePath(), BREvantNova::getRecordSettingsFilePath(),
            BREvantNova::getPerformanceTestSettingsFilePath()};
}

void deleteSettingFiles()
{
    for (const QString& path : resetFilePaths())
        deleteWithBackup(path);
    pending = true;
}

bool isPending()
{
    return pending;
}

void finishAfterClose()
{
    if (!pending)
        return;
    qDebug() << "void SettingsReset::finishAfterClose()" << "removing what the closing run wrote";
    for (const QString& path : resetFilePaths()) {
        QFile::remove(path);
        QFile::remove(backupPathOf(path));
    }
}

} // namespace SettingsReset
