#pragma once

namespace ZuririVEV::AppleUtility {

// The processor architecture: 0 not known, 1 X86_64, 2 ARM64. Cached after the first answer.
class CpuArchitectureDetector {
public:
    enum ARCHITECTURE { UNKNOWN = 0, X86_64 = 1, ARM64 = 2 };

    static int getCpuArchitecture();
    // Maps a uname machine field ("x86_64", "aarch64", "arm64") to the values above.
    static int architectureOfMachine(const char* machine);

    static int g_CpuArchitecture;
};

} // namespace ZuririVEV::AppleUtility
