#pragma once

#include <QByteArray>
#include <QList>

// Facts and permissions that Qt does not offer. The names are those of the original platform;
// on Linux they stand on /proc, the work area, V4L2, PulseAudio, X11 and the session bus.
double getCpuUsage4Macos();
// Memory in use, in percent of all memory; -1.0 when it cannot be read.
double getAvailableMemory4Macos();
// The top inset of the primary screen's work area; 0 when there is none.
double getHeightOfMenubar4Macos();
// Keeps the display awake for the run (org.freedesktop.ScreenSaver.Inhibit).
void disableScreensaver();
void releaseScreensaverLock();
bool isCheckAccessVideoDevicePermission();
int canAccessVideoDevice();
bool isCheckAccessAudioDevicePermission();
int canAccessAudioDevice();
bool isCheckCaptureScreenPermission();
bool canCaptureScreen();
// Linux has no such version: -1 (unknown), which callers treat as a current release.
int getMacOSMajorVersion();
bool isArmBasedCpu();

class SystemInfo4Macos {
public:
    // The platform's authorisation statuses.
    enum AuthorizationStatus { NOT_DETERMINED = 0, RESTRICTED = 1, DENIED = 2, AUTHORIZED = 3 };

    // Busy and idle ticks of one processor.
    struct CpuTicks {
        quint64 busy = 0;
        quint64 idle = 0;
    };

    static double getCpuUsage();
    static double getAvailableMemory();
    static double getHeightOfMenubar();
    static bool isCheckAccessVideoDevicePermission();
    static int canAccessVideoDevice();
    static bool isCheckAccessAudioDevicePermission();
    static int canAccessAudioDevice();
    static bool isCheckCaptureScreenPermission();
    static bool canCaptureScreen();

    // The per-processor lines ("cpu0", "cpu1", ...) of /proc/stat.
    static QList<CpuTicks> parseProcStat(const QByteArray& text);
    // Mean busy share since the previous sample (since boot without one), in percent with two
    // decimals, truncated.
    static double cpuUsage(const QList<CpuTicks>& previous, const QList<CpuTicks>& current,
                           int processorCount);
    // (MemTotal - MemAvailable) / MemTotal of /proc/meminfo, in whole percent; -1.0 when unreadable.
    static double memoryUsage(const QByteArray& meminfo);
};
