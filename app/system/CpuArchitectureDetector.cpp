#include "system/CpuArchitectureDetector.h"

#include <QByteArray>

#include <sys/utsname.h>

CpuArchitectureDetector::CpuArchitectureDetector()
{
    struct utsname name {};
    // Linux names the architecture in the machine field, not in the kernel version.
    if (uname(&name) == 0)
        mArchitecture = architectureOf(name.machine);
}

int CpuArchitectureDetector::architectureOf(const char* unameField)
{
    const QByteArray field = QByteArray(unameField).toUpper();
    if (field.contains("X86_64"))
        return X86_64;
    if (field.contains("ARM64") || field.contains("AARCH64"))
        return ARM64;
    return UNDETERMINED;
}
