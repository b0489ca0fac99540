#pragma once

#include "core/types/KivGstDevice.h"
#include "device/analog/KivMacIoControl.h"

#include <QString>

// The WC07 analog grabber's driver service: picture and sound properties by numbered selectors,
// the copy-protection flag of the input, the choice of analog input and the drivers' versions.
class WC07MacIoControl : public KivMacIoControl {
public:
    ~WC07MacIoControl() override;

    bool init() override;

    bool getBrightnessSetting(int& minimum, int& maximum, int& defaultValue, int& step);
    bool getContrastSetting(int& minimum, int& maximum, int& defaultValue, int& step);
    bool getHueSetting(int& minimum, int& maximum, int& defaultValue, int& step);
    bool getSaturationSetting(int& minimum, int& maximum, int& defaultValue, int& step);
    bool getSharpnessSetting(int& minimum, int& maximum, int& defaultValue, int& step);
    bool getVolumeSetting(int& minimum, int& maximum, int& step);

    bool getBrightness(int& value);
    bool setBrightness(int value);
    bool getContrast(int& value);
    bool setContrast(int value);
    bool getHue(int& value);
    bool setHue(int value);
    bool getSaturation(int& value);
    bool setSaturation(int value);
    bool getSharpness(int& value);
    bool setSharpness(int value);
    bool getMute(bool& mute);
    bool setMute(bool mute);
    bool getVolume(int& volume);
    bool setVolume(int volume);
    bool getMacrovision(bool& protectedInput);

    bool setInputSource(KivGstDevice::INPUT_SOURCE source);
    bool getInputSource(KivGstDevice::INPUT_SOURCE& source);

    bool getKivoLodestarVersion(QString& version);
    bool getKivoTunerKitVersion(QString& version);

    // The kernel modules the grabber needs, whose versions the two getters report.
    static constexpr const char* kLodestarModule = "kivo_lodestar";
    static constexpr const char* kTunerKitModule = "kivo_tunerkit";

private:
    bool readValue(unsigned int selector, int& value);
};
