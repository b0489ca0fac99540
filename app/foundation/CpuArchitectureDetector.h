#pragma once

// The processor architecture of this machine, read once from uname.
class CpuArchitectureDetector {
public:
    enum ARCHITECTURE { UNDETERMINED = 0, X86_64 = 1, ARM64 = 2 };

    CpuArchitectureDetector();
    int getCpuArchitecture() const { return mArchitecture; }
    bool isArmArch() const { return mArchitecture == ARM64; }

    // Upper-cases a uname field and finds "X86_64", else "ARM64" or "AARCH64" in it.
    static int architectureOf(const char* unameField);

private:
    int mArchitecture = UNDETERMINED;
};
