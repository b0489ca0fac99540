/*
 * Keeps one shared list of windows and a GLib timeout that refreshes it while the count of users
 * is above zero. The first start and the timeout both enumerate through
 * WindowCaptureSource::getWindows(), and readers get a copy, so they can walk it without the lock.
 */
#include "source/WindowManager.h"

#include "source/WindowCaptureSource.h"

#include <QMutexLocker>

namespace {
constexpr guint kRefreshMs = 1000;
} // namespace

QMutex WindowManager::mMonitorMutex;
guint WindowManager::mMonitorID = 0;
int WindowManager::mMonitorCount = 0;
QList<KivGstWindow> WindowManager::mWindows;

void WindowManager::startMonitoring()
{
    QMutexLocker lock(&mMonitorMutex);
    if (mMonitorID == 0) {
        QList<KivGstWindow> windows;
        // This first fill runs under the lock, so a second caller arriving meanwhile waits and
        // finds the list filled when its own start returns.
        WindowCaptureSource::getWindows(windows);
        mWindows = windows;
        mMonitorID = g_timeout_add(kRefreshMs, checkWindow, nullptr);
    }
    ++mMonitorCount;
}

void WindowManager::stopMonitoring()
{
    QMutexLocker lock(&mMonitorMutex);
    // A stop without a matching start leaves the count at 0 instead of turning it negative.
    if (mMonitorCount > 0)
        --mMonitorCount;
    if (mMonitorCount == 0 && mMonitorID != 0) {
        g_source_remove(mMonitorID);
        mMonitorID = 0;
    }
}

void WindowManager::getWindows(QList<KivGstWindow>& windows)
{
    QMutexLocker lock(&mMonitorMutex);
    windows = mWindows;
}

// The enumeration is slow: it runs outside the lock, which only guards the exchange.
gboolean WindowManager::checkWindow(void*)
{
    QList<KivGstWindow> windows;
    WindowCaptureSource::getWindows(windows);
    QMutexLocker lock(&mMonitorMutex);
    mWindows = windows;
    return G_SOURCE_CONTINUE;
}

bool WindowManager::isMonitoring()
{
    QMutexLocker lock(&mMonitorMutex);
    return mMonitorID != 0;
}

int WindowManager::monitoringCount()
{
    QMutexLocker lock(&mMonitorMutex);
    return mMonitorCount;
}
