/*
 * Controls the RM22 through three blocks on one extension unit: states, settings and versions.
 * Setters and getters for HDCP, clock, H.264 quality and LED hand the settings block to inherited
 * helpers, together with the log texts for a failed query or write. One version read fills four
 * cached texts, from which each version getter takes its own. The caches last until close() clears
 * them.
 */
#include "device/controllers/KivGstRM22DeviceController.h"

#include "device/controllers/states/KivGstRM22States.h"

#define KIV_LOG_MODULE "RM22DeviceCtrl"

namespace {
constexpr int kRM22Unit = 3;
const KivGstKivDeviceController::ExtensionBlock kRM22States = {kRM22Unit, 10, 8};
const KivGstKivDeviceController::ExtensionBlock kRM22Settings = {kRM22Unit, 11, 16};
// 30 bytes, because the last version starts at byte 26 and takes four.
const KivGstKivDeviceController::ExtensionBlock kRM22Versions = {kRM22Unit, 12, 30};
} // namespace

KivGstRM22DeviceController::~KivGstRM22DeviceController() = default;

void KivGstRM22DeviceController::close()
{
    // The base class closes first; the three caches cleared after it are this class's own, so a
    // new version field needs a line here too.
    KivGstKivDeviceController::close();
    mFx3Version.clear();
    mMcuVersion.clear();
    mHdmiSplitterVersion.clear();
}

// The card offers no white balance range through this call: it returns false and writes none of
// the outputs.
bool KivGstRM22DeviceController::getWhiteBalanceSetting(int&, int&, int&, int&)
{
    return false;
}

// The same answer for exposure, again with the outputs unwritten.
bool KivGstRM22DeviceController::getExposureSetting(int&, int&, int&, int&)
{
    return false;
}

// Fills all four caches from one block read. Each entry gives the target, its first byte and its
// format; the fields sit four bytes apart, from 14 to 26.
bool KivGstRM22DeviceController::getVersion()
{
    return fillVersions(kRM22Versions,
                        {{&mFirmwareVersion, 22, VersionFormat::Dotted4}, {&mFx3Version, 14, VersionFormat::Dotted4},
                         {&mMcuVersion, 18, VersionFormat::Dotted4}, {&mHdmiSplitterVersion, 26, VersionFormat::Dotted4}},
                        KIV_LOG_SITE, nullptr);
}

bool KivGstRM22DeviceController::getFirmwareVersion(QString& version)
{
    // getVersion() has finished before copyVersion() starts, so the cache is filled by the time it
    // is copied.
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
    return readColorRange(formula, KIV_LOG_SITE, "failed to query color range");
}

bool KivGstRM22DeviceController::setColorRange(COLOR_RANGE_FORMULA formula)
{
    // true asks for a read before the write, which is why there is a text for a failed query as
    // well as one for a failed write.
    return writeColorRange(formula, true, KIV_LOG_SITE, {"failed to query color range", "failed to set color range"});
}

bool KivGstRM22DeviceController::getHdcpMode(bool& on)
{
    return readHdcpHandshake(kRM22Settings, on, KIV_LOG_SITE, "failed to query hdcp");
}

bool KivGstRM22DeviceController::setHdcpMode(bool on)
{
    return writeHdcpHandshake(kRM22Settings, on, KIV_LOG_SITE, {"failed to query hdcp table", "failed to set hdcp"});
}

bool KivGstRM22DeviceController::getRtcDateTime(int& year, int& month, int& day, int& hour, int& minute, int& second)
{
    return readClock(kRM22Settings, year, month, day, hour, minute, second, KIV_LOG_SITE, "failed to query rtc date time");
}

bool KivGstRM22DeviceController::setRtcDateTime(int year, int month, int day, int hour, int minute, int second)
{
    return writeClock(kRM22Settings, year, month, day, hour, minute, second, KIV_LOG_SITE,
                      {"failed to query rtc date time table", "failed to set rtc date time"});
}

// The helper returns two qualities from the block, but only the H.264 one is passed on. A failed
// read leaves quality unchanged.
bool KivGstRM22DeviceController::getH264EncodeQuality(QUALITY& quality)
{
    unsigned char h264 = 0;
    unsigned char unused = 0;
    if (!readEncodeQuality(kRM22Settings, h264, unused, KIV_LOG_SITE, "failed to query H.264 quality"))
        return false;
    quality = static_cast<QUALITY>(h264);
    return true;
}

bool KivGstRM22DeviceController::setH264EncodeQuality(QUALITY quality)
{
    // true selects the H.264 quality rather than the second one that readEncodeQuality() also
    // reports.
    return writeEncodeQuality(kRM22Settings, true, quality, KIV_LOG_SITE,
                              {"failed to query H.264 encode quality table", "failed to set H.264 encode quality"});
}

bool KivGstRM22DeviceController::setLed(LED led)
{
    return writeLed(kRM22Settings, led, false, KIV_LOG_SITE, {"failed to query led table", "failed to set led"});
}

// Video input and colour space come from the same eight bytes, so they belong together. A failed
// read leaves states untouched.
bool KivGstRM22DeviceController::getDeviceStates(KivGstRM22States& states)
{
    BlockData data;
    if (!readBlock(kRM22States, data, KIV_LOG_SITE, "failed to query device states"))
        return false;
    parseVideoInput(data.bytes, &states);
    states.setInputColorSpace(getInputColorSpace(data.bytes));
    return true;
}
