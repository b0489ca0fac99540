#pragma once

#include "device/controllers/KivGstKivDeviceController.h"

struct KivGstSC76Feature;

// The SC76 webcam's camera features on extension unit 6: auto framing, HDR, 3D noise reduction,
// face auto-focus, the microphone's noise reduction and the preview state.
class KivGstSC76DeviceController : public KivGstKivDeviceController {
public:
    enum AF_STATUS {
        AF_STATUS_PAUSED = 0,
        AF_STATUS_RUNNING = 1,
    };
    // The auto-framing sensitivity step, one byte on the wire.
    enum AF_SENSITIVITY : unsigned char {};

    ~KivGstSC76DeviceController() override;

    bool getVersion();
    bool getFirmwareVersion(QString& version);
    bool getModuleVersion1(QString& version);
    bool getModuleVersion2(QString& version);
    bool getModuleVersion3(QString& version);
    bool getAutoFramingMode(bool& on);
    bool setAutoFramingMode(bool on);
    bool getAutoFramingOsdMode(bool& on);
    bool setAutoFramingOsdMode(bool on);
    bool getHdrMode(bool& on);
    bool setHdrMode(bool on);
    bool get3DnrMode(bool& on);
    bool set3DnrMode(bool on);
    bool getFaceAutoFocusMode(bool& on);
    bool setFaceAutoFocusMode(bool on);
    bool getActiveNoiseReductionMode(bool& on);
    bool setActiveNoiseReductionMode(bool on);
    bool getAutoFramingSensitivity(AF_SENSITIVITY& sensitivity);
    bool setAutoFramingSensitivity(AF_SENSITIVITY sensitivity);
    bool getAutoFramingStatus(AF_STATUS& status);
    bool setAutoFramingStatus(AF_STATUS status);
    bool getPreviewState(bool& previewing);

private:
    bool getFeature(const KivGstSC76Feature& feature, bool& on, const KivLogSite& site);
    bool setFeature(const KivGstSC76Feature& feature, bool on, const KivLogSite& site);

    QString mModuleVersion1;
    QString mModuleVersion2;
    QString mModuleVersion3;
};
