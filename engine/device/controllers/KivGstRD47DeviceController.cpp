/*
 * Supplies the RD47's version block length to the shared RD4X code. The version getters run
 * getVersion(), which fills the cached texts, and hand its result to copyVersion() with the one
 * text they want.
 */
#include "device/controllers/KivGstRD47DeviceController.h"

#include "device/controllers/states/KivGstRD47States.h"

#define KIV_LOG_MODULE "RD47DeviceCtrl"

KivGstRD47DeviceController::~KivGstRD47DeviceController() = default;

bool KivGstRD47DeviceController::getVersion()
{
    // 26 bytes reach just past the firmware version, four bytes from byte 22; the empty list means
    // no extra fields.
    return readVersions(26, {}, KIV_LOG_SITE);
}

bool KivGstRD47DeviceController::getFirmwareVersion(QString& version)
{
    return copyVersion(getVersion(), mFirmwareVersion, version, KIV_LOG_SITE, "failed to get version");
}

bool KivGstRD47DeviceController::getFx3Version(QString& version)
{
    return copyVersion(getVersion(), mFx3Version, version, KIV_LOG_SITE, "failed to get fx3 version");
}

bool KivGstRD47DeviceController::getMcuVersion(QString& version)
{
    return copyVersion(getVersion(), mMcuVersion, version, KIV_LOG_SITE, "failed to get mcu version");
}

bool KivGstRD47DeviceController::getDeviceStates(KivGstRD47States& states)
{
    return readDeviceStates(states, KIV_LOG_SITE);
}
