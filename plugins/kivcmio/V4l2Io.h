#pragma once

#include <sys/types.h>

#include <cstddef>

// The system calls through which the device layer reaches a V4L2 node; the tests link a
// simulated node in their place.
namespace V4l2Io {

int open(const char* path);
int close(int fd);
// Repeated while a signal interrupts it; -1 with errno set on failure.
int ioctl(int fd, unsigned long request, void* argument);
void* map(int fd, size_t length, off_t offset);
int unmap(void* address, size_t length);
// > 0 when a buffer can be dequeued, 0 on timeout, < 0 when the node failed.
int waitReadable(int fd, int timeoutMs);

} // namespace V4l2Io
