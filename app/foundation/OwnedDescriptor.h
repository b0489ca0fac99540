/*
 * Ties a POSIX descriptor to one owning object at a time, with -1 for an object that owns nothing.
 */
#pragma once

#include <unistd.h>

#include <utility>

// A file descriptor closed on every way out; a move hands the duty to close over.
class OwnedDescriptor {
public:
    explicit OwnedDescriptor(int descriptor = -1) : mDescriptor(descriptor) {}
    ~OwnedDescriptor() { reset(); }
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;
    OwnedDescriptor(OwnedDescriptor&& other) noexcept : mDescriptor(std::exchange(other.mDescriptor, -1)) {}
    OwnedDescriptor& operator=(OwnedDescriptor&& other) noexcept
    {
        // Without this check, moving an object onto itself would close the descriptor it should
        // keep.
        if (this != &other) {
            reset();
            mDescriptor = std::exchange(other.mDescriptor, -1);
        }
        return *this;
    }

    // Only lends the descriptor: the caller must not close it or use it after this object is gone.
    int get() const { return mDescriptor; }
    bool valid() const { return mDescriptor >= 0; }

private:
    void reset()
    {
        if (mDescriptor >= 0)
            ::close(mDescriptor);
        mDescriptor = -1;
    }

    int mDescriptor;
};
