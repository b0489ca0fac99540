/*
 * Reads, checks, copies and removes the settings files of one folder, together with their
 * "_backup" copies and the "_unclean_" copies set aside. Content travels as whole byte arrays:
 * SettingsFileCheck reads and judges it, and replaceFileVerified puts it in place by a rename, for
 * a backup, a restore and a rewritten backup alike. The folder itself is the shared state; no file
 * content is kept between calls. The run mark sets an order: previousRunEndedUnclean has to be
 * asked before markRunInProgress, and clearRunMark belongs at the clean end.
 */
#include "foundation/SettingFiles.h"

#include "foundation/SettingsFileCheck.h"
#include "foundation/SettingsFileMark.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <unistd.h>

namespace {

const QString kCommonSetting = QStringLiteral("common_setting");
const QString kRecordSetting = QStringLiteral("record_setting");
const QString kCdnStreaming = QStringLiteral("cdn_streaming");
const QString kPlaybackList = QStringLiteral("playback_list");
const QString kPostEditing = QStringLiteral("PostEditing");
const QString kPerformanceTest = QStringLiteral("PerformaceTest");
// The streaming accounts' secrets where no keyring answers, beside cdn_streaming.
const QString kCdnStreamingSecrets = QStringLiteral("cdn_streaming_secrets");

// What the copies set aside after an unclean end carry after the file's name.
const QString kSetAsideWord = QStringLiteral("_unclean_");

// Present while a run is in progress; a clean end removes it.
const QString kRunMark = QStringLiteral("run_in_progress");
// Keys, by prefix, that an unclean end never takes from the user: they were agreed to or made by hand.
const char* const kUserMadeKeys[] = {"check_License_agressment_version", "user_experience", "user_language",
                                     "user_uuid", "is_first_run", "display_mode", "av_source_version",
                                     "pip_source"};

// Folders add ExeOwner to this, since without the execute bit not even the owner can open a file
// inside.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Runs while the path constants below are initialised, so it builds on ConfigLocation and a fixed
// name rather than on the application's own name. The closing slash lets a file name be appended
// directly.
QString productFolderBeforeApplication()
{
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation)
        + QStringLiteral("/Brevant Nova/");
}

QString settingsFile(const QString& name)
{
    return BREvantNova::getStandardPath() + QLatin1Char('/') + name;
}

bool isPresent(const QString& path)
{
    return QFileInfo(path).isFile();
}

bool hasContent(const QString& path, const QByteArray& expected)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == expected;
}

// The name must be free: NewOnly fails on an existing file, and the owner-only mode holds from
// creation on. True means that every byte was accepted, synced and closed without an error.
bool writeOwnerOnlyFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly))
        return false;
    // fsync sees only what the kernel already has, so flush must empty QFile's own buffer first.
    const bool written = file.write(data) == data.size() && file.flush();
    const bool synced = written && ::fsync(file.handle()) == 0;
    file.close();
    return synced && file.error() == QFileDevice::NoError;
}

// The source is read whole into memory before the target is touched, so a read error leaves the
// target alone. Whether the content is fit to copy is for the caller to judge beforehand.
bool copyVerified(const QString& from, const QString& to)
{
    bool read = false;
    const QByteArray data = SettingsFileCheck::contentOf(from, read);
    if (!read)
        qWarning() << "bool copyVerified(QString, QString)" << from << "cannot be read";
    return read && replaceFileVerified(to, data);
}

// Writes the given keys of a settings object into a file of their own through a draft that must read
// back with every value; false, with the file as it was, when it does not.
bool writeKeysVerified(const QString& path, const QSettings& from, const QStringList& keys)
{
    const QString draft = path + QStringLiteral(".draft");
    QFile::remove(draft);
    // Creates the draft empty and owner-only before the settings object puts any value under that
    // name.
    protectSettingFile(draft);
    {
        QSettings written(draft, SettingsFileMark::format());
        for (const QString& key : keys)
            written.setValue(key, from.value(key));
        written.sync();
    }
    bool read = false;
    const QByteArray data = SettingsFileCheck::contentOf(draft, read);
    QFile::remove(draft);
    // valueCount skips blank, comment and section lines, so the head and check lines do not add to
    // it: 5 keys need exactly 5. A damaged draft gives -1 and cannot match. An empty key list
    // would match an empty draft, so the caller has to rule that out.
    return read && SettingsFileCheck::valueCount(data) == int(keys.size()) && replaceFileVerified(path, data);
}

} // namespace

