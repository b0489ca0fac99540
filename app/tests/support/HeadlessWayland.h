#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A Wayland desktop of one test: weston on its headless back end, with Xwayland for X clients,
// its socket in a folder of its own. Ended by its process id with the test.
class HeadlessWayland {
public:
    HeadlessWayland() = default;
    HeadlessWayland(const HeadlessWayland&) = delete;
    HeadlessWayland& operator=(const HeadlessWayland&) = delete;
    ~HeadlessWayland();

    // What this machine lacks to run one (weston, Xwayland, Qt's Wayland platform), or nothing.
    static QString missingPiece();
    // Starts the compositor and its X server; what went wrong, or nothing.
    QString start();

    // The compositor's socket, as a client's WAYLAND_DISPLAY names it.
    QString socket() const;
    // Xwayland's display, as a client's DISPLAY names it.
    QString xDisplay() const { return mXDisplay; }

private:
    QString waitForXDisplay();
    QString logFile() const;

    QTemporaryDir mRuntime;
    QProcess mCompositor;
    QString mXDisplay;
};
