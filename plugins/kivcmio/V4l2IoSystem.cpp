/*
 * Passes the device layer's calls straight to the kernel, evening out interrupted calls, mmap's
 * failure value and poll's error flags.
 */
#include "V4l2Io.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace V4l2Io {

int open(const char* path)
{
    // Non-blocking, so a dequeue with no filled buffer returns an error at once instead of
    // waiting.
    return ::open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
}

int close(int fd)
{
    return ::close(fd);
}

int ioctl(int fd, unsigned long request, void* argument)
{
    int result;
    do {
        result = ::ioctl(fd, request, argument);
    } while (result < 0 && errno == EINTR);
    return result;
}

void* map(int fd, size_t length, off_t offset)
{
    void* address = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, offset);
    return address == MAP_FAILED ? nullptr : address;
}

int unmap(void* address, size_t length)
{
    return ::munmap(address, length);
}

int waitReadable(int fd, int timeoutMs)
{
    pollfd entry = {fd, POLLIN, 0};
    const int result = ::poll(&entry, 1, timeoutMs);
    // A signal counts as a timeout, not as a failed node.
    if (result < 0)
        return errno == EINTR ? 0 : -1;
    // Poll reports a vanished node as a positive result with error flags.
    if (result > 0 && (entry.revents & (POLLERR | POLLHUP | POLLNVAL)))
        return -1;
    return result;
}

} // namespace V4l2Io
