#pragma once

#include "device/controllers/KivGstKivDeviceController.h"

// The SC52E webcam: standard UVC controls; its firmware version is the USB release number.
class KivGstSC52EDeviceController : public KivGstKivDeviceController {
public:
    ~KivGstSC52EDeviceController() override;

    bool getFirmwareVersion(QString& version) { return getUsbDeviceVersion(version); }
};
