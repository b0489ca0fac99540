#pragma once

#include "device/controllers/KivGstKivDeviceController.h"

class KivGstWC15States;

// Not available on this platform: every operation clears its output and fails.
class KivGstWC15DeviceController : public KivGstKivDeviceController {
public:
    bool getDeviceStates(KivGstWC15States& states);
    bool getFirmwareVersion(QString& version);
};