// Writes through a temporary name and renames only a verified copy, so the target is never lost.
bool replaceFileVerified(const QString& path, const QByteArray& data)
{
    // Lies beside the target, so that the rename stays within one folder and swaps the name in a
    // single step. A leftover of the same name must go first, because the write insists on a new
    // file.
    const QString temporary = path + QStringLiteral(".tmp");
    QFile::remove(temporary);
    if (!writeOwnerOnlyFile(temporary, data) || !hasContent(temporary, data)) {
        qWarning() << "bool replaceFileVerified(QString, QByteArray)" << "copy to" << temporary << "failed";
        QFile::remove(temporary);
        return false;
    }
    // std::rename replaces an existing target, which QFile::rename refuses to do.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        qWarning() << "bool replaceFileVerified(QString, QByteArray)" << "cannot replace" << path;
        QFile::remove(temporary);
        return false;
    }
    return hasContent(path, data);
}

// Constants of one source file are initialised from top to bottom, so the names above and each
// folder must stay ahead of the paths built from them.
const QString RECORD_SETTING_PREF_PATH = productFolderBeforeApplication();
const QString RECORD_SETTING_PREF_PATH_AND_FILE_NAME = RECORD_SETTING_PREF_PATH + kRecordSetting;
const QString CDN_STREAMING_PREF_PATH = productFolderBeforeApplication();
const QString CDN_STREAMING_PREF_PATH_AND_FILE_NAME = CDN_STREAMING_PREF_PATH + kCdnStreaming;
const QString PLAYBACK_LIST_PREF_PATH = productFolderBeforeApplication();
const QString PLAYBACK_LIST_PREF_PATH_AND_FILE_NAME = PLAYBACK_LIST_PREF_PATH + kPlaybackList;
const QString PLAYBACK_VIDEO_PATH =
    QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + QStringLiteral("/Brevant Nova/");
const QString PLAYBACK_PICTURE_PATH =
    QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/Brevant Nova/");

namespace BREvantNova {

// AppConfigLocation includes the organisation and application names, so the answer changes if it
// is asked before they are set.
QString getStandardPath()
{
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation);
    if (locations.isEmpty() || locations.first().isEmpty())
        return QStandardPaths::displayName(QStandardPaths::ApplicationsLocation);
    return locations.first();
}

QString getCommonSettingsFilePath()
{
    return settingsFile(kCommonSetting);
}

QString getRecordSettingsFilePath()
{
    return settingsFile(kRecordSetting);
}

QString getStreamingSettingsFilePath()
{
    return settingsFile(kCdnStreaming);
}

QString getPlaybackListFilePath()
{
    return settingsFile(kPlaybackList);
}

QString getPostEditingSettingsFilePath()
{
    return settingsFile(kPostEditing);
}

QString getPerformanceTestSettingsFilePath()
{
    return settingsFile(kPerformanceTest);
}

// Unlike the global restoreSettingFile, this one copies nothing back: with the backup deleted too,
// a later restore finds nothing for this path. It binds only to a temporary or a moved string.
void restoreSettingFile(const QString&& path)
{
    for (const QString& file : {path, backupPathOf(path)}) {
        if (isPresent(file)) {
            qDebug() << "void BREvantNova::restoreSettingFile(const QString &&)" << "remove " << file;
            QFile::remove(file);
        } else {
            qDebug() << "void BREvantNova::restoreSettingFile(const QString &&)" << file << " not exist!";
        }
    }
}

} // namespace BREvantNova

