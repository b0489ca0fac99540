#include "CaptureLoops.h"

#include "Grabbers.h"
#include "LayoutWatch.h"

#include <cstdio>
#include <thread>

namespace SL::Screen_Capture {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

void sleepWhilePaused(const Thread_Data& data)
{
    while (data.Paused && !data.TerminateThreadsEvent)
        std::this_thread::sleep_for(50ms);
}

void reportEnd(Thread_Data& data, CaptureResult result)
{
    if (result == CaptureResult::ExpectedError) {
        data.raise(data.ExpectedErrorEvent);
        std::printf("Exiting Thread due to expected error \n");
    } else if (result == CaptureResult::UnexpectedError) {
        data.UnexpectedErrorEvent = true;
        std::printf("Exiting Thread due to Unexpected error \n");
    }
    std::fflush(stdout);
}

// A changed display layout (a display added, removed, moved or resized) ends every capture.
bool layoutChanged(const std::vector<Monitor>& startup, const std::vector<Monitor>& current,
                   const Monitor& watched)
{
    if (!isMonitorInLayout(current, watched) || current.size() != startup.size())
        return true;
    for (std::size_t i = 0; i < current.size(); ++i) {
        const Monitor& a = startup[i];
        const Monitor& b = current[i];
        if (a.Id != b.Id || a.Index != b.Index || a.Height != b.Height || a.Width != b.Width
            || a.OffsetX != b.OffsetX || a.OffsetY != b.OffsetY)
            return true;
    }
    return false;
}

} // namespace

void runMonitorLoop(std::shared_ptr<Thread_Data> data, Monitor monitor)
{
    // Watching before the start-up list is read, so that no change after it goes unnoticed.
    LayoutWatch layout(XcbConnection::open());
    const std::vector<Monitor> startup = enumerateMonitors();
    MonitorGrabber grabber(data);
    if (grabber.init(monitor) != CaptureResult::Success)
        return;
    CaptureResult result = CaptureResult::Success;
    while (!data->TerminateThreadsEvent) {
        grabber.resume();
        const std::shared_ptr<Timer> timer = data->ScreenCaptureData.FrameTimer.load();
        const auto start = Clock::now();
        if (layout.mayHaveChanged() && layoutChanged(startup, enumerateMonitors(), monitor))
            result = CaptureResult::ExpectedError;
        else
            result = grabber.step();
        if (result != CaptureResult::Success)
            break;
        waitForPeriod(start, timer, *data);
        while (data->Paused && !data->TerminateThreadsEvent) {
            grabber.pause();
            std::this_thread::sleep_for(50ms);
        }
    }
    reportEnd(*data, result);
}

void runWindowLoop(std::shared_ptr<Thread_Data> data, Window window)
{
    WindowGrabber grabber(data);
    if (grabber.init(window) != CaptureResult::Success)
        return reportEnd(*data, CaptureResult::UnexpectedError);
    CaptureResult result = CaptureResult::Success;
    while (!data->TerminateThreadsEvent) {
        const std::shared_ptr<Timer> timer = data->WindowCaptureData.FrameTimer.load();
        const auto start = Clock::now();
        result = grabber.step(window);
        if (result != CaptureResult::Success)
            break;
        waitForPeriod(start, timer, *data);
        sleepWhilePaused(*data);
    }
    reportEnd(*data, result);
}

void runMouseLoop(std::shared_ptr<Thread_Data> data)
{
    CursorGrabber grabber(data);
    if (grabber.init() != CaptureResult::Success)
        return reportEnd(*data, CaptureResult::UnexpectedError);
    CaptureResult result = CaptureResult::Success;
    while (!data->TerminateThreadsEvent) {
        const std::shared_ptr<Timer> timer = data->ScreenCaptureData.MouseTimer.load();
        const auto start = Clock::now();
        result = grabber.step();
        if (result != CaptureResult::Success)
            break;
        waitForPeriod(start, timer, *data);
        sleepWhilePaused(*data);
    }
    reportEnd(*data, result);
}

} // namespace SL::Screen_Capture
