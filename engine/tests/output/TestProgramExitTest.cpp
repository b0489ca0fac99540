#include "KivTestEngine.h"
#include "KivTestLoadedLibraries.h"

#include "core/logging/KivGstLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <gst/gl/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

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

// The engine's own threads: its GLib main loop and its log writer.
const QStringList kEngineThreads{QStringLiteral("KivGstMainLoop"), QStringLiteral("KivGstLog")};

// The names at the exit, given up to five seconds for the engine's threads to leave: a Qt thread
// is waited for, not joined, and takes a moment to leave the process after its run returned.
QString threadNamesAtExit()
{
    QString names = threadNames();
    for (int i = 0; i < 500; ++i) {
        const QStringList now = names.split(QLatin1Char(','));
        if (std::none_of(kEngineThreads.begin(), kEngineThreads.end(),
                         [&](const QString& thread) { return now.contains(thread); }))
            break;
        usleep(10000);
        names = threadNames();
    }
    return names;
}

void crashAtExit()
{
    std::printf("threads at exit: %s\n", qUtf8Printable(threadNamesAtExit()));
    std::fflush(stdout);
    std::signal(SIGSEGV, SIG_DFL);
    std::raise(SIGSEGV);
}

// PulseAudio's loop thread of the device monitor's sound-server watch.
const QString kSoundWatchThread = QStringLiteral("threaded-ml");

const char* const kLoggingExit = "TestProgramExitTest.DISABLED_EngineStartedThenTheExitLogs";
const char* const kUnfinishedExit = "TestProgramExitTest.DISABLED_EngineStartedThenExitWithoutItsEnd";
const char* const kExitLine = "logged by the exit";

void printThreadsAtExit()
{
    std::printf("threads at exit: %s\n", qUtf8Printable(threadNamesAtExit()));
    std::fflush(stdout);
}

// The engine log as the test program opened it: its folder is gone by the exit.
FILE* gLogAtExit = nullptr;

// A line queued by the exit, and whether the log holds it as soon as the call returns.
void logAtExit()
{
    KivGstLog::writeLog("Exit", LOG_LEVEL_ERROR, "probe", 1, kExitLine);
    QByteArray text;
    char chunk[4096];
    std::rewind(gLogAtExit);
    while (const size_t read = std::fread(chunk, 1, sizeof chunk, gLogAtExit))
        text.append(chunk, qsizetype(read));
    std::fclose(gLogAtExit);
    std::printf("line at exit: %s\n", text.contains(kExitLine) ? "written" : "missing");
    printThreadsAtExit();
}

const char* const kGlDisplayExit = "TestProgramExitTest.DISABLED_GlDisplayFreedByTheExit";

// A GL display and its context that only the exit frees, as a GStreamer worker frees a
// pipeline's late, after the test main has returned.
GstGLDisplay* gLateDisplay = nullptr;
GstGLContext* gLateContext = nullptr;

// The names in the first list that the second lacks, or "none".
QString missingFrom(const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    QStringList missing;
    for (const std::string& name : before) {
        if (std::find(after.begin(), after.end(), name) == after.end())
            missing.append(QString::fromStdString(name));
    }
    return missing.isEmpty() ? QStringLiteral("none") : missing.join(QLatin1Char(','));
}

void freeGlAtExit()
{
    const std::vector<std::string> before = KivTestLoadedLibraries::names();
    gst_clear_object(&gLateContext);
    gst_clear_object(&gLateDisplay);
    std::printf("unloaded by the exit: %s\n", qUtf8Printable(missingFrom(before, KivTestLoadedLibraries::names())));
    std::fflush(stdout);
}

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

// Run only as the child of the tests below: a line logged by the exit, with the log queued.
TEST(TestProgramExitTest, DISABLED_EngineStartedThenTheExitLogs)
{
    const QString log = KivTestEngine::start(LOG_LEVEL_DEBUG2, LOG_TYPE_QUEUED);
    gLogAtExit = std::fopen(QFile::encodeName(log).constData(), "r");
    ASSERT_NE(gLogAtExit, nullptr) << qPrintable(log);
    std::printf("engine log: %s\n", qUtf8Printable(log));
    std::printf("threads in the test: %s\n", qUtf8Printable(threadNames()));
    std::fflush(stdout);
    std::atexit(logAtExit);
}

// Run only as the child of the test below: a GL context made, and freed only by the exit.
TEST(TestProgramExitTest, DISABLED_GlDisplayFreedByTheExit)
{
    std::printf("engine log: %s\n", qUtf8Printable(KivTestEngine::start()));
    const std::vector<std::string> before = KivTestLoadedLibraries::names();
    gLateDisplay = gst_gl_display_new();
    gLateContext = gst_gl_context_new(gLateDisplay);
    g_autoptr(GError) error = nullptr;
    ASSERT_TRUE(gst_gl_context_create(gLateContext, nullptr, &error)) << (error ? error->message : "no context");
    std::printf("loaded by GL: %s\n", qUtf8Printable(missingFrom(KivTestLoadedLibraries::names(), before)));
    std::fflush(stdout);
    std::atexit(freeGlAtExit);
}

