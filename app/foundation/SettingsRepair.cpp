#include "foundation/SettingsRepair.h"

#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileCheck.h"
#include "foundation/SettingsFileMark.h"

#include <QDebug>
#include <QFileInfo>
#include <QObject>

namespace {

QString nameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// Puts a damaged file back from its backup; false when the backup cannot serve.
bool restoreFromBackup(const QString& path)
{
    if (SettingsFileCheck::stateOf(backupPathOf(path)) != SettingsFileCheck::State::Whole)
        return false;
    if (!restoreSettingFile(path)) {
        qCritical() << "SettingsRepair" << "cannot put the backup of" << path << "back";
        return false;
    }
    qWarning() << "SettingsRepair" << path << "restored from its backup";
    return true;
}

} // namespace

SettingsRepair::Outcome SettingsRepair::repairDamagedFiles()
{
    // Secrets never lie aside: copies an older version made go at once.
    removeSetAsideCopies(secretsSettingsFilePath());
    // A write cut off by the end of a run leaves its scratch copy, which may hold the secrets too.
    SettingsFileMark::removeLeftScratchFiles(BREvantNova::getStandardPath());
    SettingsFileMark::removeScratchFilesOfEndedWrites();
    SettingsFileMark::removeUnfinishedSaves(BREvantNova::getStandardPath());
    Outcome outcome;
    QStringList damaged;
    for (const QString& path : backupSetFilePaths()) {
        const SettingsFileCheck::State state = SettingsFileCheck::stateOf(path);
        if (state == SettingsFileCheck::State::Whole || state == SettingsFileCheck::State::Absent)
            continue;
        qWarning() << "SettingsRepair" << path << "is" << SettingsFileCheck::nameOf(state);
        if (restoreFromBackup(path)) {
            outcome.restored.append(nameOf(path));
            continue;
        }
        // An empty file without a backup holds nothing to keep; a damaged secrets file stays in place.
        if (state == SettingsFileCheck::State::Damaged && path != secretsSettingsFilePath())
            damaged.append(path);
    }
    if (damaged.isEmpty())
        return outcome;
    const QString common = BREvantNova::getCommonSettingsFilePath();
    for (const QString& copy : moveSettingFilesAside(damaged)) {
        // What the user agreed to or made by hand is carried over from whatever of it still reads.
        const bool carried = copy.startsWith(common + QLatin1Char('_')) && carryUserMadeSettings(copy, common) > 0;
        (carried ? outcome.partlyKept : outcome.setAside).append(nameOf(copy));
    }
    return outcome;
}

QString SettingsRepair::notice(const Outcome& outcome)
{
    QStringList paragraphs;
    if (!outcome.restored.isEmpty())
        paragraphs << QObject::tr("LAB_SETTINGS_RESTORED_FROM_BACKUP").arg(outcome.restored.join(QStringLiteral(", ")));
    if (!outcome.setAside.isEmpty())
        paragraphs << QObject::tr("LAB_SETTINGS_SET_ASIDE").arg(outcome.setAside.join(QStringLiteral(", ")));
    if (!outcome.partlyKept.isEmpty())
        paragraphs << QObject::tr("LAB_SETTINGS_SET_ASIDE_PART_KEPT").arg(outcome.partlyKept.join(QStringLiteral(", ")));
    return paragraphs.join(QStringLiteral("\n\n"));
}
