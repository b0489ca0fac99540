#pragma once

#include "device/controllers/KivGstRD4XDeviceController.h"

class KivGstRD48States;

// The RD48 adds an HDMI splitter with a firmware version of its own.
class KivGstRD48DeviceController : public KivGstRD4XDeviceController {
public:
    ~KivGstRD48DeviceController() override;
    void close() override;

    bool getFirmwareVersion(QString& version) override;
    bool getFx3Version(QString& version) override;
    bool getMcuVersion(QString& version) override;
    bool getVersion();
    bool getHdmiSplitterVersion(QString& version);
    bool getDeviceStates(KivGstRD48States& states);

private:
    QString mHdmiSplitterVersion;
};
