#pragma once

#include <QString>

class DelegatePostEditing;
class MainWindow;

// Opens post-editing the way the library page does: one controller at a time, replaced on each
// opening, its new files handed to the recordings library and its usage to the main window.
namespace PostEditingLauncher {

// Edits the recording at path, or shows the media center when path is empty.
DelegatePostEditing* open(MainWindow* window, const QString& path = QString());
DelegatePostEditing* current();
void release();

} // namespace PostEditingLauncher
