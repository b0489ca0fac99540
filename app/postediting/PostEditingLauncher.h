#pragma once

#include <QString>

class DelegatePostEditing;
class EditingUsage;

// Opens post-editing the way the library page does: one controller at a time, replaced on each
// opening, its new files handed to the recordings library and its usage to the window that collects it.
namespace PostEditingLauncher {

// Edits the recording at path, or shows the media center when path is empty.
DelegatePostEditing* open(EditingUsage* usage, const QString& path = QString());
DelegatePostEditing* current();
void release();

} // namespace PostEditingLauncher
