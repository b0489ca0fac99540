#pragma once

#include <QByteArray>

// Whether OpenGL on this machine is drawn by the CPU (llvmpipe, softpipe, swrast). There the
// canvas mixes in system memory and enters GL memory only where an element needs it.
// "KIV_SOFTWARE_GL" set to 1 or 0 chooses either road, read at every call.
namespace KivSoftwareGl {

// The renderer is probed once per process; no display counts as software.
bool active();
// Whether a GL_RENDERER string names a renderer that runs on the CPU.
bool isSoftwareRenderer(const QByteArray& renderer);

} // namespace KivSoftwareGl
