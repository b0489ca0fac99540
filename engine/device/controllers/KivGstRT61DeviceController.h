#pragma once

#include "device/controllers/KivGstHdmiDeviceController.h"
#include "device/controllers/KivGstKivDeviceController.h"

class KivGstRT61States;

// The RT61 HDMI capture card with HDR input and a hardware HDR-to-SDR converter.
class KivGstRT61DeviceController : public KivGstKivDeviceController, public KivGstHdmiDeviceController {
public:
    // The card's LED code, one byte on the wire.
    enum LED : unsigned char {};

    ~KivGstRT61DeviceController() override;
    void close() override;

    bool getHdcpMode(bool& on) override;
    bool setHdcpMode(bool on) override;
    bool getVersion();
    bool getFirmwareVersion(QString& version);
    bool getFx3Version(QString& version);
    bool getMcuVersion(QString& version);
    bool getFpgaVersion(QString& version);
    bool setLed(LED led);
    bool getHdrToSdrHwConvertionMode(bool& on);
    bool setHdrToSdrHwConvertionMode(bool on);
    bool getColorRange(COLOR_RANGE_FORMULA& formula);
    bool setColorRange(COLOR_RANGE_FORMULA formula);
    bool getDeviceStates(KivGstRT61States& states);

private:
    QString mFx3Version;
    QString mMcuVersion;
    QString mFpgaVersion;
};
