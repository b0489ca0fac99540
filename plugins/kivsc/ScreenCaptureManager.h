#pragma once

#include "ThreadData.h"

#include <thread>

namespace SL::Screen_Capture {

// Runs the manager thread, which starts the capture threads and restarts them all after an
// expected error (a display change, a window closed or resized).
class ScreenCaptureManager : public IScreenCaptureManager {
public:
    ScreenCaptureManager();
    ~ScreenCaptureManager() override;

    void start();
    const std::shared_ptr<Thread_Data>& threadData() const { return mThreadData; }

    void setFrameInterval(const std::shared_ptr<Timer>& timer) override;
    void setMouseInterval(const std::shared_ptr<Timer>& timer) override;
    void pause() override;
    bool isPaused() const override;
    void resume() override;

private:
    std::shared_ptr<Thread_Data> mThreadData;
    // Shared with the manager thread, which outlives the manager when it drops the last reference.
    std::shared_ptr<std::atomic<bool>> mStopRequested;
    std::thread mThread;
    bool mStarted = false;
};

} // namespace SL::Screen_Capture
