#pragma once

#include "XcbConnection.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <xcb/randr.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

using SL::Screen_Capture::XcbConnection;
using SL::Screen_Capture::XcbReply;

// An X server of the test's own, so that changing its layout disturbs no other test.
class PrivateServer {
public:
    PrivateServer()
    {
        const gchar* argv[] = {"Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24",
                               "-nolisten", "tcp", nullptr};
        gint out = -1;
        if (!g_spawn_async_with_pipes(nullptr, const_cast<gchar**>(argv), nullptr,
                                      G_SPAWN_SEARCH_PATH, nullptr, nullptr, &mPid, nullptr, &out,
                                      nullptr, nullptr))
            return;
        mDisplay = readDisplayNumber(out);
        close(out);
    }
    ~PrivateServer()
    {
        if (mPid <= 0)
            return;
        kill(mPid, SIGTERM);
        waitpid(mPid, nullptr, 0);
        g_spawn_close_pid(mPid);
    }
    const char* display() const { return mDisplay.empty() ? nullptr : mDisplay.c_str(); }

private:
    // The server writes the number and then its newline: closing the pipe between the two
    // makes the second write fail, and the server gives up.
    static std::string readDisplayNumber(int out)
    {
        std::string number;
        char c = 0;
        pollfd ready{out, POLLIN, 0};
        while (number.size() < 16 && poll(&ready, 1, 10000) == 1 && read(out, &c, 1) == 1) {
            if (c == '\n')
                return ":" + number;
            number.push_back(c);
        }
        return {};
    }

    GPid mPid = 0;
    std::string mDisplay;
};

// The first display's setting, kept so that a test can switch it on again.
struct FirstDisplay {
    xcb_randr_crtc_t crtc = XCB_NONE;
    xcb_randr_mode_t mode = XCB_NONE;
    int16_t x = 0;
    int16_t y = 0;
    uint16_t rotation = XCB_RANDR_ROTATION_ROTATE_0;
    std::vector<xcb_randr_output_t> outputs;
};

// Gives the first display the setting, or switches it off, as a display tool does.
inline void configureFirstDisplay(const XcbConnection& x, const FirstDisplay* setting,
                                  FirstDisplay* previous = nullptr)
{
    XcbReply<xcb_randr_query_version_reply_t> version(xcb_randr_query_version_reply(
        x.get(), xcb_randr_query_version(x.get(), 1, 5), nullptr));
    ASSERT_NE(version, nullptr);
    XcbReply<xcb_randr_get_screen_resources_reply_t> resources(
        xcb_randr_get_screen_resources_reply(
            x.get(), xcb_randr_get_screen_resources(x.get(), x.root()), nullptr));
    ASSERT_NE(resources, nullptr);
    ASSERT_GT(xcb_randr_get_screen_resources_crtcs_length(resources.get()), 0);
    const xcb_randr_crtc_t crtc = xcb_randr_get_screen_resources_crtcs(resources.get())[0];
    if (previous) {
        XcbReply<xcb_randr_get_crtc_info_reply_t> info(xcb_randr_get_crtc_info_reply(
            x.get(), xcb_randr_get_crtc_info(x.get(), crtc, resources->config_timestamp),
            nullptr));
        ASSERT_NE(info, nullptr);
        const xcb_randr_output_t* outputs = xcb_randr_get_crtc_info_outputs(info.get());
        *previous = {crtc, info->mode, info->x, info->y, info->rotation,
                     {outputs, outputs + xcb_randr_get_crtc_info_outputs_length(info.get())}};
    }
    FirstDisplay off;
    off.crtc = crtc;
    const FirstDisplay& next = setting ? *setting : off;
    XcbReply<xcb_randr_set_crtc_config_reply_t> reply(xcb_randr_set_crtc_config_reply(
        x.get(),
        xcb_randr_set_crtc_config(x.get(), crtc, XCB_CURRENT_TIME, resources->config_timestamp,
                                  next.x, next.y, next.mode, next.rotation,
                                  uint32_t(next.outputs.size()), next.outputs.data()),
        nullptr));
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->status, XCB_RANDR_SET_CONFIG_SUCCESS);
}

inline void switchFirstDisplayOff(const XcbConnection& x, FirstDisplay* previous = nullptr)
{
    configureFirstDisplay(x, nullptr, previous);
}
