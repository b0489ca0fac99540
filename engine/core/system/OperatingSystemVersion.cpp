#include "core/system/OperatingSystemVersion.h"

namespace ZuririVEV::AppleUtility {

int OperatingSystemVersion::mMajor = -1;

void OperatingSystemVersion::init()
{
    // Called before the log exists; there is no product version to read on Linux.
}

} // namespace ZuririVEV::AppleUtility
