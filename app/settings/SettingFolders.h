#pragma once

#include <QString>

// The record and snapshot folders that the settings page shows and changes; both are kept in the
// recordings list file and always end in "/".
namespace SettingFolders {

QString recordPath();
QString snapshotPath();
// Stores the folder (with its trailing slash) and creates it when it does not exist.
void setRecordPath(const QString& folder);
void setSnapshotPath(const QString& folder);
// The picker's answer as stored: "/" stays, anything else gets its trailing slash.
QString withTrailingSlash(const QString& chosen);

} // namespace SettingFolders
