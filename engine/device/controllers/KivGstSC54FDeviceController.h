#pragma once

#include "device/controllers/KivGstKivDeviceController.h"

// The SC54F webcam: standard UVC controls; its firmware version is the USB release number.
class KivGstSC54FDeviceController : public KivGstKivDeviceController {
public:
    ~KivGstSC54FDeviceController() override;

    bool getFirmwareVersion(QString& version) { return getUsbDeviceVersion(version); }
};
