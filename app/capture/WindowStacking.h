#pragma once

class QWidget;

namespace WindowStacking {

// Stacks an unmanaged top-level window directly above the top-level window that holds `under`
// (above the window manager's frame of it), so that windows stacked above that one, such as its
// dialogs, stay above it. False where no X server takes part or the stacking failed.
bool placeJustAbove(QWidget* window, QWidget* under);

} // namespace WindowStacking
