/*
 * Reads and changes the RT60B's settings, versions and input states through three blocks on one
 * extension unit. Simple getters pick a single byte from the settings block, while the audio
 * source and link mode setters go through editBlock(), which gets a flag byte along with the new
 * value. Version getters refill two cached texts and copy one out. The HDR and variable refresh
 * rate states are decoded only when the video input is locked.
 */
#include "device/controllers/KivGstRT60BDeviceController.h"

#include "device/controllers/states/KivGstRT60BStates.h"

#define KIV_LOG_MODULE "RT60BDeviceCtrl"

namespace {
constexpr int kRT60BUnit = 3;
// Length 0: the card reports each block's length.
const KivGstKivDeviceController::ExtensionBlock kRT60BStates = {kRT60BUnit, 10, 0};
const KivGstKivDeviceController::ExtensionBlock kRT60BSettings = {kRT60BUnit, 11, 0};
const KivGstKivDeviceController::ExtensionBlock kRT60BVersions = {kRT60BUnit, 12, 0};

// Both getAudioSource() and setAudioSource() use this byte of the settings block.
constexpr int kAudioSourceByte = 12;
// The link mode has a write flag of its own.
constexpr int kLinkModeFlagByte = 20;
constexpr int kLinkModeByte = 21;

// The card's audio-source code of each AUDIO_SOURCE.
constexpr unsigned char kAudioSourceCodes[3] = {2, 0, 1};
} // namespace

KivGstRT60BDeviceController::~KivGstRT60BDeviceController() = default;

void KivGstRT60BDeviceController::close()
{
    KivGstKivDeviceController::close();
    // This cache is the class's own, so it is cleared here after the base class has closed.
    mModuleVersion1.clear();
}

bool KivGstRT60BDeviceController::getVersion()
{
    // Both versions come from one read: the firmware at byte 22 and the module at byte 18.
    return fillVersions(kRT60BVersions,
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
    return readHdcpHandshake(kRT60BSettings, on, KIV_LOG_SITE, "Failed to query HDCP handshake mode.");
}

bool KivGstRT60BDeviceController::setHdcpMode(bool on)
{
    // Held in a local so that the pointer from constData() stays valid for the whole call.
    const QByteArray setText = kivText("Failed to %s HDCP handshake mode.", kivAction(on));
    return writeHdcpHandshake(kRT60BSettings, on, KIV_LOG_SITE, {"Failed to query HDCP handshake mode.", setText.constData()});
}

bool KivGstRT60BDeviceController::getLed(LED& led)
{
    // The helper works on a plain byte; led changes only after a successful read.
    unsigned char code = 0;
    if (!readLed(kRT60BSettings, code, KIV_LOG_SITE, "Failed to query LED."))
        return false;
    led = static_cast<LED>(code);
    return true;
}

bool KivGstRT60BDeviceController::setLed(LED led)
{
    return writeLed(kRT60BSettings, led, true, KIV_LOG_SITE, {"Failed to query LED.", "Failed to set LED."});
}

// Reverses kAudioSourceCodes: code 0 gives AUDIO_SOURCE_1, code 1 gives AUDIO_SOURCE_2, and code 2
// falls through to AUDIO_SOURCE_0. A change to the table needs the same change here.
bool KivGstRT60BDeviceController::getAudioSource(AUDIO_SOURCE& source)
{
    unsigned char code = 0;
    if (!readByte(kRT60BSettings, kAudioSourceByte, code, KIV_LOG_SITE, "Failed to query audio source."))
        return false;
    // Codes the table does not name read as the first source.
    source = code == 0 ? AUDIO_SOURCE_1 : code == 1 ? AUDIO_SOURCE_2 : AUDIO_SOURCE_0;
    return true;
}

bool KivGstRT60BDeviceController::setAudioSource(AUDIO_SOURCE source)
{
    // The value indexes a table of three entries, so anything outside 0 to 2 is refused before the
    // card is touched.
    if (source < AUDIO_SOURCE_0 || source > AUDIO_SOURCE_2)
        return false;
    // Byte 0 gets the flag 0x04 for this setting. AUDIO_SOURCE_0, for example, puts code 2 into
    // byte 12.
    return editBlock(kRT60BSettings, {0, 0x04, {byteField(kAudioSourceByte, kAudioSourceCodes[source])}, true}, KIV_LOG_SITE,
                     {"Failed to query audio source.", "Failed to set audio source."});
}

bool KivGstRT60BDeviceController::getLinkMode(LINK_MODE& mode)
{
    unsigned char value = 0;
    if (!readByte(kRT60BSettings, kLinkModeByte, value, KIV_LOG_SITE, "Failed to query link mode."))
        return false;
    // Any non-zero byte counts as the scaler, so no value is rejected.
    mode = value ? LINK_MODE_SCALER : LINK_MODE_RELINK;
    return true;
}

// Sets flag byte 20 to 1 and byte 21 to the mode, in one edit. Every non-zero mode is written as
// 1, which getLinkMode() reads back as LINK_MODE_SCALER.
bool KivGstRT60BDeviceController::setLinkMode(LINK_MODE mode)
{
    // Byte 0 goes back as read.
    return editBlock(kRT60BSettings, {kLinkModeFlagByte, 1, {byteField(kLinkModeByte, mode != 0 ? 1 : 0)}, true}, KIV_LOG_SITE,
                     {"Failed to query link mode.", "Failed to set link mode."});
}

bool KivGstRT60BDeviceController::getDeviceStates(KivGstRT60BStates& states)
{
    BlockData data;
    if (!readBlock(kRT60BStates, data, KIV_LOG_SITE, "Failed to query device states."))
        return false;
    parseVideoInput(data.bytes, &states);
    // parseVideoInput() must run first, as it fills in the lock state tested here. Without a lock
    // the call still succeeds, but the HDR and refresh rate fields are not updated.
    if (!states.isLocked())
        return true;
    // An undecodable colour depth or dynamic range fails the call, although the video input is
    // already in states.
    if (!decodeHdrInput(data.bytes, states, true, KIV_LOG_SITE, "Unknown color depth", "Unknown dynamic range"))
        return false;
    decodeVrr(data.bytes[8], states);
    return true;
}
