#pragma once

// The face-landmark and OpenGL beauty-face elements of the system's own plug-ins, as the graphs
// see them: pass-through elements with the property and signal the graphs use. Registered once
// per process, only where the plug-ins themselves are not installed.
namespace KivTestEffectElements {
void registerElements();
}
