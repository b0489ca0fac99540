#include "device/controllers/KivGstSC74DeviceController.h"

#define KIV_LOG_MODULE "SC74DeviceCtrl"

namespace {
constexpr int kSC74Unit = 4;
const KivGstKivDeviceController::ExtensionBlock kNoiseReduction = {kSC74Unit, 14, 1};
const KivGstKivDeviceController::ExtensionBlock kSC74Firmware = {kSC74Unit, 20, 32};
} // namespace

KivGstSC74DeviceController::~KivGstSC74DeviceController() = default;

bool KivGstSC74DeviceController::getFirmwareVersion(QString& version)
{
    BlockData data;
    if (!readBlock(kSC74Firmware, data, KIV_LOG_SITE, "failed to query firmware data"))
        return false;
    // Latin-1 text, ended by the first zero byte or by the block's end.
    const char* text = reinterpret_cast<const char*>(data.bytes);
    mFirmwareVersion = QString::fromLatin1(text, qstrnlen(text, kSC74Firmware.length));
    version = mFirmwareVersion;
    return true;
}

bool KivGstSC74DeviceController::getNoiseReductionMode(NR& mode)
{
    BlockData data;
    if (!readBlock(kNoiseReduction, data, KIV_LOG_SITE, "failed to query noise reduction data"))
        return false;
    mode = static_cast<NR>(data.bytes[0]);
    return true;
}

bool KivGstSC74DeviceController::setNoiseReductionMode(NR mode)
{
    const unsigned char value = mode;
    if (writeBlock(kNoiseReduction, &value, 1))
        return true;
    KIVLOG(LOG_LEVEL_ERROR, "failed to set noise reduction data");
    return false;
}
