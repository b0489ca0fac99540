#include "device/controllers/KivGstLB27DeviceController.h"

#include "device/controllers/states/KivGstLB27States.h"

#define KIV_LOG_MODULE "LB27DeviceCtrl"

namespace {
constexpr int kLB27Unit = 3;
const KivGstKivDeviceController::ExtensionBlock kLB27Settings = {kLB27Unit, 11, 20};
} // namespace

KivGstLB27DeviceController::~KivGstLB27DeviceController() = default;

void KivGstLB27DeviceController::close()
{
    KivGstLB2XDeviceController::close();
    mModuleVersion1.clear();
}

bool KivGstLB27DeviceController::getDeviceStates(KivGstLB27States& states)
{
    BlockData data;
    if (!readBlock({kLB27Unit, 10, 8}, data, KIV_LOG_SITE, "Failed to query device states."))
        return false;
    states.setRunning(data.bytes[1] & 0x40);
    parseVideoInput(data.bytes, &states);
    if (!states.isLocked())
        return true;
    return decodeHdrInput(data.bytes, states, true, KIV_LOG_SITE, "Unknown color depth", "Unknown dynamic range");
}

bool KivGstLB27DeviceController::getVersion()
{
    return fillVersions({kLB27Unit, 12, 28},
                        {{&mFirmwareVersion, 22, VersionFormat::Dotted4}, {&mModuleVersion1, 14, VersionFormat::Dotted4}},
                        KIV_LOG_SITE, "Failed to query version.");
}

bool KivGstLB27DeviceController::getFirmwareVersion(QString& version)
{
    return copyVersion(getVersion(), mFirmwareVersion, version, KIV_LOG_SITE, "Failed to get version");
}

bool KivGstLB27DeviceController::getModuleVersion1(QString& version)
{
    return copyVersion(getVersion(), mModuleVersion1, version, KIV_LOG_SITE, "Failed to get ITE 932x version");
}

bool KivGstLB27DeviceController::getHdcpMode(bool& on)
{
    return readHdcpHandshake(kLB27Settings, on, KIV_LOG_SITE, "Failed to query HDCP handshake mode.");
}

bool KivGstLB27DeviceController::setHdcpMode(bool on)
{
    const QByteArray setText = kivText("Failed to %s HDCP handshake mode.", kivAction(on));
    return writeHdcpHandshake(kLB27Settings, on, KIV_LOG_SITE, {"Failed to query HDCP handshake mode.", setText.constData()});
}

bool KivGstLB27DeviceController::getHdrToSdrHwConvertionMode(bool& on)
{
    unsigned char mode = 0;
    if (!readHdrToSdr(kLB27Settings, mode, KIV_LOG_SITE, "Failed to query HDR to SDR hw convertion mode."))
        return false;
    on = mode == 1;
    return true;
}

bool KivGstLB27DeviceController::setHdrToSdrHwConvertionMode(bool on)
{
    const QByteArray setText = kivText("Failed to %s HDR to SDR hardware conversion mode.", kivAction(on));
    return writeHdrToSdr(kLB27Settings, on, KIV_LOG_SITE,
                         {"Failed to query HDR to SDR hardware conversion mode.", setText.constData()});
}

bool KivGstLB27DeviceController::getLed(LED& led)
{
    unsigned char code = 0;
    if (!readLed(kLB27Settings, code, KIV_LOG_SITE, "Failed to query LED."))
        return false;
    led = static_cast<LED>(code);
    return true;
}

bool KivGstLB27DeviceController::setLed(LED led)
{
    return writeLed(kLB27Settings, led, true, KIV_LOG_SITE, {"Failed to query LED.", "Failed to set LED."});
}

bool KivGstLB27DeviceController::getColorRange(COLOR_RANGE_FORMULA& formula)
{
    return readColorRange(formula, KIV_LOG_SITE, "Failed to query color range.");
}

bool KivGstLB27DeviceController::setColorRange(COLOR_RANGE_FORMULA formula)
{
    return writeColorRange(formula, true, KIV_LOG_SITE, {"Failed to query color range.", "Failed to set color range."});
}
