#include "foundation/CpuArchitectureDetector.h"
#include "foundation/SystemInfo4Macos.h"

#include <gtest/gtest.h>

using Ticks = QList<SystemInfo4Macos::CpuTicks>;

TEST(SystemInfoTest, ProcStatGivesBusyAndIdleTicksPerProcessor)
{
    const QByteArray stat = "cpu  10 1 5 100 3 0 0 0 0 0\n"
                            "cpu0 4 1 2 50 1 0 0 0 0 0\n"
                            "cpu1 6 0 3 50 2 0 0 0 0 0\n"
                            "intr 12345\n";
    const Ticks ticks = SystemInfo4Macos::parseProcStat(stat);
    ASSERT_EQ(ticks.size(), 2);
    EXPECT_EQ(ticks[0].busy, 7u);
    EXPECT_EQ(ticks[0].idle, 50u);
    EXPECT_EQ(ticks[1].busy, 9u);
}

TEST(SystemInfoTest, CpuUsageIsTheMeanBusyShareInPercentTruncatedToTwoDecimals)
{
    const Ticks previous = {{100, 100}, {100, 100}, {100, 100}, {100, 100}};
    const Ticks current = {{150, 150}, {125, 175}, {125, 175}, {100, 200}};
    EXPECT_DOUBLE_EQ(SystemInfo4Macos::cpuUsage(previous, current, 4), 25.0);
    // Without a previous sample the load since start counts.
    EXPECT_DOUBLE_EQ(SystemInfo4Macos::cpuUsage({}, {{123456, 876544}}, 1), 12.34);
    // A processor without ticks since the last sample counts as idle.
    EXPECT_DOUBLE_EQ(SystemInfo4Macos::cpuUsage({{5, 5}, {0, 0}}, {{5, 5}, {10, 0}}, 2), 50.0);
    const double now = getCpuUsage4Macos();
    EXPECT_GE(now, 0.0);
    EXPECT_LE(now, 100.0);
}

TEST(SystemInfoTest, MemoryUsageComesFromMeminfo)
{
    EXPECT_DOUBLE_EQ(SystemInfo4Macos::memoryUsage("MemTotal: 6000 kB\nMemFree: 10 kB\nMemAvailable: 4500 kB\n"), 25.0);
    EXPECT_DOUBLE_EQ(SystemInfo4Macos::memoryUsage("MemTotal: 3 kB\nMemAvailable: 2 kB\n"), 33.0);
    EXPECT_DOUBLE_EQ(SystemInfo4Macos::memoryUsage("garbage"), -1.0);
    EXPECT_GT(getAvailableMemory4Macos(), 0.0);
}

TEST(SystemInfoTest, ArchitectureComesFromTheMachineName)
{
    EXPECT_EQ(CpuArchitectureDetector::architectureOf("x86_64"), CpuArchitectureDetector::X86_64);
    EXPECT_EQ(CpuArchitectureDetector::architectureOf("aarch64"), CpuArchitectureDetector::ARM64);
    EXPECT_EQ(CpuArchitectureDetector::architectureOf("arm64"), CpuArchitectureDetector::ARM64);
    EXPECT_EQ(CpuArchitectureDetector::architectureOf("riscv64"), CpuArchitectureDetector::UNDETERMINED);
    const CpuArchitectureDetector detector;
    EXPECT_EQ(isArmBasedCpu(), detector.isArmArch());
    EXPECT_EQ(isArmBasedCpu(), isArmBasedCpu());
}

TEST(SystemInfoTest, LinuxAnswersWithoutPromptsOrVersions)
{
    EXPECT_EQ(getMacOSMajorVersion(), -1);
    EXPECT_TRUE(isCheckAccessVideoDevicePermission());
    EXPECT_TRUE(isCheckAccessAudioDevicePermission());
    EXPECT_TRUE(isCheckCaptureScreenPermission());
    // The offscreen platform has no work area above the screen.
    EXPECT_DOUBLE_EQ(getHeightOfMenubar4Macos(), 0.0);
    const int camera = canAccessVideoDevice();
    EXPECT_TRUE(camera == SystemInfo4Macos::AUTHORIZED || camera == SystemInfo4Macos::DENIED);
    EXPECT_EQ(canCaptureScreen(), !qEnvironmentVariableIsEmpty("DISPLAY"));
}

namespace {
QStringList gWarnings;
void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        gWarnings.append(text);
}
} // namespace

TEST(SystemInfoTest, ScreensaverInhibitionWithoutASessionBusIsLoggedAndTheRunGoesOn)
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    qInstallMessageHandler(keepWarnings);
    disableScreensaver();
    releaseScreensaverLock();
    qInstallMessageHandler(nullptr);
    ASSERT_EQ(gWarnings.size(), 1);
    EXPECT_TRUE(gWarnings.first().startsWith("void disableScreensaver()")) << gWarnings.first().toStdString();
}
