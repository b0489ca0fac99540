/*
 * Fetches a version text and the video input state from extension unit 4 with one block read per
 * call; a failed read returns false and leaves the caller's output unwritten.
 */
#include "device/controllers/KivGstLB2XDeviceController.h"

#include "device/controllers/states/KivGstLB2XStates.h"

namespace {
constexpr int kLB2XUnit = 4;
} // namespace

bool KivGstLB2XDeviceController::getFirmwareVersion(QString& version)
{
    BlockData data;
    if (!readBlock({kLB2XUnit, 12, 26}, data, {}, nullptr))
        return false;
    // The text starts at byte 22, inside the 26 bytes asked for above.
    version = formatVersion(data.bytes + 22, VersionFormat::Dotted4);
    return true;
}

bool KivGstLB2XDeviceController::readDeviceStates(KivGstLB2XStates& states, const KivLogSite& site)
{
    BlockData data;
    if (!readBlock({kLB2XUnit, 10, 4}, data, site, "failed to query device states"))
        return false;
    parseVideoInput(data.bytes, &states);
    return true;
}