// SettingsFileCheck strips this same suffix to hold a backup to the rules of its file, so the two
// have to change together.
QString backupPathOf(const QString& path)
{
    return path + QStringLiteral("_backup");
}

// Positions matter: restoreSettingFiles picks entries by index, while hasBackupSettingFiles and
// SettingsFileGuard take the first four. A new file is best added at the end, and it then needs
// its own place in the restore order.
QStringList backupSetFilePaths()
{
    return {settingsFile(kCommonSetting), settingsFile(kRecordSetting), settingsFile(kCdnStreaming),
            settingsFile(kPlaybackList), settingsFile(kPostEditing), settingsFile(kPerformanceTest),
            settingsFile(kCdnStreamingSecrets)};
}

void removeSettingFile(const QString& path)
{
    if (isPresent(path))
        QFile::remove(path);
}

bool backupSettingFile(const QString& path)
{
    if (!isPresent(path)) {
        qDebug() << "bool backupSettingFile(QString)" << path << " not exist!";
        return false;
    }
    // Comes after the presence test because it would create a missing file, empty.
    protectSettingFile(path);
    // Keeps an older good backup from being replaced by a poorer file: a common_setting that
    // parses but has no "finished_close=" line stops here.
    if (!SettingsFileCheck::canReplaceBackup(path)) {
        qWarning() << "bool backupSettingFile(QString)" << path << "("
                   << SettingsFileCheck::nameOf(SettingsFileCheck::stateOf(path))
                   << ") lacks what every such file holds; its backup stays";
        return false;
    }
    return copyVerified(path, backupPathOf(path));
}

bool restoreSettingFile(const QString& path)
{
    const QString backup = backupPathOf(path);
    if (!isPresent(backup)) {
        qDebug() << "bool restoreSettingFile(QString)" << path << " not exist!";
        return false;
    }
    // Asks less than a backup does: the backup has to parse, but required keys are not looked for.
    // An empty backup is Empty, not Whole, and so is never copied over the file.
    if (SettingsFileCheck::stateOf(backup) != SettingsFileCheck::State::Whole) {
        qWarning() << "bool restoreSettingFile(QString)" << backup << "is"
                   << SettingsFileCheck::nameOf(SettingsFileCheck::stateOf(backup)) << "; the file stays";
        return false;
    }
    return copyVerified(backup, path);
}

bool removeBackupSettingFile(const QString& path)
{
    const QString backup = backupPathOf(path);
    if (!isPresent(backup)) {
        qDebug() << "bool removeBackupSettingFile(QString)" << path << " not exist!";
        return false;
    }
    return QFile::remove(backup);
}

void backupSettingFiles()
{
    const QStringList paths = backupSetFilePaths();
    for (const QString& path : paths) {
        if (path == paths.last())
            qInfo() << path;
        backupSettingFile(path);
    }
}

void restoreSettingFiles()
{
    qInfo() << "Restore setting files";
    // The order below picks by index: 6 is the secrets file, placed right after cdn_streaming at
    // 2, and 0 is common_setting, which comes fifth.
    const QStringList all = backupSetFilePaths();
    // Restore order: common_setting after the files it refers to.
    const QStringList paths = {all[1], all[2], all[6], all[3], all[0], all[4], all[5]};
    QStringList failed;
    for (const QString& path : paths) {
        // Noted before the restore, since false from restoreSettingFile can also mean that there
        // was no backup, which is no failure.
        const bool hadBackup = isPresent(backupPathOf(path));
        if (!restoreSettingFile(path) && hadBackup)
            failed.append(path);
    }
    // Backups go only in this second pass, so a run that ends during the restores still has all of
    // them for the next attempt.
    for (const QString& path : paths) {
        if (failed.contains(path)) {
            qWarning() << "void restoreSettingFiles()" << "keeping the backup of" << path;
            continue;
        }
        removeBackupSettingFile(path);
    }
}

QString secretsSettingsFilePath()
{
    return settingsFile(kCdnStreamingSecrets);
}

