#include "LayoutWatch.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <xcb/randr.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>

using namespace SL::Screen_Capture;

namespace {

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
        pollfd ready{out, POLLIN, 0};
        char number[32] = {};
        if (poll(&ready, 1, 10000) == 1 && read(out, number, sizeof(number) - 1) > 0)
            mDisplay = ":" + std::string(number, std::strcspn(number, "\n"));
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
    GPid mPid = 0;
    std::string mDisplay;
};

// Switches the first display off, as a display tool does.
void switchFirstDisplayOff(const XcbConnection& x)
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
    XcbReply<xcb_randr_set_crtc_config_reply_t> reply(xcb_randr_set_crtc_config_reply(
        x.get(),
        xcb_randr_set_crtc_config(x.get(), crtc, XCB_CURRENT_TIME, resources->config_timestamp,
                                  0, 0, XCB_NONE, XCB_RANDR_ROTATION_ROTATE_0, 0, nullptr),
        nullptr));
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->status, XCB_RANDR_SET_CONFIG_SUCCESS);
}

bool changedWithin(LayoutWatch& watch, std::chrono::milliseconds bound)
{
    const auto end = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < end) {
        if (watch.mayHaveChanged())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(LayoutWatchTest, aDisplaySwitchedOffIsNoticedAndAQuietLayoutIsNotReadAgain)
{
    PrivateServer server;
    if (!server.display())
        GTEST_SKIP() << "no Xvfb";
    LayoutWatch watch(XcbConnection::open(server.display()), std::chrono::hours(1));
    EXPECT_FALSE(watch.mayHaveChanged());

    const std::shared_ptr<XcbConnection> tool = XcbConnection::open(server.display());
    ASSERT_NE(tool, nullptr);
    switchFirstDisplayOff(*tool);
    EXPECT_TRUE(changedWithin(watch, std::chrono::seconds(5)));
    EXPECT_FALSE(watch.mayHaveChanged());
}

TEST(LayoutWatchTest, aServerThatSaysNothingIsReadAgainEveryPeriod)
{
    PrivateServer server;
    if (!server.display())
        GTEST_SKIP() << "no Xvfb";
    LayoutWatch watch(XcbConnection::open(server.display()), std::chrono::milliseconds(0));
    EXPECT_TRUE(watch.mayHaveChanged());
    EXPECT_TRUE(watch.mayHaveChanged());
}

TEST(LayoutWatchTest, withoutAConnectionTheLayoutIsReadEveryTime)
{
    LayoutWatch watch(nullptr, std::chrono::hours(1));
    EXPECT_TRUE(watch.mayHaveChanged());
    EXPECT_TRUE(watch.mayHaveChanged());
}

} // namespace
