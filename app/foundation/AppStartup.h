#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QMessageBox;

// Pieces of the program's start-up that hold rules worth testing on their own.
namespace AppStartup {

// The main window's first placement on a screen of this size: a portrait 880 by 1240 window,
// scaled down to fit, centred.
QRect defaultMainWindowGeometry(const QSize& screen);
// Our plug-in folder beside the program (../lib/gstreamer-1.0), then the system's plug-in folder.
QString pluginSystemPath(const QString& executablePath);
// The program's own GStreamer registry, in the user's cache folder (its folder 0700): other
// GStreamer programs scan another plug-in path, and in a registry shared with them each start of
// one after the other would scan again and write it anew. A cache folder that is not this user's
// alone gives way to the private runtime folder (PluginRegistryFolder); empty when none is left.
QString pluginRegistryPath();
// The dark look of the start-up's message boxes.
void styleMessageBox(QMessageBox& box);
// The single-instance lock file, in the user's private runtime folder (0700).
QString lockFilePath();
// Why the windows of this run could not be shown: the X display that the platform would open is
// not set or does not answer. Empty when it answers, or when another platform is asked for.
QString displayProblem(int argc, char** argv);

} // namespace AppStartup
