#include "device/analog/WC07MacIoControl.h"

#include "core/logging/KivGstLog.h"
#include "device/KivMacKextManager.h"
#include "device/analog/KivInputSourceSelector.h"
#include "device/analog/KivWC07PropertiesService.h"

#define KIV_LOG_MODULE "WC07MacIoCtrl"

namespace {
enum Selector : unsigned int {
    kSetBrightness = 0, kSetContrast = 1, kSetHue = 2, kSetSaturation = 3, kSetSharpness = 4, kSetMute = 5,
    kSetVolume = 6, kGetBrightness = 7, kGetContrast = 8, kGetHue = 9, kGetSaturation = 10, kGetSharpness = 11,
    kGetMute = 12, kGetVolume = 13, kGetMacrovision = 14,
};

bool pictureRange(int maximum, int& minimumOut, int& maximumOut, int& defaultOut, int& stepOut)
{
    minimumOut = 0;
    maximumOut = maximum;
    defaultOut = maximum / 2;
    stepOut = 1;
    return true;
}
} // namespace

WC07MacIoControl::~WC07MacIoControl() = default;

bool WC07MacIoControl::init()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (openService(KivWC07PropertiesService::kClassName))
        return true;
    KIVLOG(LOG_LEVEL_ERROR, "Failed to open service");
    return false;
}

bool WC07MacIoControl::getBrightnessSetting(int& minimum, int& maximum, int& defaultValue, int& step)
{
    return pictureRange(10000, minimum, maximum, defaultValue, step);
}

bool WC07MacIoControl::getContrastSetting(int& minimum, int& maximum, int& defaultValue, int& step)
{
    return pictureRange(10000, minimum, maximum, defaultValue, step);
}

bool WC07MacIoControl::getHueSetting(int& minimum, int& maximum, int& defaultValue, int& step)
{
    return pictureRange(10000, minimum, maximum, defaultValue, step);
}

bool WC07MacIoControl::getSaturationSetting(int& minimum, int& maximum, int& defaultValue, int& step)
{
    return pictureRange(10000, minimum, maximum, defaultValue, step);
}

bool WC07MacIoControl::getSharpnessSetting(int& minimum, int& maximum, int& defaultValue, int& step)
{
    return pictureRange(100, minimum, maximum, defaultValue, step);
}

bool WC07MacIoControl::getVolumeSetting(int& minimum, int& maximum, int& step)
{
    minimum = -127;
    maximum = 0;
    step = 1;
    return true;
}

bool WC07MacIoControl::readValue(unsigned int selector, int& value)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    unsigned long long read = 0;
    if (!getIoValue(selector, read))
        return false;
    value = static_cast<int>(read & 0xFFFFFFFFu);
    return true;
}

bool WC07MacIoControl::getBrightness(int& value) { return readValue(kGetBrightness, value); }
bool WC07MacIoControl::setBrightness(int value) { return setIoValue(kSetBrightness, static_cast<unsigned int>(value)); }
bool WC07MacIoControl::getContrast(int& value) { return readValue(kGetContrast, value); }
bool WC07MacIoControl::setContrast(int value) { return setIoValue(kSetContrast, static_cast<unsigned int>(value)); }
bool WC07MacIoControl::getHue(int& value) { return readValue(kGetHue, value); }
bool WC07MacIoControl::setHue(int value) { return setIoValue(kSetHue, static_cast<unsigned int>(value)); }
bool WC07MacIoControl::getSaturation(int& value) { return readValue(kGetSaturation, value); }
bool WC07MacIoControl::setSaturation(int value) { return setIoValue(kSetSaturation, static_cast<unsigned int>(value)); }
bool WC07MacIoControl::getSharpness(int& value) { return readValue(kGetSharpness, value); }
bool WC07MacIoControl::setSharpness(int value) { return setIoValue(kSetSharpness, static_cast<unsigned int>(value)); }

bool WC07MacIoControl::getMute(bool& mute)
{
    int value = 0;
    if (!readValue(kGetMute, value))
        return false;
    mute = value != 0;
    return true;
}

bool WC07MacIoControl::setMute(bool mute)
{
    return setIoValue(kSetMute, mute ? 1 : 0);
}

bool WC07MacIoControl::getVolume(int& volume)
{
    int attenuation = 0;
    if (!readValue(kGetVolume, attenuation))
        return false;
    volume = -attenuation;
    return true;
}

bool WC07MacIoControl::setVolume(int volume)
{
    // The service takes the attenuation: volumes -127..0 travel as 127..0.
    const auto attenuation = static_cast<int32_t>(static_cast<int8_t>(-volume));
    return setIoValue(kSetVolume, static_cast<uint32_t>(attenuation));
}

bool WC07MacIoControl::getMacrovision(bool& protectedInput)
{
    int value = 0;
    if (!readValue(kGetMacrovision, value))
        return false;
    protectedInput = value != 0;
    return true;
}

bool WC07MacIoControl::setInputSource(KivGstDevice::INPUT_SOURCE source)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KivInputSourceSelector::INPUT_SOURCE input;
    switch (source) {
    case KivGstDevice::INPUT_SOURCE_COMPOSITE: input = KivInputSourceSelector::INPUT_SOURCE_COMPOSITE; break;
    case KivGstDevice::INPUT_SOURCE_SVIDEO: input = KivInputSourceSelector::INPUT_SOURCE_SVIDEO; break;
    default:
        KIVLOG(LOG_LEVEL_ERROR, "Unknown input source %d", source);
        return false;
    }
    if (!KivInputSourceSelector::setWC07InputSource(input)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to set input source %d", source);
        return false;
    }
    return true;
}

bool WC07MacIoControl::getInputSource(KivGstDevice::INPUT_SOURCE& source)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KivInputSourceSelector::INPUT_SOURCE input = KivInputSourceSelector::INPUT_SOURCE_NONE;
    // An input that is neither Composite nor S-Video cannot be reported as either.
    if (!KivInputSourceSelector::getWC07InputSource(input) || input == KivInputSourceSelector::INPUT_SOURCE_NONE) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get input source");
        return false;
    }
    source = input == KivInputSourceSelector::INPUT_SOURCE_SVIDEO ? KivGstDevice::INPUT_SOURCE_SVIDEO
                                                                  : KivGstDevice::INPUT_SOURCE_COMPOSITE;
    return true;
}

bool WC07MacIoControl::getKivoLodestarVersion(QString& version)
{
    return KivMacKextManager::getVersion(QString::fromLatin1(kLodestarModule), version);
}

bool WC07MacIoControl::getKivoTunerKitVersion(QString& version)
{
    return KivMacKextManager::getVersion(QString::fromLatin1(kTunerKitModule), version);
}
