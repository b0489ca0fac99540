#include "device/controllers/KivGstLB24DeviceController.h"

#include "device/controllers/states/KivGstLB24States.h"

#define KIV_LOG_MODULE "LB24DeviceCtrl"

namespace {
const KivGstKivDeviceController::ExtensionBlock kLB24Settings = {4, 11, 13};
} // namespace

bool KivGstLB24DeviceController::getHdcpMode(bool& on)
{
    return readHdcpHandshake(kLB24Settings, on, KIV_LOG_SITE, nullptr);
}

bool KivGstLB24DeviceController::setHdcpMode(bool on)
{
    return writeHdcpHandshake(kLB24Settings, on, KIV_LOG_SITE, {nullptr, nullptr});
}

bool KivGstLB24DeviceController::getDeviceStates(KivGstLB24States& states)
{
    return readDeviceStates(states, KIV_LOG_SITE);
}
