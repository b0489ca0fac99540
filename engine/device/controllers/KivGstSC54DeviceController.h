#pragma once

#include "device/controllers/KivGstKivDeviceController.h"

// The SC54 webcam: its exposure range is capped at 1000, and its firmware version is the USB
// release number.
class KivGstSC54DeviceController : public KivGstKivDeviceController {
public:
    ~KivGstSC54DeviceController() override;

    bool getExposureSetting(int& minimum, int& maximum, int& defaultValue, int& step) override;
    bool getFirmwareVersion(QString& version) { return getUsbDeviceVersion(version); }
};
