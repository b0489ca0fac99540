/*
 * Keeps the playback list in step with the files it names: it drops entries, renames and deletes
 * files, and refreshes stored sizes, lengths and flags. Single values go through setEntryValue,
 * which accepts existing entries only, while clean-up and file checks handle many entries with one
 * settings object. Where a file and its entry both change, the file goes first and the entry
 * follows only on success. An entry's file is found by joining its folder, name, a dot and its
 * format, so the folder has to end in a slash.
 */
#include "models/PlaybackListManager.h"

#include "foundation/SettingsFileMark.h"
#include "foundation/SettingsGroupName.h"
#include "models/PlaybackListKeys.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>

using namespace PlaybackListKeys;

namespace {

QString tr(const char* text)
{
    // The context name is part of the lookup, so translations of these texts must be filed under
    // "PlaybackListManager". A text without a translation comes back unchanged.
    return QCoreApplication::translate("PlaybackListManager", text);
}

// Why a new file name cannot be taken; empty when it can.
QString refusalOf(const QString& newName, const QString& target)
{
    if (newName.isEmpty())
        return tr("The name is empty.");
    // A slash would move the file into another folder, while the entry would keep its old path
    // because a rename rewrites the name alone.
    if (newName.contains(QLatin1Char('/')) || newName.contains(QLatin1Char('\\')) || newName == QLatin1String(".") ||
        newName == QLatin1String(".."))
        return tr("A name cannot hold \"/\" or \"\\\" or be \".\" or \"..\".");
    if (QFileInfo::exists(target))
        return tr("A file of that name already exists.");
    return QString();
}

} // namespace

void PlaybackListManager::deleteNotExistsFile()
{
    if (!QFileInfo::exists(filePath()))
        return;
    // One settings object for the walk: opening the file per entry made a refresh quadratic.
    QSettings settings(filePath(), SettingsFileMark::format());
    // The keys are collected before the loop starts, so removing a group does not disturb the
    // walk.
    const QStringList keys = SettingsGroupName::groupsWithPrefix(settings, entryPrefix());
    for (const QString& key : keys) {
        const QString file = settings.value(key + QLatin1Char('/') + QLatin1String(kPath)).toString() +
                             settings.value(key + QLatin1Char('/') + QLatin1String(kName)).toString() +
                             QLatin1Char('.') + settings.value(key + QLatin1Char('/') + QLatin1String(kFormat)).toString();
        if (QFileInfo::exists(file))
            continue;
        qDebug() << Q_FUNC_INFO << "drop the entry of the missing file" << file;
        // Written at once, so that an interrupted clean-up keeps what it removed.
        settings.remove(key);
        settings.sync();
    }
}

int PlaybackListManager::removeEntries(const QStringList& keys)
{
    if (keys.isEmpty() || !QFileInfo::exists(filePath()))
        return 0;
    QSettings settings(filePath(), SettingsFileMark::format());
    const QStringList groups = settings.childGroups();
    int removed = 0;
    for (const QString& key : keys) {
        // The prefix keeps the list's own settings out of reach. It also stops an empty key, for
        // which QSettings::remove would clear the whole file.
        if (!key.startsWith(entryPrefix()) || !groups.contains(key))
            continue;
        // Only the entry goes; the media file stays on disk, unlike with deleteVideoInfo.
        settings.remove(key);
        ++removed;
    }
    settings.sync();
    return removed;
}

void PlaybackListManager::updateFileFacts(const QList<FileFacts>& facts)
{
    if (facts.isEmpty() || !QFileInfo::exists(filePath()))
        return;
    // Only entries change: the list's own values read before stay true.
    keepHeadAcrossWrite([&facts] { writeFileFacts(facts); });
}

// Has to stay static, because the lambda in updateFileFacts calls it without capturing the object.
void PlaybackListManager::writeFileFacts(const QList<FileFacts>& facts)
{
    QSettings settings(filePath(), SettingsFileMark::format());
    // A set: the facts of a check over thousands of entries are written at once.
    const QStringList groupList = settings.childGroups();
    const QSet<QString> groups(groupList.cbegin(), groupList.cend());
    for (const FileFacts& fact : facts) {
        // An entry may have been deleted while its file was being checked. Writing anyway would
        // create a new group holding a size but no path or name.
        if (!fact.key.startsWith(entryPrefix()) || !groups.contains(fact.key)) {
            qWarning() << Q_FUNC_INFO << "no entry" << fact.key << "- its facts are dropped";
            continue;
        }
        settings.beginGroup(fact.key);
        settings.setValue(QLatin1String(kSize), convertVideoSize(fact.bytes));
        // A negative length means that none was read, and the stored one is kept.
        if (fact.lengthSeconds >= 0)
            settings.setValue(QLatin1String(kLength), convertVideoLenght(fact.lengthSeconds));
        settings.setValue(QLatin1String(kDamaged), fact.damaged);
        // The exact count is kept beside the text because the text is rounded: 1500000 and 1500001
        // bytes both read "1.50 MB".
        settings.setValue(QLatin1String(kFileBytes), fact.bytes);
        settings.setValue(QLatin1String(kFileModified), fact.modifiedMs);
        settings.endGroup();
    }
    settings.sync();
    // Asked after sync, since a failed write shows in the status only once the file has been
    // written.
    if (settings.status() != QSettings::NoError)
        qCritical() << Q_FUNC_INFO << "cannot write" << settings.fileName() << settings.status();
}

