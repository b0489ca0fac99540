#pragma once

#include "device/controllers/KivGstHdmiDeviceController.h"
#include "device/controllers/KivGstLB2XDeviceController.h"

class KivGstLB27States;

// The LB27 keeps its blocks on extension unit 3 and adds HDR input, LED and colour range.
class KivGstLB27DeviceController : public KivGstLB2XDeviceController, public KivGstHdmiDeviceController {
public:
    // The LED setting, one byte on the wire.
    enum LED : unsigned char {};

    ~KivGstLB27DeviceController() override;
    void close() override;

    bool getDeviceStates(KivGstLB27States& states);
    bool getFirmwareVersion(QString& version);
    // The version of the HDMI receiver (ITE 932x).
    bool getModuleVersion1(QString& version);
    bool getHdcpMode(bool& on) override;
    bool setHdcpMode(bool on) override;
    bool getHdrToSdrHwConvertionMode(bool& on);
    bool setHdrToSdrHwConvertionMode(bool on);
    bool getLed(LED& led);
    bool setLed(LED led);
    bool getColorRange(COLOR_RANGE_FORMULA& formula);
    bool setColorRange(COLOR_RANGE_FORMULA formula);

private:
    bool getVersion();

    QString mModuleVersion1;
};
