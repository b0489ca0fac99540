#include "device/controllers/KivGstWC16DeviceController.h"

#include "device/controllers/states/KivGstWC16States.h"

#define KIV_LOG_MODULE "WC16DeviceCtrl"

bool KivGstWC16DeviceController::getFirmwareVersion(QString& version)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    version.clear();
    return false;
}

bool KivGstWC16DeviceController::getHdcpMode(bool& on)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    on = false;
    return false;
}

bool KivGstWC16DeviceController::getEncodeVideoBitrate(int& bitrate)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    bitrate = 0;
    return false;
}

bool KivGstWC16DeviceController::setEncodeVideoBitrate(int)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return false;
}

bool KivGstWC16DeviceController::getSampleRate(unsigned int& rate)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    rate = 0;
    return false;
}

bool KivGstWC16DeviceController::getDeviceStates(KivGstWC16States& states)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    states.setVideoInput(false, 0, 0, false, 0);
    return false;
}
