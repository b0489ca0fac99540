#pragma once

#include "device/controllers/KivGstKivDeviceController.h"

// The SC56 webcam: standard UVC controls; its firmware version is the USB release number.
class KivGstSC56DeviceController : public KivGstKivDeviceController {
public:
    ~KivGstSC56DeviceController() override;

    bool getFirmwareVersion(QString& version) { return getUsbDeviceVersion(version); }
};
