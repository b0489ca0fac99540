#include "device/controllers/KivGstWC07DeviceController.h"

#include "device/analog/WC07MacIoControl.h"

#define KIV_LOG_MODULE "WC07DeviceCtrl"

namespace {
// The picture controls the grabber serves, with the driver service's calls and the name its log lines use.
struct PictureControl {
    KivGstDeviceController::CONTROL_ID id;
    const char* name;
    bool (WC07MacIoControl::*range)(int&, int&, int&, int&);
    bool (WC07MacIoControl::*value)(int&);
    bool (WC07MacIoControl::*setValue)(int);
};
const PictureControl kPictureControls[] = {
    {KivGstDeviceController::CONTROL_BRIGHTNESS, "brightness", &WC07MacIoControl::getBrightnessSetting,
     &WC07MacIoControl::getBrightness, &WC07MacIoControl::setBrightness},
    {KivGstDeviceController::CONTROL_CONTRAST, "contrast", &WC07MacIoControl::getContrastSetting,
     &WC07MacIoControl::getContrast, &WC07MacIoControl::setContrast},
    {KivGstDeviceController::CONTROL_SATURATION, "saturation", &WC07MacIoControl::getSaturationSetting,
     &WC07MacIoControl::getSaturation, &WC07MacIoControl::setSaturation},
    {KivGstDeviceController::CONTROL_HUE, "hue", &WC07MacIoControl::getHueSetting, &WC07MacIoControl::getHue,
     &WC07MacIoControl::setHue},
    {KivGstDeviceController::CONTROL_SHARPNESS, "sharpness", &WC07MacIoControl::getSharpnessSetting,
     &WC07MacIoControl::getSharpness, &WC07MacIoControl::setSharpness},
};

const PictureControl* pictureControlOf(KivGstDeviceController::CONTROL_ID id)
{
    for (const PictureControl& picture : kPictureControls) {
        if (picture.id == id)
            return &picture;
    }
    return nullptr;
}
} // namespace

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

bool KivGstWC07DeviceController::rangeOf(CONTROL_ID id, int& minimum, int& maximum, int& defaultValue, int& step)
{
    const PictureControl* picture = pictureControlOf(id);
    if (!picture)
        return KivGstKivDeviceController::rangeOf(id, minimum, maximum, defaultValue, step);
    const QByteArray failure = QByteArray("failed to get ") + picture->name + " settings";
    return forward([&] { return (mClient.get()->*picture->range)(minimum, maximum, defaultValue, step); },
                   failure.constData(), __func__, __LINE__);
}

bool KivGstWC07DeviceController::valueOf(CONTROL_ID id, int& value)
{
    const PictureControl* picture = pictureControlOf(id);
    if (!picture)
        return KivGstKivDeviceController::valueOf(id, value);
    const QByteArray failure = QByteArray("failed to get ") + picture->name;
    return forward([&] { return (mClient.get()->*picture->value)(value); }, failure.constData(), __func__, __LINE__);
}

bool KivGstWC07DeviceController::setValueOf(CONTROL_ID id, int value)
{
    const PictureControl* picture = pictureControlOf(id);
    if (!picture)
        return KivGstKivDeviceController::setValueOf(id, value);
    const QByteArray failure = QByteArray("failed to set ") + picture->name;
    return forward([&] { return (mClient.get()->*picture->setValue)(value); }, failure.constData(), __func__, __LINE__);
}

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
