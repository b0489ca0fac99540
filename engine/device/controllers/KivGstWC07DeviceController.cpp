#include "device/controllers/KivGstWC07DeviceController.h"

#include "device/analog/WC07MacIoControl.h"

#define KIV_LOG_MODULE "WC07DeviceCtrl"

#define KIV_FORWARD(call, failure) forward([&] { return mClient->call; }, failure, __func__, __LINE__)

template <typename Call>
bool KivGstWC07DeviceController::forward(Call call, const char* failure, const char* function, int line)
{
    if (!mClient) {
        KivGstLog::writeLog(KIV_LOG_MODULE, LOG_LEVEL_ERROR, function, line, "the device doesn't open successfully");
        return false;
    }
    if (call())
        return true;
    KivGstLog::writeLog(KIV_LOG_MODULE, LOG_LEVEL_ERROR, function, line, failure);
    return false;
}

KivGstWC07DeviceController::KivGstWC07DeviceController() = default;

KivGstWC07DeviceController::~KivGstWC07DeviceController()
{
    KivGstWC07DeviceController::close();
}

bool KivGstWC07DeviceController::open(const QString&)
{
    close();
    mClient = std::make_unique<WC07MacIoControl>();
    if (mClient->init())
        return true;
    // The client stays: its operations then fail with their own messages.
    KIVLOG(LOG_LEVEL_ERROR, "failed to initialize");
    return false;
}

void KivGstWC07DeviceController::close()
{
    if (!mClient)
        return;
    mClient->uninit();
    mClient.reset();
}

bool KivGstWC07DeviceController::getBrightnessSetting(int& minimum, int& maximum, int& defaultValue, int& step)
{
    return KIV_FORWARD(getBrightnessSetting(minimum, maximum, defaultValue, step), "failed to get brightness settings");
}
bool KivGstWC07DeviceController::getBrightness(int& value) { return KIV_FORWARD(getBrightness(value), "failed to get brightness"); }
bool KivGstWC07DeviceController::setBrightness(int value) { return KIV_FORWARD(setBrightness(value), "failed to set brightness"); }

bool KivGstWC07DeviceController::getContrastSetting(int& minimum, int& maximum, int& defaultValue, int& step)
{
    return KIV_FORWARD(getContrastSetting(minimum, maximum, defaultValue, step), "failed to get contrast settings");
}
bool KivGstWC07DeviceController::getContrast(int& value) { return KIV_FORWARD(getContrast(value), "failed to get contrast"); }
bool KivGstWC07DeviceController::setContrast(int value) { return KIV_FORWARD(setContrast(value), "failed to set contrast"); }

bool KivGstWC07DeviceController::getSaturationSetting(int& minimum, int& maximum, int& defaultValue, int& step)
{
    return KIV_FORWARD(getSaturationSetting(minimum, maximum, defaultValue, step), "failed to get saturation settings");
}
bool KivGstWC07DeviceController::getSaturation(int& value) { return KIV_FORWARD(getSaturation(value), "failed to get saturation"); }
bool KivGstWC07DeviceController::setSaturation(int value) { return KIV_FORWARD(setSaturation(value), "failed to set saturation"); }

bool KivGstWC07DeviceController::getHueSetting(int& minimum, int& maximum, int& defaultValue, int& step)
{
    return KIV_FORWARD(getHueSetting(minimum, maximum, defaultValue, step), "failed to get hue settings");
}
bool KivGstWC07DeviceController::getHue(int& value) { return KIV_FORWARD(getHue(value), "failed to get hue"); }
bool KivGstWC07DeviceController::setHue(int value) { return KIV_FORWARD(setHue(value), "failed to set hue"); }

bool KivGstWC07DeviceController::getSharpnessSetting(int& minimum, int& maximum, int& defaultValue, int& step)
{
    return KIV_FORWARD(getSharpnessSetting(minimum, maximum, defaultValue, step), "failed to get sharpness settings");
}
bool KivGstWC07DeviceController::getSharpness(int& value) { return KIV_FORWARD(getSharpness(value), "failed to get sharpness"); }
bool KivGstWC07DeviceController::setSharpness(int value) { return KIV_FORWARD(setSharpness(value), "failed to set sharpness"); }

bool KivGstWC07DeviceController::getMute(bool& mute) { return KIV_FORWARD(getMute(mute), "failed to get mute setting"); }
bool KivGstWC07DeviceController::setMute(bool mute) { return KIV_FORWARD(setMute(mute), "failed to set mute"); }
bool KivGstWC07DeviceController::getVolumeSetting(int& minimum, int& maximum, int& step)
{
    return KIV_FORWARD(getVolumeSetting(minimum, maximum, step), "failed to get volume settings");
}
bool KivGstWC07DeviceController::getVolume(int& volume) { return KIV_FORWARD(getVolume(volume), "failed to get volume"); }
bool KivGstWC07DeviceController::setVolume(int volume) { return KIV_FORWARD(setVolume(volume), "failed to set volume"); }

bool KivGstWC07DeviceController::getMacrovision(bool& protectedInput)
{
    return KIV_FORWARD(getMacrovision(protectedInput), "failed to get whether the source is macrovisioned or not");
}

bool KivGstWC07DeviceController::getInputSource(KivGstDevice::INPUT_SOURCE& source)
{
    return KIV_FORWARD(getInputSource(source), "failed to get current input source type");
}

bool KivGstWC07DeviceController::setInputSource(KivGstDevice::INPUT_SOURCE source)
{
    return KIV_FORWARD(setInputSource(source), "failed to set input source type");
}

bool KivGstWC07DeviceController::getKivoLodestarVersion(QString& version)
{
    return KIV_FORWARD(getKivoLodestarVersion(version), "failed to get KivoLodestar version");
}

bool KivGstWC07DeviceController::getKivoTunerKitVersion(QString& version)
{
    return KIV_FORWARD(getKivoTunerKitVersion(version), "failed to get KivoTunerKit version");
}

bool KivGstWC07DeviceController::getFirmwareVersion(QString&)
{
    KIVLOG(LOG_LEVEL_WARNING, "not impletment");
    return false;
}
