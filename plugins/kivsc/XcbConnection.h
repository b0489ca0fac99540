#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace SL::Screen_Capture {

// Replies and errors of XCB are malloc'ed: this frees them.
struct XcbFree {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using XcbReply = std::unique_ptr<T, XcbFree>;

// One connection to the X display named by DISPLAY, with its first screen.
class XcbConnection {
public:
    // A new connection to the named display (DISPLAY when none), or null (logged) when no
    // display is reachable.
    static std::shared_ptr<XcbConnection> open(const char* display = nullptr);
    // A connection shared by the enumerations, opened again after the server went away.
    static std::shared_ptr<XcbConnection> shared();

    ~XcbConnection();
    XcbConnection(const XcbConnection&) = delete;
    XcbConnection& operator=(const XcbConnection&) = delete;

    xcb_connection_t* get() const { return mConnection; }
    xcb_window_t root() const { return mScreen->root; }
    const xcb_screen_t* screen() const { return mScreen; }
    bool hasError() const { return xcb_connection_has_error(mConnection) != 0; }
    xcb_atom_t atom(const char* name) const;

private:
    XcbConnection(xcb_connection_t* connection, xcb_screen_t* screen);

    xcb_connection_t* mConnection;
    xcb_screen_t* mScreen;
};

} // namespace SL::Screen_Capture
