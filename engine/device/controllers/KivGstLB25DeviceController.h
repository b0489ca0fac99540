#pragma once

#include "device/controllers/KivGstLB2XDeviceController.h"

class KivGstLB25States;

class KivGstLB25DeviceController : public KivGstLB2XDeviceController {
public:
    bool getDeviceStates(KivGstLB25States& states);
};
