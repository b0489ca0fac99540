#include "ScreenCaptureC.h"
#include "XTestWindow.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

using namespace SL::Screen_Capture;

namespace {

bool waitFor(const std::function<bool()>& condition, int timeoutMs = 3000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class ScreenCaptureCTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no X display";
    }
};

TEST_F(ScreenCaptureCTest, enumerationCountsWhatDoesNotFit)
{
    EXPECT_EQ(SCL_EnumerateMonitors(nullptr, 0), 1);
    EXPECT_EQ(SCL_EnumerateMonitors(nullptr, -1), 1);
    Monitor monitors[4];
    ASSERT_EQ(SCL_EnumerateMonitors(monitors, 4), 1);
    EXPECT_EQ(monitors[0].Width, 1920);
    EXPECT_EQ(monitors[0].Height, 1080);
    EXPECT_EQ(monitors[0].Index, 0);
    EXPECT_EQ(monitors[0].AdapterIndex, 2147483647);
    EXPECT_EQ(monitors[1].Id, 2147483647) << "records past the count are left alone";
    EXPECT_TRUE(SCL_MonitorInLayout(monitors, 1, &monitors[0]));
}

// The capacities the monitor list callback was offered, in order.
std::mutex offeredLock;
std::vector<int> offered;

int askForTwenty(Monitor*, int capacity)
{
    std::lock_guard<std::mutex> guard(offeredLock);
    offered.push_back(capacity);
    return offered.size() == 1 ? 20 : 0;
}

std::vector<int> offeredSoFar()
{
    std::lock_guard<std::mutex> guard(offeredLock);
    return offered;
}

TEST_F(ScreenCaptureCTest, aListCallbackThatNeedsMoreRoomIsAskedAgainWithIt)
{
    SCL_MonitorCallbackHandle first = SCL_CreateMonitorCaptureConfiguration(askForTwenty);
    SCL_ManagerHandle manager = SCL_MonitorStart(first);
    EXPECT_TRUE(waitFor([] { return offeredSoFar().size() == 2; }));
    EXPECT_EQ(offeredSoFar(), (std::vector<int>{16, 20}));
    SCL_FreeManager(manager);
    SCL_FreeMonitorConfiguration(first);

    SCL_MonitorCallbackHandle second = SCL_CreateMonitorCaptureConfiguration(askForTwenty);
    manager = SCL_MonitorStart(second);
    EXPECT_TRUE(waitFor([] { return offeredSoFar().size() == 3; }));
    EXPECT_EQ(offeredSoFar().back(), 20);
    SCL_FreeManager(manager);
    SCL_FreeMonitorConfiguration(second);
}

// What the frame callbacks of one capture saw.
struct Seen {
    std::mutex lock;
    int newFrames = 0;
    std::vector<PixelRect> changed;
    int mouseImages = 0;
    std::vector<MousePoint> moves;
};

int allMonitors(Monitor* monitors, int capacity, void*)
{
    return SCL_EnumerateMonitors(monitors, capacity);
}

void onNewFrame(const Image*, const Monitor*, void* context)
{
    auto* seen = static_cast<Seen*>(context);
    std::lock_guard<std::mutex> guard(seen->lock);
    ++seen->newFrames;
}

void onChanged(const Image* image, const Monitor*, void* context)
{
    auto* seen = static_cast<Seen*>(context);
    std::lock_guard<std::mutex> guard(seen->lock);
    seen->changed.push_back(image->Bounds);
}

void onMouse(const Image* image, const MousePoint* point, void* context)
{
    auto* seen = static_cast<Seen*>(context);
    std::lock_guard<std::mutex> guard(seen->lock);
    if (image)
        ++seen->mouseImages;
    else
        seen->moves.push_back(*point);
}