// Earlier copies are removed even when no path can be moved now. Absent, refused and secrets files
// are left out of the result, so its entries need not line up with those of paths.
QStringList moveSettingFilesAside(const QStringList& paths)
{
    qDebug() << "QStringList moveSettingFilesAside(QStringList)" << "entry" << paths;
    // One generation is kept: the copies of an earlier unclean end go before new ones are made.
    removeSetAsideCopies();
    // Built once, so all files moved by one call share the same time and can be matched up.
    const QString suffix = kSetAsideWord + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QStringList moved;
    for (const QString& path : paths) {
        if (!isPresent(path))
            continue;
        if (path == secretsSettingsFilePath()) {
            qWarning() << "QStringList moveSettingFilesAside(QStringList)" << "a secrets file is never set aside:" << path;
            continue;
        }
        const QString aside = path + suffix;
        if (!QFile::rename(path, aside)) {
            qWarning() << "QStringList moveSettingFilesAside(QStringList)" << "cannot move" << path << "aside";
            continue;
        }
        // A rename keeps the mode the file had, so access is narrowed afterwards.
        QFile::setPermissions(aside, kOwnerOnly);
        qWarning() << "QStringList moveSettingFilesAside(QStringList)" << path << "moved aside to" << aside;
        moved.append(aside);
    }
    return moved;
}

void removeSetAsideCopies(const QString& path)
{
    const QString folder = BREvantNova::getStandardPath();
    // Only the file name of path counts; the folder searched is the settings folder. For
    // record_setting the pattern is "record_setting_unclean_*", and for an empty path
    // "*_unclean_*".
    const QString pattern = (path.isEmpty() ? QStringLiteral("*") : QFileInfo(path).fileName()) + kSetAsideWord + QLatin1Char('*');
    const QFileInfoList copies = QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& copy : copies) {
        if (!QFile::remove(copy.absoluteFilePath()))
            qWarning() << "void removeSetAsideCopies(QString)" << "cannot remove" << copy.absoluteFilePath();
        else
            qInfo() << "void removeSetAsideCopies(QString)" << "removed" << copy.fileName();
    }
}

void removeGroupFromBackup(const QString& path, const QString& group)
{
    const QString backup = backupPathOf(path);
    if (!isPresent(backup))
        return;
    const QSettings held(backup, SettingsFileMark::format());
    // childGroups lists top-level groups only, so group must be a first-level name; for any other
    // the backup stays untouched.
    if (!held.childGroups().contains(group))
        return;
    QStringList kept = held.allKeys();
    // The slash keeps a group "a1" from also taking the keys of "a10".
    kept.removeIf([&group](const QString& key) { return key.startsWith(group + QLatin1Char('/')); });
    if (!kept.isEmpty() && writeKeysVerified(backup, held, kept)) {
        qInfo() << "void removeGroupFromBackup(QString, QString)" << "the backup of" << path << "keeps" << kept.size() << "values";
        return;
    }
    // What the user removed must not come back with a restore: the backup goes rather than keep it.
    if (QFile::remove(backup))
        qWarning() << "void removeGroupFromBackup(QString, QString)" << "removed the backup of" << path;
    else
        qCritical() << "void removeGroupFromBackup(QString, QString)" << "cannot remove" << backup;
}

// Reads from and leaves it unchanged; in to, keys of the same name are overwritten and others
// stay. A result of 0 means that no key matched, not that the write failed.
int carryUserMadeSettings(const QString& from, const QString& to)
{
    const QSettings aside(from, SettingsFileMark::format());
    protectSettingFile(to);
    QSettings kept(to, SettingsFileMark::format());
    int carried = 0;
    for (const QString& key : aside.allKeys()) {
        // Compares from the start of the full key: "pip_source" also takes "pip_source_2", but not
        // "group/pip_source".
        const bool userMade = std::any_of(std::begin(kUserMadeKeys), std::end(kUserMadeKeys),
                                          [&key](const char* prefix) { return key.startsWith(QLatin1String(prefix)); });
        if (!userMade)
            continue;
        kept.setValue(key, aside.value(key));
        ++carried;
    }
    // setValue changes only memory; the status tells of the write once sync has tried it.
    kept.sync();
    if (kept.status() != QSettings::NoError) {
        qCritical() << "void carryUserMadeSettings(QString, QString)" << "cannot write" << to << kept.status();
        return -1;
    }
    qInfo() << "void carryUserMadeSettings(QString, QString)" << carried << "keys kept from" << from;
    return carried;
}

