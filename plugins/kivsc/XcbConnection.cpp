#include "XcbConnection.h"

#include "CaptureLog.h"

#include <cstring>
#include <mutex>

namespace SL::Screen_Capture {

XcbConnection::XcbConnection(xcb_connection_t* connection, xcb_screen_t* screen)
    : mConnection(connection), mScreen(screen)
{
}

XcbConnection::~XcbConnection() { xcb_disconnect(mConnection); }

std::shared_ptr<XcbConnection> XcbConnection::open(const char* display)
{
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        if (!display)
            display = std::getenv("DISPLAY");
        KIVSC_LOG_WARNING("cannot connect to the X display \"%s\"", display ? display : "");
        xcb_disconnect(connection);
        return nullptr;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        KIVSC_LOG_WARNING("the X display has no screen %d", screenNumber);
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::shared_ptr<XcbConnection>(new XcbConnection(connection, it.data));
}

std::shared_ptr<XcbConnection> XcbConnection::shared()
{
    static std::mutex lock;
    static std::shared_ptr<XcbConnection> connection;
    std::lock_guard<std::mutex> guard(lock);
    if (!connection || connection->hasError())
        connection = open();
    return connection;
}

xcb_atom_t XcbConnection::atom(const char* name) const
{
    XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        mConnection, xcb_intern_atom(mConnection, 1, uint16_t(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace SL::Screen_Capture
