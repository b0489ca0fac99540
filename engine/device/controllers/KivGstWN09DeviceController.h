#pragma once

#include "device/controllers/KivGstKivDeviceController.h"

class KivGstWN09States;

// Not available on this platform: every operation clears its output and fails.
class KivGstWN09DeviceController : public KivGstKivDeviceController {
public:
    bool getDeviceStates(KivGstWN09States& states);
    bool getFirmwareVersion(QString& version);
    bool getAudioInputSignal(int& signal);
};
