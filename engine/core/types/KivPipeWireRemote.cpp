/*
 * Ties a file descriptor to a shared pointer that closes it once; negative input leaves the remote
 * invalid.
 */
#include "core/types/KivPipeWireRemote.h"

#include <unistd.h>

KivPipeWireRemote::KivPipeWireRemote(int fd)
{
    if (fd < 0)
        return;
    mFd = std::shared_ptr<const int>(new int(fd), [](const int* owned) {
        ::close(*owned);
        delete owned;
    });
}
