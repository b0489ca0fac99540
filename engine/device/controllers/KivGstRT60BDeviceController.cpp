#include "device/controllers/KivGstRT60BDeviceController.h"

#include "device/controllers/states/KivGstRT60BStates.h"

#define KIV_LOG_MODULE "RT60BDeviceCtrl"

namespace {
constexpr int kUnit = 3;
// Length 0: the card reports each block's length.
const KivGstKivDeviceController::ExtensionBlock kStates = {kUnit, 10, 0};
const KivGstKivDeviceController::ExtensionBlock kSettings = {kUnit, 11, 0};
const KivGstKivDeviceController::ExtensionBlock kVersions = {kUnit, 12, 0};

// The card's audio-source code of each AUDIO_SOURCE.
constexpr unsigned char kAudioSourceCodes[3] = {2, 0, 1};

const char* action(bool on)
{
    return on ? "enable" : "disable";
}
} // namespace

KivGstRT60BDeviceController::~KivGstRT60BDeviceController() = default;

void KivGstRT60BDeviceController::close()
{
    KivGstKivDeviceController::close();
    mModuleVersion1.clear();
}

bool KivGstRT60BDeviceController::getVersion()
{
    return fillVersions(kVersions,
                        {{&mFirmwareVersion, 22, VersionFormat::Dotted4}, {&mModuleVersion1, 18, VersionFormat::Dotted4}},
                        KIV_LOG_SITE, "Failed to query version.");
}

bool KivGstRT60BDeviceController::getFirmwareVersion(QString& version)
{
    return copyVersion(getVersion(), mFirmwareVersion, version, KIV_LOG_SITE, "Failed to get version");
}

bool KivGstRT60BDeviceController::getModuleVersion1(QString& version)
{
    return copyVersion(getVersion(), mModuleVersion1, version, KIV_LOG_SITE, "Failed to get version");
}

bool KivGstRT60BDeviceController::getHdcpMode(bool& on)
{
    BlockData data;
    if (!readBlock(kSettings, data, KIV_LOG_SITE, "Failed to query HDCP handshake mode."))
        return false;
    on = data.bytes[9] == 1;
    return true;
}

bool KivGstRT60BDeviceController::setHdcpMode(bool on)
{
    const QByteArray setText = kivText("Failed to %s HDCP handshake mode.", action(on));
    return editBlock(kSettings, {0, 0x10, {byteField(9, on ? 1 : 0)}, true}, KIV_LOG_SITE,
                     {"Failed to query HDCP handshake mode.", setText.constData()});
}

bool KivGstRT60BDeviceController::getLed(LED& led)
{
    BlockData data;
    if (!readBlock(kSettings, data, KIV_LOG_SITE, "Failed to query LED."))
        return false;
    led = static_cast<LED>(data.bytes[1]);
    return true;
}

bool KivGstRT60BDeviceController::setLed(LED led)
{
    return editBlock(kSettings, {0, 0x01, {byteField(1, led)}, true}, KIV_LOG_SITE,
                     {"Failed to query LED.", "Failed to set LED."});
}

bool KivGstRT60BDeviceController::getAudioSource(AUDIO_SOURCE& source)
{
    BlockData data;
    if (!readBlock(kSettings, data, KIV_LOG_SITE, "Failed to query audio source."))
        return false;
    // Codes the table does not name read as the first source.
    const unsigned char code = data.bytes[12];
    source = code == 0 ? AUDIO_SOURCE_1 : code == 1 ? AUDIO_SOURCE_2 : AUDIO_SOURCE_0;
    return true;
}

bool KivGstRT60BDeviceController::setAudioSource(AUDIO_SOURCE source)
{
    if (source < AUDIO_SOURCE_0 || source > AUDIO_SOURCE_2)
        return false;
    return editBlock(kSettings, {0, 0x04, {byteField(12, kAudioSourceCodes[source])}, true}, KIV_LOG_SITE,
                     {"Failed to query audio source.", "Failed to set audio source."});
}

bool KivGstRT60BDeviceController::getLinkMode(LINK_MODE& mode)
{
    BlockData data;
    if (!readBlock(kSettings, data, KIV_LOG_SITE, "Failed to query link mode."))
        return false;
    mode = data.bytes[21] ? LINK_MODE_SCALER : LINK_MODE_RELINK;
    return true;
}

bool KivGstRT60BDeviceController::setLinkMode(LINK_MODE mode)
{
    // The link mode has its own write flag in byte 20; byte 0 goes back as read.
    return editBlock(kSettings, {20, 1, {byteField(21, mode != 0 ? 1 : 0)}, true}, KIV_LOG_SITE,
                     {"Failed to query link mode.", "Failed to set link mode."});
}

bool KivGstRT60BDeviceController::getDeviceStates(KivGstRT60BStates& states)
{
    BlockData data;
    if (!readBlock(kStates, data, KIV_LOG_SITE, "Failed to query device states."))
        return false;
    parseVideoInput(data.bytes, &states);
    if (!states.isLocked())
        return true;
    if (!decodeHdrInput(data.bytes, states, true, KIV_LOG_SITE, "Unknown color depth", "Unknown dynamic range"))
        return false;
    decodeVrr(data.bytes[8], states);
    return true;
}
