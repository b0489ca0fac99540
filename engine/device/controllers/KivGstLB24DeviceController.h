#pragma once

#include "device/controllers/KivGstHdmiDeviceController.h"
#include "device/controllers/KivGstLB2XDeviceController.h"

class KivGstLB24States;

class KivGstLB24DeviceController : public KivGstLB2XDeviceController, public KivGstHdmiDeviceController {
public:
    bool getHdcpMode(bool& on) override;
    bool setHdcpMode(bool on) override;
    bool getDeviceStates(KivGstLB24States& states);
};
