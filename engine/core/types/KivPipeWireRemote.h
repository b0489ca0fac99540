#pragma once

#include <memory>

// The PipeWire remote of a desktop's screen share: a file descriptor owned by this object (closed
// with its last copy), handed to pipewiresrc, which takes a copy of its own.
class KivPipeWireRemote {
public:
    KivPipeWireRemote() = default;
    // Takes ownership of fd.
    explicit KivPipeWireRemote(int fd);
    int fd() const { return mFd ? *mFd : -1; }
    bool isValid() const { return fd() >= 0; }

private:
    std::shared_ptr<const int> mFd;
};
