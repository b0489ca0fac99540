#include "ScreenCaptureManager.h"

#include "CaptureLoops.h"

#include <algorithm>
#include <cstdio>

namespace SL::Screen_Capture {

namespace {

using namespace std::chrono_literals;

// The capture threads of one start of the manager thread.
class CaptureThreadSet {
public:
    void start(const std::shared_ptr<Thread_Data>& data)
    {
        auto& screen = data->ScreenCaptureData;
        auto& windows = data->WindowCaptureData;
        if (screen.getThingsToWatch) {
            for (const Monitor& monitor : screen.getThingsToWatch())
                mThreads.emplace_back(runMonitorLoop, data, monitor);
            if (screen.OnMouseChanged)
                mThreads.emplace_back(runMouseLoop, data);
        } else if (windows.getThingsToWatch) {
            for (const Window& window : windows.getThingsToWatch())
                mThreads.emplace_back(runWindowLoop, data, window);
            if (windows.OnMouseChanged)
                mThreads.emplace_back(runMouseLoop, data);
        }
    }

    void join()
    {
        for (std::thread& thread : mThreads) {
            if (thread.get_id() == std::this_thread::get_id())
                thread.detach();
            else if (thread.joinable())
                thread.join();
        }
        mThreads.clear();
    }

private:
    std::vector<std::thread> mThreads;
};

// Ends the capture threads, then clears the flags so that a new set can start.
void endCaptureThreads(Thread_Data& data, CaptureThreadSet& threads)
{
    data.raise(data.TerminateThreadsEvent);
    threads.join();
    data.TerminateThreadsEvent = false;
    data.UnexpectedErrorEvent = false;
    data.ExpectedErrorEvent = false;
}

void runManagerThread(std::shared_ptr<Thread_Data> data,
                      std::shared_ptr<std::atomic<bool>> stopRequested)
{
    if (*stopRequested)
        return;
    CaptureThreadSet threads;
    threads.start(data);
    const auto stopped = [&] { return *stopRequested || data->TerminateThreadsEvent; };
    const auto eventRaised = [&] { return stopped() || data->ExpectedErrorEvent; };
    while (!data->TerminateThreadsEvent) {
        if (*stopRequested)
            break;
        if (data->ExpectedErrorEvent) {
            endCaptureThreads(*data, threads);
            // The restart waits a second for the display or window to settle; a stop ends it.
            if (data->waitUntil(std::chrono::steady_clock::now() + 1s, stopped))
                break;
            threads.start(data);
            continue;
        }
        // Raising a flag wakes this wait; the bound only limits what a lost wake-up could cost.
        data->waitUntil(std::chrono::steady_clock::now() + 1s, eventRaised);
    }
    data->raise(data->TerminateThreadsEvent);
    threads.join();
}

template <class FrameCallback, class WatchCallback>
CaptureData<FrameCallback, WatchCallback>& sideOf(Thread_Data& data);

template <>
CaptureData<ScreenCaptureCallback, MonitorWatchCallback>&
sideOf<ScreenCaptureCallback, MonitorWatchCallback>(Thread_Data& data)
{
    return data.ScreenCaptureData;
}

template <>
CaptureData<WindowCaptureCallback, WindowWatchCallback>&
sideOf<WindowCaptureCallback, WindowWatchCallback>(Thread_Data& data)
{
    return data.WindowCaptureData;
}

// One configuration per side; each setter hands back a new configuration of the same manager.
template <class FrameCallback, class WatchCallback>
class CaptureConfiguration : public ICaptureConfiguration<FrameCallback> {
public:
    using Interface = ICaptureConfiguration<FrameCallback>;

    explicit CaptureConfiguration(std::shared_ptr<ScreenCaptureManager> manager)
        : mManager(std::move(manager))
    {
    }

    std::shared_ptr<Interface> onNewFrame(const FrameCallback& callback) override
    {
        side().OnNewFrame = callback;
        return std::make_shared<CaptureConfiguration>(mManager);
    }

    std::shared_ptr<Interface> onFrameChanged(const FrameCallback& callback) override
    {
        side().OnFrameChanged = callback;
        return std::make_shared<CaptureConfiguration>(mManager);
    }

