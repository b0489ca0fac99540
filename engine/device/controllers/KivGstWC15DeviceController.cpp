#include "device/controllers/KivGstWC15DeviceController.h"

#include "device/controllers/states/KivGstWC15States.h"

bool KivGstWC15DeviceController::getDeviceStates(KivGstWC15States& states)
{
    states.setVideoInput(false, 0, 0, false, 0);
    return false;
}

bool KivGstWC15DeviceController::getFirmwareVersion(QString& version)
{
    version.clear();
    return false;
}
