#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// A stop request that a watch thread waits on between its looks. A raise wakes the wait at once,
// so a watch sleeps its whole period in one wait instead of waking in short slices to look.
class KivStopFlag {
public:
    explicit KivStopFlag(bool raised) : mRaised(raised) {}
    KivStopFlag(const KivStopFlag&) = delete;
    KivStopFlag& operator=(const KivStopFlag&) = delete;

    void raise()
    {
        {
            const std::lock_guard<std::mutex> lock(mMutex);
            mRaised = true;
        }
        mChanged.notify_all();
    }
    void clear()
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        mRaised = false;
    }
    bool isRaised() const
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        return mRaised;
    }
    // Waits up to the period for a raise; true when the flag is raised.
    bool waitFor(std::chrono::milliseconds period)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        return mChanged.wait_for(lock, period, [this] { return mRaised; });
    }

private:
    mutable std::mutex mMutex;
    std::condition_variable mChanged;
    bool mRaised;
};
