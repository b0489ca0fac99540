#pragma once

#include <QString>

// The folder of the program's own GStreamer registry. GStreamer reads and replaces its registry
// there by name, so the folder must be one nobody else can enter or swap, and the registry file
// one nobody else could have put there: a FIFO in its place would hold the start for good.
namespace PluginRegistryFolder {

// $XDG_CACHE_HOME/brevant-nova/gstreamer-1.0/registry.bin when both folders are ones this user
// made, no link, and the registry folder mode 0700 (each judged through a descriptor opened without
// following links; the program's folder is made 0700); otherwise the same names in the private
// runtime folder, said in one line. At that name lies nothing, or a regular file of this user: whatever
// else was there is removed. Empty when no private folder is left.
QString registryFile();

// Removes the registry.bin.tmpXXXXXX files of this user that a writer ended during its write left
// in the folder; nothing else. The number removed.
int removeAbandonedWrites(const QString& folder);

} // namespace PluginRegistryFolder
