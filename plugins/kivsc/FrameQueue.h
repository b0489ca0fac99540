#pragma once

#include <gst/gst.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

// Frames waiting for the streaming thread. A bound of 0 keeps every frame; otherwise a full
// queue loses its oldest frame, so that a slow consumer sees the newest ones.
class FrameQueue {
public:
    ~FrameQueue();

    // Takes the buffer.
    void push(GstBuffer* buffer, guint bound);
    // The oldest frame, waiting while the queue is empty and keepWaiting holds; null if none.
    GstBuffer* pop(const std::function<bool()>& keepWaiting);
    // Waits until the deadline while keepWaiting holds; false when it stopped holding first.
    bool sleepUntil(std::chrono::steady_clock::time_point deadline,
                    const std::function<bool()>& keepWaiting);
    // Wakes a waiting pop or sleep so that it looks at keepWaiting again.
    void wake();
    std::size_t size() const;
    void clear();

private:
    mutable std::mutex mLock;
    std::condition_variable mCondition;
    std::deque<GstBuffer*> mFrames;
};
