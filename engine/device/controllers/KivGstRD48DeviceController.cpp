/*
 * Extends the shared RD4X code with a fourth version text. The version getters run getVersion(),
 * which fills the inherited caches and the splitter's, and then copyVersion() handles the one
 * asked for. Device states go straight through the inherited reader.
 */
#include "device/controllers/KivGstRD48DeviceController.h"

#include "device/controllers/states/KivGstRD48States.h"

#define KIV_LOG_MODULE "RD48DeviceCtrl"

KivGstRD48DeviceController::~KivGstRD48DeviceController() = default;

void KivGstRD48DeviceController::close()
{
    KivGstRD4XDeviceController::close();
    // The base class does not know this cache, so it has to be cleared here.
    mHdmiSplitterVersion.clear();
}

bool KivGstRD48DeviceController::getVersion()
{
    // The splitter's four bytes start at byte 26, hence 30 bytes here: a shorter request would not
    // cover them.
    return readVersions(30, {{&mHdmiSplitterVersion, 26, VersionFormat::Dotted4}}, KIV_LOG_SITE);
}

bool KivGstRD48DeviceController::getFirmwareVersion(QString& version)
{
    return copyVersion(getVersion(), mFirmwareVersion, version, KIV_LOG_SITE, "failed to get version");
}

bool KivGstRD48DeviceController::getFx3Version(QString& version)
{
    return copyVersion(getVersion(), mFx3Version, version, KIV_LOG_SITE, "failed to get fx3 version");
}

bool KivGstRD48DeviceController::getMcuVersion(QString& version)
{
    return copyVersion(getVersion(), mMcuVersion, version, KIV_LOG_SITE, "failed to get mcu version");
}

bool KivGstRD48DeviceController::getHdmiSplitterVersion(QString& version)
{
    return copyVersion(getVersion(), mHdmiSplitterVersion, version, KIV_LOG_SITE, "failed to get hdmi splitter version");
}

bool KivGstRD48DeviceController::getDeviceStates(KivGstRD48States& states)
{
    return readDeviceStates(states, KIV_LOG_SITE);
}
