#include "device/controllers/KivGstSC54DeviceController.h"

#include <algorithm>

namespace {
// The camera reports exposure times it cannot hold steadily above this.
constexpr int kExposureCap = 1000;
} // namespace

KivGstSC54DeviceController::~KivGstSC54DeviceController() = default;

bool KivGstSC54DeviceController::getExposureSetting(int& minimum, int& maximum, int& defaultValue, int& step)
{
    if (!KivGstKivDeviceController::getExposureSetting(minimum, maximum, defaultValue, step))
        return false;
    maximum = std::min(maximum, kExposureCap);
    defaultValue = std::min(defaultValue, kExposureCap);
    return true;
}
