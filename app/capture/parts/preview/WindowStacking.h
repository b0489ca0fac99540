#pragma once

class QWidget;

namespace WindowStacking {

// Stacks an unmanaged top-level window directly above the top-level window that holds `under`
// (above the window manager's frame of it), so that windows stacked above that one, such as its
// dialogs, stay above it. False where no X server takes part or the stacking failed.
bool placeJustAbove(QWidget* window, QWidget* under);

// Has the X server fill the widget's native window with black wherever it is uncovered and nothing
// drew, instead of leaving what the screen showed there before. False where no X server takes part.
bool clearToBlackWhenUncovered(QWidget* native);

} // namespace WindowStacking
