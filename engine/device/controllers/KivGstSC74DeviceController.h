#pragma once

#include "device/controllers/KivGstKivDeviceController.h"

// The SC74 webcam: firmware version and noise reduction on extension unit 4.
class KivGstSC74DeviceController : public KivGstKivDeviceController {
public:
    // The noise-reduction mode, one byte on the wire.
    enum NR : unsigned char {};

    ~KivGstSC74DeviceController() override;

    bool getFirmwareVersion(QString& version);
    bool getNoiseReductionMode(NR& mode);
    bool setNoiseReductionMode(NR mode);
};
