#include "device/controllers/KivGstLB24DeviceController.h"

#include "device/controllers/states/KivGstLB24States.h"

#define KIV_LOG_MODULE "LB24DeviceCtrl"

namespace {
constexpr int kUnit = 4;
constexpr int kSettingsLength = 13;
} // namespace

bool KivGstLB24DeviceController::getHdcpMode(bool& on)
{
    BlockData data;
    if (!readBlock({kUnit, 11, kSettingsLength}, data, KIV_LOG_SITE, nullptr))
        return false;
    on = data.bytes[9] == 1;
    return true;
}

bool KivGstLB24DeviceController::setHdcpMode(bool on)
{
    return editBlock({kUnit, 11, kSettingsLength}, {0, 0x10, {byteField(9, on ? 1 : 0)}, true}, KIV_LOG_SITE, {nullptr, nullptr});
}

bool KivGstLB24DeviceController::getDeviceStates(KivGstLB24States& states)
{
    return readDeviceStates(states, KIV_LOG_SITE);
}
