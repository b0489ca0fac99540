#pragma once

#include <QString>

// Hands a file to the desktop: xdg-open with the path as its one argument, detached, no shell.
namespace SystemOpener {

bool open(const QString& path);

} // namespace SystemOpener
