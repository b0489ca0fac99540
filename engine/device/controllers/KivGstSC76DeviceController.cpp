#include "device/controllers/KivGstSC76DeviceController.h"

#define KIV_LOG_MODULE "SC76DeviceCtrl"

// One switch of the camera: its bit in a 5-byte block and its log texts; the set text's "%s"
// takes the action word.
struct KivGstSC76Feature {
    int selector;
    int byte;
    int bit;
    const char* queryText;
    const char* setText;
    const char* onWord;
    const char* offWord;
};

namespace {
constexpr int kSC76Unit = 6;
constexpr int kFeatureBlock = 21;
constexpr int kFramingStatusBlock = 24;
const KivGstKivDeviceController::ExtensionBlock kPreview = {kSC76Unit, 18, 5};
const KivGstKivDeviceController::ExtensionBlock kSC76Versions = {kSC76Unit, 20, 38};

const KivGstSC76Feature kAutoFraming = {kFeatureBlock, 0, 6, "Failed to query auto-framing mode.",
                                        "Failed to %s auto-framing mode.", "enable", "disable"};
const KivGstSC76Feature kAutoFramingOsd = {kFeatureBlock, 0, 2, "Failed to query auto-framing OSD mode.",
                                           "Failed to %s auto-framing OSD mode.", "enable", "disable"};
const KivGstSC76Feature kHdr = {kFeatureBlock, 0, 5, "Failed to query HDR mode.", "Failed to %s HDR mode.", "enable",
                                "disable"};
const KivGstSC76Feature k3Dnr = {kFeatureBlock, 0, 4, "Failed to query 3DNR mode.", "Failed to %s 3DNR mode.", "enable",
                                 "disable"};
const KivGstSC76Feature kFaceAutoFocus = {kFeatureBlock, 0, 3, "Failed to query face auto-focus mode.",
                                          "Failed to %s face auto-focus mode.", "enable", "disable"};
const KivGstSC76Feature kActiveNoiseReduction = {kFeatureBlock, 4, 1, "Failed to query active noise reduction mode.",
                                                 "Failed to %s active noise reduction mode.", "enable", "disable"};
const KivGstSC76Feature kFramingStatus = {kFramingStatusBlock, 0, 0, "Failed to query auto-framing status.",
                                          "Failed to %s auto-framing.", "resume", "paused"};
} // namespace

KivGstSC76DeviceController::~KivGstSC76DeviceController() = default;

bool KivGstSC76DeviceController::getVersion()
{
    return fillVersions(kSC76Versions,
                        {{&mFirmwareVersion, 14, VersionFormat::ByteByteWord},
                         {&mModuleVersion1, 18, VersionFormat::ByteByteWord},
                         {&mModuleVersion2, 22, VersionFormat::ByteByteWord},
                         {&mModuleVersion3, 26, VersionFormat::ByteByteWord}},
                        KIV_LOG_SITE, "Failed to query firmware version.");
}

bool KivGstSC76DeviceController::getFirmwareVersion(QString& version)
{
    return copyVersion(getVersion(), mFirmwareVersion, version, KIV_LOG_SITE, "Failed to get firmware version.");
}

bool KivGstSC76DeviceController::getModuleVersion1(QString& version)
{
    return copyVersion(getVersion(), mModuleVersion1, version, KIV_LOG_SITE, "Failed to get rtos version.");
}

bool KivGstSC76DeviceController::getModuleVersion2(QString& version)
{
    return copyVersion(getVersion(), mModuleVersion2, version, KIV_LOG_SITE, "Failed to get MISC version.");
}

bool KivGstSC76DeviceController::getModuleVersion3(QString& version)
{
    return copyVersion(getVersion(), mModuleVersion3, version, KIV_LOG_SITE, "Failed to get IPU_CUST version.");
}

bool KivGstSC76DeviceController::getFeature(const KivGstSC76Feature& feature, bool& on, const KivLogSite& site)
{
    BlockData data;
    if (!readBlock({kSC76Unit, feature.selector, 5}, data, site, feature.queryText))
        return false;
    on = data.bytes[feature.byte] & (1 << feature.bit);
    return true;
}

