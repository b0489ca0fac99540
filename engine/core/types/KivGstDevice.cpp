/*
 * The base check answers that availability is unknown and leaves its argument untouched.
 */
#include "core/types/KivGstDevice.h"

KivGstDevice::~KivGstDevice() = default;

bool KivGstDevice::checkDeviceAvailablibity(bool& /*available*/)
{
    return false;
}
