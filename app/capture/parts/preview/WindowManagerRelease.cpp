#include "capture/parts/preview/WindowManagerRelease.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace WindowManagerRelease {

namespace {

constexpr unsigned long kPollMs = 10;

// Whether the window's parent is the root: no frame of a window manager around it any more.
bool isChildOfRoot(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    // A window that is gone is held by nobody.
    const bool released = !tree || tree->parent == tree->root;
    std::free(tree);
    return released;
}

} // namespace

bool hideAndWait(QWidget* window, int timeoutMs)
{
    // Only a top-level window is ever held by the window manager.
    if (!window || !window->isWindow())
        return true;
    const WId id = window->internalWinId();
    window->hide();
    // Other platforms (offscreen among them) have no window manager to wait for.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb") || !id)
        return true;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return true;
    xcb_flush(connection);
    const QDeadlineTimer deadline(timeoutMs);
    while (!isChildOfRoot(connection, xcb_window_t(id))) {
        if (deadline.hasExpired()) {
            qWarning() << Q_FUNC_INFO << "the window manager still holds the window after" << timeoutMs << "ms";
            return false;
        }
        QThread::msleep(kPollMs);
    }
    return true;
}

} // namespace WindowManagerRelease