    std::shared_ptr<Interface> onMouseChanged(const MouseCallback& callback) override
    {
        side().OnMouseChanged = callback;
        return std::make_shared<CaptureConfiguration>(mManager);
    }

    std::shared_ptr<IScreenCaptureManager> startCapturing() override
    {
        mManager->start();
        return mManager;
    }

private:
    CaptureData<FrameCallback, WatchCallback>& side()
    {
        return sideOf<FrameCallback, WatchCallback>(*mManager->threadData());
    }

    std::shared_ptr<ScreenCaptureManager> mManager;
};

} // namespace

using namespace std::chrono_literals;

std::shared_ptr<Timer> makeTimer(int milliseconds)
{
    return std::make_shared<Timer>(std::chrono::milliseconds(milliseconds));
}

void waitForPeriod(std::chrono::steady_clock::time_point start,
                   const std::shared_ptr<Timer>& timer, Thread_Data& data)
{
    data.waitUntil(start + timer->duration(), [&] { return data.TerminateThreadsEvent.load(); });
}

void Thread_Data::raise(std::atomic<bool>& flag)
{
    // Set under the lock, so that a waiter either sees the flag or is waiting when told.
    {
        std::lock_guard<std::mutex> guard(mEventLock);
        flag = true;
    }
    mEventRaised.notify_all();
}

Thread_Data::Thread_Data()
{
    ScreenCaptureData.FrameTimer = makeTimer(100);
    ScreenCaptureData.MouseTimer = makeTimer(50);
    WindowCaptureData.FrameTimer = makeTimer(100);
    WindowCaptureData.MouseTimer = makeTimer(50);
}

ScreenCaptureManager::ScreenCaptureManager()
    : mThreadData(std::make_shared<Thread_Data>()),
      mStopRequested(std::make_shared<std::atomic<bool>>(false))
{
}

ScreenCaptureManager::~ScreenCaptureManager()
{
    *mStopRequested = true;
    mThreadData->Paused = false;
    mThreadData->raise(mThreadData->TerminateThreadsEvent);
    if (!mThread.joinable())
        return;
    if (mThread.get_id() == std::this_thread::get_id())
        mThread.detach();
    else
        mThread.join();
}

// The manager thread is started once; later calls leave the running capture as it is.
void ScreenCaptureManager::start()
{
    if (mStarted)
        return;
    mStarted = true;
    mThread = std::thread(runManagerThread, mThreadData, mStopRequested);
}

void ScreenCaptureManager::setFrameInterval(const std::shared_ptr<Timer>& timer)
{
    mThreadData->ScreenCaptureData.FrameTimer.store(timer);
    mThreadData->WindowCaptureData.FrameTimer.store(timer);
}

void ScreenCaptureManager::setMouseInterval(const std::shared_ptr<Timer>& timer)
{
    mThreadData->ScreenCaptureData.MouseTimer.store(timer);
    mThreadData->WindowCaptureData.MouseTimer.store(timer);
}

void ScreenCaptureManager::pause() { mThreadData->Paused = true; }

bool ScreenCaptureManager::isPaused() const { return mThreadData->Paused; }

void ScreenCaptureManager::resume() { mThreadData->Paused = false; }

std::shared_ptr<ICaptureConfiguration<ScreenCaptureCallback>>
createMonitorCaptureConfiguration(const MonitorWatchCallback& monitorsToWatch)
{
    auto manager = std::make_shared<ScreenCaptureManager>();
    manager->threadData()->ScreenCaptureData.getThingsToWatch = monitorsToWatch;
    return std::make_shared<CaptureConfiguration<ScreenCaptureCallback, MonitorWatchCallback>>(
        manager);
}

std::shared_ptr<ICaptureConfiguration<WindowCaptureCallback>>
createWindowCaptureConfiguration(const WindowWatchCallback& windowsToWatch)
{
    auto manager = std::make_shared<ScreenCaptureManager>();
    manager->threadData()->WindowCaptureData.getThingsToWatch = windowsToWatch;
    return std::make_shared<CaptureConfiguration<WindowCaptureCallback, WindowWatchCallback>>(
        manager);
}

} // namespace SL::Screen_Capture
