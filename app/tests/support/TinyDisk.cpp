#include "support/TinyDisk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

TinyDisk::TinyDisk(const QString& folder, int kilobytes) : mFolder(folder), mFiller(folder + QStringLiteral("/.filler"))
{
    QDir().mkpath(folder);
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0) {
        mFailure = QStringLiteral("mount tmpfs on %1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    mMounted = true;
}

TinyDisk::~TinyDisk()
{
    if (mMounted)
        ::umount2(QFile::encodeName(mFolder).constData(), MNT_DETACH);
}

long long TinyDisk::freeBlocks() const
{
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(mFolder).constData(), &disk) != 0)
        return -1;
    return static_cast<long long>(disk.f_bavail);
}

bool TinyDisk::leaveOneFreeBlock()
{
    struct statvfs disk {};
    if (!mMounted || ::statvfs(QFile::encodeName(mFolder).constData(), &disk) != 0)
        return false;
    const int fd = ::open(QFile::encodeName(mFiller).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(static_cast<int>(disk.f_bsize), 'x');
    while (freeBlocks() > 1) {
        if (::write(fd, block.constData(), static_cast<size_t>(block.size())) != block.size())
            break;
    }
    ::close(fd);
    return freeBlocks() == 1;
}

void TinyDisk::makeRoom()
{
    QFile::remove(mFiller);
}
