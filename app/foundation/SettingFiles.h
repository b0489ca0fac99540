#pragma once

#include <QString>
#include <QStringList>

// The settings folder, the settings files in it, and their "_backup" copies.
namespace BREvantNova {

// The first application configuration location (the settings folder).
QString getStandardPath();
QString getCommonSettingsFilePath();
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
// Replaces the backup by a verified copy of the file; false when the file is absent or the copy failed.
bool backupSettingFile(const QString& path);
// Replaces the file by a verified copy of its backup; the backup stays.
bool restoreSettingFile(const QString& path);
bool removeBackupSettingFile(const QString& path);

void backupSettingFiles();
// Restores every file that has a backup, then drops the backups that were restored.
void restoreSettingFiles();
// After an unclean end without backups: renames the set's files aside so the run starts from defaults.
// Gives the path common_setting was moved to, empty when it was not moved.
QString moveSettingFilesAside();
// Copies what the user made and agreed to (the licence acceptance, the consent, the language, the
// scenes) from a common_setting set aside into the new one, so that setting files aside loses none of it.
void carryUserMadeSettings(const QString& from, const QString& to);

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
