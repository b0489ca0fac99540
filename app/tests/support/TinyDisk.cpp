#include "support/TinyDisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// The result of a test run again in a child: a child that could not have its namespaces, or skipped, skips.
void takeChildResult(bool passed, const QString& output)
{
    if (output.startsWith(QLatin1String("unshare:")) || output.contains(QLatin1String("[  SKIPPED ]")))
        GTEST_SKIP() << "no tmpfs can be mounted here, in a namespace of its own neither:\n" << output.right(2000).toStdString();
    EXPECT_TRUE(passed) << "the test in a mount namespace of its own:\n" << output.right(8000).toStdString();
}

} // namespace

bool TinyDisk::ranInOwnMountNamespace()
{
    if (::geteuid() == 0 || QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
        return false;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(test->test_suite_name()),
                                                                       QString::fromUtf8(test->name()));
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("unshare"), {QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                                            QStringLiteral("--mount"), QCoreApplication::applicationFilePath(), filter});
    const bool ended = child.waitForStarted(10000) && child.waitForFinished(170000);
    if (!ended)
        child.kill();
    child.waitForFinished();
    const QString output = QString::fromLocal8Bit(child.readAll());
    takeChildResult(ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output);
    return true;
}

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

bool TinyDisk::leaveFreeBlocks(long long blocks)
{
    struct statvfs disk {};
    if (!mMounted || ::statvfs(QFile::encodeName(mFolder).constData(), &disk) != 0)
        return false;
    const int fd = ::open(QFile::encodeName(mFiller).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(static_cast<int>(disk.f_bsize), 'x');
    while (freeBlocks() > blocks) {
        if (::write(fd, block.constData(), static_cast<size_t>(block.size())) != block.size())
            break;
    }
    ::close(fd);
    return freeBlocks() == blocks;
}

void TinyDisk::makeRoom()
{
    QFile::remove(mFiller);
}
