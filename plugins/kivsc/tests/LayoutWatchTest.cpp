#include "LayoutWatch.h"
#include "PrivateXServer.h"

#include <gtest/gtest.h>

#include <thread>

using namespace SL::Screen_Capture;

namespace {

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
