#include "output/camengine/KivVideoFrameRing.h"

#include <QDir>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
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

int KivVideoFrameRing::removeStaleRings()
{
    const QString prefix = QStringLiteral("kivcamera-%1-").arg(getuid());
    int removed = 0;
    const QStringList names = QDir(QStringLiteral("/dev/shm")).entryList({prefix + '*'}, QDir::Files);
    for (const QString& name : names) {
        bool isNumber = false;
        const pid_t owner = name.mid(prefix.size()).section('-', 0, 0).toInt(&isNumber);
        if (!isNumber || owner <= 0)
            continue;
        if (::kill(owner, 0) == 0 || errno != ESRCH)
            continue;
        if (shm_unlink(('/' + name).toUtf8().constData()) == 0)
            ++removed;
    }
    return removed;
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
    mSlotSize = slotSize;
    publishHeader();
    return true;
}

void KivVideoFrameRing::unmap()
{
    if (mMemory)
        munmap(mMemory, mMappedSize);
    mMemory = nullptr;
    mMappedSize = 0;
}

void KivVideoFrameRing::publishHeader()
{
    auto* header = static_cast<Header*>(mMemory);
    header->magic = kMagic;
    header->slotCount = kSlotCount;
    header->slotSize = mSlotSize;
    __atomic_store_n(&header->sequence, mSequence, __ATOMIC_RELEASE);
}

bool KivVideoFrameRing::push(const void* data, size_t size)
{
    if (!mMemory)
        return false;
    if (size > mSlotSize && !map(size))
        return false;
    const uint64_t slot = mSequence % kSlotCount;
    const size_t offset = sizeof(Header) + slot * mSlotSize;
    if (offset + size > mMappedSize)
        return false;
    std::memcpy(static_cast<unsigned char*>(mMemory) + offset, data, size);
    static_cast<Header*>(mMemory)->frameSize[slot] = size;
    ++mSequence;
    publishHeader();
    return true;
}

uint64_t KivVideoFrameRing::sequence() const
{
    return mSequence;
}

} // namespace CMIO::DPA::KIVVideo
