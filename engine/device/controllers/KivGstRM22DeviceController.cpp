#include "device/controllers/KivGstRM22DeviceController.h"

#include "device/controllers/states/KivGstRM22States.h"

#define KIV_LOG_MODULE "RM22DeviceCtrl"

namespace {
constexpr int kUnit = 3;
const KivGstKivDeviceController::ExtensionBlock kStates = {kUnit, 10, 8};
const KivGstKivDeviceController::ExtensionBlock kSettings = {kUnit, 11, 16};
const KivGstKivDeviceController::ExtensionBlock kVersions = {kUnit, 12, 30};
const KivGstKivDeviceController::ExtensionBlock kColorRange = {kUnit, 16, 1};
} // namespace

KivGstRM22DeviceController::~KivGstRM22DeviceController() = default;

void KivGstRM22DeviceController::close()
{
    KivGstKivDeviceController::close();
    mFx3Version.clear();
    mMcuVersion.clear();
    mHdmiSplitterVersion.clear();
}

bool KivGstRM22DeviceController::getWhiteBalanceSetting(int&, int&, int&, int&)
{
    return false;
}

bool KivGstRM22DeviceController::getExposureSetting(int&, int&, int&, int&)
{
    return false;
}

bool KivGstRM22DeviceController::getVersion()
{
    return fillVersions(kVersions,
                        {{&mFirmwareVersion, 22, VersionFormat::Dotted4}, {&mFx3Version, 14, VersionFormat::Dotted4},
                         {&mMcuVersion, 18, VersionFormat::Dotted4}, {&mHdmiSplitterVersion, 26, VersionFormat::Dotted4}},
                        KIV_LOG_SITE, nullptr);
}

bool KivGstRM22DeviceController::getFirmwareVersion(QString& version)
{
    return copyVersion(getVersion(), mFirmwareVersion, version, KIV_LOG_SITE, "failed to get version");
}

bool KivGstRM22DeviceController::getFx3Version(QString& version)
{
    return copyVersion(getVersion(), mFx3Version, version, KIV_LOG_SITE, "failed to get fx3 version");
}

bool KivGstRM22DeviceController::getMcuVersion(QString& version)
{
    return copyVersion(getVersion(), mMcuVersion, version, KIV_LOG_SITE, "failed to get mcu version");
}

bool KivGstRM22DeviceController::getHdmiSplitterVersion(QString& version)
{
    return copyVersion(getVersion(), mHdmiSplitterVersion, version, KIV_LOG_SITE, "failed to get hdmi splitter version");
}

bool KivGstRM22DeviceController::getColorRange(COLOR_RANGE_FORMULA& formula)
{
    BlockData data;
    if (!readBlock(kColorRange, data, KIV_LOG_SITE, "failed to query color range"))
        return false;
    formula = static_cast<COLOR_RANGE_FORMULA>(data.bytes[0]);
    return true;
}

bool KivGstRM22DeviceController::setColorRange(COLOR_RANGE_FORMULA formula)
{
    return editBlock(kColorRange, {-1, 0, {byteField(0, formula)}, true}, KIV_LOG_SITE,
                     {"failed to query color range", "failed to set color range"});
}

bool KivGstRM22DeviceController::getHdcpMode(bool& on)
{
    BlockData data;
    if (!readBlock(kSettings, data, KIV_LOG_SITE, "failed to query hdcp"))
        return false;
    on = data.bytes[9] == 1;
    return true;
}

bool KivGstRM22DeviceController::setHdcpMode(bool on)
{
    return editBlock(kSettings, {0, 0x10, {byteField(9, on ? 1 : 0)}, true}, KIV_LOG_SITE,
                     {"failed to query hdcp table", "failed to set hdcp"});
}

bool KivGstRM22DeviceController::getRtcDateTime(int& year, int& month, int& day, int& hour, int& minute, int& second)
{
    BlockData data;
    if (!readBlock(kSettings, data, KIV_LOG_SITE, "failed to query rtc date time"))
        return false;
    int* fields[6] = {&year, &month, &day, &hour, &minute, &second};
    for (int i = 0; i < 6; ++i)
        *fields[i] = data.bytes[2 + i];
    return true;
}

bool KivGstRM22DeviceController::setRtcDateTime(int year, int month, int day, int hour, int minute, int second)
{
    return editBlock(kSettings,
                     {0, 0x02,
                      {byteField(2, year), byteField(3, month), byteField(4, day), byteField(5, hour),
                       byteField(6, minute), byteField(7, second)},
                      false},
                     KIV_LOG_SITE, {"failed to query rtc date time table", "failed to set rtc date time"});
}

bool KivGstRM22DeviceController::getH264EncodeQuality(QUALITY& quality)
{
    BlockData data;
    if (!readBlock(kSettings, data, KIV_LOG_SITE, "failed to query H.264 quality"))
        return false;
    quality = static_cast<QUALITY>(data.bytes[8] >> 4);
    return true;
}

bool KivGstRM22DeviceController::setH264EncodeQuality(QUALITY quality)
{
    return editBlock(kSettings, {0, 0x04, {{8, 0xF0, static_cast<unsigned char>(quality << 4)}}, false}, KIV_LOG_SITE,
                     {"failed to query H.264 encode quality table", "failed to set H.264 encode quality"});
}

bool KivGstRM22DeviceController::setLed(LED led)
{
    return editBlock(kSettings, {0, 0x01, {byteField(1, led)}, false}, KIV_LOG_SITE,
                     {"failed to query led table", "failed to set led"});
}

bool KivGstRM22DeviceController::getDeviceStates(KivGstRM22States& states)
{
    BlockData data;
    if (!readBlock(kStates, data, KIV_LOG_SITE, "failed to query device states"))
        return false;
    parseVideoInput(data.bytes, &states);
    states.setInputColorSpace(getInputColorSpace(data.bytes));
    return true;
}
