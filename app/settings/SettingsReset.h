#pragma once

#include <QStringList>

// Reset to defaults: the three settings files it deletes, and the mark that makes the shut-down
// leave them deleted, so that the next start begins from their defaults.
namespace SettingsReset {

// common_setting, record_setting and PerformaceTest, in deletion order.
QStringList resetFilePaths();
// Deletes each file with its "_backup" copy and marks the reset as pending for this run.
void deleteSettingFiles();
bool isPending();
// At the very end of the run: deletes again what the closing application wrote meanwhile.
void finishAfterClose();

} // namespace SettingsReset
