#include "KivTestEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

const char* const kCrashingExit = "TestProgramExitTest.DISABLED_EngineStartedThenTheExitCrashes";

// The names of the process's threads, one line.
QString threadNames()
{
    QStringList names;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly))
            names.append(QString::fromUtf8(comm.readAll()).trimmed());
    }
    return names.join(QLatin1Char(','));
}

void crashAtExit()
{
    std::printf("threads at exit: %s\n", qUtf8Printable(threadNames()));
    std::fflush(stdout);
    std::signal(SIGSEGV, SIG_DFL);
    std::raise(SIGSEGV);
}

// PulseAudio's loop thread of the device monitor's sound-server watch.
const QString kSoundWatchThread = QStringLiteral("threaded-ml");

} // namespace

// Run only as the child of the test below: its exit dies after every test has passed.
TEST(TestProgramExitTest, DISABLED_EngineStartedThenTheExitCrashes)
{
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const QString log = KivTestEngine::start();
    std::printf("engine log: %s\n", qUtf8Printable(log));
    std::printf("threads in the test: %s\n", qUtf8Printable(threadNames()));
    std::fflush(stdout);
    std::atexit(crashAtExit);
}

namespace {

// The child's output, its exit run to the end.
QString runCrashingChild(QProcess::ExitStatus& status)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=%1").arg(QLatin1String(kCrashingExit))});
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished(10000);
    }
    status = child.exitStatus();
    return QString::fromUtf8(child.readAllStandardOutput());
}

QString lineAfter(const QString& out, const QString& label)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QRegularExpression::escape(label) + QStringLiteral(": ([^\\n]*)")).match(out);
    return match.hasMatch() ? match.captured(1) : QString();
}

// Removes the child's log folder, only one in the temporary folder; whether it was there.
bool removeLogFolder(const QString& log)
{
    const QString folder = QFileInfo(log).absolutePath();
    if (!folder.startsWith(QDir::tempPath() + QLatin1Char('/')) || !QFileInfo::exists(folder))
        return false;
    QDir(folder).removeRecursively();
    return true;
}

} // namespace

TEST(TestProgramExitTest, EngineLogFolderGoesEvenWhenTheExitCrashes)
{
    QProcess::ExitStatus status = QProcess::NormalExit;
    const QString out = runCrashingChild(status);
    const QString log = lineAfter(out, QStringLiteral("engine log"));
    ASSERT_FALSE(log.isEmpty()) << qPrintable(out);
    EXPECT_EQ(status, QProcess::CrashExit) << qPrintable(out);
    EXPECT_NE(out.indexOf(QStringLiteral("[  PASSED  ] 1 test")), -1) << qPrintable(out);
    EXPECT_FALSE(removeLogFolder(log)) << qPrintable(log);
}

// A device change that came while the exit freed the engine would be reported into what is gone.
TEST(TestProgramExitTest, NoSoundServerWatchRunsIntoTheExit)
{
    QProcess::ExitStatus status = QProcess::NormalExit;
    const QString out = runCrashingChild(status);
    const QString log = lineAfter(out, QStringLiteral("engine log"));
    ASSERT_FALSE(log.isEmpty()) << qPrintable(out);
    removeLogFolder(log);
    if (!lineAfter(out, QStringLiteral("threads in the test")).split(QLatin1Char(',')).contains(kSoundWatchThread))
        GTEST_SKIP() << "no PulseAudio server answers here";
    const QStringList atExit = lineAfter(out, QStringLiteral("threads at exit")).split(QLatin1Char(','));
    ASSERT_FALSE(atExit.isEmpty()) << qPrintable(out);
    EXPECT_FALSE(atExit.contains(kSoundWatchThread)) << qPrintable(out);
}
