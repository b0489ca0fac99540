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

protected:
    // The picture controls the grabber has go to the driver service; the others are refused by the base.
    bool rangeOf(CONTROL_ID id, int& minimum, int& maximum, int& defaultValue, int& step) override;
    bool valueOf(CONTROL_ID id, int& value) override;
    bool setValueOf(CONTROL_ID id, int value) override;

private:
    // Runs one call of the driver service, with the operation's log text when it fails.
    template <typename Call>
    bool forward(Call call, const char* failure, const char* function, int line);

    std::unique_ptr<WC07MacIoControl> mClient;
};
