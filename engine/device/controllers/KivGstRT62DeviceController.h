#pragma once

#include "device/controllers/KivGstHdmiDeviceController.h"
#include "device/controllers/KivGstKivDeviceController.h"

#include <memory>

struct kivo_service;
class KivGstRT62States;

// The RT62 capture card, served by the maker's kernel driver instead of UVC: ProcAmp through the
// driver's ProcAmp calls, everything else through numbered driver properties. The card's LED
// effect at start-up is kept in the user's "customer_led" file.
class KivGstRT62DeviceController : public KivGstKivDeviceController, public KivGstHdmiDeviceController {
public:
    // The LED effects; 17 to 22 are the customisable ones.
    enum LED {
        LED_0 = 0, LED_1, LED_2, LED_3, LED_4, LED_5, LED_6, LED_7, LED_8, LED_9, LED_10, LED_11, LED_12,
        LED_13, LED_14, LED_15, LED_16, LED_17, LED_18, LED_19, LED_20, LED_21, LED_22,
    };

    KivGstRT62DeviceController();
    ~KivGstRT62DeviceController() override;

    bool open(const QString& path) override;
    void close() override;
    bool isOpened() override;

    bool getHdcpMode(bool& on) override;
    bool setHdcpMode(bool on) override;

    bool getFirmwareVersion(QString& version);
    bool getDriverVersion(QString& version);
    bool getColorRange(COLOR_RANGE_FORMULA& formula);
    bool setColorRange(COLOR_RANGE_FORMULA formula);
    bool getHdrToSdrHwConvertionMode(bool& on);
    bool setHdrToSdrHwConvertionMode(bool on);
    bool getVideoProcAmpProperty(int procAmp, int* value, int* minimum, int* maximum, int* defaultValue, int* step);
    bool setVideoProcAmpProperty(int procAmp, int value);
    bool getProperty(int property, void* data);
    bool setProperty(int property, void* data);

    bool getLedSpeedRange(int& minimum, int& maximum, int& step);
    bool getLedCapability(LED led, bool& colour, bool& speed);
    bool getLed(LED& led);
    bool getLed(LED& led, int& red, int& green, int& blue, int& speed);
    bool setLed(LED led);
    bool setLed(LED led, int red, int green, int blue, int speed);
    bool getStartUpLed(LED& led, int& red, int& green, int& blue, int& speed);
    bool setStartUpLed(LED led, int red, int green, int blue, int speed);

    bool getDeviceStates(KivGstRT62States& states);

    bool isValidLedParameters(int code, int red, int green, int blue, int speed);
    static bool isCustomizedLed(int code);
    static unsigned char convertToDriverLedSpeed(int speed);
    static int convertToSdkLedSpeed(unsigned char speed);

    // The start-up LED file in the user's configuration folder.
    static QString startUpLedPath();

protected:
    // The picture controls travel as ProcAmp calls; the other controls the card has only in manual form.
    bool rangeOf(CONTROL_ID id, int& minimum, int& maximum, int& defaultValue, int& step) override;
    bool capabilityOf(CONTROL_ID id, CONTROL_FLAG& capability) override;
    bool modeOf(CONTROL_ID id, CONTROL_FLAG& flag) override;
    bool valueOf(CONTROL_ID id, int& value) override;
    bool setValueOf(CONTROL_ID id, int value) override;

private:
    bool readProperty(unsigned int property, void* data);
    bool writeValue(unsigned int property, unsigned int value);
    bool readValue(unsigned int property, unsigned int& value);
    static bool manualOnly(CONTROL_FLAG& flag);
    static int codeOf(LED led);
    static bool ledOfCode(int code, LED& led);

    std::unique_ptr<kivo_service> mService;
};
