#pragma once

#include "ScreenCapture.h"

#include <condition_variable>
#include <mutex>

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

    // Sets the flag and wakes every thread that waits for one: a thread that sleeps on a timer
    // wakes only when its time is up or when told, never to look.
    void raise(std::atomic<bool>& flag);
    // Waits until the condition holds or the deadline passes; true when the condition holds.
    template <class Condition>
    bool waitUntil(std::chrono::steady_clock::time_point deadline, Condition condition)
    {
        std::unique_lock<std::mutex> guard(mEventLock);
        return mEventRaised.wait_until(guard, deadline, condition);
    }

private:
    std::mutex mEventLock;
    std::condition_variable mEventRaised;
};

// Sleeps until a period that began at start has passed, or until the threads are told to end.
void waitForPeriod(std::chrono::steady_clock::time_point start,
                   const std::shared_ptr<Timer>& timer, Thread_Data& data);

} // namespace SL::Screen_Capture
