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

void runManagerThread(std::shared_ptr<Thread_Data> data,
                      std::shared_ptr<std::atomic<bool>> stopRequested)
{
    if (*stopRequested)
        return;
    CaptureThreadSet threads;
    threads.start(data);
    while (!data->TerminateThreadsEvent) {
        if (*stopRequested) {
            data->TerminateThreadsEvent = true;
            threads.join();
            return;
        }
        if (data->ExpectedErrorEvent) {
            data->TerminateThreadsEvent = true;
            threads.join();
            data->TerminateThreadsEvent = false;
            data->UnexpectedErrorEvent = false;
            data->ExpectedErrorEvent = false;
            if (*stopRequested) {
                data->TerminateThreadsEvent = true;
            } else {
                std::this_thread::sleep_for(1s);
                threads.start(data);
            }
        }
        std::this_thread::sleep_for(50ms);
    }
    data->TerminateThreadsEvent = true;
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
                   const std::shared_ptr<Timer>& timer, const std::atomic<bool>& terminate)
{
    const auto deadline = start + timer->duration();
    while (!terminate && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_until(std::min(deadline, std::chrono::steady_clock::now() + 50ms));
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
    mThreadData->TerminateThreadsEvent = true;
    mThreadData->Paused = false;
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
