#pragma once

#include "device/controllers/KivGstKivDeviceController.h"

#include <memory>

class WC07MacIoControl;

// The WC07 analog capture device: its picture, sound and input settings go through the
// grabber's driver service, not through UVC.
class KivGstWC07DeviceController : public KivGstKivDeviceController {
public:
    KivGstWC07DeviceController();
    ~KivGstWC07DeviceController() override;

    // The path is not used: the driver serves the one grabber attached.
    bool open(const QString& path) override;
    void close() override;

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
    bool getSharpnessSetting(int& minimum, int& maximum, int& defaultValue, int& step) override;
    bool getSharpness(int& value) override;
    bool setSharpness(int value) override;

    bool getMute(bool& mute);
    bool setMute(bool mute);
    bool getVolumeSetting(int& minimum, int& maximum, int& step);
    bool getVolume(int& volume);
    bool setVolume(int volume);
    // Whether the analog input carries copy-protection signalling.
    bool getMacrovision(bool& protectedInput);
    bool getInputSource(KivGstDevice::INPUT_SOURCE& source);
    bool setInputSource(KivGstDevice::INPUT_SOURCE source);
    bool getKivoLodestarVersion(QString& version);
    bool getKivoTunerKitVersion(QString& version);
    bool getFirmwareVersion(QString& version);

private:
    // Runs one call of the driver service, with the operation's log text when it fails.
    template <typename Call>
    bool forward(Call call, const char* failure, const char* function, int line);

    std::unique_ptr<WC07MacIoControl> mClient;
};
