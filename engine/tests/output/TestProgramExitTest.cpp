#include "KivTestEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

const char* const kCrashingExit = "TestProgramExitTest.DISABLED_EngineStartedThenTheExitCrashes";

void crashAtExit()
{
    std::signal(SIGSEGV, SIG_DFL);
    std::raise(SIGSEGV);
}

} // namespace

// Run only as the child of the test below: its exit dies after every test has passed.
TEST(TestProgramExitTest, DISABLED_EngineStartedThenTheExitCrashes)
{
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const QString log = KivTestEngine::start();
    std::printf("engine log: %s\n", qUtf8Printable(log));
    std::fflush(stdout);
    std::atexit(crashAtExit);
}

TEST(TestProgramExitTest, EngineLogFolderGoesEvenWhenTheExitCrashes)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=%1").arg(QLatin1String(kCrashingExit))});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("engine log: (\\S+)")).match(out);
    ASSERT_TRUE(match.hasMatch()) << qPrintable(out);
    const QString folder = QFileInfo(match.captured(1)).absolutePath();
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << qPrintable(out);
    EXPECT_NE(out.indexOf(QStringLiteral("[  PASSED  ] 1 test")), -1) << qPrintable(out);
    const bool left = QFileInfo::exists(folder);
    if (left)
        QDir(folder).removeRecursively();
    EXPECT_FALSE(left) << qPrintable(folder);
}
