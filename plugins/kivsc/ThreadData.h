#pragma once

#include "ScreenCapture.h"

namespace SL::Screen_Capture {

// What a configuration sets for one side (displays or windows) and its capture threads read.
template <class FrameCallback, class WatchCallback> struct CaptureData {
    std::atomic<std::shared_ptr<Timer>> FrameTimer;
    FrameCallback OnNewFrame;
    FrameCallback OnFrameChanged;
    std::atomic<std::shared_ptr<Timer>> MouseTimer;
    MouseCallback OnMouseChanged;
    WatchCallback getThingsToWatch;
};

// Shared by a manager and all of its capture threads.
struct Thread_Data {
    Thread_Data();

    CaptureData<ScreenCaptureCallback, MonitorWatchCallback> ScreenCaptureData;
    CaptureData<WindowCaptureCallback, WindowWatchCallback> WindowCaptureData;

    std::atomic<bool> UnexpectedErrorEvent{false};
    std::atomic<bool> ExpectedErrorEvent{false};
    std::atomic<bool> TerminateThreadsEvent{false};
    std::atomic<bool> Paused{false};
};

// Sleeps until a period that began at start has passed, or until the threads are told to end.
void waitForPeriod(std::chrono::steady_clock::time_point start,
                   const std::shared_ptr<Timer>& timer, const std::atomic<bool>& terminate);

} // namespace SL::Screen_Capture