TEST_F(ScreenCaptureCTest, aDisplayCaptureReportsTheWholeFrameFirstAndThenWhatChanged)
{
    Seen seen;
    SCL_MonitorCallbackHandle config =
        SCL_CreateMonitorCaptureConfigurationWithContext(allMonitors, &seen);
    SCL_MonitorOnNewFrameWithContext(config, onNewFrame);
    SCL_MonitorOnFrameChangedWithContext(config, onChanged);
    SCL_ManagerHandle manager = SCL_MonitorStart(config);
    SCL_SetFrameInterval(manager, 10);
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> guard(seen.lock);
        return seen.newFrames >= 2;
    }));
    {
        std::lock_guard<std::mutex> guard(seen.lock);
        ASSERT_FALSE(seen.changed.empty());
        EXPECT_EQ(seen.changed[0].right, 1920);
        EXPECT_EQ(seen.changed[0].bottom, 1080);
        seen.changed.clear();
    }

    // Inside the block at column 6, row 3 of the 256-pixel grid.
    XTestWindow window(6 * 256 + 20, 3 * 256 + 20, 40, 40, 0xff00ff, "kivsc changed block");
    const PixelRect block{6 * 256, 3 * 256, 7 * 256, 4 * 256};
    EXPECT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> guard(seen.lock);
        for (const PixelRect& r : seen.changed) {
            if (r.left <= block.left && r.top <= block.top && r.right >= block.right
                && r.bottom >= block.bottom)
                return true;
        }
        return false;
    }));
    SCL_Pause(manager);
    EXPECT_TRUE(SCL_IsPaused(manager));
    SCL_Resume(manager);
    EXPECT_FALSE(SCL_IsPaused(manager));
    SCL_FreeManager(manager);
    SCL_FreeMonitorConfiguration(config);
}

TEST_F(ScreenCaptureCTest, theCursorIsReportedWithItsImageOnceAndThenByPosition)
{
    Seen seen;
    SCL_MonitorCallbackHandle config =
        SCL_CreateMonitorCaptureConfigurationWithContext(allMonitors, &seen);
    SCL_MonitorOnMouseChangedWithContext(config, onMouse);
    SCL_ManagerHandle manager = SCL_MonitorStart(config);
    SCL_SetMouseInterval(manager, 10);
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> guard(seen.lock);
        return seen.mouseImages == 1;
    }));

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_warp_pointer(connection, XCB_NONE, root, 0, 0, 0, 0, 321, 123);
    xcb_flush(connection);
    EXPECT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> guard(seen.lock);
        return !seen.moves.empty() && seen.moves.back().Position.x == 321
               && seen.moves.back().Position.y == 123;
    }));
    xcb_disconnect(connection);
    {
        std::lock_guard<std::mutex> guard(seen.lock);
        EXPECT_EQ(seen.mouseImages, 1);
    }
    SCL_FreeManager(manager);
    SCL_FreeMonitorConfiguration(config);
}

} // namespace

namespace {

TEST(ScreenCaptureCNullTest, nullHandlesAndCallbacksAreRefused)
{
    EXPECT_EQ(SCL_CreateMonitorCaptureConfiguration(nullptr), nullptr);
    EXPECT_EQ(SCL_CreateWindowCaptureConfigurationWithContext(nullptr, nullptr), nullptr);
    EXPECT_EQ(SCL_MonitorStart(nullptr), nullptr);
    EXPECT_EQ(SCL_WindowStart(nullptr), nullptr);
    SCL_MonitorOnNewFrame(nullptr, nullptr);
    SCL_WindowOnMouseChangedWithContext(nullptr, nullptr);
    SCL_SetFrameInterval(nullptr, 10);
    SCL_Pause(nullptr);
    EXPECT_FALSE(SCL_IsPaused(nullptr));
    EXPECT_FALSE(SCL_MonitorInLayout(nullptr, 0, nullptr));
    unsigned char buffer[4] = {};
    EXPECT_EQ(SCL_CopyToPacked(buffer, nullptr), buffer);
}

} // namespace
