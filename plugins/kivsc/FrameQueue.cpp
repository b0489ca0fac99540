#include "FrameQueue.h"

FrameQueue::~FrameQueue() { clear(); }

void FrameQueue::push(GstBuffer* buffer, guint bound)
{
    {
        std::lock_guard<std::mutex> guard(mLock);
        if (bound != 0 && mFrames.size() > bound) {
            gst_buffer_unref(mFrames.front());
            mFrames.pop_front();
        }
        mFrames.push_back(buffer);
    }
    mCondition.notify_all();
}

GstBuffer* FrameQueue::pop(const std::function<bool()>& keepWaiting)
{
    std::unique_lock<std::mutex> guard(mLock);
    mCondition.wait(guard, [&] { return !mFrames.empty() || !keepWaiting(); });
    if (mFrames.empty())
        return nullptr;
    GstBuffer* buffer = mFrames.front();
    mFrames.pop_front();
    return buffer;
}

bool FrameQueue::sleepUntil(std::chrono::steady_clock::time_point deadline,
                            const std::function<bool()>& keepWaiting)
{
    std::unique_lock<std::mutex> guard(mLock);
    return !mCondition.wait_until(guard, deadline, [&] { return !keepWaiting(); });
}

void FrameQueue::wake()
{
    // Taking the lock orders the wake after a waiter's last look at its condition.
    { std::lock_guard<std::mutex> guard(mLock); }
    mCondition.notify_all();
}

std::size_t FrameQueue::size() const
{
    std::lock_guard<std::mutex> guard(mLock);
    return mFrames.size();
}

void FrameQueue::clear()
{
    std::lock_guard<std::mutex> guard(mLock);
    for (GstBuffer* buffer : mFrames)
        gst_buffer_unref(buffer);
    mFrames.clear();
}
