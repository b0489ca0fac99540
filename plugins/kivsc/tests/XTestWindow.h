#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <unistd.h>

// A plain X window of one colour with a title and this process as its owner, made with XCB so
// that no toolkit gets between the test and the server.
class XTestWindow {
public:
    XTestWindow(int x, int y, int width, int height, uint32_t rgb, const std::string& title)
    {
        mConnection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(mConnection))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(mConnection)).data;
        mWindow = xcb_generate_id(mConnection);
        const uint32_t values[] = {rgb, 1};
        xcb_create_window(mConnection, XCB_COPY_FROM_PARENT, mWindow, screen->root, int16_t(x),
                          int16_t(y), uint16_t(width), uint16_t(height), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        setText("_NET_WM_NAME", "UTF8_STRING", title);
        xcb_change_property(mConnection, XCB_PROP_MODE_REPLACE, mWindow, XCB_ATOM_WM_NAME,
                            XCB_ATOM_STRING, 8, uint32_t(title.size()), title.data());
        const uint32_t pid = uint32_t(getpid());
        xcb_change_property(mConnection, XCB_PROP_MODE_REPLACE, mWindow, atom("_NET_WM_PID"),
                            XCB_ATOM_CARDINAL, 32, 1, &pid);
        xcb_map_window(mConnection, mWindow);
        raise();
    }

    ~XTestWindow()
    {
        destroy();
        xcb_disconnect(mConnection);
    }

    bool valid() const { return mWindow != 0 && !xcb_connection_has_error(mConnection); }
    uint64_t handle() const { return mWindow; }

    void raise()
    {
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(mConnection, mWindow, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        sync();
    }

    void clearTitle()
    {
        xcb_delete_property(mConnection, mWindow, atom("_NET_WM_NAME"));
        xcb_delete_property(mConnection, mWindow, XCB_ATOM_WM_NAME);
        sync();
    }

    void resize(int width, int height)
    {
        const uint32_t size[] = {uint32_t(width), uint32_t(height)};
        xcb_configure_window(mConnection, mWindow,
                             XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        sync();
    }

    void destroy()
    {
        if (!mWindow)
            return;
        xcb_destroy_window(mConnection, mWindow);
        sync();
        mWindow = 0;
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            mConnection, xcb_intern_atom(mConnection, 0, uint16_t(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return result;
    }

    void setText(const char* property, const char* type, const std::string& text)
    {
        xcb_change_property(mConnection, XCB_PROP_MODE_REPLACE, mWindow, atom(property), atom(type),
                            8, uint32_t(text.size()), text.data());
    }

    // A round trip: everything sent before has been handled by the server.
    void sync()
    {
        free(xcb_get_input_focus_reply(mConnection, xcb_get_input_focus(mConnection), nullptr));
    }

    xcb_connection_t* mConnection = nullptr;
    xcb_window_t mWindow = 0;
};
