#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// A plain X window of one colour with a title (an empty one too) and this process as its owner,
// made with XCB so that no toolkit adds a title or windows of its own. Each test program places
// it apart from the others.
// The atom of a name, XCB_ATOM_NONE when the server gives none.
inline xcb_atom_t xcbAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

class XcbTestWindow {
public:
    XcbTestWindow(int width, int height, const QByteArray& title)
    {
        if (!std::getenv("DISPLAY"))
            return;
        if (!connect())
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(mConnection)).data;
        mWindow = xcb_generate_id(mConnection);
        const uint32_t values[] = {0x3366cc, 1};
        const int slot = int(QCoreApplication::applicationPid() % 12);
        xcb_create_window(mConnection, XCB_COPY_FROM_PARENT, mWindow, screen->root,
                          int16_t((slot % 4) * 400), int16_t((slot / 4) * 300), uint16_t(width),
                          uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        setTitle(title);
        const uint32_t pid = uint32_t(QCoreApplication::applicationPid());
        xcb_change_property(mConnection, XCB_PROP_MODE_REPLACE, mWindow, atom("_NET_WM_PID"),
                            XCB_ATOM_CARDINAL, 32, 1, &pid);
        xcb_map_window(mConnection, mWindow);
        sync();
    }

    ~XcbTestWindow()
    {
        if (!mConnection)
            return;
        if (mWindow)
            xcb_destroy_window(mConnection, mWindow);
        sync();
        xcb_disconnect(mConnection);
    }

    XcbTestWindow(const XcbTestWindow&) = delete;
    XcbTestWindow& operator=(const XcbTestWindow&) = delete;

    bool valid() const { return mConnection && mWindow && !xcb_connection_has_error(mConnection); }
    quint64 handle() const { return mWindow; }

    // Both the EWMH title and the old one, as window managers and toolkits write them.
    void setTitle(const QByteArray& title)
    {
        xcb_change_property(mConnection, XCB_PROP_MODE_REPLACE, mWindow, atom("_NET_WM_NAME"),
                            atom("UTF8_STRING"), 8, uint32_t(title.size()), title.constData());
        xcb_change_property(mConnection, XCB_PROP_MODE_REPLACE, mWindow, XCB_ATOM_WM_NAME,
                            XCB_ATOM_STRING, 8, uint32_t(title.size()), title.constData());
        sync();
    }

    void setMapped(bool mapped)
    {
        if (mapped)
            xcb_map_window(mConnection, mWindow);
        else
            xcb_unmap_window(mConnection, mWindow);
        sync();
    }

    void resize(int width, int height)
    {
        const uint32_t size[] = {uint32_t(width), uint32_t(height)};
        xcb_configure_window(mConnection, mWindow, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                             size);
        sync();
    }

private:
    // The X server refuses a connection now and then when many clients come at once: try again.
    bool connect()
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            mConnection = xcb_connect(nullptr, nullptr);
            if (!xcb_connection_has_error(mConnection))
                return true;
            xcb_disconnect(mConnection);
            mConnection = nullptr;
            QThread::msleep(50);
        }
        return false;
    }

    xcb_atom_t atom(const char* name) { return xcbAtom(mConnection, name); }

    // A round trip: the server has handled everything sent before.
    void sync()
    {
        std::free(xcb_get_input_focus_reply(mConnection, xcb_get_input_focus(mConnection), nullptr));
    }

    xcb_connection_t* mConnection = nullptr;
    xcb_window_t mWindow = 0;
};
