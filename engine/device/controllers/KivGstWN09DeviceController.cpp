#include "device/controllers/KivGstWN09DeviceController.h"

#include "device/controllers/states/KivGstWN09States.h"

bool KivGstWN09DeviceController::getDeviceStates(KivGstWN09States& states)
{
    states.setVideoInput(false, 0, 0, false, 0);
    return false;
}

bool KivGstWN09DeviceController::getFirmwareVersion(QString& version)
{
    version.clear();
    return false;
}

bool KivGstWN09DeviceController::getAudioInputSignal(int& signal)
{
    signal = 0;
    return false;
}