QStringList PlaybackListManager::getChangedSizeKeys()
{
    QStringList keys;
    if (!QFileInfo::exists(filePath()))
        return keys;
    QSettings settings(filePath(), QSettings::IniFormat);
    for (const QString& key : SettingsGroupName::groupsWithPrefix(settings, entryPrefix())) {
        settings.beginGroup(key);
        const QString listed = settings.value(QLatin1String(kSize)).toString();
        const QFileInfo file(settings.value(QLatin1String(kPath)).toString() + settings.value(QLatin1String(kName)).toString() +
                             QLatin1Char('.') + settings.value(QLatin1String(kFormat)).toString());
        // Closed before either test can skip to the next entry; otherwise the next beginGroup
        // would nest inside this one and find no values.
        settings.endGroup();
        // A recording or snapshot still being written keeps its started size until its end.
        if (listed == QLatin1String(kStartedSize) || !file.isFile())
            continue;
        // Compares the shown texts, so "1.50 MB" against a file of 1600000 bytes ("1.60 MB") is
        // reported. An empty file reads "0 KB", which differs from the started "0 Kb" by its case,
        // so the two states stay apart.
        if (convertVideoSize(file.size()) != listed)
            keys.append(key);
    }
    return keys;
}

void PlaybackListManager::updateVideoInfoDamaged(QString groupKey, bool damaged)
{
    setEntryValue(groupKey, kDamaged, damaged);
}

// Writes one key of an existing entry; an empty or unknown key changes nothing.
void PlaybackListManager::setEntryValue(const QString& groupKey, const char* key, const QVariant& value)
{
    if (!isEntryKey(groupKey)) {
        qWarning() << Q_FUNC_INFO << "no entry" << groupKey << "for" << key;
        return;
    }
    QSettings settings(filePath(), SettingsFileMark::format());
    settings.setValue(groupKey + QLatin1Char('/') + QLatin1String(key), value);
    settings.sync();
}

void PlaybackListManager::updateVideoInfoSize(QString groupKey)
{
    if (!isEntryKey(groupKey)) {
        qWarning() << Q_FUNC_INFO << "no entry" << groupKey;
        return;
    }
    const QFileInfo file(getFileNameByGroupKey(groupKey));
    // A recording that held no frame was removed by the engine: it leaves no entry behind.
    if (!file.exists()) {
        qWarning() << Q_FUNC_INFO << "the file of" << groupKey << "is gone: its entry is dropped";
        // With the file already gone, deleteVideoInfo skips the removal on disk and drops just the
        // entry.
        deleteVideoInfo(groupKey, file.filePath());
        return;
    }
    setEntryValue(groupKey, kSize, convertVideoSize(file.size()));
}

void PlaybackListManager::updateSnapshotInfoSize(QString groupKey)
{
    // The same rule applies as for a recording: a snapshot whose file is missing loses its entry.
    updateVideoInfoSize(groupKey);
}

void PlaybackListManager::updateVideoInfoLength(QString groupKey, int seconds)
{
    setEntryValue(groupKey, kLength, convertVideoLenght(seconds));
}

// The old and new paths are built from info, and groupKey only selects the entry to rewrite, so
// both must describe the same file. newName carries no extension: "b" with folder "/v/" and format
// "mp4" becomes "/v/b.mp4". reason may be null and is left untouched on success.
bool PlaybackListManager::updateVideoInfoName(QString groupKey, QString newName, VideoInfoParam info, QString* reason)
{
    auto refuse = [&](const QString& why) {
        qWarning() << Q_FUNC_INFO << "rename of" << groupKey << "to" << newName << "refused:" << why;
        if (reason)
            *reason = why;
        return false;
    };
    if (!isEntryKey(groupKey))
        return refuse(tr("The file is no longer in the library."));
    // Must come before refusalOf, which would find the file itself under the target name and
    // refuse.
    if (newName == info.name)
        return true;
    const QString from = getFileNameByInfo(info);
    const QString to = info.path + newName + QLatin1Char('.') + info.format;
    const QString refusal = refusalOf(newName, to);
    if (!refusal.isEmpty())
        return refuse(refusal);
    if (!QFileInfo::exists(from))
        return refuse(tr("The file is no longer on the disk."));
    // The file first: an entry must never name a file that is not there.
    if (!QFile::rename(from, to))
        return refuse(tr("The file could not be renamed."));
    setEntryValue(groupKey, kName, newName);
    return true;
}

void PlaybackListManager::updateVideoInfoCategory(QString groupKey, QString category)
{
    setEntryValue(groupKey, kCategory, category);
}

void PlaybackListManager::updateVideoUploadedYoutube(QString groupKey, bool uploaded)
{
    setEntryValue(groupKey, kUploadedYoutube, uploaded);
}

void PlaybackListManager::updateVideoUploadedFacebook(QString groupKey, bool uploaded)
{
    setEntryValue(groupKey, kUploadedFacebook, uploaded);
}

bool PlaybackListManager::deleteVideoInfo(QString groupKey, QString filePath)
{
    if (!isEntryKey(groupKey)) {
        qWarning() << Q_FUNC_INFO << "no entry" << groupKey << "- nothing deleted";
        return false;
    }
    // The file first: an entry is dropped only once its file is gone.
    QFile file(filePath);
    // A file that is already missing counts as deleted. If an existing file cannot be removed, the
    // entry stays, so the user can still see it and try again.
    if (file.exists() && !file.remove()) {
        qWarning() << Q_FUNC_INFO << "cannot delete" << filePath << file.errorString();
        return false;
    }
    // The class name is needed here because the parameter filePath hides the method that gives the
    // list's own path.
    QSettings settings(PlaybackListManager::filePath(), SettingsFileMark::format());
    settings.remove(groupKey);
    settings.sync();
    return true;
}