QString runMarkPath()
{
    return settingsFile(kRunMark);
}

// Overwrites a mark left by an earlier run, after which previousRunEndedUnclean can no longer tell
// how that run ended.
bool markRunInProgress()
{
    protectSettingFile(runMarkPath());
    QFile mark(runMarkPath());
    if (!mark.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "bool markRunInProgress()" << "cannot write" << mark.fileName() << mark.errorString();
        return false;
    }
    // The file's presence is the mark; previousRunEndedUnclean does not read the process number,
    // so the result does not depend on this write.
    mark.write(QByteArray::number(qint64(::getpid())));
    return true;
}

void clearRunMark()
{
    if (isPresent(runMarkPath()) && !QFile::remove(runMarkPath()))
        qCritical() << "void clearRunMark()" << "cannot remove" << runMarkPath();
}

bool previousRunEndedUnclean()
{
    return isPresent(runMarkPath());
}

// Looks at existence alone: a damaged backup counts as well, while one of PostEditing,
// PerformaceTest or the secrets file does not.
bool hasBackupSettingFiles()
{
    const QStringList paths = backupSetFilePaths().mid(0, 4);
    for (const QString& path : paths) {
        if (isPresent(backupPathOf(path)))
            return true;
    }
    return false;
}

void protectSettingsFolder()
{
    const QString folder = BREvantNova::getStandardPath();
    QDir().mkpath(folder);
    if (!QFile::setPermissions(folder, kOwnerOnly | QFileDevice::ExeOwner))
        qWarning() << "void protectSettingsFolder()" << "cannot restrict" << folder;
    // Links are left out because setting permissions follows a link and would change a file
    // elsewhere.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& file : files)
        QFile::setPermissions(file.absoluteFilePath(), kOwnerOnly);
}

void removeAbandonedSettingLocks()
{
    QStringList folders{BREvantNova::getStandardPath(), productFolderBeforeApplication()};
    folders.removeDuplicates();
    for (const QString& folder : std::as_const(folders)) {
        const QFileInfoList locks = QDir(folder).entryInfoList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden);
        for (const QFileInfo& file : locks) {
            // Never locked here; the object serves only to read and remove the file. getLockInfo
            // fails on a lock left empty, which is the case this loop is after.
            QLockFile lock(file.absoluteFilePath());
            qint64 pid = 0;
            QString host;
            QString application;
            // A lock that names its writer is judged by QSettings itself: stale once that process is gone.
            if (lock.getLockInfo(&pid, &host, &application))
                continue;
            if (lock.removeStaleLockFile())
                qWarning() << "void removeAbandonedSettingLocks()" << "removed the abandoned lock" << file.fileName();
            else
                qWarning() << "void removeAbandonedSettingLocks()" << "a writer still holds" << file.fileName();
        }
    }
}

// Callers use it ahead of a write, so that the content lands in a file already closed to others. A
// file made here is empty, and SettingsFileCheck reports it as Empty until something is written.
void protectSettingFile(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    // Only a folder made here is restricted; an existing one keeps its mode, which
    // protectSettingsFolder deals with.
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, kOwnerOnly | QFileDevice::ExeOwner);
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        // NewOnly never truncates: if another process made the file since the test above, its
        // content survives and only a warning follows.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly))
            qWarning() << "void protectSettingFile(QString)" << "cannot create" << path;
        return;
    }
    if (isPresent(path))
        QFile::setPermissions(path, kOwnerOnly);
}
