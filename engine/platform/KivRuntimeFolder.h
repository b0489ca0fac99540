#pragma once

#include <QString>

// The private folders (mode 0700, owned by this user) for sockets and other files of the engine.
namespace KivRuntimeFolder {

// The one that every process of this user finds: $XDG_RUNTIME_DIR/kivzuririvev, else a per-user
// folder in the temporary folder; when that one is not ours (another user made it first), a
// folder in the user's cache. Empty when neither is a private folder of ours.
QString sharedPath();

// For this process's own files: the shared one, else a fresh folder made exclusively in the
// temporary folder and kept for the process's life. Empty only when no folder can be made.
QString path();

} // namespace KivRuntimeFolder
