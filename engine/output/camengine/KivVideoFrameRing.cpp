#include "output/camengine/KivVideoFrameRing.h"

#include <QDebug>
#include <QDir>
#include <QRandomGenerator>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace CMIO::DPA::KIVVideo {

KivVideoFrameRing::~KivVideoFrameRing()
{
    if (mFd >= 0) {
        ::close(mFd);
        shm_unlink(mName.toUtf8().constData());
    }
}

QString KivVideoFrameRing::freshName(unsigned long long guid)
{
    quint32 random[4] = {};
    QRandomGenerator::system()->fillRange(random);
    QString bits;
    for (quint32 word : random)
        bits += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    return QStringLiteral("/kivcamera-%1-%2-%3-%4").arg(getuid()).arg(getpid()).arg(guid).arg(bits);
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
    mGuid = guid;
    return createUnderFreshName() && resize(0);
}

// Exclusive creation only: a name that somebody holds already is never taken over, a fresh one is
// tried in its place.
bool KivVideoFrameRing::createUnderFreshName()
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString name = freshName(mGuid);
        mFd = shm_open(name.toUtf8().constData(), O_CREAT | O_EXCL | O_RDWR, 0600);
        if (mFd >= 0) {
            mName = name;
            return true;
        }
        if (errno != EEXIST)
            return fail(QStringLiteral("cannot create the frame ring %1").arg(name), errno);
    }
    return fail(QStringLiteral("every fresh frame ring name was taken"), EEXIST);
}

bool KivVideoFrameRing::fail(const QString& what, int code)
{
    mError = QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(code)));
    return false;
}

// A reader that truncated the object loses its ring (it may also have been cut for the others):
// a fresh one takes the name. The writes below never touch a mapping, so a cut that comes after
// this check costs no SIGBUS: the write grows the object again.
bool KivVideoFrameRing::replaceIfShrunk()
{
    struct stat info {};
    if (::fstat(mFd, &info) == 0 && static_cast<uint64_t>(info.st_size) >= mSize)
        return true;
    qWarning() << "frame ring" << mName << "was shrunk by a reader; it is made anew";
    ::close(mFd);
    shm_unlink(mName.toUtf8().constData());
    // The same name first, where the readers look; one that somebody took meanwhile is left to them.
    mFd = shm_open(mName.toUtf8().constData(), O_CREAT | O_EXCL | O_RDWR, 0600);
    if (mFd < 0 && errno != EEXIST)
        fail(QStringLiteral("cannot create the frame ring %1 anew").arg(mName), errno);
    else if (mFd < 0)
        createUnderFreshName();
    if (mFd >= 0 && resize(mSlotSize))
        return true;
    if (mFd >= 0) {
        ::close(mFd);
        shm_unlink(mName.toUtf8().constData());
        mFd = -1;
    }
    // Said once: without a descriptor the pushes that follow fail at once.
    qWarning().noquote() << "frame ring lost:" << mError;
    return false;
}

bool KivVideoFrameRing::resize(size_t slotSize)
{
    const size_t total = sizeof(Header) + slotSize * kSlotCount;
    if (ftruncate(mFd, static_cast<off_t>(total)) != 0)
        return fail(QStringLiteral("cannot size the frame ring %1").arg(mName), errno);
    mSize = total;
    mSlotSize = slotSize;
    return publishHeader();
}

// Through the descriptor, never through a mapping that a reader can cut short under us.
bool KivVideoFrameRing::writeAt(size_t offset, const void* data, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t written = ::pwrite(mFd, bytes, size, static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        offset += static_cast<size_t>(written);
        size -= static_cast<size_t>(written);
    }
    return true;
}

// The sequence goes last, so that a reader that sees it finds the frame and its size in place.
bool KivVideoFrameRing::publishHeader()
{
    struct {
        uint32_t magic;
        uint32_t slotCount;
        uint64_t slotSize;
        uint64_t sequence;
    } head{kMagic, kSlotCount, mSlotSize, mSequence};
    static_assert(sizeof(head) == offsetof(Header, frameSize));
    return writeAt(0, &head, sizeof(head));
}

bool KivVideoFrameRing::push(const void* data, size_t size)
{
    if (mFd < 0 || !replaceIfShrunk())
        return false;
    if (size > mSlotSize && !resize(size))
        return false;
    const uint64_t slot = mSequence % kSlotCount;
    const size_t offset = sizeof(Header) + slot * mSlotSize;
    const uint64_t frameSize = size;
    const size_t sizeOffset = offsetof(Header, frameSize) + slot * sizeof(uint64_t);
    if (!writeAt(offset, data, size) || !writeAt(sizeOffset, &frameSize, sizeof(frameSize)))
        return false;
    ++mSequence;
    return publishHeader();
}

uint64_t KivVideoFrameRing::sequence() const
{
    return mSequence;
}

} // namespace CMIO::DPA::KIVVideo
