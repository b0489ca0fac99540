#pragma once

#include <sys/ioctl.h>

#include <cerrno>

// An ioctl on a device node, repeated while a signal interrupts it.
inline int kivDeviceIoctl(int fd, unsigned long request, void* argument)
{
    int result;
    do {
        result = ::ioctl(fd, request, argument);
    } while (result < 0 && errno == EINTR);
    return result;
}
