#pragma once

#include "core/types/KivGstWindow.h"

#include <QList>
#include <QMutex>

#include <glib.h>

// The process-wide window list that every window source watches: refreshed once a second on the
// engine's main loop while at least one window source exists, so that one enumeration serves
// them all.
class WindowManager {
public:
    WindowManager() = delete;

    // The first caller fills the list and starts the refresh; every caller counts.
    static void startMonitoring();
    // The last caller stops the refresh; the list keeps its last content.
    static void stopMonitoring();
    // Replaces the list with a copy of the shared one.
    static void getWindows(QList<KivGstWindow>& windows);
    // The refresh, on the engine's main loop.
    static gboolean checkWindow(void* data);

    // Whether the refresh is installed, and how many sources asked for it.
    static bool isMonitoring();
    static int monitoringCount();

private:
    static QMutex mMonitorMutex;
    static guint mMonitorID;
    static int mMonitorCount;
    static QList<KivGstWindow> mWindows;
};
