#pragma once

#include "device/controllers/KivGstKivDeviceController.h"

class KivGstWC16States;

// The WC16's own operations are not available on this platform: each clears its output and
// fails, so that callers treat the feature as missing. Its picture controls are plain UVC.
class KivGstWC16DeviceController : public KivGstKivDeviceController {
public:
    bool getFirmwareVersion(QString& version);
    bool getHdcpMode(bool& on);
    bool getEncodeVideoBitrate(int& bitrate);
    bool setEncodeVideoBitrate(int bitrate);
    bool getSampleRate(unsigned int& rate);
    bool getDeviceStates(KivGstWC16States& states);
};
