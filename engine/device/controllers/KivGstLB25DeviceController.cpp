#include "device/controllers/KivGstLB25DeviceController.h"

#include "device/controllers/states/KivGstLB25States.h"

#define KIV_LOG_MODULE "LB25DeviceCtrl"

bool KivGstLB25DeviceController::getDeviceStates(KivGstLB25States& states)
{
    return readDeviceStates(states, KIV_LOG_SITE);
}
