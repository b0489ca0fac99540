/*
 * Finds the machine's architecture through uname and keeps a recognised answer for later calls.
 */
#include "core/system/CpuArchitectureDetector.h"

#include <QByteArray>

#include <sys/utsname.h>

namespace ZuririVEV::AppleUtility {

int CpuArchitectureDetector::g_CpuArchitecture = UNKNOWN;

int CpuArchitectureDetector::architectureOfMachine(const char* machine)
{
    // Upper case makes the match case-blind: "aarch64" becomes "AARCH64" and gives ARM64.
    const QByteArray name = QByteArray(machine).toUpper();
    if (name.contains("X86_64"))
        return X86_64;
    if (name.contains("ARM64") || name.contains("AARCH64"))
        return ARM64;
    return UNKNOWN;
}

int CpuArchitectureDetector::getCpuArchitecture()
{
    // UNKNOWN doubles as "not cached yet", so a failed or unrecognised lookup is tried again.
    if (g_CpuArchitecture != UNKNOWN)
        return g_CpuArchitecture;
    utsname info{};
    if (uname(&info) != 0)
        return UNKNOWN;
    g_CpuArchitecture = architectureOfMachine(info.machine);
    return g_CpuArchitecture;
}

} // namespace ZuririVEV::AppleUtility
