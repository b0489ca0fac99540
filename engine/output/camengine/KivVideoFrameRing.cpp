#include "output/camengine/KivVideoFrameRing.h"

#include <QDebug>
#include <QDir>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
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
    return create(0);
}

bool KivVideoFrameRing::create(size_t slotSize)
{
    // Exclusive creation: a stale object of a dead process with our pid is replaced.
    shm_unlink(mName.toUtf8().constData());
    mFd = shm_open(mName.toUtf8().constData(), O_CREAT | O_EXCL | O_RDWR, 0600);
    if (mFd < 0)
        return false;
    return map(slotSize);
}

// A reader that truncated the object would turn the next write into SIGBUS: its ring is let go
// (that reader is lost) and a fresh one takes the name for the others.
bool KivVideoFrameRing::replaceIfShrunk()
{
    struct stat info {};
    if (::fstat(mFd, &info) == 0 && static_cast<uint64_t>(info.st_size) >= mMappedSize)
        return true;
    qWarning() << "frame ring" << mName << "was shrunk by a reader; it is made anew";
    unmap();
    ::close(mFd);
    mFd = -1;
    return create(mSlotSize);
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
    if (!mMemory || !replaceIfShrunk())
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
