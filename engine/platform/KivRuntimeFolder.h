#pragma once

#include <QString>

// The private folder (mode 0700, owned by this user) for sockets and other files that the
// engine shares with its own processes: $XDG_RUNTIME_DIR/kivzuririvev, else a per-user folder
// in the temporary folder; when that one is not ours (another user made it first), a folder in
// the user's cache. Empty when no safe folder can be had.
namespace KivRuntimeFolder {

QString path();

} // namespace KivRuntimeFolder
