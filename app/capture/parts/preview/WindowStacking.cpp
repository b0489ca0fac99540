/*
 * Talks to the X server directly for two things Qt does not offer here: stacking one window right
 * above another, and giving a native window a black background. Both functions first get Qt's own
 * connection, and return false without sending anything when the platform is not xcb or a native
 * window is missing.
 */
#include "capture/parts/preview/WindowStacking.h"

#include <QDebug>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace WindowStacking {

namespace {

// The window's ancestor that is a child of the root: the window manager's frame, or the window
// itself where nothing frames it. XCB_WINDOW_NONE when the window is gone.
xcb_window_t rootChildOf(xcb_connection_t* connection, xcb_window_t window)
{
    // A frame is never nested deeply; the bound only guards against a broken tree.
    for (int depth = 0; depth < 16; ++depth) {
        // Each round climbs one level. For a client inside a frame, the first reply names the
        // frame as parent, and the second shows that the frame's parent is the root, so the frame
        // is returned.
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (!tree)
            return XCB_WINDOW_NONE;
        const bool top = tree->parent == tree->root;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (top)
            return window;
        window = parent;
    }
    return XCB_WINDOW_NONE;
}

xcb_connection_t* x11Connection()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

bool placeJustAbove(QWidget* window, QWidget* under)
{
    xcb_connection_t* connection = x11Connection();
    // internalWinId() only reports an existing native window, whereas winId() would create one.
    if (!connection || !window || !under || !window->isWindow() || !window->internalWinId() || !under->window()->internalWinId())
        return false;
    const xcb_window_t sibling = rootChildOf(connection, xcb_window_t(under->window()->internalWinId()));
    if (sibling == XCB_WINDOW_NONE)
        return false;
    // X accepts as sibling only a window with the same parent, so the holder's frame is named and
    // not the holder itself. The values must follow the order of the mask bits: sibling, then
    // stack mode.
    const uint32_t values[] = {sibling, XCB_STACK_MODE_ABOVE};
    const xcb_void_cookie_t cookie = xcb_configure_window_checked(
        connection, xcb_window_t(window->internalWinId()), XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE,
        values);
    // Waits for the server's verdict on the checked request; a returned error belongs to the
    // caller and is freed here.
    if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
        qWarning() << Q_FUNC_INFO << "the window cannot be stacked above its holder, X error" << error->error_code;
        std::free(error);
        return false;
    }
    return true;
}

bool clearToBlackWhenUncovered(QWidget* native)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || !native || !native->internalWinId())
        return false;
    const xcb_window_t window = xcb_window_t(native->internalWinId());
    const uint32_t black[] = {xcb_setup_roots_iterator(xcb_get_setup(connection)).data->black_pixel};
    xcb_change_window_attributes(connection, window, XCB_CW_BACK_PIXEL, black);
    // A new background does not repaint what is already there, so the window is cleared once.
    // Width and height 0 reach to its far edges, and the first 0 asks for no expose events.
    xcb_clear_area(connection, 0, window, 0, 0, 0, 0);
    xcb_flush(connection);
    return true;
}

} // namespace WindowStacking
