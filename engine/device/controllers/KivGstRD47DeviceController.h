/*
 * Declares the RD4X variant that has just the three shared versions, so it needs no cache or
 * close() of its own.
 */
#pragma once

#include "device/controllers/KivGstRD4XDeviceController.h"

class KivGstRD47States;

class KivGstRD47DeviceController : public KivGstRD4XDeviceController {
public:
    ~KivGstRD47DeviceController() override;

    bool getFirmwareVersion(QString& version) override;
    bool getFx3Version(QString& version) override;
    bool getMcuVersion(QString& version) override;
    bool getVersion();
    bool getDeviceStates(KivGstRD47States& states);
};
