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

    bool getBrightnessSetting(int& minimum, int& maximum, int& defaultValue, int& step) override;
    bool getBrightness(int& value) override;
    bool setBrightness(int value) override;
    bool getContrastSetting(int& minimum, int& maximum, int& defaultValue, int& step) override;
    bool getContrast(int& value) override;
    bool setContrast(int value) override;
    bool getSaturationSetting(int& minimum, int& maximum, int& defaultValue, int& step) override;
    bool getSaturation(int& value) override;
    bool setSaturation(int value) override;
    bool getHueSetting(int& minimum, int& maximum, int& defaultValue, int& step) override;
    bool getHue(int& value) override;
    bool setHue(int value) override;

    bool getBrightnessSettingMode(CONTROL_FLAG& capability) override;
    bool getBrightnessMode(CONTROL_FLAG& flag) override;
    bool getContrastSettingMode(CONTROL_FLAG& capability) override;
    bool getContrastMode(CONTROL_FLAG& flag) override;
    bool getSaturationSettingMode(CONTROL_FLAG& capability) override;
    bool getSaturationMode(CONTROL_FLAG& flag) override;
    bool getHueSettingMode(CONTROL_FLAG& capability) override;
    bool getHueMode(CONTROL_FLAG& flag) override;
    bool getGammaMode(CONTROL_FLAG& flag) override;
    bool getSharpnessMode(CONTROL_FLAG& flag) override;
    bool getWhiteBalanceMode(CONTROL_FLAG& flag) override;
    bool getBackLightCompensationMode(CONTROL_FLAG& flag) override;
    bool getExposureMode(CONTROL_FLAG& flag) override;
    bool getPowerLineFrequencyMode(CONTROL_FLAG& flag) override;

    bool getGammaSetting(int& minimum, int& maximum, int& defaultValue, int& step) override;
    bool getSharpnessSetting(int& minimum, int& maximum, int& defaultValue, int& step) override;
    bool getWhiteBalanceSetting(int& minimum, int& maximum, int& defaultValue, int& step) override;
    bool getBackLightCompensationSetting(int& minimum, int& maximum, int& defaultValue, int& step) override;
    bool getExposureSetting(int& minimum, int& maximum, int& defaultValue, int& step) override;
    bool getPowerLineFrequencySetting(int& minimum, int& maximum, int& defaultValue, int& step) override;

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

private:
    bool readProperty(unsigned int property, void* data);
    bool writeValue(unsigned int property, unsigned int value);
    bool readValue(unsigned int property, unsigned int& value);
    bool procAmpRange(int procAmp, int& minimum, int& maximum, int& defaultValue, int& step);
    bool procAmpValue(int procAmp, int& value);
    static bool manualOnly(CONTROL_FLAG& flag);
    static int codeOf(LED led);
    static bool ledOfCode(int code, LED& led);

    std::unique_ptr<kivo_service> mService;
};
