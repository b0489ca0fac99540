/*
 * Drives the RT61 through a states, a settings and a versions block on one extension unit, each
 * with a fixed length. HDCP, LED and HDR to SDR calls pass the settings block to inherited helpers
 * and supply the texts to log on failure. The version getters share getVersion(), which fills four
 * caches that close() empties. Device states are decoded step by step from a single read, and a
 * step that fails ends the call.
 */
#include "device/controllers/KivGstRT61DeviceController.h"

#include "device/controllers/states/KivGstRT61States.h"

#define KIV_LOG_MODULE "RT61DeviceCtrl"

namespace {
constexpr int kRT61Unit = 3;
// Nine bytes is the least that getDeviceStates() can work with, because it uses byte 8.
const KivGstKivDeviceController::ExtensionBlock kRT61States = {kRT61Unit, 10, 9};
const KivGstKivDeviceController::ExtensionBlock kRT61Settings = {kRT61Unit, 11, 18};
// The FPGA version at byte 26 has two parts instead of four, so 28 bytes are enough.
const KivGstKivDeviceController::ExtensionBlock kRT61Versions = {kRT61Unit, 12, 28};
} // namespace

KivGstRT61DeviceController::~KivGstRT61DeviceController() = default;

void KivGstRT61DeviceController::close()
{
    // The base class closes the device, then the caches this class added are emptied so that no
    // old version remains.
    KivGstKivDeviceController::close();
    mFx3Version.clear();
    mMcuVersion.clear();
    mFpgaVersion.clear();
}

bool KivGstRT61DeviceController::getVersion()
{
    // One read serves all four texts. The first three use four bytes each, and the FPGA version
    // uses the shorter Dotted2 format.
    return fillVersions(kRT61Versions,
                        {{&mFirmwareVersion, 22, VersionFormat::Dotted4}, {&mFx3Version, 14, VersionFormat::Dotted4},
                         {&mMcuVersion, 18, VersionFormat::Dotted4}, {&mFpgaVersion, 26, VersionFormat::Dotted2}},
                        KIV_LOG_SITE, nullptr);
}

bool KivGstRT61DeviceController::getFirmwareVersion(QString& version)
{
    return copyVersion(getVersion(), mFirmwareVersion, version, KIV_LOG_SITE, "failed to get version");
}

bool KivGstRT61DeviceController::getFx3Version(QString& version)
{
    return copyVersion(getVersion(), mFx3Version, version, KIV_LOG_SITE, "failed to get fx3 version");
}

bool KivGstRT61DeviceController::getMcuVersion(QString& version)
{
    return copyVersion(getVersion(), mMcuVersion, version, KIV_LOG_SITE, "failed to get mcu version");
}

bool KivGstRT61DeviceController::getFpgaVersion(QString& version)
{
    return copyVersion(getVersion(), mFpgaVersion, version, KIV_LOG_SITE, "failed to get fpga version");
}

bool KivGstRT61DeviceController::getHdcpMode(bool& on)
{
    return readHdcpHandshake(kRT61Settings, on, KIV_LOG_SITE, "failed to query HDCP mode");
}

bool KivGstRT61DeviceController::setHdcpMode(bool on)
{
    // The text names the action that failed, and the local keeps it alive while the helper holds
    // its pointer.
    const QByteArray setText = kivText("failed to %s HDCP mode", kivAction(on));
    return writeHdcpHandshake(kRT61Settings, on, KIV_LOG_SITE, {"failed to query HDCP mode", setText.constData()});
}

bool KivGstRT61DeviceController::setLed(LED led)
{
    // The code is cast to int to match %d, as the text is built from a format string.
    const QByteArray setText = kivText("failed to set LED %d", static_cast<int>(led));
    return writeLed(kRT61Settings, led, false, KIV_LOG_SITE, {"failed to query LED status", setText.constData()});
}

bool KivGstRT61DeviceController::getHdrToSdrHwConvertionMode(bool& on)
{
    unsigned char mode = 0;
    if (!readHdrToSdr(kRT61Settings, mode, KIV_LOG_SITE, "failed to query HDR to SDR hw convertion mode"))
        return false;
    // The helper hands back the raw mode. Only 0 and 1 have a meaning here: a 2 is logged and
    // fails the call, with on left unchanged.
    if (mode > 1) {
        KIVLOG(LOG_LEVEL_ERROR, "an unknown HDR to SDR hw convertion mode");
        return false;
    }
    on = mode == 1;
    return true;
}

bool KivGstRT61DeviceController::setHdrToSdrHwConvertionMode(bool on)
{
    const QByteArray setText = kivText("failed to %s HDR to SDR hw convertion mode", kivAction(on));
    return writeHdrToSdr(kRT61Settings, on, KIV_LOG_SITE,
                         {"failed to query HDR to SDR hw convertion mode", setText.constData()});
}

bool KivGstRT61DeviceController::getColorRange(COLOR_RANGE_FORMULA& formula)
{
    return readColorRange(formula, KIV_LOG_SITE, nullptr);
}

bool KivGstRT61DeviceController::setColorRange(COLOR_RANGE_FORMULA formula)
{
    // true makes the helper read before it writes, so either step can fail and each has its own
    // text.
    return writeColorRange(formula, true, KIV_LOG_SITE, {"failed to query color range", "failed to set color range"});
}

bool KivGstRT61DeviceController::getDeviceStates(KivGstRT61States& states)
{
    BlockData data;
    if (!readBlock(kRT61States, data, KIV_LOG_SITE, "failed to query device states"))
        return false;
    parseVideoInput(data.bytes, &states);
    // Bit 6 of byte 1 is the running flag, so a byte of 0x40 marks the device as running.
    states.setRunning(data.bytes[1] & 0x40);
    // HDR decoding happens whether or not the input is locked. If it fails, the video input and
    // running flag are already set, so callers should use states only after true.
    if (!decodeHdrInput(data.bytes, states, false, KIV_LOG_SITE, "get an unknown color depth", "get an unknown dynamic range"))
        return false;
    // Comes last, so the refresh rate state is updated only when the HDR fields could be decoded.
    decodeVrr(data.bytes[8], states);
    return true;
}
