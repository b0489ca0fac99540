#include "foundation/CpuArchitectureDetector.h"

#include "core/system/CpuArchitectureDetector.h"

// The engine reads the same uname field; the application keeps its own names for the answer.
using EngineCpuArchitecture = ZuririVEV::AppleUtility::CpuArchitectureDetector;

static_assert(int(CpuArchitectureDetector::UNDETERMINED) == int(EngineCpuArchitecture::UNKNOWN));
static_assert(int(CpuArchitectureDetector::X86_64) == int(EngineCpuArchitecture::X86_64));
static_assert(int(CpuArchitectureDetector::ARM64) == int(EngineCpuArchitecture::ARM64));

CpuArchitectureDetector::CpuArchitectureDetector()
    : mArchitecture(EngineCpuArchitecture::getCpuArchitecture())
{
}

int CpuArchitectureDetector::architectureOf(const char* unameField)
{
    return EngineCpuArchitecture::architectureOfMachine(unameField);
}
