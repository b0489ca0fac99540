#include "output/camengine/KivVideoFrameRing.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

namespace CMIO::DPA::KIVVideo {

KivVideoFrameRing::~KivVideoFrameRing()
{
    unmap();
    if (mFd >= 0) {
        ::close(mFd);
        shm_unlink(mName.toUtf8().constData());
    }
}

QString KivVideoFrameRing::nameFor(unsigned long long guid)
{
    return QStringLiteral("/kivcamera-%1-%2-%3").arg(getuid()).arg(getpid()).arg(guid);
}

bool KivVideoFrameRing::open(unsigned long long guid)
{
    mName = nameFor(guid);
    // Exclusive creation: a stale object of a dead process with our pid is replaced.
    shm_unlink(mName.toUtf8().constData());
    mFd = shm_open(mName.toUtf8().constData(), O_CREAT | O_EXCL | O_RDWR, 0600);
    if (mFd < 0)
        return false;
    return map(0);
}

bool KivVideoFrameRing::map(size_t slotSize)
{
    unmap();
    const size_t total = sizeof(Header) + slotSize * kSlotCount;
    if (ftruncate(mFd, static_cast<off_t>(total)) != 0)
        return false;
    void* memory = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_SHARED, mFd, 0);
    if (memory == MAP_FAILED)
        return false;
    mMemory = memory;
    mMappedSize = total;
    auto* header = static_cast<Header*>(mMemory);
    header->magic = kMagic;
    header->slotCount = kSlotCount;
    header->slotSize = slotSize;
    return true;
}

void KivVideoFrameRing::unmap()
{
    if (mMemory)
        munmap(mMemory, mMappedSize);
    mMemory = nullptr;
    mMappedSize = 0;
}

bool KivVideoFrameRing::push(const void* data, size_t size)
{
    if (!mMemory)
        return false;
    auto* header = static_cast<Header*>(mMemory);
    if (size > header->slotSize) {
        const uint64_t sequence = header->sequence;
        if (!map(size))
            return false;
        header = static_cast<Header*>(mMemory);
        header->sequence = sequence;
    }
    const uint64_t slot = header->sequence % kSlotCount;
    auto* slots = static_cast<unsigned char*>(mMemory) + sizeof(Header);
    std::memcpy(slots + slot * header->slotSize, data, size);
    header->frameSize[slot] = size;
    __atomic_store_n(&header->sequence, header->sequence + 1, __ATOMIC_RELEASE);
    return true;
}

uint64_t KivVideoFrameRing::sequence() const
{
    if (!mMemory)
        return 0;
    return __atomic_load_n(&static_cast<Header*>(mMemory)->sequence, __ATOMIC_ACQUIRE);
}

} // namespace CMIO::DPA::KIVVideo
