#pragma once

namespace ZuririVEV::AppleUtility {

// The host's major system version. Linux has none to offer, so it stays -1 (unknown), and
// callers treat unknown as a current release.
class OperatingSystemVersion {
public:
    static void init();
    static int mMajor;
};

} // namespace ZuririVEV::AppleUtility
