#pragma once

class QWidget;

namespace WindowManagerRelease {

// Hides a top-level window and waits, up to timeoutMs, until the window manager has given it
// back to the root window. A window that is reparented while the manager still holds it is taken
// back to the root by the manager afterwards, and stays there over the screen. True when it was
// released in time, or when no X window manager takes part.
bool hideAndWait(QWidget* window, int timeoutMs);

} // namespace WindowManagerRelease
