#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The settings folder, the settings files in it, and their "_backup" copies.
namespace BREvantNova {

// The first application configuration location (the settings folder).
QString getStandardPath();
QString getCommonSettingsFilePath();
QString getRecordSettingsFilePath();
QString getStreamingSettingsFilePath();
QString getPlaybackListFilePath();
QString getPostEditingSettingsFilePath();
QString getPerformanceTestSettingsFilePath();
// Reset to defaults: deletes a settings file and its backup.
void restoreSettingFile(const QString&& path);

} // namespace BREvantNova

// Fixed paths taken before the application object exists: <config>/Brevant Nova/ and its files.
extern const QString RECORD_SETTING_PREF_PATH;
extern const QString RECORD_SETTING_PREF_PATH_AND_FILE_NAME;
extern const QString CDN_STREAMING_PREF_PATH;
extern const QString CDN_STREAMING_PREF_PATH_AND_FILE_NAME;
extern const QString PLAYBACK_LIST_PREF_PATH;
extern const QString PLAYBACK_LIST_PREF_PATH_AND_FILE_NAME;
extern const QString PLAYBACK_VIDEO_PATH;
extern const QString PLAYBACK_PICTURE_PATH;

// The backup of a file is the file's path with this appended.
QString backupPathOf(const QString& path);
// The files of the backup set, in backup order.
QStringList backupSetFilePaths();

void removeSettingFile(const QString& path);
// Replaces the backup by a verified copy of the file; false when the file is absent, not whole
// (cut short, garbled, empty, or without what every file of its name holds) or the copy failed.
bool backupSettingFile(const QString& path);
// Replaces the file by a verified copy of its backup when the backup is whole; the backup stays.
bool restoreSettingFile(const QString& path);
bool removeBackupSettingFile(const QString& path);

void backupSettingFiles();
// Restores every file that has a backup, then drops the backups that were restored.
void restoreSettingFiles();
// Renames settings files that cannot be read aside as "<path>_unclean_<time>" (0600), after
// removing every copy an earlier start set aside: one generation is kept. The secrets file is never
// set aside. Gives the paths they were moved to.
QStringList moveSettingFilesAside(const QStringList& paths);
// Removes the copies set aside of one settings file, or of every file when path is empty.
void removeSetAsideCopies(const QString& path = QString());
// Takes one group (an account's) out of the backup of a file; the backup goes when nothing else is
// left in it or it cannot be rewritten, so that a restore never brings back what the user removed.
void removeGroupFromBackup(const QString& path, const QString& group);
// "cdn_streaming_secrets": the streaming accounts' secrets where no keyring answers.
QString secretsSettingsFilePath();
// Writes through a temporary name, fsyncs and renames only a copy that reads back the same;
// false, with the file as it was, when any step fails.
bool replaceFileVerified(const QString& path, const QByteArray& data);
// Copies what the user made and agreed to (the licence acceptance, the consent, the language, the
// scenes) from a common_setting set aside into the new one, so that setting files aside loses none of it.
// Gives how many values were carried, -1 when the new file could not be written.
int carryUserMadeSettings(const QString& from, const QString& to);

// The mark of a run in progress: made when the run starts, removed by a clean end alone. Removing
// it needs no free space, so a full disk cannot turn a clean end into a crash.
QString runMarkPath();
bool markRunInProgress();
void clearRunMark();
bool previousRunEndedUnclean();
// Whether a backup of common_setting, record_setting, cdn_streaming or playback_list exists.
bool hasBackupSettingFiles();

// Settings hold tokens and stream keys: creates the file (and its folder) for the user alone, or
// takes the access of others away from an existing one.
void protectSettingFile(const QString& path);
// The settings folder for the user alone (0700), and every file in it too (0600).
void protectSettingsFolder();
// Removes the write locks beside the settings files that name no writer and that no process holds:
// a run killed between making one and writing its name in it would keep every later write of that
// file waiting until the lock is half a minute old, and so would a sync on a disk without a free block.
// Only the instance that owns the start lock calls it.
void removeAbandonedSettingLocks();
