#pragma once

#include "device/controllers/KivGstHdmiDeviceController.h"
#include "device/controllers/KivGstKivDeviceController.h"

class KivGstRM22States;

// The RM22 HDMI capture card with its hardware H.264 encoder, on extension unit 3.
class KivGstRM22DeviceController : public KivGstKivDeviceController, public KivGstHdmiDeviceController {
public:
    // The encoder's quality step, four bits on the wire (0 optimal, 1 good, 2 normal).
    enum QUALITY : unsigned char {};
    // The card's LED code, one byte on the wire.
    enum LED : unsigned char {};

    ~KivGstRM22DeviceController() override;
    void close() override;

    bool getWhiteBalanceSetting(int& minimum, int& maximum, int& defaultValue, int& step) override;
    bool getExposureSetting(int& minimum, int& maximum, int& defaultValue, int& step) override;
    bool getHdcpMode(bool& on) override;
    bool setHdcpMode(bool on) override;

    bool getVersion();
    bool getFirmwareVersion(QString& version);
    bool getFx3Version(QString& version);
    bool getMcuVersion(QString& version);
    bool getHdmiSplitterVersion(QString& version);
    bool getColorRange(COLOR_RANGE_FORMULA& formula);
    bool setColorRange(COLOR_RANGE_FORMULA formula);
    bool getRtcDateTime(int& year, int& month, int& day, int& hour, int& minute, int& second);
    bool setRtcDateTime(int year, int month, int day, int hour, int minute, int second);
    bool getH264EncodeQuality(QUALITY& quality);
    bool setH264EncodeQuality(QUALITY quality);
    bool setLed(LED led);
    bool getDeviceStates(KivGstRM22States& states);

private:
    QString mFx3Version;
    QString mMcuVersion;
    QString mHdmiSplitterVersion;
};