// Run only as the child of the tests below: a program that leaves the test main at once, so that
// nothing ends the engine but its exit; the handler made before the engine runs after the engine's own.
TEST(TestProgramExitTest, DISABLED_EngineStartedThenExitWithoutItsEnd)
{
    std::atexit(printThreadsAtExit);
    const QString log = KivTestEngine::start(LOG_LEVEL_DEBUG2, LOG_TYPE_QUEUED);
    std::printf("engine log: %s\n", qUtf8Printable(log));
    std::printf("threads in the test: %s\n", qUtf8Printable(threadNames()));
    std::fflush(stdout);
    std::exit(0);
}

namespace {

// The output of the child that runs the one test, its exit run to the end.
QString runChild(const char* test, QProcess::ExitStatus& status, int* exitCode = nullptr)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=%1").arg(QLatin1String(test))});
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished(10000);
    }
    status = child.exitStatus();
    if (exitCode)
        *exitCode = child.exitCode();
    return QString::fromUtf8(child.readAllStandardOutput());
}

QString runCrashingChild(QProcess::ExitStatus& status)
{
    return runChild(kCrashingExit, status);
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

namespace {

// A child's output: each of the engine's threads ran in its test and was gone by its exit.
void expectEngineThreadsEndedBeforeTheExit(const QString& out)
{
    const QStringList inTest = lineAfter(out, QStringLiteral("threads in the test")).split(QLatin1Char(','));
    const QStringList atExit = lineAfter(out, QStringLiteral("threads at exit")).split(QLatin1Char(','));
    ASSERT_FALSE(atExit.isEmpty()) << qPrintable(out);
    for (const QString& thread : kEngineThreads) {
        EXPECT_TRUE(inTest.contains(thread)) << qPrintable(thread) << "\n" << qPrintable(out);
        EXPECT_FALSE(atExit.contains(thread)) << qPrintable(thread) << "\n" << qPrintable(out);
    }
}

} // namespace

// The engine's loop would dispatch bus watches, and its log thread drain its queue, into what the
// exit frees.
TEST(TestProgramExitTest, NoEngineThreadRunsIntoTheExit)
{
    QProcess::ExitStatus status = QProcess::NormalExit;
    const QString out = runCrashingChild(status);
    removeLogFolder(lineAfter(out, QStringLiteral("engine log")));
    expectEngineThreadsEndedBeforeTheExit(out);
}

TEST(TestProgramExitTest, LineLoggedByTheExitIsWrittenAtOnce)
{
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    const QString out = runChild(kLoggingExit, status, &exitCode);
    EXPECT_FALSE(removeLogFolder(lineAfter(out, QStringLiteral("engine log")))) << qPrintable(out);
    EXPECT_EQ(status, QProcess::NormalExit) << qPrintable(out);
    EXPECT_EQ(exitCode, 0) << qPrintable(out);
    EXPECT_EQ(lineAfter(out, QStringLiteral("line at exit")).toStdString(), "written") << qPrintable(out);
}

// A program that never reaches the test main's end still has the engine's threads end before its statics go.
TEST(TestProgramExitTest, EngineThreadsEndAtAnExitWithoutTheirEnd)
{
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    const QString out = runChild(kUnfinishedExit, status, &exitCode);
    removeLogFolder(lineAfter(out, QStringLiteral("engine log")));
    EXPECT_EQ(status, QProcess::NormalExit) << qPrintable(out);
    EXPECT_EQ(exitCode, 0) << qPrintable(out);
    expectEngineThreadsEndedBeforeTheExit(out);
}

// The GL driver stays mapped while the exit runs its handlers, however late a GL display is freed.
TEST(TestProgramExitTest, GlDisplayFreedByTheExitUnloadsNoLibrary)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display for a GL context";
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    const QString out = runChild(kGlDisplayExit, status, &exitCode);
    removeLogFolder(lineAfter(out, QStringLiteral("engine log")));
    ASSERT_EQ(status, QProcess::NormalExit) << qPrintable(out);
    ASSERT_EQ(exitCode, 0) << qPrintable(out);
    const QString loaded = lineAfter(out, QStringLiteral("loaded by GL"));
    if (loaded == QLatin1String("none"))
        GTEST_SKIP() << "the GL context loaded no library of its own here";
    ASSERT_FALSE(loaded.isEmpty()) << qPrintable(out);
    EXPECT_EQ(lineAfter(out, QStringLiteral("unloaded by the exit")).toStdString(), "none") << qPrintable(out);
}