bool KivGstSC76DeviceController::setFeature(const KivGstSC76Feature& feature, bool on, const KivLogSite& site)
{
    // The camera takes the block back as a whole, even when the bit already holds the value.
    const QByteArray setText = kivText(feature.setText, on ? feature.onWord : feature.offWord);
    return editBlock({kSC76Unit, feature.selector, 5}, {-1, 0, {bitField(feature.byte, feature.bit, on)}, false}, site,
                     {feature.queryText, setText.constData()});
}

bool KivGstSC76DeviceController::getAutoFramingMode(bool& on) { return getFeature(kAutoFraming, on, KIV_LOG_SITE); }
bool KivGstSC76DeviceController::setAutoFramingMode(bool on) { return setFeature(kAutoFraming, on, KIV_LOG_SITE); }
bool KivGstSC76DeviceController::getAutoFramingOsdMode(bool& on) { return getFeature(kAutoFramingOsd, on, KIV_LOG_SITE); }
bool KivGstSC76DeviceController::setAutoFramingOsdMode(bool on) { return setFeature(kAutoFramingOsd, on, KIV_LOG_SITE); }
bool KivGstSC76DeviceController::getHdrMode(bool& on) { return getFeature(kHdr, on, KIV_LOG_SITE); }
bool KivGstSC76DeviceController::setHdrMode(bool on) { return setFeature(kHdr, on, KIV_LOG_SITE); }
bool KivGstSC76DeviceController::get3DnrMode(bool& on) { return getFeature(k3Dnr, on, KIV_LOG_SITE); }
bool KivGstSC76DeviceController::set3DnrMode(bool on) { return setFeature(k3Dnr, on, KIV_LOG_SITE); }
bool KivGstSC76DeviceController::getFaceAutoFocusMode(bool& on) { return getFeature(kFaceAutoFocus, on, KIV_LOG_SITE); }
bool KivGstSC76DeviceController::setFaceAutoFocusMode(bool on) { return setFeature(kFaceAutoFocus, on, KIV_LOG_SITE); }
bool KivGstSC76DeviceController::getActiveNoiseReductionMode(bool& on) { return getFeature(kActiveNoiseReduction, on, KIV_LOG_SITE); }
bool KivGstSC76DeviceController::setActiveNoiseReductionMode(bool on) { return setFeature(kActiveNoiseReduction, on, KIV_LOG_SITE); }

bool KivGstSC76DeviceController::getAutoFramingStatus(AF_STATUS& status)
{
    bool running = false;
    if (!getFeature(kFramingStatus, running, KIV_LOG_SITE))
        return false;
    status = running ? AF_STATUS_RUNNING : AF_STATUS_PAUSED;
    return true;
}

bool KivGstSC76DeviceController::setAutoFramingStatus(AF_STATUS status)
{
    return setFeature(kFramingStatus, status != AF_STATUS_PAUSED, KIV_LOG_SITE);
}

bool KivGstSC76DeviceController::getAutoFramingSensitivity(AF_SENSITIVITY& sensitivity)
{
    BlockData data;
    if (!readBlock({kSC76Unit, kFeatureBlock, 5}, data, KIV_LOG_SITE, "Failed to query auto-framing sensitivity."))
        return false;
    sensitivity = static_cast<AF_SENSITIVITY>(data.bytes[3]);
    return true;
}

bool KivGstSC76DeviceController::setAutoFramingSensitivity(AF_SENSITIVITY sensitivity)
{
    return editBlock({kSC76Unit, kFeatureBlock, 5}, {-1, 0, {byteField(3, sensitivity)}, false}, KIV_LOG_SITE,
                     {"Failed to query auto-framing sensitivity.", "Failed to set auto-framing sensitivity."});
}

bool KivGstSC76DeviceController::getPreviewState(bool& previewing)
{
    BlockData data;
    if (!readBlock(kPreview, data, KIV_LOG_SITE, "Failed to query preview state."))
        return false;
    previewing = data.bytes[0] != 0;
    return true;
}
