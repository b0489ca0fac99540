/*
 * Holds the bodies of the capture threads. Each one sets up its reader or grabber, then repeats
 * the same turn: capture a frame, wait out the rest of the period, sleep while paused. A turn that
 * doesn't return Success ends the loop, as does TerminateThreadsEvent, and reportEnd then passes
 * the outcome on through the shared Thread_Data.
 */
#include "CaptureLoops.h"

#include "MonitorReader.h"

#include <cstdio>
#include <thread>

namespace SL::Screen_Capture {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

void sleepWhilePaused(const Thread_Data& data)
{
    // The terminate flag is tested as well, so a paused thread can still be stopped, within about
    // 50 ms.
    while (data.Paused && !data.TerminateThreadsEvent)
        std::this_thread::sleep_for(50ms);
}

void reportEnd(Thread_Data& data, CaptureResult result)
{
    // Success means that the loop was asked to stop, so no event is set for it.
    if (result == CaptureResult::ExpectedError) {
        data.raise(data.ExpectedErrorEvent);
        std::printf("Exiting Thread due to expected error \n");
    } else if (result == CaptureResult::UnexpectedError) {
        data.UnexpectedErrorEvent = true;
        std::printf("Exiting Thread due to Unexpected error \n");
    }
    std::fflush(stdout);
}

} // namespace

void runMonitorLoop(std::shared_ptr<Thread_Data> data, Monitor monitor)
{
    MonitorReader reader(data, monitor);
    if (!reader.init())
        return;
    CaptureResult result = CaptureResult::Success;
    while (!data->TerminateThreadsEvent) {
        // Loaded anew on each turn, so a replaced timer counts from the next frame, and the
        // shared_ptr keeps this one alive during the wait. The start time is taken before the step
        // so that the period includes the capture itself.
        const std::shared_ptr<Timer> timer = data->ScreenCaptureData.FrameTimer.load();
        const auto start = Clock::now();
        result = reader.step();
        if (result != CaptureResult::Success)
            break;
        waitForPeriod(start, timer, *data);
        sleepWhilePaused(*data);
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
